#include "base/reflection/Builder.h"
#include "games/alphabet/detail/AlphabetTypeParts.h"
#include "games/alphabet/drawing/AlphabetDrawingController.h"
#include "games/alphabet/drawing/AlphabetDrawingInformer.h"
#include "games/alphabet/drawing/AlphabetDrawingLayerComponent.h"

namespace Velmoor::App::Alphabet::detail {

void RegisterAlphabetDrawingTypes(Base::Reflection::ModuleBuilder& module) { (void)module; }

}  // namespace Velmoor::App::Alphabet::detail
