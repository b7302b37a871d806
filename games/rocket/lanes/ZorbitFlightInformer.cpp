/*
 * Sets up a flight in one pass and afterwards reports the rocket's distance every frame. Init
 * passes the camera to the background, clones the planet, and prepares facts, lanes and rocket in
 * turn. Most scene references are optional: a missing one skips its step and the rest still runs.
 */
#include "games/rocket/lanes/ZorbitFlightInformer.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/scene/ParallaxLayer.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/rocket/ZorbitSelectableLevel.h"
#include "games/rocket/lanes/GameObjectVerticalTileGenerator.h"
#include "games/rocket/lanes/ZorbitConstantMovement.h"
#include "games/rocket/lanes/ZorbitFlightObjectComponent.h"
#include "games/rocket/lanes/ZorbitObjectFXComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/render/Camera.h"

namespace Velmoor::App::Zorbit {

ZorbitFlightInformer::ZorbitFlightInformer() = default;
ZorbitFlightInformer::~ZorbitFlightInformer() = default;

void ZorbitFlightInformer::Init(const std::vector<Platform::Ref<ZorbitRocketItemConfig>>& items,
                                const Platform::Ref<ZorbitSelectableLevel>& levelData,
                                Base::Action<float> onUpdateDistanceAction) {
  // Sets only the base of the speed; boosts change it through modifiers on the same property.
  if (CameraMover) CameraMover->Speed()->SetInitial(CameraSpeed);
  OnUpdateDistanceAction = std::move(onUpdateDistanceAction);
  Platform::Ref<ZorbitFlightInformer> self(this);
  if (ObjectsCollector)
    ObjectsCollector->Init([self](Platform::Ref<Platform::Collider> collider) {
      // The collector keeps this callback after Init returns, so the informer is checked on each
      // pickup.
      if (self) self->ObjectCollectorPickedUpHandler(collider);
    });
  _fxsPool.clear();

  if (BackgroundHolder) {
    for (const auto& layer :
         BackgroundHolder
             ->GetComponentsInChildren<Velmoor::Zorbit::Components::ParallaxLayerComponent>())
      layer->Init(GameCamera);
    // Each generator lays out its tiles inside Init, so the background is covered before the first
    // LateUpdate. Without a camera it would lay out nothing.
    for (const auto& generator :
         BackgroundHolder->GetComponentsInChildren<GameObjectVerticalTileGenerator>())
      generator->Init(GameCamera);
  }
  // A missing level is logged but does not stop the flight: the fact below stays empty and the
  // lanes and rocket are still set up.
  if (!levelData) {
    Quarn::LogUtil::LogError(*this, "The flight has no level: no planet and no fact fragments");
  } else if (PlanetHolder && levelData->Planet()) {
    Quarn::Engine::EngineUtil::Clone(levelData->Planet(), PlanetHolder);
  }

  Platform::Ref<ZorbitFlightObjectComponent> fact;
  if (levelData && levelData->Object())
    fact = levelData->Object()->GetComponent<ZorbitFlightObjectComponent>();
  InitFactsGenerator(fact);

  // The starting lane is stored before InitRocket runs, so the index is already set when the
  // rocket is built.
  _currentRocketLineIndex = InitLines();
  InitRocket(items);
  if (IsTutorialRun() && TutorialLetsGo) Quarn::Sound::SoundUtil::PlayInstance(TutorialLetsGo);
}

void ZorbitFlightInformer::Update() {
  // The distance is worked out only when someone listens.
  if (OnUpdateDistanceAction) OnUpdateDistanceAction(RocketDistance());
}

}  // namespace Velmoor::App::Zorbit
