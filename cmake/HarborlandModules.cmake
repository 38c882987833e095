# A module is one static library built from the sources of one or more folders.
# Modules name their dependencies explicitly, so the layering (app -> content -> game ->
# engine) is enforced by the linker rather than by convention.

function(hl_apply_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual
                                           -Wimplicit-fallthrough)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports out-of-bounds copies inside libstdc++'s own std::string concatenation at
    # -O2 (a known false positive of that release); they say nothing about our code.
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow
                                             -Wno-restrict)
  endif()
  if(HL_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

function(hl_apply_sanitizers target)
  if(HL_SANITIZERS)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# One precompiled header of the standard and third-party headers nearly every file includes,
# shared by all modules (and one with GoogleTest added for the tests). It roughly halves the
# build, which matters on the two-core machines CI may run on.
function(hl_setup_precompiled_headers)
  set(common <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string>
             <string_view> <unordered_map> <vector> <nlohmann/json.hpp> <fmt/format.h>)
  add_library(hl_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
  target_link_libraries(hl_pch PUBLIC nlohmann_json::nlohmann_json spdlog::spdlog fmt::fmt)
  target_compile_definitions(hl_pch PUBLIC SPDLOG_FMT_EXTERNAL)
  target_precompile_headers(hl_pch PRIVATE ${common})
  hl_apply_warnings(hl_pch)
  hl_apply_sanitizers(hl_pch)
  if(HL_BUILD_TESTS)
    add_library(hl_pch_test STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
    target_link_libraries(hl_pch_test PUBLIC hl_pch GTest::gtest GTest::gmock)
    target_precompile_headers(hl_pch_test PRIVATE ${common} <gtest/gtest.h> <gmock/gmock.h>)
    hl_apply_warnings(hl_pch_test)
    hl_apply_sanitizers(hl_pch_test)
  endif()
endfunction()

# Adds every immediate subfolder of the calling folder that has a CMakeLists.txt.
function(hl_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# hl_module(NAME LAYER engine|game|content FOLDERS dir... [DEPS target...] [PRIVATE_DEPS ...])
# Creates the static library hl_NAME (alias harborland::NAME) from every .cpp under the folders
# (relative to the calling folder) and adds it to its layer's umbrella target harborland::LAYER.
# EXCLUDE names subfolders (relative to the calling folder) whose sources belong elsewhere.
function(hl_module name)
  cmake_parse_arguments(ARG "" "LAYER" "FOLDERS;EXCLUDE;DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT ARG_FOLDERS)
    set(ARG_FOLDERS .)
  endif()
  set_property(GLOBAL APPEND PROPERTY HL_LAYER_${ARG_LAYER} hl_${name})
  set(sources "")
  foreach(folder IN LISTS ARG_FOLDERS)
    # Absolute and normalised ("./" dropped), so that the exclusions below can match.
    get_filename_component(dir ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ABSOLUTE)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(excluded IN LISTS ARG_EXCLUDE)
    get_filename_component(dir ${CMAKE_CURRENT_SOURCE_DIR}/${excluded} ABSOLUTE)
    list(FILTER sources EXCLUDE REGEX "^${dir}/")
  endforeach()
  if(sources)
    add_library(hl_${name} STATIC ${sources})
    target_include_directories(hl_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(hl_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS} hl_pch)
    target_precompile_headers(hl_${name} REUSE_FROM hl_pch)
    hl_apply_warnings(hl_${name})
    hl_apply_sanitizers(hl_${name})
  else()
    add_library(hl_${name} INTERFACE)
    target_include_directories(hl_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(hl_${name} INTERFACE ${ARG_DEPS})
  endif()
  add_library(harborland::${name} ALIAS hl_${name})
  hl_record_module(${name} LAYER ${ARG_LAYER} FOLDERS ${ARG_FOLDERS} EXCLUDE ${ARG_EXCLUDE}
                   DEPS ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
endfunction()

# hl_record_module(NAME LAYER layer FOLDERS dir... [EXCLUDE dir...] [DEPS target...])
# Files a module's folders and declared dependencies in the module manifest that the
# include-direction test checks every #include against. hl_module records itself; targets made
# without it (the app, the tools, developer programs) record themselves with this.
function(hl_record_module name)
  cmake_parse_arguments(ARG "" "LAYER" "FOLDERS;EXCLUDE;DEPS" ${ARGN})
  set(folders "")
  foreach(folder IN LISTS ARG_FOLDERS)
    get_filename_component(abs ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ABSOLUTE)
    list(APPEND folders ${abs})
  endforeach()
  set(excluded "")
  foreach(folder IN LISTS ARG_EXCLUDE)
    get_filename_component(abs ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ABSOLUTE)
    list(APPEND excluded ${abs})
  endforeach()
  set(deps "")
  foreach(dep IN LISTS ARG_DEPS)
    if(dep MATCHES "^harborland::(.+)$")
      list(APPEND deps ${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(JOIN folders "," folders)
  list(JOIN excluded "," excluded)
  list(JOIN deps "," deps)
  set_property(GLOBAL APPEND PROPERTY HL_MODULE_MANIFEST
               "${name}|${ARG_LAYER}|${folders}|${excluded}|${deps}")
endfunction()

# hl_test(NAME DEPS target...): one GoogleTest executable test_NAME from the .cpp files of the
# calling folder; its cases are registered with CTest.
function(hl_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} hl_testing GTest::gtest_main GTest::gmock
                                              hl_pch_test)
  target_precompile_headers(test_${name} REUSE_FROM hl_pch_test)
  target_include_directories(test_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  hl_apply_warnings(test_${name})
  hl_apply_sanitizers(test_${name})
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                       WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                       # One variable per property: a list in ENVIRONMENT would be split into
                       # separate properties on the way to the discovered tests.
                       PROPERTIES ENVIRONMENT "HL_RESOURCES=${HL_RESOURCE_DIR}"
                       ENVIRONMENT_MODIFICATION
                       "LSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endfunction()

# hl_bench(NAME SOURCES ... DEPS ...): one Google Benchmark program bench_NAME.
function(hl_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(bench_${name} ${ARG_SOURCES})
  target_link_libraries(bench_${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  hl_apply_warnings(bench_${name})
  hl_apply_sanitizers(bench_${name})
endfunction()

# Creates harborland::engine, harborland::game and harborland::content from their modules.
function(hl_finish_layers)
  foreach(layer engine game content)
    get_property(modules GLOBAL PROPERTY HL_LAYER_${layer})
    add_library(hl_layer_${layer} INTERFACE)
    target_link_libraries(hl_layer_${layer} INTERFACE ${modules})
    add_library(harborland::${layer} ALIAS hl_layer_${layer})
  endforeach()
  get_property(manifest GLOBAL PROPERTY HL_MODULE_MANIFEST)
  list(JOIN manifest "\n" manifest)
  file(WRITE ${CMAKE_BINARY_DIR}/modules.txt "${manifest}\n")
endfunction()

# hl_copy_svg_folder(<target> <folder>): a target that copies resources/<folder>/**.svg into
# the resource folder, where the atlas named after the folder rasterises them at start-up.
function(hl_copy_svg_folder target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/${folder}/*.svg)
  set(outputs "")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/resources/${folder} ${source})
    set(out ${HL_RESOURCE_DIR}/${folder}/${rel})
    add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${out}
                       DEPENDS ${source} COMMENT "Copying ${folder}/${rel}")
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
