// The effects' templates, as an editor would have authored them, and their pool entries.
#pragma once

namespace engine {
class TemplateLibrary;
}
class ObjectPooler;

class FeedbackTemplates {
public:
    FeedbackTemplates() = delete;

    static constexpr const char* kPufParticle = "PufParticle";
    static constexpr const char* kDustParticle = "DustParticle";
    static constexpr const char* kMergeParticle = "MergeParticle";
    static constexpr const char* kMergeText = "MergeText";
    static constexpr const char* kMoneyText = "MoneyText";
    static constexpr const char* kPlatformDebris = "PlatformDebris";
    // Not pooled: the game scene places one under its level-end camera.
    static constexpr const char* kConfettiParticle = "ConfettiParticle";
    static constexpr const char* kMergeLabel = "Merged!";

    static void Register(engine::TemplateLibrary& templates);
    static void AddPoolItems(ObjectPooler& pooler);
    // Both, into the current world and its pooler, unless already there (a scene reload).
    static void Install();
};
