// Registering the decoration's templates once per world.
#include "game/site/decoration_templates.h"

#include "engine/core/template_library.h"
#include "engine/core/world.h"

void DecorationTemplates::Register(engine::TemplateLibrary& templates) {
    templates.Register(kCarpetMachine, BuildCarpetMachine);
    templates.Register(kTufts, BuildTufts);
}

void DecorationTemplates::Install() {
    engine::TemplateLibrary& templates = engine::World::Current().Templates();
    // The carpet machine's name stands for both templates: Register adds the two together, so
    // finding this one means the tufts are there too.
    if (!templates.Has(kCarpetMachine)) Register(templates);
}
