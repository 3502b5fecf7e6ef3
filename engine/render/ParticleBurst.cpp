/*
 * Works out particle positions from the burst's age and the particle's index, so no particle is
 * stored or updated between frames.
 */
#include "engine/render/ParticleBurst.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"

namespace velmora {

void ParticleBurst::Play() {
    playing_ = true;
    startTime_ = time().time;
}

void ParticleBurst::OnEnable() {
    if (playOnEnable) Play();
}

float ParticleBurst::age() const { return static_cast<float>(time().time - startTime_); }

// playing_ stays set when the lifetime runs out; the age check is what ends the burst.
bool ParticleBurst::isPlaying() const { return playing_ && age() < lifetime; }

Vec3 ParticleBurst::ParticlePosition(int i) const {
    float angle = (static_cast<float>(i) * 137.508f) * kDeg2Rad;  // golden-angle spread
    // Speeds run from half to full: particle 0 gets 0.5 of speed, particle 1 about 0.81.
    float v = speed * (0.5f + 0.5f * std::fmod(static_cast<float>(i) * 0.618034f, 1.0f));
    float t = age();
    Vec3 o = transform()->position();
    return {o.x + std::cos(angle) * v * t, o.y + std::sin(angle) * v * t, o.z};
}

}  // namespace velmora
