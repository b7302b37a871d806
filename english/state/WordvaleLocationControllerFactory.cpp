#include "english/state/WordvaleLocationControllerFactory.h"

#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Wordvale {

void LocationStandInController::OnInitialize() {
  Quarn::LogUtil::Log(*this,
                      "The location " + MiniGameName() + " is not built yet: back to the hub");
  InvokeExit();
}

// Each location puts its controller in its case as it lands.
std::shared_ptr<MiniGameController> WordvaleLocationControllerFactory::CreateController(
    MiniGameType type, const Platform::Ref<MiniGameHeaderDescription>& header) {
  switch (type) {
    case MiniGameType::Market:
    case MiniGameType::Bathroom:
    case MiniGameType::Drawing:
    case MiniGameType::Laundry:
    case MiniGameType::Emotions:
    case MiniGameType::Labyrinth:
    case MiniGameType::VideoCall:
      return std::make_shared<LocationStandInController>(header);
    default:
      return nullptr;
  }
}

std::shared_ptr<Quarn::Service::IService>
WordvaleLocationControllerFactory::CreateDrawingDataProvider() {
  return nullptr;
}

}  // namespace Velmoor::App::Wordvale
