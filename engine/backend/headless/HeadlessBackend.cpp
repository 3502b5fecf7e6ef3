#include "engine/backend/headless/HeadlessBackend.h"

#include <fstream>

#include "engine/core/Scene.h"

namespace velmora {

void HeadlessBackend::PollEvents(Scene& scene) {
    Input& in = scene.input();
    for (auto [k, down] : keys_) in.QueueKey(k, down);
    keys_.clear();
    for (const Finger& f : fingers_) {
        if (f.kind == 0) in.QueueFingerDown(f.id, f.pos);
        if (f.kind == 1) in.QueueFingerMove(f.id, f.pos);
        if (f.kind == 2) in.QueueFingerUp(f.id, f.pos);
    }
    fingers_.clear();
    if (!text_.empty()) {
        in.QueueText(text_);
        text_.clear();
    }
    for (bool f : focus_) scene.application().QueueFocus(f);
    focus_.clear();
    if (quit_) scene.application().Quit();
}

void HeadlessBackend::Present(Scene& scene) {
    ++presentedFrames;
    // Nothing to draw or play: the commands were recorded by the audio system if asked.
    scene.audio().commands().clear();
}

bool HeadlessBackend::Capture(const std::string& path) {
    captures.push_back(path);
    if (!writeCaptures) return true;
    std::ofstream out(path, std::ios::binary);
    // A 1x1 PNG: enough for a file to exist and be recognised as a picture.
    static const unsigned char kPng[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00,
        0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF,
        0x89, 0x99, 0x3D, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    out.write(reinterpret_cast<const char*>(kPng), sizeof(kPng));
    return static_cast<bool>(out);
}

}  // namespace velmora
