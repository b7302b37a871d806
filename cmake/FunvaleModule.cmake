# Helpers that give every module the same shape: sources found by glob (new files need no
# CMake edit), includes rooted at the repository, our warnings as errors.

set(FUNVALE_WARNINGS -Wall -Wextra -Wpedantic -Werror)
# GCC 12's optimiser reports false -Wrestrict overlaps inside std::string (GCC bug 105329) and
# false -Wmaybe-uninitialized reads of engaged std::optional members at -O2 and above.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND FUNVALE_WARNINGS -Wno-restrict -Wno-maybe-uninitialized)
  # In a unity batch every source is an included file, which this warning takes for a header:
  # it flags each anonymous-namespace type a coroutine frame holds. The plain tree still checks.
  if(FUNVALE_UNITY)
    list(APPEND FUNVALE_WARNINGS -Wno-subobject-linkage)
  endif()
endif()

# Every target of ours passes here, so it is also where a target joins the unity build.
function(funvale_warnings target)
  target_compile_options(${target} PRIVATE ${FUNVALE_WARNINGS})
  if(FUNVALE_UNITY)
    # Deferred to the end of the configure step: some targets get sources after they are made.
    # (A deferred call reads its arguments when it runs, hence the EVAL.)
    cmake_language(EVAL CODE
      "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL funvale_unity_batches [[${target}]])")
  endif()
endfunction()

# Unity build (FUNVALE_UNITY): a target's sources compile FUNVALE_UNITY_BATCH at a time, in one
# translation unit per batch, so the headers they share are parsed once per batch. CMake's own
# unity build includes the sources by absolute path, which puts the clone's folder into
# __FILE__ (GoogleTest's test registration) and defeats the compiler cache for a fresh clone
# elsewhere; these batch files include them by their path under the repository instead.
# A source that cannot share a translation unit sets SKIP_UNITY_BUILD_INCLUSION.
function(funvale_unity_batches target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(target_dir ${target} SOURCE_DIR)
  set(batched "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${target_dir} NORMALIZE OUTPUT_VARIABLE path)
    cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${path} NORMALIZE inside)
    get_source_file_property(skip ${path} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    if(inside AND NOT skip)
      list(APPEND batched ${path})
    endif()
  endforeach()
  list(LENGTH batched total)
  if(total LESS 2)
    return()
  endif()
  set(content "")
  set(count 0)
  set(index 0)
  set(batch_files "")
  foreach(path IN LISTS batched)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${path})
    string(APPEND content "#include \"${relative}\"\n")
    math(EXPR count "${count} + 1")
    if(count EQUAL FUNVALE_UNITY_BATCH)
      funvale_unity_write(${target} ${index} "${content}" batch_files)
      math(EXPR index "${index} + 1")
      set(content "")
      set(count 0)
    endif()
  endforeach()
  if(count GREATER 0)
    funvale_unity_write(${target} ${index} "${content}" batch_files)
  endif()
  set_source_files_properties(${batched} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${batch_files})
endfunction()

# Rewrites a batch file only when its list changed, so that a configure run rebuilds nothing.
function(funvale_unity_write target index content out_files)
  set(file ${CMAKE_BINARY_DIR}/unity/${target}/unity_${index}.cpp)
  set(old "")
  if(EXISTS ${file})
    file(READ ${file} old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE ${file} "${content}")
  endif()
  set(${out_files} ${${out_files}} ${file} PARENT_SCOPE)
endfunction()

# funvale_library(<name> DIR <dir> [EXCLUDE <regex>...] [DEPS <libs>...] [PRIVATE_DEPS <libs>...])
function(funvale_library name)
  cmake_parse_arguments(ARG "" "DIR" "EXCLUDE;DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${ARG_DIR}/*.cpp ${CMAKE_SOURCE_DIR}/${ARG_DIR}/*.h)
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    # A module without sources yet: an interface target keeps dependants building.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  funvale_warnings(${name})
endfunction()

# funvale_tests(<name> DIR <dir> LIBS <libs>... [PROCESSORS <n>] [COST <n>] [POOL <name>]): one
# GoogleTest executable per module; PROCESSORS is how many cores each of its tests takes (default
# 1). A test that mostly waits (a scripted run plays in real time) takes a slot of POOL instead
# of a core, so that it runs beside the others. scripts/test.sh gives ctest the pools ("cpu", one
# slot a job, and "scripted"); a plain ctest ignores them. A parallel ctest without timings of an
# earlier run (a fresh clone) starts the tests of the highest COST first (default 0): give it to
# the few that take minutes, so they don't start last and run on alone.
function(funvale_tests name)
  cmake_parse_arguments(ARG "" "DIR;PROCESSORS;COST;POOL" "LIBS;EXCLUDE" ${ARGN})
  if(NOT ARG_PROCESSORS)
    set(ARG_PROCESSORS 1)
  endif()
  if(ARG_POOL)
    set(resources "${ARG_POOL}:1")
  else()
    set(resources "cpu:${ARG_PROCESSORS}")
  endif()
  if(NOT ARG_COST)
    set(ARG_COST 0)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${ARG_DIR}/*.cpp)
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} funvale_test_support GTest::gtest GTest::gmock)
  funvale_warnings(${name})
  # The widest headers of the tests, parsed once per program: GoogleTest, nlohmann's JSON and,
  # where the program has it, the headless engine fixture with the engine's headers.
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp>)
  if(funvale_platform_testing IN_LIST ARG_LIBS)
    target_precompile_headers(${name} PRIVATE <platform/testing/EngineTest.h>)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "FUNVALE_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
                                  PROCESSORS ${ARG_PROCESSORS} COST ${ARG_COST}
                                  RESOURCE_GROUPS ${resources})
endfunction()

# funvale_bench(<name> SOURCES <files>... LIBS <libs>...)
function(funvale_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  # Each benchmark file keeps its own file-local helpers (frame steps, fixtures): batching them
  # into one unit would make those names clash.
  set_source_files_properties(${ARG_SOURCES} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  # bench/ShippedLayers.h: the app's layer tables for a benchmark's own engine.
  target_compile_definitions(${name} PRIVATE
                             FUNVALE_SHIPPED_RESOURCES="${CMAKE_SOURCE_DIR}/content/Resources")
  funvale_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY FUNVALE_BENCHES ${name})
endfunction()
