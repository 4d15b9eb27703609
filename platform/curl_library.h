// libcurl opened at the first download instead of linked into the program: most runs download
// nothing, and a linked libcurl loads its whole dependency tree (TLS, Kerberos, LDAP, SSH and more) at
// every start. Its entry points are called through this object, from any thread once it is open.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

#include "platform/shared_library.h"

namespace platform {

class CurlLibrary {
  public:
    // Opens the system's libcurl and starts it; null, with `error` set, when it cannot be.
    static std::unique_ptr<CurlLibrary> open(std::string& error);
    ~CurlLibrary();
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;

  private:
    CurlLibrary() = default;

    std::unique_ptr<SharedLibrary> library_;
    void (*globalCleanup_)() = nullptr;
};

}  // namespace platform
