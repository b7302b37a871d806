/*
 * Turns the hangar window's input into controller commands and carries out its display requests.
 * Buttons and drags go straight to the window's controller, while a tap is first tested against
 * the hangar's parts and may go to the hangar's own controller instead. The help hand and the Go
 * button each have one tween, and a method that changes either one kills its tween first, so that
 * an earlier delayed hide or animation cannot undo the newer request.
 */
#include "games/rocket/hangar/ZorbitHangarViewInformer.h"

#include <algorithm>
#include <iterator>

#include "framework/engine/TweenUtil.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/rocket/hangar/ZorbitHangarController.h"
#include "games/rocket/hangar/ZorbitHangarInformer.h"
#include "games/rocket/hangar/ZorbitHangarViewController.h"
#include "games/rocket/hangar/ZorbitRocketItem.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Zorbit {

void ZorbitHangarViewInformer::OnAcceptItemClicked() {
  if (auto controller = Controller()) controller->CommandAcceptPart();
}

void ZorbitHangarViewInformer::OnCancelItemClicked() {
  if (auto controller = Controller()) controller->CommandCancelPart();
}

void ZorbitHangarViewInformer::OnGoClicked() {
  if (auto controller = Controller()) controller->CommandGo();
}

void ZorbitHangarViewInformer::OnNextItemClicked() {
  if (auto controller = Controller()) controller->CommandNextPart();
}

void ZorbitHangarViewInformer::OnPrevItemClicked() {
  if (auto controller = Controller()) controller->CommandPrevPart();
}

void ZorbitHangarViewInformer::ScrollingStarted(ActionType action) {
  if (auto controller = Controller()) controller->CommandScrollingStarted(action);
}

// A drag over the parts area with delta 5 goes from here to CommandScrolling(PartsChange, 5) and
// out through OnPartsScrollingAction.
void ZorbitHangarViewInformer::Scrolling(ActionType action, float delta) {
  if (auto controller = Controller()) controller->CommandScrolling(action, delta);
}

void ZorbitHangarViewInformer::ScrollingEnded(ActionType action) {
  if (auto controller = Controller()) controller->CommandScrollingEnded(action);
}

// The scene is searched only when the remembered hangar is unset or gone. The result may still be
// null, so callers test it.
Platform::Ref<ZorbitHangarInformer> ZorbitHangarViewInformer::Hangar() {
  if (!_hangar) _hangar = Platform::Object::FindObjectOfType<ZorbitHangarInformer>();
  return _hangar;
}

void ZorbitHangarViewInformer::Click(Platform::PointerEventData& eventData) {
  const auto hangar = Hangar();
  if (hangar) {
    if (const auto part = hangar->GetClickedPart(eventData)) {
      const auto& ring = hangar->CurrentRocketOpinionItems();
      const auto found = std::find(ring.begin(), ring.end(), part);
      // A part mounted in another slot.
      if (found == ring.end()) return;
      const auto index = static_cast<std::int32_t>(std::distance(ring.begin(), found));
      const auto hangarController = hangar->Controller();
      // With ring {A, B, C} and edit index 0, a tap on B gives index 1 and makes B active; a tap
      // on A gives 0, falls through and accepts. A tap that hits no part, or finds no hangar or no
      // hangar controller, also ends in accept.
      if (hangarController && index != hangarController->EditItemPartIndex()) {
        hangarController->CommandSetActivePart(part, index);
        return;
      }
    }
  }
  if (auto controller = Controller()) controller->CommandAcceptPart();
}

void ZorbitHangarViewInformer::SetCancelBtnState(bool active) {
  if (CancelBtn) CancelBtn->SetActive(active);
}

void ZorbitHangarViewInformer::ShowHelpAtGoBtn() {
  Quarn::Engine::TweenUtil::KillAndClear(_helpTween);
  if (!HandHelpAnimator) return;
  HandHelpAnimator->SetActive(true);
  const auto hand = HandHelpAnimator->Transform();
  // Saved once, before the first move; saving it on later calls would record a place the hand had
  // been moved to.
  if (!_defaultHelpHandPosition) _defaultHelpHandPosition = hand->Position();
  if (!GoBtn) return;
  Platform::Vector3 place = GoBtn->Transform()->Position();
  // Only x and y come from the button; the hand keeps its own depth in the window.
  place.z = hand->Position().z;
  hand->SetPosition(place);
}

void ZorbitHangarViewInformer::ShowHelp(std::optional<Platform::Vector3> position,
                                        std::optional<float> hideDelay) {
  Quarn::Engine::TweenUtil::KillAndClear(_helpTween);
  if (!HandHelpAnimator) return;
  HandHelpAnimator->SetActive(true);
  const auto hand = HandHelpAnimator->Transform();
  if (position) {
    if (!_defaultHelpHandPosition) _defaultHelpHandPosition = hand->Position();
    const auto hangar = Hangar();
    // With no hangar camera to convert through, the hand is shown where it already stands.
    if (!hangar || !hangar->Camera) return;
    const Platform::Vector3 screen = hangar->Camera->WorldToScreenPoint(*position);
    // Stays null for an overlay canvas, whose world coordinates are screen pixels, so the screen
    // point can then be used as it is.
    Platform::Ref<Platform::Camera> uiCamera;
    if (const auto canvas = GetComponentInParent<Platform::Canvas>(true))
      if (const auto root = canvas->RootCanvas();
          root && root->RenderMode() != Platform::RenderMode::ScreenSpaceOverlay)
        uiCamera = root->WorldCamera();
    Platform::Vector3 world{screen.x, screen.y, hand->Position().z};
    if (uiCamera) {
      // ScreenToWorldPoint takes the distance from the camera as z. With the hand at z 90 and the
      // camera at z -10 the depth is 100. This holds for a camera looking along the z axis.
      world = uiCamera->ScreenToWorldPoint(
          {screen.x, screen.y, hand->Position().z - uiCamera->Transform()->Position().z});
      world.z = hand->Position().z;
    }
    hand->SetPosition(world);
    return;
  }
  // No saved position means that neither help method has moved the hand, so it is already at its
  // default place.
  if (_defaultHelpHandPosition) hand->SetPosition(*_defaultHelpHandPosition);
  // Tests whether a delay was given, not its value: a delay of 0 still schedules the hide.
  if (!hideDelay) return;
  const Platform::Ref<ZorbitHangarViewInformer> self(this);
  _helpTween = Platform::Tweens::DelayedCall(*hideDelay, [self] {
    if (!self) return;
    // Cleared before HideHelp, which would otherwise kill the tween whose callback is still
    // running.
    self->_helpTween = nullptr;
    self->HideHelp();
  });
}

void ZorbitHangarViewInformer::HideHelp() {
  Quarn::Engine::TweenUtil::KillAndClear(_helpTween);
  if (HandHelpAnimator) HandHelpAnimator->SetActive(false);
}

bool ZorbitHangarViewInformer::IsHelpVisible() const {
  return HandHelpAnimator && HandHelpAnimator->ActiveSelf();
}

void ZorbitHangarViewInformer::ShowGoBtn() {
  // A hide still in progress would end by switching the button off again.
  Quarn::Engine::TweenUtil::KillAndClear(_goBtnTweener);
  if (GoBtnClipSound) Quarn::Sound::SoundUtil::PlayInstance(GoBtnClipSound);
  if (!GoBtn) return;
  // Shrunk before it is activated, so the button does not appear at its old size. It then grows
  // from 0.01 to 4 in 0.3 seconds, and starts again from 0.01 if it was already visible.
  GoBtn->Transform()->SetLocalScale(Platform::Vector3::One() * kHiddenScale);
  GoBtn->SetActive(true);
  const Platform::Ref<ZorbitHangarViewInformer> self(this);
  _goBtnTweener =
      Platform::Tweens::Scale(GoBtn->Transform(), kGoScale, kGoShowSeconds).OnComplete([self] {
        if (self) self->_goBtnTweener = nullptr;
      });
}

void ZorbitHangarViewInformer::HideGoBtn() {
  Quarn::Engine::TweenUtil::KillAndClear(_goBtnTweener);
  if (!GoBtn) return;
  const Platform::Ref<ZorbitHangarViewInformer> self(this);
  // Shrinks from whatever scale the button has now, even halfway through a show. The button stays
  // active until the tween completes.
  _goBtnTweener =
      Platform::Tweens::Scale(GoBtn->Transform(), kHiddenScale, kGoHideSeconds).OnComplete([self] {
        if (!self) return;
        self->_goBtnTweener = nullptr;
        if (self->GoBtn) self->GoBtn->SetActive(false);
      });
}

void ZorbitHangarViewInformer::OnDestroy() {
  // Ends both tweens before the base teardown, so no delayed callback is left waiting for a
  // destroyed window.
  Quarn::Engine::TweenUtil::KillAndClear(_helpTween);
  Quarn::Engine::TweenUtil::KillAndClear(_goBtnTweener);
  WindowInformer::OnDestroy();
}

}  // namespace Velmoor::App::Zorbit
