#include "app/velmora/ProgramHandOver.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace velmora {

int HandOver(const std::string& subcommand, const std::string& program,
             const std::string& invokedAs, const std::vector<std::string>& words,
             std::ostream& err) {
    namespace fs = std::filesystem;
    // The running executable, not argv[0]: velmora may have been found on the PATH or through a
    // link, and the program beside it is the one built and installed with it.
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        err << "velmora " << subcommand
            << ": cannot find the folder of the velmora program: " << ec.message() << "\n";
        return 1;
    }
    const std::string path = (self.parent_path() / program).string();
    std::vector<std::string> args;
    args.reserve(words.size() + 1);
    args.push_back(invokedAs);
    args.insert(args.end(), words.begin(), words.end());
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    err.flush();
    ::execv(path.c_str(), argv.data());
    const int why = errno;
    err << "velmora " << subcommand << ": cannot run " << path << ": " << std::strerror(why)
        << " (it is built and installed beside velmora)\n";
    return 1;
}

}  // namespace velmora
