#pragma once
// The controller of a cooking view: it relays the screen's Cook command to the view's pot button
// and forwards the turn's start. Destroying it unsubscribes it and destroys the view's object.

#include <memory>
#include <string>

#include "base/Event.h"
#include "shell/app/ui/ControllerBase.h"
// The base checks the informer class, which must be complete here.
#include "games/cafe/play/CookingMiniGameCafeInformer.h"

namespace Velmoor::Cafe {

class CafeController;

class CookingMiniGameCafeController final
    : public App::ControllerInformerBase<CookingMiniGameCafeInformer, CookingMiniGameCafeController> {
 public:
  explicit CookingMiniGameCafeController(Platform::Ref<CookingMiniGameCafeInformer> view);
  ~CookingMiniGameCafeController() override;

  std::shared_ptr<Cafe::CafeController> CafeController() const { return _cafeController.lock(); }
  void SetCafeController(const std::shared_ptr<Cafe::CafeController>& controller) {
    _cafeController = controller;
  }

  void StartCookingGame(bool giveNewIngredient, bool giveNewMeal);
  void CreateTimeOfDay(const std::string& name);
  void Destroy() override;

 protected:
  void OnInitialized() override;

 private:
  std::weak_ptr<Cafe::CafeController> _cafeController;
  Base::Subscription _cook;
};

}  // namespace Velmoor::Cafe
