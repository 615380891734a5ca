// Manager slots: registration, lookup when empty, duplicates, and slots emptied by destruction.
#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "game/flow/scene_singleton.h"

namespace {

class ProbeManager : public SceneSingleton<ProbeManager> {};

}  // namespace

TEST(SceneSingleton, FirstInstanceRegistersAndADuplicateIsRefusedButKept) {
    engine::Runtime runtime;
    engine::LogCapture log;
    auto* first = engine::GameObject::Create("a")->AddComponent<ProbeManager>();
    auto* second = engine::GameObject::Create("b")->AddComponent<ProbeManager>();
    EXPECT_EQ(ProbeManager::Instance(), first);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Duplicate instance of (anonymous namespace)::ProbeManager"));
    engine::DestroyImmediate(&first->gameObject());
    // The slot is empty once its instance is gone; the lookup finds the one left.
    EXPECT_EQ(ProbeManager::Instance(), second);
}

TEST(SceneSingleton, MissingInstanceLogsAndReturnsNull) {
    engine::Runtime runtime;
    engine::LogCapture log;
    EXPECT_EQ(ProbeManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot find the instance of (anonymous namespace)::ProbeManager"));
}

TEST(SceneSingleton, ApplicationQuitEmptiesTheSlot) {
    engine::Runtime runtime;
    engine::LogCapture log;
    auto* object = engine::GameObject::Create("m");
    object->AddComponent<ProbeManager>();
    EXPECT_TRUE(ProbeManager::HasInstance());
    runtime.Quit();
    EXPECT_FALSE(ProbeManager::HasInstance());
}
