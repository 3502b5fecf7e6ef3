#include "game/persistence/SaveKeeper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/persistence/BackgroundSaveWriter.h"
#include "game/persistence/SaveSystem.h"
#include "game/persistence/SaveWriter.h"

namespace velmora {

SaveKeeper::SaveKeeper() {
    bytes_.reserve(2048);
}

SaveKeeper::~SaveKeeper() {
    // Whatever is still waiting reaches the disk before the writer stops.
    writer_.reset();
}

SaveKeeper* SaveKeeper::Of(Scene& scene, const std::string& folder,
                           std::shared_ptr<SaveFiles> files) {
    if (auto* k = scene.Find<SaveKeeper>(true)) return k;
    GameObject* go = scene.CreateObject("SaveKeeper");
    scene.DontDestroyOnLoad(go);
    auto* k = go->AddComponent<SaveKeeper>();
    k->folder_ = folder;
    k->files_ = files ? std::move(files) : std::make_shared<PosixSaveFiles>();
    k->Open();
    return k;
}

void SaveKeeper::Open() {
    store_ = std::make_unique<SaveStore>(folder_, files_);
    // The report comes from the writer's thread; it reaches the game at the start of a frame,
    // and only while this keeper is still there.
    MainLoopQueue* queue = &scene().mainLoop();
    Ref<SaveKeeper> self(this);
    writer_ = std::make_unique<BackgroundSaveWriter>(
        *store_, [queue, self](const SaveStore::WriteResult& r) {
            queue->Post([self, r] {
                if (SaveKeeper* k = self.Get()) k->Written(r);
            });
        });
}

std::string SaveKeeper::Path() const {
    return store_ ? store_->Path() : std::string();
}

SaveKeeper::Loaded SaveKeeper::Load() {
    Loaded out;
    if (loaded_) {
        // The record of this run of the game, whether or not the disk has caught up with it.
        out.save = kept_;
        return out;
    }
    // Only here does the main thread touch the files: nothing has been handed to the writer yet.
    SaveStore::LoadResult r = store_->Load();
    loaded_ = true;
    kept_ = r.save;
    out.save = std::move(r.save);
    out.notice = std::move(r.notice);
    return out;
}

void SaveKeeper::Keep(const Save& record) {
    kept_ = record;
    loaded_ = true;
    if (handOverDue_) return;
    // The saves that follow within a moment join this one: a burst of changes is one write.
    handOverDue_ = true;
    handOverAt_ = scene().clock().realtimeSinceStartup + gatherSeconds;
}

void SaveKeeper::HandOver() {
    handOverDue_ = false;
    if (!kept_ || !writer_) return;
    EncodeSave(*kept_, bytes_);
    writer_->Submit(bytes_);
}

void SaveKeeper::Flush() {
    if (handOverDue_) HandOver();
    if (writer_) writer_->Flush();
}

void SaveKeeper::WaitForWrites() {
    if (writer_) writer_->Flush();
}

void SaveKeeper::Written(const SaveStore::WriteResult& result) {
    auto* system = scene().Find<SaveSystem>(true);
    if (result.ok) {
        ++savesWritten_;
        if (!problem_.empty()) Log::Info("Saving works again");
        problem_.clear();
        if (system) {
            ++system->savesWritten;
            system->lastSaveError.clear();
        }
        return;
    }
    const FileResult why{FileResult::Status::Failed, result.error, result.code};
    problem_ = PlainReason(why);
    lastFailureAt_ = scene().clock().realtimeSinceStartup;
    if (system) system->lastSaveError = result.error;
}

void SaveKeeper::Update() {
    const double now = scene().clock().realtimeSinceStartup;
    if (handOverDue_) {
        if (now >= handOverAt_) HandOver();
        return;
    }
    // While saves fail, the kept record is tried again now and then; a newer save tries anyway.
    if (problem_.empty() || !writer_ || !writer_->Idle()) return;
    if (now - lastFailureAt_ < retrySeconds) return;
    lastFailureAt_ = now;
    HandOver();
}

void SaveKeeper::OnApplicationFocus(bool hasFocus) {
    // A game in the background may be closed without a word: its last save goes to disk now.
    if (!hasFocus) Flush();
}

void SaveKeeper::OnApplicationQuit() {
    // The record still gathering goes to disk, and the writer is done with it, before the end.
    Flush();
}

void SaveKeeper::OnDestroy() {
    Flush();
}

}  // namespace velmora
