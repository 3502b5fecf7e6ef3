#pragma once
// BoostController: the boosts panel offered at the start of every run (and of every restarted
// run): a headstart, which launches the run at light-speed for twice its usual length, and double
// wapples, which doubles every wapple of the run. Each button takes one boost from the stock, or
// one cupcake when the stock is empty, and works once a run; with neither, the player is told
// the cupcakes do not reach. The panel stays offered for offerSeconds of unpaused play, then its
// closing clip takes it away.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

class Animator;
class AudioManager;
class Button;
class GameManager;
class GameObject;
class SessionManager;
class Text;

class BoostController : public Component {
  public:
    BoostController();

    AudioManager* audioManager = nullptr;
    SessionManager* sesMan = nullptr;
    GameManager* gameManager = nullptr;
    Ref<Button> headstartButton, doubleWapplesButton;
    Ref<GameObject> headstartAmount, doubleWapplesAmount;
    Ref<Text> headstartText, doubleWapplesText;
    Ref<GameObject> paidHeadstart, paidDoubleWapples;
    // The note that the cupcakes do not reach, on the panel (its clip hides it again).
    Ref<GameObject> brokeText;
    // How long the boosts are offered once the run starts, in seconds of unpaused play.
    float offerSeconds = 6;

    void SetValues();
    void HeadstartOnClick();
    void DoubleWapplesOnClick();
    // The end of the closing clip: the panel goes and both buttons work again for the next run.
    void SetInactive();

    void Start() override;
    void OnEnable() override;
    void Update() override;

  private:
    // Takes a boost from the stock, else a cupcake, else refuses; true when the boost starts.
    bool Pay(int32_t SessionManager::*stock, void (SessionManager::*adjust)(int32_t),
             Button* button);
    void Refuse();
    void CloseOffer();
    float offered_ = 0;
    bool closing_ = false;
};

}  // namespace velmora
