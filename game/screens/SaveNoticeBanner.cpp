#include "game/screens/SaveNoticeBanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/persistence/SaveSystem.h"

namespace velmora {

void SaveNoticeBanner::Start() {
    Handle("ShowSaveNotice", [this] { ShowSaveNotice(); });
    Handle("HideSaveNotice", [this] { HideSaveNotice(); });
    // The record is read when the session starts; look a moment later.
    Invoke("ShowSaveNotice", 0.2f);
}

void SaveNoticeBanner::ShowSaveNotice() {
    auto* saves = scene().Find<SaveSystem>();
    if (!saves || saves->loadNotice.empty() || !noticeText) return;
    noticeText->text = saves->loadNotice;
    // Said once: a return to the title loads the record again, which is fine by then.
    saves->loadNotice.clear();
    noticeText->gameObject()->transform()->parent()->gameObject()->SetActive(true);
    Invoke("HideSaveNotice", secondsShown);
}

void SaveNoticeBanner::HideSaveNotice() {
    if (noticeText) noticeText->gameObject()->transform()->parent()->gameObject()->SetActive(false);
}

}  // namespace velmora
