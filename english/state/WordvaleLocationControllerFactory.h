#pragma once
// The app's location controllers, made at start-up into the Permanent layer (its
// StartAttribute) under ILocationControllerFactory: each of the seven locations' controller.

#include <memory>
#include <optional>
#include <string>

#include "english/learning/MiniGameController.h"
#include "english/state/ILocationControllerFactory.h"
#include "framework/core/services/ServiceBase.h"

namespace Velmoor::App::Wordvale {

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
