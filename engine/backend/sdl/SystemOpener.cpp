/*
 * Hands an address to xdg-open in a child process and returns without waiting for it, so true
 * means only that the program started; a later failure is just logged.
 */
#include "engine/backend/sdl/SystemOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace velmora {

bool OpenWithSystemHandler(const std::string& address) {
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (err != 0) {
        Log::Warn("Cannot open {}: xdg-open did not start ({})", address, std::strerror(err));
        return false;
    }
    // The wait collects the child's exit status so it does not linger as a zombie. The address is
    // copied because the thread outlives this call.
    std::thread([pid, address] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            Log::Warn("xdg-open could not open {}", address);
    }).detach();
    return true;
}

}  // namespace velmora
