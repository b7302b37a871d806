/*
 * Runs one select-number puzzle from its start to the reported result. Starting it resets the
 * marks, collects the buttons, subscribes to their clicks and sets them blinking in turn. A click
 * ends the blinking, locks the buttons and shows the result marks; after a pause the puzzle either
 * hides its panel and reports completion, or unlocks the buttons, reports failure and schedules a
 * hand that points at the right answer. Callbacks that run later hold a reference to the puzzle
 * and test it first, as the puzzle may be gone by then.
 */
#include "games/numbers/puzzles/NumbersSelectNumberInformer.h"

#include <string>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/assets/AssetProvider.h"
#include "games/numbers/NumbersGameState.h"
#include "games/numbers/puzzles/NumbersSelectNumberButton.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Numbers {

namespace {

using Platform::Ref;

constexpr float kSelectNumberBlinkStagger = 0.5f;
constexpr float kSelectNumberBlinkWait = 1.0f;
constexpr float kSelectNumberBlinkFade = 0.5f;
constexpr float kSelectNumberBlinkHold = 0.3f;
constexpr float kSelectNumberMarkFade = 1.0f;
// Longer than the mark fade: the marks settle after 1.0 s and stay for another 0.5 s before the
// puzzle moves on.
constexpr float kSelectNumberAnswerShown = 1.5f;
constexpr float kSelectNumberHelpHandDelay = 6.0f;
constexpr int kSelectNumberHandSortingOrder = 10;
constexpr const char* kSelectNumberHandLayer = "Background";

Platform::Tween FadeSelectNumberSprite(const Ref<Platform::SpriteRenderer>& renderer,
                                       const Platform::Color& color, float duration) {
  return Platform::Tweens::ToTarget(
             renderer, [renderer] { return renderer->Color(); },
             [renderer](Platform::Color c) { renderer->SetColor(c); }, color, duration)
      .SetUpdate(true);
}

// Shown at alpha `from` in white, then faded to alpha `to`.
void ShowSelectNumberMark(const Ref<Platform::SpriteRenderer>& renderer, float from, float to) {
  if (!renderer) return;
  // An earlier fade may still be running on this renderer; left alive, it would write its own
  // colour against the new one.
  Platform::Tweens::Kill(renderer);
  renderer->GameObject()->SetActive(true);
  renderer->SetColor({1.0f, 1.0f, 1.0f, from});
  FadeSelectNumberSprite(renderer, {1.0f, 1.0f, 1.0f, to}, kSelectNumberMarkFade);
}

void SetSelectNumberMarkActive(const Ref<Platform::SpriteRenderer>& renderer, bool active) {
  if (renderer) renderer->GameObject()->SetActive(active);
}

void DisposeSelectNumberSubscriptions(std::vector<Base::Subscription>& subscriptions) {
  for (Base::Subscription& subscription : subscriptions) subscription.Dispose();
  subscriptions.clear();
}

// Without a running game state there is no config to read the hand from, and the result is null.
Ref<Platform::GameObject> SelectNumberHandTemplate() {
  NumbersGameState* state = NumbersGameState::Running();
  if (state == nullptr) return nullptr;
  return Quarn::Engine::AssetProvider::Get(state->GeneralConfig().HandPrefab)
      .As<Platform::GameObject>();
}

}  // namespace

void NumbersSelectNumberInformer::Show() {
  SetPanelActive(true);
  InvokePuzzleStart();
}

void NumbersSelectNumberInformer::Hide() { SetPanelActive(false); }

void NumbersSelectNumberInformer::SetPanelActive(bool active) {
  if (_puzzlePanel) _puzzlePanel->SetActive(active);
}

// Can be called again to restart the puzzle. The order matters: old blinks and subscriptions are
// cleared before new ones are added, otherwise one click would be handled twice.
void NumbersSelectNumberInformer::InvokePuzzleStart() {
  SetSelectNumberMarkActive(_correctAnswer, false);
  SetSelectNumberMarkActive(_crossMark, false);
  SetSelectNumberMarkActive(_questionMark, true);
  // Shown again, the puzzle starts over: the earlier blinks and click handlers go.
  ClearBlinkHelp();
  DisposeSelectNumberSubscriptions(_buttonSubscriptions);

  Ref<NumbersSelectNumberInformer> self(this);
  // Inactive buttons are included, so the list is complete whatever part of the puzzle is hidden
  // at this moment.
  _buttons = GameObject()->GetComponentsInChildren<NumbersSelectNumberButton>(true);
  for (std::size_t i = 0; i < _buttons.size(); ++i) {
    const Ref<NumbersSelectNumberButton>& button = _buttons[i];
    _buttonSubscriptions.push_back(button->OnClick.Subscribe([self](bool right) {
      if (self) self->OnButtonClick(right);
    }));
    const Ref<Platform::SpriteRenderer> blink = button->BlinkSpriteRenderer();
    if (!blink) continue;
    // One pass lasts 1.0 + 0.5 + 0.3 = 1.8 s: wait, fade to white, hold.
    Platform::Sequence sequence =
        Platform::Tweens::Sequence()
            .AppendInterval(kSelectNumberBlinkWait)
            .Append(FadeSelectNumberSprite(blink, Platform::Color::White(), kSelectNumberBlinkFade))
            .AppendInterval(kSelectNumberBlinkHold);
    // Yoyo plays every second pass backwards, which brings the old colour back: held for 0.3 + 0.3
    // s, faded out over 0.5 s, then 1.0 + 1.0 s of rest. The delay grows by 0.5 s per button, so
    // the third one (i = 2) starts 1.0 s after the first. The loop count of -1 repeats this until
    // ClearBlinkHelp kills it.
    sequence.SetLoops(-1, Platform::LoopType::Yoyo)
        .SetDelay(kSelectNumberBlinkStagger * static_cast<float>(i))
        .SetUpdate(true)
        .SetTarget(Ref<Platform::Object>(blink));
    _blinkTweens.push_back(sequence);
  }
}

// The blinking stops at the first click, right or wrong, and a wrong answer does not bring it
// back; only InvokePuzzleStart creates it.
void NumbersSelectNumberInformer::OnButtonClick(bool right) {
  ClearBlinkHelp();
  if (right)
    PuzzleCompleted();
  else
    PuzzleFailed();
}

void NumbersSelectNumberInformer::PuzzleCompleted() {
  HideHand();
  // Locked at once, so that a second tap during the pause cannot report another answer.
  SetButtonsEnabled(false);
  ShowSelectNumberMark(_correctAnswer, 0.0f, 1.0f);
  ShowSelectNumberMark(_questionMark, 1.0f, 0.0f);
  // Tells listeners of the click straight away; the puzzle's own completion event follows 1.5 s
  // later.
  OnButtonClicked.Raise(true);
  Ref<NumbersSelectNumberInformer> self(this);
  Platform::Tweens::DelayedCall(kSelectNumberAnswerShown, [self] {
    if (!self) return;
    // The panel is hidden before the event, so handlers of OnPuzzleCompleted already find the
    // puzzle off the screen.
    self->SetPanelActive(false);
    self->OnPuzzleCompleted.Raise(self->_puzzleId);
  }).SetTarget(Ref<Platform::Object>(GameObject()));
}

// The marks run opposite to a right answer: the cross fades out while the question mark fades in,
// leaving the puzzle ready for another try.
void NumbersSelectNumberInformer::PuzzleFailed() {
  HideHand();
  SetButtonsEnabled(false);
  ShowSelectNumberMark(_crossMark, 1.0f, 0.0f);
  ShowSelectNumberMark(_questionMark, 0.0f, 1.0f);
  OnButtonClicked.Raise(false);
  Ref<NumbersSelectNumberInformer> self(this);
  Platform::Tweens::DelayedCall(kSelectNumberAnswerShown, [self] {
    if (!self) return;
    // The wait starts after the pause, so the hand is due 1.5 + 6.0 = 7.5 s after the wrong click.
    // The tween is kept in a field because HideHand and OnDestroy need it to call the hand off.
    Onboarding::Tutorial::StartWaiting(
        self->_helpHandTween,
        [self] {
          if (self) self->ShowHand();
        },
        kSelectNumberHelpHandDelay);
    self->SetButtonsEnabled(true);
    self->OnPuzzleFailed.Raise(self->_puzzleId);
  }).SetTarget(Ref<Platform::Object>(GameObject()));
}

void NumbersSelectNumberInformer::ShowHand() {
  const Ref<Platform::GameObject> handTemplate = SelectNumberHandTemplate();
  const int layer = Platform::LayerMask::NameToLayer(kSelectNumberHandLayer);
  // Searches the children again instead of using `_buttons`, which stays empty until
  // InvokePuzzleStart has run.
  for (const Ref<NumbersSelectNumberButton>& button :
       GameObject()->GetComponentsInChildren<NumbersSelectNumberButton>(true)) {
    if (!button->IsCorrectAnswer) continue;
    // The hand takes the button's place with z raised by one: a button at (2, 1, 0) puts it at (2,
    // 1, 1).
    const Platform::Vector3 position =
        button->Transform()->Position() + Platform::Vector3(0.0f, 0.0f, 1.0f);
    Onboarding::Tutorial::ShowTutorialHand(_handObject, handTemplate, position, Transform());
    // No hand came out, for instance for lack of a template, so there is nothing to sort or to put
    // on a layer.
    if (!_handObject) return;
    if (const Ref<Platform::Renderer> renderer =
            _handObject->GetComponentInChildren<Platform::Renderer>(true))
      renderer->SetSortingOrder(kSelectNumberHandSortingOrder);
    Lib::Extensions::Extensions::SetLayerRecursively(_handObject, layer);
  }
}

// Passes both the visible hand and the pending wait, as either may exist when an answer comes in.
void NumbersSelectNumberInformer::HideHand() {
  Onboarding::Tutorial::HideHand(_handObject, _helpHandTween);
}

void NumbersSelectNumberInformer::SetButtonsEnabled(bool enabled) {
  // Covers the buttons found by the latest start; one destroyed since then is skipped.
  for (const Ref<NumbersSelectNumberButton>& button : _buttons)
    if (button) button->SetEnabled(enabled);
}

void NumbersSelectNumberInformer::ClearBlinkHelp() {
  for (const Platform::Tween& tween : _blinkTweens) tween.Kill();
  _blinkTweens.clear();
}

// Returns the first right button in child order, even an inactive one, so it also works before the
// puzzle is shown. With no right button it logs a warning and falls back to the puzzle's own
// position.
Platform::Vector3 NumbersSelectNumberInformer::GetCorrectButtonPosition() const {
  for (const Ref<NumbersSelectNumberButton>& button :
       GameObject()->GetComponentsInChildren<NumbersSelectNumberButton>(true))
    if (button->IsCorrectAnswer) return button->Transform()->Position();
  Quarn::LogUtil::LogWarning("Select-number puzzle " + std::to_string(_puzzleId) +
                             " has no right button");
  return Transform()->Position();
}

// Endless blinks would otherwise go on writing colours to sprites that are being destroyed. The
// delayed result calls are not stopped here; they test `self` and return.
void NumbersSelectNumberInformer::OnDestroy() {
  ClearBlinkHelp();
  DisposeSelectNumberSubscriptions(_buttonSubscriptions);
  _helpHandTween.Kill();
}

}  // namespace Velmoor::App::Numbers
