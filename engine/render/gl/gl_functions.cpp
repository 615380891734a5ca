// Loading of the GL entry points through the context's own lookup.
#include "engine/render/gl/gl_functions.h"

namespace engine {

std::string GlFunctions::Load(Loader loader) {
#define VC_GL_LOAD(Name, UPPER)                                                     \
    Name = reinterpret_cast<PFNGL##UPPER##PROC>(loader("gl" #Name));                \
    if (!Name) return "gl" #Name;
    VC_GL_FUNCTIONS(VC_GL_LOAD)
#undef VC_GL_LOAD
    return {};
}

}  // namespace engine
