#pragma once
// WheelFace: the turning face of the magic wheel, its sectors, labels and icons. The wheel is
// white while a spin waits to be used and grey while none is left; the face keeps each part's
// own colour and tints them all together.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace velmora {

class Graphic;

class WheelFace : public Component {
  public:
    // A part of the face in its own colour; the builder adds every one.
    void Add(Graphic* part);
    void SetTint(Color tint);
    Color tint() const { return tint_; }

  private:
    struct Part {
        Ref<Graphic> graphic;
        Color own;
    };
    std::vector<Part> parts_;
    Color tint_ = Color::White();
};

}  // namespace velmora
