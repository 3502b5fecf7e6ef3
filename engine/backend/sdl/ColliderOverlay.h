#pragma once
// ColliderOverlay: a developer aid that outlines every 2D collider over the world, as the
// physics sees it (position, turn about the screen's axis, scale), so a touch that looks wrong
// can be checked against what really touched. Obstacles and the wafer's hitbox stand out; a
// collider that is switched off is drawn faint.
#include <SDL.h>

#include <vector>

namespace velmora {

class Collider2D;
class Camera;
class Scene;

class ColliderOverlay {
  public:
    explicit ColliderOverlay(SDL_Renderer* renderer) : renderer_(renderer) {}
    void Draw(Scene& scene, int width, int height);

  private:
    void Outline(const Collider2D& c, const Camera& cam, int width, int height);
    SDL_Renderer* renderer_;
    std::vector<SDL_FPoint> points_;  // kept between frames: no allocation in a steady frame
};

}  // namespace velmora
