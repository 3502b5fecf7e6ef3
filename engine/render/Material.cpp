/*
 * Stores named floats in a list searched from the front; SetFloat overwrites a name already there,
 * so no name appears twice.
 */
#include "engine/render/Material.h"

namespace velmora {

void Material::SetFloat(const std::string& param, float value) {
    for (auto& [k, v] : floats_)
        if (k == param) {
            v = value;
            return;
        }
    floats_.emplace_back(param, value);
}

float Material::GetFloat(const std::string& param, float fallback) const {
    for (auto& [k, v] : floats_)
        if (k == param) return v;
    return fallback;
}

// Tells a missing parameter from one whose stored value equals GetFloat's fallback.
bool Material::HasFloat(const std::string& param) const {
    for (auto& [k, v] : floats_)
        if (k == param) return true;
    return false;
}

}  // namespace velmora
