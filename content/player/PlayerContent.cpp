#include "content/player/PlayerContent.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/Collectible.h"
#include "game/player/WaferBehaviour.h"
#include "game/player/WaferCollider.h"
#include "game/player/WaferTopBreak.h"

namespace velmora {

namespace {

constexpr int kPickupOrder = 35;  // over the course, under the wafer
constexpr int kTopOrder = 42;     // over the wafer's body and grid
constexpr int kShieldOrder = 44;
constexpr float kHitboxSide = kWaferHitboxSide;


// A pickup swells and fades as the wafer takes it; it is removed 0.3 s later.
void SetUpPickupClips(Animator& anim) {
    auto collected = AnimationClip::Make("Collected", 0.3f);
    collected->Track("", TrackProperty::Scale, {{0, {1, 1, 1}}, {0.3f, {1.7f, 1.7f, 1}}});
    collected->Track("", TrackProperty::Alpha, {{0, {1, 0, 0}}, {0.3f, {0, 0, 0}}});
    collected->Track("Glow", TrackProperty::Alpha, {{0, {1, 0, 0}}, {0.3f, {0, 0, 0}}});
    anim.AddClip(collected);
    anim.AddTransition("Collected", "Collected");
}

// `reach`: the collider's radius as a share of the pickup's side, so it stays inside the drawn
// pickup and a pickup taken is one the wafer was seen to touch. `glow`: the light disc behind
// it that lifts it off the dark course, in the pickup's own colour.
Template Pickup(const char* tag, const char* look, float side, float reach, Color color,
                float magnetPos, Color glow) {
    return {tag, [=](GameObject& go) {
                go.tag = tag;
                GameObject* halo = go.scene().CreateObject("Glow", go.transform());
                auto* disc = halo->AddComponent<SpriteRenderer>();
                disc->shape = Shape::Circle;
                disc->size = {side * 1.35f, side * 1.35f};
                disc->color = glow;
                disc->sortingOrder = kPickupOrder - 1;
                auto* sprite = go.AddComponent<SpriteRenderer>();
                sprite->shape = Shape::Look;
                sprite->look = look;
                sprite->size = {side, side};
                sprite->color = color;
                sprite->sortingOrder = kPickupOrder;
                go.AddComponent<CircleCollider2D>()->radius = side * reach;
                auto* anim = go.AddComponent<Animator>();
                SetUpPickupClips(*anim);
                auto* c = go.AddComponent<Collectible>();
                c->collectibleAnim = anim;
                c->magnetPos = magnetPos;
            }};
}

// The shield: a ring that springs up round the wafer and shrinks away when it goes.
void SetUpShieldClips(Animator& anim) {
    auto hidden = AnimationClip::Make("Hidden", 0.01f);
    hidden->Track("Ring", TrackProperty::Active, {{0, {0, 0, 0}}});
    auto on = AnimationClip::Make("ShieldOn", 0.25f);
    on->Track("Ring", TrackProperty::Active, {{0, {1, 0, 0}}});
    on->Track("Ring", TrackProperty::Scale,
              {{0, {0.2f, 0.2f, 1}}, {0.18f, {1.15f, 1.15f, 1}}, {0.25f, {1, 1, 1}}});
    auto off = AnimationClip::Make("ShieldOff", 0.25f);
    off->Track("Ring", TrackProperty::Scale, {{0, {1, 1, 1}}, {0.25f, {0.2f, 0.2f, 1}}});
    off->Track("Ring", TrackProperty::Active, {{0, {1, 0, 0}}, {0.25f, {0, 0, 0}}});
    anim.AddClip(hidden);
    anim.AddClip(on);
    anim.AddClip(off);
    anim.SetEntryClip("Hidden");
    anim.AddTransition("ShieldOn", "ShieldOn");
    anim.AddTransition("ShieldOff", "ShieldOff");
}

SpriteRenderer* Sprite(Scene& scene, const char* name, GameObject& parent, Shape shape, Vec2 size,
                       Color color, int order) {
    GameObject* go = scene.CreateObject(name, parent.transform());
    auto* s = go->AddComponent<SpriteRenderer>();
    s->shape = shape;
    s->size = size;
    s->color = color;
    s->sortingOrder = order;
    return s;
}

}  // namespace

void MakePickupTemplates(PickupTemplates& out, const PlayerTuning& t) {
    const float m = t.magnetPos;
    // The currencies in their own colours on a soft light; the power-ups, which change a run,
    // on a stronger one.
    const Color soft = Color::Hex(0xFFF3D6, 0.22f), strong = Color::Hex(0xFFFFFF, 0.42f);
    out.wapple = Pickup("C_Wapple", "wapple", 0.9f, 0.38f, Color::White(), m, soft);
    out.wapplex3 = Pickup("C_Wapplex3", "wapplex3", 1.15f, 0.3f, Color::White(), m, soft);
    out.cupcake = Pickup("C_Cupcake", "cupcake", 1.1f, 0.32f, Color::White(), m, soft);
    out.doubler = Pickup("C_Double", "doubler", 1.2f, 0.33f, Color::White(), m, strong);
    out.magnet = Pickup("C_Magnet", "magnet", 1.2f, 0.36f, Color::White(), m, strong);
    out.superspeed = Pickup("C_SuperSpeed", "lightspeed", 1.2f, 0.38f, Color::White(), m, strong);
    out.shield = Pickup("C_Shield", "shield", 1.2f, 0.38f, Color::White(), m, strong);
}

Collectible* MakeSpawnPoint(GameObject& point, const PickupTemplates& templates,
                            const PlayerTuning& t, GameObject* set) {
    auto* c = point.AddComponent<Collectible>();
    c->wapple = &templates.wapple;
    c->wapplex3 = &templates.wapplex3;
    c->cupcake = &templates.cupcake;
    c->doubler = &templates.doubler;
    c->magnet = &templates.magnet;
    c->superspeed = &templates.superspeed;
    c->shield = &templates.shield;
    c->set = set;
    c->requiredDistancePowerup = t.requiredDistancePowerup;
    return c;
}

WaferParts DressWafer(Scene& scene, GameObject& wafer, const PlayerTuning& t, Light* mainLight) {
    WaferParts parts;

    // The top layer: the chocolate coat a first hit breaks off, dark on the golden waffle, so a
    // whole wafer (two lives) and a bare one (one left) are told apart at a glance. It covers
    // the waffle's own box. Crumbs of it fly when it breaks; sparkles when it grows back.
    SpriteRenderer* top = Sprite(scene, "Top", wafer, Shape::Look, {kWaferSide, kWaferSide},
                                 Color::White(), kTopOrder);
    top->look = "wafertop";
    parts.top = top->gameObject();
    GameObject* crumbs = scene.CreateObject("Crumbs", wafer.transform());
    auto* burst = crumbs->AddComponent<ParticleBurst>();
    burst->playOnEnable = false;
    // Milk-chocolate crumbs, light enough to show on the dark course.
    burst->count = 24;
    burst->lifetime = 0.7f;
    burst->speed = 4.5f;
    burst->particleSize = 0.3f;
    burst->color = Color::Hex(0xD9975B);
    burst->sortingOrder = kShieldOrder + 1;
    // Golden sparkles round the wafer as its lost top grows back, with the light's glow.
    GameObject* sparkleObject = scene.CreateObject("Sparkles", wafer.transform());
    auto* sparkles = sparkleObject->AddComponent<ParticleBurst>();
    sparkles->playOnEnable = false;
    sparkles->count = 28;
    sparkles->lifetime = 0.9f;
    sparkles->speed = 3.2f;
    sparkles->particleSize = 0.26f;
    sparkles->color = Color::Hex(0xFFF2A8);
    sparkles->sortingOrder = kShieldOrder + 1;
    auto* topBreak = parts.top->AddComponent<WaferTopBreak>();
    topBreak->crumbs = burst;
    topBreak->sparkles = sparkles;

    // Shown by the "Defeat" clip: the wafer cracks through and a red flash spreads from it.
    SpriteRenderer* broken =
        Sprite(scene, "Broken", wafer, Shape::Look, {1.6f, 1.6f}, Color::White(), kTopOrder + 1);
    broken->look = "wafercrack";
    broken->gameObject()->SetActive(false);
    Sprite(scene, "Flash", wafer, Shape::Ring, {1.8f, 1.8f}, Color::Hex(0xFF3B30, 0.9f),
           kShieldOrder + 1)
        ->gameObject()
        ->SetActive(false);

    // The shield sits on its own object so its clips can show and hide the ring.
    parts.shieldEffect = scene.CreateObject("ShieldEffect", wafer.transform());
    Sprite(scene, "Ring", *parts.shieldEffect, Shape::Ring, {2.6f, 2.6f},
           Color::Hex(0x7FE0FF, 0.85f), kShieldOrder);
    auto* shieldAnim = parts.shieldEffect->AddComponent<Animator>();
    SetUpShieldClips(*shieldAnim);

    // The hitbox touches obstacles and pickups; pickups know it by its tag.
    parts.hitbox = scene.CreateObject("WaferCollider", wafer.transform());
    parts.hitbox->tag = "Wafer";
    parts.hitbox->AddComponent<BoxCollider2D>()->size = {kHitboxSide, kHitboxSide};
    auto* wc = parts.hitbox->AddComponent<WaferCollider>();
    wc->mainLight = mainLight;
    wc->waferTop = parts.top;
    wc->shieldAnim = shieldAnim;
    wc->intendedIntensity = t.intendedIntensity;
    wc->intervalUp = t.intervalUp;
    wc->intervalDown = t.intervalDown;
    parts.collider = wc;

    auto* wb = wafer.GetComponent<WaferBehaviour>();
    if (!wb) wb = wafer.AddComponent<WaferBehaviour>();
    wb->interval = t.interval;
    wb->intervalDuration = t.intervalDuration;
    wb->hitInterval = t.hitInterval;
    wb->transparency = t.transparency;
    wb->opaqueReturnSpeed = t.opaqueReturnSpeed;
    // Every sprite of the wafer itself fades after a hit; the shield ring keeps its own colour.
    wb->waferMats.clear();
    for (SpriteRenderer* s : wafer.GetComponentsInChildren<SpriteRenderer>(true)) {
        if (s->transform()->IsChildOf(parts.shieldEffect->transform())) continue;
        if (s->gameObject()->name() == "Flash") continue;  // the defeat clip fades it itself
        if (!s->material) {
            s->material = std::make_shared<Material>(s->gameObject()->name() + "Material");
        }
        if (std::find(wb->waferMats.begin(), wb->waferMats.end(), s->material) ==
            wb->waferMats.end())
            wb->waferMats.push_back(s->material);
    }
    parts.behaviour = wb;
    return parts;
}

}  // namespace velmora
