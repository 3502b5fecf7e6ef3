#include "platform/games/LocalGameService.h"

#include <utility>

#include "engine/core/Log.h"
#include "platform/games/GameServiceDatabase.h"

namespace velmora {

bool LocalGameService::ParseSignIn(const std::string& text, SignIn& out) {
    if (text == "succeed")
        out = SignIn::Succeed;
    else if (text == "fail")
        out = SignIn::Fail;
    else if (text == "slow")
        out = SignIn::Slow;
    else
        return false;
    return true;
}

LocalGameService::LocalGameService(Settings settings) : settings_(std::move(settings)) {}

LocalGameService::~LocalGameService() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        detached_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

int64_t LocalGameService::Now() const {
    if (settings_.now) return settings_.now();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void LocalGameService::Activate() {
    // Nothing to open yet: the records are opened (and checked) on the worker when the first
    // report or screen needs them, so a start that reports nothing never loads SQLite.
}

void LocalGameService::Authenticate(Done done) {
    const SignIn how = settings_.signIn;
    const auto late = settings_.slowSignIn;
    Log::Info("Game service: signing in the local player");
    // A slow sign-in waits on the worker, which is where a real client would wait on its
    // server: the reports handed over meanwhile wait with it.
    Submit([this, how, late, done = std::move(done)](GameServiceDatabase&) mutable {
        if (how == SignIn::Slow) {
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, late, [this] { return stop_ || detached_; });
        }
        const bool ok = how != SignIn::Fail;
        Answer([this, ok, done = std::move(done)] {
            signedIn_ = ok;
            Log::Info(ok ? "Game service: signed in" : "Game service: sign-in failed");
            if (done) done(ok);
        });
    });
}

void LocalGameService::ReportProgress(const std::string& id, double percent, Done done) {
    const int64_t now = Now();
    Submit([this, id, percent, now, done = std::move(done)](GameServiceDatabase& db) mutable {
        const bool ok = db.ReportProgress(id, percent, now);
        Answer([ok, done = std::move(done)] {
            if (done) done(ok);
        });
    });
}

void LocalGameService::IncrementAchievement(const std::string& id, int32_t steps, Done done) {
    const int64_t now = Now();
    Submit([this, id, steps, now, done = std::move(done)](GameServiceDatabase& db) mutable {
        const bool ok = db.Increment(id, steps, now);
        Answer([ok, done = std::move(done)] {
            if (done) done(ok);
        });
    });
}

void LocalGameService::ReportScore(const std::string& board, int64_t score, Done done) {
    const int64_t now = Now();
    Submit([this, board, score, now, done = std::move(done)](GameServiceDatabase& db) mutable {
        const bool ok = db.ReportScore(board, score, now);
        Answer([ok, done = std::move(done)] {
            if (done) done(ok);
        });
    });
}

void LocalGameService::ShowAchievementsUI() {
    // Like any service, it shows its screens to a signed-in player only.
    if (!signedIn_) {
        Log::Info("Game service: achievements asked for without a signed-in player");
        return;
    }
    Submit([this](GameServiceDatabase& db) {
        GameRecords r = db.Read(settings_.leaderboards);
        Answer([this, r = std::move(r)] { ShowAchievementsScreen(r); });
    });
}

void LocalGameService::ShowLeaderboardsUI() {
    if (!signedIn_) {
        Log::Info("Game service: leaderboards asked for without a signed-in player");
        return;
    }
    Submit([this](GameServiceDatabase& db) {
        GameRecords r = db.Read(settings_.leaderboards);
        Answer([this, r = std::move(r)] { ShowLeaderboardsScreen(r); });
    });
}

void LocalGameService::Detach() {
    // A sign-in that is still waiting gives up at once; the reports already handed over are
    // still written before the game closes.
    {
        std::lock_guard lock(mutex_);
        detached_ = true;
    }
    wake_.notify_all();
    Flush();
}

void LocalGameService::Flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void LocalGameService::Submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // The worker (and the database it opens) starts with the first job, once the game is
        // under way: the window opens before any thread of the game's runs.
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    wake_.notify_all();
}

void LocalGameService::Answer(std::function<void()> reply) {
    std::lock_guard lock(mutex_);
    if (!detached_) ReplyFromOtherThread(std::move(reply));
}

void LocalGameService::AnswerProblem(GameServiceDatabase& db) {
    std::string problem = db.TakeProblem();
    if (problem.empty()) return;
    Answer([this, problem = std::move(problem)] { TellProblem(problem); });
}

void LocalGameService::Run() {
    GameServiceDatabase db(settings_.databasePath);
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopped, nothing left to do
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        job(db);
        AnswerProblem(db);
        lock.lock();
        if (jobs_.empty()) {
            // Nothing more to write or read: the file is closed and SQLite let go until the next
            // report, before anyone waiting for the worker to be idle hears of it.
            lock.unlock();
            db.LetGo();
            lock.lock();
        }
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace velmora
