#include <clocale>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/startup/session/xlib_locale.h"

// Last: its macros (None, Bool, Status) would rename what the test library declares.
#include <X11/Xlib.h>

namespace quorlendix {
namespace {

// The read ahead is worth its thread only in the locale the toolkit takes
// as it starts: the library keeps the tables of one locale, and reads them
// again for another.
struct Case {
    const char* name;
    const char* lcAll;
    const char* lang;
    const char* characterType;  // what the toolkit's own setlocale gives
};

constexpr Case kCases[] = {
    {"RussianPlayer", "ru_RU.UTF-8", nullptr, "ru_RU.UTF-8"},
    {"LangAlone", nullptr, "ru_RU.UTF-8", "ru_RU.UTF-8"},
    {"LcAllOverLang", "C.UTF-8", "ru_RU.UTF-8", "C.UTF-8"},
    {"LocaleTheSystemLacks", "xx_YY.UTF-8", nullptr, "C"},
    {"NoneNamed", nullptr, nullptr, "C"},
};

void SetOrUnset(const char* name, const char* value)
{
    if (value != nullptr) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

class XlibLocaleReadAheadTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("LOCPATH", QUORLENDIX_TEST_LOCALES, 1); }
    void TearDown() override
    {
        std::setlocale(LC_ALL, "C");
        for (const char* name : {"LOCPATH", "LC_ALL", "LC_CTYPE", "LANG"}) {
            unsetenv(name);
        }
    }
};

TEST_F(XlibLocaleReadAheadTest, ReadsInTheLocaleTheToolkitTakes)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::setlocale(LC_ALL, "C");
        unsetenv("LC_CTYPE");
        SetOrUnset("LC_ALL", c.lcAll);
        SetOrUnset("LANG", c.lang);
        {
            XlibLocaleReadAhead readAhead;
            readAhead.start();
            readAhead.await();
        }
        EXPECT_EQ(std::string(std::setlocale(LC_CTYPE, nullptr)), c.characterType);
        // Only the character type, which the tables are of: the toolkit
        // takes the rest as it starts, and until then the game's own
        // numbers keep their point.
        EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), "C");
        EXPECT_TRUE(XSupportsLocale());
    }
}

// Under a limit on memory the library could crash reading the tables,
// where the toolkit would have refused with its line before reading them:
// nothing is read ahead, and the process stays in the C locale until the
// toolkit starts. In a child of its own, as the limit is the process's.
TEST_F(XlibLocaleReadAheadTest, LeavesTheTablesToTheToolkitUnderAMemoryLimit)
{
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        SCOPED_TRACE(resource == RLIMIT_AS ? "ulimit -v" : "ulimit -d");
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            const rlimit generous{rlim_t{1} << 40U, RLIM_INFINITY};
            setrlimit(resource, &generous);
            XlibLocaleReadAhead readAhead;
            readAhead.start();
            readAhead.await();
            _exit(std::string(std::setlocale(LC_CTYPE, nullptr)) == "C" ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the locale was taken under the limit";
    }
}

TEST_F(XlibLocaleReadAheadTest, NeverStartedIsAwaitedAtOnce)
{
    XlibLocaleReadAhead readAhead;
    readAhead.await();
    EXPECT_EQ(std::string(std::setlocale(LC_CTYPE, nullptr)), "C");
}

}  // namespace
}  // namespace quorlendix
