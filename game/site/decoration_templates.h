// The templates of the site's decoration: the carpet machine with its runway, and the tufts.
#pragma once

namespace engine {
class GameObject;
class TemplateLibrary;
}

class DecorationTemplates {
public:
    DecorationTemplates() = delete;

    static constexpr const char* kCarpetMachine = "CarpetMachine";
    static constexpr const char* kTufts = "Tufts";

    static void Register(engine::TemplateLibrary& templates);
    // Registers them with the current world unless an earlier game scene did.
    static void Install();

private:
    // decoration_templates_carpet.cpp and decoration_templates_tufts.cpp.
    static void BuildCarpetMachine(engine::GameObject& root);
    static void BuildTufts(engine::GameObject& root);
};
