#pragma once
// What the game screen gets once everything is built: the press feedback on every button, and
// the panels of the title kept inside the screen's safe area.

namespace velmora {

class Scene;
struct ScreenParts;

// Every button of the screen (menus, windows, the run) shrinks a little while pressed.
void AddButtonFeedback(Scene& scene);
// The title, its menu and the bottom bar stay clear of notches and rounded corners, and so do
// the top bar and the run's pause button and power-ups.
void KeepInsideSafeArea(ScreenParts& parts);

}  // namespace velmora
