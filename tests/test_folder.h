#pragma once
// A temporary folder of the running test's own, named after the process and the test
// (/tmp/nf_4711/Suite.Name), so that tests run in parallel, and two checkouts testing at once,
// never share one. It starts empty and is removed with everything in it when it goes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

class TestFolder {
public:
    TestFolder() : path_(makePath()) {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        std::filesystem::create_directories(path_, ec);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    ~TestFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        // The process's own folder goes with its last test folder.
        std::filesystem::remove(path_.parent_path(), ec);
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    static std::filesystem::path makePath() {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string test = info ? std::string(info->test_suite_name()) + "." + info->name() : "outside_a_test";
        // Parameterised tests carry '/' in their names.
        for (char& c : test) {
            if (c == '/') c = '_';
        }
        return std::filesystem::temp_directory_path() / ("nf_" + std::to_string(::getpid())) / test;
    }

    std::filesystem::path path_;
};
