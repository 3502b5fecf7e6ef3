#pragma once
// TutorialController: the seven pages shown before the first run. Next and Back turn the pages;
// the first page offers Skip, the last one has no Next, and reaching the last page completes the
// tutorial. Skip (and the last page's play button) completes it too and goes on to the run.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/flow/Window.h"

namespace velmora {

class AudioManager;
class GameManager;
class GameObject;
class SessionManager;

class TutorialController : public Window {
  public:
    static constexpr int32_t kPageCount = 7;

    AudioManager* audioManager = nullptr;
    SessionManager* sesMan = nullptr;
    GameManager* gameManager = nullptr;
    std::vector<Ref<GameObject>> tutorialWindows;
    int32_t openWindowID = 0;
    Ref<GameObject> skipButton, nextButton, backButton;

    void Next();
    // The back button; the device Back key turns back a page the same way, and does nothing on
    // the first page (a run starts only through the tutorial).
    void Back() override;
    void Skip();

    void Start() override;

  protected:
    void OnOpen() override;

  private:
    void FindControllers();
    void Click();
    void ShowPage(int32_t page, bool shown);
    void CompleteTutorial();
};

}  // namespace velmora
