/*
 * Greedy wrapping in one pass, where lineLength counts the bytes already on the current output
 * line and empty words are skipped, so runs of spaces shrink to one.
 */
#include "game/screens/WrapLines.h"

#include <algorithm>

namespace velmora {

std::string WrapLines(std::string_view text, size_t maxChars) {
    std::string out;
    size_t lineLength = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of(" \n", start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view word = text.substr(start, end - start);
        if (!word.empty()) {
            // The extra 1 is the joining space: with maxChars 6, "aa bbb" fits exactly (2 + 1 +
            // 3), and a following "c" would make 8, so it starts a new line.
            if (lineLength > 0 && lineLength + 1 + word.size() > maxChars) {
                out += '\n';
                lineLength = 0;
            } else if (lineLength > 0) {
                out += ' ';
                ++lineLength;
            }
            out += word;
            lineLength += word.size();
        }
        if (end < text.size() && text[end] == '\n') {
            out += '\n';
            lineLength = 0;
        }
        start = end + 1;
    }
    return out;
}

size_t LineCount(std::string_view text) {
    return text.empty() ? 0 : 1 + static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace velmora
