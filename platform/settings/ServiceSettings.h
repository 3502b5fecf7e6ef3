#pragma once
// ServiceSettings: where the outside services are (the time server, the store, the donation page,
// the ad networks and the game service). The game's defaults are one file, assets/services.toml;
// a services.toml in the player's data folder overrides it key by key; the command line overrides
// both. A file that cannot be read (a folder, a pipe, a device, more than kMaxFileBytes), a key the
// defaults do not have or a value of the wrong type stops the start with one message naming the
// file, the line and the key: the player's file is written by hand, and the start says what to
// mend rather than playing on settings the player did not ask for.
#include <cstddef>
#include <map>
#include <string>

namespace velmora {

class ServiceSettings {
  public:
    // Reads the defaults, then the override file if it exists (an empty override path: none).
    // False with "path:line: ..." in `error` on the first problem.
    bool Load(const std::string& defaultsPath, const std::string& overridePath, std::string& error);

    // "section.key"; "" when unset.
    std::string Text(const std::string& key) const;
    void Set(const std::string& key, const std::string& value) { values_[key] = value; }

    // The base address of the time server ("" when the game plays offline).
    std::string timeServer() const { return Text("time.server"); }
    // The store page of the game: this address followed by the game's identifier.
    std::string storeAddress() const { return Text("store.address"); }

    // A settings file is a few lines; a larger one is not read at all.
    static constexpr size_t kMaxFileBytes = 64 * 1024;

  private:
    bool Read(const std::string& path, bool defaults, std::string& error);
    std::map<std::string, std::string> values_;
};

}  // namespace velmora
