#pragma once
// The state of an activity whose description lists several object templates (ObjectPrefabs) and
// starts on one drawn uniformly at random; otherwise the common life cycle: the started signal,
// the environment (EnvironmentPrefab) with its heroes, the controller over the template (owned),
// the sync hook and Init. A missing template, or a controller refusing its template (by
// Base::InvalidOperationException), fails Start with the error naming it.

#include <memory>
#include <string>
#include <utility>

#include "base/Errors.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/kit/MarwenHeroController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

namespace Velmoor::Marwen::Core {

template <class TDescription, class TController>
class MarwenRandomTemplateActivityState : public MarwenActivityStateBase<TDescription> {
 public:
  using MarwenActivityStateBase<TDescription>::MarwenActivityStateBase;

  void Start() override {
    using Platform::GameObject;
    const auto& description = this->Description;
    this->MarwenContext()->Signals().SendActivityStarted(ActivityRef(description));
    const auto environmentTemplate =
        this->LevelContext->template LoadAsset<GameObject>(description->EnvironmentPrefab);
    if (!environmentTemplate)
      Refuse("No environment template at " + description->EnvironmentPrefab.Path());
    const Platform::Ref<GameObject> environment =
        Platform::Object::Instantiate(environmentTemplate);
    this->AddDisposable(environment);
    this->AddHeroes(environment->template GetComponentsInChildren<MarwenHeroHierarchy>());
    if (description->ObjectPrefabs.empty()) Refuse(description->Id + " names no object template");
    const auto& chosen = description->ObjectPrefabs[static_cast<std::size_t>(
        Platform::Random::Range(0, static_cast<int>(description->ObjectPrefabs.size())))];
    const auto objectTemplate = this->LevelContext->template LoadAsset<GameObject>(chosen);
    if (!objectTemplate) Refuse("No object template at " + chosen.Path());
    try {
      _controller = this->AddDisposable(std::make_shared<TController>(objectTemplate));
    } catch (const Base::InvalidOperationException& error) {
      Refuse(error.Message() + " (" + chosen.Path() + ")");
    }
    if (this->NetworkOnSyncRootCreated()) this->NetworkOnSyncRootCreated()(_controller.get());
    _controller->Init(description, *this->LevelContext, this);
  }

  const std::shared_ptr<TController>& Controller() const noexcept { return _controller; }

 private:
  [[noreturn]] static void Refuse(const std::string& why) {
    throw Base::InvalidOperationException("[" + std::string(TController::Name) + "] " + why);
  }

  std::shared_ptr<TController> _controller;
};

}  // namespace Velmoor::Marwen::Core
