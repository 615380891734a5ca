// Checks the culture table, lookup by the shapes locale names come in, and the environment read.
#include "engine/core/culture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/core/log.h"

namespace {

// Checks the culture table, how names in different shapes find an entry, and which environment
// variable supplies the name. FromEnvironment only picks a name, SetCurrent matches it to an
// entry, and Current returns that entry. The current culture is shared by the whole process, so it
// is set back to en-US after each test, which the check of the starting culture relies on when it
// runs later.
class CultureTest : public testing::Test {
protected:
    void TearDown() override { engine::Culture::SetCurrent("en-US"); }
};

TEST_F(CultureTest, StartsAsEnUs) { EXPECT_EQ(engine::Culture::Current().name, "en-US"); }

TEST_F(CultureTest, KnowsTheCulturesTheGameShipsIn) {
    struct Expected {
        const char* name;
        const char* group;
        const char* decimal;
        const char* region;
        const char* iso;
        const char* symbol;
    };
    // The French group separator is U+202F, a narrow no-break space, which is easily mistaken for
    // a plain space in test output.
    const Expected cases[] = {
        {"en-US", ",", ".", "US", "USD", "$"},         {"en-GB", ",", ".", "GB", "GBP", "\u00A3"},
        {"de-DE", ".", ",", "DE", "EUR", "\u20AC"},    {"fr-FR", "\u202F", ",", "FR", "EUR", "\u20AC"},
        {"tr-TR", ".", ",", "TR", "TRY", "\u20BA"},    {"pt-BR", ".", ",", "BR", "BRL", "R$"},
        {"ja-JP", ",", ".", "JP", "JPY", "\u00A5"},
    };
    for (const Expected& e : cases) {
        const engine::CultureInfo* c = engine::Culture::Find(e.name);
        // Stops the test here, because the lines below read through the pointer.
        ASSERT_NE(c, nullptr) << e.name;
        EXPECT_EQ(c->name, e.name);
        EXPECT_EQ(c->groupSeparator, e.group) << e.name;
        EXPECT_EQ(c->decimalSeparator, e.decimal) << e.name;
        EXPECT_EQ(c->regionName, e.region) << e.name;
        EXPECT_EQ(c->isoCurrencySymbol, e.iso) << e.name;
        EXPECT_EQ(c->currencySymbol, e.symbol) << e.name;
    }
}

TEST_F(CultureTest, EveryEntryIsSpecificAndUnique) {
    const auto& all = engine::Culture::All();
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].name.size(), 5u) << all[i].name;
        // With two letters, a hyphen and two letters, the region starts at index 3: "de-DE" gives
        // "DE".
        EXPECT_EQ(all[i].name.substr(3), all[i].regionName);
        for (size_t j = i + 1; j < all.size(); ++j) EXPECT_NE(all[i].name, all[j].name);
    }
}

TEST_F(CultureTest, SetCurrentAcceptsPlatformNameShapes) {
    // Case does not matter, an underscore counts as a hyphen, and what follows a dot or @ is
    // dropped. A language alone picks one entry, so "en" gives en-US, and an unlisted region falls
    // back to its language, so "fr-CA" gives fr-FR.
    const std::pair<const char*, const char*> cases[] = {
        {"de-DE", "de-DE"},       {"de_DE.UTF-8", "de-DE"}, {"de", "de-DE"},         {"DE-de", "de-DE"},
        {"tr_TR.UTF-8@x", "tr-TR"}, {"pt-BR", "pt-BR"},     {"pt", "pt-BR"},         {"en_GB", "en-GB"},
        {"en", "en-US"},          {"fr-CA", "fr-FR"},       {"ja_JP.eucJP", "ja-JP"},
    };
    for (const auto& [given, expected] : cases) {
        // Resets first, so a case cannot pass on the culture the previous one left behind.
        engine::Culture::SetCurrent("en-US");
        engine::Culture::SetCurrent(given);
        EXPECT_EQ(engine::Culture::Current().name, expected) << given;
    }
}

TEST_F(CultureTest, UnknownNamesMeanEnUs) {
    for (const char* name : {"C", "POSIX", "", "xx-YY", "-", "C.UTF-8"}) {
        // Starts from another culture, so en-US has to come from the call under test. The capture
        // opens after this line and holds only what that call logs.
        engine::Culture::SetCurrent("de-DE");
        engine::LogCapture log;
        engine::Culture::SetCurrent(name);
        EXPECT_EQ(engine::Culture::Current().name, "en-US") << name;
        // No name at all is no mistake worth a line.
        EXPECT_EQ(log.ContainsSubstring(engine::LogLevel::Info, "using en-US"), *name != '\0') << name;
        // Find does not fall back as SetCurrent does, so its callers must handle null.
        EXPECT_EQ(engine::Culture::Find(name), nullptr) << name;
    }
}

TEST_F(CultureTest, InvariantUsesPlainSeparators) {
    EXPECT_EQ(engine::Culture::Invariant().groupSeparator, ",");
    EXPECT_EQ(engine::Culture::Invariant().decimalSeparator, ".");
}

// Restores the variables it changes, so other tests see the machine's environment.
class ScopedEnvironment {
public:
    ScopedEnvironment() {
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(kNames[i]);
            // Copied into a string before the variable is unset, since the pointer from getenv may
            // not stay valid after the environment changes.
            if (value != nullptr) saved_[i] = value;
            unsetenv(kNames[i]);
        }
    }
    ~ScopedEnvironment() {
        for (int i = 0; i < 3; ++i) {
            if (saved_[i]) {
                setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                // A variable that was not set is removed again, not left holding a value from the
                // test.
                unsetenv(kNames[i]);
            }
        }
    }

    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};

private:
    // Matches kNames by index. An empty optional means the variable was not set.
    std::optional<std::string> saved_[3];
};

TEST_F(CultureTest, EnvironmentIsReadInLocalePrecedence) {
    ScopedEnvironment environment;
    EXPECT_EQ(engine::Culture::FromEnvironment(), "");
    // The variables are set from the weakest up, so each new one has to win over those already
    // there: LANG, then LC_MESSAGES, then LC_ALL.
    setenv("LANG", "pt_BR.UTF-8", 1);
    EXPECT_EQ(engine::Culture::FromEnvironment(), "pt_BR.UTF-8");
    setenv("LC_MESSAGES", "de_DE.UTF-8", 1);
    EXPECT_EQ(engine::Culture::FromEnvironment(), "de_DE.UTF-8");
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(engine::Culture::FromEnvironment(), "de_DE.UTF-8");
    setenv("LC_ALL", "tr_TR.UTF-8", 1);
    EXPECT_EQ(engine::Culture::FromEnvironment(), "tr_TR.UTF-8");
    engine::Culture::SetCurrent(engine::Culture::FromEnvironment());
    EXPECT_EQ(engine::Culture::Current().name, "tr-TR");
    // The C locale names no language, and still wins over the variables below it.
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(engine::Culture::FromEnvironment(), "");
}

}  // namespace
