// Every collider on the course lies inside what the player sees of its object: each obstacle of
// every set template, each pickup and the wafer's hitbox. Points round the collider's outline,
// drawn in by a tolerance of 0.03 world units (about a pixel and a half on a 960-pixel-high
// screen), must each fall inside a drawn part of the look, and the collider's bounds inside the
// look's bounds. So a hit always shows as shapes that touch, and a clean pass never costs a life.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/player/PlayerContent.h"
#include "engine/backend/sdl/Looks.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/course/SpawnerBehaviour.h"
#include "game/flow/GameManager.h"
#include "tests/harness/GameHarness.h"

namespace velmora::test {
namespace {

constexpr float kTolerance = 0.03f;
constexpr float kPi = 3.14159265f;

// One drawn part in the sprite's own units, centred on the sprite.
struct Part {
    Shape shape;
    Vec2 centre, size;
    float angle;  // degrees
};

std::vector<Part> PartsOf(const SpriteRenderer& s) {
    std::vector<Part> out;
    if (s.shape != Shape::Look) {
        out.push_back({s.shape, {0, 0}, s.size, 0});
        return out;
    }
    for (const LookPart& p : FindLook(s.look))
        out.push_back({p.shape,
                       {(p.x - 0.5f) * s.size.x, (p.y - 0.5f) * s.size.y},
                       {p.w * s.size.x, p.h * s.size.y},
                       p.angle});
    return out;
}

bool Inside(const Part& part, Vec2 point) {
    const float a = -part.angle * kPi / 180, cs = std::cos(a), sn = std::sin(a);
    const float dx = point.x - part.centre.x, dy = point.y - part.centre.y;
    const float x = dx * cs - dy * sn, y = dx * sn + dy * cs;
    const float hw = part.size.x / 2, hh = part.size.y / 2;
    switch (part.shape) {
        case Shape::Circle:
        case Shape::Ring:  // the hole of a ring is drawn over by nothing: the ring's disc counts
            return (x * x) / (hw * hw) + (y * y) / (hh * hh) <= 1.0f;
        case Shape::Capsule: {
            const float r = std::fmin(hw, hh);
            const float cx = std::fmax(0.0f, std::fabs(x) - (hw - r));
            const float cy = std::fmax(0.0f, std::fabs(y) - (hh - r));
            return cx * cx + cy * cy <= r * r;
        }
        default:
            return std::fabs(x) <= hw && std::fabs(y) <= hh;
    }
}

// Points round a collider's outline, drawn in by the tolerance, in its object's own units.
std::vector<Vec2> OutlineOf(const Collider2D& c) {
    std::vector<Vec2> out;
    if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
        const float hw = box->size.x / 2 - kTolerance, hh = box->size.y / 2 - kTolerance;
        for (float fx : {-1.0f, 0.0f, 1.0f})
            for (float fy : {-1.0f, 0.0f, 1.0f})
                if (fx || fy) out.push_back({c.offset.x + fx * hw, c.offset.y + fy * hh});
    } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
        const float r = circle->radius - kTolerance;
        for (int i = 0; i < 16; ++i) {
            float a = 2 * kPi * static_cast<float>(i) / 16;
            out.push_back({c.offset.x + r * std::cos(a), c.offset.y + r * std::sin(a)});
        }
    }
    return out;
}

// The first outline point outside every part, as a message; empty when the collider is inside.
std::string OutsideOf(const Collider2D& collider, const SpriteRenderer& sprite) {
    const std::vector<Part> parts = PartsOf(sprite);
    if (parts.empty()) return "the look \"" + sprite.look + "\" has no parts";
    float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (const Part& p : parts) {
        const float a = p.angle * kPi / 180;
        const float hw =
            (std::fabs(p.size.x * std::cos(a)) + std::fabs(p.size.y * std::sin(a))) / 2;
        const float hh =
            (std::fabs(p.size.x * std::sin(a)) + std::fabs(p.size.y * std::cos(a))) / 2;
        left = std::fmin(left, p.centre.x - hw);
        right = std::fmax(right, p.centre.x + hw);
        bottom = std::fmin(bottom, p.centre.y - hh);
        top = std::fmax(top, p.centre.y + hh);
    }
    for (Vec2 point : OutlineOf(collider)) {
        bool bounded = point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
        bool drawn = false;
        for (size_t i = 0; bounded && !drawn && i < parts.size(); ++i)
            drawn = Inside(parts[i], point);
        if (!drawn) {
            std::string where = "(";
            where += std::to_string(point.x);
            where += ", ";
            where += std::to_string(point.y);
            where += ") lies outside what is drawn";
            return where;
        }
    }
    return {};
}

// Every collider of an object tree that carries a sprite of its own.
void ExpectInside(GameObject& root, const std::string& what, int& checked) {
    for (Collider2D* c : root.GetComponentsInChildren<Collider2D>(true)) {
        auto* sprite = c->gameObject()->GetComponent<SpriteRenderer>();
        if (!sprite) continue;
        ++checked;
        EXPECT_EQ(OutsideOf(*c, *sprite), "")
            << what << " / " << c->gameObject()->name() << " (" << c->gameObject()->tag << ")";
    }
}

TEST(CollidersInLooks, EveryObstacleAndPickupIsTouchedOnlyWhereItIsDrawn) {
    GameHarness game;
    auto* spawner = game.scene().Find<SpawnerBehaviour>(true);
    ASSERT_NE(spawner, nullptr);
    int checked = 0;
    for (const Template* t : spawner->Level1Sets) {
        GameObject* copy = game.scene().Instantiate(*t, {0, 500, 0});
        ExpectInside(*copy, t->name, checked);
        game.scene().Destroy(copy);
    }
    PickupTemplates pickups;
    MakePickupTemplates(pickups, PlayerTuning{});
    for (const Template* t :
         {&pickups.wapple, &pickups.wapplex3, &pickups.cupcake, &pickups.doubler, &pickups.magnet,
          &pickups.superspeed, &pickups.shield}) {
        GameObject* copy = game.scene().Instantiate(*t, {0, 600, 0});
        ExpectInside(*copy, t->name, checked);
        game.scene().Destroy(copy);
    }
    EXPECT_GT(checked, 100);
}

TEST(CollidersInLooks, TheWafersHitboxLiesInsideItsBody) {
    GameHarness game;
    GameObject* wafer = game.gm().wafer;
    ASSERT_NE(wafer, nullptr);
    GameObject* hitbox = wafer->FindChild("WaferCollider");
    GameObject* body = wafer->FindChild("Body");
    ASSERT_NE(hitbox, nullptr);
    ASSERT_NE(body, nullptr);
    auto* box = hitbox->GetComponent<BoxCollider2D>();
    auto* sprite = body->GetComponent<SpriteRenderer>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(sprite, nullptr);
    // Both sit on the wafer's centre, so they compare in the wafer's own units.
    EXPECT_EQ(hitbox->transform()->localPosition, body->transform()->localPosition);
    EXPECT_EQ(OutsideOf(*box, *sprite), "");
}

}  // namespace
}  // namespace velmora::test
