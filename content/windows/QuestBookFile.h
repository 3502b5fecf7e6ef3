#pragma once
// Reads the quests file (assets/quests.toml): for each level 1..29 its three targets and texts.
#include <string>

#include "game/meta/quests/QuestBook.h"

namespace velmora {

// False with "path:line: what" when the file is missing, malformed, lacks a level or a slot, or
// has a target that is not a positive whole number.
bool LoadQuestBook(const std::string& path, QuestBook& out, std::string& error);

}  // namespace velmora
