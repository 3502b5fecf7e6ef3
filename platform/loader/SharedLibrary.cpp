#include "platform/loader/SharedLibrary.h"

#include <dlfcn.h>

namespace velmora {

SharedLibrary::SharedLibrary(const std::string& file, Opener open, Closer close)
    : file_(file), close_(close ? close : &dlclose) {
    if (!open) {
        // Asked without loading anything: a library the process already holds stays when this
        // one is closed.
        if (void* resident = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
            wasResident_ = true;
            dlclose(resident);
        }
    }
    dlerror();  // so that the reason read below is this opening's
    // RTLD_NOW: a library lacking a function its own code needs is found out here, not in the
    // middle of a request.
    handle_ = (open ? open : &dlopen)(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        failure_ = file + " could not be loaded" + (why ? std::string(": ") + why : "");
    }
}

void* SharedLibrary::Symbol(const char* name) {
    if (!handle_) return nullptr;
    // Looked up through the handle, so the library's own dependencies are searched too (glib's
    // functions come by way of libnotify).
    void* found = dlsym(handle_, name);
    if (!found && failure_.empty()) failure_ = file_ + " has no " + name;
    return found;
}

void SharedLibrary::Close() {
    if (handle_) close_(handle_);
    handle_ = nullptr;
}

}  // namespace velmora
