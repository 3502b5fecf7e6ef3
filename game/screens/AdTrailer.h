#pragma once
// AdTrailer: the short film of the game that plays in a video's frame: the course scrolling up
// past the wafer, which dodges between the five lanes on its own and catches the wapples in its
// way. The widgets are the frame's own; the trailer only moves them, so it costs nothing while
// no video plays.
#include <vector>

#include "engine/core/Component.h"

namespace velmora {

class Image;

class AdTrailer : public Component {
  public:
    // The frame's inner size, in canvas units, and the widgets it moves.
    float width = 880, height = 1100;
    std::vector<Image*> obstacles;  // two a row, in rows of the pattern below
    std::vector<Image*> wapples;    // one a row, in a lane the row leaves free
    Image* wafer = nullptr;

    static constexpr int kRows = 4;
    static float LaneX(int lane, float width) { return (lane - 2) * width / 5; }

    // Back to the first picture.
    void Restart();
    // Moves the film on by `seconds`.
    void Advance(float seconds);

  private:
    float RowY(int row) const;
    void Place(float seconds);

    float time_ = 0;
    float waferX_ = 0;
};

}  // namespace velmora
