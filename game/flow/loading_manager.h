// Loads the permanent scenes once at start-up and swaps the level scene for every new attempt.
#pragma once

#include <string>
#include <vector>

#include "game/flow/scene_singleton.h"

class LoadingManager : public SceneSingleton<LoadingManager> {
public:
    // Set by the scene.
    std::vector<std::string> permanentScenes;
    std::string initialScene;
    // The level scene loaded now; empty until the first one is asked for.
    std::string currentScene;

    void InitializeLoading();
    void HandlePermanentScenes();
    void HandleInitialScene();
    static bool IsSceneOpen(const std::string& name);
    // Unloads the current level scene (pooled copies go home first) and loads `name` beside
    // the permanent scenes. Neither waits for the other.
    static void LoadScene(const std::string& name);

    void Awake() override;
};
