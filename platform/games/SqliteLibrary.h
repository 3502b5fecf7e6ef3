#pragma once
// SqliteLibrary: SQLite, loaded while the local game service has records to read or write and let
// go once it has none. The game reports to its service a few times a session (a level reached,
// a run's high score, the screens asked for), so the library's code need not stay mapped the
// rest of the time, on the title or in a run. The header still gives the types; the functions
// the records use are looked up into a table at each loading. SQLite keeps nothing between
// connections that the game needs: once the last one is closed, the library can go.
#include <sqlite3.h>

#include <memory>
#include <string>

#include "platform/loader/SharedLibrary.h"

namespace velmora {

// The SQLite functions the game service's records call.
struct SqliteFunctions {
    decltype(&sqlite3_open_v2) open_v2 = nullptr;
    decltype(&sqlite3_close_v2) close_v2 = nullptr;
    decltype(&sqlite3_busy_timeout) busy_timeout = nullptr;
    decltype(&sqlite3_errmsg) errmsg = nullptr;
    decltype(&sqlite3_errstr) errstr = nullptr;
    decltype(&sqlite3_exec) exec = nullptr;
    decltype(&sqlite3_get_autocommit) get_autocommit = nullptr;
    decltype(&sqlite3_prepare_v2) prepare_v2 = nullptr;
    decltype(&sqlite3_finalize) finalize = nullptr;
    decltype(&sqlite3_bind_text) bind_text = nullptr;
    decltype(&sqlite3_bind_double) bind_double = nullptr;
    decltype(&sqlite3_bind_int64) bind_int64 = nullptr;
    decltype(&sqlite3_step) step = nullptr;
    decltype(&sqlite3_column_int64) column_int64 = nullptr;
    decltype(&sqlite3_column_double) column_double = nullptr;
    decltype(&sqlite3_column_text) column_text = nullptr;
    decltype(&sqlite3_column_bytes) column_bytes = nullptr;
    decltype(&sqlite3_shutdown) shutdown = nullptr;
};

class SqliteLibrary {
  public:
    static constexpr const char* kFileName = "libsqlite3.so.0";

    // Nothing is loaded until Functions() is asked.
    explicit SqliteLibrary(std::string file = kFileName, SharedLibrary::Opener open = nullptr,
                           SharedLibrary::Closer close = nullptr);
    ~SqliteLibrary();
    SqliteLibrary(const SqliteLibrary&) = delete;
    SqliteLibrary& operator=(const SqliteLibrary&) = delete;

    // The table, loading the library if it is not loaded; null when it cannot be had, and then
    // failure() says why. One thread only.
    const SqliteFunctions* Functions();
    const std::string& failure() const { return failure_; }
    bool Loaded() const { return library_ != nullptr; }

    // Lets go of the library; every connection opened through it must be closed. The next
    // Functions() loads it again.
    void LetGo();

  private:
    std::string file_;
    SharedLibrary::Opener open_;
    SharedLibrary::Closer close_;
    std::unique_ptr<SharedLibrary> library_;  // while loaded
    SqliteFunctions functions_;
    std::string failure_;
};

}  // namespace velmora
