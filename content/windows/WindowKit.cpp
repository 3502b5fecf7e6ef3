/*
 * Holds the parts of the kit that need not be templates: the note window, the pop-up's label, the
 * panel lookup and the shade's wiring.
 */
#include "content/windows/WindowKit.h"

#include "engine/ui/Text.h"
#include "game/flow/NoteWindow.h"

namespace velmora {

WindowKit::Note WindowKit::MakeNote(const std::string& title, const std::string& message,
                                    const std::string& button, std::function<void()> confirm) {
    auto* w = Make<NoteWindow>(title, {860, 640});
    GameObject* panel = PanelOf(w);
    Text* text = ui.Label("Message", panel, {0, 60}, {760, 220}, message, 52);
    w->confirm = std::move(confirm);
    // Passes the window's copy, because `confirm` itself has been moved from by now.
    ui.MakeButton(button, panel, {0, -180}, {400, 140}, "OK", palette::Mint, w->confirm);
    return {w, text};
}

Text* WindowKit::PopUpMessage(Window* w) {
    return ui.Label("Message", PanelOf(w), {0, 60}, {780, 300}, "", 50);
}

GameObject* WindowKit::PanelOf(Window* w) {
    return w->gameObject()->FindChild("Panel");
}

// Defined here because the header only forward declares Window.
void WindowKit::Attach(Window& w, GameObject* shade) {
    w.shade = shade;
}

}  // namespace velmora
