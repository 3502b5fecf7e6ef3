#pragma once
// What the builders of the game screen hand one another while they wire the components to the
// objects and widgets they use. Each builder fills in its part.
#include <memory>

#include "content/Tuning.h"
#include "content/player/PlayerContent.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"

namespace velmora {

class AchievementsScreen;
class AudioManager;
struct CourseContent;
class Canvas;
class GameManager;
class GameObject;
class LeaderboardsScreen;
class LocalNotifications;
class NoteWindow;
class RecordingGameService;
struct LocalAdNetworks;
class SessionManager;
class Text;
class WebClient;
class Window;
struct GameSetup;
struct QuestBook;

// Templates the screen copies while it runs; they live as long as the screen builder.
struct ScreenTemplates {
    Template wappleTransfer;
    PickupTemplates pickups;
    // Outside services made by the screen itself when the program gave none: made once, at the
    // first build, and kept for every return to the title.
    std::shared_ptr<LocalNotifications> notifications;
    std::shared_ptr<WebClient> web;
    std::shared_ptr<LocalAdNetworks> ads;
    std::shared_ptr<RecordingGameService> gameService;
    // The chosen wafer's look, shared by the player's wafer sprites: made at the first build and
    // kept, so the wafer the player chose keeps its colour through every return to the title.
    MaterialPtr waferMaterial;
};

struct ScreenParts {
    const Tuning& tuning;
    const GameSetup& setup;
    ScreenTemplates& templates;

    GameObject* controller = nullptr;
    GameManager* gameManager = nullptr;
    SessionManager* sesMan = nullptr;
    AudioManager* audioManager = nullptr;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    MaterialPtr waferMaterial;             // the player's wafer, coloured by the chosen wafer
    CourseContent* course = nullptr;       // the course sets and the title sky (content/course)
    const QuestBook* questBook = nullptr;  // the quests of every level (assets/quests.toml)
    // The game service's screens and its note, which the service is hung with (TimeContent).
    LeaderboardsScreen* leaderboardsScreen = nullptr;
    AchievementsScreen* achievementsScreen = nullptr;
    NoteWindow* gameServiceNote = nullptr;
    Text* gameServiceNoteText = nullptr;
};

// Sound: the clips, the mixer groups and the 25 sources.
void BuildAudio(Scene& scene, ScreenParts& parts);
// The camera with its background layers, the light, the title scenery, the boy and the wafer.
void BuildWorld(Scene& scene, ScreenParts& parts);
// The controllers and services of the screen.
void BuildControllers(Scene& scene, ScreenParts& parts);
// The canvas: title, menu, top bar, score panel, pause button and countdown.
void BuildHud(Scene& scene, ScreenParts& parts);
// The windows, each on the window stack, from the table in content/windows/WindowTable.cpp.
void BuildWindows(Scene& scene, ScreenParts& parts);
// The choco timer and time manager, the outside services, the hourly reward and the refill bar.
void BuildTimeContent(Scene& scene, ScreenParts& parts);

}  // namespace velmora
