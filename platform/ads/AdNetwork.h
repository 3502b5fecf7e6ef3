#pragma once
// AdNetwork: what the three rewarded-video networks share. A network plays its videos in the
// game's window, over the game: the game draws the player (the overlay with the network's name,
// its trailer, the countdown and the close control) and each screen of the game hangs its own on
// the networks (SetPlayer), as it hangs its drawings of the game service's screens.
#include <functional>
#include <string>
#include <utility>

#include "platform/MainLoopReplies.h"

namespace velmora {

// One video to play.
struct VideoShowing {
    std::string network;            // the network's name, shown over the video
    double seconds = 6;             // its length
    double closesItselfAfter = -1;  // seconds until it is closed as if by the player; <0: never
};

class AdNetwork : public MainLoopReplies {
  public:
    // Runs on the main loop: plays `showing` and calls `ended` once, on the main loop, with
    // whether it was watched to its end (false: closed early, a skip).
    using Player = std::function<void(const VideoShowing&, std::function<void(bool watched)>)>;

    // Main loop only; a return to the title hangs the new screen's player.
    void SetPlayer(Player player) { player_ = std::move(player); }

  protected:
    const Player& player() const { return player_; }

  private:
    Player player_;
};

}  // namespace velmora
