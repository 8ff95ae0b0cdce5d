#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/startup/session/process_edges.h"

namespace quorlendix {
namespace {

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Run in a child of its own: closes the descriptors of the mask (bit n for
// descriptor n), opens the closed ones again, and exits with the mask of
// those that went wrong: a closed one not on /dev/null, an open one changed.
[[noreturn]] void CloseThenOpen(unsigned closed)
{
    struct stat devNull {};
    stat("/dev/null", &devNull);
    std::array<struct stat, 3> before{};
    for (int descriptor = 0; descriptor < 3; ++descriptor) {
        fstat(descriptor, &before.at(descriptor));
        if ((closed & (1U << descriptor)) != 0) {
            close(descriptor);
        }
    }
    OpenClosedStandardDescriptors();
    unsigned wrong = 0;
    for (int descriptor = 0; descriptor < 3; ++descriptor) {
        struct stat now {};
        const bool open = fstat(descriptor, &now) == 0;
        const struct stat& expected = (closed & (1U << descriptor)) != 0 ? devNull : before.at(descriptor);
        if (!open || !SameFile(now, expected)) {
            wrong |= 1U << descriptor;
        }
    }
    _exit(static_cast<int>(wrong));
}

class ClosedDescriptors : public testing::TestWithParam<unsigned> {};

TEST_P(ClosedDescriptors, AreOpenedOnDevNullAndTheOthersKept)
{
    EXPECT_EXIT(CloseThenOpen(GetParam()), testing::ExitedWithCode(0), "");
}

// None, each alone, the two outputs (a launcher's usual), and all three.
INSTANTIATE_TEST_SUITE_P(Masks, ClosedDescriptors, testing::Values(0U, 1U, 2U, 4U, 6U, 5U, 7U));

[[noreturn]] void WriteToAPipeNobodyReads()
{
    IgnoreBrokenPipes();
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        _exit(2);
    }
    close(ends[0]);
    const char byte = 'x';
    _exit(write(ends[1], &byte, 1) < 0 && errno == EPIPE ? 0 : 1);
}

TEST(BrokenPipes, FailTheWriteInsteadOfEndingTheProcess)
{
    EXPECT_EXIT(WriteToAPipeNobodyReads(), testing::ExitedWithCode(0), "");
}

[[noreturn]] void PrintThreeLines()
{
    PrintLine("quorlendix: the first");
    PrintLine("");
    PrintLine("the last, with no newline of its own");
    _exit(0);
}

TEST(PrintedLines, EachEndsWithOneNewlineOnStandardError)
{
    EXPECT_EXIT(PrintThreeLines(), testing::ExitedWithCode(0),
                "^quorlendix: the first\n\nthe last, with no newline of its own\n$");
}

}  // namespace
}  // namespace quorlendix
