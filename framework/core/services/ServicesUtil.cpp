/*
 * Start-up services are found by scanning module types for an attribute, ordered by its priority,
 * then constructed. Candidates from all accepted modules are gathered before sorting, so priority
 * ranks across modules and not just within one. Construction follows the sorted order, and the
 * result keeps it.
 */
#include "framework/core/services/ServicesUtil.h"

#include "base/Any.h"
#include "base/reflection/Module.h"
#include "base/reflection/Type.h"
#include "framework/collections/ArrayExtSorting.h"
#include "framework/core/services/IService.h"
#include "framework/core/services/StartAttribute.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/core/types/TypeUtil.h"

namespace Quarn::Service {

std::vector<ServicesUtil::StartService> ServicesUtil::CollectStartServices(
    const ModuleFilter& moduleFilter) {
  using Marked = TypeUtil::Marked<Base::Reflection::Type, StartAttribute>;
  std::vector<Marked> marked;
  for (const Base::Reflection::Module* module : TypeRegistry::Modules()) {
    if (moduleFilter && !moduleFilter(module)) continue;
    for (const Marked& entry : TypeUtil::GetTypesWithAttribute<StartAttribute>(module)) {
      marked.push_back(entry);
    }
  }

  // Compared without subtracting, so extreme priorities cannot overflow into the wrong order.
  Collections::ArrayExt::Quicksort(marked, [](const Marked& a, const Marked& b) {
    return a.B->Priority < b.B->Priority ? -1 : (a.B->Priority > b.B->Priority ? 1 : 0);
  });

  std::vector<StartService> services;
  for (const Marked& entry : marked) {
    // The instance is made before its type is checked, so the constructor of a marked class that
    // is not a service runs too, and its result is then dropped.
    const Base::Any instance = entry.A->CreateInstance();
    if (!instance.Is<IService>()) continue;
    services.emplace_back(instance.Cast<std::shared_ptr<IService>>(), entry.B->KeyType);
  }
  return services;
}

}  // namespace Quarn::Service
