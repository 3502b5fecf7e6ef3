#pragma once
// FingerTrail: a short glowing trail behind the finger, a row of dots that shrink and fade as
// they age. It sits on a node that fills the screen; the wheel moves it to each touch.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace velmora {

class Image;

class FingerTrail : public Component {
  public:
    static constexpr int kDots = 16;
    static constexpr float kLifetime = 0.25f;  // seconds a dot lasts (real time)
    static constexpr float kSize = 64;         // the newest dot's diameter, canvas units

    std::array<Ref<Image>, kDots> dots;  // the builder makes them, hidden
    Color color = Color::White();

    // The finger is at this screen point (pixels, y up): the trail grows towards it.
    void MoveTo(Vec2 pixel);
    // Every dot gone at once (the window opens).
    void Clear();
    // The newest dot's place in canvas units, relative to the trail's centre (tests).
    Vec2 Head() const { return head_; }
    int LiveDots() const;

    void Update() override;

  private:
    void Drop(Vec2 local);
    struct Mark {
        Vec2 at;
        float born = -1;  // realtime; below 0: unused
    };
    std::array<Mark, kDots> marks_{};
    int next_ = 0;
    bool hasHead_ = false;
    Vec2 head_;
};

}  // namespace velmora
