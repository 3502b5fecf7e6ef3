#pragma once
// Material: shared by the sprites that use it, so changing its colour or texture offset changes
// all of them at once.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace velmora {

class Material {
public:
    explicit Material(std::string name = "Material") : name(std::move(name)) {}
    std::string name;
    Color color = Color::White();
    Vec2 textureOffset;
    Vec2 textureScale{1, 1};

    void SetFloat(const std::string& param, float value);
    float GetFloat(const std::string& param, float fallback = 0.0f) const;
    bool HasFloat(const std::string& param) const;

private:
    std::vector<std::pair<std::string, float>> floats_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace velmora
