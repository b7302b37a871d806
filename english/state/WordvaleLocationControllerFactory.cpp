/*
 * Turns a mini-game type into a new controller for its location and makes the drawing game's data
 * provider, so a caller that holds the interface needs none of the location headers.
 */
#include "english/state/WordvaleLocationControllerFactory.h"

#include "english/locations/bathroom/BathroomController.h"
#include "english/locations/drawing/DrawingController.h"
#include "english/locations/drawing/DrawingDataProvider.h"
#include "english/locations/emotions/EmotionsController.h"
#include "english/locations/labyrinth/LabyrinthController.h"
#include "english/locations/laundry/LaundryController.h"
#include "english/locations/market/MarketController.h"
#include "english/locations/videocall/VideoCallController.h"

namespace Velmoor::App::Wordvale {

// Makes a new controller on each call and keeps no reference to it, so its lifetime is up to the
// caller.
std::shared_ptr<MiniGameController> WordvaleLocationControllerFactory::CreateController(
    MiniGameType type, const Platform::Ref<MiniGameHeaderDescription>& header) {
  switch (type) {
    case MiniGameType::Labyrinth:
      return std::make_shared<LabyrinthController>(header);
    case MiniGameType::Emotions:
      return std::make_shared<Emotions::EmotionsController>(header);
    case MiniGameType::Market:
      return std::make_shared<Market::MarketController>(header);
    case MiniGameType::Bathroom:
      return std::make_shared<BathroomController>(header);
    case MiniGameType::Laundry:
      return std::make_shared<Laundry::LaundryController>(header);
    case MiniGameType::Drawing:
      return std::make_shared<DrawingController>(header);
    case MiniGameType::VideoCall:
      return std::make_shared<VideoCall::VideoCallController>(header);
    // Customization, Unknown, Cartoons and Songs end here, so a caller must be ready for null.
    default:
      return nullptr;
  }
}

// Typed as IService, which lets the caller handle the provider without knowing its class.
std::shared_ptr<Quarn::Service::IService>
WordvaleLocationControllerFactory::CreateDrawingDataProvider() {
  return std::make_shared<DrawingDataProvider>();
}

}  // namespace Velmoor::App::Wordvale
