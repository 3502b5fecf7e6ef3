/*
 * Builds a demonstration scene in code and keeps it moving. The returned builder fills the scene
 * it is given, first with the world, then with the widgets. While creating the world it hands the
 * objects that move to a single component, whose Update drives them from the clock, the keys and
 * random numbers. That component uses its pointers unchecked, so all of them must be set before
 * its first Update.
 */
#include "app/velmora/DemoScreen.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"

namespace velmora {

namespace {

// Each word serves as look key, object name and tag text, and its index fixes its grid cell. The
// 22 entries fill rows of 6, 6, 6 and 4; a 25th would start a row at y -0.5, the height the boy
// runs at.
constexpr const char* kLooks[] = {
    "cloud",  "boy",      "wafer",   "chip",   "cookie", "donut",   "stick",      "watermelon",
    "wapple", "wapplex3", "cupcake", "magnet", "shield", "doubler", "lightspeed", "choco",
    "heart",  "wheel",    "gift",    "trophy", "lock",   "star"};

// `pos` is relative to the parent when there is one and a world position otherwise.
GameObject* Sprite(Scene& s, const std::string& name, Vec3 pos, Shape shape, Vec2 size, Color color,
                   int order = 0, Transform* parent = nullptr) {
    GameObject* go = s.CreateObject(name, parent);
    if (parent)
        go->transform()->localPosition = pos;
    else
        go->transform()->SetPosition(pos);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->shape = shape;
    r->size = size;
    r->color = color;
    r->sortingOrder = order;
    return go;
}

// The world's motion: scrolling backgrounds, drifting clouds, a boy running to and fro, a wafer
// hopping lanes (arrow keys too), spinning and pulsing pickups, a burst now and then, a light
// that dims and brightens.
class DemoMotion : public Component {
  public:
    // Shared with the two background renderers, so moving an offset here scrolls what they draw.
    MaterialPtr stripes, dots;
    std::vector<GameObject*> clouds;
    GameObject* boy = nullptr;
    GameObject* wafer = nullptr;
    GameObject* spinner = nullptr;
    GameObject* pulser = nullptr;
    ParticleBurst* burst = nullptr;
    Light* light = nullptr;
    // Runs from 0 to 4 and maps to x = -3.2 + 1.6 * lane; lane 2 is x 0, where the wafer starts.
    int lane = 2;

    void Update() override {
        // Cyclic motions are computed from the total time t, so they cannot drift; scrolling and
        // travel add up steps of dt, which keeps their speed independent of the frame rate.
        const float t = static_cast<float>(time().time), dt = time().deltaTime;
        stripes->textureOffset.y += 0.04f * dt;
        dots->textureOffset.x += 0.03f * dt;
        dots->textureOffset.y -= 0.02f * dt;
        for (size_t i = 0; i < clouds.size(); ++i) {
            Vec3 p = clouds[i]->transform()->position();
            // Speeds are 0.3, 0.5 and 0.7 units a second for the three clouds. At x 6 the widest
            // one, 2.2 across, begins at 4.9, beyond the 9-wide background's edge at 4.5, so the
            // jump back to -6 happens outside it.
            p.x += (0.3f + 0.2f * static_cast<float>(i)) * dt;
            if (p.x > 6) p.x = -6;
            clouds[i]->transform()->SetPosition(p);
        }
        // The boy faces the way he runs: a negative x scale mirrors him.
        float x = 3.2f * std::sin(t * 0.7f);
        boy->transform()->SetPosition({x, -0.5f, 0});
        // The cosine has the sign of the sine's rate of change, so the flip falls at the turning
        // points, x 3.2 and -3.2.
        boy->transform()->localScale.x = std::cos(t * 0.7f) >= 0 ? 1.0f : -1.0f;
        if (input().GetKeyDown(Key::Left) && lane > 0) --lane;
        if (input().GetKeyDown(Key::Right) && lane < 4) ++lane;
        // Every 90 frames, unless an arrow is held, the wafer changes lane by itself. The step is
        // between 1 and 4, so modulo 5 it cannot land on the same lane: from lane 4 a step of 2
        // gives 6 % 5 = 1.
        if (time().frameCount % 90 == 0 && !input().GetKey(Key::Left) &&
            !input().GetKey(Key::Right))
            lane = (lane + 1 + random().Range(0, 3)) % 5;
        Vec3 w = wafer->transform()->position();
        // Glides at 8 units a second at most, so a neighbouring lane 1.6 away takes 0.2 s. The
        // target repeats the wafer's own y, and its z is 0 like the wafer's, so the whole step
        // goes into x.
        w.x = Vec3::MoveTowards(w, {-3.2f + 1.6f * lane, w.y, 0}, 8 * dt).x;
        wafer->transform()->SetPosition(w);
        spinner->transform()->SetEulerAngles({0, 0, t * 90});
        float k = 1 + 0.15f * std::sin(t * 4);
        pulser->transform()->localScale = {k, k, 1};
        // The burst is moved to w, the wafer's position after this frame's step, before it plays.
        if (input().GetKeyDown(Key::Space) || time().frameCount % 150 == 1) {
            burst->transform()->SetPosition(w);
            burst->Play();
        }
        light->intensity = 0.85f + 0.15f * std::cos(t * 0.5f);
        if (input().GetKeyDown(Key::Escape)) application().Quit();
    }
};

void BuildWorld(Scene& s) {
    GameObject* cam = s.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 8;
    camera->backgroundColor = Color::Hex(0x7EC8E3);
    cam->transform()->SetPosition({0, 0, -10});
    auto* light = s.CreateObject("Light")->AddComponent<Light>();

    auto* motion = s.CreateObject("Demo")->AddComponent<DemoMotion>();
    motion->light = light;
    motion->stripes = std::make_shared<Material>("Stripes");
    motion->dots = std::make_shared<Material>("Dots");
    // Negative sorting orders keep the backdrop under the rest: stripes -20, dots -19, clouds -10,
    // while the sprites below use 0 and up.
    Sprite(s, "Stripes", {0, 0, 5}, Shape::Stripes, {9, 16}, Color{1, 1, 1, 0.12f}, -20)
        ->GetComponent<SpriteRenderer>()
        ->material = motion->stripes;
    Sprite(s, "Dots", {0, 0, 4}, Shape::Dots, {9, 16}, Color{1, 1, 1, 0.18f}, -19)
        ->GetComponent<SpriteRenderer>()
        ->material = motion->dots;
    for (int i = 0; i < 3; ++i) {
        GameObject* c =
            Sprite(s, "Cloud" + std::to_string(i), {-4.0f + 3.5f * i, 6.0f - 1.3f * i, 3},
                   Shape::Look, {2.2f - 0.3f * i, 1.2f - 0.15f * i}, Color{1, 1, 1, 0.8f}, -10);
        c->GetComponent<SpriteRenderer>()->look = "cloud";
        motion->clouds.push_back(c);
    }

    // Every basic shape, one of them turning.
    const Shape shapes[] = {Shape::Rect,     Shape::RoundedRect, Shape::Circle, Shape::Ring,
                            Shape::Triangle, Shape::Diamond,     Shape::Star,   Shape::Capsule};
    // Paired with shapes by index; the loop's bound of 8 must match both arrays.
    const unsigned colors[] = {0xE53935, 0xFB8C00, 0xFDD835, 0x43A047,
                               0x1E88E5, 0x8E24AA, 0xF06292, 0x6D4C41};
    for (int i = 0; i < 8; ++i) {
        Sprite(s, "Shape" + std::to_string(i), {-3.85f + 1.1f * i, 5.55f, 0}, shapes[i],
               {0.85f, i == 7 ? 0.5f : 0.85f}, Color::Hex(colors[i]));
    }
    // Index 6 is the star. The lookup relies on the name built in the loop, so reordering the
    // shapes changes which one turns.
    motion->spinner = s.FindByPath("Shape6");

    // Every look, with its name on a tag under it.
    for (int i = 0; i < static_cast<int>(std::size(kLooks)); ++i) {
        // Six columns 1.5 apart, rows 1.2 apart: cupcake, index 10, is column 4 of row 1, so x =
        // 2.25 and y = 3.1.
        float x = -3.75f + 1.5f * static_cast<float>(i % 6),
              y = 4.3f - 1.2f * static_cast<float>(i / 6);
        GameObject* go =
            Sprite(s, kLooks[i], {x, y, 0}, Shape::Look, {0.85f, 0.85f}, Color::White());
        go->GetComponent<SpriteRenderer>()->look = kLooks[i];
        auto* tag = Sprite(s, std::string(kLooks[i]) + "Tag", {x, y - 0.58f, 0}, Shape::Capsule,
                           {1.35f, 0.3f}, Color{1, 1, 1, 0.85f}, 1)
                        ->GetComponent<SpriteRenderer>();
        tag->label = kLooks[i];
    }
    // Found by its look's name; the tags end in "Tag", so they do not clash with it.
    motion->pulser = s.FindByPath("cupcake");

    // The moving cast.
    motion->boy = Sprite(s, "Boy", {0, -0.5f, 0}, Shape::Look, {0.9f, 1.1f}, Color::White(), 5);
    motion->boy->GetComponent<SpriteRenderer>()->look = "boy";
    motion->wafer = Sprite(s, "Wafer", {0, -1.5f, 0}, Shape::Look, {1.1f, 0.7f}, Color::White(), 5);
    motion->wafer->GetComponent<SpriteRenderer>()->look = "wafer";
    // A child of the wafer, so its position is an offset and it rides along through the lane
    // changes.
    GameObject* pickup = Sprite(s, "Doubler", {0.45f, 0.35f, 0}, Shape::Circle, {0.5f, 0.5f},
                                Color::Hex(0xFFD54F), 6, motion->wafer->transform());
    pickup->GetComponent<SpriteRenderer>()->label = "x2";
    GameObject* b = s.CreateObject("Burst");
    motion->burst = b->AddComponent<ParticleBurst>();
    // Left off so that bursts come only from DemoMotion, which places them first.
    motion->burst->playOnEnable = false;
    motion->burst->lifetime = 1.2f;
    motion->burst->count = 30;

    // A looping tune on the music group; the widgets add the effects.
    s.audio().mixer.Expose("MusicVolume", "Music", -6);
    // The music's -6 agrees with the slider in BuildDemoWidgets, which starts at 0.5 (20 *
    // log10(0.5) is about -6.02) and sets the level through the name MusicVolume.
    s.audio().mixer.Expose("SfxVolume", "SFX", 0);
    s.audio().AddClip({"Tune",
                       3.2f,
                       {SynthRecipe::Kind::Tune,
                        {523.3f, 659.3f, 784.0f, 659.3f, 587.3f, 698.5f, 880.0f, 698.5f, 523.3f,
                         659.3f, 784.0f, 1046.5f, 987.8f, 784.0f, 659.3f, 587.3f},
                        0.2f,
                        0.25f}});
    auto* music = s.CreateObject("Music")->AddComponent<AudioSource>();
    // Looked up by name, so the clip has to be added first.
    music->clip = s.audio().GetClip("Tune");
    music->loop = true;
    music->outputGroup = "Music";
    music->volume = 0.8f;
    music->playOnAwake = true;
}

}  // namespace

// The builder captures nothing, so it can be run on several scenes, each getting its own motion
// component and materials.
ScreenBuilder MakeDemoScreen() {
    return [](Scene& s) {
        BuildWorld(s);
        BuildDemoWidgets(s);
    };
}

}  // namespace velmora
