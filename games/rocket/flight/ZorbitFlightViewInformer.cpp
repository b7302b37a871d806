/*
 * Drives the flight window's view: it sizes the progress bar and places its pins, passes the
 * child's input up to the controller, and runs the hint hand. Init measures the full bar, shows
 * zero progress, lays out the pins and starts the hint coroutine. From then on the coroutine reads
 * three shared values: _currentPercent, set through UpdateCount, _hasInput, set by the lane input
 * handlers, and _handShowOnPause. The hand's tween is endless, so the paths that hide, restart or
 * close it kill it explicitly.
 */
#include "games/rocket/flight/ZorbitFlightViewInformer.h"

#include <algorithm>
#include <utility>

#include "base/Format.h"
#include "games/rocket/flight/IZorbitFlightNeighbours.h"
#include "games/rocket/flight/ZorbitFlightAvatarComponent.h"
#include "games/rocket/flight/ZorbitFlightSwipeComponent.h"
#include "games/rocket/flight/ZorbitFlightViewController.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Routine.h"
#include "platform/render/Camera.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::App::Zorbit {

namespace {

// Viewport fractions: the hand swings between 20 % and 80 % of the camera's width, at 20 % of its
// height from the bottom.
constexpr float kFlightHintLeft = 0.2f;
constexpr float kFlightHintRight = 0.8f;
constexpr float kFlightHintHeight = 0.2f;

// The camera the window is drawn through: the root UI's, else the hand's canvas's, else the
// main one.
Platform::Ref<Platform::Camera> FlightHintCamera(const Platform::Ref<Platform::GameObject>& hand) {
  if (const auto neighbours = FlightNeighbours())
    if (auto camera = neighbours->UICamera()) return camera;
  if (hand)
    if (const auto canvas = hand->GetComponentInParent<Platform::Canvas>(true))
      if (auto camera = canvas->RootCanvas()->WorldCamera()) return camera;
  return Platform::Camera::Main();
}

}  // namespace

void ZorbitFlightViewInformer::Init(std::int32_t fragmentCount, std::int32_t factCount,
                                    const std::string& factName) {
  if (Avatar) Avatar->Init();
  if (Fact) {
    _factClone = Platform::Object::Instantiate(Fact, Fact->Transform()->Parent(), false);
    _factClone->SetInitialSkinName(factName);
    _factClone->GameObject()->SetActive(true);
  }
  // The full size must be read before UpdateCount, which resizes the bar to zero width and scales
  // from this value. Init is therefore meant to run once: a second call would measure the shrunken
  // bar and add more pins.
  if (ProgressImage) _fullProgressSize = ProgressImage->RectTransform()->SizeDelta();
  UpdateCount(0, fragmentCount * factCount);
  if (PinImagePrefab) {
    const float start = StartAnchor ? StartAnchor->AnchoredPosition().x : 0.0f;
    const float end = EndAnchor ? EndAnchor->AnchoredPosition().x : 0.0f;
    // No facts, no spacing: the pin count below is then 0 as well.
    const float step = factCount > 0 ? (end - start) / static_cast<float>(factCount) : 0.0f;
    // Pins mark the inner borders only, one fewer than the facts. With anchors at x 0 and 400 and
    // 4 facts, step is 100 and the pins stand at 100, 200 and 300; one fact gives no pin.
    for (std::int32_t k = 1; k <= std::max(factCount - 1, 0); ++k) {
      auto pin = Platform::Object::Instantiate(PinImagePrefab,
                                               PinImagePrefab->Transform()->Parent(), false);
      const auto rect = pin->RectTransform();
      rect->SetAnchoredPosition({static_cast<float>(k) * step, rect->AnchoredPosition().y});
      _pins.push_back(std::move(pin));
    }
    // The template is hidden only after the loop, so the pins are cloned from it in its original
    // active state.
    PinImagePrefab->GameObject()->SetActive(false);
  }
  StartHint();
}

void ZorbitFlightViewInformer::UpdateCount(std::int32_t current, std::int32_t need) {
  // A mission without fragments is complete from the start.
  SetProgress(need > 0 ? static_cast<float>(current) / static_cast<float>(need) : 1.0f);
  if (Text) Text->SetText(Base::Format("<color=#FEFE00>{0}</color>/{1}", current, need));
}

// Scales the width from the stored full size, not from the current one, so repeated calls do not
// compound. At 3 of 12 fragments percent is 0.25 and the bar is a quarter wide.
void ZorbitFlightViewInformer::SetProgress(float percent) {
  _currentPercent = percent;
  if (ProgressImage)
    ProgressImage->RectTransform()->SetSizeDelta(
        {_fullProgressSize.x * percent, _fullProgressSize.y});
}

void ZorbitFlightViewInformer::InitSwiper(const std::vector<float>& positions) {
  if (SwipeComponent) SwipeComponent->Init(positions, GameObject());
}

bool ZorbitFlightViewInformer::PauseShowingHand(bool value) {
  _handShowOnPause = value;
  return value;
}

void ZorbitFlightViewInformer::StopTutorialTween() { _tutorialHandTween.Kill(); }

void ZorbitFlightViewInformer::OnLeftButtonClicked() {
  _hasInput = true;
  if (const auto controller = Controller()) controller->CommandLeft();
}

void ZorbitFlightViewInformer::OnRightButtonClicked() {
  _hasInput = true;
  if (const auto controller = Controller()) controller->CommandRight();
}

void ZorbitFlightViewInformer::OnWinButtonClicked() {
  if (const auto controller = Controller()) controller->CommandWin();
}

// Directions other than left and right are ignored and do not count as input for the hint.
void ZorbitFlightViewInformer::OnSwipe(SwipeDirection direction) {
  const auto controller = Controller();
  if (direction == SwipeDirection::Right) {
    _hasInput = true;
    if (controller) controller->CommandRight();
  } else if (direction == SwipeDirection::Left) {
    _hasInput = true;
    if (controller) controller->CommandLeft();
  }
}

// Leaves _hasInput alone, so a lane change by index does not by itself end the hint.
void ZorbitFlightViewInformer::OnChangeLine(std::int32_t line) {
  if (const auto controller = Controller()) controller->CommandChangeLine(line);
}

void ZorbitFlightViewInformer::StartHint() {
  const Platform::Ref<ZorbitFlightViewInformer> self(this);
  // The last callback ends the hint. The comparison is strict: 9 of 10 fragments is not past
  // HintEndProgress, while 10 of 11 (about 0.909) is.
  StartCoroutine(Onboarding::Tutorial::WaitInactivity(
      HintDelay, [self] { return self && self->_handShowOnPause; },
      [self] {
        if (self) self->ShowHand();
      },
      [self] {
        if (self) self->HideHand();
      },
      [self] { return !self || self->_currentPercent > HintEndProgress || self->_hasInput; }));
}

void ZorbitFlightViewInformer::ShowHand() {
  // An earlier swing is ended first, so two tweens never pull the same hand.
  _tutorialHandTween.Kill();
  if (!TutorialHand) return;
  TutorialHand->SetActive(true);
  const auto hand = TutorialHand->Transform();
  const auto camera = FlightHintCamera(TutorialHand);
  // Without a camera the hand stays visible where it is, but does not swing.
  if (!camera) return;
  const float z = hand->Position().z;
  Platform::Vector3 from = camera->ViewportToWorldPoint({kFlightHintLeft, kFlightHintHeight, 0.0f});
  Platform::Vector3 to = camera->ViewportToWorldPoint({kFlightHintRight, kFlightHintHeight, 0.0f});
  // Both ends take the hand's own depth, so the swing changes only its place on the screen and not
  // its layer.
  from.z = z;
  to.z = z;
  hand->SetPosition(from);
  _tutorialHandTween = Platform::Tweens::Move(hand, to, HintSwingDuration)
                           .SetEase(Platform::Ease::Linear)
                           .SetLoops(-1, Platform::LoopType::Yoyo);
}

void ZorbitFlightViewInformer::HideHand() {
  if (TutorialHand) TutorialHand->SetActive(false);
  _tutorialHandTween.Kill();
}

}  // namespace Velmoor::App::Zorbit
