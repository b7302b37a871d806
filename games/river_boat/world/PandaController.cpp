/*
 * Turns the chunk's calls and taps on the view into animator triggers, sounds and delayed calls.
 * The constructor subscribes to the gift reactor and to clicks, and _isGiftShown decides which of
 * two reactions a tap gets. Joy, Sad, Bye and Gift share one slot, _pendingSad, which each of them
 * clears first, so a waiting sad reaction never follows a newer one. OnGameEnd runs on its own
 * timers, kept in _gameEndTweens.
 */
#include "games/river_boat/world/PandaController.h"

#include "framework/engine/EngineUtil.h"
#include "framework/engine/animation/AnimationParameterRandomizer.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "framework/engine/animation/SkeletonUtil.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Bamboo {

namespace {
constexpr float kSadDelay = 0.1f;
}

const char* PandaController::TriggerOf(States state) {
  switch (state) {
    case States::Joy:
      return "Joy";
    case States::Sad:
      return "Sad";
    case States::Bye:
      return "Bye";
    case States::Gift:
      return "Gift";
    case States::DontTouch:
      return "DontTouch";
    case States::Tap:
      return "Tap";
  }
  return "";
}

PandaController::PandaController(Platform::Ref<IPandaInformer> view)
    : ControllerBase<IPandaInformer>(std::move(view)) {
  if (!informer_) return;
  if (const auto reactor = informer_->GiftReactor()) {
    _subscriptions.push_back(
        reactor->InRange().Subscribe([this](const Platform::AnimatorStateInfo&) {
          if (informer_) Play(informer_->PandaSounds().GiftGlowSound);
          // Raised before the flag falls, so a handler that asks IsGiftShown during the hand-over
          // still gets true.
          _giftShown.Raise(*this);
          _isGiftShown = false;
        }));
  }
  _subscriptions.push_back(informer_->Click().Subscribe([this](const Platform::PointerEventData&) {
    if (_isGiftShown) {
      SetState(States::DontTouch);
      if (informer_) Play(PandaSounds::GetRandomSound(informer_->PandaSounds().NoSounds));
    } else {
      SetState(States::Tap);
    }
  }));
}

PandaController::~PandaController() {
  // The subscriptions and delayed calls capture a raw this, so they must end here; one firing
  // later would touch a destroyed controller.
  for (auto& subscription : _subscriptions) subscription.Dispose();
  _pendingSad.Kill();
  for (auto& tween : _gameEndTweens) tween.Kill();
}

void PandaController::SetState(States state) {
  if (!informer_) return;
  if (const auto animator = informer_->Animator()) animator->SetTrigger(TriggerOf(state));
}

void PandaController::Play(const Platform::Ref<Platform::AudioSource>& sound) {
  if (sound) sound->Play();
}

void PandaController::CancelSad() {
  _pendingSad.Kill();
  _pendingSad = {};
}

void PandaController::Joy() {
  CancelSad();
  SetState(States::Joy);
  if (informer_) Play(PandaSounds::GetRandomSound(informer_->PandaSounds().YesSounds));
}

// Each wrong drop restarts the wait instead of adding a second one: drops at 0, 0.05 and 0.08 s
// give a single reaction at 0.18 s, counted from the last drop.
void PandaController::Sad() {
  CancelSad();
  _pendingSad = Platform::Tweens::DelayedCall(
      kSadDelay,
      [this] {
        _pendingSad = {};
        SetState(States::Sad);
        if (!informer_) return;
        Play(PandaSounds::GetRandomSound(informer_->PandaSounds().NoSounds));
        Play(informer_->PandaSounds().CargoWrongSound);
      },
      true);
}

void PandaController::Bye() {
  // Without this, a wrong drop just before the farewell would set the Sad trigger over it up to
  // 0.1 s later.
  CancelSad();
  SetState(States::Bye);
  if (informer_) Play(PandaSounds::GetRandomSound(informer_->PandaSounds().HurraySounds));
}

void PandaController::Gift() {
  CancelSad();
  SetState(States::Gift);
  if (!informer_) return;
  Play(informer_->PandaSounds().GiftOpenSound);
  Play(PandaSounds::GetRandomSound(informer_->PandaSounds().HurraySounds));
}

void PandaController::HideGift() {
  // The flag falls even when the disabler or animator is absent, so from here on taps give Tap and
  // no longer DontTouch.
  _isGiftShown = false;
  if (!informer_) return;
  const auto disabler = informer_->GiftSlotsDisabler();
  const auto animator = informer_->Animator();
  if (disabler && animator) disabler->Disable(*animator);
}

void PandaController::ShowDream() {
  if (!informer_ || !informer_->DreamBubble()) return;
  // Removes an earlier bubble first. Overwriting _dream while it still held one would leave that
  // clone in the scene with no handle for HideDream to destroy it by.
  HideDream();
  _dream =
      Quarn::Engine::EngineUtil::Clone(informer_->DreamBubble(), informer_->SceneObject(), true);
}

void PandaController::HideDream() {
  if (_dream) Quarn::Engine::EngineUtil::DestroyObject(_dream);
  _dream = {};
}

// Sets two independent timers. With the default settings the bird is due at 0 s and the farewell
// at 1 s.
void PandaController::OnGameEnd() {
  if (!informer_) return;
  const GameEndSettings& settings = informer_->GameEndSettings();
  _gameEndTweens.push_back(Platform::Tweens::DelayedCall(
      settings.PandaJoyStartTime, [this] { Bye(); }, true));
  _gameEndTweens.push_back(Platform::Tweens::DelayedCall(
      settings.BirdFlyStartTime,
      [this] {
        if (!informer_) return;
        // Reads the settings again after the null check, because the reference taken outside
        // belongs to a view that may be gone by now.
        const GameEndSettings& bird = informer_->GameEndSettings();
        if (bird.BirdAnimator) bird.BirdAnimator->SetBool("Fly", true);
        if (!bird.BirdTransform || !bird.BirdTarget) return;
        const Platform::Ref<Platform::Animator> animator = bird.BirdAnimator;
        // Stored from inside the callback so that the destructor can also kill a flight in
        // progress. The completion captures only the animator, and so needs neither the controller
        // nor the settings.
        _gameEndTweens.push_back(Platform::Tweens::Move(bird.BirdTransform,
                                                        bird.BirdTarget->Position(),
                                                        bird.BirdFlyDuration)
                                     .OnComplete([animator] {
                                       if (animator) animator->SetBool("Fly", false);
                                     }));
      },
      true));
  // Invoked within this call, without waiting for either timer above.
  for (auto& event : informer_->OnGameEnd()) event.Invoke();
}

}  // namespace Velmoor::App::Bamboo
