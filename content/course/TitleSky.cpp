// The sky of the title screen: three layers of clouds drifting sideways, the back and front
// layers to the right, the middle one to the left. Each layer has a spawn zone at the edge it
// comes in from; a cloud drifting out of it calls in the next cloud of its layer, so the clouds
// of a layer follow one another a fixed distance apart. At the far edges a removal zone takes
// them away. The run start removes every cloud (GameManager).
#include <cmath>
#include <string>
#include <utility>

#include "content/Tuning.h"
#include "content/course/CourseContent.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/course/CloudDestroyTrigger.h"
#include "game/course/CloudSpawnTrigger.h"
#include "game/course/ScrollingClouds.h"

namespace velmora {

namespace {

// A cloud is a few puffs on a base (the cloud look); its collider covers them.
constexpr Vec2 kCloudExtent{3.4f, 1.8f};
// The zones reach a little past a layer's clouds up and down, and the removal zones cover the
// whole sky.
constexpr float kZoneHeight = 3;
constexpr Vec2 kRemovalZone{4, 40};

struct Layer {
    const char* tag;
    size_t index;  // in CloudSpawnTrigger::Clouds
    float scale, alpha;
    int order;
};

// Index 0 the middle layer, 1 the front, 2 the back, as the spawn zones expect them.
constexpr Layer kLayers[3] = {
    {"CloudMid", 0, 1.0f, 0.6f, 5},
    {"CloudFront", 1, 1.3f, 0.85f, 30},
    {"CloudBack", 2, 0.8f, 0.35f, -6},
};

Template CloudTemplate(const Layer& layer, float speed) {
    return Template{layer.tag, [layer, speed](GameObject& c) {
                        c.tag = layer.tag;
                        c.transform()->localScale = {layer.scale, layer.scale, 1};
                        // One sprite of the cloud look (three puffs on a base), so a cloud that
                        // holds still is drawn as one picture rather than four overlapping
                        // see-through ones.
                        auto* s = c.AddComponent<SpriteRenderer>();
                        s->shape = Shape::Look;
                        s->look = "cloud";
                        s->size = kCloudExtent;
                        s->color = Color::White().WithAlpha(layer.alpha);
                        s->sortingOrder = layer.order;
                        c.AddComponent<BoxCollider2D>()->size = kCloudExtent;
                        c.AddComponent<ScrollingClouds>()->scrollSpeed = speed;
                    }};
}

}  // namespace

void MakeCloudTemplates(CourseContent& course, const Tuning& tuning) {
    const float speeds[3] = {tuning.cloudMidSpeed, tuning.cloudFrontSpeed, tuning.cloudBackSpeed};
    for (size_t i = 0; i < 3; ++i) course.clouds[i] = CloudTemplate(kLayers[i], speeds[i]);
}

void BuildTitleSky(Scene& scene, const CourseContent& course) {
    const CourseTuning& t = course.tuning;
    const Vec3 starts[3] = {t.midStart, t.frontStart, t.backStart};
    for (size_t i = 0; i < 3; ++i) {
        const Layer& layer = kLayers[i];
        const Template& cloud = course.clouds[i];
        const Vec3 start = starts[i];
        // The layer drifts away from the edge it starts at.
        const float dir = start.x < (t.leftEdge + t.rightEdge) / 2 ? 1.0f : -1.0f;
        const float width = kCloudExtent.x * layer.scale;

        // The zone covers a new cloud whole and ends where the leaving cloud has travelled one
        // spacing: then the next one comes in. It keeps clear of the removal zone behind it,
        // which would take the zone itself.
        const float inner = start.x + dir * (t.cloudSpacing - width / 2);
        const float outer = start.x - dir * (width / 2 + 0.1f);
        GameObject* zone = scene.CreateObject(std::string(layer.tag) + "Spawn");
        zone->transform()->SetPosition({(inner + outer) / 2, start.y, 0});
        zone->AddComponent<BoxCollider2D>()->size = {std::fabs(inner - outer), kZoneHeight};
        auto* trigger = zone->AddComponent<CloudSpawnTrigger>();
        trigger->Clouds = {&course.clouds[0], &course.clouds[1], &course.clouds[2]};
        trigger->cloudStart = start;

        // The first cloud waits in the zone; the ones already in the sky stand clear of it.
        scene.Instantiate(cloud, start);
        for (float x = start.x + dir * (t.cloudSpacing + 0.3f);
             x > t.leftEdge + 2 && x < t.rightEdge - 2; x += dir * t.cloudSpacing)
            scene.Instantiate(cloud, {x, start.y, start.z});
    }
    const std::pair<const char*, float> edges[] = {{"CloudRemovalLeft", t.leftEdge},
                                                   {"CloudRemovalRight", t.rightEdge}};
    for (const auto& [name, x] : edges) {
        GameObject* edge = scene.CreateObject(name);
        edge->transform()->SetPosition({x, 2, 0});
        edge->AddComponent<BoxCollider2D>()->size = kRemovalZone;
        edge->AddComponent<CloudDestroyTrigger>();
    }
}

}  // namespace velmora
