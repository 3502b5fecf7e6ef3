#include "game/screens/AdTrailer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

namespace {

constexpr float kSpeed = 420;  // canvas units a second: the course's pace in the film
// The two lanes each row blocks, and the lane of its wapple.
constexpr int kBlocked[AdTrailer::kRows][2] = {{0, 3}, {1, 4}, {2, 3}, {0, 1}};
constexpr int kWappleLane[AdTrailer::kRows] = {1, 3, 4, 3};
constexpr float kFade = 110;  // the edge band of the frame where things fade in and out

void Put(Image* image, float x, float y, float alpha) {
    if (!image) return;
    if (auto* rt = image->gameObject()->GetComponent<RectTransform>())
        rt->SetAnchoredPosition({x, y});
    image->color = image->color.WithAlpha(alpha);
}

}  // namespace

void AdTrailer::Restart() {
    time_ = 0;
    waferX_ = LaneX(2, width);
    Place(0);
}

void AdTrailer::Advance(float seconds) {
    time_ += seconds;
    Place(seconds);
}

float AdTrailer::RowY(int row) const {
    // The rows come up from under the frame's foot and leave over its top, one after another.
    const float cycle = height + 2 * kFade;
    const float y = std::fmod(time_ * kSpeed + row * cycle / kRows, cycle);
    return -height / 2 - kFade + y;
}

void AdTrailer::Place(float seconds) {
    const float half = height / 2;
    auto alpha = [half](float y) {
        return std::clamp(std::min(half - y, y + half) / kFade, 0.0f, 1.0f);
    };
    const float waferY = half - 330;
    // The wafer makes for a free lane of the next row coming up under it.
    int next = -1;
    float nearest = 1e9f;
    for (int r = 0; r < kRows; ++r) {
        const float gap = waferY - RowY(r);
        if (gap > -60 && gap < nearest) nearest = gap, next = r;
    }
    if (next >= 0) {
        const float target = LaneX(kWappleLane[next], width);
        const float step = 1500 * seconds;  // a lane in a little over a tenth of a second
        waferX_ += std::clamp(target - waferX_, -step, step);
    }
    for (int r = 0; r < kRows; ++r) {
        const float y = RowY(r);
        for (int k = 0; k < 2; ++k) {
            const size_t i = static_cast<size_t>(r * 2 + k);
            if (i < obstacles.size()) Put(obstacles[i], LaneX(kBlocked[r][k], width), y, alpha(y));
        }
        if (static_cast<size_t>(r) < wapples.size()) {
            // Caught once the wafer has passed over it.
            const bool caught =
                y > waferY - 20 && std::abs(waferX_ - LaneX(kWappleLane[r], width)) < 60;
            Put(wapples[static_cast<size_t>(r)], LaneX(kWappleLane[r], width), y,
                caught ? 0.0f : alpha(y));
        }
    }
    Put(wafer, waferX_, waferY, 1);
}

}  // namespace velmora
