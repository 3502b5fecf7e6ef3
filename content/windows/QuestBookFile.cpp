/*
 * Turns the quests file into a QuestBook, checking each value as it is read and stopping at the
 * first fault with a message that names the place. The book is filled in a local copy and moved to
 * the caller only after the last check, so a failed load leaves the caller's book as it was.
 * Levels may come in any order, since a table of those already seen catches both repeats and gaps.
 */
#include "content/windows/QuestBookFile.h"

#include <algorithm>
#include <array>
#include <climits>

#include "content/TuningReader.h"

namespace velmora {

namespace {

std::string At(const std::string& path, const toml::node& n) {
    return path + ":" + std::to_string(n.source().begin.line) + ": ";
}

}  // namespace

bool LoadQuestBook(const std::string& path, QuestBook& out, std::string& error) {
    toml::table root;
    if (!ParseTuningFile(path, root, error)) return false;
    // Null both when the key is absent and when it holds something other than an array.
    const toml::array* levels = root["level"].as_array();
    if (!levels) {
        error = path + ":1: the file has no [[level]] tables";
        return false;
    }
    QuestBook book;
    const toml::node* speed = root.get("sliderSpeed");
    const auto speedValue = speed ? speed->value<double>() : std::nullopt;
    // Written as a negated comparison so that NaN is refused too; a test for <= 0 would let it
    // through.
    if (!speedValue || !(*speedValue > 0)) {
        error = path + ":" + std::to_string(speed ? speed->source().begin.line : 1) +
                ": 'sliderSpeed' must be a number above 0";
        return false;
    }
    book.sliderSpeed = static_cast<float>(*speedValue);
    std::array<bool, QuestBook::kLevelsWithQuests> seen{};
    for (const toml::node& node : *levels) {
        const toml::table* level = node.as_table();
        const auto number = level ? (*level)["number"].value<int64_t>() : std::nullopt;
        // The clamp comes before the narrowing to 32 bits: 4294967297 would otherwise wrap to 1
        // and pass as level 1, but here it becomes 1000.
        if (!number ||
            !QuestBook::HasQuests(static_cast<int32_t>(std::clamp<int64_t>(*number, 0, 1000)))) {
            error = At(path, node) + "'number' must be a level from 1 to 29";
            return false;
        }
        const auto n = static_cast<int32_t>(*number);
        // Levels count from 1 and the arrays from 0, so level 29 uses index 28. The range check
        // above must come first to keep the index in bounds.
        if (seen[n - 1]) {
            error = At(path, node) + "level " + std::to_string(n) + " is given twice";
            return false;
        }
        seen[n - 1] = true;
        const toml::array* slots = (*level)["slots"].as_array();
        // The exact size also guarantees that the lookup of each slot below finds a node.
        if (!slots || slots->size() != quests::kSlots) {
            error = At(path, node) + "level " + std::to_string(n) + " must have 3 slots";
            return false;
        }
        for (int32_t i = 0; i < quests::kSlots; ++i) {
            const toml::node& slotNode = *slots->get(static_cast<size_t>(i));
            const toml::table* slot = slotNode.as_table();
            const auto target = slot ? (*slot)["target"].value<int64_t>() : std::nullopt;
            const auto text = slot ? (*slot)["text"].value<std::string>() : std::nullopt;
            // A target of 0 would make the bar's share of it undefined.
            if (!target || *target <= 0 || *target > INT32_MAX) {
                error = At(path, slotNode) + "'target' must be a whole number above 0";
                return false;
            }
            if (!text || text->empty()) {
                error = At(path, slotNode) + "'text' must say what the quest asks";
                return false;
            }
            // The cast cannot overflow, as targets above INT32_MAX were refused above.
            book.levels[n - 1][i] = {static_cast<int32_t>(*target), *text};
        }
    }
    for (int32_t n = 1; n <= QuestBook::kLevelsWithQuests; ++n)
        if (!seen[n - 1]) {
            error = path + ":1: level " + std::to_string(n) + " has no quests";
            return false;
        }
    out = std::move(book);
    return true;
}

}  // namespace velmora
