#include "platform/loader/SharedLibrary.h"

#include <dlfcn.h>

namespace velmora {

SharedLibrary::SharedLibrary(const std::string& file, Opener open) : file_(file) {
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

}  // namespace velmora
