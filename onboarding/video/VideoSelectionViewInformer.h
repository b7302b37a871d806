#pragma once
// The episode selection view (background, texts, the carousel, the theater area). So far the
// least: it is bound to the host it is given, and its back button shows the selection list again
// and sends the player the back command.

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "shell/content/video/IVideoPlayerViews.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::Onboarding {
void RegisterOnboardingTypes(Base::Reflection::ModuleBuilder& m);
}

namespace Velmoor::Video {

using App::IVideoGameController;

class VideoSelectionViewInformer final : public Platform::MonoBehaviour,
                                         public App::IVideoSelectionView {
 public:
  VideoSelectionViewInformer() = default;

  void Initialize(const std::shared_ptr<IVideoGameController>& game) override;
  void OnBackButtonPressed() override;
  const Platform::Ref<Platform::GameObject>& SelectionList() const noexcept {
    return _selectionList;
  }

 private:
  friend void Onboarding::RegisterOnboardingTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::GameObject> _selectionList;
  std::weak_ptr<IVideoGameController> game_;
};

}  // namespace Velmoor::Video
