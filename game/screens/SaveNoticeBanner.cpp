#include "game/screens/SaveNoticeBanner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/persistence/SaveSystem.h"
#include "game/screens/WrapLines.h"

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
    noticeText->text = WrapLines(saves->loadNotice, static_cast<size_t>(charsPerLine));
    // Said once: a return to the title loads the record again, which is fine by then.
    saves->loadNotice.clear();
    GameObject* box = noticeText->gameObject()->transform()->parent()->gameObject();
    const float height = static_cast<float>(LineCount(noticeText->text)) * lineHeight;
    if (auto* label = noticeText->GetComponent<RectTransform>())
        label->sizeDelta.y = std::max(label->sizeDelta.y, height);
    if (auto* rect = box->GetComponent<RectTransform>())
        rect->sizeDelta.y = std::max(rect->sizeDelta.y, height + 2 * padding);
    box->SetActive(true);
    Invoke("HideSaveNotice", secondsShown);
}

void SaveNoticeBanner::HideSaveNotice() {
    if (noticeText) noticeText->gameObject()->transform()->parent()->gameObject()->SetActive(false);
}

}  // namespace velmora
