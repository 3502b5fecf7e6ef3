/*
 * Builds a strip at the bottom of the canvas with an empty label, and hands both to the
 * SaveFailureNotice on their holder.
 */
#include "content/SaveFailureContent.h"

#include "content/ScreenParts.h"
#include "content/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/persistence/SaveFailureNotice.h"

namespace velmora {

void BuildSaveFailureNotice(Scene& scene, ScreenParts& parts) {
    if (!parts.canvasObject) return;
    UiKit ui(scene);
    // Built last, so it is drawn over the windows; it lets every press through.
    GameObject* holder =
        ui.Node("SaveFailure", parts.canvasObject, {0, 130}, {1040, 200}, Anchor::Bottom);
    Image* strip = ui.Panel("Strip", holder, {0, 0}, {1040, 200}, palette::Berry);
    // The strip overlaps the menu's bottom bar, whose tiles would stop answering if it took
    // presses.
    strip->raycastTarget = false;
    Text* text =
        ui.Label("Message", strip->gameObject(), {0, 0}, {1000, 190}, "", 40, palette::White);
    text->raycastTarget = false;
    auto* notice = holder->AddComponent<SaveFailureNotice>();
    // The notice sits on the parent, so switching the strip off hides the label too but leaves the
    // notice active.
    notice->strip = strip->gameObject();
    notice->message = text;
}

}  // namespace velmora
