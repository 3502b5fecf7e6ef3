#pragma once
// Whether the backend runs inside a browser page (the WebAssembly build). The page differs from
// the desktop in a few places only: there is always a display and a sound output, the browser
// paces the frames, WebGL is the accelerated renderer, and addresses open in a new tab. The
// backend asks this one constant, so the build's choice is made here and nowhere else.
namespace velmora {

#ifdef __EMSCRIPTEN__
inline constexpr bool kInBrowser = true;
#else
inline constexpr bool kInBrowser = false;
#endif

}  // namespace velmora
