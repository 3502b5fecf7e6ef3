// The world of the game screen: the camera with its three scrolling background layers, the
// light, the title scenery with its drifting clouds, the boy with the wafer in his hand, and the
// player's wafer waiting at its working height.
#include "content/Clips.h"
#include "content/ScreenParts.h"
#include "content/UiKit.h"
#include "content/player/PlayerContent.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "game/course/BoyDestroy.h"
#include "game/course/CamReset.h"
#include "game/flow/GameManager.h"
#include "game/player/WaferBehaviour.h"
#include "game/player/WaferCollider.h"

namespace velmora {

namespace {

constexpr Vec3 kBoyPosition{10, 2.8f, 0};
constexpr Vec3 kWaferInHand{1.15f, 0.35f, 0};

SpriteRenderer* Sprite(Scene& scene, const char* name, GameObject* parent, Vec3 local, Shape shape,
                       Vec2 size, Color color, int order) {
    GameObject* go = scene.CreateObject(name, parent ? parent->transform() : nullptr);
    go->transform()->localPosition = local;
    auto* s = go->AddComponent<SpriteRenderer>();
    s->shape = shape;
    s->size = size;
    s->color = color;
    s->sortingOrder = order;
    return s;
}

// The golden waffle, as the boy holds it and as the player steers it; its colour is the wafer
// chosen in the collection. The player's wafer gets its chocolate top with its lives
// (content/player); the one in the boy's hand is always whole.
SpriteRenderer* WaferLook(Scene& scene, GameObject* wafer, float side, int order,
                          MaterialPtr material) {
    auto* body = Sprite(scene, "Body", wafer, {}, Shape::Look, {side, side}, Color::White(), order);
    // The player's wafer takes its whole colour from the chosen wafer; the boy's is golden.
    body->look = material ? "wafertinted" : "wafer";
    body->material = material;
    return body;
}

MaterialPtr Layer(Scene& scene, GameObject* cam, const char* name, Shape shape, Color color,
                  int order) {
    auto mat = std::make_shared<Material>(name);
    mat->color = color;
    auto* s = Sprite(scene, name, cam, {0, 0, 20}, shape, {34, 34}, Color::White(), order);
    s->material = mat;
    return mat;
}

GameObject* Boy(Scene& scene, GameObject* playerWafer) {
    GameObject* boy = scene.CreateObject("Boy");
    boy->transform()->SetPosition(kBoyPosition);
    const Color skin = Color::Hex(0xF5C9A0);
    Sprite(scene, "LegLeft", boy, {-0.3f, -1.35f, 0}, Shape::Capsule, {0.38f, 1.1f}, palette::Ink,
           20);
    Sprite(scene, "LegRight", boy, {0.3f, -1.35f, 0}, Shape::Capsule, {0.38f, 1.1f}, palette::Ink,
           20);
    Sprite(scene, "Shirt", boy, {0, -0.2f, 0}, Shape::Capsule, {1.35f, 1.9f}, palette::Berry, 21);
    GameObject* head =
        Sprite(scene, "Head", boy, {0, 1.3f, 0}, Shape::Circle, {1.35f, 1.35f}, skin, 22)
            ->gameObject();
    Sprite(scene, "Hair", head, {0, 0.45f, 0}, Shape::Capsule, {1.3f, 0.5f}, palette::Choco, 23);
    Sprite(scene, "EyeLeft", head, {-0.25f, 0.05f, 0}, Shape::Circle, {0.16f, 0.16f}, palette::Ink,
           23);
    Sprite(scene, "EyeRight", head, {0.25f, 0.05f, 0}, Shape::Circle, {0.16f, 0.16f}, palette::Ink,
           23);
    Sprite(scene, "Smile", head, {0, -0.3f, 0}, Shape::Capsule, {0.45f, 0.12f}, palette::Choco, 23);
    Sprite(scene, "Arm", boy, {0.75f, 0.1f, 0}, Shape::Capsule, {0.34f, 1.15f}, skin, 24);
    GameObject* held = scene.CreateObject("TitleWafer", boy->transform());
    held->transform()->localPosition = kWaferInHand;
    WaferLook(scene, held, 0.85f, 25, nullptr);
    Sprite(scene, "Top", held, {}, Shape::Look, {0.85f, 0.85f}, Color::White(), 26)->look =
        "wafertop";

    // His clips are the opening's (content/OpeningClips).
    boy->AddComponent<Animator>();
    auto* bd = boy->AddComponent<BoyDestroy>();
    bd->initialWafer = held;
    bd->continuousWafer = playerWafer;
    return boy;
}

}  // namespace

void BuildWorld(Scene& scene, ScreenParts& parts) {
    const Tuning& t = parts.tuning;
    GameManager* gm = parts.gameManager;

    GameObject* cam = scene.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition(t.titlePosition);
    cam->AddComponent<Camera>()->backgroundColor = palette::Sky;
    cam->AddComponent<Animator>();  // the opening's travel (content/OpeningClips)
    cam->AddComponent<CamReset>();
    gm->mainCamera = cam;
    gm->backmat = Layer(scene, cam, "BackLayer", Shape::Stripes, Color::Hex(0x3A2766), -30);
    gm->midmat = Layer(scene, cam, "MidLayer", Shape::Dots, Color::Hex(0x6A4FA3, 0.22f), -20);
    gm->frontmat = Layer(scene, cam, "FrontLayer", Shape::Dots, Color::Hex(0xFFD6E8, 0.08f), -10);

    Light* light = scene.CreateObject("Directional Light")->AddComponent<Light>();

    // Title scenery: a chocolate ledge for the boy and a few stars (the clouds: content/course).
    GameObject* ledge = Sprite(scene, "Ledge", nullptr, {10, 0.75f, 0}, Shape::RoundedRect,
                               {7.5f, 0.9f}, palette::Choco, 10)
                            ->gameObject();
    Sprite(scene, "Icing", ledge, {0, 0.35f, 0}, Shape::Capsule, {7.3f, 0.35f}, palette::Cupcake,
           11);
    gm->othersToDestroy.emplace_back(ledge);
    const Vec3 stars[] = {{5.2f, 8.6f, 0}, {14.6f, 7.4f, 0}, {6.8f, 5.9f, 0}, {15.1f, 3.9f, 0}};
    int n = 0;
    for (Vec3 at : stars) {
        std::string name = "Star" + std::to_string(++n);
        auto* s = Sprite(scene, name.c_str(), nullptr, at, Shape::Star, {0.5f, 0.5f},
                         Color::Hex(0xFFF2A8), -5);
        clips::SetUpPulse(*s->gameObject()->AddComponent<Animator>(), 0.25f, 1.2f + 0.3f * n);
        gm->othersToDestroy.emplace_back(s->gameObject());
    }

    // The player's wafer waits at its working height until the boy's throw hands over to it.
    GameObject* wafer = scene.CreateObject("Wafer");
    wafer->tag = "Wafer";
    wafer->transform()->SetPosition(gm->waferDefaultPosition);
    wafer->transform()->SetEulerAngles(gm->waferDefaultRotation);
    MaterialPtr& waferMaterial = parts.templates.waferMaterial;
    if (!waferMaterial) waferMaterial = std::make_shared<Material>("WaferMaterial");
    WaferLook(scene, wafer, kWaferSide, 40, waferMaterial);
    DressWafer(scene, *wafer, t.player, light);
    // The coat shares the chosen wafer's material too: its parts keep their chocolate, and a
    // metallic wafer's sheen shows over the coat as over the bare waffle.
    if (GameObject* top = wafer->FindChild("Top"))
        if (auto* coat = top->GetComponent<SpriteRenderer>()) coat->material = waferMaterial;
    clips::SetUpWafer(*wafer->AddComponent<Animator>());
    wafer->SetActive(false);
    gm->wafer = wafer;
    parts.waferMaterial = waferMaterial;

    // The wafer collection's window (content/windows/WafersWindowBuilder.cpp) colours it.

    gm->newBoy = Boy(scene, wafer);
}

}  // namespace velmora
