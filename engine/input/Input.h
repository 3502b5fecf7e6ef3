#pragma once
// Input: keys and touches as the game reads them during a frame. A backend feeds raw events; at
// the start of each frame they become this frame's key states and touch phases. The mouse's left
// button acts as finger 0.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace velmora {

enum class Key : uint8_t {
    Unknown,
    Escape,  // the device Back key
    Left, Right, Up, Down,
    Space, Return, Backspace, LeftControl, LeftShift, Tab,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Count
};
// "A".."Z", "0".."9", "Escape", ... ; Key::Unknown for anything else.
Key KeyFromName(const std::string& name);
const char* KeyName(Key key);

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // pixels, origin bottom-left, y up
    Vec2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    Input();

    bool GetKeyDown(Key k) const { return down_[Idx(k)]; }
    bool GetKey(Key k) const { return held_[Idx(k)]; }
    bool GetKeyUp(Key k) const { return up_[Idx(k)]; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_.at(static_cast<size_t>(i)); }
    const std::vector<Touch>& touches() const { return touches_; }
    // Text typed this frame, for focused input fields.
    const std::string& inputString() const { return text_; }
    Vec2 mousePosition() const { return mouse_; }
    bool mousePresent() const { return mousePresent_; }

    // Raw events from the backend, queued until the next BeginFrame.
    void QueueKey(Key k, bool down);
    void QueueText(const std::string& text) { pendingText_ += text; }
    void QueueFingerDown(int finger, Vec2 pos);
    void QueueFingerMove(int finger, Vec2 pos);
    void QueueFingerUp(int finger, Vec2 pos);
    void QueueFingerCancel(int finger);
    void QueueMouse(Vec2 pos) { mouse_ = pos; mousePresent_ = true; }

    // Turns the queued events into this frame's state. A finger changes phase at most once a
    // frame, so a tap shorter than a frame is still seen as Began and then Ended.
    void BeginFrame();

private:
    static size_t Idx(Key k) { return static_cast<size_t>(k); }
    struct RawFinger {
        enum Kind : uint8_t { Down, Move, Up, Cancel } kind;
        int finger;
        Vec2 pos;
    };
    struct FingerState {
        bool present = false;
        Vec2 position;
        Vec2 lastPosition;
        TouchPhase phase = TouchPhase::Ended;
    };
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    static constexpr int kMaxFingers = 10;

    std::array<bool, kKeys> down_{}, held_{}, up_{};
    std::vector<std::pair<Key, bool>> pendingKeys_;
    std::vector<RawFinger> pendingFingers_, deferred_, scratch_;
    std::array<FingerState, kMaxFingers> fingers_{};
    std::vector<Touch> touches_;
    std::string text_, pendingText_;
    Vec2 mouse_;
    bool mousePresent_ = false;
};

}  // namespace velmora
