// The logo scene as an editor would author it: a canvas with the animated mark and the still logo.
#pragma once

namespace engine {
class Scene;
}

class LogoScene {
public:
    LogoScene() = delete;

    static constexpr const char* kName = "LogoScene";

    static void Build(engine::Scene& scene);
};
