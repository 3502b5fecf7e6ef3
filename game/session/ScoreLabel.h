#pragma once
// The score as the score panel shows it: plain up to 999999, then millions with a few digits
// after the point ("1.0050M", "12.345M", "2147.4M"), cut, never rounded.
#include <cstdint>
#include <string>

namespace velmora {

std::string ScoreLabel(int32_t score);

// A whole number in plain decimal, for the counters of the top bar and the panels.
std::string Decimal(int32_t value);

}  // namespace velmora
