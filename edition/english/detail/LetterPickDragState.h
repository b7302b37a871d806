#pragma once
// The start the letter drag activities' states share, in the order every activity state keeps
// (MarwenActivityStateBase): ActivityStarted; the level's voices joined for the state's life;
// the environment template instantiated and owned, its heroes added; the controller made over the
// object template and owned; the network hook; the controller's Init. A missing template, or a
// controller refusing its template, throws Base::InvalidOperationException naming the template's
// path after `who`, so the level counts the activity as unsuccessful.

#include <memory>
#include <string>

#include "base/Errors.h"
#include "edition/core/MarwenSignals.h"
#include "edition/english/detail/EnglishActivityVoices.h"
#include "edition/kit/MarwenHeroController.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::Marwen::Core::Activities {

template <class TController, class TState>
std::shared_ptr<TController> StartLetterDragState(TState& state, const std::string& who) {
  using Platform::GameObject;
  const auto refuse = [&who](const std::string& why) {
    throw Base::InvalidOperationException(who + " " + why);
  };
  state.MarwenContext()->Signals().SendActivityStarted(ActivityRef(state.Description));
  AddLevelVoices(state, *state.LevelContext);
  const auto& description = *state.Description;
  const auto environmentTemplate =
      state.LevelContext->template LoadAsset<GameObject>(description.EnvironmentPrefab);
  if (!environmentTemplate)
    refuse("No environment template at " + description.EnvironmentPrefab.Path());
  const Platform::Ref<GameObject> environment = Platform::Object::Instantiate(environmentTemplate);
  state.AddDisposable(environment);
  state.AddHeroes(environment->template GetComponentsInChildren<MarwenHeroHierarchy>());
  const auto objectTemplate =
      state.LevelContext->template LoadAsset<GameObject>(description.ObjectPrefab);
  if (!objectTemplate) refuse("No object template at " + description.ObjectPrefab.Path());
  std::shared_ptr<TController> controller;
  try {
    controller = state.AddDisposable(std::make_shared<TController>(objectTemplate));
  } catch (const Base::InvalidOperationException& error) {
    throw Base::InvalidOperationException(error.Message() + " (" + description.ObjectPrefab.Path() +
                                          ")");
  }
  if (state.NetworkOnSyncRootCreated()) state.NetworkOnSyncRootCreated()(controller.get());
  controller->Init(state.Description, *state.LevelContext, &state);
  return controller;
}

}  // namespace Velmoor::Marwen::Core::Activities
