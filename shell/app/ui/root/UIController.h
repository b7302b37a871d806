#pragma once
// UIController: the app's root UI controller, over the root view UIInformer. Besides the base it
// plays the UI sounds, points the audio-listener follower, covers the screen with the circle
// reveal (a hole that closes in on a point through the configured zoom steps), and plays the
// menu's background music, which resumes where it would be had it played on meanwhile.
// UiControllerCreator::Create makes it with the default view sources.

#include <string>
#include <vector>

#include "shell/app/ui/root/UIControllerBase.h"
#include "shell/app/ui/root/UIInformer.h"
#include "shell/content/UISettings.h"

namespace Platform {
class AudioClip;
}
namespace Velmoor::App::Parents {
class PrintoutsView;
}

namespace Velmoor::App {

class UIController final : public UIControllerBase<UIInformer> {
 public:
  UIController() = default;

  // The root view of the loaded scenes (else "Main/UI/UI.prefab" of the main bundle, once
  // bundles exist), its circle mesh hidden.
  void Initialize() override;

  // By the scene object of a template component.
  template <class T, class C>
  void BeginCreateForm(const Base::Action<Platform::Ref<T>>& callback, FormShowParams params,
                       const Platform::Ref<C>& templateComponent) {
    IUIController::BeginCreateForm<T>(callback, params, templateComponent->GameObject());
  }
  using IUIController::BeginCreateForm;

  static constexpr const char* PrintoutsViewPath = "UI/Views/Printouts/PrintoutsView1";
  // The worksheets screen in the foreground, behind the other forms; reports who opened it.
  // None when it was not made at once.
  Platform::Ref<Parents::PrintoutsView> CreatePrintoutsView(const std::string& source);

  void PlaySound(const Platform::Ref<Platform::AudioClip>& clip);
  void PlayCloseSound();
  void PlayContentSelectSound();
  void SetAudioListenerTarget(const Platform::Ref<Platform::Transform>& target);
  Platform::Ref<Platform::Transform> AudioListenerTransform() const;

  // The world camera's bounds seen by the UI camera, then the overload with UI bounds.
  void FadeInAllWithCircleEffect(const Platform::Ref<Platform::Camera>& worldCamera,
                                 const Platform::Bounds& worldBounds, Base::Action<> callback);
  // The screen goes transparent and blocking, the hole closes in through the zoom steps; at the
  // end the image is opaque (the faded-in mark unchanged: the next FadeOutAll uncovers).
  void FadeInAllWithCircleEffect(const Platform::Bounds& bounds, Base::Action<> callback);
  // The zoom steps of the circle reveal (the app configuration's UISettings, once it exists).
  void SetZoomSteps(std::vector<UIZoomStep> steps) { zoomSteps_ = std::move(steps); }
  const std::vector<UIZoomStep>& ZoomSteps() const noexcept { return zoomSteps_; }

  void EnableBackgroundSound(float volume) override;
  void DisableBackgroundSound() override;

 private:
  Platform::Tween _backgroundSoundTweener;
  float _backgroundSoundTime = 0.0f;
  float _soundStopTime = 0.0f;
  std::vector<UIZoomStep> zoomSteps_;
};

struct UiControllerCreator {
  // A new UIController with the four default sources.
  static std::shared_ptr<UIController> Create();
};

}  // namespace Velmoor::App
