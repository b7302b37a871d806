# Helpers that give every module the same shape: sources found by glob (new files need no
# CMake edit), includes rooted at the repository, our warnings as errors.

set(FUNVALE_WARNINGS -Wall -Wextra -Wpedantic -Werror)
# GCC 12's optimiser reports false -Wrestrict overlaps inside std::string (GCC bug 105329) and
# false -Wmaybe-uninitialized reads of engaged std::optional members at -O2 and above.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND FUNVALE_WARNINGS -Wno-restrict -Wno-maybe-uninitialized)
endif()

function(funvale_warnings target)
  target_compile_options(${target} PRIVATE ${FUNVALE_WARNINGS})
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

# funvale_tests(<name> DIR <dir> LIBS <libs>...): one GoogleTest executable per module.
function(funvale_tests name)
  cmake_parse_arguments(ARG "" "DIR" "LIBS;EXCLUDE" ${ARGN})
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
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "FUNVALE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# funvale_bench(<name> SOURCES <files>... LIBS <libs>...)
function(funvale_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  funvale_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY FUNVALE_BENCHES ${name})
endfunction()
