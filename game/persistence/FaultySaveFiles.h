#pragma once
// Wraps real file operations and makes chosen ones fail, so tests and simulations can see what
// the save store does on a full disk, in a read-only folder, or when the game is killed halfway
// through a save.
#include <chrono>
#include <optional>

#include "game/persistence/SaveFiles.h"

namespace velmora {

class FaultySaveFiles : public SaveFiles {
  public:
    explicit FaultySaveFiles(SaveFiles& inner) : inner_(inner) {}

    // Every nth WriteSynced fails after writing part of its bytes, as on a full disk (0: never).
    int failEveryNthWrite = 0;
    // Writes, renames and removals fail as in a read-only folder; reads still work.
    bool readOnly = false;
    // Every WriteSynced takes this long first, as on a slow or busy disk.
    std::chrono::milliseconds writeDelay{0};
    // The game dies during this change (counting writes, renames, links, removals and folder
    // flushes from 0): a write leaves half its bytes, a rename does not happen, and every operation
    // after it fails. Empty: never.
    std::optional<int> dieAtChange;

    // Changes attempted so far, the one that died included.
    int Changes() const { return changes_; }
    bool Dead() const { return dead_; }

    FileResult Read(const std::string& path, std::vector<uint8_t>& out, size_t limit) override;
    FileResult WriteSynced(const std::string& path, std::span<const uint8_t> bytes) override;
    FileResult Rename(const std::string& from, const std::string& to) override;
    FileResult SyncFolder(const std::string& folder) override;
    FileResult Remove(const std::string& path) override;
    bool Exists(const std::string& path) override;
    FileResult Link(const std::string& from, const std::string& to) override;
    FileResult List(const std::string& folder, std::vector<std::string>& names) override;
    bool IsFolder(const std::string& path) override;

  private:
    // Counts one change; false when the game is dead or dies now.
    bool Survives();

    SaveFiles& inner_;
    int writes_ = 0;
    int changes_ = 0;
    bool dead_ = false;
};

}  // namespace velmora
