#pragma once
// The services that modules declare for creation at start-up with StartAttribute. The start-up
// code adds each returned service to the "Permanent" layer with T = IService and the returned
// key type, before it initialises that layer.

#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "framework/core/utilities/Pair.h"

namespace Base::Reflection {
class Module;
class Type;
}  // namespace Base::Reflection

namespace Quarn::Service {

class IService;

struct ServicesUtil {
  using ModuleFilter = Base::Func<bool, const Base::Reflection::Module*>;
  using StartService = Pair<std::shared_ptr<IService>, const Base::Reflection::Type*>;

  // For every registered module the filter accepts (all when it is empty), in registration
  // order, the types carrying a StartAttribute; sorted by priority with the framework's
  // Quicksort (not stable: equal priorities come in the order its steps leave them); one
  // instance of each through its default constructor, paired with the attribute's KeyType.
  // Instances that are not services are dropped. A marked type without a default constructor,
  // or a constructor that fails, fails the whole call (no service is returned).
  static std::vector<StartService> CollectStartServices(const ModuleFilter& moduleFilter = {});
};

}  // namespace Quarn::Service
