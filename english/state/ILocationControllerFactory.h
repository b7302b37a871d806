#pragma once
// Where the English hub's location states get their controllers: one MiniGameController per
// location, made with the location's menu header. The app's factory
// (WordvaleLocationControllerFactory, made at start-up into the Permanent layer) gives each
// location its own; a type without a location gets none. Tests put a recording fake in its place.

#include <memory>

#include "english/content/GeneralDescription.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Wordvale {

class MiniGameController;

class ILocationControllerFactory : public virtual Quarn::Service::IService {
 public:
  ~ILocationControllerFactory() override = default;

  // The controller of the location of that type; none when there is none (the state then
  // goes back to the hub).
  virtual std::shared_ptr<MiniGameController> CreateController(
      MiniGameType type, const Platform::Ref<MiniGameHeaderDescription>& header) = 0;
  // The drawing location's page store, added to its layer before the controller; none while
  // the drawing location has none.
  virtual std::shared_ptr<Quarn::Service::IService> CreateDrawingDataProvider() = 0;
};

}  // namespace Velmoor::App::Wordvale
