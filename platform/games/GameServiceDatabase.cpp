/*
 * Keeps achievements and scores in SQLite, reached through a table of functions that the library
 * object hands out. Each write goes through Transaction, which opens the file on demand, and Read
 * opens it the same way. Result codes are sorted by Classify into a few faults: damage replaces
 * the file with a new one, while a lock or a write error closes it until the next call. Report
 * logs a fault and leaves a message for TakeProblem. A Statement must be gone before the
 * connection it uses is closed.
 */
#include "platform/games/GameServiceDatabase.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace velmora {

namespace {

// Run at each opening, hence IF NOT EXISTS. completed_at may be NULL, which means not completed
// yet; the index serves the best-scores query in Read.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS achievements("
    "  id TEXT PRIMARY KEY,"
    "  percent REAL NOT NULL DEFAULT 0,"
    "  steps INTEGER NOT NULL DEFAULT 0,"
    "  completed_at INTEGER);"
    "CREATE TABLE IF NOT EXISTS scores("
    "  board TEXT NOT NULL,"
    "  score INTEGER NOT NULL,"
    "  reported_at INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS scores_by_board ON scores(board, score DESC);";

// One prepared statement, finalised when it goes.
class Statement {
  public:
    // A failed prepare is kept in code_, so the chained binds skip their work and Step returns
    // that first error; callers check once, at the end.
    Statement(const SqliteFunctions& f, sqlite3* db, const char* sql) : f_(f) {
        code_ = f_.prepare_v2(db, sql, -1, &s_, nullptr);
    }
    ~Statement() { f_.finalize(s_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int code() const { return code_; }
    Statement& Text(int i, const std::string& v) {
        if (code_ == SQLITE_OK)
            code_ = f_.bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Real(int i, double v) {
        if (code_ == SQLITE_OK) code_ = f_.bind_double(s_, i, v);
        return *this;
    }
    Statement& Whole(int i, int64_t v) {
        if (code_ == SQLITE_OK) code_ = f_.bind_int64(s_, i, v);
        return *this;
    }
    // SQLITE_ROW while rows come, SQLITE_DONE at the end, an error code otherwise.
    int Step() {
        if (code_ != SQLITE_OK && code_ != SQLITE_ROW && code_ != SQLITE_DONE) return code_;
        return code_ = f_.step(s_);
    }
    int64_t Int(int col) const { return f_.column_int64(s_, col); }
    double Double(int col) const { return f_.column_double(s_, col); }
    std::string String(int col) const {
        // The text is fetched before its byte count, the order SQLite asks for, as fetching may
        // convert the value. NULL reads as an empty string.
        const auto* t = reinterpret_cast<const char*>(f_.column_text(s_, col));
        return t ? std::string(t, static_cast<size_t>(f_.column_bytes(s_, col))) : "";
    }

  private:
    const SqliteFunctions& f_;
    sqlite3_stmt* s_ = nullptr;
    int code_ = SQLITE_OK;
};

}  // namespace

GameServiceDatabase::GameServiceDatabase(std::string path) : path_(std::move(path)) {}

GameServiceDatabase::~GameServiceDatabase() {
    LetGo();
}

void GameServiceDatabase::Close() {
    if (db_) f_->close_v2(db_);
    db_ = nullptr;
}

void GameServiceDatabase::LetGo() {
    // The connection goes first, since closing it needs the library's functions. Clearing f_ makes
    // the next Open ask for them again; checked_ stays, so the file is not checked twice.
    Close();
    library_.LetGo();
    f_ = nullptr;
}

GameServiceDatabase::Fault GameServiceDatabase::Classify(int code) {
    // The low byte is the primary code; extended codes add detail above it. 517, a form of busy,
    // gives 5, SQLITE_BUSY.
    switch (code & 0xff) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE:
            return Fault::None;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return Fault::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Fault::Locked;
        default:
            return Fault::Unwritable;  // read-only, cannot open, full disk, I/O error
    }
}

void GameServiceDatabase::Report(Fault fault, const std::string& detail) {
    // A fault that repeats the last one is not said again. A successful Open clears lastFault_, so
    // the same fault after that is news.
    if (fault == Fault::None || fault == lastFault_) {
        lastFault_ = fault;
        return;
    }
    lastFault_ = fault;
    switch (fault) {
        case Fault::Damaged:
            Log::Error("Game service records {} were damaged ({}): set aside, starting again",
                       path_, detail);
            problem_ = "The achievements and scores\nwere damaged and start again.";
            break;
        case Fault::Locked:
            Log::Warn("Game service records {} are locked by another program ({}): not kept", path_,
                      detail);
            problem_ = "The achievements and scores are in\nuse elsewhere: not kept for now.";
            break;
        case Fault::Unwritable:
            Log::Warn("Game service records {} cannot be written ({}): not kept", path_, detail);
            problem_ = "The achievements and scores\ncannot be kept on this disk.";
            break;
        case Fault::None:
            break;
    }
}

std::string GameServiceDatabase::TakeProblem() {
    // Taking the message empties it, so each is handed over once; a newer fault replaces one not
    // yet taken.
    return std::exchange(problem_, std::string());
}

bool GameServiceDatabase::Exec(const char* sql) {
    return f_->exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool GameServiceDatabase::Ready() {
    return db_ || Open();
}

bool GameServiceDatabase::Open() {
    if (!f_ && !(f_ = library_.Functions())) {
        Report(Fault::Unwritable, library_.failure());
        return false;
    }
    int code =
        f_->open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        // A failed open is never treated as damage, so the file is not renamed for it. SQLite may
        // leave no handle at all, and the text then comes from the code alone.
        Report(Classify(code) == Fault::Locked ? Fault::Locked : Fault::Unwritable,
               db_ ? f_->errmsg(db_) : f_->errstr(code));
        Close();
        return false;
    }
    f_->busy_timeout(db_, kBusyMilliseconds);
    // The check reads the whole file: a short file of the player's, read once a session.
    code = SQLITE_ROW;
    if (!checked_) {
        std::string verdict;
        {
            // The inner scope finalises the check before the file may be closed and renamed below.
            Statement check(*f_, db_, "PRAGMA quick_check");
            code = check.Step();
            if (code == SQLITE_ROW) verdict = check.String(0);
        }
        // The check returns a row for a damaged file too, with a text other than "ok", so that row
        // is turned into an error code.
        if (code == SQLITE_ROW && verdict != "ok") code = SQLITE_CORRUPT;
    }
    if (code == SQLITE_ROW) code = f_->exec(db_, kSchema, nullptr, nullptr, nullptr);
    const Fault fault = Classify(code);
    if (fault == Fault::Damaged) return SetAsideAndStartAgain();
    if (fault != Fault::None) {
        Report(fault, f_->errmsg(db_));
        Close();
        return false;
    }
    // Set only once the check and the schema have both passed; a failed opening is checked again
    // next time.
    checked_ = true;
    lastFault_ = Fault::None;
    return true;
}

// Open and this method call each other. The loop ends because Open is called only when nothing is
// left at the path, so it starts on a new file.
bool GameServiceDatabase::SetAsideAndStartAgain() {
    // Read before Close, as the message belongs to the connection.
    const std::string why = f_->errmsg(db_);
    Close();
    Report(Fault::Damaged, why);
    std::error_code ec;
    std::filesystem::rename(path_, path_ + ".damaged", ec);
    // A journal left beside the old file could be applied to the new one of the same name.
    for (const char* extra : {"-journal", "-wal", "-shm"})
        std::filesystem::remove(path_ + extra, ec);
    // The path itself is tested, because the removals above have overwritten the rename's error in
    // ec.
    if (!std::filesystem::exists(path_, ec) && Open()) return true;
    Report(Fault::Unwritable, "the damaged file could not be set aside");
    Close();
    return false;
}

// Returns true when `code` is an error, after dealing with it. The connection may then be closed
// or belong to a new file, and the failed work is not repeated, so the caller still reports
// failure.
bool GameServiceDatabase::Failed(int code, const char* what) {
    if (Classify(code) == Fault::None) return false;
    const std::string detail = std::string(what) + ": " + f_->errmsg(db_);
    const Fault fault = Classify(code);
    if (fault == Fault::Damaged) {
        SetAsideAndStartAgain();
    } else {
        Report(fault, detail);
        // Let go of the file, so another program may finish with it; the next report reopens.
        Close();
    }
    return true;
}

// BEGIN IMMEDIATE takes the write lock at once, so another program's lock shows before `step`
// runs. The step's Statement is finalised when the step returns, ahead of COMMIT or ROLLBACK.
template <class Step>
bool GameServiceDatabase::Transaction(const char* what, Step step) {
    if (!Ready()) return false;
    int code = f_->exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) code = step();
    // An INSERT that worked ends in SQLITE_DONE, not SQLITE_OK.
    if (code == SQLITE_OK || code == SQLITE_DONE)
        code = f_->exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return true;
    // Autocommit is on when no transaction is open: BEGIN failed, or SQLite has already rolled
    // back. A ROLLBACK would then be an error itself.
    if (db_ && !f_->get_autocommit(db_)) Exec("ROLLBACK");
    Failed(code, what);
    return false;
}

bool GameServiceDatabase::ReportProgress(const std::string& id, double percent, int64_t now) {
    return Transaction("progress", [&] {
        // Progress never falls and the first completion time stays: 100 at time 1000 followed by
        // 40 at time 2000 leaves 100 and 1000. Below 100 the CASE yields NULL, which coalesce
        // passes over.
        Statement s(*f_, db_,
                    "INSERT INTO achievements(id, percent, completed_at) VALUES(?1, ?2, "
                    "  CASE WHEN ?2 >= 100 THEN ?3 END) "
                    "ON CONFLICT(id) DO UPDATE SET percent = max(percent, excluded.percent), "
                    "  completed_at = coalesce(completed_at, excluded.completed_at)");
        return s.Text(1, id).Real(2, percent).Whole(3, now).Step();
    });
}

bool GameServiceDatabase::Increment(const std::string& id, int32_t steps, int64_t now) {
    (void)now;  // an increment completes nothing by itself: the service has no step targets
    return Transaction("increment", [&] {
        // Steps add up: 3 and then 2 leave 5. A new row starts at 0 percent, and percent is not
        // touched here.
        Statement s(*f_, db_,
                    "INSERT INTO achievements(id, steps) VALUES(?1, ?2) "
                    "ON CONFLICT(id) DO UPDATE SET steps = steps + excluded.steps");
        return s.Text(1, id).Whole(2, steps).Step();
    });
}

bool GameServiceDatabase::ReportScore(const std::string& board, int64_t score, int64_t now) {
    return Transaction("score", [&] {
        // Each report adds a row, equal scores included.
        Statement s(*f_, db_, "INSERT INTO scores(board, score, reported_at) VALUES(?1, ?2, ?3)");
        return s.Text(1, board).Whole(2, score).Whole(3, now).Step();
    });
}

GameRecords GameServiceDatabase::Read(const std::vector<std::string>& boards) {
    GameRecords r;
    // The boards are entered first, so the caller gets each one in its order even when the file
    // cannot be opened.
    for (const std::string& id : boards) r.leaderboards.push_back({.id = id});
    if (!Ready()) {
        r.problem = "unavailable";
        return r;
    }
    // SQLITE_DONE stands for no error so far; each query leaves its own result here, and the loop
    // over the boards stops at the first other value.
    int code = SQLITE_DONE;
    {
        Statement a(*f_, db_,
                    "SELECT id, percent, steps, coalesce(completed_at, 0) FROM achievements "
                    "ORDER BY id");
        while ((code = a.Step()) == SQLITE_ROW)
            r.achievements.push_back(
                {a.String(0), a.Double(1), static_cast<int32_t>(a.Int(2)), a.Int(3)});
    }
    for (LeaderboardRecord& b : r.leaderboards) {
        if (code != SQLITE_DONE) break;
        // Of equal scores the earlier report comes first.
        Statement top(*f_, db_,
                      "SELECT score, reported_at FROM scores WHERE board = ?1 "
                      "ORDER BY score DESC, reported_at ASC LIMIT ?2");
        top.Text(1, b.id).Whole(2, GameRecords::kTopScores);
        while ((code = top.Step()) == SQLITE_ROW) b.top.push_back({top.Int(0), top.Int(1)});
        if (code != SQLITE_DONE || b.top.empty()) continue;
        // One player on this machine: the best is the board's first, and its rank counts the
        // distinct better scores (none, until the board holds other players).
        b.hasBest = true;
        b.best = b.top.front().score;
        Statement rank(*f_, db_,
                       "SELECT count(DISTINCT score) FROM scores WHERE board = ?1 AND score > ?2");
        rank.Text(1, b.id).Whole(2, b.best);
        code = rank.Step();
        // The count always gives one row, so success is SQLITE_ROW here and is set back to
        // SQLITE_DONE for the next board. With scores 50, 50 and 30 the best is 50, none is
        // higher, and the rank is 1.
        if (code == SQLITE_ROW) {
            b.rank = static_cast<int32_t>(rank.Int(0)) + 1;
            code = SQLITE_DONE;
        }
    }
    if (code != SQLITE_DONE) {
        // The statements above are finalised by now, so the file may be closed or replaced. What
        // was read before the error stays in the result beside the problem.
        Failed(code, "read");
        r.problem = "unreadable";
    }
    return r;
}

}  // namespace velmora
