// The debug log: a bounded tail for `print log`, and a log file that cannot be written is told
// once on standard error while the log goes on.
#include "engine/core/Log.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(Log, KeepsOnlyTheLatestLines) {
    engine::Log log;
    log.set_echo(false);
    const size_t written = engine::Log::kKeptLines * 3 + 7;
    for (size_t i = 0; i < written; ++i)
        log.write("line " + std::to_string(i));
    ASSERT_EQ(log.lines().size(), engine::Log::kKeptLines);
    EXPECT_EQ(log.lines().front(), "line " + std::to_string(written - engine::Log::kKeptLines));
    EXPECT_EQ(log.lines().back(), "line " + std::to_string(written - 1));
}

TEST(Log, AFileThatCannotBeWrittenIsToldOnce) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
    engine::Log log;
    log.set_echo(false);
    ASSERT_TRUE(log.open_file("/dev/full"));
    testing::internal::CaptureStderr();
    for (int i = 0; i < 5; ++i)
        log.write("kept in memory " + std::to_string(i));
    const std::string told = testing::internal::GetCapturedStderr();
    const std::string want = "cannot write the log file /dev/full: No space left on device";
    ASSERT_NE(told.find(want), std::string::npos) << told;
    EXPECT_EQ(told.find(want, told.find(want) + 1), std::string::npos) << told;
    EXPECT_EQ(log.lines().size(), 5u); // the tail still has every line
}

} // namespace
