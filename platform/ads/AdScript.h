#pragma once
// AdScript: what one of the game's local ad networks does with a request. No real network can be
// reached from the game's machines, so each of the three is a network of the game's own whose
// answer is a setting (services.toml, `velmora sim --faults`): the video is watched to the end,
// skipped, not found, found but not playable, or never answered; after a delay of its own.
#include <string>
#include <string_view>

namespace velmora {

enum class AdAnswer {
    Complete,    // the video plays to its end (the player may still close it early: a skip)
    Skip,        // the video plays a moment and is closed, as by a player who gives up on it
    FailToLoad,  // no video comes
    FailToShow,  // a video comes but cannot be played
    NoAnswer,    // the network never answers the request
};

struct AdScript {
    AdAnswer answer = AdAnswer::Complete;
    double delaySeconds = 0.5;  // from the request to the network's first answer
    double videoSeconds = 6;    // the length of a video
};

// The words of the settings: "complete", "skip", "fail-to-load", "fail-to-show", "no-answer".
bool ParseAdAnswer(std::string_view word, AdAnswer& out);
std::string_view AdAnswerWord(AdAnswer answer);
inline constexpr const char* kAdAnswerWords =
    "\"complete\", \"skip\", \"fail-to-load\", \"fail-to-show\" or \"no-answer\"";

}  // namespace velmora
