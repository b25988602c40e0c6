#pragma once
// Runs the real game executable headless, as a player's device would run it, for tests that
// check what it leaves behind (the profile file, the run report).
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace ws {

class GameProcess {
public:
    // Starts `woodshop --headless --fixed-dt 1/60 --size 360x640` with `args` on the data folder `dataDir`.
    // `env` adds NAME=VALUE entries to the game's environment.
    GameProcess(const std::string& dataDir, std::vector<std::string> args,
                std::vector<std::string> env = {}) {
        // A small portrait window: the same layout, a quarter of the pixels to draw.
        std::vector<std::string> all = {WOODSHOP_GAME_BINARY, "--headless", "--fixed-dt",
                                        "0.0166667",          "--size",     "360x640",
                                        "--data-dir",         dataDir};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        for (char** e = environ; *e; ++e) envp.push_back(*e);
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    }
    ~GameProcess() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            Wait();
        }
    }
    bool started() const { return pid_ > 0; }

    // The exit code, or -signal when killed.
    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    // Kills it without warning: no pause, no quit, as a phone's OS or a flat battery would.
    void KillAfter(std::chrono::milliseconds delay) {
        std::this_thread::sleep_for(delay);
        kill(pid_, SIGKILL);
        Wait();
    }

private:
    pid_t pid_ = -1;
    bool exited_ = false;
};

inline nlohmann::json ReadJsonFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// The profile document as the game stored it in prefs.json, under "user_data".
inline nlohmann::json ReadProfile(const std::string& dataDir) {
    nlohmann::json prefs = ReadJsonFile(dataDir + "/prefs.json");
    if (!prefs.is_object() || !prefs.contains("user_data") || !prefs["user_data"].is_object())
        return nlohmann::json::value_t::discarded;
    return prefs["user_data"];
}

}  // namespace ws
