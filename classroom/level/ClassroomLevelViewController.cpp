/*
 * Runs the level screen: the row of progress items, the speech bubble, the FAQ popup, the buttons
 * and the touch blockers. Calls from the level flow enter through the controller, which forwards
 * them to its view and does nothing when it has none; the view drives the items and the bubble.
 * Clicks go the other way, from a handler in the view to an action set on the controller. Init
 * builds the item row and finds the FAQ fitter, so it comes before the item and FAQ calls. Fades
 * end by switching objects off, so a running one is stopped before its group is shown again.
 */
#include "classroom/level/ClassroomLevelViewController.h"

#include <utility>

#include "base/Errors.h"
#include "classroom/core/ClassroomData.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/sound/Sound.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/assets/Texture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Outline.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/services/IClassroomService.h"
#include "shell/app/ui/root/UIController.h"

namespace Velmoor::App::Classroom {

namespace {

using Platform::CanvasGroup;
using Platform::GameObject;
using Platform::Ref;

// The group is also the tween's target, which is what lets Tweens::Kill(group) find and stop the
// fade later. The fade starts from the alpha the group has, so a fade-out begun halfway through a
// fade-in goes on from there without a jump.
Platform::Tween LevelScreenFade(const Ref<CanvasGroup>& group, float alpha, float duration) {
  return Platform::Tweens::ToTarget(
      group, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha,
      duration);
}

// A null object is skipped, so a template may leave out a part that is switched through these
// helpers.
void LevelScreenSetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

template <class T>
void LevelScreenSetActive(const Ref<T>& component, bool active) {
  // Switches the component's whole object, not the component's own enabled flag.
  if (component) component->GameObject()->SetActive(active);
}

// A touch blocker blocks while its object is active and its image enabled: templates switch
// either one off.
void LevelScreenSetBlocker(const Ref<Platform::Image>& blocker, bool on) {
  if (!blocker) return;
  blocker->SetEnabled(on);
  blocker->GameObject()->SetActive(on);
}

// The UI camera while the app's UI runs; the main camera otherwise (a lesson run on its own).
Ref<Platform::Camera> LevelScreenCamera() {
  // Either the UI or its camera may be missing, and both cases fall through to the main camera.
  // The caller still has to test the result for null.
  if (auto ui = AppContext::UI()) {
    if (auto camera = ui->UICamera()) return camera;
  }
  return Platform::Camera::Main();
}

// An action nobody has set is empty and is skipped.
void LevelScreenInvoke(const Base::Action<>& action) {
  if (action) action();
}

}  // namespace

// ---- progress item ------------------------------------------------------------------------

Ref<CanvasGroup> ClassroomLevelItemInformer::GroupOf(ClassroomLevelState state) const {
  // A value outside the enum leaves the switch and gives an empty Ref, which the callers treat
  // like a group the template does not have.
  switch (state) {
    case ClassroomLevelState::Empty:
      return _empty;
    case ClassroomLevelState::Passed:
      return _passed;
    case ClassroomLevelState::Completed:
      return _completed;
    case ClassroomLevelState::Failed:
      return _failed;
    case ClassroomLevelState::EndEmpty:
      return _endEmpty;
    case ClassroomLevelState::Current:
      return _current;
  }
  return {};
}

// Jumps to a state without a fade. All six groups are visited, not just the current one, because a
// cross-fade in progress keeps two or more of them active. If the template has no group for the
// state, the item shows nothing and has no current group.
void ClassroomLevelItemInformer::SetState(ClassroomLevelState state) {
  const Ref<CanvasGroup> chosen = GroupOf(state);
  for (const auto& group : {_empty, _endEmpty, _passed, _completed, _failed, _current}) {
    if (!group) continue;
    // A cross-fade still running would switch the group off or fade it out afterwards.
    Platform::Tweens::Kill(group);
    if (group != chosen) group->GameObject()->SetActive(false);
  }
  _currentGroup = chosen;
  if (!chosen) return;
  chosen->GameObject()->SetActive(true);
  // A fade that was killed may have left the alpha anywhere between 0 and 1.
  chosen->SetAlpha(1.0f);
}

// Cross-fades from the group shown now to the one for the new state, both over ChangeDuration.
// With no current group, or when the same group is asked for again, SetState shows the result at
// once.
void ClassroomLevelItemInformer::ChangeState(ClassroomLevelState state) {
  const Ref<CanvasGroup> next = GroupOf(state);
  // Fading a group out and in at once would leave it switched off.
  if (!_currentGroup || _currentGroup == next) {
    SetState(state);
    return;
  }
  const Ref<CanvasGroup> previous = _currentGroup;
  // Stops a fade-in of this group that has not ended yet; the fade-out then goes on from the alpha
  // it had reached.
  Platform::Tweens::Kill(previous);
  LevelScreenFade(previous, 0.0f, ChangeDuration).OnComplete([previous] {
    if (previous) previous->GameObject()->SetActive(false);
  });
  // Set now and not when the fades end, so that another call during the cross-fade starts from the
  // new group.
  _currentGroup = next;
  if (!next) return;
  // The next group may still be fading out from an earlier change, and that fade would switch it
  // off after it is shown here. Going from Empty to Passed and quickly back to Empty is such a
  // case.
  Platform::Tweens::Kill(next);
  next->SetAlpha(0.0f);
  next->GameObject()->SetActive(true);
  LevelScreenFade(next, 1.0f, ChangeDuration);
}

// ---- speech bubble ------------------------------------------------------------------------

void ClassroomLevelBubbleInformer::Awake() { TakeTextColor(); }

// Reads the template's text colour once. The flag keeps a later call from taking a colour that
// ShowText has put on the text. Without a text component the flag stays unset, so a later call can
// try again.
void ClassroomLevelBubbleInformer::TakeTextColor() {
  if (!_textColorTaken && _text) {
    _textColor = _text->Color();
    _textColorTaken = true;
  }
}

// First half of both show methods: places the bubble, turns its tail, drops the old picture and
// activates the object at alpha 0, so that the text can be set before FadeIn reveals it. Viewport
// positions run from 0 to 1 across the screen: on an overlay canvas with a 1920 by 1080 screen,
// (0.5, 0.25) becomes the point (960, 270). If no camera is found for another kind of canvas, the
// bubble stays where it was.
void ClassroomLevelBubbleInformer::PlaceAndShow(const Platform::Vector3& viewportPosition,
                                                float direction) {
  // An overlay canvas lays its children out in screen pixels; any other is seen by a camera.
  Ref<Platform::Canvas> canvas = GetComponentInParent<Platform::Canvas>();
  // The bubble may sit on a nested canvas; the render mode and camera are read from the root.
  if (canvas) canvas = canvas->RootCanvas();
  if (canvas && canvas->RenderMode() == Platform::RenderMode::ScreenSpaceOverlay) {
    Transform()->SetPosition(Platform::Vector3(
        viewportPosition.x * static_cast<float>(Platform::Screen::Width()),
        viewportPosition.y * static_cast<float>(Platform::Screen::Height()),
        Transform()->Position().z));
  } else if (auto camera = canvas && canvas->WorldCamera() ? canvas->WorldCamera()
                                                          : LevelScreenCamera()) {
    Platform::Vector3 world = camera->ViewportToWorldPoint(viewportPosition);
    // The bubble stays on its canvas plane.
    world.z = Transform()->Position().z;
    Transform()->SetPosition(world);
  }
  // A direction of 1 leaves the tail as drawn, and -1 mirrors it left to right.
  if (_tail) _tail->SetLocalScale(Platform::Vector3(direction, 1.0f, 1.0f));
  // A picture belongs to one showing of the bubble, so ShowPicture has to come after the call that
  // shows the text.
  HidePicture();
  if (_canvasGroup) _canvasGroup->SetAlpha(0.0f);
  GameObject()->SetActive(true);
  // The bubble may wake only now: the template's colour is taken before it is changed.
  TakeTextColor();
}

void ClassroomLevelBubbleInformer::ShowTextWithTid(const Platform::Vector3& viewportPosition,
                                                   float direction, const std::string& textTid,
                                                   float finalScale, Base::Action<> onComplete) {
  PlaceAndShow(viewportPosition, direction);
  if (_localizedText) {
    // An earlier ShowText may have switched the localized component off.
    _localizedText->SetEnabled(true);
    _localizedText->SetKey(textTid);
    _localizedText->SetParameters(std::vector<std::string>{}, true);
  }
  if (_text) {
    // Puts the template's colour back in case the last ShowText used its own.
    _text->SetColor(_textColor);
    _text->ForceMeshUpdate();
  }
  FadeIn(finalScale, std::move(onComplete));
}

void ClassroomLevelBubbleInformer::ShowText(const Platform::Vector3& viewportPosition,
                                            float direction, const std::string& text,
                                            std::optional<Platform::Color> color,
                                            std::optional<Platform::TextAlignmentOptions> alignment,
                                            float finalScale, Base::Action<> onComplete) {
  PlaceAndShow(viewportPosition, direction);
  // Switched off so that the localized component does not write its own string over the literal
  // one.
  if (_localizedText) _localizedText->SetEnabled(false);
  if (_text) {
    _text->SetText(text);
    _text->SetAlignment(alignment.value_or(Platform::TextAlignmentOptions::Center));
    // Without a colour the template's own is used, not the one left by the previous call.
    _text->SetColor(color.value_or(_textColor));
    _text->ForceMeshUpdate();
  }
  FadeIn(finalScale, std::move(onComplete));
}

// Second half of both show methods, entered with the object active and its alpha at 0. Without a
// canvas group there is nothing to fade and onComplete runs before this returns; otherwise it runs
// when the fade ends.
void ClassroomLevelBubbleInformer::FadeIn(float finalScale, Base::Action<> onComplete) {
  Quarn::Engine::TweenUtil::TryKill(_tweener);
  if (!_canvasGroup) {
    if (onComplete) onComplete();
    return;
  }
  // The scale is set in one step; the tween changes just the alpha.
  _canvasGroup->Transform()->SetLocalScale(Platform::Vector3(finalScale, finalScale, finalScale));
  RebuildLayout();
  // The tween may outlive the bubble's object, so its callback holds a Ref and tests it before
  // use.
  const Ref<ClassroomLevelBubbleInformer> self(this);
  _tweener = LevelScreenFade(_canvasGroup, 1.0f, FadeDuration)
                 .OnUpdate([self] {
                   if (self) self->RebuildLayout();
                 })
                 .OnComplete([onComplete = std::move(onComplete)] {
                   if (onComplete) onComplete();
                 });
}

// Fades the bubble out and switches its object off at the end. If the bubble is already inactive,
// the call returns at once and onComplete does not run, so a caller must not wait for it in that
// case.
void ClassroomLevelBubbleInformer::Hide(Base::Action<> onComplete) {
  if (!GameObject()->ActiveSelf()) return;
  Quarn::Engine::TweenUtil::TryKill(_tweener);
  const Ref<ClassroomLevelBubbleInformer> self(this);
  if (!_canvasGroup) {
    GameObject()->SetActive(false);
    if (onComplete) onComplete();
    return;
  }
  _tweener = LevelScreenFade(_canvasGroup, 0.0f, FadeDuration)
                 .OnComplete([self, onComplete = std::move(onComplete)] {
                   // The object goes off before onComplete runs, so a callback that shows the
                   // bubble again is not undone by this line.
                   if (self) self->GameObject()->SetActive(false);
                   if (onComplete) onComplete();
                 });
}

void ClassroomLevelBubbleInformer::ShowPicture(const Ref<Platform::Texture>& texture,
                                               const Platform::Vector3& position) {
  if (!_picture) {
    Quarn::LogUtil::LogError(*this, "The bubble has no picture to show scene objects in.");
    return;
  }
  _picture->SetTexture(texture);
  // The position goes to the transform as it is, with no conversion from viewport coordinates as
  // in PlaceAndShow.
  _picture->Transform()->SetPosition(position);
  _picture->GameObject()->SetActive(true);
}

void ClassroomLevelBubbleInformer::HidePicture() {
  if (_picture) _picture->GameObject()->SetActive(false);
}

// Flashes the outline by writing the tween's value into the alpha of its colour and leaving the
// other channels alone. The outline component is enabled for the blink and disabled when it
// completes.
void ClassroomLevelBubbleInformer::Blink(float times, float duration) {
  if (!_outline) return;
  _outline->SetEnabled(true);
  Quarn::Engine::TweenUtil::TryKill(_blinkTween);
  const Ref<Platform::Outline> outline = _outline;
  _blinkTween = Quarn::Engine::TweenUtil::Blink(times, duration, [outline](float value) {
                  if (!outline) return;
                  Platform::Color color = outline->EffectColor();
                  color.a = value;
                  outline->SetEffectColor(color);
                }).OnComplete([outline] {
    if (outline) outline->SetEnabled(false);
  });
}

// FadeIn calls this before the fade and again on its updates, so the bubble's size keeps up with
// its text while it appears.
void ClassroomLevelBubbleInformer::RebuildLayout() {
  if (_rectTransform) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(_rectTransform);
}

// ---- the view -----------------------------------------------------------------------------

void ClassroomLevelViewInformer::Init(std::int32_t count, bool preassesment, bool just4fun) {
  // The size fitter is looked up on the title's parent. Without a title, or without a fitter
  // there, the popup still opens but its block is not resized to the text.
  if (_faqTitle) {
    if (auto parent = _faqTitle->Transform()->Parent())
      _faqContentSizeFilter = parent->GameObject()->GetComponent<Platform::ContentSizeFitter>();
  }
  // Closed from the start, without the fade.
  Quarn::Engine::TweenUtil::KillAndClear(_faqPopupTweener);
  if (_faqPopup) {
    _faqPopup->SetAlpha(0.0f);
    _faqPopup->GameObject()->SetActive(false);
  }
  // SetMode reads this to leave out the pass, fail and exit buttons, so Init has to come before
  // the first SetMode.
  _preassesment = preassesment;

  // A repeated Init keeps the template and drops the clones made before.
  for (std::size_t i = 1; i < _items.size(); ++i)
    if (_items[i]) Quarn::Engine::EngineUtil::DestroyObject(_items[i]->GameObject());
  _items.clear();
  if (_itemTemplate) {
    // The template is itself item 0 and count - 1 clones follow it, so a count of 5 gives the
    // template and four clones. With a count of 0 the template still stays in the list.
    _items.push_back(_itemTemplate);
    const Ref<Platform::Transform> parent = _itemTemplate->Transform()->Parent();
    for (std::int32_t i = 1; i < count; ++i)
      _items.push_back(Quarn::Engine::EngineUtil::Clone(_itemTemplate, parent));
  }
  // One activity makes no progress row, and placement and just-for-fun levels hide theirs whatever
  // the count. The items exist all the same, so state calls on them keep working.
  LevelScreenSetActive(_activitiesList, count > 1 && !preassesment && !just4fun);
  InitItemsState(count);
}

// The last item takes the end variant of the empty state: with a count of 5, items 0 to 3 get
// Empty and item 4 gets EndEmpty.
void ClassroomLevelViewInformer::InitItemsState(std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i)
    SetItemState(i, i == count - 1 ? ClassroomLevelState::EndEmpty : ClassroomLevelState::Empty);
}

// Range and null check behind the item setters, which ignore an index that fails it. The result
// points into _items, so it must not be kept across Init, which rebuilds that vector.
const Ref<ClassroomLevelItemInformer>* ClassroomLevelViewInformer::ItemAt(
    std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _items.size() || !_items[index])
    return nullptr;
  return &_items[index];
}

void ClassroomLevelViewInformer::SetItemState(std::int32_t index, ClassroomLevelState state) {
  if (const auto* item = ItemAt(index)) (*item)->SetState(state);
}

void ClassroomLevelViewInformer::SetItemState(std::int32_t index,
                                              ClassroomActivityResult::ResultType result) {
  using ResultType = ClassroomActivityResult::ResultType;
  // Stays Empty for a result value that the switch does not list.
  ClassroomLevelState state = ClassroomLevelState::Empty;
  switch (result) {
    case ResultType::Passed:
      state = ClassroomLevelState::Passed;
      break;
    case ResultType::Failed:
      state = ClassroomLevelState::Failed;
      break;
    case ResultType::Completed:
      state = ClassroomLevelState::Completed;
      break;
  }
  SetItemState(index, state);
}

void ClassroomLevelViewInformer::ChangeItemState(std::int32_t index, ClassroomLevelState state) {
  // Uses the item's cross-fade, where the SetItemState calls switch at once.
  if (const auto* item = ItemAt(index)) (*item)->ChangeState(state);
}

void ClassroomLevelViewInformer::InitFAQ(
    const std::string& titleKey, const std::string& textKey,
    const std::vector<Quarn::Engine::Localization::NameValuePair>& parameters) {
  if (_faqText) {
    _faqText->SetKey(textKey);
    _faqText->SetParameters(parameters);
    _faqText->SetParameters(std::vector<std::string>{}, true);
  }
  if (_faqTitle) {
    // An empty title key hides the title, and the text stands without one.
    _faqTitle->GameObject()->SetActive(!titleKey.empty());
    _faqTitle->SetKey(titleKey);
  }
  // Stays off until ShowFaqPopup turns it on, after the text set here has had its first layout.
  if (_faqContentSizeFilter) _faqContentSizeFilter->SetEnabled(false);
}

// Opens the popup in two fades, to alpha 0.1 over 0.05 and then to 1 over 0.25. Called while the
// popup is open, it starts again from alpha 0. The hint hand on the FAQ button goes away even when
// the template has no popup.
void ClassroomLevelViewInformer::ShowFaqPopup() {
  ShowFaqButtonHelpHand(false);
  if (!_faqPopup) return;
  Quarn::Engine::TweenUtil::TryKill(_faqPopupTweener);
  _faqPopup->SetAlpha(0.0f);
  _faqPopup->GameObject()->SetActive(true);
  // A first faint step lets the text lay out before the fitter sizes the block to it.
  const Ref<Platform::ContentSizeFitter> fitter = _faqContentSizeFilter;
  _faqPopupTweener = Platform::Tweens::Sequence()
                         .Append(LevelScreenFade(_faqPopup, 0.1f, 0.05f))
                         .AppendCallback([fitter] {
                           if (fitter) fitter->SetEnabled(true);
                         })
                         .Append(LevelScreenFade(_faqPopup, 1.0f, 0.25f))
                         .SetTarget(_faqPopup);
}

// The popup stays active until the fade ends. ShowFaqPopup stops this fade before it activates the
// popup, so reopening it quickly does not end with the popup switched off.
void ClassroomLevelViewInformer::HideFaqPopup() {
  if (!_faqPopup) return;
  Quarn::Engine::TweenUtil::TryKill(_faqPopupTweener);
  const Ref<CanvasGroup> popup = _faqPopup;
  _faqPopupTweener = LevelScreenFade(popup, 0.0f, 0.3f).OnComplete([popup] {
    if (popup) popup->GameObject()->SetActive(false);
  });
}

void ClassroomLevelViewInformer::ShowBubbleWithTid(const Platform::Vector3& viewportPosition,
                                                   float direction, const std::string& textTid,
                                                   float finalScale, Base::Action<> onComplete) {
  // Without a bubble in the template nothing is shown and onComplete does not run; ShowBubble and
  // HideBubble behave the same way.
  if (_bubble)
    _bubble->ShowTextWithTid(viewportPosition, direction, textTid, finalScale,
                             std::move(onComplete));
}

void ClassroomLevelViewInformer::ShowBubble(const Platform::Vector3& viewportPosition,
                                            float direction, const std::string& text,
                                            std::optional<Platform::Color> color,
                                            std::optional<Platform::TextAlignmentOptions> alignment,
                                            float finalScale, Base::Action<> onComplete) {
  if (_bubble)
    _bubble->ShowText(viewportPosition, direction, text, color, alignment, finalScale,
                      std::move(onComplete));
}

void ClassroomLevelViewInformer::HideBubble(Base::Action<> onComplete) {
  if (_bubble) _bubble->Hide(std::move(onComplete));
}

void ClassroomLevelViewInformer::BlinkBubble(float times, float duration) {
  if (_bubble) _bubble->Blink(times, duration);
}

void ClassroomLevelViewInformer::ShowBubblePicture(const Ref<Platform::Texture>& texture,
                                                   const Platform::Vector3& position) {
  if (_bubble) _bubble->ShowPicture(texture, position);
}

void ClassroomLevelViewInformer::HideBubblePicture() {
  if (_bubble) _bubble->HidePicture();
}

// The button's two looks are separate objects, switched as a pair so that they do not show
// together.
void ClassroomLevelViewInformer::EnableAcceptBtnGlow(bool glow) {
  LevelScreenSetActive(_acceptButtonGlowStyle, glow);
  LevelScreenSetActive(_acceptButtonNormalStyle, !glow);
}

// SetMode switches this button off on each call, so a request to show it has to come after
// SetMode.
void ClassroomLevelViewInformer::SetVideoButtonEnabled(bool enable) {
  LevelScreenSetActive(_videoButton, enable);
}

// Decides which buttons are visible in a mode. The flags are read anew on each call, so a flag
// changed in between takes effect at the next SetMode.
void ClassroomLevelViewInformer::SetMode(Mode mode) {
  // The mode asked for is stored even in spectator mode, where Hidden is drawn instead, so
  // applying CurrentMode() again later does not turn a Normal request into Hidden.
  _mode = mode;
  if (IsSpectatorMode) mode = Mode::Hidden;
  // Depends on its flag alone, so the toggle can stay visible in the hidden modes too.
  LevelScreenSetActive(_musicToggle, !MusicToggleAlwaysDisabled);
  LevelScreenSetActive(_videoButton, false);

  // The service may be missing, and PassButtonOffered can then still give the button. For example,
  // with CanSkipActivity false, the button offered and not disabled, and no placement level, pass
  // is true: Normal mode shows both pass and fail, while Video mode shows pass without fail.
  const auto service = ClassroomUtils::Service();
  // A placement level ignores the pass button, so it does not show it either.
  const bool pass = ((service && service->CanSkipActivity()) || PassButtonOffered) &&
                    !PassButtonAlwaysDisabled && !_preassesment;
  const bool exit = !_preassesment && !ExitButtonAlwaysDisabled;

  // Restart and fail (a pass that gives up) belong to an activity in play: not to a video,
  // a tutorial or a hidden layout.
  struct Layout {
    // The braces in the switch fill these fields by position, so a field added or moved here has
    // to be carried through each case.
    bool restartInVideo, faq, pass, exit, accept, replayLocker, restart;
  };
  // Starts with everything off, so a mode the switch does not list shows none of these buttons.
  Layout layout{};
  switch (mode) {
    case Mode::Fail:
      // Accept gives way to the replay blocker, while restart, FAQ and, where allowed, pass stay
      // available.
      layout = {false, true, pass, exit, false, true, true};
      break;
    case Mode::Normal:
      layout = {false, true, pass, exit, true, false, true};
      break;
    case Mode::Hidden:
      layout = {false, false, false, false, false, false, false};
      break;
    case Mode::HiddenExceptExit:
      // Asks the flag directly and not exit, which is false on a placement level. Such a level can
      // therefore show its exit button in this mode, though not in the others.
      layout = {false, false, false, !ExitButtonAlwaysDisabled, false, false, false};
      break;
    case Mode::Video:
      layout = {false, false, pass, exit, false, false, false};
      break;
    case Mode::TutorialVideo:
      // The one mode that shows the separate restart button for videos.
      layout = {true, false, false, exit, false, false, false};
      break;
  }
  LevelScreenSetActive(_restartButton, layout.restart);
  // Fail needs both conditions: an activity that can be restarted and permission to pass.
  LevelScreenSetActive(_failButton, layout.restart && pass);
  LevelScreenSetActive(_restartInTutorialVideoButton, layout.restartInVideo);
  LevelScreenSetActive(_faqButton, layout.faq);
  LevelScreenSetActive(_passButton, layout.pass);
  LevelScreenSetActive(_exitButton, layout.exit);
  LevelScreenSetActive(_acceptButton, layout.accept);
  LevelScreenSetBlocker(_replayScreenLocker, layout.replayLocker);
}

void ClassroomLevelViewInformer::SetContentActive(bool active) {
  LevelScreenSetActive(_content, active);
}

// Fades the controls out or in, and changes whether they take input when the fade ends. Hiding
// turns the blocker on right away, so touches are stopped during the fade as well. Showing does
// not turn it off here; the controller does that in the callback it passes in. Without a control
// group the callback runs at once.
void ClassroomLevelViewInformer::SetControlHidden(bool hidden, Base::Action<> onComplete) {
  // Completing the running fade runs its completion, which may switch the blocker off: the
  // blocker goes on after it.
  Quarn::Engine::TweenUtil::TryKill(_controlHiddenTweener, true);
  if (hidden) SetScreenLocked(true);
  if (!_controlGroup) {
    if (onComplete) onComplete();
    return;
  }
  const Ref<CanvasGroup> group = _controlGroup;
  _controlHiddenTweener = LevelScreenFade(group, hidden ? 0.0f : 1.0f, ControlFadeDuration)
                              .OnComplete([group, hidden, onComplete = std::move(onComplete)] {
                                if (group) group->SetInteractable(!hidden);
                                if (onComplete) onComplete();
                              });
}

void ClassroomLevelViewInformer::SetScreenLocked(bool locked) {
  LevelScreenSetBlocker(_screenLocker, locked);
}

// Clones the effect under the view's slot for effects and returns the clone. The view keeps no
// reference to it, so removing it earlier than the view is up to the caller. The result is empty
// when the template or the slot is missing.
Ref<Platform::GameObject> ClassroomLevelViewInformer::SetAdditionalEffect(
    const Ref<Platform::GameObject>& effectTemplate) {
  if (!effectTemplate || !_additionalEffect) return {};
  return Quarn::Engine::EngineUtil::Clone(effectTemplate, _additionalEffect);
}

void ClassroomLevelViewInformer::ShowNextButtonHelpHand(bool show) {
  LevelScreenSetActive(_acceptHelpHand, show);
}

void ClassroomLevelViewInformer::ShowFaqButtonHelpHand(bool show) {
  LevelScreenSetActive(_faqHelpHand, show);
}

// Points the child to the FAQ button with a punch of its scale, the shade plane and the hint hand.
// With focus false the plane and the hand go away and the button is left as it is.
void ClassroomLevelViewInformer::FocusFaqButton(bool focus) {
  if (focus && _faqButton) {
    // The current mode may have hidden the button; the next SetMode decides its visibility again.
    _faqButton->SetActive(true);
    const Ref<Platform::Transform> button = _faqButton->Transform();
    // A punch read from a punch still running would not end at the button's own scale.
    Platform::Tweens::Kill(button, true);
    Platform::Tweens::PunchScale(button, Platform::Vector3(1.2f, 1.2f, 1.2f), 0.4f, 10, 1.0f);
  }
  LevelScreenSetActive(_shadePlane, focus);
  ShowFaqButtonHelpHand(focus);
}

void ClassroomLevelViewInformer::SetMusicEnabled(bool enabled) {
  // Set without notifying, so a change made by code does not come back through
  // OnMusicToggleHandler as if the child had pressed the toggle.
  if (_musicToggle) _musicToggle->SetIsOnWithoutNotify(enabled);
}

void ClassroomLevelViewInformer::PlayClickSound() {
  if (_clickSound) PlayInstanceSound(_clickSound);
}

void ClassroomLevelViewInformer::OnPassButtonPressedHandler() {
  PlayClickSound();
  // The controller is looked up on each click. When there is none, a click makes its sound and
  // does nothing more, which holds for the other button handlers too.
  if (auto controller = Controller()) LevelScreenInvoke(controller->OnPassClickedAction);
}

void ClassroomLevelViewInformer::OnFAQButtonPressedHandler() {
  PlayClickSound();
  if (auto controller = Controller()) LevelScreenInvoke(controller->OnFAQClickedAction);
  // The view's own focus: the popup the click just opened stays open.
  FocusFaqButton(false);
  // Listeners hear of the click after the controller's action has run and the focus is gone.
  _onFAQPressed.Raise(*this);
}

void ClassroomLevelViewInformer::OnFaqPopupPressedHandler() {
  PlayClickSound();
  if (auto controller = Controller()) LevelScreenInvoke(controller->OnFAQPopupClickedAction);
}

void ClassroomLevelViewInformer::OnAcceptButtonPressedHandler() {
  PlayClickSound();
  // The hint goes away on the press itself, whatever the action then does with the answer.
  ShowNextButtonHelpHand(false);
  if (auto controller = Controller()) LevelScreenInvoke(controller->OnAcceptClickedAction);
}

void ClassroomLevelViewInformer::OnRestartButtonPressedHandler() {
  PlayClickSound();
  if (auto controller = Controller()) LevelScreenInvoke(controller->OnRestartClickedAction);
}

void ClassroomLevelViewInformer::OnBackButtonPressedHandler() {
  PlayClickSound();
  if (auto controller = Controller()) LevelScreenInvoke(controller->OnRestartClickedAction);
}

void ClassroomLevelViewInformer::OnRestartFromVideoButtonPressedHandler() {
  PlayClickSound();
  if (auto controller = Controller())
    LevelScreenInvoke(controller->OnRestartFromVideoClickedAction);
}

void ClassroomLevelViewInformer::OnPlayTutorialVideoButtonPressedHandler() {
  PlayClickSound();
  if (auto controller = Controller()) LevelScreenInvoke(controller->OnPlayTutorialVideoAction);
}

// Passes on the toggle's new state, and plays no click sound, unlike the buttons.
void ClassroomLevelViewInformer::OnMusicToggleHandler(bool isOn) {
  if (auto controller = Controller())
    if (controller->OnMusicToggledAction) controller->OnMusicToggledAction(isOn);
}

void ClassroomLevelViewInformer::OnCloseButtonClicked() {
  // The sound is a pooled instance: it plays on after the view is gone.
  const Ref<Quarn::Sound::Sound> sound = _clickSound;
  WindowInformer::OnCloseButtonClicked();
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound);
}

// ---- the controller -----------------------------------------------------------------------

bool ClassroomLevelViewController::MusicToggleAlwaysDisabled() const {
  // Without a view the toggle counts as disabled, whereas the pass and exit flags below read as
  // false.
  return informer_ ? informer_->MusicToggleAlwaysDisabled : true;
}
void ClassroomLevelViewController::SetMusicToggleAlwaysDisabled(bool value) {
  // Just stores the flag; the screen changes at the next SetMode. The setters for the pass and
  // exit flags work the same way.
  if (informer_) informer_->MusicToggleAlwaysDisabled = value;
}
bool ClassroomLevelViewController::PassButtonAlwaysDisabled() const {
  return informer_ && informer_->PassButtonAlwaysDisabled;
}
void ClassroomLevelViewController::SetPassButtonAlwaysDisabled(bool value) {
  if (informer_) informer_->PassButtonAlwaysDisabled = value;
}
// Takes effect at once, unlike the flag setters around it, by applying the current mode again.
// Before the first SetMode there is no mode to apply and the flag waits for it. Applying the mode
// also switches the video button off, so that button has to be requested again afterwards.
void ClassroomLevelViewController::OfferPassButton(bool offered) {
  if (!informer_) return;
  informer_->PassButtonOffered = offered;
  if (const auto mode = informer_->CurrentMode()) informer_->SetMode(*mode);
}
bool ClassroomLevelViewController::ExitButtonAlwaysDisabled() const {
  return informer_ && informer_->ExitButtonAlwaysDisabled;
}
void ClassroomLevelViewController::SetExitButtonAlwaysDisabled(bool value) {
  if (informer_) informer_->ExitButtonAlwaysDisabled = value;
}

void ClassroomLevelViewController::Init(std::int32_t count, bool preassesment, bool just4fun) {
  if (informer_) informer_->Init(count, preassesment, just4fun);
}
void ClassroomLevelViewController::InitItemsState(std::int32_t count) {
  if (informer_) informer_->InitItemsState(count);
}
void ClassroomLevelViewController::SetItemState(std::int32_t index, ClassroomLevelState state) {
  if (informer_) informer_->SetItemState(index, state);
}
void ClassroomLevelViewController::SetItemState(std::int32_t index,
                                                ClassroomActivityResult::ResultType result) {
  if (informer_) informer_->SetItemState(index, result);
}
void ClassroomLevelViewController::ChangeItemState(std::int32_t index, ClassroomLevelState state) {
  if (informer_) informer_->ChangeItemState(index, state);
}
void ClassroomLevelViewController::InitFAQ(
    const std::string& titleKey, const std::string& textKey,
    const std::vector<Quarn::Engine::Localization::NameValuePair>& parameters) {
  if (informer_) informer_->InitFAQ(titleKey, textKey, parameters);
}
void ClassroomLevelViewController::ShowFaqPopup() {
  if (informer_) informer_->ShowFaqPopup();
}
void ClassroomLevelViewController::HideFaqPopup() {
  if (informer_) informer_->HideFaqPopup();
}
// When there is no view, onComplete is dropped without being run. The same goes for ShowBubble,
// HideBubble and SetControlHidden.
void ClassroomLevelViewController::ShowBubbleWithTid(const Platform::Vector3& viewportPosition,
                                                     float direction, const std::string& textTid,
                                                     float finalScale, Base::Action<> onComplete) {
  if (informer_)
    informer_->ShowBubbleWithTid(viewportPosition, direction, textTid, finalScale,
                                 std::move(onComplete));
}
void ClassroomLevelViewController::ShowBubble(
    const Platform::Vector3& viewportPosition, float direction, const std::string& text,
    std::optional<Platform::Color> color, std::optional<Platform::TextAlignmentOptions> alignment,
    float finalScale, Base::Action<> onComplete) {
  if (informer_)
    informer_->ShowBubble(viewportPosition, direction, text, color, alignment, finalScale,
                          std::move(onComplete));
}
void ClassroomLevelViewController::HideBubble(Base::Action<> onComplete) {
  if (informer_) informer_->HideBubble(std::move(onComplete));
}
void ClassroomLevelViewController::BlinkBubble(float times, float duration) {
  if (informer_) informer_->BlinkBubble(times, duration);
}
void ClassroomLevelViewController::ShowBubblePicture(const Ref<Platform::Texture>& texture,
                                                     const Platform::Vector3& position) {
  if (informer_) informer_->ShowBubblePicture(texture, position);
}
void ClassroomLevelViewController::HideBubblePicture() {
  if (informer_) informer_->HideBubblePicture();
}
void ClassroomLevelViewController::EnableAcceptBtnGlow(bool glow) {
  if (informer_) informer_->EnableAcceptBtnGlow(glow);
}
void ClassroomLevelViewController::SetVideoButtonEnabled(bool enable) {
  if (informer_) informer_->SetVideoButtonEnabled(enable);
}
void ClassroomLevelViewController::SetMode(Mode mode) {
  if (informer_) informer_->SetMode(mode);
}
void ClassroomLevelViewController::SetContentActive(bool active) {
  if (informer_) informer_->SetContentActive(active);
}

// Wraps the caller's onComplete so that the blocker comes off once the controls are fully back.
// Hiding turns the blocker on; a later show ends with hidden false and, if _screenIsLocked is
// false, turns it off. After SetScreenLocked(true) the same show leaves it on.
void ClassroomLevelViewController::SetControlHidden(bool hidden, Base::Action<> onComplete) {
  if (!informer_) return;
  // Held weakly because the view's fade may outlast the controller; the caller's onComplete runs
  // even then. shared_from_this needs the controller to be owned by a shared_ptr and throws
  // otherwise.
  const std::weak_ptr<ClassroomLevelViewController> weak =
      std::dynamic_pointer_cast<ClassroomLevelViewController>(shared_from_this());
  informer_->SetControlHidden(hidden, [weak, hidden, onComplete = std::move(onComplete)] {
    if (auto self = weak.lock(); self && !hidden && !self->_screenIsLocked && self->informer_)
      self->informer_->SetScreenLocked(false);
    if (onComplete) onComplete();
  });
}

void ClassroomLevelViewController::SetScreenLocked(bool locked) {
  // Remembered apart from the blocker itself, which SetControlHidden also turns on. Without this
  // flag, showing the controls again would lift a lock set here.
  _screenIsLocked = locked;
  if (informer_) informer_->SetScreenLocked(locked);
}

Ref<Platform::GameObject> ClassroomLevelViewController::SetAdditionalEffect(
    const Ref<Platform::GameObject>& effectTemplate) {
  return informer_ ? informer_->SetAdditionalEffect(effectTemplate) : Ref<Platform::GameObject>();
}
void ClassroomLevelViewController::ShowNextButtonHelpHand(bool show) {
  if (informer_) informer_->ShowNextButtonHelpHand(show);
}
void ClassroomLevelViewController::ShowFaqButtonHelpHand(bool show) {
  if (informer_) informer_->ShowFaqButtonHelpHand(show);
}
void ClassroomLevelViewController::FocusFaqButton(bool focus) {
  if (!informer_) return;
  informer_->FocusFaqButton(focus);
  // The popup is closed whichever way the focus changes, which the view's own FocusFaqButton does
  // not do.
  informer_->HideFaqPopup();
}
void ClassroomLevelViewController::SetMusicEnabled(bool enabled) {
  if (informer_) informer_->SetMusicEnabled(enabled);
}
Ref<ClassroomLevelBubbleInformer> ClassroomLevelViewController::Bubble() const {
  return informer_ ? informer_->Bubble() : Ref<ClassroomLevelBubbleInformer>();
}

void ClassroomLevelViewController::CommandClose() {
  // The action may drop the owner's last reference to this controller.
  const auto keep = shared_from_this();
  // The owner's action runs before the base class handles the close.
  LevelScreenInvoke(OnCloseClickedAction);
  WindowController::CommandClose();
}
// These commands run the same actions as the view's buttons, but without the click sound or the
// view's own changes, such as hiding a hint hand or ending the focus on the FAQ button.
void ClassroomLevelViewController::CommandFAQ() { LevelScreenInvoke(OnFAQClickedAction); }
void ClassroomLevelViewController::CommandFAQPopup() { LevelScreenInvoke(OnFAQPopupClickedAction); }
void ClassroomLevelViewController::CommandPass() { LevelScreenInvoke(OnPassClickedAction); }
void ClassroomLevelViewController::CommandAccept() { LevelScreenInvoke(OnAcceptClickedAction); }
void ClassroomLevelViewController::CommandRestart() { LevelScreenInvoke(OnRestartClickedAction); }
void ClassroomLevelViewController::CommandRestartFromVideo() {
  LevelScreenInvoke(OnRestartFromVideoClickedAction);
}
void ClassroomLevelViewController::CommandPlayTutorialVideo() {
  LevelScreenInvoke(OnPlayTutorialVideoAction);
}
void ClassroomLevelViewController::CommandSetMusicEnabled(bool enabled) {
  if (OnMusicToggledAction) OnMusicToggledAction(enabled);
}

}  // namespace Velmoor::App::Classroom
