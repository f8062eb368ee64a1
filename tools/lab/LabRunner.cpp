/*
 * Plays jobs in forked child processes and gathers their rows through pipes. RunLabJobs tops up
 * the running children, waits in poll for output, and when a pipe ends it reaps the child and
 * decodes the collected text. Start makes the pipe and the child, and PlayInChild plays the match
 * and writes the row. The callbacks run in the parent, one at a time, so they need no locks among
 * themselves.
 */
#include "LabRunner.h"

#include "LabMatch.h"

#include "engine/core/Debug.h"

#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <map>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One live child: `job` indexes the job list, `fd` is the parent's read end, and `text` grows
// until the pipe ends, since a row can arrive in several reads.
struct Running {
    size_t job = 0;
    pid_t pid = -1;
    int fd = -1;
    std::string text;
};

// The child's side: play, write the row, leave without running the parent's exit handlers.
[[noreturn]] void PlayInChild(const LabJob& job, int fd) {
    Debug::SetConsoleLevel(LogLevel::Error);
    LabRow row = PlayLabMatch(job);
    // A forked child starts with its CPU counters at zero and plays one match, so user plus system
    // time here is the cost of that match.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    row.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::string text = row.Encode() + "\n";
    const char* at = text.data();
    size_t left = text.size();
    // A pipe may take only part of a long row at once, so the loop goes on from where the last
    // write stopped.
    while (left > 0) {
        ssize_t n = write(fd, at, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            _exit(3);
        at += n;
        left -= static_cast<size_t>(n);
    }
    close(fd);
    _exit(0);
}

std::optional<Running> Start(const std::vector<LabJob>& jobs, size_t index, std::string& why) {
    int fds[2];
    if (pipe(fds) != 0) {
        why = std::string("pipe: ") + std::strerror(errno);
        return std::nullopt;
    }
    pid_t pid = fork();
    if (pid < 0) {
        why = std::string("fork: ") + std::strerror(errno);
        close(fds[0]);
        close(fds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        close(fds[0]);
        PlayInChild(jobs[index], fds[1]);
    }
    // The parent must drop its copy of the write end: while it is open, the pipe never reports its
    // end and the match would never count as over.
    close(fds[1]);
    return Running{index, pid, fds[0], {}};
}

// Reads what is there; false once the child has closed its end.
bool ReadSome(Running& r) {
    // An interrupted read says nothing about the pipe, so it counts as still open; an end of file
    // or another error closes it.
    char buffer[65536];
    ssize_t n = read(r.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
        return true;
    if (n <= 0)
        return false;
    r.text.append(buffer, static_cast<size_t>(n));
    return true;
}

} // namespace

std::vector<LabRow> RunLabJobs(const std::vector<LabJob>& jobs, const LabRunOptions& options) {
    // Matches end in no fixed order; keying by job index lets the map hand them back in job order.
    std::map<size_t, LabRow> rows;
    std::vector<Running> running;
    size_t next = 0;
    int done = 0;
    int total = static_cast<int>(jobs.size());
    auto fail = [&](const LabJob& job, const std::string& why) {
        done++;
        if (options.failed)
            options.failed(job, why);
    };
    while (next < jobs.size() || !running.empty()) {
        // A `parallel` of 0 or less is taken as 1, as otherwise no match would ever start.
        while (next < jobs.size() && static_cast<int>(running.size()) < std::max(options.parallel, 1)) {
            std::string why;
            if (std::optional<Running> r = Start(jobs, next, why))
                running.push_back(std::move(*r));
            else
                fail(jobs[next], why);
            next++;
        }
        std::vector<pollfd> polls;
        for (const Running& r : running)
            polls.push_back(pollfd{r.fd, POLLIN, 0});
        if (poll(polls.data(), polls.size(), -1) < 0 && errno != EINTR)
            break;
        // Going backwards keeps running[i] and polls[i] in step: erasing an entry shifts only
        // those already handled.
        for (size_t i = running.size(); i-- > 0;) {
            // A hang-up still leads to a read, because the pipe may hold output the child wrote
            // before it left.
            if (!(polls[i].revents & (POLLIN | POLLHUP | POLLERR)) || ReadSome(running[i]))
                continue;
            Running r = std::move(running[i]);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            close(r.fd);
            int status = 0;
            while (waitpid(r.pid, &status, 0) < 0 && errno == EINTR) {
            }
            LabRow row;
            std::string why;
            // The exit status comes before the text, since a child that died may have left only
            // part of a row.
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                fail(jobs[r.job], WIFSIGNALED(status)
                                      ? fmt::format("the match's process died of signal {}", WTERMSIG(status))
                                      : fmt::format("the match's process exited with {}", WEXITSTATUS(status)));
            } else if (!LabRow::Decode(r.text, row, why)) {
            } else if (!LabRow::Decode(r.text, row, why)) {
                fail(jobs[r.job], "unreadable result: " + why);
            } else {
                // `done` includes failed matches. The callback must see the row before it is moved
                // into the map.
                done++;
                if (options.finished)
                    options.finished(row, done, total);
                rows.emplace(r.job, std::move(row));
            }
        }
    }
    std::vector<LabRow> ordered;
    for (auto& [index, row] : rows)
        ordered.push_back(std::move(row));
    return ordered;
}
