#include "base/reflection/Builder.h"
#include "games/city/detail/CitylifeTypeParts.h"

namespace Velmoor::App::Citylife::detail {

void RegisterCitylifeBuildingTypes(Base::Reflection::ModuleBuilder& module) { (void)module; }

}  // namespace Velmoor::App::Citylife::detail
