#include "base/reflection/Builder.h"
#include "games/safari/detail/SafariTypeParts.h"

namespace Velmoor::App::Safari::detail {

void RegisterSafariModelTypes(Base::Reflection::ModuleBuilder& module) { (void)module; }

}  // namespace Velmoor::App::Safari::detail
