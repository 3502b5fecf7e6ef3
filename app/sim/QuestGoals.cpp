/*
 * Turns a quest's text into a plan by testing for fixed phrases in order, where the first match
 * decides the kind. Numbers and obstacle words in the text then fill the range and the tag. A text
 * that matches nothing keeps the default kind, Unknown, so rewording a quest can change its plan
 * without any error.
 */
#include "app/sim/QuestGoals.h"

#include <array>
#include <cstdlib>
#include <regex>
#include <vector>

namespace velmora::sim {

namespace {

// Case counts and word borders do not: "chip" is found in "chips" but not in "Chip".
bool Has(const std::string& text, const char* words) {
    return text.find(words) != std::string::npos;
}

// The whole numbers of a text, in order.
std::vector<int32_t> Numbers(const std::string& text) {
    std::vector<int32_t> out;
    // Static, so the pattern is built once and not on each call. It takes bare digits: "1,000"
    // gives 1 and 0.
    static const std::regex number("[0-9]+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it)
        out.push_back(static_cast<int32_t>(std::atol(it->str().c_str())));
    return out;
}

// The first word of the table found in the text wins, wherever it stands there; an empty tag means
// that no obstacle was named.
const char* ObstacleNamed(const std::string& text) {
    const std::pair<const char*, const char*> names[] = {
        {"chip", "O_Chip"},   {"cookie", "O_Cookie"},         {"donut", "O_Donut"},
        {"stick", "O_Stick"}, {"watermelon", "O_Watermelon"},
    };
    for (auto [word, tag] : names)
        if (Has(text, word)) return tag;
    return "";
}

}  // namespace

Goal GoalFor(const std::string& text) {
    Goal g;
    const std::vector<int32_t> n = Numbers(text);
    auto first = [&n] { return n.empty() ? 0 : n.front(); };
    if (Has(text, "Tap the wafer on the title")) {
        g.kind = GoalKind::TapTitleWafer;
    } else if (Has(text, "headstarts in stock")) {
        g.kind = GoalKind::KeepHeadstarts;
    } else if (Has(text, "pgrade") || Has(text, "on upgrades") || Has(text, "Unlock all")) {
        // "pgrade" matches both "Upgrade" and "upgrade". This test must stay above the one for
        // spending cupcakes, or "Spend 500 cupcakes on upgrades" would become SpendCupcakes.
        g.kind = GoalKind::Upgrade;
    } else if (Has(text, "Choose a wafer")) {
        g.kind = GoalKind::ChooseOtherWafer;
    } else if (Has(text, "headstart and double wapples")) {
        g.kind = GoalKind::UseBothBoosts;
    } else if (Has(text, "Use") && Has(text, "headstarts")) {
        g.kind = GoalKind::UseHeadstart;
    } else if (Has(text, "double-wapples boosts")) {
        g.kind = GoalKind::UseDoubleWapples;
    } else if (Has(text, "spins of the magic wheel")) {
        g.kind = GoalKind::BuyWheelSpins;
    } else if (Has(text, "Spin the magic wheel")) {
        g.kind = GoalKind::SpinWheel;
    } else if (Has(text, "Spend") && Has(text, "cupcakes")) {
        g.kind = GoalKind::SpendCupcakes;
    } else if (Has(text, "last choco")) {
        g.kind = GoalKind::UseLastChoco;
    } else if (Has(text, "for your first wapple")) {
        g.kind = GoalKind::WaitForFirstWapple;
        g.low = first();
    } else if (Has(text, "shield take")) {
        g.kind = GoalKind::ShieldHits;
        g.tag = ObstacleNamed(text);
    } else if (Has(text, "Crash into")) {
        g.kind = GoalKind::CrashInto;
        g.tag = ObstacleNamed(text);
    } else if (Has(text, "Crash within") && Has(text, "light-speed")) {
        // The narrower crash texts are tested first, since the last crash branch takes whatever
        // else contains "Crash".
        g.kind = GoalKind::CrashAfterLightSpeed;
    } else if (Has(text, "Crash within") && Has(text, "shield")) {
        g.kind = GoalKind::CrashAfterShield;
    } else if (Has(text, "Crash within") || Has(text, "Crash")) {
        // "Crash within 3 s of your wafer turning solid": the wafer turns solid again after each
        // crash's blinking, so crashing often brings it.
        g.kind = GoalKind::CrashOften;
    } else if (Has(text, "End a run with") && Has(text, "wapples")) {
        g.kind = GoalKind::EndWithWapples;
        if (Has(text, "exactly")) {
            // "exactly 77 wapples" gives the range 77..77.
            g.low = g.high = first();
        } else if (n.size() >= 2) {
            // The text must name the lower bound first: "from 100 to 200" gives 100..200.
            g.low = n[0];
            g.high = n[1];
        }
    } else if (Has(text, "End a run with") &&
               (Has(text, "points or fewer") || Has(text, "score from"))) {
        g.kind = GoalKind::EndWithScore;
        if (Has(text, "or fewer")) {
            g.low = 0;
            // "400 points or fewer" gives 0..400.
            g.high = first();
        } else if (n.size() >= 2) {
            g.low = n[0];
            g.high = n[1];
        }
    } else if (Has(text, "Collect") || Has(text, "Score") || Has(text, "Pick up") ||
               Has(text, "Play ") || Has(text, "Pull in") || Has(text, "Beat your high score")) {
        // These everyday words come last so that they cannot claim a text that a more specific
        // phrase above should decide.
        g.kind = GoalKind::Play;
    }
    return g;
}

const char* GoalName(GoalKind kind) {
    // The kind's value is the index, so the names must keep the order of GoalKind; a kind added
    // there needs its name at the same place here.
    static constexpr std::array<const char*, 21> names = {
        "unknown",
        "play",
        "tap the title wafer",
        "keep headstarts",
        "upgrade",
        "choose another wafer",
        "use a headstart",
        "use double wapples",
        "use both boosts",
        "buy wheel spins",
        "spin the wheel",
        "spend cupcakes",
        "use the last choco",
        "wait for the first wapple",
        "crash into",
        "shield hits",
        "crash often",
        "crash after light-speed",
        "crash after the shield",
        "end with wapples",
        "end with a score",
    };
    return names[static_cast<size_t>(kind)];
}

}  // namespace velmora::sim
