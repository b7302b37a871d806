#include "classroom/activities/kit/WidgetKitTypes.h"

#include "base/reflection/Builder.h"

namespace Velmoor::App::Classroom::detail {

void RegisterWidgetKitTypes(Base::Reflection::ModuleBuilder& module) { (void)module; }

}  // namespace Velmoor::App::Classroom::detail
