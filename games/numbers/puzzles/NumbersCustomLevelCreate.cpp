/*
 * Chooses the controller class for a custom level from its Controller value and has the factory
 * build it around the given view.
 */
#include <string>

#include "framework/core/logging/LogUtil.h"
#include "games/numbers/NumbersLevel.h"
#include "games/numbers/NumbersViewInformer.h"
#include "games/numbers/puzzles/SelectNumberLevelController.h"
#include "games/numbers/puzzles/SelectVariantLevelController.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Numbers {

std::shared_ptr<LevelControllerBase> NumbersCustomLevel::Create(
    const Platform::Ref<NumbersViewInformer>& view) {
  switch (Controller) {
    case CustomController::NumbersSelectVariantController:
      return ControllerFactory::CreateCustomController<SelectVariantLevelController>(view);
    case CustomController::NumbersSelectNumberController:
      return ControllerFactory::CreateCustomController<SelectNumberLevelController>(view);
  }
  // Reached when the stored value matches neither enumerator. The number goes into the log, and
  // the caller has to cope with a null controller.
  Quarn::LogUtil::LogError("Numbers level " + Name() + " has an unknown controller kind " +
                           std::to_string(static_cast<std::int32_t>(Controller)));
  return nullptr;
}

}  // namespace Velmoor::App::Numbers
