/*
 * Gives the reflection module the string names of the pool classes, their base types, fields and
 * methods, so that they can be created and filled through that module. One function makes the
 * whole registration, with one call per type on the builder it is given. The compiler does not
 * check the strings against the members, so a renamed member leaves its string behind unless both
 * are edited. The water pool's run-time state, such as its level and slots, is left out because
 * its Init sets it.
 */
#include "base/reflection/Builder.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/dino/detail/DinoTypeParts.h"
#include "games/dino/pools/DinoDirtyPoolBubble.h"
#include "games/dino/pools/DinoDirtyPoolController.h"
#include "games/dino/pools/DinoWaterPoolController.h"
#include "games/dino/pools/DinoWaterfallMinigame.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/3d/Rigidbody.h"
#include "platform/render/Camera.h"

namespace Velmoor::App::Dino::detail {

void RegisterDinoPoolTypes(Base::Reflection::ModuleBuilder& module) {
  // A state added to the enum gets no name here by itself; it needs its own Value line. The order
  // follows a visit, from Free at 0 to BusyDinoExiting at 5.
  module.Enum<WaterPoolMiniGameState>("Velmoor.App.Dino.WaterPoolMiniGameState")
      .Value(WaterPoolMiniGameState::Free, "Free")
      .Value(WaterPoolMiniGameState::BusyDinoEntering, "BusyDinoEntering")
      .Value(WaterPoolMiniGameState::BusyDinoInPosition, "BusyDinoInPosition")
      .Value(WaterPoolMiniGameState::BusyMiniGameStarted, "BusyMiniGameStarted")
      .Value(WaterPoolMiniGameState::BusyMiniGameCompleted, "BusyMiniGameCompleted")
      .Value(WaterPoolMiniGameState::BusyDinoExiting, "BusyDinoExiting");

  using Water = DinoWaterPoolController;
  module.Class<Water>("Velmoor.App.Dino.DinoWaterPoolController")
      .Base<DinoInteractiveElementBehaviour>()
      .DefaultConstructor()
      .Field("_activeZones", &Water::_activeZones)
      .Field("_centerPlace", &Water::_centerPlace)
      .Field("_minigame", &Water::_minigame)
      .Field("_backButton", &Water::_backButton)
      .Field("_waterFallAnimator", &Water::_waterFallAnimator)
      .Field("_onDinoInPosition", &Water::_onDinoInPosition)
      .Field("_onMinigameFinished", &Water::_onMinigameFinished)
      .Method("StartWaterpool", &Water::StartWaterpool);

  using Dirty = DinoDirtyPoolController;
  // Shares its registered base with the water pool, while the bubble and the waterfall mini-game
  // sit directly on MonoBehaviour.
  module.Class<Dirty>("Velmoor.App.Dino.DinoDirtyPoolController")
      .Base<DinoInteractiveElementBehaviour>()
      .DefaultConstructor()
      .Field("_poolAnimator", &Dirty::_poolAnimator)
      .Field("_activeZones", &Dirty::_activeZones)
      .Field("_poolAudioSourceLoop", &Dirty::_poolAudioSourceLoop)
      .Field("_bigBubblePrefab", &Dirty::_bigBubblePrefab);

  using Bubble = DinoDirtyPoolBubble;
  module.Class<Bubble>("Velmoor.App.Dino.DinoDirtyPoolBubble")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_animator", &Bubble::_animator)
      .Field("_rigidbody", &Bubble::_rigidbody)
      .Field("_sphereCollider", &Bubble::_sphereCollider)
      .Field("_tapBubbleAudioSource", &Bubble::_tapBubbleAudioSource)
      .Field("_tapAndKillBubbleAudioSource", &Bubble::_tapAndKillBubbleAudioSource)
      .Method("Click", &Bubble::Click)
      .Method("DestroyAfterDeath", &Bubble::DestroyAfterDeath);

  using Waterfall = DinoWaterfallMinigame;
  // _bubbleSpawnRect and _bubbleDieLine are in the local space of the bubbles' parent,
  // _bubbleSpeed is in those units a second, and _bubbleSpawnDelta is the range from which the
  // wait for the next timed bubble is drawn. The mini-game tests its object references before use,
  // so one left empty skips the steps that need it.
  module.Class<Waterfall>("Velmoor.App.Dino.DinoWaterfallMinigame")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_minigameCamera", &Waterfall::_minigameCamera)
      .Field("_minigameRoot", &Waterfall::_minigameRoot)
      .Field("_closeButton", &Waterfall::_closeButton)
      .Field("_dinoPosition", &Waterfall::_dinoPosition)
      .Field("_panel", &Waterfall::_panel)
      .Field("_numberPrefab", &Waterfall::_numberPrefab)
      .Field("_questionAnimator", &Waterfall::_questionAnimator)
      .Field("_curtainsAnimator", &Waterfall::_curtainsAnimator)
      .Field("_clearEffect", &Waterfall::_clearEffect)
      .Field("_bubbleSpeed", &Waterfall::_bubbleSpeed)
      .Field("_bubbleMax", &Waterfall::_bubbleMax)
      .Field("_bubbleSpawnRect", &Waterfall::_bubbleSpawnRect)
      .Field("_bubbleDieLine", &Waterfall::_bubbleDieLine)
      .Field("_bubblePrefab", &Waterfall::_bubblePrefab)
      .Field("_bubbleSpawnDelta", &Waterfall::_bubbleSpawnDelta)
      .Field("_helpHandPrefab", &Waterfall::_helpHandPrefab)
      .Field("_helpHandDelay", &Waterfall::_helpHandDelay);
}

}  // namespace Velmoor::App::Dino::detail
