#pragma once
// The app's location controllers, made at start-up into the Permanent layer (its
// StartAttribute) under ILocationControllerFactory. A location that is not built yet gets a
// LocationStandInController: it logs that the location is missing and leads straight back to
// the hub, so a tap on its tile never leaves the child on an empty screen.

#include <memory>
#include <optional>
#include <string>

#include "english/learning/MiniGameController.h"
#include "english/state/ILocationControllerFactory.h"
#include "framework/core/services/ServiceBase.h"

namespace Velmoor::App::Wordvale {

class LocationStandInController final : public MiniGameController {
 public:
  using MiniGameController::MiniGameController;
  std::optional<std::string> LogName() const override { return "LocationStandInController"; }

 protected:
  void OnInitialize() override;
  void OnCompleteButtonClicked() override { InvokeExit(); }
  void OnResetButtonClicked() override {}
};

class WordvaleLocationControllerFactory final : public Quarn::Service::ServiceBase,
                                                public ILocationControllerFactory {
 public:
  WordvaleLocationControllerFactory() = default;
  std::optional<std::string> LogName() const override {
    return "WordvaleLocationControllerFactory";
  }

  std::shared_ptr<MiniGameController> CreateController(
      MiniGameType type, const Platform::Ref<MiniGameHeaderDescription>& header) override;
  std::shared_ptr<Quarn::Service::IService> CreateDrawingDataProvider() override;
};

}  // namespace Velmoor::App::Wordvale
