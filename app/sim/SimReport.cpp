/*
 * Prints the collected figures as "name: value" lines in a fixed order. The figures of a player's
 * life appear only when days is set, and the lines that depend on the machine come last, each
 * starting with "timing:", so that the rest can be compared between runs of one seed.
 */
#include "app/sim/SimReport.h"

#include <iomanip>

namespace velmora::sim {

namespace {

// The map keeps its names sorted, so the order does not depend on which was counted first: two of
// b and one of a print as "a=1 b=2".
void PrintCounts(std::ostream& out, const char* what, const std::map<std::string, int>& counts) {
    out << what << ":";
    if (counts.empty()) out << " none";
    for (auto& [name, n] : counts) out << " " << name << "=" << n;
    out << "\n";
}

}  // namespace

void SimReport::Print(std::ostream& out) const {
    out << "runs: " << runs << "\n";
    // This format stays on the stream for the real numbers that follow: a score sum of 100 over 3
    // runs prints as 33.3, and the game seconds get one decimal too. Whole numbers are not
    // affected.
    out << std::fixed << std::setprecision(1);
    out << "mean score: " << MeanScore() << "\n";
    out << "best score: " << bestScore << "\n";
    out << "wapples earned: " << wapplesEarned << "\n";
    out << "cupcakes earned: " << cupcakesEarned << "\n";
    out << "revives: " << revives << "\n";
    out << "runs left after the time limit: " << abandonedRuns << "\n";
    PrintCounts(out, "crashes", crashesByTag);
    PrintCounts(out, "crashes by set", crashesBySet);
    out << "power-ups taken: " << powerUpsTaken << "\n";
    PrintCounts(out, "power-ups by kind", powerUpsByTag);
    out << "returns to the title: " << titleVisits << "\n";
    out << "choco top-ups: " << chocoTopUps << "\n";
    // days stays 0 for the policies that only play a number of runs, so their summary leaves this
    // block out.
    if (days > 0) {
        out << "days: " << days << "\n";
        out << "level reached: " << levelReached << "\n";
        out << "level days:";
        if (levelDays.empty()) out << " none";
        // Reaching level 2 on day 1 and level 3 on day 4 prints " 2@1 3@4".
        for (auto [level, day] : levelDays) out << " " << level << "@" << day;
        out << "\n";
        out << "launches: " << launches << ", sessions: " << sessions
            << ", returns from the background: " << focusReturns << "\n";
        out << "hourly rewards claimed: " << hourlyClaims
            << ", daily rewards claimed: " << dailyClaims << ", wheel spins: " << wheelSpins
            << "\n";
        out << "upgrades bought: " << upgradesBought << ", store exchanges: " << storeExchanges
            << ", wafers chosen: " << wafersChosen << "\n";
        out << "boosts used: headstarts " << headstartsUsed << ", double wapples "
            << doubleWapplesUsed << "\n";
        out << "title wafer taps: " << titleWaferTaps << "\n";
        out << "videos shown: " << videosWatched << "\n";
        out << "clock moves: " << clockMoves << ", flagged: " << flags << "\n";
        out << "penalties: strikes counted " << strikesCounted << ", warnings " << warnings
            << ", wapples deducted " << wapplesDeducted << "\n";
    }
    out << "saves checked: " << savesChecked << "\n";
    out << "frames: " << frames << ", game seconds: " << gameSeconds << "\n";
    // The count is the full one, while the list below stops at 20: with 25 breaches it says 25 and
    // shows the first 20.
    out << "invariant breaches: " << breaches.size() << "\n";
    for (size_t i = 0; i < breaches.size() && i < 20; ++i)
        out << "  frame " << breaches[i].frame << ": " << breaches[i].what << "\n";
    if (!replayFile.empty()) out << "replay of the first breach: " << replayFile << "\n";
    // Everything above is the same for a seed on every run and every machine; what follows
    // depends on the machine and its load, and says so at the start of its lines.
    out << std::setprecision(3) << "timing: cpu seconds: " << cpuSeconds << "\n";
    // 600 game seconds in 4 cpu seconds print as 150; Speedup gives 0 when no cpu time was
    // measured, which avoids a division by zero.
    out << std::setprecision(0) << "timing: game seconds per cpu second: " << Speedup() << "\n";
}

}  // namespace velmora::sim
