#include "platform/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

extern char** environ;

namespace platform {

XdgBrowser::XdgBrowser(Report report, std::string program)
    : report_(std::move(report)), program_(std::move(program)) {}

void XdgBrowser::open(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        report_("plumbrook: not opening a link that is not http or https");
        return;
    }
    std::string program = program_;
    std::string link = url;
    std::vector<char*> argv{program.data(), link.data(), nullptr};
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        report_("plumbrook: cannot start " + program_ + ": " + std::strerror(error));
        return;
    }
    // The game does not wait for the browser, yet the child must be reaped. xdg-open may stay until
    // the browser closes, perhaps after the game has ended, so the waiting thread is left to run on
    // its own; it holds nothing but the process id.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace platform
