#pragma once
// A feeding: clones the feeding view under the scene root with the guest; StartFeeding hands it
// the cooked plate. Its end destroys the view.

#include <memory>

#include "games/cafe/flow/CafeState.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::Cafe {

class CafeCharacterDescriptor;
class FeedingMiniGameCafeController;
class FeedingMiniGameCafeInformer;
class PlateOnConveyor;

class FeedingCafeState final : public CafeState {
 public:
  FeedingCafeState() = default;

  void StartFeeding(const Platform::Ref<PlateOnConveyor>& plate);

  const Platform::Ref<FeedingMiniGameCafeInformer>& View() const noexcept { return _view; }
  const std::shared_ptr<FeedingMiniGameCafeController>& ViewController() const noexcept {
    return _controller;
  }

  // Set by the controller before the state starts.
  Platform::Ref<CafeCharacterDescriptor> CharacterDescriptor;

  // The document's field: a FeedingMiniGameCafeInformer template.
  Platform::Ref<Platform::GameObject> _feedingView;

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  Platform::Ref<FeedingMiniGameCafeInformer> _view;
  std::shared_ptr<FeedingMiniGameCafeController> _controller;
};

}  // namespace Velmoor::Cafe
