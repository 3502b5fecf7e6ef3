#pragma once
// Helpers of the quests and upgrades window builders.
#include <string>

namespace velmora {

// Breaks a text into lines of at most `width` characters at spaces, for labels that do not wrap.
std::string WrapWords(const std::string& text, size_t width);

}  // namespace velmora
