#include "app/sim/ReportDrawing.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

extern char** environ;

namespace velmora::sim {

#ifdef __EMSCRIPTEN__
bool DrawReport(const std::string&, const std::string&, std::string& error) {
    // No program can be started from WebAssembly: the figures are written, the page is drawn
    // from them on a desktop with scripts/sim_report.py.
    error = "the report is drawn by the desktop build (scripts/sim_report.py on the figures)";
    return false;
}
#else
bool DrawReport(const std::string& dataFile, const std::string& htmlFile, std::string& error) {
    // The script beside the sources, run directly: no shell reads the file names.
    const std::string script = std::string(VELMORA_SCRIPT_DIR) + "/sim_report.py";
    // Debian's own Python, which python3-matplotlib installs into, before any other on the PATH.
    const char* python = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
    std::vector<std::string> words = {python, script, dataFile, htmlFile};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (int e = posix_spawnp(&pid, python, nullptr, nullptr, argv.data(), environ); e != 0) {
        error = "cannot run python3 for the report: " + std::string(std::strerror(e));
        return false;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) {
            error = "lost the report's drawing: " + std::string(std::strerror(errno));
            return false;
        }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "the report could not be drawn from " + dataFile + " (" + script + " failed)";
        return false;
    }
    return true;
}
#endif

}  // namespace velmora::sim
