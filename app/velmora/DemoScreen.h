#pragma once
// The demo screen: every shape, every composite look and every kind of widget on one screen,
// with a little motion, sound and light, to check drawing, input and sound by eye.
#include "engine/core/Scene.h"

namespace velmora {

ScreenBuilder MakeDemoScreen();

// Its widgets, built on the canvas (DemoWidgets.cpp).
void BuildDemoWidgets(Scene& scene);

}  // namespace velmora
