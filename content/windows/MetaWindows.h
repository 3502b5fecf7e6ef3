#pragma once
// The windows of the meta-game that this folder builds: the quests window with a panel for each
// of the thirty levels, and the upgrades window with its two pop-ups.
#include <string>

namespace velmora {

class GameManager;
class GameObject;
class UiKit;
struct QuestBook;
struct UpgradeTables;

// Builds the quests window and sets gm->questsWindow.
void BuildQuestsWindow(UiKit& ui, GameObject* canvas, GameManager* gm, const QuestBook& book);
// Builds the upgrades window and its pop-ups and sets gm->upgradesWindow.
void BuildUpgradesWindow(UiKit& ui, GameObject* canvas, GameManager* gm, const UpgradeTables& tables);

// Breaks a text into lines of at most `width` characters at spaces, for labels that do not wrap.
std::string WrapWords(const std::string& text, size_t width);

}  // namespace velmora
