// The quests window: one panel per level, each with its three quests (what they ask, a bar and
// "progress/target"), a celebration for the level-up and the close button. The level panels are
// made as they are first shown.
#include <cmath>
#include <memory>
#include <string>

#include "content/ScreenParts.h"
#include "content/windows/Celebration.h"
#include "content/windows/WindowKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/meta/quests/QuestBook.h"
#include "game/meta/quests/QuestSlots.h"
#include "game/meta/quests/QuestsController.h"
#include "game/meta/quests/QuestsPerLevel.h"
#include "game/screens/WrapLines.h"

namespace velmora {

namespace {

constexpr Vec2 kPanelSize{940, 1560};
constexpr float kSlotTop = 330;
constexpr float kSlotStep = 300;

// The level panel pops in when it is shown; "LevelUp" swells it and lets it fade away.
void SetUpPanelClips(Animator& anim) {
    auto open = std::make_shared<AnimationClip>();
    open->name = "Open";
    open->length = 0.25f;
    open->Track("", TrackProperty::Scale, {{0, {0.9f, 0.9f, 1}}, {0.25f, {1, 1, 1}}});
    auto up = std::make_shared<AnimationClip>();
    up->name = "LevelUp";
    up->length = 1;
    up->Track("", TrackProperty::Scale,
              {{0, {1, 1, 1}}, {0.4f, {1.12f, 1.12f, 1}}, {1, {0.2f, 0.2f, 1}}});
    anim.AddClip(open);
    anim.AddClip(up);
    anim.SetEntryClip("Open");
    anim.AddTransition("LevelUp", "LevelUp");
}

// "Completed" pulses the bar and stamps it.
void SetUpBarClips(Animator& anim) {
    auto done = std::make_shared<AnimationClip>();
    done->name = "Completed";
    done->length = 0.5f;
    done->Track("", TrackProperty::Scale,
                {{0, {1, 1, 1}}, {0.15f, {1.08f, 1.25f, 1}}, {0.5f, {1, 1, 1}}});
    done->Track(quests::kStampName, TrackProperty::Active, {{0, {1, 0, 0}}});
    done->Track(quests::kStampName, TrackProperty::Scale, {{0, {2, 2, 1}}, {0.3f, {1, 1, 1}}});
    done->Track(quests::kStampName, TrackProperty::Alpha, {{0, {0, 0, 0}}, {0.3f, {1, 0, 0}}});
    anim.AddClip(done);
    anim.AddTransition("Completed", "Completed");
}

void QuestRow(UiKit& ui, GameObject* panel, QuestsPerLevel& quests, int32_t slot,
              const QuestSlot& q) {
    const float y = kSlotTop - kSlotStep * static_cast<float>(slot);
    GameObject* row = ui.Node("Quest" + std::to_string(slot), panel, {0, y}, {820, 260});
    Image* card = ui.Panel("Card", row, {0, 0}, {820, 260}, palette::White.WithAlpha(0.55f));
    card->raycastTarget = false;
    ui.Label("Description", row, {0, 55}, {780, 130}, WrapLines(q.description, 30), 44,
             palette::Ink);

    GameObject* barObject = ui.Node("Bar", row, {0, -65}, {720, 70});
    auto* bar = barObject->AddComponent<Slider>();
    bar->interactable = false;
    bar->showHandle = false;
    bar->minValue = 0.2f;  // 0.2 is an empty bar, 1.2 a full one
    bar->maxValue = 1.2f;
    bar->fillColor = palette::Mint;
    bar->backgroundColor = palette::ChocoLight.WithAlpha(0.35f);
    bar->SetValueWithoutNotify(0.2f);
    quests.progressSlider[slot] = bar;
    // The count sits at the bar's left end, clear of the stamp at its right end.
    quests.progressNumber[slot] =
        ui.Label("Progress", barObject, {0, 0}, {680, 70}, "0/" + std::to_string(q.target), 40,
                 palette::Ink, Anchor::Center, TextAlign::MiddleLeft);
    quests.progressNumber[slot]->bold = true;

    Image* stamp = ui.Panel(quests::kStampName, barObject, {215, 0}, {300, 64}, palette::Berry);
    stamp->raycastTarget = false;
    ui.Label("Label", stamp->gameObject(), {0, 0}, {300, 64}, "COMPLETED", 40, palette::White)
        ->bold = true;
    stamp->gameObject()->SetActive(false);

    auto* anim = barObject->AddComponent<Animator>();
    SetUpBarClips(*anim);
    quests.sliderAnim[slot] = anim;
    quests.targetProgress[slot] = q.target;
}

GameObject* LevelPanel(UiKit& ui, GameObject* parent, int32_t level, const QuestBook& book) {
    GameObject* panel = ui.Node("Level" + std::to_string(level), parent, {0, 0}, kPanelSize);
    // Hidden before its parts are added: a panel made while the window is open must not start
    // (and evaluate the run) before it is filled and shown.
    panel->SetActive(false);
    ui.Label("Heading", panel, {0, 560}, {800, 100}, "LEVEL " + std::to_string(level), 72,
             palette::Choco);
    if (QuestBook::HasQuests(level)) {
        auto* quests = panel->AddComponent<QuestsPerLevel>();
        const auto& slots = book.Level(level);
        for (int32_t slot = 0; slot < quests::kSlots; ++slot)
            QuestRow(ui, panel, *quests, slot, slots[slot]);
    } else {
        Image* trophy = ui.Panel("Trophy", panel, {0, 200}, {320, 320}, palette::Wapple);
        trophy->shape = Shape::Look;
        trophy->look = "trophy";
        trophy->raycastTarget = false;
        ui.Label("Message", panel, {0, -120}, {820, 240},
                 "You reached the top level!\nEvery quest is done.", 52);
    }
    auto* anim = panel->AddComponent<Animator>();
    SetUpPanelClips(*anim);
    return panel;
}

}  // namespace

void BuildQuestsWindow(WindowKit& kit) {
    const QuestBook& book = *kit.parts.questBook;
    UiKit& ui = kit.ui;
    auto* qc = kit.Make<QuestsController>("QUESTS", kPanelSize);
    GameObject* p = WindowKit::PanelOf(qc);
    qc->sliderSpeed = book.sliderSpeed;
    GameObject* levels = ui.Node("Levels", p, {0, -40}, kPanelSize);
    // A level's panel is made when it is first shown (the player's level, the next one at a
    // level-up): the thirty panels made at the start were a third of the windows' memory.
    qc->questLevel.assign(quests::kTopLevel + 1, nullptr);
    qc->makePanel = [ui, levels, &book](int32_t level) mutable {
        return LevelPanel(ui, levels, level, book);
    };
    qc->particleEffect = Celebration(ui, p, {0, 80});
    Button* close = ui.MakeButton("Continue", p, {0, -660}, {460, 140}, "CONTINUE", palette::Mint,
                                  [qc] { qc->QuestClose(); });
    qc->closeButton = close->gameObject();
}

}  // namespace velmora
