#pragma once
// The debug and reset paths that clear or force A/B choices of the app's account: each change
// is followed by an immediate user update (so the backend holds the same choices), after which
// every named set is logged as "[ABTest] <set> new value '<option as then stored>'".
// ResetWithoutServer chooses again at once, without the backend.

#include <string>
#include <vector>

namespace Velmoor::Rarerar::Account {

struct AbTestResetHelper {
  static void Reset(const std::vector<std::string>& setNames);
  static void Set(const std::string& setName, const std::string& value);
  // Every stored choice.
  static void ResetAllAbTest();
  static void ResetWithoutServer(const std::string& setName);
};

}  // namespace Velmoor::Rarerar::Account
