#pragma once
// UIControllerBase<T>: the root UI controller over a root view T (a UIInformerBase). It knows the
// template source of each informer type (PrototypeSources), creates forms (IUIController.h),
// opens confirm windows and fades the whole screen through the root view's fade image:
//
// - FadeInAll covers the screen (alpha to 1 over FadeDuration, touches blocked) and then calls
//   back; a second one without a callback while one without a callback runs is ignored; when
//   the screen is covered already it calls back at once. A new fade first completes the running
//   one (its end actions run).
// - FadeOutAll marks the screen uncovered at once and tweens the alpha to 0; at its end it
//   releases unused assets, collects garbage, lets touches through and calls back.
//
// At start-up (SetInformer) the image is transparent but blocks touches until the first
// FadeOutAll ends. Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/services/ServiceBase.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/ControllerBase.h"
#include "shell/app/ui/root/FormConstructor.h"
#include "shell/app/ui/root/IUIController.h"

namespace Velmoor::Rarerar::Account {
class UserIdViewController;
}

namespace Velmoor::App {

template <class T>
class UIControllerBase : public ControllerBase<T>,
                         public Quarn::Service::ServiceBase,
                         public virtual IUIController {
 public:
  UIControllerBase() : ControllerBase<T>(Platform::Ref<T>()) {}
  // A fade still running must not call into a controller that is gone.
  ~UIControllerBase() override { _fadeTween.Kill(); }

  // Sets the source of the informer type (a later one replaces an earlier one).
  void AddPrototypeSource(const Base::Reflection::Type* informerType,
                          std::shared_ptr<FormConstructor> constructor);
  template <class I>
  void RegisterDefaultInformerSourceFromResource(std::string landscapePath,
                                                 std::optional<std::string> portraitPath = {}) {
    AddPrototypeSource(Base::Reflection::TypeOf<I>(),
                       std::make_shared<ResourceFormConstructor>(std::move(landscapePath),
                                                                 std::move(portraitPath)));
  }

  // Stores the root view, makes the fade image transparent black and blocking.
  void SetInformer(Platform::Ref<T> informer) override;

  Platform::Ref<Platform::Camera> UICamera() const override;
  Platform::Ref<Platform::Transform> PanelOf(FormShowParams params) const override;
  void ApplyShowParams(const Platform::Ref<Platform::Transform>& form,
                       FormShowParams params) override;
  // The form becomes the first child of its parent, drawn below its siblings.
  void SendToBack(const Platform::Ref<Platform::Transform>& form);
  void BeginShowModal(std::string titleTid, std::optional<std::string> messageTid,
                      const std::vector<ConfirmWindowButton>* buttons,
                      const ModalCreated& onCreated, std::optional<std::string> resourcePath,
                      WindowIconType icon, const MessageParams* messageParams) override;
  std::shared_ptr<ConfirmWindowController> ShowCheckConnection(
      const ModalCreated& onCreated, const ModalCreated& onClosed) override;
  void FadeInAll(Base::Action<> callback = {}, bool independent = false) override;
  void FadeOutAll(Base::Action<> callback = {}, bool independent = false) override;
  // FadeInAll, then onFadeIn, then FadeOutAll with onFadeOut.
  void FadeInAndOut(Base::Action<> onFadeIn, Base::Action<> onFadeOut, bool independent = false);
  // The world bounds of the HUD panel.
  Platform::Bounds GetWorldBounds() const override;
  Platform::Ref<Platform::CanvasScaler> CanvasScaler() const override;
  void EnableBackgroundSound(float) override {}
  void DisableBackgroundSound() override {}

  bool IsFadedIn() const noexcept { return _isFadedIn; }
  // Shows or hides the root view's user-id label; nothing without one.
  void SetUserIdVisible(bool visible);

  const std::string& Layer() const override { return Quarn::Service::ServiceBase::Layer(); }
  void SetLayer(std::string layer) override {
    Quarn::Service::ServiceBase::SetLayer(std::move(layer));
  }
  void Initialize() override { ControllerBase<T>::Initialize(); }
  std::optional<std::string> LogName() const override;
  std::optional<Platform::Color> LogColor() const override {
    return Platform::Color(0.0f, 0.9f, 0.6f, 1.0f);
  }

 protected:
  Platform::Ref<Platform::GameObject> InstantiateFormTemplate(
      const Base::Reflection::Type* informerType, const std::string& informerName,
      const std::optional<std::string>& path, FormShowParams params) override;
  void SetFadeAlpha(float alpha);
  float FadeAlpha() const;

  std::map<const Base::Reflection::Type*, std::shared_ptr<FormConstructor>> PrototypeSources;
  Platform::Tween _fadeTween;
  bool _isFadingInAll = false;
  bool _isFadingOutAll = false;
  bool _isFadedIn = false;
  std::shared_ptr<Rarerar::Account::UserIdViewController> userIdView_;
};

}  // namespace Velmoor::App
