/*
 * Draws an index from 0 to 4 for each of four stick rows and hides the stick at that index.
 */
#include "game/course/Set39GatesDecider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace velmora {

void Set39GatesDecider::Awake() {
    for (int32_t& n : randomNum) n = random().Range(0, 5);
    const std::vector<GameObject*>* rows[] = {&sticks0, &sticks1, &sticks2, &sticks3};
    for (size_t i = 0; i < 4; ++i) {
        const auto& row = *rows[i];
        size_t gap = static_cast<size_t>(randomNum[i]);
        // A short row or a null stick is logged and stays closed; the other rows still open.
        if (gap < row.size() && row[gap]) {
            row[gap]->SetActive(false);
        } else {
            Log::Error("Gate row {} of {} has no stick {}", i, name(), gap);
        }
    }
}

}  // namespace velmora
