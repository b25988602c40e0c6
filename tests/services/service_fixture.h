#pragma once
// A world on a manual clock for the service tests, and a capture of the log lines written while a
// test runs (the services' texts are part of their behaviour).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/world.h"
#include "tests/engine/storage/temp_folder.h"

namespace ws {

struct ServiceFixture : ::testing::Test {
    ManualClock clock;
    World world{&clock};

    // The world clamps a long frame, so time is fed in short ones.
    void Frame(double dt = 0.05) {
        clock.Advance(dt);
        world.Tick();
    }
    void RunFor(double seconds, double dt = 0.05) {
        for (double t = 0; t < seconds - 1e-9; t += dt) Frame(dt);
    }
    int frame() const { return world.time().frameCount; }
};

class LogCapture {
public:
    LogCapture() { Log::SetFile(path_); }
    ~LogCapture() { Log::SetFile(""); }

    // Every line so far, without its level prefix ("[info] ").
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::ifstream in(path_);
        for (std::string line; std::getline(in, line);) {
            size_t cut = line.find("] ");
            lines.push_back(line.rfind('[', 0) == 0 && cut != std::string::npos ? line.substr(cut + 2)
                                                                                : line);
        }
        return lines;
    }
    int CountStartingWith(const std::string& prefix) const {
        int n = 0;
        for (const std::string& line : Lines()) n += line.rfind(prefix, 0) == 0;
        return n;
    }

private:
    TempFolder folder_;
    std::string path_ = folder_ / "log.txt";
};

}  // namespace ws
