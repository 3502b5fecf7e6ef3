#pragma once
// SharedLibrary: a system library opened while the game runs rather than linked into it, for the
// services a player may never use in a session (the web, desktop bubbles), or only now and then
// (the game service's records). Linking them would map and relocate their whole families of
// libraries at every start. A library is closed only when its owner says so (Close): the threads
// and global state libraries like libcurl set up may outlive any one caller, and a linked library
// would stay for the whole process too; one that keeps nothing between its callers' uses (SQLite)
// can be let go between them.
#include <string>

namespace velmora {

class SharedLibrary {
  public:
    // How a file is opened and closed: dlopen and dlclose unless a test counts or refuses the
    // openings.
    using Opener = void* (*)(const char* file, int flags);
    using Closer = int (*)(void* handle);

    SharedLibrary(const std::string& file, Opener open, Closer close = nullptr);

    bool Opened() const { return handle_ != nullptr; }
    // Whether the process had the library loaded already when this one opened it (linked, or
    // opened by another part of the program): closing this one then leaves it where it was.
    bool WasResident() const { return wasResident_; }
    // Why the library or one of its functions could not be had; empty while all is well.
    const std::string& failure() const { return failure_; }

    // Fills `function` with the library's `name`. A missing one makes the library unusable: the
    // first such name is kept in failure().
    template <class Function>
    void Find(const char* name, Function& function) {
        function = reinterpret_cast<Function>(Symbol(name));
    }

    // Lets go of the library: unless the process holds it elsewhere, its pages are unmapped, so
    // nothing found in it may be called after.
    void Close();

  private:
    void* Symbol(const char* name);

    std::string file_;
    Closer close_;
    void* handle_ = nullptr;
    bool wasResident_ = false;
    std::string failure_;
};

}  // namespace velmora
