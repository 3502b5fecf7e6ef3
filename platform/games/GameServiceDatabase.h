#pragma once
// GameServiceDatabase: the local game service's records in one SQLite file of the data folder:
// each achievement with its progress, its increments and the time it was first completed, and
// every score reported to a leaderboard with its time. Every write is one transaction with bound
// parameters. Used from one thread only (the service's worker).
//
// A file that is not a database or fails its check is damaged: it is set aside beside itself
// ("<name>.damaged") and a new one begins. A file another program holds locked, or one the game
// may not write, is left alone: the database stays closed, the reports are refused, and the next
// report tries again. Each such problem is said once in `problem` (for the player's note).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/games/GameRecords.h"

struct sqlite3;

namespace velmora {

class GameServiceDatabase {
  public:
    explicit GameServiceDatabase(std::string path);
    ~GameServiceDatabase();
    GameServiceDatabase(const GameServiceDatabase&) = delete;
    GameServiceDatabase& operator=(const GameServiceDatabase&) = delete;

    // Opens the file if it is not open yet; false while it cannot be used.
    bool Ready();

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
    sqlite3* db_ = nullptr;
    Fault lastFault_ = Fault::None;
    std::string problem_;
};

}  // namespace velmora
