#pragma once
// The modules a test program registers: the app's fixed part (app/FixedModules.h), then the
// modules the program is built with, in the app's order. tests/CMakeLists.txt writes each
// program's list (funvale_test_modules); a test calls RegisterTestModules where the app calls
// App::RegisterModules(). Repeated calls change nothing.

namespace Velmoor::App::Testing {

void RegisterTestModules();

namespace detail {
// The program's own list, written by the build.
void RegisterProgramModules();
}  // namespace detail

}  // namespace Velmoor::App::Testing
