/*
 * Loads libcurl at run time, looks its entry points up by name and then initialises it, so a
 * caller gets either a started library or null. The destructor's body runs before library_ is
 * released, so the cleanup call still finds its code loaded.
 */
#include "platform/curl_library.h"

namespace platform {

namespace {

// The library's soname on Linux since libcurl 7.16.
constexpr const char* kLibcurl = "libcurl.so.4";

}  // namespace

std::unique_ptr<CurlLibrary> CurlLibrary::open(std::string& error) {
    std::unique_ptr<CurlLibrary> curl(new CurlLibrary());
    curl->library_ = SharedLibrary::open(kLibcurl, error);
    if (!curl->library_) return nullptr;
    const SharedLibrary& l = *curl->library_;
    CURLcode (*globalInit)(long) = nullptr;
    if (!l.find("curl_global_init", globalInit) || !l.find("curl_global_cleanup", curl->globalCleanup_) ||
        !l.find("curl_easy_init", curl->easyInit) || !l.find("curl_easy_cleanup", curl->easyCleanup) ||
        !l.find("curl_easy_setopt", curl->easySetopt) || !l.find("curl_easy_perform", curl->easyPerform) ||
        !l.find("curl_easy_getinfo", curl->easyGetinfo) ||
        !l.find("curl_easy_strerror", curl->easyStrerror)) {
        error = std::string(kLibcurl) + " lacks an entry point the downloads need";
        // The destructor runs on this return too, and must not call the global cleanup when the
        // global start has not succeeded.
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
}

}  // namespace platform
