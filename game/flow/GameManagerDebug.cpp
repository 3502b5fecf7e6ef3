// GameManager: the debug controls that change the course's pace while playing.
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/ui/InputField.h"
#include "game/course/SpawnerBehaviour.h"
#include "game/flow/GameManager.h"

namespace velmora {

namespace {

// The field's text as a decimal number, or nothing when it is not one.
std::optional<float> Typed(const InputField* field) {
    if (!field) return std::nullopt;
    std::string_view s = field->text;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

}  // namespace

void GameManager::SetObjectSpeed() {
    if (auto v = Typed(objectSpeedInput)) objectSpeed = *v;
}

void GameManager::SetSpawnerInterval() {
    if (auto v = Typed(spawnerIntervalInput); v && spawner) spawner->intervalInSeconds = *v;
}

}  // namespace velmora
