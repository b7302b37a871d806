#include "base/reflection/Builder.h"
#include "games/dino/detail/DinoTypeParts.h"

namespace Velmoor::App::Dino::detail {

void RegisterDinoPoolTypes(Base::Reflection::ModuleBuilder& module) { (void)module; }

}  // namespace Velmoor::App::Dino::detail
