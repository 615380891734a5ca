// The command line: accepted values, refused ones with exit code 2, and features not built yet.
#include <gtest/gtest.h>

#include <sstream>

#include "app/runner/app_options.h"

namespace {

// Runs the command-line parser on short argument lists and checks the options it fills, the exit
// code it returns and what it writes to the error stream. Parse gathers all three in a new Parsed
// for each call, so no case sees options left by another. An empty code means the line was
// accepted and the program may go on; a set one is the code to exit with.
struct Parsed {
    std::optional<int> code;
    app::AppOptions options;
    std::string err;
};

Parsed Parse(std::vector<const char*> args) {
    // The program's name takes the first place, as in main's argv, so {"--help"} reaches the
    // parser as two arguments.
    args.insert(args.begin(), "voxel-crew");
    Parsed p;
    std::ostringstream out;
    std::ostringstream err;
    p.code = app::ParseOptions(static_cast<int>(args.size()), args.data(), p.options, out, err);
    p.err = err.str();
    return p;
}

}  // namespace

TEST(AppOptions, ReadsEveryOption) {
    const Parsed p = Parse({"--headless", "--seed", "42", "--data-dir", "/tmp/x", "--game-seconds", "5",
                            "--record", "/tmp/j", "--size", "540x960", "--autoplay", "--until-level", "2"});
    // Stops here on a refusal, since the options would then say nothing; the parser's own message
    // is printed.
    ASSERT_FALSE(p.code) << p.err;
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.seed, 42u);
    EXPECT_EQ(p.options.dataDir, "/tmp/x");
    EXPECT_EQ(p.options.gameSeconds, 5.0);
    EXPECT_EQ(p.options.record, "/tmp/j");
    EXPECT_EQ(p.options.size, glm::ivec2(540, 960));
    EXPECT_TRUE(p.options.autoplay);
    EXPECT_EQ(p.options.untilLevel, 2);
}

TEST(AppOptions, BadCommandLinesExitWithTwoAndNameTheArgument) {
    // The expected text is a substring and not always the argument given: "--until-level 2" is
    // refused for want of "--autoplay", and "--re" matches both names in the record and replay
    // clash. The seed 4294967296 is 2^32, one past the largest unsigned 32-bit value.
    const struct {
        std::vector<const char*> args;
        const char* mentions;
    } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--seed", "abc"}, "--seed"},
        {{"--seed", "-3"}, "--seed"},
        {{"--game-seconds", "-1"}, "--game-seconds"},
        {{"--autoplay", "--until-level", "0"}, "--until-level"},
        {{"--until-level", "2"}, "--autoplay"},
        {{"--size", "12x"}, "--size"},
        {{"--size", "20x20"}, "--size"},
        {{"--screenshot-at", "3"}, "--screenshot"},
        {{"--replay", "/nonexistent/journal"}, "--replay"},
        {{"--record", "a", "--replay", "/"}, "--re"},
        {{"--game-seconds", "nan"}, "--game-seconds"},
        {{"--game-seconds", "inf"}, "--game-seconds"},
        {{"--game-seconds", "-inf"}, "--game-seconds"},
        {{"--game-seconds", "1e400"}, "--game-seconds"},
        {{"--screenshot", "a.png", "--screenshot-at", "nan"}, "--screenshot-at"},
        {{"--screenshot", "a.png", "--screenshot-at", "-0.5"}, "--screenshot-at"},
        {{"--seed", "nan"}, "--seed"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--seed", "1.5"}, "--seed"},
        {{"--autoplay", "--until-level", "-1"}, "--until-level"},
        {{"--autoplay", "--until-level", "nan"}, "--until-level"},
        {{"--autoplay", "--until-level", "inf"}, "--until-level"},
        {{"--size", "-540x960"}, "--size"},
        {{"--size", "nanxinf"}, "--size"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--record", ""}, "--record"},
        {{"--replay", ""}, "--replay"},
        {{"--screenshot", ""}, "--screenshot"},
        {{"--log-level", "verbose"}, "--log-level"},
        {{"--log-level", ""}, "--log-level"},
    };
    for (const auto& c : cases) {
        const Parsed p = Parse(c.args);
        // An empty optional never equals a value, so a line wrongly accepted fails here too.
        // EXPECT lets the remaining cases run.
        EXPECT_EQ(p.code, app::kExitUsage) << c.args[0] << " " << c.args.back();
        EXPECT_NE(p.err.find(c.mentions), std::string::npos) << p.err;
    }
}

// Help succeeds but still sets a code: 0 means stop now, unlike the empty code that lets the
// program start.
TEST(AppOptions, HelpExitsWithZero) { EXPECT_EQ(Parse({"--help"}).code, app::kExitOk); }

TEST(AppOptions, LogLevelIsWarningInAWindowInfoHeadlessUnlessAsked) {
    using L = engine::LogLevel;
    // Without "--log-level" the level follows the mode. An explicit level wins on either side of
    // "--headless": the last row still expects Warning, where "--headless" alone gives Info.
    const struct {
        std::vector<const char*> args;
        L level;
    } cases[] = {
        {{}, L::Warning},
        {{"--headless"}, L::Info},
        {{"--log-level", "info"}, L::Info},
        {{"--log-level", "debug"}, L::Debug},
        {{"--headless", "--log-level", "error"}, L::Error},
        {{"--log-level", "warning", "--headless"}, L::Warning},
    };
    for (const auto& c : cases) {
        const Parsed p = Parse(c.args);
        ASSERT_FALSE(p.code) << p.err;
        EXPECT_EQ(p.options.EffectiveLogLevel(), c.level) << c.args.size();
    }
}
