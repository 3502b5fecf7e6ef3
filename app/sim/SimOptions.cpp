#include "app/sim/SimOptions.h"

#include <sstream>

namespace velmora::sim {

bool ParseFaults(const std::string& list, Faults& out, std::string& error) {
    std::stringstream in(list);
    std::string word;
    while (std::getline(in, word, ',')) {
        if (word.empty()) continue;
        const std::string savePrefix = "save-every-";
        if (word.rfind(savePrefix, 0) == 0) {
            try {
                out.failEveryNthSave = std::stoi(word.substr(savePrefix.size()));
            } catch (...) {
                out.failEveryNthSave = 0;
            }
            if (out.failEveryNthSave < 1) {
                error = "save-every-N needs a whole number N of at least 1: " + word;
                return false;
            }
        } else if (word == "read-only") {
            out.readOnlyDisk = true;
        } else if (word == "no-time-server") {
            out.timeServer = TimeServerFault::Unreachable;
        } else if (word == "time-server-500") {
            out.timeServer = TimeServerFault::Status500;
        } else if (word == "time-server-garbage") {
            out.timeServer = TimeServerFault::Garbage;
        } else if (word == "time-server-slow") {
            out.timeServer = TimeServerFault::Slow;
        } else if (word == "slow-disk") {
            out.slowDisk = true;
        } else if (word == "ads-fail" || word == "ads-skip" || word == "ads-no-answer") {
            // Accepted and ignored would be a lie: the simulated game has no ad network to make
            // fail yet.
            error = "the fault \"" + word +
                    "\" cannot be simulated yet: the game has nothing it would act on";
            return false;
        } else {
            error = "unknown fault \"" + word +
                    "\" (known: save-every-N, read-only, slow-disk, no-time-server, "
                    "time-server-500, time-server-garbage, time-server-slow)";
            return false;
        }
    }
    return true;
}

}  // namespace velmora::sim
