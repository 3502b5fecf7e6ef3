/*
 * Button actions of two windows: each closes its window, and one also clears a session flag while
 * the other opens a store page.
 */
#include "game/meta/TimeWindows.h"

#include "engine/core/Scene.h"
#include "engine/input/Application.h"
#include "game/session/SessionManager.h"

namespace velmora {

void TimeWarningWindow::OkButtonClick() {
    Close();
    if (auto* ses = scene().Find<SessionManager>(true)) ses->isWarningOpen = false;
}

void VersionUpdateWindow::UpdateButtonClick() {
    Application& app = application();
    // Without an address the button just closes the window.
    if (!storeAddress.empty()) app.OpenURL(storeAddress + app.identifier);
    Close();
}

}  // namespace velmora
