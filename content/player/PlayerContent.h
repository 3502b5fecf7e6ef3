#pragma once
// The player's side of the game screen: the parts of the wafer that touch the course (its hitbox,
// top layer, shield effect and see-through materials), the seven pickup templates, and the
// spawn points that course sets carry.
#include <string>

#include "content/player/PlayerTuning.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"

namespace velmora {

class Collectible;
class GameObject;
class Light;
class WaferBehaviour;
class WaferCollider;

// Side of the wafer's square hitbox, in world units (the course's way-through check at load
// measures with it too).
inline constexpr float kWaferHitboxSide = 1.4f;
// Side of the player's drawn wafer, its waffle and its chocolate top, in world units.
inline constexpr float kWaferSide = 1.6f;

// Templates of what a spawn point can bring; they live as long as the screen builder.
struct PickupTemplates {
    Template wapple, wapplex3, cupcake, doubler, magnet, superspeed, shield;
};

// Fills the seven templates ("C_Wapple" ... "C_Shield"): each with its own look, a trigger
// collider and the "Collected" clip.
void MakePickupTemplates(PickupTemplates& out, const PlayerTuning& tuning);

// Turns a marker of a course set, already tagged "WappleSpawnPoint", "CupcakeSpawnPoint" or
// "PowerupSpawnPoint", into a spawn point. The pickups it brings go under `set` (the marker's
// topmost parent when null).
Collectible* MakeSpawnPoint(GameObject& point, const PickupTemplates& templates,
                            const PlayerTuning& tuning, GameObject* set = nullptr);

struct WaferParts {
    WaferBehaviour* behaviour = nullptr;
    WaferCollider* collider = nullptr;
    GameObject* hitbox = nullptr;
    GameObject* top = nullptr;
    GameObject* shieldEffect = nullptr;
};

// Gives the player's wafer what the run needs of it: the box-collider child tagged "Wafer" with
// its WaferCollider, the top layer, the shield effect, and WaferBehaviour with the materials it
// fades (every sprite of the wafer gets one; a sprite's own material is kept).
WaferParts DressWafer(Scene& scene, GameObject& wafer, const PlayerTuning& tuning,
                      Light* mainLight);

}  // namespace velmora
