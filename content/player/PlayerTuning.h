#pragma once
// The tuning values of the player's wafer and the pickups, read from the [wafer] and [pickups]
// tables of assets/tuning.toml.
namespace velmora {

struct PlayerTuning {
    // Lane changes and the slide back to the centre lane.
    float interval = 0.23f;
    float intervalDuration = 0.01f;
    float hitInterval = 0.1f;
    // The see-through phase after a hit.
    float transparency = 0.6f;
    float opaqueReturnSpeed = 0.05f;
    // The glow of the main light while a lost life grows back; its peak must lie above the
    // light's everyday intensity, or the top layer never comes back.
    float intendedIntensity = 1.5f;
    float intervalUp = 0.05f;
    float intervalDown = 0.05f;
    // Spawn points decide what they bring when the wafer is this near.
    float requiredDistancePowerup = 20;
    // The magnet's first pull: the share of the way to the wafer a caught pickup covers.
    float magnetPos = 0.05f;
};

}  // namespace velmora
