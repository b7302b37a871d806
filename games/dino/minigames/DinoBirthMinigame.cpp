/*
 * Runs the hatching scene from the first shake to the birth, with the egg and the mini-game as two
 * cooperating components. Pointer-up on the egg's button becomes the egg's click event, which
 * starts one tween sequence: zoom, birth animation and sounds, a wait, then a call to the host.
 * Init must come before Show, because it records the resting camera and close button that Show
 * restores. The handle of the running sequence is the shared state that tells Close whether a
 * birth still has to be reported.
 */
#include "games/dino/minigames/DinoBirthMinigame.h"

#include "framework/engine/EngineUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/Anchor2Camera.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/dino/DinoConfig.h"
#include "games/dino/minigames/IDinoMinigameHost.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Dino {

namespace {

using Velmoor::Lib::Extensions::Extensions;

// Gives null both for a missing button and for a button without the anchor component, so callers
// test the result before using it.
Platform::Ref<Velmoor::Lib::Cameras::Anchor2Camera> BirthAnchorOf(
    const Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour>& button) {
  if (!button) return nullptr;
  return button->GetComponent<Velmoor::Lib::Cameras::Anchor2Camera>();
}

// A GameObject is switched directly, any other component through the object it sits on, so the
// whole object is shown or hidden. A null reference is skipped, which lets callers pass optional
// template fields unchecked.
template <class C>
void SetBirthShown(const Platform::Ref<C>& component, bool shown) {
  if (!component) return;
  if constexpr (std::is_same_v<C, Platform::GameObject>)
    component->SetActive(shown);
  else
    component->GameObject()->SetActive(shown);
}

}  // namespace

// ---- the egg ---------------------------------------------------------------------------------

void DinoBirthMinigameEgg::Show(const DinoLifeLineConfig& config) {
  // Clearing first keeps a repeated Show from leaving two dinosaurs in the egg or two click
  // handlers on the button.
  ClearDino();
  if (const auto prefab = config.DinoInEggBodyPrefab(); prefab && _dinoRoot)
    _dinoInEgg = Quarn::Engine::EngineUtil::Clone(prefab, _dinoRoot);
  if (const auto material = config.DinoEggMaterial(); material && _eggSkinnedMeshRenderer)
    _eggSkinnedMeshRenderer->SetSharedMaterial(material);
  if (_eggButton) {
    Platform::Ref<DinoBirthMinigameEgg> self(this);
    _clickSubscription = _eggButton->PointerUp.Subscribe([self](Platform::PointerEventData&) {
      if (self) self->HandleClicked();
    });
  }
}

// The parameter is checked before the trigger is set, so animators that lack it are passed over.
// That lets "Shake" and "Born" go to the same mixed set of animators.
void DinoBirthMinigameEgg::PlayAnimation(std::string_view trigger) {
  for (const auto& animator : _eggAnimators)
    if (animator && Extensions::ContainsParam(animator, trigger)) animator->SetTrigger(trigger);
  if (!_dinoInEgg) return;
  const auto inside = _dinoInEgg->GetComponentInChildren<Platform::Animator>(true);
  if (inside && Extensions::ContainsParam(inside, trigger)) inside->SetTrigger(trigger);
}

void DinoBirthMinigameEgg::ClearDino() {
  if (_dinoInEgg) Platform::Object::Destroy(_dinoInEgg);
  _dinoInEgg = nullptr;
  _clickSubscription.Dispose();
}

void DinoBirthMinigameEgg::HandleClicked() { _click.Raise(*this); }

void DinoBirthMinigameEgg::SetClickEnabled(bool enabled) {
  if (_eggButton) _eggButton->SetEnabled(enabled);
}

void DinoBirthMinigameEgg::OnDestroy() { _clickSubscription.Dispose(); }

// ---- the mini-game ---------------------------------------------------------------------------

void DinoBirthMinigame::Init(std::shared_ptr<IDinoMinigameHost> host) {
  SetBirthShown(_minigameCamera, false);
  SetBirthShown(_minigameRoot, false);
  _host = std::move(host);
  // Dropping the old subscriptions first means a second Init doesn't make one tap raise the events
  // twice.
  DropSubscriptions();
  Platform::Ref<DinoBirthMinigame> self(this);
  if (_closeButton)
    _subscriptions.push_back(_closeButton->PointerUp.Subscribe([self](Platform::PointerEventData&) {
      if (self) self->_closing.Raise();
    }));
  if (_egg)
    _subscriptions.push_back(_egg->Click().Subscribe([self](DinoBirthMinigameEgg& egg) {
      if (self) self->OnEggClick(egg);
    }));
  // Must be read before any zoom: after a birth the camera stands at its close-up, and reading it
  // then would make the close-up the new resting view.
  if (_minigameCamera) {
    _cameraSize = _minigameCamera->OrthographicSize();
    _cameraPosition = _minigameCamera->Transform()->Position();
  }
  if (_closeButton) {
    _closeButtonScale = _closeButton->Transform()->LocalScale();
    if (auto anchor = BirthAnchorOf(_closeButton)) _closeButtonOffset = anchor->Offset();
  }
}

void DinoBirthMinigame::Show(const DinoLifeLineConfig& config, bool firstStart) {
  _isClicked = false;
  SetBirthShown(_minigameCamera, true);
  SetBirthShown(_minigameRoot, true);
  SetBirthShown(_helpHand, false);

  if (_egg) {
    _egg->Show(config);
    _egg->PlayAnimation("Shake");
  }

  if (_helpHand && _egg) _helpHand->SetPosition(_egg->Transform()->Position());
  // The previous birth left the camera zoomed in and the button shrunk, so both go back to the
  // values recorded by Init.
  if (_minigameCamera) {
    _minigameCamera->Transform()->SetPosition(_cameraPosition);
    _minigameCamera->SetOrthographicSize(_cameraSize);
  }
  if (_closeButton) {
    _closeButton->Transform()->SetLocalScale(_closeButtonScale);
    if (auto anchor = BirthAnchorOf(_closeButton)) anchor->SetOffset(_closeButtonOffset);
  }
  SetBirthShown(_closeButton, !firstStart);

  Platform::Ref<DinoBirthMinigame> self(this);
  // A delayed call left from an earlier Show would bring up the hand too soon for this one, so it
  // is killed before a new one is set.
  Quarn::Engine::TweenUtil::TryKill(_showHelpHandSequence);
  _showHelpHandSequence = nullptr;
  if (firstStart)
    _showHelpHandSequence = Platform::Tweens::DelayedCall(kFirstStartHandDelay, [self] {
      if (!self) return;
      SetBirthShown(self->_helpHand, true);
      self->_showHelpHandSequence = nullptr;
    });
  Quarn::Engine::TweenUtil::TryKill(_helpHandTween);
  _helpHandTween = Platform::Tweens::DelayedCall(_helpHandDelay, [self] {
    if (self) SetBirthShown(self->_helpHand, true);
  });
}

void DinoBirthMinigame::OnEggClick(DinoBirthMinigameEgg& egg) {
  // Further taps are ignored until the next Show; otherwise a second sequence would run beside the
  // first and report another birth.
  if (_isClicked) return;
  _isClicked = true;
  if (_clickSound) Quarn::Sound::SoundUtil::PlayInstance(_clickSound);
  Quarn::Engine::TweenUtil::KillAndClear(_helpHandTween);
  SetBirthShown(_closeButton, true);
  SetBirthShown(_helpHand, false);
  Quarn::Engine::TweenUtil::KillAndClear(_showHelpHandSequence);

  // How much larger things look after the zoom. With sizes 5 and 3, k is about 1.67, so the
  // button's scale and offset shrink to 0.6 of their resting values and it looks unchanged on
  // screen. A target size of zero gives 1 and avoids the division.
  const float k = _targetCameraSize != 0.0f ? _cameraSize / _targetCameraSize : 1.0f;
  const Platform::Vector3 eggPosition = egg.Transform()->Position();
  Platform::Ref<DinoBirthMinigame> self(this);
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  sequence.SetUpdate(true);
  if (_minigameCamera) {
    const auto camera = _minigameCamera;
    const auto cameraTransform = camera->Transform();
    sequence.Append(Platform::Tweens::To(
        [camera](float size) {
          if (camera) camera->SetOrthographicSize(size);
        },
        camera->OrthographicSize(), _targetCameraSize, kZoomSeconds));
    // Joined to the size change, so both run over the same half second. Only x and y follow the
    // egg; the camera keeps its own z.
    sequence.Join(Platform::Tweens::Move(
        cameraTransform,
        {eggPosition.x, eggPosition.y + _eggCameraYOffset, cameraTransform->Position().z},
        kZoomSeconds));
  }
  if (_closeButton) {
    sequence.Join(
        Platform::Tweens::Scale(_closeButton->Transform(), _closeButtonScale / k, kZoomSeconds));
    if (auto anchor = BirthAnchorOf(_closeButton)) {
      const Platform::Vector3 offset = _closeButtonOffset;
      sequence.Join(Platform::Tweens::To(
          [anchor, offset](float value) {
            if (anchor) anchor->SetOffset(offset * value);
          },
          1.0f, 1.0f / k, kZoomSeconds));
    }
  }
  // Reached once the zoom is over. The breaking sound starts 7 s later, well inside the 22 s wait
  // that follows.
  sequence.AppendCallback([self] {
    if (!self) return;
    if (self->_egg) self->_egg->PlayAnimation("Born");
    if (self->_bornSound) self->_bornSound->Play();
    if (self->_breakEggSound) self->_breakEggSound->PlayDelayed(kBreakEggDelay);
  });
  sequence.AppendInterval(kBornWait);
  sequence.AppendCallback([self] {
    if (!self) return;
    // Cleared before Close is called, so that Close doesn't take the birth for a running one and
    // report it again.
    self->_showBornSequence = nullptr;
    if (self->_host) self->_host->BornDino();
    self->Close();
  });
  _showBornSequence = sequence;
}

bool DinoBirthMinigame::IsBirthRunning() const {
  return _showBornSequence && _showBornSequence.IsActive();
}

// Without a running birth this only hides the scene, and the host hears nothing. During one, the
// sequence is killed before BornDino, so its last callback can't report the same birth later.
void DinoBirthMinigame::Close() {
  if (IsBirthRunning()) {
    // The child left during the birth: the dinosaur is born all the same.
    Quarn::Engine::TweenUtil::KillAndClear(_showBornSequence);
    if (_host) _host->BornDino();
    if (_bornSound) _bornSound->Stop();
    if (_breakEggSound) _breakEggSound->Stop();
  }
  _showBornSequence = nullptr;
  HideEverything();
}

// Unlike Close, this reports a birth even if the egg was never tapped.
void DinoBirthMinigame::BornFast() {
  // A birth already under way ends here too, so that it is not born a second time.
  Quarn::Engine::TweenUtil::KillAndClear(_showBornSequence);
  if (_host) _host->BornDino();
  HideEverything();
}

// The hand's timers are stopped first, so neither can show the hand after the scene is hidden.
// ClearDino also ends the egg's click subscription, so taps count again only after the next Show.
void DinoBirthMinigame::HideEverything() {
  Quarn::Engine::TweenUtil::KillAndClear(_showHelpHandSequence);
  Quarn::Engine::TweenUtil::KillAndClear(_helpHandTween);
  SetBirthShown(_minigameCamera, false);
  SetBirthShown(_minigameRoot, false);
  if (_egg) _egg->ClearDino();
}

void DinoBirthMinigame::DropSubscriptions() {
  for (auto& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
}

// Stops pending tweens and drops subscriptions along with the object. The callbacks also test
// their self reference before using it.
void DinoBirthMinigame::OnDestroy() {
  Quarn::Engine::TweenUtil::KillAndClear(_showBornSequence);
  Quarn::Engine::TweenUtil::KillAndClear(_showHelpHandSequence);
  Quarn::Engine::TweenUtil::KillAndClear(_helpHandTween);
  DropSubscriptions();
}

}  // namespace Velmoor::App::Dino
