#pragma once
// WindowFit: where a window of the asked size goes on a display. A window larger than the
// display's usable area (what panels and docks leave) is shrunk, keeping the game's aspect, so
// none of it opens beyond an edge; it is centred in that area.
namespace velmora {

struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowPlace&) const = default;
};

// `areaX`.. `areaHeight`: the usable area in desktop pixels. An empty area leaves the size as
// asked.
WindowPlace FitWindow(int width, int height, int areaX, int areaY, int areaWidth, int areaHeight);

}  // namespace velmora
