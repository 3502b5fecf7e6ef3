/*
 * Makes a uniquely named folder and removes it with its contents when its owner goes.
 */
#include "tests/harness/TempFolder.h"

#include <atomic>
#include <random>

#include <unistd.h>

namespace velmora::test {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("velmora-test-" + std::to_string(::getpid()) + "-" +
                        std::to_string(counter++) + "-" + std::to_string(rd() % 100000));
        std::error_code ec;
        // False for a name already taken, so a folder left by another run is never adopted.
        if (std::filesystem::create_directory(path_, ec)) break;
    }
}

TempFolder::~TempFolder() {
    // The error_code overloads keep the destructor from throwing.
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
}

}  // namespace velmora::test
