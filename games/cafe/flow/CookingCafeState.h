#pragma once
// A cooking turn: clones the cooking view under the scene root, binds its controller and starts
// the turn at TimeOfDay, giving a new ingredient or meal when asked. Its end destroys the view.

#include <memory>
#include <string>

#include "games/cafe/flow/CafeState.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::Cafe {

class CookingMiniGameCafeController;
class CookingMiniGameCafeInformer;

class CookingCafeState final : public CafeState {
 public:
  CookingCafeState() = default;

  const Platform::Ref<CookingMiniGameCafeInformer>& View() const noexcept { return _view; }
  const std::shared_ptr<CookingMiniGameCafeController>& ViewController() const noexcept {
    return _controller;
  }

  // Set by the controller before the state starts.
  std::string TimeOfDay;
  bool GiveNewIngredient = false;
  bool GiveNewMeal = false;

  // The document's fields.
  float CookingDuration = 3.0f;
  // A CookingMiniGameCafeInformer template.
  Platform::Ref<Platform::GameObject> _cookingView;

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  Platform::Ref<CookingMiniGameCafeInformer> _view;
  std::shared_ptr<CookingMiniGameCafeController> _controller;
};

}  // namespace Velmoor::Cafe
