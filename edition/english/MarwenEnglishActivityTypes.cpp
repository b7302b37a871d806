/*
 * Registers the reflection types of the English activities by passing one module builder through a
 * registration function per activity. No type is declared here directly, so an activity whose
 * function is not called in this list stays unregistered by this entry point.
 */
#include "base/reflection/Builder.h"
#include "edition/detail/MarwenTypeParts.h"
#include "edition/english/detail/EnglishActivityParts.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenEnglishActivityTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterMarwenChooseObjectTypes(module);
  RegisterMarwenFindObjectOnLetterTypes(module);
  RegisterMarwenChooseLetterTypes(module);
  RegisterMarwenPickIguanaTypes(module);
  RegisterMarwenChooseFoodTypes(module);
  RegisterMarwenPlaceAnimalToUfoTypes(module);
  RegisterMarwenMarkObjectTypes(module);
  RegisterMarwenPencilPaintingTypes(module);
  RegisterMarwenPaintObjectWithBucketTypes(module);
  RegisterMarwenPaintOneObjectWithBucketsTypes(module);
  RegisterMarwenMeltIceTypes(module);
  RegisterMarwenMatchObjectsTypes(module);
  RegisterMarwenDrawLetterTypes(module);
}

}  // namespace Velmoor::FV::Marwen::detail
