#pragma once
// What `velmora --screenshot` does before it takes the picture: plays. Half a second after the
// title opens (its menu is in by then) it presses Play like a player, skipping the tutorial a new
// player is shown, and the run goes on until the picture is taken.
namespace velmora {

class Scene;

class ScreenshotPlay {
  public:
    // Seconds after the start at which Play is pressed; a picture taken earlier shows the title.
    static constexpr double kPlayAt = 0.5;

    // Once a frame, after it ran.
    void AfterFrame(Scene& scene);

  private:
    bool playPressed_ = false;
    bool tutorialSkipped_ = false;
};

}  // namespace velmora
