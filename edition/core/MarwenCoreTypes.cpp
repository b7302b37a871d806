#include "base/reflection/Builder.h"
#include "edition/core/MarwenWaitWindowPresenter.h"
#include "edition/detail/MarwenTypeParts.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenCoreTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace Velmoor::Marwen::Core;
  m.Class<MarwenWaitWindowInformer>("Velmoor.Marwen.Core.MarwenWaitWindowInformer")
      .Base<Velmoor::App::MonoInformerBase>()
      .DefaultConstructor();
}

}  // namespace Velmoor::FV::Marwen::detail
