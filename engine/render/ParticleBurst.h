#pragma once
// ParticleBurst: a short shower of particles from the object's position. Deterministic: each
// particle's direction and speed follow from its index, so headless runs and pictures agree.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

class ParticleBurst : public Component {
public:
    int count = 24;
    float lifetime = 2.0f;  // seconds of game time
    float speed = 3.0f;     // world units per second
    float particleSize = 0.3f;
    Color color = Color::Hex(0xFFF2A8);
    bool playOnEnable = true;
    int sortingOrder = 50;

    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const;
    // Seconds since Play, for drawing.
    float age() const;
    // Position of particle i at the current age, in world units.
    Vec3 ParticlePosition(int i) const;

    void OnEnable() override;

private:
    bool playing_ = false;
    double startTime_ = 0;
};

}  // namespace velmora
