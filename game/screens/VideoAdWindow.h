#pragma once
// VideoAdWindow: the ad networks' video player, over the whole game. It shows the network's
// name, the trailer in its frame, how long until the reward and a close control; closing early
// (or the Back key) is a skip. While it plays the game's music and effects are turned down, and
// it covers and blocks the screen, whose run is paused under it (a video is only ever asked for
// from a paused run, the result window or the menus). Its length runs on real time.
#include <functional>
#include <string>

#include "game/flow/Window.h"
#include "platform/ads/AdNetwork.h"

namespace velmora {

class AdTrailer;
class Image;
class Text;

class VideoAdWindow : public Window {
  public:
    // How far the game's sound is turned down under a video, in decibels.
    static constexpr float kDuckDecibels = -24;
    static constexpr const char* kMusicDuck = "adDuckMusic";
    static constexpr const char* kEffectsDuck = "adDuckSfx";

    Text* networkName = nullptr;
    Text* countdown = nullptr;
    Image* progress = nullptr;  // fills as the video plays
    AdTrailer* trailer = nullptr;

    // Plays `showing`; `ended` hears once whether it was watched to its end.
    void Play(const VideoShowing& showing, std::function<void(bool watched)> ended);
    bool playing() const { return static_cast<bool>(ended_); }
    // The close control: the video ends here, unwatched.
    void CloseButtonClick() { Finish(false); }
    void Back() override { CloseButtonClick(); }

    void Update() override;

  protected:
    void OnClose() override;

  private:
    void Finish(bool watched);
    void Duck(bool down);
    void Show(double elapsed);

    VideoShowing showing_;
    std::function<void(bool)> ended_;
    double elapsed_ = 0;
    int shownSeconds_ = -1;
};

}  // namespace velmora
