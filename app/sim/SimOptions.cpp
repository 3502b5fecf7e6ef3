/*
 * Turns the words for a simulation's player and faults into settings and back, and the ads faults
 * into an ad script. PolicyName holds the policy words and ParsePolicy searches through it, so
 * each word is spelled once. ParseFaults and FaultWords spell the fault words separately, so a new
 * fault must be added to both to survive the round trip.
 */
#include "app/sim/SimOptions.h"

#include <sstream>

namespace velmora::sim {

const char* PolicyName(Policy policy) {
    switch (policy) {
        case Policy::Random:
            return "random";
        case Policy::Player:
            return "player";
        case Policy::Cheat:
            return "cheat";
        case Policy::Autoplay:
            break;
    }
    return "autoplay";
}

bool ParsePolicy(const std::string& name, Policy& out) {
    // A new policy must join this list too, or its name is printed but not read back.
    for (Policy p : {Policy::Autoplay, Policy::Random, Policy::Player, Policy::Cheat})
        if (name == PolicyName(p)) {
            out = p;
            return true;
        }
    return false;
}

// Adds to what out already holds, and on failure keeps the faults set by the words before the bad
// one.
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
                // No digits or a number too big for int makes stoi throw; 0 then fails the check
                // below, as "save-every-0" does.
                out.failEveryNthSave = 0;
            }
            if (out.failEveryNthSave < 1) {
                error = "save-every-N needs a whole number N of at least 1: " + word;
                return false;
            }
        } else if (word == "read-only") {
            out.readOnlyDisk = true;
        } else if (word == "no-time-server") {
            // One field holds the time server's fault, so the last such word wins:
            // "no-time-server,time-server-slow" leaves Slow.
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
            // The same word given twice is refused as well, since its flag is already set.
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

// The order is fixed here, not taken from the input: "ads-skip,save-every-3" comes back as
// "save-every-3,ads-skip".
std::string FaultWords(const Faults& faults) {
    std::string words;
    auto add = [&words](const std::string& w) { words += (words.empty() ? "" : ",") + w; };
    if (faults.failEveryNthSave > 0) add("save-every-" + std::to_string(faults.failEveryNthSave));
    if (faults.readOnlyDisk) add("read-only");
    if (faults.slowDisk) add("slow-disk");
    switch (faults.timeServer) {
        case TimeServerFault::None:
            break;
        case TimeServerFault::Unreachable:
            add("no-time-server");
            break;
        case TimeServerFault::Status500:
            add("time-server-500");
            break;
        case TimeServerFault::Garbage:
            add("time-server-garbage");
            break;
        case TimeServerFault::Slow:
            add("time-server-slow");
            break;
    }
    if (faults.adsFail) add("ads-fail");
    if (faults.adsSkip) add("ads-skip");
    if (faults.adsNoAnswer) add("ads-no-answer");
    return words;
}

// With several flags set by hand the last check wins, so adsNoAnswer beats the others; with none
// the script keeps its defaults.
AdScript AdScriptFor(const Faults& faults) {
    AdScript script;
    if (faults.adsFail) script.answer = AdAnswer::FailToLoad;
    if (faults.adsSkip) script.answer = AdAnswer::Skip;
    if (faults.adsNoAnswer) script.answer = AdAnswer::NoAnswer;
    return script;
}

}  // namespace velmora::sim
