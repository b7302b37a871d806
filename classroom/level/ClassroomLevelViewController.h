#pragma once
// The level screen: the overlay that stays on top of every activity of a classroom level. The
// level runner creates it with the level, wires its command actions and drives the progress row,
// the FAQ popup and the controls; the activities show the speech bubble and the help hands, lock
// the screen during demonstrations, switch the button layout around tutorials and videos and put
// effect overlays into the effect holder.
//
// Life: created by the runner (informer from the level view template, controller through the
// ControllerFactory) → Init (progress items, FAQ popup hidden) → per activity SetMode(Normal),
// ChangeItemState(Current), InitFAQ, SetControlHidden(false) → accept: SetControlHidden(true) …
// → closed by the runner, or by the exit button (CommandClose: OnCloseClickedAction first).
//
// The touch blocker is on whenever the controls are hidden, and stays on after they are shown
// again while an activity holds the screen locked (SetScreenLocked(true)). Every button handler
// but the music toggle plays the click sound first. All animations are tweens on the view's
// objects: a destroyed view stops them silently.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "classroom/activities/base/ClassroomActivityData.h"
#include "framework/storage/localization/NameValuePair.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/text/RichTextLabel.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"

namespace Platform {
class CanvasGroup;
class ContentSizeFitter;
class GameObject;
class Image;
class Outline;
class RawImage;
class Texture;
class RectTransform;
class RichTextUI;
class Toggle;
class Transform;
}  // namespace Platform
namespace Quarn::Sound {
class Sound;
}
namespace Quarn::Engine::Localization {
class LocalizedRichText;
}

namespace Velmoor::App::Classroom {

class ClassroomLevelViewController;

// The look of one progress item.
enum class ClassroomLevelState : std::int32_t {
  Empty = 0,
  Passed = 1,
  Completed = 2,
  Failed = 3,
  EndEmpty = 4,
  Current = 5,
};

// One item of the progress row: one fade group per state, only the shown one active.
class ClassroomLevelItemInformer : public Platform::MonoBehaviour {
 public:
  static constexpr float ChangeDuration = 0.3f;

  // Shows the state's group at once (alpha 1), every other group off.
  void SetState(ClassroomLevelState state);
  // Cross-fades from the shown group to the state's (as SetState when none is shown yet).
  void ChangeState(ClassroomLevelState state);
  // The group shown; none before the first state.
  const Platform::Ref<Platform::CanvasGroup>& CurrentGroup() const noexcept {
    return _currentGroup;
  }
  Platform::Ref<Platform::CanvasGroup> GroupOf(ClassroomLevelState state) const;

  // The template's fields.
  Platform::Ref<Platform::CanvasGroup> _empty;
  Platform::Ref<Platform::CanvasGroup> _endEmpty;
  Platform::Ref<Platform::CanvasGroup> _passed;
  Platform::Ref<Platform::CanvasGroup> _completed;
  Platform::Ref<Platform::CanvasGroup> _failed;
  Platform::Ref<Platform::CanvasGroup> _current;

 private:
  Platform::Ref<Platform::CanvasGroup> _currentGroup;
};

// The speech bubble that activities point at scene objects.
class ClassroomLevelBubbleInformer : public Platform::MonoBehaviour {
 public:
  static constexpr float FadeDuration = 0.3f;

  // At the UI camera's world point of the viewport position; direction 1 or -1 turns the tail.
  void ShowTextWithTid(const Platform::Vector3& viewportPosition, float direction,
                       const std::string& textTid, float finalScale,
                       Base::Action<> onComplete = {});
  // A plain text; no colour is the template's text colour, no alignment is centred.
  void ShowText(const Platform::Vector3& viewportPosition, float direction, const std::string& text,
                std::optional<Platform::Color> color = std::nullopt,
                std::optional<Platform::TextAlignmentOptions> alignment = std::nullopt,
                float finalScale = 1.0f, Base::Action<> onComplete = {});
  // Nothing, and no completion, when the bubble is not shown.
  void Hide(Base::Action<> onComplete = {});
  // The outline blinks `times` times over `duration` seconds, then is switched off.
  void Blink(float times, float duration);
  // A picture of scene objects over the bubble's text, centred at `position` (a world point on
  // the bubble's canvas): scene objects are drawn under the screen's overlay, so a lesson that
  // shows one in the bubble films it into `texture`. The next text shown hides it. Nothing
  // without a picture in the template (logged).
  void ShowPicture(const Platform::Ref<Platform::Texture>& texture,
                   const Platform::Vector3& position);
  void HidePicture();

  // The template's fields.
  Platform::Ref<Platform::CanvasGroup> _canvasGroup;
  Platform::Ref<Platform::Transform> _tail;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> _localizedText;
  Platform::Ref<Platform::RichTextUI> _text;
  Platform::Ref<Platform::RectTransform> _rectTransform;
  Platform::Ref<Platform::Outline> _outline;
  // Drawn over the text; off until a lesson shows a picture. May be absent.
  Platform::Ref<Platform::RawImage> _picture;

 protected:
  void Awake() override;

 private:
  void TakeTextColor();
  void PlaceAndShow(const Platform::Vector3& viewportPosition, float direction);
  void FadeIn(float finalScale, Base::Action<> onComplete);
  void RebuildLayout();

  Platform::Color _textColor;
  bool _textColorTaken = false;
  Platform::Tween _tweener;
  Platform::Tween _blinkTween;
};

class ClassroomLevelViewInformer : public WindowInformer<ClassroomLevelViewController> {
 public:
  // The button layouts.
  enum class Mode : std::int32_t {
    Fail = 0,
    Normal = 1,
    Hidden = 2,
    HiddenExceptExit = 3,
    Video = 4,
    TutorialVideo = 5,
  };

  static constexpr float ControlFadeDuration = 0.3f;

  // ---- what the controller forwards --------------------------------------------------------
  void Init(std::int32_t count, bool preassesment, bool just4fun);
  void InitItemsState(std::int32_t count);
  void SetItemState(std::int32_t index, ClassroomLevelState state);
  void SetItemState(std::int32_t index, ClassroomActivityResult::ResultType result);
  void ChangeItemState(std::int32_t index, ClassroomLevelState state);
  void InitFAQ(const std::string& titleKey, const std::string& textKey,
               const std::vector<Quarn::Engine::Localization::NameValuePair>& parameters);
  void ShowFaqPopup();
  void HideFaqPopup();
  void ShowBubbleWithTid(const Platform::Vector3& viewportPosition, float direction,
                         const std::string& textTid, float finalScale,
                         Base::Action<> onComplete = {});
  void ShowBubble(const Platform::Vector3& viewportPosition, float direction,
                  const std::string& text, std::optional<Platform::Color> color = std::nullopt,
                  std::optional<Platform::TextAlignmentOptions> alignment = std::nullopt,
                  float finalScale = 1.0f, Base::Action<> onComplete = {});
  void HideBubble(Base::Action<> onComplete = {});
  void BlinkBubble(float times, float duration);
  void ShowBubblePicture(const Platform::Ref<Platform::Texture>& texture,
                         const Platform::Vector3& position);
  void HideBubblePicture();
  void EnableAcceptBtnGlow(bool glow);
  void SetVideoButtonEnabled(bool enable);
  void SetMode(Mode mode);
  const std::optional<Mode>& CurrentMode() const noexcept { return _mode; }
  void SetContentActive(bool active);
  // Fades the controls; hiding switches the touch blocker on first.
  void SetControlHidden(bool hidden, Base::Action<> onComplete = {});
  void SetScreenLocked(bool locked);
  Platform::Ref<Platform::GameObject> SetAdditionalEffect(
      const Platform::Ref<Platform::GameObject>& effectTemplate);
  void ShowNextButtonHelpHand(bool show);
  void ShowFaqButtonHelpHand(bool show);
  void FocusFaqButton(bool focus);
  void SetMusicEnabled(bool enabled);

  const Platform::Ref<ClassroomLevelBubbleInformer>& Bubble() const noexcept { return _bubble; }
  const std::vector<Platform::Ref<ClassroomLevelItemInformer>>& Items() const noexcept {
    return _items;
  }
  // Raised by the FAQ button, with this view.
  Base::Event<ClassroomLevelViewInformer&>& OnFAQPressed() noexcept { return _onFAQPressed; }

  // ---- button handlers (bound in the template) ---------------------------------------------
  void OnPassButtonPressedHandler();
  void OnFAQButtonPressedHandler();
  void OnFaqPopupPressedHandler();
  void OnAcceptButtonPressedHandler();
  void OnRestartButtonPressedHandler();
  void OnBackButtonPressedHandler();
  void OnRestartFromVideoButtonPressedHandler();
  void OnPlayTutorialVideoButtonPressedHandler();
  void OnMusicToggleHandler(bool isOn);
  void OnCloseButtonClicked() override;

  // ---- flags -------------------------------------------------------------------------------
  bool IsSpectatorMode = false;
  bool PassButtonAlwaysDisabled = false;
  // An activity that cannot be played (its content is broken) lets the child pass it even
  // where skipping is not allowed.
  bool PassButtonOffered = false;
  bool ExitButtonAlwaysDisabled = false;
  bool MusicToggleAlwaysDisabled = true;

  // ---- the template's fields ---------------------------------------------------------------
  // The first progress item, also the template of the others.
  Platform::Ref<ClassroomLevelItemInformer> _itemTemplate;
  Platform::Ref<Platform::GameObject> _content;
  Platform::Ref<Platform::GameObject> _faqButton;
  Platform::Ref<Platform::GameObject> _acceptButton;
  Platform::Ref<Platform::GameObject> _passButton;
  Platform::Ref<Platform::GameObject> _restartButton;
  Platform::Ref<Platform::GameObject> _restartInTutorialVideoButton;
  Platform::Ref<Platform::GameObject> _failButton;
  Platform::Ref<Platform::GameObject> _exitButton;
  Platform::Ref<Platform::GameObject> _videoButton;
  Platform::Ref<Platform::Toggle> _musicToggle;
  Platform::Ref<Platform::CanvasGroup> _faqPopup;
  Platform::Ref<Platform::CanvasGroup> _controlGroup;
  Platform::Ref<Platform::GameObject> _activitiesList;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> _faqTitle;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> _faqText;
  Platform::Ref<Platform::Image> _replayScreenLocker;
  Platform::Ref<Platform::Image> _screenLocker;
  Platform::Ref<Platform::Transform> _additionalEffect;
  Platform::Ref<Platform::GameObject> _acceptButtonNormalStyle;
  Platform::Ref<Platform::GameObject> _acceptButtonGlowStyle;
  Platform::Ref<ClassroomLevelBubbleInformer> _bubble;
  Platform::Ref<Platform::GameObject> _acceptHelpHand;
  Platform::Ref<Platform::GameObject> _faqHelpHand;
  Platform::Ref<Platform::GameObject> _shadePlane;
  Platform::Ref<Quarn::Sound::Sound> _clickSound;

 private:
  void PlayClickSound();
  const Platform::Ref<ClassroomLevelItemInformer>* ItemAt(std::int32_t index) const;

  Base::Event<ClassroomLevelViewInformer&> _onFAQPressed;
  std::vector<Platform::Ref<ClassroomLevelItemInformer>> _items;
  bool _preassesment = false;
  // The layout last asked for (the pass offer lays it out again).
  std::optional<Mode> _mode;
  Platform::Tween _faqPopupTweener;
  Platform::Tween _controlHiddenTweener;
  Platform::Ref<Platform::ContentSizeFitter> _faqContentSizeFilter;
};

class ClassroomLevelViewController
    : public WindowController<ClassroomLevelViewInformer, ClassroomLevelViewController> {
 public:
  using Mode = ClassroomLevelViewInformer::Mode;

  explicit ClassroomLevelViewController(Platform::Ref<ClassroomLevelViewInformer> view)
      : WindowController(std::move(view)) {}

  // ---- command actions (set by the level runner, the activities and the tutorial) ----------
  Base::Action<> OnCloseClickedAction;
  Base::Action<> OnPassClickedAction;
  Base::Action<> OnAcceptClickedAction;
  Base::Action<> OnRestartClickedAction;
  Base::Action<> OnRestartFromVideoClickedAction;
  Base::Action<> OnPlayTutorialVideoAction;
  Base::Action<> OnFAQClickedAction;
  Base::Action<> OnFAQPopupClickedAction;
  Base::Action<bool> OnMusicToggledAction;

  // The view's flags (false without a view, but MusicToggleAlwaysDisabled: true).
  bool MusicToggleAlwaysDisabled() const;
  void SetMusicToggleAlwaysDisabled(bool value);
  bool PassButtonAlwaysDisabled() const;
  void SetPassButtonAlwaysDisabled(bool value);
  // Offers (or withdraws) the pass button for the activity shown; the layout in use is laid out
  // again at once.
  void OfferPassButton(bool offered);
  bool ExitButtonAlwaysDisabled() const;
  void SetExitButtonAlwaysDisabled(bool value);
  bool IsScreenLocked() const noexcept { return _screenIsLocked; }

  // ---- operations (each forwards to the view; nothing once the view is gone) ---------------
  // Builds the progress items (count of them), then InitItemsState.
  void Init(std::int32_t count, bool preassesment, bool just4fun);
  // Items 0 … count - 2 Empty, the last EndEmpty.
  void InitItemsState(std::int32_t count);
  void SetItemState(std::int32_t index, ClassroomLevelState state);
  // Passed, Failed, Completed as themselves; anything else Empty.
  void SetItemState(std::int32_t index, ClassroomActivityResult::ResultType result);
  void ChangeItemState(std::int32_t index, ClassroomLevelState state);
  void InitFAQ(const std::string& titleKey, const std::string& textKey,
               const std::vector<Quarn::Engine::Localization::NameValuePair>& parameters = {});
  void ShowFaqPopup();
  void HideFaqPopup();
  void ShowBubbleWithTid(const Platform::Vector3& viewportPosition, float direction,
                         const std::string& textTid, float finalScale = 1.0f,
                         Base::Action<> onComplete = {});
  void ShowBubble(const Platform::Vector3& viewportPosition, float direction,
                  const std::string& text, std::optional<Platform::Color> color = std::nullopt,
                  std::optional<Platform::TextAlignmentOptions> alignment = std::nullopt,
                  float finalScale = 1.0f, Base::Action<> onComplete = {});
  void HideBubble(Base::Action<> onComplete = {});
  void BlinkBubble(float times, float duration);
  // The bubble's picture of scene objects (ClassroomLevelBubbleInformer::ShowPicture).
  void ShowBubblePicture(const Platform::Ref<Platform::Texture>& texture,
                         const Platform::Vector3& position);
  void HideBubblePicture();
  void EnableAcceptBtnGlow(bool glow);
  void SetVideoButtonEnabled(bool enable);
  void SetMode(Mode mode);
  void SetContentActive(bool active);
  // Hiding locks the screen; showing unlocks it unless SetScreenLocked(true) holds it.
  void SetControlHidden(bool hidden, Base::Action<> onComplete = {});
  void SetScreenLocked(bool locked);
  // The template's instance under the effect holder; none without a view or template.
  Platform::Ref<Platform::GameObject> SetAdditionalEffect(
      const Platform::Ref<Platform::GameObject>& effectTemplate);
  void ShowNextButtonHelpHand(bool show);
  void ShowFaqButtonHelpHand(bool show);
  // Draws the eye to the FAQ button (or stops), then closes the FAQ popup.
  void FocusFaqButton(bool focus);
  // The toggle's state without raising its change.
  void SetMusicEnabled(bool enabled);
  // The view's bubble; none without a view.
  Platform::Ref<ClassroomLevelBubbleInformer> Bubble() const;

  // ---- commands (each invokes its action when set; no click sound) -------------------------
  // OnCloseClickedAction, then the window closes.
  void CommandClose() override;
  void CommandFAQ();
  void CommandFAQPopup();
  void CommandPass();
  void CommandAccept();
  void CommandRestart();
  void CommandRestartFromVideo();
  void CommandPlayTutorialVideo();
  void CommandSetMusicEnabled(bool enabled);

 private:
  bool _screenIsLocked = false;
};

}  // namespace Velmoor::App::Classroom
