/*
 * Turns one SDL event at a time into calls queued on the scene's Input or Application. Handle
 * picks the case by event type and maps positions through the letterbox; a touch first passes
 * through FingerFor, which ties SDL's finger id to a slot index until ReleaseFinger frees it on
 * lift. mouseDown_ and focused_ outlive the event, so a move, release or focus change is judged
 * against what the game was last told.
 */
#include "engine/backend/sdl/SdlInput.h"

#include "engine/backend/sdl/KeyMap.h"
#include "engine/core/Scene.h"

namespace velmora {

// Looks for the id first, so a touch already held keeps its number. Both loops start at 1, which
// leaves fingers 1 to 9 for touches: a tenth at the same time gets -1.
int SdlInput::FingerFor(SDL_FingerID id, bool allocate) {
    for (size_t i = 1; i < slots_.size(); ++i)
        if (slots_[i].used && slots_[i].id == id) return static_cast<int>(i);
    if (!allocate) return -1;
    for (size_t i = 1; i < slots_.size(); ++i)
        if (!slots_[i].used) {
            slots_[i] = {true, id};
            return static_cast<int>(i);
        }
    return -1;
}

void SdlInput::ReleaseFinger(SDL_FingerID id) {
    for (size_t i = 1; i < slots_.size(); ++i)
        if (slots_[i].used && slots_[i].id == id) slots_[i] = {};
}

bool SdlInput::Handle(const SDL_Event& e, Scene& scene, const Letterbox& box, int windowWidth,
                      int windowHeight) {
    Input& in = scene.input();
    // Mouse events come in window units, the letterbox works in output pixels: at scale 2, (100,
    // 50) becomes (200, 100) before the mapping.
    auto mouse = [&](int x, int y) { return box.WindowToGame(x * pixelScale_, y * pixelScale_); };
    switch (e.type) {
        case SDL_QUIT:
            scene.application().Quit();
            return true;
        case SDL_WINDOWEVENT:
            // A minimised or hidden window is out of focus as much as one behind another; the
            // game hears of each change once, however many of these events report it.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !focused_) {
                focused_ = true;
                scene.application().QueueFocus(true);
            }
            if ((e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                 e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                 e.window.event == SDL_WINDOWEVENT_HIDDEN) &&
                focused_) {
                focused_ = false;
                scene.application().QueueFocus(false);
                // A press cannot end while we are away; it ends here rather than stick.
                if (mouseDown_) in.QueueFingerCancel(0);
                // Cleared so that a button-up arriving later does not end finger 0 a second time.
                mouseDown_ = false;
            }
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                scene.application().Quit();
                return true;
            }
            return false;
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as touch events too; their copies as mouse events are skipped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return false;
            mouseDown_ = true;
            in.QueueMouse(mouse(e.button.x, e.button.y));
            in.QueueFingerDown(0, mouse(e.button.x, e.button.y));
            return false;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return false;
            in.QueueMouse(mouse(e.button.x, e.button.y));
            if (mouseDown_) in.QueueFingerUp(0, mouse(e.button.x, e.button.y));
            mouseDown_ = false;
            return false;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            in.QueueMouse(mouse(e.motion.x, e.motion.y));
            // Without a held press only the pointer moves; finger 0 stays out of it.
            if (mouseDown_) in.QueueFingerMove(0, mouse(e.motion.x, e.motion.y));
            return false;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        // The caller passes the output size in pixels, so no pixel scale applies here: 0.5 across
        // a width of 1080 is 540.
        case SDL_FINGERUP: {
            // Touch coordinates are fractions of the window.
            Vec2 p = box.WindowToGame(e.tfinger.x * static_cast<float>(windowWidth),
                                      e.tfinger.y * static_cast<float>(windowHeight));
            // Only a touch going down may take a slot; a motion or lift with no slot is dropped.
            int f = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (f < 0) return false;
            if (e.type == SDL_FINGERDOWN)
                in.QueueFingerDown(f, p);
            else if (e.type == SDL_FINGERMOTION)
                in.QueueFingerMove(f, p);
            else {
                in.QueueFingerUp(f, p);
                // Freed after the lift is queued; the next new touch takes the lowest free number,
                // perhaps this one.
                ReleaseFinger(e.tfinger.fingerId);
            }
            return false;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return false;  // held keys are held, not pressed again
            Key k = KeyFromSdl(e.key.keysym.sym);
            if (k != Key::Unknown) in.QueueKey(k, e.type == SDL_KEYDOWN);
            return false;
        }
        case SDL_TEXTINPUT:
            in.QueueText(e.text.text);
            return false;
        default:
            return false;
    }
}

}  // namespace velmora
