#include "app/sim/SimReport.h"

#include <iomanip>

namespace velmora::sim {

void SimReport::Print(std::ostream& out) const {
    out << "runs: " << runs << "\n";
    out << std::fixed << std::setprecision(1);
    out << "mean score: " << MeanScore() << "\n";
    out << "best score: " << bestScore << "\n";
    out << "wapples earned: " << wapplesEarned << "\n";
    out << "cupcakes earned: " << cupcakesEarned << "\n";
    out << "revives: " << revives << "\n";
    out << "runs left after the time limit: " << abandonedRuns << "\n";
    out << "crashes:";
    if (crashesByTag.empty()) out << " none";
    for (auto& [tag, n] : crashesByTag) out << " " << tag << "=" << n;
    out << "\n";
    out << "crashes by set:";
    if (crashesBySet.empty()) out << " none";
    for (auto& [set, n] : crashesBySet) out << " " << set << "=" << n;
    out << "\n";
    out << "power-ups taken: " << powerUpsTaken << "\n";
    out << "returns to the title: " << titleVisits << "\n";
    out << "choco top-ups: " << chocoTopUps << "\n";
    out << "saves checked: " << savesChecked << "\n";
    out << "frames: " << frames << ", game seconds: " << gameSeconds << "\n";
    out << "invariant breaches: " << breaches.size() << "\n";
    for (size_t i = 0; i < breaches.size() && i < 20; ++i)
        out << "  frame " << breaches[i].frame << ": " << breaches[i].what << "\n";
    // Everything above is the same for a seed on every run and every machine; what follows
    // depends on the machine and its load, and says so at the start of its lines.
    out << std::setprecision(3) << "timing: cpu seconds: " << cpuSeconds << "\n";
    out << std::setprecision(0) << "timing: game seconds per cpu second: " << Speedup() << "\n";
}

}  // namespace velmora::sim
