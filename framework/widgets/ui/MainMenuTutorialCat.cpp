/*
 * Runs the pointing hand as a tween sequence that renews itself: StartMove builds one pass, whose
 * last callback calls StartMove for the next. _tutorialHandSequence holds the current pass, and
 * starting, stopping and hiding all kill it, so two passes never move the hand at once. The
 * callbacks outlive the call that made them, so they hold a reference to the component and test it
 * before use. Scene references may be unset; the methods skip the parts that are absent.
 */
#include "framework/widgets/ui/MainMenuTutorialCat.h"

#include <algorithm>

#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/Anchor2Camera.h"
#include "framework/engine/scene/ConstantMovement.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/math/geometry/Vector2Util.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Components::UI {

using Platform::Vector2;
using Platform::Vector3;

void MainMenuTutorialCat::Start() {
  if (!_skipTutorialButton) return;
  // Captured in place of a bare this, so that a click can be checked against a component that is
  // gone.
  const Platform::Ref<MainMenuTutorialCat> self(this);
  _skipTutorialButton->PointerClick.Subscribe([self](Platform::PointerEventData&) {
    if (self) self->skipTutorialClicked_.Raise();
  });
}

void MainMenuTutorialCat::ShowAndMoveFinger(const Vector3& target) {
  if (_tutorialHand) _tutorialHand->SetActive(true);
  StartMove(target, true);
}

// Enables just the mesh and leaves the hand object's active state alone, which makes it the
// counterpart of HideFinger; ShowAndMoveFinger and StopMoveFinger switch the whole object.
void MainMenuTutorialCat::ShowFinger(const Vector3& target) {
  if (_tutorialHandAnimator)
    if (const auto mesh = _tutorialHandAnimator->GetComponent<Platform::MeshRenderer>())
      mesh->SetEnabled(true);
  StartMove(target, false);
}

void MainMenuTutorialCat::SetHandFlags(bool shown, bool wavy) {
  if (!_tutorialHandAnimator) return;
  _tutorialHandAnimator->SetBool("Shown", shown);
  _tutorialHandAnimator->SetBool("Wavy", wavy);
}

void MainMenuTutorialCat::StartMove(const Vector3& target, bool firstTime) {
  // Comes before the null checks, so a call without a hand or cat still ends the running loop.
  Quarn::Engine::TweenUtil::KillAndClear(_tutorialHandSequence);
  if (!_tutorialHand || !_draggableCat) return;
  const Platform::Ref<Platform::Transform> hand = _tutorialHand->Transform();
  // Read afresh for each pass: if the cat has been dragged meanwhile, the hand sets out from its
  // new place, while the target stays the one first given.
  hand->SetPosition(_draggableCat->Transform()->Position());
  const Platform::Ref<MainMenuTutorialCat> self(this);
  // Appended steps run one after another, so on the first pass the hand waits at the cat for the 2
  // s of arrow growth. That pass lasts 2 + 2 + 1 = 5 s, later ones 3 s.
  Platform::Sequence sequence = Platform::Tweens::Sequence().AppendCallback([self] {
    if (self && self->_tutorialHandAnimator) self->_tutorialHandAnimator->SetBool("Shown", true);
  });
  if (firstTime) {
    // Gives the arrow its starting shape now, before the tween's first step switches it on.
    RedrawArrow(target, 0.2f);
    if (_tutorialHandAnimator) _tutorialHandAnimator->SetBool("Wavy", true);
    sequence
        .Append(Platform::Tweens::To(
            [self, target](float t) {
              if (!self) return;
              if (self->_arrow) self->_arrow->SetActive(true);
              self->RedrawArrow(target, t);
            },
            0.2f, 1.0f, 2.0f))
        .AppendCallback([self] {
          if (self && self->_tutorialHandAnimator)
            self->_tutorialHandAnimator->SetBool("Wavy", false);
        });
  }
  sequence.Append(Platform::Tweens::Move(hand, target, 2.0f).SetEase(Platform::Ease::InOutQuad))
      .AppendCallback([self] {
        if (self && self->_tutorialHandAnimator)
          self->_tutorialHandAnimator->SetBool("Shown", false);
      })
      .AppendInterval(1.0f)
      .AppendCallback([self, target] {
        // Passing false leaves the arrow out of later passes; it stays as the first pass drew it
        // until StopMoveFinger hides it.
        if (self) self->StartMove(target, false);
      });
  _tutorialHandSequence = sequence;
}

void MainMenuTutorialCat::RedrawArrow(const Vector3& target, float t) {
  if (!_draggableCat) return;
  const Vector3 p = _draggableCat->Transform()->Position();
  const Vector2 d(target.x - p.x, target.y - p.y);
  // With the cat practically on the target the direction becomes zero instead of a division by
  // zero, and the line's points all fall on the cat.
  const Vector2 u = d.Magnitude() > 1e-5f ? d / d.Magnitude() : Vector2::Zero();
  if (_arrowEnd) {
    _arrowEnd->SetLocalRotation(Platform::Quaternion::Euler(
        {0.0f, 0.0f, Quarn::Vector2Util::SignedAngleDeg(d, Vector2::Right())}));
    _arrowEnd->SetPosition({p.x + d.x * t, p.y + d.y * t, p.z});
  }
  // The line stops short of the tip to leave room for the head. At a distance of 10, a head of 1
  // and t = 0.5, the tip is at 5 and the line is 4 long; early in the growth the difference can be
  // negative, hence the floor of 0.
  const float length = std::max(0.0f, d.Magnitude() * t - _arrowHeadLenght);
  if (!_arrowLineRenderer) return;
  _arrowLineRenderer->SetPositionCount(20);
  for (int i = 0; i < 20; ++i) {
    // Dividing by 19 rather than 20 puts point 0 on the cat and point 19 exactly at the line's
    // end.
    const Vector2 point = Vector2(p.x, p.y) + u * (length * static_cast<float>(i) / 19.0f);
    _arrowLineRenderer->SetPosition(i, {point.x, point.y, p.z});
  }
}

void MainMenuTutorialCat::StopMoveFinger() {
  if (_arrow) _arrow->SetActive(false);
  // The arrow is hidden in any case, but the hand is switched off only if a pass has been started.
  if (!_tutorialHandSequence) return;
  Quarn::Engine::TweenUtil::KillAndClear(_tutorialHandSequence);
  // The killed sequence can no longer run the callbacks that would have cleared these flags.
  SetHandFlags(false, false);
  if (_tutorialHand) _tutorialHand->SetActive(false);
}

void MainMenuTutorialCat::HideFinger() {
  // The mesh is hidden even when no loop exists. The arrow is not touched here.
  if (_tutorialHandAnimator)
    if (const auto mesh = _tutorialHandAnimator->GetComponent<Platform::MeshRenderer>())
      mesh->SetEnabled(false);
  if (!_tutorialHandSequence) return;
  Quarn::Engine::TweenUtil::TryKill(_tutorialHandSequence);
  SetHandFlags(false, false);
}

void MainMenuTutorialCat::ShowClickHand(const Vector3& position) {
  if (!_clickHand) return;
  // Activated first, so that the animator lookup and its trigger work on a live object.
  _clickHand->SetActive(true);
  if (const auto animator = _clickHand->GetComponentInChildren<Platform::Animator>())
    animator->SetTrigger("Show");
  _clickHand->Transform()->SetPosition(position);
}

void MainMenuTutorialCat::HideClickHand() {
  if (!_clickHand) return;
  if (const auto animator = _clickHand->GetComponentInChildren<Platform::Animator>())
    animator->SetTrigger("Hide");
  _clickHand->SetActive(false);
}

void MainMenuTutorialCat::PlayTutorialSound(const Platform::Ref<Platform::AudioClip>& clip) {
  if (!_audioSource) return;
  // One source serves the tutorial sounds, so a new clip replaces the last.
  _audioSource->SetClip(clip);
  _audioSource->Play();
}

void MainMenuTutorialCat::FadeLastSound() {
  // Cuts the sound at once, with no fade.
  if (_audioSource) _audioSource->Stop();
}

void MainMenuTutorialCat::SetEnabled(bool value) {
  if (_mainPanel) _mainPanel->SetActive(value);
}

void MainMenuTutorialCat::SetSkipTutorialEnabled(bool value) {
  if (_skipTutorialButton) _skipTutorialButton->GameObject()->SetActive(value);
}

void MainMenuTutorialCat::SetCamera(const Platform::Ref<Platform::Camera>& camera) {
  if (!_skipTutorialButton) return;
  if (const auto anchor = _skipTutorialButton->GetComponent<Velmoor::Lib::Cameras::Anchor2Camera>())
    anchor->SetAnchoredCamera(camera);
}

void MainMenuTutorialCat::SetEnableMovements(bool value) {
  for (const auto& movement : _constantMovements)
    if (movement) movement->SetEnabled(value);
}

}  // namespace Velmoor::App::Components::UI
