// Manager slots: registration, lookup when empty, duplicates, and slots emptied by destruction.
#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "game/flow/scene_singleton.h"

namespace {

class ProbeManager : public SceneSingleton<ProbeManager> {};

}  // namespace

TEST(SceneSingleton, FirstInstanceRegistersAndADuplicateWaitsForItsTurn) {
    engine::Runtime runtime;
    engine::LogCapture log;
    auto* first = engine::GameObject::Create("a")->AddComponent<ProbeManager>();
    auto* second = engine::GameObject::Create("b")->AddComponent<ProbeManager>();
    EXPECT_EQ(ProbeManager::Instance(), first);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Duplicate instance of (anonymous namespace)::ProbeManager"));
    engine::DestroyImmediate(&first->gameObject());
    // The slot is empty once its instance is gone; the duplicate that waited takes it.
    EXPECT_EQ(ProbeManager::Instance(), second);
}

TEST(SceneSingleton, MissingInstanceLogsAndReturnsNull) {
    engine::Runtime runtime;
    engine::LogCapture log;
    EXPECT_EQ(ProbeManager::Instance(), nullptr);
    EXPECT_EQ(ProbeManager::Instance(), nullptr);
    const std::string missing = "Cannot find the instance of (anonymous namespace)::ProbeManager";
    EXPECT_EQ(log.Count(engine::LogLevel::Error, missing), 1);
    // A registration re-arms the line for the next time the slot empties.
    auto* object = engine::GameObject::Create("m");
    object->AddComponent<ProbeManager>();
    engine::DestroyImmediate(object);
    EXPECT_EQ(ProbeManager::Instance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, missing), 2);
}

TEST(SceneSingleton, LookupsNeverWalkTheSceneTree) {
    engine::Runtime runtime;
    engine::LogCapture log;
    // An object made while Awake is held back has not registered yet: it is not found.
    runtime.world().SuspendAwake();
    auto* pending = engine::GameObject::Create("pending")->AddComponent<ProbeManager>();
    EXPECT_FALSE(ProbeManager::HasInstance());
    runtime.world().ResumeAwake();
    EXPECT_EQ(ProbeManager::Instance(), pending);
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
