// The tutorial before the first run: seven pages and the buttons that turn them. Skip and Back
// share the left place (the first page has Skip, the others Back); Next is on the right.
#include "content/windows/TutorialPages.h"
#include "content/windows/WindowKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/TutorialController.h"

namespace velmora {

void BuildTutorialWindow(WindowKit& kit) {
    auto* tutorial = kit.MakeBare<TutorialController>();
    UiKit& ui = kit.ui;
    Image* panel = ui.Panel("Panel", tutorial->gameObject(), {0, 0}, {940, 1560}, palette::Cream);
    panel->outline = palette::Choco;
    panel->outlineWidth = 10;
    panel->cornerRadius = 48;
    GameObject* p = panel->gameObject();

    GameObject* pages[TutorialController::kPageCount] = {};
    BuildTutorialPages(ui, p, pages, [tutorial] { tutorial->Skip(); });
    for (GameObject* page : pages) tutorial->tutorialWindows.emplace_back(page);

    tutorial->skipButton =
        ui.MakeButton("Skip", p, {-220, -680}, {380, 130}, "SKIP", palette::ChocoLight, [tutorial] {
              tutorial->Skip();
          })->gameObject();
    tutorial->backButton =
        ui.MakeButton("Back", p, {-220, -680}, {380, 130}, "BACK", palette::ChocoLight, [tutorial] {
              tutorial->Back();
          })->gameObject();
    tutorial->nextButton =
        ui.MakeButton("Next", p, {220, -680}, {380, 130}, "NEXT", palette::Mint, [tutorial] {
              tutorial->Next();
          })->gameObject();
}

}  // namespace velmora
