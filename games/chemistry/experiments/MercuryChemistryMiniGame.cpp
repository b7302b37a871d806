/*
 * Moves the magnet with the pointer and, in Update, carries drops from Idle through Magneting to
 * Magneted, never back. Awake must record the magnet's home before anything moves it, since
 * ReturnMagnet flies there after a release and again once the drops are collected.
 * OnBallsEndDropping opens the magnet phase by showing magnet and drops and starting the hints.
 * The hint coroutine keeps no progress of its own: it reads the drop states, the magnet's sound
 * and the tap flag that the other methods set.
 */
#include "games/chemistry/experiments/MercuryChemistryMiniGame.h"

#include <optional>
#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/PointerEventDataEngineEvent.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"

namespace Velmoor::App::Chemistry {

using Quarn::Engine::TweenUtil;

namespace {

constexpr float kArrowMoveTime = 2.0f;
constexpr float kArrowHideTime = 1.0f;

// The ball is hidden through its renderer alone, so its object stays active and keeps its place;
// the shadow is switched off as a whole object.
void ShowDrop(const MercuryChemistryMiniGame::BallDescritor& drop, bool shown) {
  if (drop._ball)
    if (const auto renderer = drop._ball->GetComponent<Platform::SpriteRenderer>())
      renderer->SetEnabled(shown);
  if (drop._shadow) drop._shadow->SetActive(shown);
}

}  // namespace

void MercuryChemistryMiniGame::Awake() {
  if (_hand) _hand->SetActive(false);
  if (_arrowHand) _arrowHand->Hide();
  if (const auto root = Platform::Object::FindObjectOfType<ChemistryRootInformer>())
    _camera = root->_chemistryCamera;
  if (_charCollider) _charCollider->SetEnabled(false);
  if (const auto magnet = Magnet()) {
    // Read before the magnet can be dragged, because this is the target of each flight home.
    _magnetInitialPosition = magnet->Position();
    magnet->GameObject()->SetActive(false);
  } else {
    Quarn::LogUtil::LogError(*this, "The mercury experiment has no magnet");
  }
  if (_balls.empty()) Quarn::LogUtil::LogError(*this, "The mercury experiment has no drops");
  for (const BallDescritor& drop : _balls) ShowDrop(drop, false);
}

Platform::Ref<Platform::Transform> MercuryChemistryMiniGame::Magnet() const {
  return _magnetAnimator ? _magnetAnimator->Transform() : nullptr;
}

// The magnet is inactive from Awake until OnBallsEndDropping, and this test keeps it from catching
// drops before then.
bool MercuryChemistryMiniGame::MagnetActive() const {
  return _magnetAnimator && _magnetAnimator->GameObject()->ActiveInHierarchy();
}

// An empty list counts as finished. Update therefore checks for drops separately, while the hint
// coroutine simply moves on to its next stage.
bool MercuryChemistryMiniGame::AllMagneted() const {
  for (const BallDescritor& drop : _balls)
    if (drop.State != BallState::Magneted) return false;
  return true;
}

void MercuryChemistryMiniGame::PlayFallDownToDropsSound(float start) {
  if (_mercuryDropToBallsSound)
    Quarn::Sound::SoundUtil::PlayInstance(_mercuryDropToBallsSound, {}, std::nullopt, false, start);
}

void MercuryChemistryMiniGame::OnBallsEndDropping() {
  _onBallsHideEvent.Invoke();
  if (_magnetAnimator) {
    _magnetAnimator->GameObject()->SetActive(true);
    _magnetAnimator->SetBool(EnabledBool, true);
  }
  for (const BallDescritor& drop : _balls) ShowDrop(drop, true);
  // Started last, so the first hint's wait counts from the moment the drops and the magnet are in
  // view.
  StartCoroutine(Tutorial());
}

void MercuryChemistryMiniGame::OnMercuryClick() {
  // This flag ends the second hint stage, and switching the collider off keeps further taps from
  // reaching the character through it.
  _mercuryClicked = true;
  if (_charCollider) _charCollider->SetEnabled(false);
  if (_animator) _animator->SetTrigger(Catch);
}

std::optional<Platform::Vector3> MercuryChemistryMiniGame::WorldPoint(
    const Platform::PointerEventData& data) {
  // Second chance for the camera when Awake found no root: the host above this object is asked,
  // and the result is kept for later calls.
  if (!_camera)
    if (const auto host = GetComponentInParent<ChemistryMiniGameInformer>(true))
      _camera = host->ChemistryCamera;
  if (!_camera) {
    // Without the chemistry camera a pointer has no place in the world: the magnet stays.
    Quarn::LogUtil::LogError(*this, "The mercury experiment has no chemistry camera");
    return std::nullopt;
  }
  const Platform::Vector2 screen = data.Position();
  return _camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
}

void MercuryChemistryMiniGame::OnPointerDown(Platform::PointerEventData& data) {
  if (_canNotPullMagnet || !Velmoor::Lib::Util::IsPrimaryPointer(data)) return;
  const auto magnet = Magnet();
  if (!magnet) return;
  const std::optional<Platform::Vector3> point = WorldPoint(data);
  if (!point) return;
  // The old instance is stopped before its handle is overwritten, otherwise it could go on playing
  // with nothing left here to stop it.
  _magnetSoundInfo.Stop();
  if (_magnetMoveSound)
    _magnetSoundInfo =
        Quarn::Sound::SoundUtil::PlayInstance(_magnetMoveSound, {}, std::nullopt, true);
  // A grab while the magnet flies home takes it where it is.
  TweenUtil::KillAndClear(_magnetTween);
  const Platform::Vector3 position = magnet->Position();
  // Keeps the grab point under the finger. With the magnet at (2, 1) and the finger at (1.5, 1)
  // the shift is (0.5, 0), so moving the finger to (3, 2) puts the magnet at (3.5, 2) without a
  // jump.
  _shift = {position.x - point->x, position.y - point->y};
}

void MercuryChemistryMiniGame::OnDrag(Platform::PointerEventData& data) {
  if (_canNotPullMagnet || !Velmoor::Lib::Util::IsPrimaryPointer(data)) return;
  const auto magnet = Magnet();
  if (!magnet) return;
  const std::optional<Platform::Vector3> point = WorldPoint(data);
  if (!point) return;
  magnet->SetPosition({point->x + _shift.x, point->y + _shift.y, magnet->Position().z});
}

void MercuryChemistryMiniGame::OnPointerUp(Platform::PointerEventData& data) {
  // After the last drop sticks, Update has already sent the magnet home; a late release must not
  // replace that flight, or its completion callback would be lost.
  if (_canNotPullMagnet || !Velmoor::Lib::Util::IsPrimaryPointer(data)) return;
  ReturnMagnet();
}

void MercuryChemistryMiniGame::ReturnMagnet(Base::Action<> onComplete) {
  // A flight still under way is dropped first, so two tweens never pull the magnet at once.
  TweenUtil::KillAndClear(_magnetTween);
  if (const auto magnet = Magnet()) {
    _magnetTween = Platform::Tweens::Move(magnet, _magnetInitialPosition, _magnetReturnTime)
                       .SetEase(Platform::Ease::InOutCubic);
    // The callback hangs on the tween, so it is not called when there is no magnet to move.
    if (onComplete) _magnetTween.OnComplete(std::move(onComplete));
  }
  if (_magnetSoundInfo.IsPlaying()) _magnetSoundInfo.Stop();
}

void MercuryChemistryMiniGame::Update() {
  const float deltaTime = Platform::Time::DeltaTime();
  const bool magnetActive = MagnetActive();
  for (BallDescritor& drop : _balls) {
    if (!drop._ball) continue;
    const auto ball = drop._ball->Transform();
    if (drop.State == BallState::Idle) {
      if (!magnetActive || !_magnetCenter) continue;
      const Platform::Vector3 at = ball->Position(), centre = _magnetCenter->Position();
      const float dx = at.x - centre.x, dy = at.y - centre.y;
      // Squares are compared to avoid a root. With a radius of 0.5 the limit is 0.25: a drop 0.3
      // away on both axes gives 0.18 and is caught, one 0.4 away on both gives 0.32 and is not.
      if (dx * dx + dy * dy <= _magnetRadius * _magnetRadius) {
        drop.State = BallState::Magneting;
        if (drop._shadow) drop._shadow->SetActive(false);
      }
      // A drop caught in this frame starts to fly in the next one.
      continue;
    }
    if (drop.State != BallState::Magneting) continue;
    if (!drop._bone) {
      // A drop without its bone can never stick; it would hold the magnet game forever.
      Quarn::LogUtil::LogError(*this, "A mercury drop has no bone on the magnet");
      drop.State = BallState::Magneted;
      continue;
    }
    const auto bone = drop._bone->Transform();
    const Platform::Vector3 at = ball->Position(), target = bone->Position();
    // The bone is read anew each frame because it travels with the magnet, and the velocity is
    // kept per drop between frames. _magnetingSpeed is passed as the smoothing time, so a larger
    // value makes the flight slower.
    const Platform::Vector2 moved =
        Platform::Vector2::SmoothDamp({at.x, at.y}, {target.x, target.y}, drop.CurrentVelocity,
                                      _magnetingSpeed, Platform::Mathf::Infinity, deltaTime);
    ball->SetPosition({moved.x, moved.y, 0.0f});
    const float dx = moved.x - target.x, dy = moved.y - target.y;
    // The limit is squared, so a drop sticks at roughly 0.32 units from its bone and is then
    // snapped onto it.
    if (dx * dx + dy * dy < StickDistanceSquared) {
      drop.State = BallState::Magneted;
      // Parenting comes before the zero local position, which then means the bone's own origin;
      // from here the drop moves with the magnet.
      ball->SetParent(bone);
      ball->SetLocalPosition({0.0f, 0.0f, 0.0f});
      _onBallStartMagneted.Invoke();
    }
  }
  if (!_canNotPullMagnet && !_balls.empty() && AllMagneted()) {
    const Platform::Ref<MercuryChemistryMiniGame> self(this);
    // The trigger waits for the end of the flight, so the fall starts with the magnet at home.
    ReturnMagnet([self] {
      if (self && self->_magnetAnimator) self->_magnetAnimator->SetTrigger(CharacterFall);
    });
    // Blocks pointer input on the magnet and also makes this block run only once.
    _canNotPullMagnet = true;
  }
}

void MercuryChemistryMiniGame::ShowDropHint() {
  std::vector<const BallDescritor*> loose;
  // Drops still flying count as loose too; only those already stuck are left out.
  for (const BallDescritor& drop : _balls)
    if (drop.State != BallState::Magneted && drop._ball) loose.push_back(&drop);
  if (loose.empty() || !_arrowHand || !_arrowHandTarget || !_magnetCenter) return;
  const BallDescritor& drop =
      *loose[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(loose.size())))];
  _arrowHandTarget->SetPosition(drop._ball->Transform()->Position());
  _arrowHand->Init(_magnetCenter, _arrowHandTarget, kArrowMoveTime, kArrowHideTime);
  _arrowHand->Show();
}

Platform::Routine MercuryChemistryMiniGame::Tutorial() {
  const Platform::Ref<MercuryChemistryMiniGame> self(this);
  // The move sound stands for a held magnet: OnPointerDown starts it and ReturnMagnet stops it.
  // The stage ends when the drops are collected or the component is gone.
  co_await Velmoor::Onboarding::Tutorial::WaitInactivity(
      HintDelay, [self] { return self && self->_magnetSoundInfo.IsPlaying(); },
      [self] {
        if (self) self->ShowDropHint();
      },
      [self] {
        if (self && self->_arrowHand) self->_arrowHand->Hide();
      },
      [self] { return !self || self->AllMagneted(); });
  // Reached only after the first stage, so the hand for the character never competes with the
  // arrow for the drops.
  co_await Velmoor::Onboarding::Tutorial::WaitInactivity(
      HintDelay, [self] { return self && self->_mercuryClicked; },
      [self] {
        if (self && self->_hand) self->_hand->SetActive(true);
      },
      [self] {
        if (self && self->_hand) self->_hand->SetActive(false);
      },
      [self] { return !self || self->_mercuryClicked; });
}

void MercuryChemistryMiniGame::OnDestroy() {
  TweenUtil::KillAndClear(_magnetTween);
  _magnetSoundInfo.Stop();
}

}  // namespace Velmoor::App::Chemistry
