#include "app/sim/LifeWatch.h"

#include "engine/core/Scene.h"
#include "game/meta/quests/QuestBook.h"
#include "game/session/SessionManager.h"

namespace velmora::sim {

void LifeWatch::Baseline(const SessionManager& ses, int64_t t) {
    if (!seen_ || ses.gameMultiplier != level_) levelSince_ = t;
    seen_ = true;
    level_ = ses.gameMultiplier;
    for (size_t i = 0; i < 3 && i < ses.isCompleted.size(); ++i) completed_[i] = ses.isCompleted[i];
    flagged_ = ses.isFlagged;
    warnings_ = ses.warningCount;
    cupcakes_ = ses.cupcake;
    report_.levelReached = std::max(report_.levelReached, level_);
}

void LifeWatch::AfterFrame(Scene& scene, int day, int64_t t) {
    auto* ses = scene.Find<SessionManager>(true);
    if (!ses) return;
    if (session_.Get() != ses) {
        // A new screen or a new launch: its session has read the save in its first frames.
        session_ = ses;
        settle_ = 3;
    }
    if (settle_ > 0) {
        --settle_;
        Baseline(*ses, t);
        return;
    }
    // Quests completed this frame, with the time they took from the level's start.
    for (size_t i = 0; i < 3 && i < ses->isCompleted.size(); ++i) {
        if (ses->isCompleted[i] && !completed_[i]) {
            std::string text;
            if (quests_ && QuestBook::HasQuests(level_))
                text = quests_->Level(level_)[i].description;
            record_.Line("quest", day, t,
                         {{"level", static_cast<int64_t>(level_)},
                          {"slot", static_cast<int64_t>(i)},
                          {"text", text},
                          {"seconds", t - levelSince_}});
        }
        completed_[i] = ses->isCompleted[i];
    }
    if (ses->gameMultiplier > level_) {
        for (int32_t l = level_ + 1; l <= ses->gameMultiplier; ++l) {
            report_.levelDays.push_back({l, day});
            record_.Line("level", day, t, {{"level", static_cast<int64_t>(l)}});
        }
        level_ = ses->gameMultiplier;
        levelSince_ = t;
        for (bool& c : completed_) c = false;
        report_.levelReached = std::max(report_.levelReached, level_);
    }
    if (ses->isFlagged && !flagged_) {
        ++report_.flags;
        record_.Line("flag", day, t, {{"strike", static_cast<int64_t>(ses->warningCount + 1)}});
    }
    flagged_ = ses->isFlagged;
    if (ses->warningCount != warnings_) {
        if (warnings_ == 0 && ses->warningCount == 1) ++report_.strikesCounted;
        if (warnings_ == 1 && ses->warningCount == 2) ++report_.warnings;
        if (warnings_ >= 2 && ses->warningCount == 0) {
            ++report_.wapplesDeducted;
            record_.Line("penalty", day, t, {{"wapples", static_cast<int64_t>(ses->totalWapples)}});
        }
        warnings_ = ses->warningCount;
    }
    // Cupcakes earned: every rise of the balance (pickups and prizes); the new player's gift
    // comes before the first look and is not counted.
    if (ses->cupcake > cupcakes_) report_.cupcakesEarned += ses->cupcake - cupcakes_;
    cupcakes_ = ses->cupcake;
}

}  // namespace velmora::sim
