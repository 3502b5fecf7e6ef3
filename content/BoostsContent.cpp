// The boosts panel of the run's start: the headstart's and the double wapples' buttons, each with
// a badge of the stock left or, with none, of its price of one cupcake; the note that the
// cupcakes do not reach. It slides up as a run starts and back down when the offer ends.
#include "content/BoostsContent.h"

#include "content/Clips.h"
#include "content/ScreenParts.h"
#include "content/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/FlowNames.h"
#include "game/session/BoostController.h"

namespace velmora {

namespace {

constexpr Vec2 kPanelSize{920, 330};

struct BoostParts {
    Button* button;
    GameObject* amount;
    Text* amountText;
    GameObject* paid;
};

BoostParts BoostButton(UiKit& ui, GameObject* panel, const char* name, float x, const char* title,
                       const char* look, const char* mark, Color color,
                       std::function<void()> onClick) {
    Button* b = ui.MakeButton(name, panel, {x, -10}, {420, 230}, "", color, std::move(onClick));
    GameObject* go = b->gameObject();
    Image* icon = ui.Panel("Icon", go, {0, 30}, {120, 120}, palette::White);
    icon->shape = Shape::Look;
    icon->look = look;
    icon->raycastTarget = false;
    if (mark) {
        Text* m = ui.Label("Mark", go, {70, 60}, {100, 60}, mark, 44, palette::White);
        m->bold = true;
        m->shadowColor = palette::Choco;
        m->raycastTarget = false;
    }
    Text* t = ui.Label("Title", go, {0, -70}, {400, 64}, title, 42, palette::White);
    t->bold = true;
    t->raycastTarget = false;

    // The stock badge, and in its place when the stock is empty the badge of the price.
    Image* amount = ui.Panel("Amount", go, {175, 95}, {96, 96}, palette::Choco);
    amount->shape = Shape::Circle;
    amount->outline = palette::Cream;
    amount->outlineWidth = 5;
    amount->raycastTarget = false;
    Text* count =
        ui.Label("Count", amount->gameObject(), {0, 0}, {90, 80}, "0", 44, palette::Cream);
    count->bold = true;
    count->raycastTarget = false;
    Image* paid = ui.Panel("Paid", go, {155, 95}, {150, 80}, palette::Cream);
    paid->cornerRadius = 40;
    paid->outline = palette::Cupcake;
    paid->outlineWidth = 5;
    paid->raycastTarget = false;
    Image* cupcake = ui.Panel("Cupcake", paid->gameObject(), {-32, 0}, {60, 60}, palette::White);
    cupcake->shape = Shape::Look;
    cupcake->look = "cupcake";
    cupcake->raycastTarget = false;
    Text* price = ui.Label("Price", paid->gameObject(), {30, 0}, {60, 70}, "1", 44, palette::Choco);
    price->bold = true;
    price->raycastTarget = false;
    return {b, amount->gameObject(), count, paid->gameObject()};
}

// "Enter" slides the panel's card up from under the screen's edge; "Exit" slides it back down
// and ends the offer.
void SetUpPanelClips(Animator& anim) {
    auto enter = AnimationClip::Make("Enter", 0.3f);
    enter->Track("Card", TrackProperty::Position, {{0, {0, -420, 0}}, {0.3f, {0, 0, 0}}});
    auto exit = AnimationClip::Make("Exit", 0.35f);
    exit->Track("Card", TrackProperty::Position, {{0, {0, 0, 0}}, {0.35f, {0, -420, 0}}});
    exit->Event(0.35f, "SetInactive");
    anim.AddClip(enter);
    anim.AddClip(exit);
    anim.SetEntryClip("Enter");
    anim.AddTransition(triggers::Exit, "Exit", "Enter");
}

}  // namespace

GameObject* BuildBoostsPrompt(UiKit& ui, GameObject* canvasObject, const ScreenParts& parts) {
    GameObject* prompt =
        ui.Node("BoostsPrompt", canvasObject, {0, 200}, kPanelSize, Anchor::Bottom);
    auto* bc = prompt->AddComponent<BoostController>();
    bc->offerSeconds = parts.tuning.boostsOfferSeconds;
    GameObject* card = ui.Node("Card", prompt, {0, 0}, kPanelSize);
    Image* back = ui.Panel("Back", card, {0, 0}, kPanelSize, palette::Ink.WithAlpha(0.55f));
    back->cornerRadius = 48;
    back->raycastTarget = false;

    BoostParts head = BoostButton(ui, card, "Headstart", -225, "HEADSTART", "lightspeed", nullptr,
                                  Color::Hex(0x5AB4FF), [bc] { bc->HeadstartOnClick(); });
    bc->headstartButton = head.button;
    bc->headstartAmount = head.amount;
    bc->paidHeadstart = head.paid;
    BoostParts dbl = BoostButton(ui, card, "DoubleWapples", 225, "2X WAPPLES", "wapple", "x2",
                                 palette::Wapple, [bc] { bc->DoubleWapplesOnClick(); });
    bc->doubleWapplesButton = dbl.button;
    bc->doubleWapplesAmount = dbl.amount;
    bc->paidDoubleWapples = dbl.paid;

    Text* broke =
        ui.Label("Broke", prompt, {0, 210}, {760, 80}, "Not enough cupcakes!", 50, palette::Berry);
    broke->bold = true;
    broke->shadowColor = palette::Cream;
    broke->raycastTarget = false;
    clips::SetUpBrokeNote(*broke->gameObject());
    bc->brokeText = broke->gameObject();

    SetUpPanelClips(*prompt->AddComponent<Animator>());
    prompt->SetActive(false);
    return prompt;
}

}  // namespace velmora
