#pragma once
// Pages of the debug menu's "Reset" group for the A/B test sets of the stored server settings:
// clear a set's stored choice, choose one of its options, or choose one of its "Debug" options.
// Each page replaces the whole group. A set whose suitable test forces an option is red and
// cannot be chosen (but can be cleared). Without stored server settings the pages list no sets
// and say so in the log. "Onboarding" also sends the onboarding back to its first run.

#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"

namespace Velmoor::Rarerar::Account {
struct ABTestSet;
}

namespace Velmoor::App {

class DebugButtonController;

struct DebugABTests {
  using AddButton =
      Base::Func<std::shared_ptr<DebugButtonController>, const std::string&, Base::Action<>>;

  static void CreateABTestDebugGroup(AddButton addButton, Base::Action<> onExit);

  // Test by test, without the "Debug" tests: the default option when it has a chance, then the
  // test options; each option once, at its first place.
  static std::vector<std::string> Options(const Rarerar::Account::ABTestSet& set);
  // The first "Debug" test's options.
  static std::vector<std::string> DebugOptions(const Rarerar::Account::ABTestSet& set);
  static bool IsOverridden(const Rarerar::Account::ABTestSet& set);
};

}  // namespace Velmoor::App
