#pragma once

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

inline std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The real program in a process of its own, its data home, config folder and home folder inside `home`,
// so the player's own saved data and settings are never touched and whatever the run leaves there can be
// seen. Its output goes to files beside `home`.
class GameProcess {
public:
    GameProcess(const std::vector<std::string>& args, const std::filesystem::path& home)
        : out(home.parent_path() / "stdout.txt"), err(home.parent_path() / "stderr.txt") {
        child = fork();
        if (child != 0)
            return;
        int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(o, 1);
        dup2(e, 2);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        // The config folder too: a developer's own sinkhole.conf must not change what the run does.
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        // And the state folder, beside the home so that a run's log files are seen apart from its data.
        setenv("XDG_STATE_HOME", (home.parent_path() / "state").c_str(), 1);
        // The cache folder as well (the worlds' walkable ground): a cache is no saved data.
        setenv("XDG_CACHE_HOME", (home.parent_path() / "cache").c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(SINKHOLE_BINARY)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(SINKHOLE_BINARY, argv.data());
        _exit(127);
    }
    ~GameProcess() {
        if (child > 0 && code == NOT_ENDED)
            Stop(SIGKILL);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Waits for the program to end; its exit code, -1 when a signal ended it.
    int Wait() {
        if (code == NOT_ENDED)
            Reap(0);
        return code;
    }
    // Sends `signal` (SIGTERM: the window's close, SIGKILL: a crash) and waits for the end.
    int Stop(int signal) {
        kill(child, signal);
        return Wait();
    }
    // Polls until `done` holds or the program ended or `maxSeconds` passed; whether it holds.
    template <class F> bool Until(F&& done, double maxSeconds = 90.0) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end || Reap(WNOHANG))
                return done();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }
    std::string Out() const { return Slurp(out); }
    std::string Err() const { return Slurp(err); }

private:
    static constexpr int NOT_ENDED = -2;
    bool Reap(int options) {
        int status = 0;
        if (waitpid(child, &status, options) != child)
            return false;
        code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return true;
    }
    std::filesystem::path out, err;
    pid_t child = -1;
    int code = NOT_ENDED;
};
