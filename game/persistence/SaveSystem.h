#pragma once
// SaveSystem: copies the player's lasting state between SessionManager's fields and the Save
// record, and hands the record to the save keeper, which keeps it through returns to the title
// and writes it to player.sdat in the game's data folder without holding up a frame. It sits on
// the game controller object beside SessionManager, which forwards SavePlayer and LoadPlayer
// here.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

class SaveFiles;
class SaveKeeper;
class SessionManager;
struct Save;

class SaveSystem : public Component {
  public:
    SaveSystem();
    ~SaveSystem() override;

    SessionManager* sesMan = nullptr;
    std::string savePath;
    // Where the store reads and writes; empty: the real file system.
    std::shared_ptr<SaveFiles> files;
    // Saves of this screen that have reached the disk, for checks that every save stays readable.
    int32_t savesWritten = 0;

    // Builds a record from the current fields; the file is rewritten from it in the background.
    void SaveData();
    // Reads the record into the fields: the file at the game's start, the record in memory after
    // (a return to the title never reads an older file over it). A missing or unreadable file
    // changes nothing, except that a new player starts at full volume.
    void LoadData();
    // Waits until every save so far is on disk (or has failed); for the game's exit and tests.
    void FlushSaves();

    // What the last load had to tell the player (progress recovered or lost); empty when all
    // went well.
    std::string loadNotice;
    // Why the last save failed; empty after a good one.
    std::string lastSaveError;
    // The keeper this screen saves through; empty without a data folder.
    SaveKeeper* keeper() const;

    // The copy in both directions, member by member.
    static Save ToSave(const SessionManager& s);
    static void FromSave(const Save& save, SessionManager& s);

    // Set up in Awake, before any component's Start, so SessionManager can load in its own.
    void Awake() override;

  private:
    Ref<SaveKeeper> keeper_;
};

}  // namespace velmora
