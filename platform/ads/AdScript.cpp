/*
 * Turns the settings' words for an ad network's answer into AdAnswer values and back, both ways
 * reading one table so they cannot disagree.
 */
#include "platform/ads/AdScript.h"

#include <array>
#include <utility>

namespace velmora {

namespace {

constexpr std::array<std::pair<AdAnswer, std::string_view>, 5> kWords{{
    {AdAnswer::Complete, "complete"},
    {AdAnswer::Skip, "skip"},
    {AdAnswer::FailToLoad, "fail-to-load"},
    {AdAnswer::FailToShow, "fail-to-show"},
    {AdAnswer::NoAnswer, "no-answer"},
}};

}  // namespace

bool ParseAdAnswer(std::string_view word, AdAnswer& out) {
    for (const auto& [answer, w] : kWords)
        if (w == word) {
            out = answer;
            return true;
        }
    // Words match exactly, case included; an unknown one leaves `out` as it was.
    return false;
}

std::string_view AdAnswerWord(AdAnswer answer) {
    for (const auto& [a, w] : kWords)
        if (a == answer) return w;
    return "";
}

}  // namespace velmora
