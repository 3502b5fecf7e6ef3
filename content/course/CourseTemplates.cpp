/*
 * Turns a parsed set grid into a template that fills a bare root object. The builder adds the
 * mover, then one child for each cell that is not empty: an obstacle with its sprite and collider,
 * or a tagged marker handed to the dresser. Obstacle sizes come from one table, which the route
 * check at load also measures, so a changed collider alters both the course and that check.
 */
#include "content/course/CourseTemplates.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "game/course/CourseRoute.h"
#include "game/course/Set39GatesDecider.h"
#include "game/course/SetMover.h"

namespace velmora {

namespace {

// Obstacles draw above the background and below the wafer and the pickups.
constexpr int kObstacleOrder = 15;

GameObject* Obstacle(Scene& scene, GameObject& root, CourseCell cell, Vec3 at,
                     const std::string& name) {
    const ObstacleLook& look = ObstacleLooks()[static_cast<size_t>(ObstacleIndex(cell))];
    GameObject* o = scene.CreateObject(name, root.transform());
    o->tag = CellTag(cell);
    o->transform()->localPosition = at;
    // The turn sits on the object itself, so sprite and collider share it: the stick's 0.5 by 2.0
    // box at 90 degrees spans 2.0 across and 0.5 in height.
    o->transform()->SetLocalEulerAngles({0, 0, look.turn});
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->shape = Shape::Look;
    sprite->look = CellLook(cell);
    sprite->size = look.sprite;
    sprite->color = look.color;
    sprite->sortingOrder = kObstacleOrder;
    // The table gives a diameter, so a cookie's 1.4 becomes a radius of 0.7.
    if (look.round)
        o->AddComponent<CircleCollider2D>()->radius = look.collider.x / 2;
    else
        o->AddComponent<BoxCollider2D>()->size = look.collider;
    return o;
}

void Build(GameObject& root, const CourseSet& set, float originX,
           const SpawnPointDresser* dresser) {
    Scene& scene = root.scene();
    root.AddComponent<SetMover>();
    Set39GatesDecider* gates = set.gates ? root.AddComponent<Set39GatesDecider>() : nullptr;
    // Indexed by the distance from the first gate row, so a set with gates may have at most four
    // rows from there to its end.
    std::vector<GameObject*>* gateRows[] = {nullptr, nullptr, nullptr, nullptr};
    if (gates) {
        gateRows[0] = &gates->sticks0;
        gateRows[1] = &gates->sticks1;
        gateRows[2] = &gates->sticks2;
        gateRows[3] = &gates->sticks3;
    }
    // Every cell that is not empty is one child of the set: room for them at once.
    size_t cells = 0;
    for (const auto& row : set.rows)
        for (CourseCell cell : row) cells += cell == CourseCell::Empty ? 0 : 1;
    root.transform()->ReserveChildren(cells);
    for (size_t r = 0; r < set.rows.size(); ++r) {
        for (size_t lane = 0; lane < kCourseLanes; ++lane) {
            CourseCell cell = set.rows[r][lane];
            if (cell == CourseCell::Empty) continue;
            // Taking originX off cancels the root's own x. Rows run downwards: with a spacing of
            // 4, row index 2 lies at y -8 and is named Row3, while lanes are named from zero.
            Vec3 at(kCourseLaneX[lane] - originX, -static_cast<float>(r) * set.rowSpacing, 0);
            std::string name = "Row" + std::to_string(r + 1) + "Lane" + std::to_string(lane);
            if (IsObstacle(cell)) {
                GameObject* o = Obstacle(scene, root, cell, at, name);
                // Any obstacle kind in a gate row is listed, not just sticks. If the gates start
                // at row index 5, an obstacle in row 6 goes to sticks1.
                if (gates && r >= set.FirstGateRow())
                    gateRows[r - set.FirstGateRow()]->push_back(o);
                continue;
            }
            // A spawn point is an empty marker; the pickups decide what it brings.
            GameObject* point = scene.CreateObject(name, root.transform());
            point->tag = CellTag(cell);
            point->transform()->localPosition = at;
            // Both the pointer and the function may be empty, which leaves a plain marker. The
            // call comes last so that the dresser finds the tag and position already set.
            if (dresser && *dresser) (*dresser)(*point, root);
        }
    }
}

}  // namespace

// The order must match ObstacleIndex, because entries are looked up by position and their names
// play no part in it.
const std::array<ObstacleLook, 5>& ObstacleLooks() {
    static const std::array<ObstacleLook, 5> looks{{
        {"Chip", {1.5f, 1.4f}, {1.15f, 1.15f}, true, Color::Hex(0xF2C94C), 0},
        {"Cookie", {1.6f, 1.6f}, {1.4f, 1.4f}, true, Color::Hex(0xC08040), 0},
        {"Donut", {1.6f, 1.6f}, {1.4f, 1.4f}, true, Color::Hex(0xF27BA8), 0},
        {"Stick", {0.7f, 2.3f}, {0.5f, 2.0f}, false, Color::Hex(0xFFF3E0), 90},
        {"Watermelon", {2.1f, 1.5f}, {1.45f, 1.0f}, false, Color::Hex(0x2E7D32), 0},
    }};
    return looks;
}

// Only the dresser's address is captured, so the function object must live as long as the template
// can still be copied.
Template MakeSetTemplate(const CourseSet& set, float originX, const SpawnPointDresser* dresser) {
    // The template keeps its own copy of the grid: it outlives the list it was read into.
    return Template{set.name, [set, originX, dresser](GameObject& root) {
                        Build(root, set, originX, dresser);
                    }};
}

Template MakeBurstTemplate() {
    return Template{"BoyParticles", [](GameObject& go) {
                        auto* burst = go.AddComponent<ParticleBurst>();
                        burst->count = 36;
                        burst->lifetime = 2;
                        burst->speed = 4;
                        burst->particleSize = 0.35f;
                        burst->color = Color::Hex(0xFFF2A8);
                    }};
}

}  // namespace velmora
