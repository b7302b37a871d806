#pragma once
// The one notification window above every view: toasts (cloned from an inactive template inside
// the window, one at a time) and the single top notification bar, whose placement follows the
// orientation and the device class. A toast fades and scales in (0.3 s each), waits Duration −
// 0.8 s (no wait below 0.8 s), fades out in 0.5 s and disposes itself: it is on screen for
// Duration + 0.3 s. The top bar takes the error or message style, closes on its button and by
// itself after 5 s of real time.

#include <memory>
#include <string>

#include "framework/core/disposables/DisposableBase.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"

class AdvancedButton;

namespace Platform {
class Canvas;
class CanvasGroup;
class Image;
class RichTextUI;
class Sprite;
class VerticalLayoutGroup;
}  // namespace Platform

namespace Quarn::Engine::Localization {
class LocalizedRichText;
}

namespace Velmoor::App {

// A disposable with a Disposed event; disposing it hides the notification.
using IDisposableToken = Quarn::Disposable::IObservableDisposable;

struct ToastNotificationData {
  std::string Text;
  float Duration = 0.0f;
};

class ToastNotificationHierarchy final : public Platform::MonoBehaviour {
 public:
  ToastNotificationHierarchy() = default;
  Platform::Ref<Platform::RichTextUI> Text;
  Platform::Ref<Platform::CanvasGroup> PanelCanvasGroup;
};

struct TopNotificationStyle {
  Platform::Ref<Platform::Sprite> Icon;
  Platform::Color BackColor;
};

struct TopNotificationVisualParameters {
  Platform::Vector2 AnchorMin;
  Platform::Vector2 AnchorMax;
  Platform::Vector2 Pivot;
  float PosX = 0.0f;
  float Width = 0.0f;
  Platform::Vector2 Scale{1.0f, 1.0f};
};

class TopNotificationHierarchy final : public Platform::MonoBehaviour {
 public:
  TopNotificationHierarchy() = default;
  TopNotificationStyle ErrorStyle;
  TopNotificationStyle MessageStyle;
  Platform::Ref<AdvancedButton> CloseButton;
  Platform::Ref<Platform::Image> BackImage;
  Platform::Ref<Platform::Image> IconImage;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> Message;
  Platform::Ref<Platform::RichTextUI> MessageText;
  Platform::Ref<Platform::VerticalLayoutGroup> VerticalLayoutGroup;
  TopNotificationVisualParameters LandscapeTabletVisualParameters;
  TopNotificationVisualParameters LandscapePhoneVisualParameters;
  TopNotificationVisualParameters PortraitTabletVisualParameters;
  TopNotificationVisualParameters PortraitPhoneVisualParameters;
};

class ToastNotificationController final : public Quarn::Disposable::DisposableBase {
 public:
  ToastNotificationController(Platform::Ref<ToastNotificationHierarchy> hierarchy,
                              ToastNotificationData data)
      : _hierarchy(std::move(hierarchy)), _data(std::move(data)) {}
  void Show();
  const Platform::Ref<ToastNotificationHierarchy>& Hierarchy() const noexcept { return _hierarchy; }

 private:
  Platform::Ref<ToastNotificationHierarchy> _hierarchy;
  ToastNotificationData _data;
  Platform::Sequence _showTween;
};

class TopNotificationController final : public Quarn::Disposable::DisposableBase {
 public:
  TopNotificationController(Platform::Ref<TopNotificationHierarchy> hierarchy,
                            const std::string& messageTid, bool isError);
  void Show();

 protected:
  void OnDispose() override;

 private:
  Platform::Ref<TopNotificationHierarchy> _hierarchy;
  Platform::Tween _hideTweener;
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

class UiNotificationWindowController;

class UiNotificationWindowInformer final : public WindowInformer<UiNotificationWindowController> {
 public:
  UiNotificationWindowInformer() = default;
  Platform::Ref<ToastNotificationHierarchy> ToastTemplate;
  Platform::Ref<TopNotificationHierarchy> TopNotification;
  Platform::Ref<Platform::Canvas> Canvas;
};

class UiNotificationWindowController final
    : public WindowController<UiNotificationWindowInformer, UiNotificationWindowController> {
 public:
  void SwitchVisualParameters(bool portrait, bool isTablet);
  void ApplyVisualParameters(const TopNotificationVisualParameters& parameters);
  std::shared_ptr<ToastNotificationController> CreateToastNotification(ToastNotificationData data);
  std::shared_ptr<TopNotificationController> CreateTopNotification(const std::string& tid,
                                                                   bool isError);

 private:
  friend struct ControllerFactory;
  explicit UiNotificationWindowController(Platform::Ref<UiNotificationWindowInformer> informer);
};

}  // namespace Velmoor::App
