/*
 * Runs the app's root UI: it makes forms from templates and places them in the root view's panels,
 * opens confirm windows and fades the screen through one full-screen image. SetInformer must come
 * first, because nearly every method reads through the root view it stores. Covering and
 * uncovering share one tween and three flags, so each new fade first finishes the running one,
 * whose end action updates those flags. Confirm windows go through the same form creation as other
 * forms, with a callback that fills in their controller.
 */
#include "shell/app/ui/root/UIControllerBase.h"

#include "shell/backend/panel/UserIdViewController.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/RectTransformUtil.h"
#include "framework/engine/TweenUtil.h"
#include "platform/assets/Resources.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/root/UIInformer.h"
#include "shell/app/ui/windows/ConfirmWindow.h"

namespace Velmoor::App {

// Entries are keyed by the exact type pointer. InstantiateFormTemplate looks up that same pointer,
// so a source registered for a base type does not serve a derived one.
template <class T>
void UIControllerBase<T>::AddPrototypeSource(const Base::Reflection::Type* informerType,
                                             std::shared_ptr<FormConstructor> constructor) {
  PrototypeSources[informerType] = std::move(constructor);
}

// The informer must not be null, since its image is used right away. _isFadedIn is left alone: on
// a new controller it is false, so the first FadeInAll really runs its tween although touches are
// blocked already.
template <class T>
void UIControllerBase<T>::SetInformer(Platform::Ref<T> informer) {
  ControllerBase<T>::SetInformer(std::move(informer));
  const auto& image = this->informer_->FadeoutImage();
  image->SetColor(Platform::Color(0, 0, 0, 0));
  image->SetRaycastTarget(true);
}

template <class T>
std::optional<std::string> UIControllerBase<T>::LogName() const {
  static const std::string prefix = Quarn::LogUtil::CreateLogPrefix("UIController");
  return prefix;
}

template <class T>
Platform::Ref<Platform::Camera> UIControllerBase<T>::UICamera() const {
  return this->informer_->UICamera();
}

template <class T>
Platform::Ref<Platform::CanvasScaler> UIControllerBase<T>::CanvasScaler() const {
  return this->informer_->CanvasScaler();
}

template <class T>
Platform::Bounds UIControllerBase<T>::GetWorldBounds() const {
  return Quarn::Engine::RectTransformUtil::GetWorldBounds(this->informer_->HUDPanel());
}

// A given path wins over the registered source, which is then not even looked up. Without a path
// the informer type must have been registered. Both a missing source and a template that fails to
// load throw, so a caller never gets an empty template instantiated.
template <class T>
Platform::Ref<Platform::GameObject> UIControllerBase<T>::InstantiateFormTemplate(
    const Base::Reflection::Type* informerType, const std::string& informerName,
    const std::optional<std::string>& path, FormShowParams params) {
  Platform::Ref<Platform::GameObject> templateObject;
  if (path) {
    templateObject = Platform::Resources::Load<Platform::GameObject>(*path);
  } else {
    const auto source = PrototypeSources.find(informerType);
    if (source == PrototypeSources.end())
      throw Base::NotSupportedException("Не зарегистрирован путь до хранилища окна");
    templateObject = source->second->Request().template As<Platform::GameObject>();
  }
  if (!templateObject)
    throw Base::NotSupportedException("Can not find prefab " + informerName + " путь " +
                                      path.value_or(""));
  return Platform::Object::Instantiate(templateObject, PanelOf(params), false);
}

template <class T>
Platform::Ref<Platform::Transform> UIControllerBase<T>::PanelOf(FormShowParams params) const {
  switch (params.FormShowMode) {
    case FormShowMode::Usual:
      return this->informer_->HUDPanel();
    case FormShowMode::Foreground:
      return this->informer_->ForegroundPanel();
    case FormShowMode::Front:
      return this->informer_->FrontPanel();
  }
  // Reached only with a value outside the three modes; each mode returns from the switch.
  throw Base::ArgumentOutOfRangeException("FormShowMode");
}

template <class T>
void UIControllerBase<T>::ApplyShowParams(const Platform::Ref<Platform::Transform>& form,
                                          FormShowParams params) {
  // The parent is set before the order, because the sibling position counts within the current
  // parent. The form ends up last in its new panel, above the forms already there.
  form->SetParent(PanelOf(params), false);
  form->SetAsLastSibling();
}

template <class T>
void UIControllerBase<T>::SendToBack(const Platform::Ref<Platform::Transform>& form) {
  form->SetAsFirstSibling();
}

template <class T>
void UIControllerBase<T>::BeginShowModal(std::string titleTid,
                                         std::optional<std::string> messageTid,
                                         const std::vector<ConfirmWindowButton>* buttons,
                                         const ModalCreated& onCreated,
                                         std::optional<std::string> resourcePath,
                                         WindowIconType icon, const MessageParams* messageParams) {
  this->template BeginCreateForm<ConfirmWindowInformer>(
      [&](const Platform::Ref<ConfirmWindowInformer>& informer) {
        auto controller = ControllerFactory::Create<ConfirmWindowController>(informer);
        // The fields are filled before Initialize because ConfirmWindowInformer::Initialize takes
        // the caption, message, parameters and icon from the controller.
        controller->ConfirmCaptionTid = std::move(titleTid);
        controller->ConfirmMessageTid = std::move(messageTid);
        if (messageParams != nullptr) controller->ConfirmMessageParams = *messageParams;
        controller->Icon = icon;
        controller->Initialize();
        controller->CommandHideButtons();
        // With a null or empty list the loop shows no button. onCreated comes last, so it gets a
        // window that is already set up and may still change it.
        if (buttons != nullptr)
          for (ConfirmWindowButton button : *buttons) controller->CommandShowButton(button);
        if (onCreated) onCreated(controller);
      },
      FormShowParams{FormShowMode::Front}, std::move(resourcePath));
}

// The returned controller is the one the creation callback stored while BeginShowModal ran.
// Despite its name, onClosed is called on confirmation, just before the window is told to close.
template <class T>
std::shared_ptr<ConfirmWindowController> UIControllerBase<T>::ShowCheckConnection(
    const ModalCreated& onCreated, const ModalCreated& onClosed) {
  std::shared_ptr<ConfirmWindowController> created;
  const std::vector<ConfirmWindowButton> buttons{ConfirmWindowButton::Ok};
  BeginShowModal(
      "Advertise_CheckConnectionTitle", "Advertise_CheckConnectionMessage", &buttons,
      [&](const std::shared_ptr<ConfirmWindowController>& controller) {
        created = controller;
        if (onCreated) onCreated(controller);
        // onClosed is captured by value because the handler outlives this call. The window arrives
        // as an argument; capturing the controller's shared_ptr here would make the controller own
        // itself through its own subscriber.
        controller->Confirmed().Subscribe([onClosed](ConfirmWindowController& window) {
          if (onClosed)
            onClosed(std::dynamic_pointer_cast<ConfirmWindowController>(window.shared_from_this()));
          window.CommandClose();
        });
      },
      std::nullopt, WindowIconType::Dissapointed, nullptr);
  return created;
}

template <class T>
float UIControllerBase<T>::FadeAlpha() const {
  return this->informer_->FadeoutImage()->Color().a;
}

// Changes the alpha alone and keeps the image's colour. The fade tweens use this and FadeAlpha as
// their setter and getter, so a fade starts from whatever alpha is on screen.
template <class T>
void UIControllerBase<T>::SetFadeAlpha(float alpha) {
  const auto& image = this->informer_->FadeoutImage();
  Platform::Color color = image->Color();
  color.a = alpha;
  image->SetColor(color);
}

// Calls without a callback are guarded by _isFadingInAll, while a call with one always goes on, so
// its callback is not lost. Example with a duration of 0.5: a second plain call after 0.2 returns
// at once, but a call with a callback completes the first fade and calls back after its own 0.5.
template <class T>
void UIControllerBase<T>::FadeInAll(Base::Action<> callback, bool independent) {
  const bool plain = !callback;
  if (plain) {
    if (_isFadingInAll) return;
    _isFadingInAll = true;
  }
  if (_isFadedIn) {
    // The flag was set a few lines above and no tween will run to clear it; left set, it would
    // make later plain calls return early.
    if (plain) _isFadingInAll = false;
    if (callback) callback();
    return;
  }
  Quarn::Engine::TweenUtil::KillAndClear(_fadeTween, true);
  // Must follow the kill: completing a running fade-out turns the raycast target off, and touches
  // would pass through during this fade.
  this->informer_->FadeoutImage()->SetRaycastTarget(true);
  _fadeTween =
      Platform::Tweens::To([this] { return FadeAlpha(); }, [this](float a) { SetFadeAlpha(a); },
                           1.0f, this->informer_->FadeDuration())
          .SetUpdate(independent)
          .OnComplete([this, plain, callback] {
            // Set before the callback, which may start FadeOutAll as FadeInAndOut does. Set
            // afterwards, it would mark the screen covered while it is being uncovered.
            _isFadedIn = true;
            if (plain) _isFadingInAll = false;
            if (callback) callback();
          });
}

template <class T>
void UIControllerBase<T>::FadeOutAll(Base::Action<> callback, bool independent) {
  const bool plain = !callback;
  if (plain) {
    if (_isFadingOutAll) return;
    _isFadingOutAll = true;
  }
  Quarn::Engine::TweenUtil::KillAndClear(_fadeTween, true);
  // Must follow the kill, since completing a running fade-in sets this mark to true. Clearing it
  // at the start lets a FadeInAll called during the fade-out cover the screen again instead of
  // returning early.
  _isFadedIn = false;
  _fadeTween =
      Platform::Tweens::To([this] { return FadeAlpha(); }, [this](float a) { SetFadeAlpha(a); },
                           0.0f, this->informer_->FadeDuration())
          .SetUpdate(independent)
          .OnComplete([this, plain, callback] {
            if (plain) _isFadingOutAll = false;
            // Nothing to collect in C++: dropping the unreferenced assets is the release.
            Platform::Resources::UnloadUnusedAssets();
            // Done before the callback, so that a fade-in started there keeps its own touch
            // blocking.
            this->informer_->FadeoutImage()->SetRaycastTarget(false);
            if (callback) callback();
          });
}

// The lambda passed on is never empty, so the plain-call guard of FadeInAll does not drop it, even
// when onFadeIn is empty. If the screen is covered already, onFadeIn runs at once and the
// uncovering starts immediately.
template <class T>
void UIControllerBase<T>::FadeInAndOut(Base::Action<> onFadeIn, Base::Action<> onFadeOut,
                                       bool independent) {
  FadeInAll(
      [this, onFadeIn = std::move(onFadeIn), onFadeOut = std::move(onFadeOut), independent] {
        if (onFadeIn) onFadeIn();
        FadeOutAll(onFadeOut, independent);
      },
      independent);
}

// The label's controller is made on the first call that finds a label, even when that call hides
// it, and is reused from then on.
template <class T>
void UIControllerBase<T>::SetUserIdVisible(bool visible) {
  if (!this->informer_ || !this->informer_->UserIdViewHierarchy()) return;
  if (!userIdView_) {
    userIdView_ = std::make_shared<Rarerar::Account::UserIdViewController>(
        this->informer_->UserIdViewHierarchy(), true);
    userIdView_->Initialize();
  }
  userIdView_->SwitchVisible(visible);
}

// The member definitions live in this .cpp, so other sources link against this instantiation. A
// root view of another type needs its own line here.
template class UIControllerBase<UIInformer>;

}  // namespace Velmoor::App
