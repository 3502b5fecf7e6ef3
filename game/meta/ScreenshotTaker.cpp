#include "game/meta/ScreenshotTaker.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "game/meta/PicturesFolder.h"
#include "game/session/SessionManager.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

fs::path PictureAt(const fs::path& folder, int32_t number) {
    return folder / ("Velmora" + std::to_string(number) + ".png");
}

}  // namespace

void ScreenshotTaker::Start() {
    sesMan = scene().Find<SessionManager>(true);
}

void ScreenshotTaker::Update() {
    // The one shortcut kept in every build: a player may want a picture of a good run too.
    if (input().GetKeyDown(Key::B)) TakeScreenshot();
}

std::string ScreenshotTaker::Folder() {
    if (folder.empty()) {
        std::error_code ec;
        if (auto pictures = DesktopPicturesFolder()) {
            fs::create_directories(*pictures, ec);
            if (!ec && fs::is_directory(*pictures, ec)) folder = *pictures;
        }
        if (folder.empty()) folder = application().persistentDataPath;
    }
    return folder;
}

std::string ScreenshotTaker::TakeScreenshot() {
    if (!sesMan) return {};
    const fs::path where = Folder();
    // A picture from before (a save started over, another copy of the game) is never written
    // over: the count moves on past it. A link at the name, even one to nothing, counts as taken,
    // so a picture never goes through it to somewhere else.
    std::error_code ec;
    while (fs::exists(fs::symlink_status(PictureAt(where, sesMan->screenshotsTaken), ec)) &&
           sesMan->screenshotsTaken < INT32_MAX)
        sesMan->screenshotsTaken += 1;
    const std::string path = PictureAt(where, sesMan->screenshotsTaken).string();
    const bool ok = application().CaptureScreenshot(path);
    if (ok)
        Log::Info("Screenshot taken: {}", path);
    else
        Log::Warn("The screenshot could not be written to {}", path);
    if (sesMan->screenshotsTaken < INT32_MAX) sesMan->screenshotsTaken += 1;
    sesMan->SavePlayer();
    return ok ? path : std::string();
}

}  // namespace velmora
