#pragma once
// SharedLibrary: a system library opened while the game runs rather than linked into it, for the
// services a player may never use in a session (the web, desktop bubbles). Linking them would map
// and relocate their whole families of libraries at every start. The library is never closed:
// the threads and global state such libraries set up may outlive any one caller, and a linked
// library would stay for the whole process too.
#include <string>

namespace velmora {

class SharedLibrary {
  public:
    // How a file is opened: dlopen unless a test counts or refuses the openings.
    using Opener = void* (*)(const char* file, int flags);

    SharedLibrary(const std::string& file, Opener open);

    bool Opened() const { return handle_ != nullptr; }
    // Why the library or one of its functions could not be had; empty while all is well.
    const std::string& failure() const { return failure_; }

    // Fills `function` with the library's `name`. A missing one makes the library unusable: the
    // first such name is kept in failure().
    template <class Function>
    void Find(const char* name, Function& function) {
        function = reinterpret_cast<Function>(Symbol(name));
    }

  private:
    void* Symbol(const char* name);

    std::string file_;
    void* handle_ = nullptr;
    std::string failure_;
};

}  // namespace velmora
