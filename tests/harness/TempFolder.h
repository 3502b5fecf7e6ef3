#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end
// (made writable again first, for tests that took the write permission away).
#include <filesystem>
#include <string>

namespace velmora::test {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace velmora::test
