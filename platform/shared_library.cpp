/*
 * Wraps one dlopen handle: an object is made only around a handle that opened, and its destructor
 * closes it.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

namespace platform {

std::unique_ptr<SharedLibrary> SharedLibrary::open(const char* soname, std::string& error, bool stayLoaded) {
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL | (stayLoaded ? RTLD_NODELETE : 0));
    if (!handle) {
        // dlerror clears its message on reading, so it is called once and kept.
        const char* why = dlerror();
        error = std::string("cannot open ") + soname + ": " + (why ? why : "unknown error");
        return nullptr;
    }
    return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle));
}

SharedLibrary::~SharedLibrary() { dlclose(handle_); }

void* SharedLibrary::symbol(const char* name) const { return dlsym(handle_, name); }

}  // namespace platform
