#pragma once
// A folder of its own for the running window test's pictures and data, named after the test and
// the process; removed at the end unless FENU_KEEP_SCREENS=1 asks to keep the pictures to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test_support {

inline std::filesystem::path make_shot_folder(const std::string& prefix) {
    namespace fs = std::filesystem;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path dir =
        fs::temp_directory_path() / (prefix + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

inline void drop_shot_folder(const std::filesystem::path& dir) {
    if (!std::getenv("FENU_KEEP_SCREENS")) std::filesystem::remove_all(dir);
}

} // namespace test_support
