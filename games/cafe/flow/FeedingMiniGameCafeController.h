#pragma once
// The controller of a feeding view: it holds the guest. Destroying it unsubscribes it and
// destroys the view's object.

#include <memory>

#include "base/Event.h"
#include "shell/app/ui/ControllerBase.h"
// The base checks the informer class, which must be complete here.
#include "games/cafe/play/FeedingMiniGameCafeInformer.h"

namespace Velmoor::Cafe {

class CafeCharacterDescriptor;
class CafeController;

class FeedingMiniGameCafeController final
    : public App::ControllerInformerBase<FeedingMiniGameCafeInformer, FeedingMiniGameCafeController> {
 public:
  FeedingMiniGameCafeController(Platform::Ref<FeedingMiniGameCafeInformer> view,
                                const std::shared_ptr<Cafe::CafeController>& controller,
                                Platform::Ref<Cafe::CafeCharacterDescriptor> guest);
  ~FeedingMiniGameCafeController() override;

  std::shared_ptr<Cafe::CafeController> CafeController() const { return _cafeController.lock(); }
  const Platform::Ref<Cafe::CafeCharacterDescriptor>& CharacterDescriptor() const noexcept {
    return _characterDescriptor;
  }

  void StartFeeding() {}
  void Destroy() override;

 protected:
  void OnInitialized() override;

 private:
  std::weak_ptr<Cafe::CafeController> _cafeController;
  Platform::Ref<Cafe::CafeCharacterDescriptor> _characterDescriptor;
  Base::Subscription _cook;
};

}  // namespace Velmoor::Cafe
