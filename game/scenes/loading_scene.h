// The scene that holds the loading manager; it stays loaded while the game runs.
#pragma once

namespace engine {
class Scene;
}

class LoadingScene {
public:
    static constexpr const char* kName = "LoadingScene";
    static void Build(engine::Scene& scene);
};
