#pragma once
// A fresh folder per test, removed afterwards; named after the test and the process so parallel
// test processes never share one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace ws {

struct TempFolder {
    std::string path;
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        static int made = 0;  // several folders in one test
        name += "-" + std::to_string(::getpid()) + "-" + std::to_string(++made);
        path = (std::filesystem::temp_directory_path() / ("woodshop-" + name)).string();
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
};

}  // namespace ws
