/*
 * Builds the map in two stages and then routes its input. Init clones the content and prepares
 * levels, parallax layers and constellations, each step returning quietly when what it needs is
 * absent. InitView gets a touch window from the host and subscribes to its events, which either
 * move the camera or become a ray whose hit DoMapItemAction sorts by component. Constellations
 * move between a free and a used list, and the story's end swaps one for another. Callbacks that
 * need the controller hold it weakly, so one that arrives late does nothing.
 */
#include "games/rocket/map/ZorbitMapController.h"

#include <algorithm>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/scene/ParallaxLayer.h"
#include "games/rocket/ZorbitSelectableLevel.h"
#include "games/rocket/map/IZorbitMapHost.h"
#include "games/rocket/map/ZorbitMapCameraController.h"
#include "games/rocket/map/ZorbitMapComponent.h"
#include "games/rocket/map/ZorbitMapConstellationComponent.h"
#include "platform/engine/GameObject.h"
#include "games/rocket/map/ZorbitMapLevelComponent.h"
#include "games/rocket/map/ZorbitMapNeighbours.h"
#include "games/rocket/map/ZorbitMapObjectComponent.h"
#include "games/rocket/map/ZorbitMapViewController.h"
#include "games/rocket/map/ZorbitMapViewInformer.h"
#include "platform/engine/InputSettings.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/3d/Physics.h"
#include "platform/render/Camera.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Zorbit {

namespace {

constexpr std::string_view kMapLogName = "ZorbitMapController";

void MapLog(const std::string& text) { Quarn::LogUtil::LogPrefix(kMapLogName, text); }

}  // namespace

ZorbitMapController::ZorbitMapController(Platform::Ref<ZorbitMapInformer> informer)
    : ZorbitScreenController(std::move(informer)) {}

ZorbitMapController::~ZorbitMapController() = default;

void ZorbitMapController::Init(const Platform::Ref<Platform::GameObject>& mapTemplate,
                               std::int32_t activeConstellationCount) {
  Platform::Input::SetMultiTouchEnabled(true);
  // Stored before InitMap, because InitConstellations, reached through it, counts up to this
  // value.
  _activeConstellationCount = activeConstellationCount;
  InitMap(mapTemplate);
}

void ZorbitMapController::InitWithCreatedMap(const Platform::Ref<ZorbitMapComponent>& map,
                                             std::int32_t activeConstellationCount) {
  // Set before InitMap, which skips the cloning when given an empty template and prepares the map
  // held here.
  _mapComponent = map;
  Platform::Input::SetMultiTouchEnabled(true);
  _activeConstellationCount = activeConstellationCount;
  InitMap({});
}

void ZorbitMapController::InitMap(const Platform::Ref<Platform::GameObject>& mapTemplate) {
  if (mapTemplate) {
    if (!informer_) {
      Quarn::LogUtil::LogErrorPrefix(kMapLogName, "No map informer to place the map under");
      return;
    }
    const auto map = Quarn::Engine::EngineUtil::Clone(mapTemplate, informer_->Transform());
    _mapComponent =
        map ? map->GetComponent<ZorbitMapComponent>() : Platform::Ref<ZorbitMapComponent>();
    if (!_mapComponent) {
      Quarn::LogUtil::LogErrorPrefix(kMapLogName, "The map template has no ZorbitMapComponent");
      // A clone without the component is removed rather than left in the scene. _mapComponent
      // stays empty, so the three preparation steps below each return at once.
      if (map) Quarn::Engine::EngineUtil::DestroyObject(map);
    } else {
      _mapComponent->Transform()->SetLocalPosition(Platform::Vector3{1.0f, 1.0f, 1.0f});
    }
  }
  // These steps run for a cloned map and for one already in the scene alike.
  InitMapLevels();
  InitMapParallaxLayers();
  InitConstellations();
}

void ZorbitMapController::InitMapLevels() {
  if (!_mapComponent) return;
  const Platform::Ref<ZorbitMapLevelControlComponent> marker =
      informer_ ? informer_->LevelControlPrefab() : Platform::Ref<ZorbitMapLevelControlComponent>();
  Platform::Ref<ZorbitMapLevelComponent> selected;
  for (const auto& level : _mapComponent->GetComponentsInChildren<ZorbitMapLevelComponent>()) {
    level->Init(marker);
    // If several levels are selected, each marker shows its own selection but the camera goes to
    // the last one found.
    if (level->LevelData() && level->LevelData()->Selected()) selected = level;
  }
  if (!selected || !informer_) return;
  if (const auto camera = informer_->CameraController()) camera->LockCamera(selected->Transform());
}

void ZorbitMapController::InitMapParallaxLayers() {
  // The layers are initialised with the map camera, so without an informer or its camera
  // controller they are left as they are.
  if (!_mapComponent || !informer_ || !informer_->CameraController()) return;
  const Platform::Ref<Platform::Camera> camera = informer_->CameraController()->Camera();
  for (const auto& layer :
       _mapComponent
           ->GetComponentsInChildren<Velmoor::Zorbit::Components::ParallaxLayerComponent>())
    layer->Init(camera);
}

void ZorbitMapController::InitConstellations() {
  if (!_mapComponent) return;
  auto all = _mapComponent->GetComponentsInChildren<ZorbitMapConstellationComponent>();
  if (all.empty()) return;
  _freeConstellations = std::move(all);
  _usedConstellations.clear();
  // Init clears both animator flags and makes the fact player, so it has to reach every
  // constellation before any is shown.
  for (const auto& constellation : _freeConstellations) constellation->Init();
  // With 5 constellations and a count of 3, three end up used and two stay free. With a count of
  // 8, all five come out and the last three calls only log. A count of zero or less shows none.
  for (std::int32_t i = 0; i < _activeConstellationCount; ++i) ShowFreeConstellation();
}

void ZorbitMapController::ShowFreeConstellation() {
  // A map with no more constellations than are shown has none left to bring out.
  if (_freeConstellations.empty()) {
    MapLog("ShowFreeConstellation: no free constellation");
    return;
  }
  // The one index serves both to read the element and to erase it, so nothing between the two may
  // change the free list.
  const int index = Platform::Random::Range(0, static_cast<int>(_freeConstellations.size()));
  const Platform::Ref<ZorbitMapConstellationComponent> constellation =
      _freeConstellations[static_cast<std::size_t>(index)];
  constellation->Show();
  _usedConstellations.push_back(constellation);
  _freeConstellations.erase(_freeConstellations.begin() + index);
}

// The finished constellation joins the free list only after the draw, which is why it cannot be
// drawn to replace itself. With A and B used and C and D free, A finishing and D being drawn
// leaves C and A free, B and D used. When none is free, nothing is brought out and the finished
// one simply returns to the free list.
void ZorbitMapController::ShowAnotherConstellation(
    const Platform::Ref<ZorbitMapConstellationComponent>& finished) {
  if (!finished) return;
  MapLog("ShowAnotherConstellation: " + finished->GameObject()->Name());
  finished->Hide();
  ShowFreeConstellation();
  _freeConstellations.push_back(finished);
  std::erase(_usedConstellations, finished);
}

void ZorbitMapController::InitView(::Base::Action<> onComplete) {
  // The default host may be gone once this call returns: its window callback captures only the
  // handler passed to it, not the host.
  const std::shared_ptr<IZorbitMapHost> host =
      _host ? _host : std::make_shared<ZorbitMapNeighbours>();
  const std::weak_ptr<ZorbitMapController> weak =
      std::dynamic_pointer_cast<ZorbitMapController>(this->shared_from_this());
  host->CreateMapView(
      [weak, onComplete = std::move(onComplete)](const Platform::Ref<ZorbitMapViewInformer>& view) {
        const auto self = weak.lock();
        // If the controller has gone before the window arrives, neither the wiring nor onComplete
        // runs.
        if (!self) return;
        if (view) self->InitViewController(view);
        // Without its window the map still uncovers: the child is not left at a black screen.
        if (onComplete) onComplete();
      });
}

void ZorbitMapController::InitView(::Base::Action<> onComplete,
                                   const Platform::Ref<ZorbitMapViewInformer>& viewInformer) {
  if (!viewInformer) {
    // Without a ready window this falls back to the host's, so onComplete may then come later
    // instead of at once.
    InitView(std::move(onComplete));
    return;
  }
  InitViewController(viewInformer);
  if (onComplete) onComplete();
}

void ZorbitMapController::InitViewController(
    const Platform::Ref<ZorbitMapViewInformer>& viewInformer) {
  _viewController = ControllerFactory::Create<ZorbitMapViewController>(viewInformer);
  _viewController->Initialize();
  // Earlier subscriptions are dropped before new ones are added, so a second window does not leave
  // this controller answering the first one as well.
  for (auto& subscription : _viewSubscriptions) subscription.Dispose();
  _viewSubscriptions.clear();
  const Platform::Ref<ZorbitMapCameraController> camera =
      informer_ ? informer_->CameraController() : Platform::Ref<ZorbitMapCameraController>();
  // Weak, because the controller owns the view controller whose events hold these handlers: a
  // shared pointer here would make a cycle that keeps both alive. The camera handlers need only
  // the camera and capture just that.
  const std::weak_ptr<ZorbitMapController> weak =
      std::dynamic_pointer_cast<ZorbitMapController>(this->shared_from_this());
  ZorbitMapViewController& view = *_viewController;
  _viewSubscriptions.push_back(view.OnDragStarted.Subscribe([camera](Platform::Vector3 p) {
    if (camera) camera->OnCameraDragStart(p);
  }));
  _viewSubscriptions.push_back(view.OnDrag.Subscribe([camera](Platform::Vector3 p) {
    if (camera) camera->OnCameraDrag(p);
  }));
  _viewSubscriptions.push_back(view.OnDragFinished.Subscribe([camera](Platform::Vector3 p) {
    if (camera) camera->OnCameraDragFinish(p);
  }));
  _viewSubscriptions.push_back(view.OnZoomStarted.Subscribe([camera] {
    if (camera) camera->OnZoomStart();
  }));
  _viewSubscriptions.push_back(view.OnZoom.Subscribe([camera](float ratio) {
    if (camera) camera->OnZoom(ratio);
  }));
  _viewSubscriptions.push_back(view.OnZoomFinished.Subscribe([camera] {
    if (camera) camera->OnZoomFinish();
  }));
  _viewSubscriptions.push_back(view.OnClicked.Subscribe([weak](Platform::Vector2 p) {
    if (const auto self = weak.lock()) self->OnMapClicked(p);
  }));
  _viewSubscriptions.push_back(view.OnCloseClicked.Subscribe([weak] {
    const auto self = weak.lock();
    if (!self) return;
    self->_viewController = nullptr;
    if (self->OnCloseClicked) self->OnCloseClicked();
  }));
}

void ZorbitMapController::OnMapClicked(const Platform::Vector2& screenPosition) {
  MapLog("OnMapClickedHandler: " + screenPosition.ToString());
  if (!informer_ || !informer_->CameraController()) return;
  const Platform::Ref<Platform::Camera> camera = informer_->CameraController()->Camera();
  if (!camera) return;
  const Platform::Ray ray =
      camera->ScreenPointToRay(Platform::Vector3{screenPosition.x, screenPosition.y, 0.0f});
  Platform::RaycastHit hit;
  // A click that meets no collider within RaycastDistance, 1000 units along the ray, does nothing.
  if (!Platform::Physics::Raycast(ray, hit, RaycastDistance)) return;
  // The components are looked up on the collider's own object, so a clickable item needs its
  // collider and its map component on the same object.
  if (const auto collider = hit.Collider()) DoMapItemAction(collider->Transform());
}

// At most one action follows a click, in a fixed order: level, space object, constellation. The
// level test stands before the bundle check, so planets answer while localized audio is still
// loading and the other two do not.
void ZorbitMapController::DoMapItemAction(const Platform::Ref<Platform::Transform>& hit) {
  if (!hit) return;
  MapLog(hit->GameObject()->Name());
  if (const auto level = hit->GetComponent<ZorbitMapLevelComponent>()) {
    // A marker without level data passes an empty Ref to the handler.
    if (OnLevelClicked) OnLevelClicked(level->LevelData());
    return;
  }
  if (!LocalizedBundlesLoaded()) {
    MapLog("The localized bundles are still loading: the map's objects wait");
    return;
  }
  if (const auto object = hit->GetComponent<ZorbitMapObjectComponent>()) {
    // Remembered so that Destroy can reach the object whose fact was asked for last.
    _currentMapObject = object;
    object->PlayFact();
    return;
  }
  if (const auto constellation = hit->GetComponent<ZorbitMapConstellationComponent>()) {
    _currentConstellation = constellation;
    const std::weak_ptr<ZorbitMapController> weak =
        std::dynamic_pointer_cast<ZorbitMapController>(this->shared_from_this());
    // The constellation keeps this handler until its take-back animation ends, which may be after
    // the controller is gone, hence the weak pointer.
    constellation->Play([weak](const Platform::Ref<ZorbitMapConstellationComponent>& finished) {
      if (const auto self = weak.lock()) self->ShowAnotherConstellation(finished);
    });
  }
}

// Asked afresh at each click and not cached, so the map's objects begin to answer as soon as
// loading is done.
bool ZorbitMapController::LocalizedBundlesLoaded() const {
  if (_host) return _host->AllLocalizedBundlesLoaded();
  return ZorbitMapNeighbours().AllLocalizedBundlesLoaded();
}

void ZorbitMapController::Destroy() {
  if (_currentConstellation) _currentConstellation->Destroy();
  if (_currentMapObject) _currentMapObject->Destroy();
  Platform::Input::SetMultiTouchEnabled(false);
  // Disposed before Close, so that events raised while the window closes no longer reach this
  // controller.
  for (auto& subscription : _viewSubscriptions) subscription.Dispose();
  _viewSubscriptions.clear();
  // The member is emptied before Close runs. After a click on the close button it is already null,
  // and nothing is closed here.
  if (const auto view = std::exchange(_viewController, nullptr)) view->Close();
  ZorbitScreenController::Destroy();
}

}  // namespace Velmoor::App::Zorbit
