#pragma once
// Breaks a message into lines of at most `maxChars` characters at the spaces between words, for
// labels of a fixed width (the font draws each line as it is given). Line breaks already in the
// text stay; a word longer than a line keeps a line of its own.
#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

std::string WrapLines(std::string_view text, size_t maxChars);

// The number of lines of a text.
size_t LineCount(std::string_view text);

}  // namespace velmora
