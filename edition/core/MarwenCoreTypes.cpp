#include "base/reflection/Builder.h"
#include "edition/core/IMarwenApplicationSpecificContext.h"
#include "edition/core/MarwenContextProvider.h"
#include "edition/core/MarwenGameController.h"
#include "edition/core/MarwenGameState.h"
#include "edition/core/MarwenSignals.h"
#include "edition/core/MarwenWaitWindowPresenter.h"
#include "edition/core/SectionMarwenStateContext.h"
#include "edition/detail/MarwenTypeParts.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenCoreTypes(Base::Reflection::ModuleBuilder& /*module*/) {}

}  // namespace Velmoor::FV::Marwen::detail
