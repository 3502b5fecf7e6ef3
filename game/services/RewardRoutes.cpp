/*
 * Checks the code's range before indexing the table, then runs whichever handler the row holds.
 */
#include "game/services/RewardRoutes.h"

namespace velmora {

namespace {

void Call(const std::function<void()>& f) {
    // Calling an empty std::function throws, and rows may leave handlers out.
    if (f) f();
}

}  // namespace

bool RewardRoutes::Has(int32_t code) const {
    if (!IsReward(code)) return false;
    const Row& r = rows_[static_cast<size_t>(code)];
    return r.onRequest || r.grant || r.fail;
}

void RewardRoutes::Request(int32_t code) const {
    if (IsReward(code)) Call(rows_[static_cast<size_t>(code)].onRequest);
}

void RewardRoutes::Grant(int32_t code) const {
    if (IsReward(code)) Call(rows_[static_cast<size_t>(code)].grant);
}

void RewardRoutes::Fail(int32_t code) const {
    if (IsReward(code)) Call(rows_[static_cast<size_t>(code)].fail);
}

void RewardRoutes::AnswerOffline(int32_t code) const {
    if (!IsReward(code)) return;
    const Row& r = rows_[static_cast<size_t>(code)];
    // Checked before onRequest, so a row that does not fail offline runs neither handler.
    if (!r.failsOffline) return;
    Call(r.onRequest);
    Call(r.fail);
}

}  // namespace velmora
