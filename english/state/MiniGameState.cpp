/*
 * Runs a location as one service layer. The start collects the services from the derived state,
 * puts them into the container and uncovers the screen; the stop covers it again, then tears the
 * layer down and schedules the hub. A controller's Exit ends the state, so leaving takes the same
 * path as a failed start. The seven locations are one template whose names and service order are
 * picked at compile time from the type; the customization supplies a window controller instead and
 * reuses the base start and stop.
 */
#include "english/state/MiniGameState.h"

#include <cmath>
#include <utility>

#include "english/customization/AvatarCustomizerWindowController.h"
#include "english/learning/MiniGameController.h"
#include "english/state/ILocationControllerFactory.h"
#include "english/state/ServiceLayerKeeper.h"
#include "english/state/WQkMainMenuState.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Wordvale {

namespace {

using Quarn::LogUtil;
using Quarn::Service::IService;
using Quarn::Service::ServiceContainer;

// Schedules a new hub on the game's inner machine, clearing what was scheduled, not forcing.
void ScheduleHub() {
  const auto game = WordvaleGameState::Instance();
  // Without a game or its inner machine nothing is scheduled.
  if (!game || !game->InGameSM()) return;
  game->InGameSM()->ScheduleState(std::make_shared<WQkMainMenuState>(), true,
                                  Quarn::States::CanEnd::No);
}

}  // namespace

MiniGameState::MiniGameState(Platform::Ref<App::Wordvale::MiniGameHeaderDescription> header)
    : _miniGameHeaderDescription(std::move(header)) {}

MiniGameState::~MiniGameState() = default;

std::int32_t MiniGameState::PlaySeconds(const Base::DateTime& start, const Base::DateTime& end) {
  // Floor goes down for negative spans as well: 59.9 gives 59, but -0.5 gives -1, where the cast
  // alone would give 0.
  return static_cast<std::int32_t>(std::floor((end - start).TotalSeconds()));
}

void MiniGameState::BackToMainMenu() { End(false); }
void MiniGameState::InvokeToMainMenu() { End(false); }

std::shared_ptr<ILocationControllerFactory> MiniGameState::Factory() const {
  // Looked up at each call and not kept, so the state uses the factory registered at that moment.
  return IService::GetOrNull<ILocationControllerFactory>();
}

// Null means that the location cannot open: CreateServices answers it with an empty list, which
// OnStart turns into the way back to the hub.
std::shared_ptr<MiniGameController> MiniGameState::CreateController(MiniGameType type) {
  const auto factory = Factory();
  if (!factory) {
    LogUtil::LogError(*this, "No location controller factory: the location cannot open");
    return nullptr;
  }
  auto controller = factory->CreateController(type, _miniGameHeaderDescription);
  if (!controller) {
    LogUtil::LogError(*this, "No controller for the location " + ToString(type));
    return nullptr;
  }
  // The handler holds the state weakly, so an Exit raised after the state is gone does nothing.
  // Weak() is typed to the base class, hence the cast.
  std::weak_ptr<WordvaleStateBase> weak = Weak();
  controller->Exit().Subscribe([weak] {
    if (const auto self = std::dynamic_pointer_cast<MiniGameState>(weak.lock()))
      self->BackToMainMenu();
  });
  return controller;
}

void MiniGameState::OnStart() {
  // Taken before anything can fail, because a failed start also ends through OnStop, which reads
  // it.
  _gameStartTime = Base::DateTime::Now();
  const std::string layer = MiniGameLayerId();
  auto services = CreateServices();
  if (services.empty()) {
    // Nothing to show: straight back to the hub under the cover.
    End(false);
    return;
  }
  // Tells OnStop that there is a layer to dispose. After a failed start it stays false and the
  // dispose is skipped.
  _layerMade = true;
  for (auto& service : services) ServiceContainer::Add(layer, std::move(service));
  // Comes after the loop, so the layer holds its full set of services before the container
  // initialises it.
  ServiceContainer::InitializeLayer(layer);
  _keeper = ServiceLayerKeeper::Create(layer);
  if (const auto ui = AppContext::UI()) ui->FadeOutAll();
}

void MiniGameState::OnStop() {
  const Base::DateTime now = Base::DateTime::Now();
  Brisola::Analytics::StandardAnalyticTracker::TrackPlaytime(
      MiniGameLayerId(), PlaySeconds(_gameStartTime, now), nullptr);
  // Restarts the count, so another stop would not report the same seconds twice.
  _gameStartTime = now;
  const std::string layer = MiniGameLayerId();
  // The flag and the keeper are moved out of the state and the layer id is copied. The closure
  // captures no this, so it can run at the end of the fade even if the state has been destroyed by
  // then.
  const bool layerMade = std::exchange(_layerMade, false);
  const auto afterCover = [layer, layerMade, keeper = std::exchange(_keeper, {})] {
    // Asked when the fade has ended, not before it: the keeper may have disposed the layer in the
    // meantime.
    if (layerMade && ServiceContainer::HasLayer(layer)) ServiceContainer::Dispose(layer);
    if (keeper) Platform::Object::Destroy(keeper);
    const auto game = WordvaleGameState::Instance();
    // The bundles go after the layer, whose services may use their assets until they are disposed.
    // Without a manager, a game or its content the unloading is skipped, and the hub is scheduled
    // all the same.
    if (const auto manager = Brisola::Funvale::AssetBundles::AssetsManager::Instance();
        manager && game && game->TypedContent())
      manager->UnloadLevelContentBundles(*game->TypedContent(), nullptr);
    ScheduleHub();
  };
  // With no UI there is no fade to wait for, so the teardown runs at once.
  if (const auto ui = AppContext::UI())
    ui->FadeInAll(afterCover);
  else
    afterCover();
}

// ---- the seven locations ----------------------------------------------------------------------

namespace {

// A new location needs a branch here and in StateNameOf, an explicit instantiation below and a
// case in Create.
template <MiniGameType Type>
constexpr const char* LayerOf() {
  if constexpr (Type == MiniGameType::Market) return "MarketLayer";
  if constexpr (Type == MiniGameType::Bathroom) return "BathroomLayer";
  if constexpr (Type == MiniGameType::Drawing) return "DrawingLayer";
  if constexpr (Type == MiniGameType::Laundry) return "LaundryLayer";
  if constexpr (Type == MiniGameType::Emotions) return "EmotionsLayer";
  if constexpr (Type == MiniGameType::Labyrinth) return "LabyrinthLayer";
  if constexpr (Type == MiniGameType::VideoCall) return "VideoCallLayer";
}

template <MiniGameType Type>
constexpr const char* StateNameOf() {
  if constexpr (Type == MiniGameType::Market) return "MarketMiniGameState";
  if constexpr (Type == MiniGameType::Bathroom) return "BathroomMiniGameState";
  if constexpr (Type == MiniGameType::Drawing) return "DrawingMiniGameState";
  if constexpr (Type == MiniGameType::Laundry) return "LaundryMiniGameState";
  if constexpr (Type == MiniGameType::Emotions) return "EmotionsMiniGameState";
  if constexpr (Type == MiniGameType::Labyrinth) return "LabyrinthMiniGameState";
  if constexpr (Type == MiniGameType::VideoCall) return "VideoCallMiniGameState";
}

}  // namespace

template <MiniGameType Type>
std::string LocationMiniGameState<Type>::MiniGameLayerId() const {
  return LayerOf<Type>();
}

template <MiniGameType Type>
std::optional<std::string> LocationMiniGameState<Type>::LogName() const {
  return StateNameOf<Type>();
}

// The order of the list is the order in the layer: the drawing gives store, proxy, controller; the
// market the controller alone; the other five controller, proxy.
template <MiniGameType Type>
std::vector<std::shared_ptr<Quarn::Service::IService>>
LocationMiniGameState<Type>::CreateServices() {
  std::vector<std::shared_ptr<Quarn::Service::IService>> services;
  if constexpr (Type == MiniGameType::Drawing) {
    const auto factory = Factory();
    // A missing store is no failure, the drawing opens without it. A missing controller is one:
    // the empty list returned below drops the services collected so far.
    if (auto pages = factory ? factory->CreateDrawingDataProvider() : nullptr)
      services.push_back(std::move(pages));
    services.push_back(std::make_shared<EngineEventProxy>());
    auto controller = CreateController(Type);
    if (!controller) return {};
    services.push_back(std::move(controller));
  } else {
    auto controller = CreateController(Type);
    if (!controller) return {};
    services.push_back(std::move(controller));
    if constexpr (Type != MiniGameType::Market)
      services.push_back(std::make_shared<EngineEventProxy>());
  }
  return services;
}

// The template's members are defined in this .cpp, so these instantiations give other translation
// units the code to link against. A type left out would fail at link time.
template class LocationMiniGameState<MiniGameType::Market>;
template class LocationMiniGameState<MiniGameType::Bathroom>;
template class LocationMiniGameState<MiniGameType::Drawing>;
template class LocationMiniGameState<MiniGameType::Laundry>;
template class LocationMiniGameState<MiniGameType::Emotions>;
template class LocationMiniGameState<MiniGameType::Labyrinth>;
template class LocationMiniGameState<MiniGameType::VideoCall>;

std::shared_ptr<MiniGameState> MiniGameState::Create(
    MiniGameType type, Platform::Ref<App::Wordvale::MiniGameHeaderDescription> header) {
  switch (type) {
    case MiniGameType::Market:
      return std::make_shared<MarketMiniGameState>(std::move(header));
    case MiniGameType::Bathroom:
      return std::make_shared<BathroomMiniGameState>(std::move(header));
    case MiniGameType::Drawing:
      return std::make_shared<DrawingMiniGameState>(std::move(header));
    case MiniGameType::Laundry:
      return std::make_shared<LaundryMiniGameState>(std::move(header));
    case MiniGameType::Emotions:
      return std::make_shared<EmotionsMiniGameState>(std::move(header));
    case MiniGameType::Labyrinth:
      return std::make_shared<LabyrinthMiniGameState>(std::move(header));
    case MiniGameType::VideoCall:
      return std::make_shared<VideoCallMiniGameState>(std::move(header));
    // A type without a location gives null, so the caller has to check the result.
    default:
      return nullptr;
  }
}

// ---- the customization ------------------------------------------------------------------------

CustomizationGameState::CustomizationGameState() : MiniGameState({}) {}

// The game is told before the base start makes the window controller. Without a game both calls
// are skipped and the window is still made.
void CustomizationGameState::OnStart() {
  if (const auto game = WordvaleGameState::Instance()) {
    game->TrackEnd();
    game->OnCustomizationStarted();
  }
  MiniGameState::OnStart();
}

// Needs no location factory. The list holds the window controller, so the base start does not take
// its empty-list path here.
std::vector<std::shared_ptr<Quarn::Service::IService>> CustomizationGameState::CreateServices() {
  auto window = std::make_shared<AvatarCustomizerWindowController>();
  std::weak_ptr<WordvaleStateBase> weak = Weak();
  window->Exit().Subscribe([weak] {
    if (const auto self = std::dynamic_pointer_cast<MiniGameState>(weak.lock()))
      self->BackToMainMenu();
  });
  return {window};
}

}  // namespace Velmoor::App::Wordvale
