/*
 * Runs work in forked children and brings its text back over a pipe. fork starts the child, and
 * finish reads its text to the end and then reaps it. inChild does both at once, while Children
 * keeps each pid and fd so that several run together until collect. A leading "!" marks a failure
 * on the way back.
 */
#include "app/explore/forked.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>

namespace app::explore {

namespace {

bool writeAll(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string readAll(int fd) {
    std::string text;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    return text;
}

bool fork(const std::function<std::string()>& work, int& pid, int& fd, std::string& error) {
    int ends[2];
    if (::pipe(ends) != 0) {
        error = std::string("no pipe: ") + std::strerror(errno);
        return false;
    }
    // Text still buffered here would be copied into the child, which flushes too, and so come out
    // twice.
    std::cout.flush();
    std::cerr.flush();
    pid = ::fork();
    if (pid < 0) {
        error = std::string("cannot fork: ") + std::strerror(errno);
        ::close(ends[0]);
        ::close(ends[1]);
        return false;
    }
    if (pid == 0) {
        ::close(ends[0]);
        const bool written = writeAll(ends[1], work());
        std::cout.flush();
        std::cerr.flush();
        ::_exit(written ? 0 : 1);
    }
    ::close(ends[1]);
    // The parent's write end is closed by now; otherwise readAll would never see the end of the
    // text.
    fd = ends[0];
    return true;
}

std::string finish(int pid, int fd) {
    // Read before waiting: a child with more text than the pipe holds cannot end until it is read.
    std::string text = readAll(fd);
    ::close(fd);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        return std::string("!the game ended on signal ") + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "!the game ended with status " + std::to_string(WEXITSTATUS(status));
    return text;
}

}  // namespace

bool inChild(const std::function<std::string()>& work, std::string& text, std::string& error) {
    int pid = 0, fd = -1;
    if (!fork(work, pid, fd, error)) return false;
    text = finish(pid, fd);
    // `work` can also return a text starting with "!" to report a failure of its own.
    if (!text.empty() && text.front() == '!') {
        error = text.substr(1);
        return false;
    }
    return true;
}

// Reaps the children left over when the owner returns early.
Children::~Children() { collect(); }

bool Children::start(const std::function<std::string()>& work, std::string& error) {
    int pid = 0, fd = -1;
    if (!fork(work, pid, fd, error)) return false;
    running_.push_back({pid, fd});
    return true;
}

std::vector<std::string> Children::collect() {
    std::vector<std::string> texts;
    for (const Child& c : running_) texts.push_back(finish(c.pid, c.fd));
    running_.clear();
    return texts;
}

}  // namespace app::explore
