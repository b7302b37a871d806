#pragma once
// The state of an activity whose description lists several object templates (ObjectPrefabs) and
// starts on one drawn uniformly at random; otherwise the common life cycle: the started signal,
// the environment (EnvironmentPrefab) with its heroes, the controller over the template (owned),
// the sync hook and Init. A missing template, or a controller refusing its template (by
// Base::InvalidOperationException), fails Start with the error naming it.

#include <memory>
#include <string_view>

#include "edition/kit/MarwenActivityStateBase.h"

namespace Velmoor::Marwen::Core {

template <class TDescription, class TController>
class MarwenRandomTemplateActivityState : public MarwenActivityStateBase<TDescription> {
 public:
  using MarwenActivityStateBase<TDescription>::MarwenActivityStateBase;

  void Start() override {
    constexpr std::string_view name = TController::Name;
    this->StartEnvironment(name);
    const auto& reference = this->ChooseTemplate(name, this->Description->ObjectPrefabs);
    _controller = this->template StartController<TController>(reference.Path(),
                                                              this->LoadTemplate(name, reference));
  }

  const std::shared_ptr<TController>& Controller() const noexcept { return _controller; }

 private:
  std::shared_ptr<TController> _controller;
};

}  // namespace Velmoor::Marwen::Core
