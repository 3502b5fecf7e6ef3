#pragma once
// GameServiceDatabase: the local game service's records in one SQLite file of the data folder:
// each achievement with its progress, its increments and the time it was first completed, and
// every score reported to a leaderboard with its time. Every write is one transaction with bound
// parameters. Used from one thread only (the service's worker).
//
// The file is opened when the records are first needed, not at the start, and closed again, with
// SQLite let go, whenever the service has nothing more to hand it (LetGo): a session reports a few
// times (a level reached, a run's score) and keeps no SQLite in memory in between. The file is
// checked the first time it is opened in a session.
//
// A file that is not a database or fails its check is damaged: it is set aside beside itself
// ("<name>.damaged") and a new one begins. A file another program holds locked, or one the game
// may not write, is left alone: the database stays closed, the reports are refused, and the next
// report tries again. Each such problem is said once in `problem` (for the player's note).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/games/GameRecords.h"
#include "platform/games/SqliteLibrary.h"

namespace velmora {

class GameServiceDatabase {
  public:
    explicit GameServiceDatabase(std::string path);
    ~GameServiceDatabase();
    GameServiceDatabase(const GameServiceDatabase&) = delete;
    GameServiceDatabase& operator=(const GameServiceDatabase&) = delete;

    // Opens the file if it is not open yet; false while it cannot be used.
    bool Ready();
    // Closes the file and lets SQLite go until the records are needed again.
    void LetGo();

    // Each is one transaction; false when it was not kept. `now`: seconds since 1970 UTC.
    bool ReportProgress(const std::string& id, double percent, int64_t now);
    bool Increment(const std::string& id, int32_t steps, int64_t now);
    bool ReportScore(const std::string& board, int64_t score, int64_t now);
    // Every achievement kept, and the named boards (in that order) with their ten best.
    GameRecords Read(const std::vector<std::string>& boards);

    // What went wrong since the last call, for the player ("" when nothing new); the log has
    // the details.
    std::string TakeProblem();

    // How long a write waits for another program's lock before it gives up.
    static constexpr int kBusyMilliseconds = 250;

  private:
    enum class Fault { None, Damaged, Locked, Unwritable };
    bool Open();
    void Close();
    bool SetAsideAndStartAgain();
    bool Exec(const char* sql);
    // Runs `step` between BEGIN IMMEDIATE and COMMIT (rolled back when it fails); `what` names
    // the write in the log.
    template <class Step>
    bool Transaction(const char* what, Step step);
    bool Failed(int code, const char* what);
    static Fault Classify(int code);
    void Report(Fault fault, const std::string& detail);

    std::string path_;
    SqliteLibrary library_;
    const SqliteFunctions* f_ = nullptr;  // while the library is loaded
    sqlite3* db_ = nullptr;
    bool checked_ = false;  // the file passed its check in this session
    Fault lastFault_ = Fault::None;
    std::string problem_;
};

}  // namespace velmora
