// The game in a browser page. The page's address carries its settings (web/page/shell.html hands
// them over as words: ?time-server=https://...&log-level=info); the game's data is at /assets,
// the font where the desktop has it, and the player's data folder /data is the page's IndexedDB
// (loaded before this starts, copied back after every save).
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <string>

#include "content/GameScreen.h"
#include "engine/backend/Engine.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "platform/settings/ServiceSettings.h"
#include "platform/web/SystemWebClient.h"

namespace {

constexpr const char* kAssets = "/assets";
constexpr const char* kDataFolder = "/data";

struct PageOptions {
    std::string timeServer;
    bool offline = false;
    std::string renderer = "auto";
    std::string logLevel = "off";
    uint64_t seed = 0;
    bool developer = false;
};

// Everything the browser's main loop uses lives as long as the page.
struct Page {
    velmora::Scene scene;
    std::unique_ptr<velmora::SdlBackend> backend;
    std::unique_ptr<velmora::Engine> engine;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace velmora;
    CLI::App app{"Velmora in a browser page"};
    PageOptions o;
    app.add_option("--time-server", o.timeServer, "Base address of the time server");
    app.add_flag("--offline", o.offline, "Play without a time server");
    app.add_option("--renderer", o.renderer, "auto, software or accelerated")
        ->check(CLI::IsMember({"auto", "software", "accelerated"}));
    app.add_option("--log-level", o.logLevel, "off, error, warn, info or debug")
        ->check(CLI::IsMember({"off", "critical", "error", "warn", "info", "debug", "trace"}));
    app.add_option("--seed", o.seed, "Seed of the random source (default: the clock)");
    app.add_flag("--developer", o.developer, "The developer's aids");
    CLI11_PARSE(app, argc, argv);
    Log::SetLevel(o.logLevel);

    GameSetup setup{kAssets};
    ServiceSettings settings;
    std::string error;
    if (!settings.Load(std::string(kAssets) + "/services.toml",
                       std::string(kDataFolder) + "/services.toml", error)) {
        std::cerr << "velmora: " << error << "\n";
        return 1;
    }
    if (!o.timeServer.empty()) settings.Set("time.server", o.timeServer);
    if (o.offline) settings.Set("time.server", "");
    setup.timeServer = settings.timeServer();
    setup.storeAddress = settings.storeAddress();
    setup.donationAddress = settings.Text("donation.address");
    setup.web = MakeSystemWebClient();
    // No game service database in the page: the game's in-memory service keeps the session's
    // achievements and scores (see the README's web section).
    ScreenBuilder builder = MakeGameScreen(setup, &error);
    if (!builder) {
        std::cerr << "velmora: " << (error.empty() ? "cannot read the game's data" : error) << "\n";
        return 1;
    }

    static Page page;
    SdlBackend::Options bo;
    bo.renderer = o.renderer;
    SdlBackend::Failure failure;
    page.backend = SdlBackend::Open(bo, failure, error);
    if (!page.backend) {
        std::cerr << "velmora: " << error << "\n";
        return 1;
    }
    page.backend->Attach(page.scene);
    page.scene.random().Seed(o.seed ? o.seed : static_cast<uint64_t>(std::time(nullptr)));
    page.scene.application().persistentDataPath = kDataFolder;
#ifdef NDEBUG
    page.scene.application().developerAids = o.developer;
#else
    page.scene.application().developerAids = true;
#endif
    page.engine = std::make_unique<Engine>(page.scene, *page.backend);
    page.scene.SetBuilder(std::move(builder));
    page.scene.Load();
    page.engine->Run();
    return 0;
}
