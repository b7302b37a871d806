#pragma once
// Maps each activity description type to the state class that runs it. Made with a level
// context, it reads the type registry once: every concrete class of the app's modules whose
// direct base is MarwenActivityStateBase<T> is entered under T (two classes for one T fail the
// creation with an argument error). CreateState looks the description's exact run-time type up
// (no base-class fallback) and makes the state over the description and the level context; an
// unknown type is an argument error "Unknown marwen activity type {0}" with the type's name.
// Main thread only.

#include <memory>
#include <unordered_map>

#include "edition/core/MarwenSignals.h"
#include "framework/core/states/SimpleStateMachine.h"

namespace Base::Reflection {
class Type;
}

namespace Velmoor::Marwen::Core {

class LevelMarwenStateContext;

class MarwenActivityStateFactory final {
 public:
  explicit MarwenActivityStateFactory(LevelMarwenStateContext& levelContext);

  std::shared_ptr<Quarn::States::ISimpleState> CreateState(const ActivityRef& activity) const;

  // Description type to state type.
  const std::unordered_map<const Base::Reflection::Type*, const Base::Reflection::Type*>&
  ActivityToStateDictionary() const noexcept {
    return _activityToStateDictionary;
  }

 private:
  LevelMarwenStateContext* _levelContext;
  std::unordered_map<const Base::Reflection::Type*, const Base::Reflection::Type*>
      _activityToStateDictionary;
};

}  // namespace Velmoor::Marwen::Core
