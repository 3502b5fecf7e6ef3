#pragma once
// WorldDrawer: the world as the main camera sees it: sprites and particle bursts in sorting order
// (then farther z first), background patterns scrolled by their materials, every colour darkened
// by the scene's light.
#include <vector>

#include "engine/backend/sdl/Painter.h"
#include "engine/backend/sdl/TextCache.h"

namespace velmora {

class Camera;
class ParticleBurst;
class Scene;
class SpriteRenderer;

class WorldDrawer {
  public:
    WorldDrawer(Painter& painter, TextCache& text) : painter_(painter), text_(text) {
        items_.reserve(1024);
    }
    // Fills the drawing area with the camera's background and draws the world on it.
    void Draw(Scene& scene, int width, int height);
    // The camera the world is seen through: the one tagged "MainCamera", else the first.
    static Camera* MainCamera(Scene& scene);

  private:
    struct Item {
        int order;
        float z;
        uint32_t seq;
        const SpriteRenderer* sprite;
        const ParticleBurst* burst;
    };
    void DrawWorld(Scene& scene, int width, int height);
    void DrawSprite(const SpriteRenderer& s, const Camera& cam, int width, int height, Color light);
    void DrawBurst(const ParticleBurst& b, const Camera& cam, int width, int height, Color light);
    // The highlight of a metallic material over its sprite.
    void DrawSheen(const SpriteRenderer& s, const PixelBox& box, float angle, Color light);

    Painter& painter_;
    TextCache& text_;
    std::vector<Item> items_;
};

}  // namespace velmora
