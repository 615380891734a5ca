# The browser build (emscripten): the header-only libraries come from the Debian packages through a
# folder of their own, since the rest of the host's /usr/include is not for wasm.
set(vc_host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${vc_host_headers}/GL)
foreach(dir glm nlohmann stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: scripts/deps.sh installs it")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${vc_host_headers}/${dir} SYMBOLIC)
endforeach()
file(CREATE_LINK /usr/include/GL/glcorearb.h ${vc_host_headers}/GL/glcorearb.h SYMBOLIC)

# What the emscripten release's libc++ 13 lacks of C++20 and the game uses (web-compat/).
include_directories(SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-compat)

add_library(vc_host_headers INTERFACE)
target_include_directories(vc_host_headers SYSTEM INTERFACE ${vc_host_headers})
add_library(glm::glm ALIAS vc_host_headers)
add_library(nlohmann_json::nlohmann_json ALIAS vc_host_headers)

# Exceptions carry the content checks' errors; emscripten turns catching off unless asked.
add_compile_options(-fexceptions)
# clang 14 finds the coroutine types through std::experimental (web-compat/coroutine) and says so.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# Folders only the desktop builds.
set(vc_other_platform_folders engine/platform/sdl2 engine/storage/sqlite app/desktop app/runner
    tools/levelgen tools/modelgen tools/models tools/balance tools/fuzz)
