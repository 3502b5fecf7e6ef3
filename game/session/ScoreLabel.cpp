#include "game/session/ScoreLabel.h"

#include <charconv>

namespace velmora {

namespace {

// Writes into a small buffer so a label fits the string's own storage: the score changes every
// 0.04 s and must not allocate each time.
char* Put(char* out, char* end, int32_t value) {
    return std::to_chars(out, end, value).ptr;
}

}  // namespace

std::string Decimal(int32_t value) {
    char buf[16];
    char* end = Put(buf, buf + sizeof buf, value);
    return std::string(buf, end);
}

std::string ScoreLabel(int32_t score) {
    if (score < 1'000'000) return Decimal(score);
    // Digits after the point and the divisor that leaves them.
    int digits = 1;
    int32_t divisor = 100'000;
    if (score < 10'000'000) {
        digits = 4;
        divisor = 100;
    } else if (score < 100'000'000) {
        digits = 3;
        divisor = 1'000;
    } else if (score < 1'000'000'000) {
        digits = 2;
        divisor = 10'000;
    }
    char buf[16];
    char* p = Put(buf, buf + sizeof buf, score / 1'000'000);
    *p++ = '.';
    int32_t fraction = (score % 1'000'000) / divisor;
    // Leading zeros of the fraction stay: 1,005,000 reads 1.0050M.
    for (int i = digits - 1; i >= 0; --i) {
        p[i] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    p += digits;
    *p++ = 'M';
    return std::string(buf, p);
}

}  // namespace velmora
