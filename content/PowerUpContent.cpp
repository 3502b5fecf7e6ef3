#include "content/PowerUpContent.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/ScreenParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/course/LightSpeedBackground.h"
#include "game/flow/GameManager.h"
#include "game/session/SessionManager.h"

namespace velmora {

namespace {

constexpr int kMagnetOrder = 41;     // just under the wafer's body
constexpr int kStreakOrder = 39;     // behind the wafer
constexpr int kBackdropOrder = -5;   // over the sky layers, under the course
constexpr float kBackdropZ = 19.0f;  // in front of the sky layers at 20


SpriteRenderer* Sprite(Scene& scene, const char* name, GameObject& parent, Vec3 local, Shape shape,
                       Vec2 size, Color color, int order) {
    GameObject* go = scene.CreateObject(name, parent.transform());
    go->transform()->localPosition = local;
    auto* s = go->AddComponent<SpriteRenderer>();
    s->shape = shape;
    s->size = size;
    s->color = color;
    s->sortingOrder = order;
    return s;
}

// The magnet's field: a red ring that opens round the wafer, breathes while the magnet pulls,
// and closes when it ends.
void MagnetField(Scene& scene, GameObject& wafer, SessionManager& ses) {
    GameObject* field = scene.CreateObject("MagnetField", wafer.transform());
    Sprite(scene, "Field", *field, {}, Shape::Ring, {3.2f, 3.2f}, Color::Hex(0xE0483E, 0.7f),
           kMagnetOrder);
    auto hidden = AnimationClip::Make("Hidden", 0.01f);
    hidden->Track("Field", TrackProperty::Active, {{0, {0, 0, 0}}});
    auto on = AnimationClip::Make("MagnetOn", 0.25f);
    on->next = "MagnetPull";
    on->Track("Field", TrackProperty::Active, {{0, {1, 0, 0}}});
    on->Track("Field", TrackProperty::Scale, {{0, {0.3f, 0.3f, 1}}, {0.25f, {1, 1, 1}}});
    auto pull = AnimationClip::Make("MagnetPull", 0.8f, true);
    pull->Track("Field", TrackProperty::Scale,
                {{0, {1, 1, 1}}, {0.4f, {0.85f, 0.85f, 1}}, {0.8f, {1, 1, 1}}});
    auto off = AnimationClip::Make("MagnetOff", 0.25f);
    off->Track("Field", TrackProperty::Scale, {{0, {1, 1, 1}}, {0.25f, {1.6f, 1.6f, 1}}});
    off->Track("Field", TrackProperty::Alpha, {{0, {1, 0, 0}}, {0.25f, {0, 0, 0}}});
    off->Track("Field", TrackProperty::Active, {{0, {1, 0, 0}}, {0.25f, {0, 0, 0}}});
    auto* anim = field->AddComponent<Animator>();
    for (auto& c : {hidden, on, pull, off}) anim->AddClip(c);
    anim->SetEntryClip("Hidden");
    anim->AddTransition("MagnetOn", "MagnetOn");
    anim->AddTransition("MagnetOff", "MagnetOff");
    ses.magnetAnim = anim;
}

// Light-speed on the wafer: a cold glow round it from the start until the wind-down ends.
// Round and centred, so the wafer's turn neither carries it aside nor tips it.
void Streaks(Scene& scene, GameObject& wafer, SessionManager& ses) {
    GameObject* trail = scene.CreateObject("SuperSpeedTrail", wafer.transform());
    Sprite(scene, "Streaks", *trail, {}, Shape::Circle, {2.3f, 2.3f}, Color::Hex(0xBFF4FF, 0.45f),
           kStreakOrder);
    auto hidden = AnimationClip::Make("Hidden", 0.01f);
    hidden->Track("Streaks", TrackProperty::Active, {{0, {0, 0, 0}}});
    auto on = AnimationClip::Make("SuperSpeedOn", 0.3f);
    on->next = "SuperSpeedRush";
    on->Track("Streaks", TrackProperty::Active, {{0, {1, 0, 0}}});
    on->Track("Streaks", TrackProperty::Scale, {{0, {0.3f, 0.3f, 1}}, {0.3f, {1, 1, 1}}});
    on->Track("Streaks", TrackProperty::Alpha, {{0, {0, 0, 0}}, {0.3f, {0.45f, 0, 0}}});
    auto rush = AnimationClip::Make("SuperSpeedRush", 0.3f, true);
    rush->Track("Streaks", TrackProperty::Scale,
                {{0, {1, 1, 1}}, {0.15f, {1.12f, 1.12f, 1}}, {0.3f, {1, 1, 1}}});
    auto off = AnimationClip::Make("SuperSpeedOff", 0.3f);
    off->Track("Streaks", TrackProperty::Scale, {{0, {1, 1, 1}}, {0.3f, {0.3f, 0.3f, 1}}});
    off->Track("Streaks", TrackProperty::Alpha, {{0, {0.45f, 0, 0}}, {0.3f, {0, 0, 0}}});
    off->Track("Streaks", TrackProperty::Active, {{0, {1, 0, 0}}, {0.3f, {0, 0, 0}}});
    auto* anim = trail->AddComponent<Animator>();
    for (auto& c : {hidden, on, rush, off}) anim->AddClip(c);
    anim->SetEntryClip("Hidden");
    anim->AddTransition("SuperSpeedOn", "SuperSpeedOn");
    anim->AddTransition("SuperSpeedOff", "SuperSpeedOff");
    ses.superspeedAnim = anim;
}

// The light-speed backdrop: thin lines of light rushing up past the course while the game runs
// at full speed, over the sky and under the course, which stays in its own colours. Two copies
// of the same lines, one above the other, loop seamlessly as they rise. The exit clip fades the
// lines and then hides the backdrop.
void Backdrop(Scene& scene, GameObject& camera, SessionManager& ses) {
    GameObject* back = scene.CreateObject("LightSpeedBackground", camera.transform());
    back->transform()->localPosition = {0, 0, kBackdropZ};
    back->AddComponent<LightSpeedBackground>();
    GameObject* lines = scene.CreateObject("Lines", back->transform());

    // x across the visible course, y within one period, length, thickness, brightness.
    struct Line {
        float x, y, length, width, alpha;
    };
    static constexpr float kPeriod = 24;
    static constexpr Line kLines[] = {
        {-5.6f, 3, 6, 0.07f, 0.5f},   {-4.3f, -7, 9, 0.1f, 0.6f},   {-3.1f, 8, 5, 0.06f, 0.4f},
        {-1.8f, -2, 7, 0.08f, 0.45f}, {-0.6f, 10, 4, 0.05f, 0.35f}, {0.7f, -9, 8, 0.09f, 0.55f},
        {1.9f, 4, 6, 0.06f, 0.4f},    {3.2f, -4, 10, 0.1f, 0.6f},   {4.4f, 9, 5, 0.07f, 0.45f},
        {5.5f, -1, 7, 0.06f, 0.5f},
    };
    std::vector<std::pair<std::string, float>> faded;  // each line's path and brightness
    for (int copy = 0; copy < 2; ++copy) {
        int n = 0;
        for (const Line& l : kLines) {
            std::string name = "Line" + std::to_string(copy) + "_" + std::to_string(++n);
            Sprite(scene, name.c_str(), *lines, {l.x, l.y - copy * kPeriod, 0}, Shape::Capsule,
                   {l.width, l.length}, Color::Hex(0xE6FBFF, l.alpha), kBackdropOrder);
            faded.emplace_back("Lines/" + name, l.alpha);
        }
    }
    auto enter = AnimationClip::Make("Enter", 0.3f);
    enter->next = "Rush";
    auto rush = AnimationClip::Make("Rush", 0.5f, true);
    rush->Track("Lines", TrackProperty::Position, {{0, {0, 0, 0}}, {0.5f, {0, kPeriod, 0}}});
    auto exit = AnimationClip::Make("Exit", 0.4f);
    for (const auto& [path, alpha] : faded) {
        enter->Track(path, TrackProperty::Alpha, {{0, {0, 0, 0}}, {0.3f, {alpha, 0, 0}}});
        rush->Track(path, TrackProperty::Alpha, {{0, {alpha, 0, 0}}});
        exit->Track(path, TrackProperty::Alpha, {{0, {alpha, 0, 0}}, {0.4f, {0, 0, 0}}});
    }
    exit->Event(0.4f, "Inactive");
    auto* anim = back->AddComponent<Animator>();
    for (auto& c : {enter, rush, exit}) anim->AddClip(c);
    anim->SetEntryClip("Enter");
    anim->AddTransition("Enter", "Enter");
    anim->AddTransition("Exit", "Exit");
    back->SetActive(false);
    ses.superspeedBackground = back;
}

// The multiplier label pops when the doubler doubles it and again when it halves it back.
void MultiplierPop(SessionManager& ses) {
    Animator* anim = ses.multiplierAnim;
    if (!anim) return;
    auto idle = AnimationClip::Make("Idle", 0.01f);
    idle->Track("", TrackProperty::Scale, {{0, {1, 1, 1}}});
    auto pop = AnimationClip::Make("Double", 0.35f);
    pop->Track("", TrackProperty::Scale,
               {{0, {1, 1, 1}}, {0.15f, {1.6f, 1.6f, 1}}, {0.35f, {1, 1, 1}}});
    anim->AddClip(idle);
    anim->AddClip(pop);
    anim->SetEntryClip("Idle");
    anim->AddTransition("Double", "Double");
}

}  // namespace

void BuildPowerUpLooks(Scene& scene, ScreenParts& parts) {
    GameManager* gm = parts.gameManager;
    SessionManager* ses = parts.sesMan;
    if (!gm || !ses) return;
    if (gm->wafer) {
        MagnetField(scene, *gm->wafer, *ses);
        Streaks(scene, *gm->wafer, *ses);
    }
    if (gm->mainCamera) Backdrop(scene, *gm->mainCamera, *ses);
    MultiplierPop(*ses);
}

}  // namespace velmora
