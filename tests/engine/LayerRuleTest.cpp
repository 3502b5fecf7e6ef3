// The house's layers, checked on the sources: the engine includes nothing of the game, each
// layer only what lies below it (the game's services below the rest of the game), and SDL is seen
// only inside the desktop backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Rule {
    const char* folder;     // below the repository root
    const char* except;     // a folder inside it the rule leaves alone, or ""
    const char* forbidden;  // what an #include line must not name
    const char* why;
};

// Every "#include" line of the C++ sources below a folder that breaks the rule, with its place.
std::vector<std::string> Breaches(const fs::path& root, const Rule& rule) {
    std::vector<std::string> out;
    const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    const std::regex forbidden(rule.forbidden);
    const fs::path folder = root / rule.folder;
    const std::string except = *rule.except ? (root / rule.except).string() : "";
    if (!fs::exists(folder)) return out;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        const std::string ext = e.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        if (!except.empty() && e.path().string().rfind(except, 0) == 0) continue;
        std::ifstream in(e.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (std::regex_search(line, m, include) && std::regex_search(m[1].str(), forbidden))
                out.push_back(fs::relative(e.path(), root).string() + ":" + std::to_string(n) +
                              ": " + line);
        }
    }
    return out;
}

}  // namespace

TEST(LayerRule, EachLayerIncludesOnlyWhatLiesBelowItAndSdlStaysInItsBackend) {
    const fs::path root = VELMORA_SOURCE_DIR;
    const Rule rules[] = {
        {"engine", "", "^(game|content|platform|app)/", "the engine knows nothing of the game"},
        {"platform", "", "^(game|content|app)/", "services sit below the game"},
        // The game's services report outcomes as values; they never call up into the
        // controllers of the run, the session or the menus.
        {"game/services", "", "^game/(flow|course|player|session|persistence|meta|screens)/",
         "the game's services sit below the rest of the game"},
        {"game", "", "^(content|app)/", "the game sits below its screen's set-up"},
        {"content", "", "^app/", "the set-up sits below the programs"},
        {"engine", "engine/backend/sdl", "^SDL", "SDL only in the desktop backend"},
        {"platform", "", "^SDL", "SDL only in the desktop backend"},
        {"game", "", "^SDL", "SDL only in the desktop backend"},
        {"content", "", "^SDL", "SDL only in the desktop backend"},
        {"app", "", "^SDL", "SDL only in the desktop backend"},
    };
    ASSERT_TRUE(fs::exists(root / "engine" / "core" / "Scene.h"))
        << "sources not found at " << root;
    for (const Rule& r : rules)
        for (const std::string& b : Breaches(root, r)) ADD_FAILURE() << r.why << ": " << b;
}
