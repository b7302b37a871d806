/*
 * Shows one foundation block at a time as a blinking, pressable target and animates its descent
 * together with the scoop. OfferBlock sets up the press trigger, collider and blink; a press goes
 * to the controller, which answers with DigCurrentBlock, and that undoes the setup before anything
 * moves. _currentBlock is set only while a block waits, and the idle hint and the controller both
 * rely on this. _digTween holds whichever stage of the dig is running, so OnExit can stop it at
 * either.
 */
#include "games/city/groundworks/ExcavatorCitylifeMinigameInformer.h"

#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/city/CitylifeStateData.h"
#include "games/city/building/GroundBlockBehaviour.h"
#include "games/city/groundworks/ExcavatorCitylifeMinigameController.h"
#include "games/city/groundworks/detail/GroundworksCity.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/BaseEventData.h"
#include "platform/ui/events/EventTrigger.h"

namespace Velmoor::App::Citylife {

using Platform::Ref;
using Quarn::Engine::EngineUtil;

bool ExcavatorCitylifeMinigameInformer::IsCompleted(const CitylifeLevelData& record) const {
  return record.IsExcavatorCompleted;
}

void ExcavatorCitylifeMinigameInformer::StartView(const Platform::Vector3& excavatorPosition,
                                                  const Platform::Quaternion& excavatorRotation) {
  // The game still plays without them: the blocks are tapped and sink all the same.
  if (!_excavatorAnimator) Quarn::LogUtil::LogError(*this, "The excavator has no machine template");
  if (!_hook) Quarn::LogUtil::LogError(*this, "The excavator has no scoop template");
  if (_excavatorAnimator) {
    _excavator = EngineUtil::Clone(_excavatorAnimator, Transform(), false);
    _excavator->Transform()->SetPosition(excavatorPosition);
    _excavator->Transform()->SetRotation(excavatorRotation);
  }
  if (_startBuildingSound)
    _startBuildingSoundInfo = Quarn::Sound::SoundUtil::PlayInstance(_startBuildingSound);
  StartCoroutine(IdleHint());
}

// The callbacks run long after this call, so each one tests self and looks the controller up
// afresh instead of keeping it.
Platform::Routine ExcavatorCitylifeMinigameInformer::IdleHint() {
  const Ref<ExcavatorCitylifeMinigameInformer> self(this);
  // Quiet while digging (no block waits); after 4 s of a block waiting the hand points at it.
  Platform::Routine watch = Onboarding::Tutorial::WaitInactivity(
      kHintDelay, [self] { return !self || !self->_currentBlock; },
      [self] {
        if (!self || !self->_currentBlock) return;
        const auto controller = self->Controller();
        // The hand aims 1.5 above the block's position: a block at height 0 is pointed at from
        // height 1.5.
        const Platform::Vector3 at = self->_currentBlock->Transform()->Position() +
                                     Platform::Vector3(0.0f, kHintRaise, 0.0f);
        detail::ShowCityHand(controller ? controller->City().get() : nullptr, at, kHintDistance,
                             kHintScale);
      },
      [self] {
        if (!self) return;
        const auto controller = self->Controller();
        detail::HideCityHand(controller ? controller->City().get() : nullptr);
      },
      {});
  co_await std::move(watch);
}

void ExcavatorCitylifeMinigameInformer::OfferBlock(const Ref<GroundBlockBehaviour>& block) {
  if (!block) return;
  _currentBlock = block;
  _currentRenderers = block->GetComponentsInChildren<Platform::Renderer>(true);
  // The trigger is added for this one wait and removed by ReleaseWaitingBlock, so a block does not
  // gather handlers from several offers.
  _pressTrigger = block->GameObject()->AddComponent<Platform::EventTrigger>();
  const Ref<ExcavatorCitylifeMinigameInformer> self(this);
  Lib::Extensions::Extensions::AssignEventHandler<Platform::BaseEventData>(
      _pressTrigger, Platform::EventTriggerType::PointerDown,
      [self](const std::shared_ptr<Platform::BaseEventData>&) {
        if (self) self->OnPartClicked();
      });
  detail::SetBlockCollider(block, true);
  _originalMaterial = detail::BlockSharedMaterial(block);
  // A block without a material still waits and can be pressed; it just does not blink.
  if (!_originalMaterial) return;
  // The blink recolours a copy, because changing the shared material would tint everything else
  // that uses it.
  _flashMaterial = Platform::Material::Create(_originalMaterial);
  detail::SetBlockSharedMaterial(block, _flashMaterial);
  // The tween's functions hold this copy directly and not the member, which the next offer
  // replaces.
  const Ref<Platform::Material> flash = _flashMaterial;
  // Each loop lasts 0.3 s and the direction alternates, so a full blink to white and back takes
  // 0.6 s. It has no end of its own and runs until StopBlink.
  _blinkTween = Platform::Tweens::ToTarget(
                    flash, [flash] { return flash->Color(); },
                    [flash](Platform::Color c) { flash->SetColor(c); },
                    Platform::Color(1.0f, 1.0f, 1.0f, 1.0f), kBlinkPeriod)
                    .SetLoops(-1, Platform::LoopType::Yoyo);
}

void ExcavatorCitylifeMinigameInformer::OnPartClicked() {
  if (const auto controller = Controller()) controller->CommandDigGround();
}

void ExcavatorCitylifeMinigameInformer::StopBlink() {
  _blinkTween.Kill();
  _blinkTween = nullptr;
}

// Undoes what OfferBlock set up, for a dig as well as for leaving the game, and does no harm when
// nothing waits. _currentBlock stays set, because the caller may still need it and clears it
// itself.
void ExcavatorCitylifeMinigameInformer::ReleaseWaitingBlock() {
  StopBlink();
  if (_pressTrigger) {
    // Gone for the rest of this frame too: a second press on the block does nothing.
    _pressTrigger->Triggers().clear();
    Platform::Object::Destroy(_pressTrigger);
  }
  _pressTrigger = {};
  if (_currentBlock) {
    detail::SetBlockCollider(_currentBlock, false);
    if (_originalMaterial) detail::SetBlockSharedMaterial(_currentBlock, _originalMaterial);
  }
}

// Works in two stages, the scoop's descent and then the sinking of the block, chained through
// tween completion. Without a waiting block it returns and onDug is not called.
void ExcavatorCitylifeMinigameInformer::DigCurrentBlock(Base::Action<> onDug) {
  if (!_currentBlock) return;
  ReleaseWaitingBlock();
  // Cleared before the animation starts, which keeps the hint quiet and makes further dig commands
  // do nothing.
  const Ref<GroundBlockBehaviour> block = std::exchange(_currentBlock, {});
  // A sound set on the block itself takes precedence over the template's; the end sound is chosen
  // the same way.
  const auto& startSound =
      block->StartPutBlockSound ? block->StartPutBlockSound : _startPutBlockSound;
  if (startSound) _startPutBlockSoundInfo = Quarn::Sound::SoundUtil::PlayInstance(startSound);

  const Platform::Bounds bounds = EngineUtil::CombineRenderBounds(_currentRenderers);
  // Extents are half sizes, so this is the upper face. With a centre at 0 and a vertical extent of
  // 0.5 the top is 0.5, and the default _scoopHeight of 2 starts the scoop at 2.5.
  const float top = bounds.Center().y + bounds.Extents().y;
  if (!_scoop && _hook) _scoop = EngineUtil::Clone(_hook, Transform(), false);
  const Ref<Platform::Transform> blockTransform = block->Transform();
  const Platform::Vector3 blockPosition = blockTransform->Position();
  if (_scoop) {
    _scoop->SetActive(true);
    // As a child of the block the scoop is carried down with it, so the second stage needs to move
    // only the block.
    _scoop->Transform()->SetParent(blockTransform, true);
    _scoop->Transform()->SetPosition(
        Platform::Vector3(blockPosition.x, top + _scoopHeight, blockPosition.z));
  }
  const Ref<ExcavatorCitylifeMinigameInformer> self(this);
  // Shared by both paths below: it follows the scoop's descent, or runs at once when there is no
  // scoop.
  auto sink = [self, block, onDug] {
    if (!self || !block) return;
    const Ref<Platform::Transform> t = block->Transform();
    self->_digTween =
        Platform::Tweens::MoveY(t, t->Position().y - self->DigDepth, self->_digDuration)
            .OnComplete([self, block, onDug] {
              if (!self) return;
              self->_digTween = nullptr;
              if (self->_scoop) {
                // The scoop returns to the view and is hidden, ready for the next block, since a
                // single clone serves all digs.
                self->_scoop->Transform()->SetParent(self->Transform(), true);
                self->_scoop->SetActive(false);
              }
              const auto& endSound = block && block->EndPutBlockSound ? block->EndPutBlockSound
                                                                      : self->_endPutBlockSound;
              if (endSound)
                self->_endPutBlockSoundInfo = Quarn::Sound::SoundUtil::PlayInstance(endSound);
              // Called last because it may offer the next block or complete the game and destroy
              // this view; the scoop and the tween handle must be settled by then.
              if (onDug) onDug();
            });
  };
  if (_scoop) {
    // _scoopSpeed is passed as the tween's duration, like _digDuration, so a larger value makes
    // the scoop slower.
    _digTween = Platform::Tweens::MoveY(_scoop->Transform(), top, _scoopSpeed).OnComplete(sink);
  } else {
    sink();
  }
}

void ExcavatorCitylifeMinigameInformer::OnExit() {
  if (_exited) return;
  _exited = true;
  // A hint shown for this game would point at nothing once it is gone.
  const auto controller = Controller();
  detail::HideCityHand(controller ? controller->City().get() : nullptr);
  // This must come before _currentBlock is cleared, as it needs the block to give back its
  // material and switch off its collider.
  ReleaseWaitingBlock();
  _currentBlock = {};
  if (_excavator) EngineUtil::DestroyObject(_excavator);
  // In the middle of a dig the scoop hangs under the block, so destroying this view's own object
  // would not remove it.
  if (_scoop) EngineUtil::DestroyObject(_scoop);
  _excavator = {};
  _scoop = {};
  _digTween.Kill();
  _digTween = nullptr;
  for (auto* info : {&_startBuildingSoundInfo, &_startPutBlockSoundInfo, &_endPutBlockSoundInfo})
    info->Stop(0.0f);
  EngineUtil::DestroyObject(GameObject());
}

// Also covers a view destroyed without OnExit. The blink stops before its material goes, and the
// material needs its own Destroy because it was created in code and does not go with the object.
void ExcavatorCitylifeMinigameInformer::OnDestroy() {
  StopBlink();
  _digTween.Kill();
  if (_flashMaterial) Platform::Object::Destroy(_flashMaterial);
  MonoControllerInformerBase::OnDestroy();
}

}  // namespace Velmoor::App::Citylife
