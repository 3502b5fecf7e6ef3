#pragma once
// SdlBackend: the desktop backend. A resizable portrait window with the game letterboxed in it,
// the world and interface drawn from the scene's data, mouse/touch/keys as input, sound mixed
// on SDL's audio callback, PNG captures. SDL itself stays behind this header.
#include <memory>
#include <string>

#include "engine/backend/Backend.h"

namespace velmora {

class SdlBackend : public Backend {
  public:
    struct Options {
        int width = 540;  // window size at start; the game's aspect is width:height
        int height = 960;
        std::string title = "Velmora";
        // "auto" (by what the machine has), "software" or "accelerated"; $VELMORA_RENDERER wins.
        std::string renderer = "auto";
        bool vsync = true;    // where the renderer offers it
        bool hidden = false;  // no window on screen (tests, benchmarks)
        bool sound = true;
        std::string fontPath;        // empty: found at run time
        bool showColliders = false;  // developer aid: outline every collider over the world
    };
    enum class Failure { None, NoDisplay, NoFont, Other };

    // Opens the window, renderer and font (the sound device follows the first frame shown); null
    // with the failure and a message otherwise.
    static std::unique_ptr<SdlBackend> Open(const Options& options, Failure& failure,
                                            std::string& message);
    ~SdlBackend() override;

    // Gives the scene the size of the drawing area; call before loading its screen.
    void Attach(Scene& scene);

    void PollEvents(Scene& scene) override;
    double FrameSeconds() override;
    void Present(Scene& scene) override;
    void WaitForNextFrame(const Scene& scene) override;
    bool Capture(const std::string& path) override;
    void OpenURL(const std::string& url) override;
    // Closes the sound device on a thread of its own: SDL's audio thread sleeps out its last
    // buffers before it ends, and the game's save and screen are let go meanwhile.
    void LoopEnded() override;
    const char* name() const override { return "sdl"; }

    // Facts for logs, tests and benchmarks.
    const char* rendererName() const;
    bool soundSilent() const;
    int drawingWidth() const;
    int drawingHeight() const;
    // Rasterisations so far: labels and shape masks (they fall to zero growth in a steady frame).
    long textRasterizations() const;
    long shapeRasterizations() const;
    // The internals, for the backend's own tests and benchmark.
    struct Impl;
    Impl& impl() { return *impl_; }

  private:
    explicit SdlBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace velmora
