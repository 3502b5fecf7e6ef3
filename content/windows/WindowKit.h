#pragma once
// What a window's builder gets: the widget kit, the layer of the canvas that holds the windows
// (the window stack's own object), the controllers the buttons call, and the name the table
// gives the window. Make<W> puts up a window object with its component W, its shade and its
// panel; the builder adds the content and wires the controllers' fields.
#include <functional>
#include <string>
#include <utility>

#include "content/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace velmora {

class GameManager;
class NoteWindow;
class Scene;
class SessionManager;
class Text;
class Window;
struct ScreenParts;

struct WindowKit {
    Scene& scene;
    ScreenParts& parts;
    UiKit ui;
    GameObject* layer;  // Canvas/Windows
    GameManager* gm;
    SessionManager* ses;
    std::string name;  // the window's object name, from its row of the table

    // A hidden window named after its row: the component W, a shade and a centred panel named
    // "Panel" with a title band.
    template <class W>
    W* Make(const std::string& title, Vec2 panelSize) {
        GameObject* go = ui.Window(name, layer, title, panelSize);
        W* w = go->AddComponent<W>();
        Attach(*w, go->FindChild("Shade"));
        return w;
    }
    // A hidden window with only its shade (named `shadeName`): the builder lays out the rest.
    template <class W>
    W* MakeBare(const std::string& shadeName = "Shade") {
        GameObject* go = ui.Fill(name, layer);
        GameObject* shade = ui.Shade(shadeName, go);
        W* w = go->AddComponent<W>();
        Attach(*w, shade);
        go->SetActive(false);
        return w;
    }

    // A pop-up of a window, on the stack as a window of its own named `popUpName`: the component
    // W with a title and an empty label named "Message"; the builder adds its buttons.
    template <class W>
    std::pair<W*, Text*> MakePopUp(const std::string& popUpName, const std::string& title) {
        WindowKit popKit = *this;
        popKit.name = popUpName;
        W* w = popKit.Make<W>(title, {860, 700});
        return {w, PopUpMessage(w)};
    }

    // A note that waits for its one button (a failed video, a refused choco): a window with a
    // title, a label named "Message" holding `message`, and an "OK" button named `button`
    // whose press, like the Back key, does `confirm`.
    struct Note {
        NoteWindow* window;
        Text* message;
    };
    Note MakeNote(const std::string& title, const std::string& message, const std::string& button,
                  std::function<void()> confirm);

    static GameObject* PanelOf(Window* w);

  private:
    static void Attach(Window& w, GameObject* shade);
    Text* PopUpMessage(Window* w);
};

}  // namespace velmora
