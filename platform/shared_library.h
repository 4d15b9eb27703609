// A system library opened when it is first needed (dlopen) instead of linked into the program: a run
// that never needs it then never maps it, its dependencies or the pages its start-up touches.
#pragma once

#include <memory>
#include <string>

namespace platform {

class SharedLibrary {
  public:
    // Null, with `error` set, when the library cannot be opened. `stayLoaded`: the library stays in
    // the process when this object goes, for one whose dependencies hold what they allocate in their
    // globals until the process ends.
    static std::unique_ptr<SharedLibrary> open(const char* soname, std::string& error,
                                               bool stayLoaded = false);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Points `out` at the entry point `name`; false when the library lacks it.
    template <class F>
    bool find(const char* name, F& out) const {
        out = reinterpret_cast<F>(symbol(name));
        return out != nullptr;
    }

  private:
    explicit SharedLibrary(void* handle) : handle_(handle) {}
    void* symbol(const char* name) const;

    void* handle_;
};

}  // namespace platform
