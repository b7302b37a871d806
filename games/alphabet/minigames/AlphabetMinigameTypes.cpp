#include "base/reflection/Builder.h"
#include "games/alphabet/detail/AlphabetTypeParts.h"

namespace Velmoor::App::Alphabet::detail {

void RegisterAlphabetMinigameTypes(Base::Reflection::ModuleBuilder& module) { (void)module; }

}  // namespace Velmoor::App::Alphabet::detail
