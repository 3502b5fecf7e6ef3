#pragma once
// Clock: game time (scaled by timeScale), real time and the frame counter.
#include <cstdint>

namespace velmora {

class Clock {
public:
    // Game seconds since the screen started, scaled by timeScale.
    double time = 0;
    // Seconds of game time in this frame: the real frame time, clamped, times timeScale.
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double realtimeSinceStartup = 0;
    float timeScale = 1;
    // Longest real frame that counts; a stall beyond it does not make the game jump.
    float maximumDeltaTime = 1.0f / 3.0f;
    int64_t frameCount = 0;
    int targetFrameRate = 60;

    // Starts a new frame of the given real length.
    void Advance(double realSeconds);
};

}  // namespace velmora
