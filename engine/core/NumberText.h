#pragma once
// Real numbers to and from text, the same way on every build: strict parsing (the whole text is
// one decimal number: no spaces, no leading '+', nothing after it) and the shortest text that
// reads back as the same float. Whole numbers need none of this: std::from_chars and
// std::to_chars serve them on every standard library.
#include <string_view>

namespace velmora {

// True, with the value, when the whole of `text` is a decimal number within float range.
bool ParseFloat(std::string_view text, float& out);

// Writes the shortest text that reads back as `value` (finite) into [out, end) and returns the
// end of what it wrote; 32 characters are always enough.
char* FloatText(char* out, char* end, float value);

}  // namespace velmora
