#pragma once
// The inner states of the English game's locations and of the avatar customization. Each owns
// a service layer of its own (MiniGameLayerId) holding the location's controller and its
// companions, built when the state starts and disposed at the end of its stop fade.
//
// Start: remembers the start time, makes the controller (from the ILocationControllerFactory of
// the Permanent layer; the customization makes its window controller), leads its Exit back to
// the hub, adds the layer's services in the state's order, initialises the layer and fades the
// cover out. Stop: reports the whole seconds played with the layer id, fades the cover in, then
// disposes the layer, unloads the English content's level bundles and schedules a new hub. An
// app that ends inside a location disposes its layer first (ServiceLayerKeeper), while the game's
// services its parts release still exist.
// A location without a controller logs and goes back to the hub. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "english/content/GeneralDescription.h"
#include "english/state/WordvaleStateBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Quarn::Service {
class IService;
}

namespace Velmoor::App::Wordvale {

class MiniGameController;
class ILocationControllerFactory;

class MiniGameState : public WordvaleStateBase {
 public:
  ~MiniGameState() override;

  const Platform::Ref<App::Wordvale::MiniGameHeaderDescription>& MiniGameHeaderDescription()
      const noexcept {
    return _miniGameHeaderDescription;
  }
  virtual std::string MiniGameLayerId() const = 0;

  // Both end the state (not forced): the stop leads back to the hub.
  void BackToMainMenu();
  void InvokeToMainMenu();

  // The whole seconds played between the two times, the fraction dropped (59.9 s is 59).
  static std::int32_t PlaySeconds(const Base::DateTime& start, const Base::DateTime& end);

  // The location's state for the type (the seven locations); none for any other type.
  static std::shared_ptr<MiniGameState> Create(
      MiniGameType type, Platform::Ref<App::Wordvale::MiniGameHeaderDescription> header);

 protected:
  explicit MiniGameState(Platform::Ref<App::Wordvale::MiniGameHeaderDescription> header);

  void OnStart() override;
  void OnStop() override;

  // The layer's services in their order, the controller at its place; none when the location
  // has no controller.
  virtual std::vector<std::shared_ptr<Quarn::Service::IService>> CreateServices() = 0;
  // The controller of this state's location, its Exit led back to the hub.
  std::shared_ptr<MiniGameController> CreateController(MiniGameType type);
  std::shared_ptr<ILocationControllerFactory> Factory() const;

 private:
  Platform::Ref<App::Wordvale::MiniGameHeaderDescription> _miniGameHeaderDescription;
  Base::DateTime _gameStartTime;
  bool _layerMade = false;
  // Disposes the layer when the app ends inside the location (ServiceLayerKeeper).
  Platform::Ref<Platform::GameObject> _keeper;
};

// One location each: its type, its layer id and its layer's services (the controller, and
// EngineEventProxy for all but the market; the drawing's page store first).
template <MiniGameType Type>
class LocationMiniGameState final : public MiniGameState {
 public:
  explicit LocationMiniGameState(Platform::Ref<App::Wordvale::MiniGameHeaderDescription> header)
      : MiniGameState(std::move(header)) {}
  std::string MiniGameLayerId() const override;
  std::optional<std::string> LogName() const override;

 protected:
  std::vector<std::shared_ptr<Quarn::Service::IService>> CreateServices() override;
};

using MarketMiniGameState = LocationMiniGameState<MiniGameType::Market>;
using BathroomMiniGameState = LocationMiniGameState<MiniGameType::Bathroom>;
using DrawingMiniGameState = LocationMiniGameState<MiniGameType::Drawing>;
using LaundryMiniGameState = LocationMiniGameState<MiniGameType::Laundry>;
using EmotionsMiniGameState = LocationMiniGameState<MiniGameType::Emotions>;
using LabyrinthMiniGameState = LocationMiniGameState<MiniGameType::Labyrinth>;
using VideoCallMiniGameState = LocationMiniGameState<MiniGameType::VideoCall>;

// The avatar customization, in the layer "CustomizerLayer" (its window controller only).
class CustomizationGameState final : public MiniGameState {
 public:
  CustomizationGameState();
  std::string MiniGameLayerId() const override { return "CustomizerLayer"; }
  std::optional<std::string> LogName() const override { return "CustomizationGameState"; }

 protected:
  void OnStart() override;
  std::vector<std::shared_ptr<Quarn::Service::IService>> CreateServices() override;
};

}  // namespace Velmoor::App::Wordvale
