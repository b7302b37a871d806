#pragma once
// What the UFO and the mark-object activities share: pointer points on the play field, the
// random picks of their hints, one-shot clips and the playbacks a controller keeps until it goes.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <string>

#include "base/Errors.h"
#include "base/Event.h"
#include "edition/core/MarwenContextProvider.h"
#include "edition/core/MarwenSignals.h"
#include "edition/core/data/MarwenSoundPlayer.h"
#include "edition/core/level/LevelMarwenStateContext.h"
#include "edition/english/detail/EnglishActivityVoices.h"
#include "edition/kit/MarwenHeroController.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class AudioSource;
class Camera;
class PointerEventData;
}  // namespace Platform

namespace Quarn::Disposable {
class DisposableBase;
}

namespace Velmoor::Marwen::Core::Activities {

// The start of an activity state: ActivityStarted, the level's voices, the environment (owned by
// the state) whose hero components join the heroes, then the controller made from the object
// template (owned by the state) and its Init. What is missing fails with an invalid-operation
// error naming it, `owner` in front.
template <class TController, class TState>
std::shared_ptr<TController> StartActivityState(
    TState& state, const std::string& owner,
    const Quarn::Engine::AssetReference<Platform::GameObject>& objectPrefab) {
  auto refuse = [&owner](const std::string& why) {
    throw Base::InvalidOperationException("[" + owner + "] " + why);
  };
  const auto& description = state.Description;
  state.MarwenContext()->Signals().SendActivityStarted(ActivityRef(description));
  AddLevelVoices(state, *state.LevelContext);
  const auto environmentTemplate =
      state.LevelContext->template LoadAsset<Platform::GameObject>(description->EnvironmentPrefab);
  if (!environmentTemplate)
    refuse("No environment template at " + description->EnvironmentPrefab.Path());
  const Platform::Ref<Platform::GameObject> environment =
      Platform::Object::Instantiate(environmentTemplate);
  state.AddDisposable(environment);
  state.AddHeroes(environment->template GetComponentsInChildren<MarwenHeroHierarchy>());
  const auto objectTemplate =
      state.LevelContext->template LoadAsset<Platform::GameObject>(objectPrefab);
  if (!objectTemplate) refuse("No object template at " + objectPrefab.Path());
  std::shared_ptr<TController> controller;
  try {
    controller = state.AddDisposable(std::make_shared<TController>(objectTemplate));
  } catch (const Base::InvalidOperationException& error) {
    refuse(error.Message() + " (" + objectPrefab.Path() + ")");
  }
  if (state.NetworkOnSyncRootCreated()) state.NetworkOnSyncRootCreated()(controller.get());
  controller->Init(description, *state.LevelContext, &state);
  return controller;
}

// The world point of a screen point at z 0 through the edition camera; without a camera the
// screen point is taken as a world point.
Platform::Vector3 ScreenToWorld(const Platform::Ref<Platform::Camera>& camera,
                                const Platform::Vector2& screen);

// A uniform index below `count`, as a pick from a filtered sequence: none when empty, no draw
// for a single candidate.
std::optional<std::size_t> PickIndex(std::size_t count);

// Sets a pointer handler field of a draggable behaviour, replacing what was there. The field
// keeps the handler until cleared: whoever assigns it clears it before it goes.
void AssignHandler(Base::Event<Platform::PointerEventData&>& field,
                   Base::Event<Platform::PointerEventData&>::Handler handler);

// Plays the clip once on the source; nothing when either is missing.
void PlayOneShot(const Platform::Ref<Platform::AudioSource>& source,
                 const Platform::Ref<Platform::AudioClip>& clip);

}  // namespace Velmoor::Marwen::Core::Activities
