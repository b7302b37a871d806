#include "base/reflection/Builder.h"
#include "edition/detail/MarwenTypeParts.h"
#include "edition/english/detail/EnglishActivityParts.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenEnglishActivityTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterMarwenChooseObjectTypes(module);
  RegisterMarwenFindObjectOnLetterTypes(module);
}

}  // namespace Velmoor::FV::Marwen::detail
