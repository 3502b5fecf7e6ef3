/*
 * Turns events queued between frames into the state the game reads during one frame. The Queue
 * calls only store; BeginFrame applies the keys, swaps in the typed text, moves each finger on by
 * at most one phase and then rebuilds the touch list. Finger events that do not fit in this frame
 * are carried over to the next one, so the game sees every phase.
 */
#include "engine/input/Input.h"

#include <cstring>

namespace velmora {

namespace {
const char* const kKeyNames[] = {
    "Unknown", "Escape", "Left", "Right", "Up", "Down", "Space", "Return", "Backspace", "LeftControl",
    "LeftShift", "Tab", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P",
    "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
// The table is indexed by Key value. This catches a missing or extra name, but not two in the
// wrong order.
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == static_cast<size_t>(Key::Count));
}  // namespace

Key KeyFromName(const std::string& name) {
    for (size_t i = 1; i < static_cast<size_t>(Key::Count); ++i)
        if (name == kKeyNames[i]) return static_cast<Key>(i);
    return Key::Unknown;
}

const char* KeyName(Key key) {
    size_t i = static_cast<size_t>(key);
    return i < static_cast<size_t>(Key::Count) ? kKeyNames[i] : "Unknown";
}

Input::Input() {
    pendingKeys_.reserve(16);
    pendingFingers_.reserve(32);
    deferred_.reserve(32);
    scratch_.reserve(64);
    touches_.reserve(kMaxFingers);
}

void Input::QueueKey(Key k, bool down) { pendingKeys_.push_back({k, down}); }
void Input::QueueFingerDown(int f, Vec2 p) { pendingFingers_.push_back({RawFinger::Down, f, p}); }
void Input::QueueFingerMove(int f, Vec2 p) { pendingFingers_.push_back({RawFinger::Move, f, p}); }
void Input::QueueFingerUp(int f, Vec2 p) { pendingFingers_.push_back({RawFinger::Up, f, p}); }
void Input::QueueFingerCancel(int f) { pendingFingers_.push_back({RawFinger::Cancel, f, {}}); }

void Input::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    // Only a change of held_ counts, so a repeated press is ignored. A press and release queued
    // together set both down_ and up_ and leave the key not held.
    for (auto [k, isDown] : pendingKeys_) {
        size_t i = Idx(k);
        if (isDown && !held_[i]) {
            down_[i] = true;
            held_[i] = true;
        } else if (!isDown && held_[i]) {
            up_[i] = true;
            held_[i] = false;
        }
    }
    pendingKeys_.clear();
    // The swap brings in the new text, and the clear then drops last frame's.
    text_.swap(pendingText_);
    pendingText_.clear();

    // Fingers that ended last frame are gone; the others stand still unless an event moves them.
    for (auto& f : fingers_) {
        if (!f.present) continue;
        if (f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled)
            f.present = false;
        else
            f.phase = TouchPhase::Stationary;
    }
    std::array<bool, kMaxFingers> changed{};
    std::vector<RawFinger>& events = scratch_;
    events.clear();
    // Carried-over events go first, as they are older than the ones just queued.
    events.insert(events.end(), deferred_.begin(), deferred_.end());
    events.insert(events.end(), pendingFingers_.begin(), pendingFingers_.end());
    deferred_.clear();
    pendingFingers_.clear();
    for (const RawFinger& e : events) {
        if (e.finger < 0 || e.finger >= kMaxFingers) continue;
        FingerState& f = fingers_[static_cast<size_t>(e.finger)];
        bool& ch = changed[static_cast<size_t>(e.finger)];
        if (e.kind == RawFinger::Move && ch && f.phase == TouchPhase::Moved) {
            f.position = e.pos;  // several moves in one frame are one move
            continue;
        }
        // One phase per finger per frame: a Down and Up queued together show as Began now and
        // Ended next frame. Applied at once, the Up would overwrite Began and the tap's start
        // would be lost.
        if (ch) {
            deferred_.push_back(e);
            continue;
        }
        switch (e.kind) {
            case RawFinger::Down:
                // Here continue goes on to the next event and skips setting ch, so an ignored
                // event does not use up the finger's turn.
                if (f.present) continue;
                f = {true, e.pos, e.pos, TouchPhase::Began};
                break;
            case RawFinger::Move:
                if (!f.present) continue;
                f.position = e.pos;
                f.phase = TouchPhase::Moved;
                break;
            case RawFinger::Up:
                if (!f.present) continue;
                f.position = e.pos;
                f.phase = TouchPhase::Ended;
                break;
            case RawFinger::Cancel:
                if (!f.present) continue;
                f.phase = TouchPhase::Canceled;
                break;
        }
        ch = true;
    }

    touches_.clear();
    for (int i = 0; i < kMaxFingers; ++i) {
        FingerState& f = fingers_[static_cast<size_t>(i)];
        if (!f.present) continue;
        // The delta runs from the position last reported, so moves from 10 to 14 to 20 in one
        // frame give 10. A new finger starts with both positions equal and reports zero.
        touches_.push_back({i, f.position, f.position - f.lastPosition, f.phase});
        f.lastPosition = f.position;
    }
}

}  // namespace velmora
