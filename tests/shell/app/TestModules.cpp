/*
 * Forwards to two registrars in turn, so the fixed modules precede the program's.
 */
#include "tests/shell/app/TestModules.h"

#include "app/FixedModules.h"

namespace Velmoor::App::Testing {

void RegisterTestModules() {
  ::App::RegisterFixedModules();
  detail::RegisterProgramModules();
}

}  // namespace Velmoor::App::Testing
