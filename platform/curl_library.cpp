#include "platform/curl_library.h"

#include <dlfcn.h>

namespace platform {

namespace {

// The library's soname on Linux since libcurl 7.16.
constexpr const char* kLibcurl = "libcurl.so.4";

template <class F>
bool find(void* handle, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(handle, name));
    return out != nullptr;
}

}  // namespace

std::unique_ptr<CurlLibrary> CurlLibrary::open(std::string& error) {
    std::unique_ptr<CurlLibrary> curl(new CurlLibrary());
    curl->handle_ = dlopen(kLibcurl, RTLD_NOW | RTLD_LOCAL);
    if (!curl->handle_) {
        const char* why = dlerror();
        error = std::string("cannot open ") + kLibcurl + ": " + (why ? why : "unknown error");
        return nullptr;
    }
    void* h = curl->handle_;
    CURLcode (*globalInit)(long) = nullptr;
    if (!find(h, "curl_global_init", globalInit) || !find(h, "curl_global_cleanup", curl->globalCleanup_) ||
        !find(h, "curl_easy_init", curl->easyInit) || !find(h, "curl_easy_cleanup", curl->easyCleanup) ||
        !find(h, "curl_easy_setopt", curl->easySetopt) || !find(h, "curl_easy_perform", curl->easyPerform) ||
        !find(h, "curl_easy_getinfo", curl->easyGetinfo) ||
        !find(h, "curl_easy_strerror", curl->easyStrerror)) {
        error = std::string(kLibcurl) + " lacks an entry point the downloads need";
        curl->globalCleanup_ = nullptr;
        return nullptr;
    }
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error = std::string("cannot start ") + kLibcurl;
        curl->globalCleanup_ = nullptr;
        return nullptr;
    }
    return curl;
}

CurlLibrary::~CurlLibrary() {
    if (globalCleanup_) globalCleanup_();
    if (handle_) dlclose(handle_);
}

}  // namespace platform
