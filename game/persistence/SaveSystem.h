#pragma once
// SaveSystem: copies the player's lasting state between SessionManager's fields and the Save
// record, and has the save store keep the record in player.sdat in the game's data folder. It
// sits on the game controller object beside SessionManager, which forwards SavePlayer and
// LoadPlayer here.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace velmora {

class SaveFiles;
class SaveStore;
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
    // Saves written and read back whole so far, for checks that every save stays readable.
    int32_t savesWritten = 0;

    // Builds a record from the current fields and rewrites the file.
    void SaveData();
    // Reads the file, if there is one, into the fields; a missing or unreadable file changes
    // nothing.
    void LoadData();

    // What the last load had to tell the player (progress recovered or lost); empty when all
    // went well.
    std::string loadNotice;
    // Why the last save failed; empty after a good one.
    std::string lastSaveError;

    // The copy in both directions, member by member.
    static Save ToSave(const SessionManager& s);
    static void FromSave(const Save& save, SessionManager& s);

    // Set up in Awake, before any component's Start, so SessionManager can load in its own.
    void Awake() override;

  private:
    std::unique_ptr<SaveStore> store_;
};

}  // namespace velmora
