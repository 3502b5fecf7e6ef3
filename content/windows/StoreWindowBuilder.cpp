// The store window: a list the player drags, with the choco section above the wapple section,
// three exchanges in each; the close button; and the store's pop-ups (the confirmation, the
// refusal when the cupcakes do not reach, the note that a video did not come).
#include <string>

#include "content/Clips.h"
#include "content/windows/WindowKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/flow/GameManager.h"
#include "game/flow/NoteWindow.h"
#include "game/screens/StoreController.h"

namespace velmora {

namespace {

constexpr Vec2 kPanelSize{980, 1640};
// The visible part of the list: 1220 high against 1760 of content, so 540 of it is out of view at
// a time.
constexpr Vec2 kListSize{900, 1220};
// The step from one row's top to the next. The card is 20 shorter, which leaves the gap between
// rows.
constexpr float kRowHeight = 250;
constexpr float kHeaderHeight = 130;

// The store's pop-ups answer the Back key as their NO or OK does.
class StoreConfirmation : public Window {
  public:
    // Set by the builder right after the pop-up is made; until then Back does nothing.
    StoreController* store = nullptr;
    void Back() override {
        if (store) store->Cancelled();
    }
};

class StoreRejection : public Window {
  public:
    // Back makes the same call as the OK button, so both ways out leave the store in the same
    // state. Null until the builder sets it.
    StoreController* store = nullptr;
    void Back() override {
        if (store) store->CloseRejectionWindows();
    }
};

// One row of the list. The tables below fill the fields in this order with string literals, so the
// pointers stay valid for the whole program and nobody frees them.
struct Exchange {
    // The one value handed to BuyOnClick; it also picks the free look of the button.
    int32_t code;
    const char* name;   // object name
    const char* title;  // what the row gives
    const char* detail;
    const char* look;   // the icon
    // Display only: the click passes the code and not this text, so a new price here changes the
    // label alone.
    const char* price;  // what the button says
};

// The order here is the order on screen. The content's height counts six rows over both tables, so
// adding a row means raising that count too, or the last row runs past the content's end.
const Exchange kChocoRows[] = {
    {StoreController::OneChoco, "OneChoco", "1 CHOCO", "One more run", "choco", "1"},
    {StoreController::ChocoRefill, "ChocoRefill", "REFILL", "Fill the choco bar", "choco", "15"},
    {StoreController::VideoChoco, "VideoChoco", "FREE CHOCO", "For a short video", "choco", "FREE"},
};
const Exchange kWappleRows[] = {
    {StoreController::Wapples5000, "Wapples5000", "5000 WAPPLES", "A handful", "wapple", "50"},
    {StoreController::Wapples12000, "Wapples12000", "12000 WAPPLES", "A basketful", "wapple",
     "100"},
    {StoreController::Wapples70000, "Wapples70000", "70000 WAPPLES", "A mountain", "wapple", "500"},
};

void Header(UiKit& ui, GameObject* content, const char* name, const char* text, float top) {
    // Of the 130 a header takes up, 20 is set off above the text and 100 is its box, which leaves
    // 10 before the first row.
    Text* t = ui.Label(name, content, {0, -top - 20}, {860, kHeaderHeight - 30}, text, 60,
                       palette::Choco, Anchor::Top);
    t->bold = true;
}

// Builds one row at `top`, measured downwards from the content's upper edge, hence the minus sign.
// The store pointer is kept by the button, so the store has to live as long as its rows.
void Row(UiKit& ui, GameObject* content, const Exchange& e, float top, StoreController* store) {
    GameObject* row = ui.Node(e.name, content, {0, -top}, {860, kRowHeight - 20}, Anchor::Top);
    // Made first, so it draws behind the icon, the texts and the button.
    Image* card =
        ui.Panel("Card", row, {0, 0}, {860, kRowHeight - 20}, palette::White.WithAlpha(0.6f));
    card->outline = palette::ChocoLight.WithAlpha(0.5f);
    card->outlineWidth = 4;
    Image* icon = ui.Panel("Icon", row, {-340, 0}, {140, 140}, palette::White);
    icon->shape = Shape::Look;
    icon->look = e.look;
    icon->raycastTarget = false;
    ui.Label("Name", row, {-35, 40}, {430, 70}, e.title, 44, palette::Choco, Anchor::Center,
             TextAlign::MiddleLeft)
        ->bold = true;
    ui.Label("Detail", row, {-35, -40}, {430, 60}, e.detail, 40, palette::Ink, Anchor::Center,
             TextAlign::MiddleLeft);
    // The click keeps a copy of the number, not a reference to the table's entry.
    const int32_t code = e.code;
    const bool free = code == StoreController::VideoChoco;
    Button* buy =
        ui.MakeButton("Buy", row, {305, 0}, {220, 130}, "", free ? palette::Mint : palette::Cupcake,
                      [store, code] { store->BuyOnClick(code); });
    // A paid row shows a cupcake beside its number. The free row has none, so its word is centred
    // and gets a box of 200 instead of 120.
    if (!free) {
        Image* cupcake = ui.Panel("Cupcake", buy->gameObject(), {-55, 0}, {70, 70}, palette::White);
        cupcake->shape = Shape::Look;
        cupcake->look = "cupcake";
        // The cupcake and the price lie on top of the button; with their raycasts off, a press on
        // them still reaches it.
        cupcake->raycastTarget = false;
    }
    Text* price = ui.Label("Price", buy->gameObject(), {free ? 0.0f : 35.0f, 0},
                           {free ? 200.0f : 120.0f, 110}, e.price, 48, palette::White);
    price->bold = true;
    price->raycastTarget = false;
}

}  // namespace

void BuildStoreWindow(WindowKit& kit) {
    UiKit& ui = kit.ui;
    auto* store = kit.Make<StoreController>("STORE", kPanelSize);
    GameObject* p = WindowKit::PanelOf(store);
    GameManager* gm = kit.gm;

    // The list: a viewport that catches the finger anywhere, over content taller than itself.
    Image* viewport = ui.Panel("List", p, {0, 30}, kListSize, Color::Clear());
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    // Two headers and six rows: 2 * 130 + 6 * 250 = 1760. It must equal where `top` ends below.
    const float height = 2 * kHeaderHeight + 6 * kRowHeight;
    GameObject* content =
        ui.Node("Content", viewport->gameObject(), {0, 0}, {kListSize.x, height}, Anchor::Top);
    scroll->content = Ref<RectTransform>(content->GetComponent<RectTransform>());
    // Runs down the content as parts are added: chocos at 0, their rows at 130, 380 and 630,
    // wapples at 880, their rows at 1010, 1260 and 1510, ending at 1760.
    float top = 0;
    Header(ui, content, "ChocoSection", "CHOCOS", top);
    top += kHeaderHeight;
    for (const Exchange& e : kChocoRows) {
        Row(ui, content, e, top, store);
        top += kRowHeight;
    }
    Header(ui, content, "WappleSection", "WAPPLES", top);
    top += kHeaderHeight;
    for (const Exchange& e : kWappleRows) {
        Row(ui, content, e, top, store);
        top += kRowHeight;
    }
    store->scroll = scroll;  // opens on the choco section

    // Closing goes through the game manager, while the buying and pop-up buttons call the store
    // itself.
    ui.MakeButton("Close", p, {0, -700}, {440, 140}, "CLOSE", palette::Berry,
                  [gm] { gm->StoreCloseOnClick(); });
    p->AddComponent<CanvasGroup>();  // so the "Back" clip fades the whole panel
    clips::SetUpMenuWindow(*store->gameObject()->AddComponent<Animator>());

    auto [confirm, confirmText] =
        kit.MakePopUp<StoreConfirmation>(StoreController::kConfirmationRow, "STORE");
    confirm->store = store;
    // The store keeps this label so the question can be set for the chosen exchange; the refusal's
    // text is fixed and set once below.
    store->confirmationText = confirmText;
    GameObject* c = WindowKit::PanelOf(confirm);
    ui.MakeButton("Confirm", c, {-180, -230}, {300, 140}, "YES", palette::Mint,
                  [store] { store->ConfirmButtonOnClick(); });
    ui.MakeButton("Cancel", c, {180, -230}, {300, 140}, "NO", palette::Berry,
                  [store] { store->Cancelled(); });

    auto [reject, rejectText] =
        kit.MakePopUp<StoreRejection>(StoreController::kRejectionRow, "SORRY");
    reject->store = store;
    rejectText->text = StoreController::kRejectionText;
    ui.MakeButton("OK", WindowKit::PanelOf(reject), {0, -230}, {400, 140}, "OK", palette::Mint,
                  [store] { store->CloseRejectionWindows(); });

    // A copy of the kit, so the note gets its own name without renaming the caller's kit.
    WindowKit noteKit = kit;
    noteKit.name = StoreController::kVideoNoteRow;
    WindowKit::Note note = noteKit.MakeNote("NO VIDEO", "", "OK", [store] {
        // The note is looked up at the press, not captured here; if there is none, the press does
        // nothing.
        if (Window* w = store->videoNote.Get()) w->Close();
    });
    store->videoNoteText = note.message;
}

}  // namespace velmora
