#pragma once
// A window whose content comes with later work: it only says what it will be and closes again
// (with its Close button or the Back key).
#include "content/windows/WindowKit.h"

namespace velmora {

class ComingSoonWindow;

ComingSoonWindow* MakeComingSoon(WindowKit& kit, const char* title, const char* message);

}  // namespace velmora
