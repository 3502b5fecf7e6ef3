/*
 * Shifts the camera's picture down each frame by the unsafe top band, as a share of the screen's
 * height.
 */
#include "game/screens/SafeCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace velmora {

void SafeCamera::Awake() {
    camera_ = GetComponent<Camera>();
    Apply();
}

void SafeCamera::Update() {
    Apply();
}

void SafeCamera::Apply() {
    if (!camera_ || screen().height <= 0) return;
    const Rect safe = screen().safeArea;
    const float h = static_cast<float>(screen().height);
    // With a height of 2000 and a safe area ending at 1900, top is 100 and the shift is -0.05.
    const float top = std::max(0.0f, h - (safe.y + safe.height));
    camera_->screenShift = {0, -top / h};
}

}  // namespace velmora
