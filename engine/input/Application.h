#pragma once
// Application: facts about the installed game and the requests it makes of the device.
#include <functional>
#include <string>
#include <vector>

namespace velmora {

class Application {
public:
    std::string persistentDataPath;  // the game's private data folder
    std::string version = "1.0.0";
    std::string identifier = "game.velmora";
    bool isFocused = true;
    // Whether the developer's aids are live: the keyboard shortcuts, the debug controls and the
    // diagnostics label. The program decides once, before the screen is built (on in development
    // builds and tests; in a release build only when asked for).
    bool developerAids = false;

    // Opens a web or store address; the backend decides how (the headless one records it).
    // Only web and store addresses are opened (http, https, market): anything else, a file or
    // a program's own scheme, is refused and logged. True when the address was handed on.
    bool OpenURL(const std::string& url);
    static bool IsOpenableAddress(const std::string& url);
    std::function<void(const std::string&)> urlOpener;
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Focus changes queued by the backend; the scene delivers them at the start of a frame.
    void QueueFocus(bool focused) { pendingFocus_.push_back(focused); }
    std::vector<bool> TakeFocusEvents();

    // Screen capture, served by the backend.
    std::function<bool(const std::string&)> screenCapturer;
    bool CaptureScreenshot(const std::string& path) { return screenCapturer && screenCapturer(path); }

private:
    std::vector<std::string> openedUrls_;
    std::vector<bool> pendingFocus_;
    bool quitRequested_ = false;
};

// The default data folder: $XDG_DATA_HOME/velmora, else ~/.local/share/velmora.
std::string DefaultDataFolder();

}  // namespace velmora
