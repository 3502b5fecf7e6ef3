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
            if (out.adsFail || out.adsSkip || out.adsNoAnswer) {
                error = "one ads fault at a time: " + word;
                return false;
            }
            (word == "ads-fail"   ? out.adsFail
             : word == "ads-skip" ? out.adsSkip
                                  : out.adsNoAnswer) = true;
        } else {
            error = "unknown fault \"" + word +
                    "\" (known: save-every-N, read-only, slow-disk, no-time-server, "
                    "time-server-500, time-server-garbage, time-server-slow, ads-fail, ads-skip, "
                    "ads-no-answer)";
            return false;
        }
    }
    return true;
}

AdScript AdScriptFor(const Faults& faults) {
    AdScript script;
    if (faults.adsFail) script.answer = AdAnswer::FailToLoad;
    if (faults.adsSkip) script.answer = AdAnswer::Skip;
    if (faults.adsNoAnswer) script.answer = AdAnswer::NoAnswer;
    return script;
}

}  // namespace velmora::sim
