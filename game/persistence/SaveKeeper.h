#pragma once
// SaveKeeper: the player record of this run of the game, and the one way to the save file. It
// lives on an object of its own that survives every return to the title, so that the record in
// memory stays the truth while the disk is behind: a screen that starts again reads the record
// from here, never an older file over it.
//
// Saves never wait on the disk. Keep() copies the record; gatherSeconds later it is encoded
// (microseconds) and handed to the background writer, so a burst of saves (the five of a first
// launch and the energy catch-up after them, the summary at a run's end) is written once. While
// saves fail, problem() says why in plain words, the keeper tries again every retrySeconds of real
// time, and problem() is empty again once a save gets through. The writer is flushed when the game
// loses focus and when it closes.
//
// Usage (SaveSystem):
//   SaveKeeper* k = SaveKeeper::Of(scene, dataFolder, files);  // finds or makes the one keeper
//   SaveKeeper::Loaded r = k->Load();   // the file at the first call, the kept record after
//   k->Keep(record);                    // after every change
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/persistence/Save.h"
#include "game/persistence/SaveFiles.h"
#include "game/persistence/SaveStore.h"

namespace velmora {

class BackgroundSaveWriter;
class Scene;

class SaveKeeper : public Component {
  public:
    SaveKeeper();
    ~SaveKeeper() override;

    // The keeper of the scene, made (on an object kept through reloads) at the first call.
    static SaveKeeper* Of(Scene& scene, const std::string& folder,
                          std::shared_ptr<SaveFiles> files);

    struct Loaded {
        std::optional<Save> save;  // empty: keep the construction values
        std::string notice;        // for the player, after the file was read: recovered or lost
    };
    Loaded Load();
    void Keep(const Save& record);
    // Everything kept so far is written (or has failed) when this returns; reports are delivered
    // at the start of the next frame.
    void Flush();
    // Waits until what has been handed to the writer is on disk, leaving the saves still
    // gathering to their moment. A caller that waits after every frame sees every hand-over
    // written on its own, at the same frame on every machine (the simulation does).
    void WaitForWrites();

    // Why progress cannot be saved at the moment; empty while saving works.
    const std::string& problem() const { return problem_; }
    // Saves written and reported so far.
    int32_t savesWritten() const { return savesWritten_; }
    std::string Path() const;

    // Real seconds between tries while saves fail.
    float retrySeconds = 5;
    // Real seconds a save waits for the ones that follow it before it is written; a game killed
    // meanwhile loses at most this much play, and a loss of focus or the game's end writes at once.
    float gatherSeconds = 0.2f;

    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    void Open();
    void HandOver();
    void Written(const SaveStore::WriteResult& result);

    std::string folder_;
    std::shared_ptr<SaveFiles> files_;
    std::unique_ptr<SaveStore> store_;
    std::unique_ptr<BackgroundSaveWriter> writer_;
    std::optional<Save> kept_;
    bool loaded_ = false;
    bool handOverDue_ = false;
    double handOverAt_ = 0;
    std::vector<uint8_t> bytes_;
    std::string problem_;
    double lastFailureAt_ = 0;
    int32_t savesWritten_ = 0;
};

}  // namespace velmora
