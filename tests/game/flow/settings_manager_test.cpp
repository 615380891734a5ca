// Settings: screen-shape flags, the saved developer switch, remote values with and without a file.
#include <fstream>

#include <gtest/gtest.h>

#include "game/flow/remote_config_manager.h"
#include "game/flow/settings_manager.h"
#include "tests/game/flow/flow_fixture.h"

namespace {

// Covers the settings that are read through static functions of SettingsManager and the remote
// values read through RemoteSettings. Make creates the instance that the static functions look up.
// For remote values a test writes the JSON file first, then calls Make and runs a frame. After
// that RemoteConfigManager holds a service if the file could be used and null if not, and each
// read answers from the service or with the default passed by the caller.
class Settings : public FlowTest {
protected:
    SettingsManager& Make(bool devMode = false) {
        auto* settings = engine::GameObject::Create("settings")->AddComponent<SettingsManager>();
        settings->devMode = devMode;
        return *settings;
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // manager looks for it.
    void WriteRemoteFile(const std::string& text) { std::ofstream(dataDir / "remote_config.json") << text; }
};

}  // namespace

TEST_F(Settings, ScreenShapeFlagsFollowHeightOverWidth) {
    // Height over width is about 1.78, 1.33 and 2.17 in these rows: the squarest screen sets only
    // IsIpad, the longest only IsIPhoneX, and the one between sets neither.
    const struct {
        int width, height;
        bool ipad, iphoneX;
    } cases[] = {{1080, 1920, false, false}, {1536, 2048, true, false}, {1125, 2436, false, true}};
    for (const auto& c : cases) {
        SettingsManager::SetScreenFlags(c.width, c.height);
        EXPECT_EQ(SettingsManager::IsIpad, c.ipad) << c.width << "x" << c.height;
        EXPECT_EQ(SettingsManager::IsIPhoneX, c.iphoneX) << c.width << "x" << c.height;
    }
}

TEST_F(Settings, FlagsAreTakenFromThePlatformScreenOnCreation) {
    engine::HeadlessPlatform tall(1125, 2436, 460);
    engine::Platform::SetCurrent(&tall);
    // The flags are static and may still hold a value from an earlier test. Setting them for an
    // ordinary screen first means that only the creation below can turn IsIPhoneX on.
    SettingsManager::SetScreenFlags(1080, 1920);
    Make();
    EXPECT_TRUE(SettingsManager::IsIPhoneX);
    // The tall platform is a local object, so the fixture's own has to be put back before the test
    // ends, or the current pointer would outlive its target.
    engine::Platform::SetCurrent(&platform);
}

TEST_F(Settings, DevModeDefaultsToTheSceneUntilASavedSwitchSaysOtherwise) {
    EXPECT_FALSE(SettingsManager::DevMode());  // no instance: off
    SettingsManager& settings = Make(true);
    EXPECT_TRUE(SettingsManager::DevMode());
    // Nothing is saved up to here, so the scene's value of true counted. From now on the stored 0
    // wins over it.
    SettingsManager::SetDevMode(false);
    EXPECT_FALSE(SettingsManager::DevMode());
    EXPECT_EQ(store.GetInt("PelloDevMode", -1), 0);
    // Flips the value in force, so the saved 0 becomes 1.
    settings.ChangeDevMode();
    EXPECT_EQ(store.GetInt("PelloDevMode", -1), 1);
}

TEST_F(Settings, VersionTextAndRemoteSettingsComeFromTheInstance) {
    EXPECT_EQ(SettingsManager::VersionText(), "");
    // Without an instance this is null, so a caller has to check it before reading through it.
    EXPECT_EQ(SettingsManager::RemoteSettings(), nullptr);
    SettingsManager& settings = Make();
    settings.versionText = "v0.3";
    settings.remoteSettings.testRemoteValue = 5;
    EXPECT_EQ(SettingsManager::VersionText(), "v0.3");
    ASSERT_NE(SettingsManager::RemoteSettings(), nullptr);
    EXPECT_EQ(SettingsManager::RemoteSettings()->TestRemoteValue(), 5);
}

TEST_F(Settings, WithoutARemoteFileEveryReadGivesItsDefault) {
    SettingsManager& settings = Make();
    settings.remoteSettings.testRemoteValue = 5;
    Frame();
    EXPECT_EQ(RemoteConfigManager::remoteConfigService, nullptr);
    EXPECT_EQ(RemoteSettings::GetInt("TestRemoteValue", 5), 5);
    EXPECT_EQ(RemoteSettings::Get("name", "none"), "none");
    EXPECT_EQ(RemoteSettings::GetDouble("ratio", 0.5), 0.5);
    // Logs the value it ends up with, which without a service is the 5 set above.
    settings.remoteSettings.GetTestRemoteValue();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "TestRemoteValue: 5"));
}

TEST_F(Settings, TheRemoteFileSuppliesTypedValuesAndRefusesWrongKinds) {
    WriteRemoteFile(R"({"TestRemoteValue": 9, "name": "crew", "big": 5000000000, "on": true, "ratio": 0.25})");
    SettingsManager& settings = Make();
    Frame();
    ASSERT_NE(RemoteConfigManager::remoteConfigService, nullptr);
    EXPECT_EQ(settings.remoteSettings.TestRemoteValue(), 9);
    EXPECT_EQ(RemoteSettings::Get("name", ""), "crew");
    // 5000000000 is above 2147483647, the largest 32-bit int. A long read returns it, while the
    // int read further down refuses it, logs the reason and gives its default of 3.
    EXPECT_EQ(RemoteSettings::GetLong("big", 0), 5000000000LL);
    EXPECT_TRUE(RemoteSettings::GetBool("on", false));
    EXPECT_FLOAT_EQ(RemoteSettings::GetFloat("ratio", 0.0f), 0.25f);
    // A whole number is accepted where a double is asked for. The last two checks show the limits:
    // a text is not taken as an int, nor the number 9 as a bool.
    EXPECT_DOUBLE_EQ(RemoteSettings::GetDouble("TestRemoteValue", 0.0), 9.0);
    EXPECT_EQ(RemoteSettings::GetInt("missing", 3), 3);
    // An absent key is a normal case and gives its default silently.
    EXPECT_FALSE(log.ContainsSubstring(engine::LogLevel::Error, "missing"));
    EXPECT_EQ(RemoteSettings::GetInt("big", 3), 3);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "remote_config.json: big: expected a 32-bit integer"));
    EXPECT_EQ(RemoteSettings::GetInt("name", 4), 4);
    EXPECT_FALSE(RemoteSettings::GetBool("TestRemoteValue", false));
}

TEST_F(Settings, AnUnreadableRemoteFileIsLoggedAndLeavesNoService) {
    // The array is cut off before its closing bracket, so it cannot be parsed, and reads fall back
    // to their defaults as they do without a file.
    WriteRemoteFile("[1, 2");
    Make();
    Frame();
    EXPECT_EQ(RemoteConfigManager::remoteConfigService, nullptr);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "remote_config.json: not a JSON object"));
    EXPECT_EQ(RemoteSettings::GetInt("TestRemoteValue", 5), 5);
}
