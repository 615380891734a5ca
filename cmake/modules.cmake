# Helpers that give every library, test and benchmark the same flags and include root.
add_library(vc_flags INTERFACE)
target_compile_options(vc_flags INTERFACE -Wall -Wextra -Wpedantic)
# GCC 12 warns falsely about inlined string and vector copies in optimised builds (its bugs 105329
# and 106199); the debug and sanitizer builds keep both warnings.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(vc_flags INTERFACE $<$<CONFIG:Release>:-Wno-restrict -Wno-stringop-overflow>)
endif()
target_include_directories(vc_flags INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(vc_flags INTERFACE glm::glm)
# Degrees and radians stay explicit; glm must not guess.
target_compile_definitions(vc_flags INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
if(VC_SANITIZE)
  target_compile_options(vc_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                            -fno-sanitize-recover=all)
  target_link_options(vc_flags INTERFACE -fsanitize=address,undefined)
endif()

# vc_library(name [DEPS ...]): a static library of the *.cpp files in the calling folder
# (header-only when the folder has none).
function(vc_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_link_libraries(${name} PUBLIC vc_flags ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE vc_flags ${A_DEPS})
  endif()
endfunction()

# vc_test(name [DEPS ...]): a GoogleTest executable of the *.cpp files in the calling folder.
function(vc_test name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    message(WARNING "${name}: no sources yet in ${CMAKE_CURRENT_SOURCE_DIR}")
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE vc_flags ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE VC_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 120)
endfunction()

# vc_bench(name [DEPS ...]): a Google Benchmark executable of the *.cpp files in the calling folder.
function(vc_bench name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    message(WARNING "${name}: no sources yet in ${CMAKE_CURRENT_SOURCE_DIR}")
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE vc_flags ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
