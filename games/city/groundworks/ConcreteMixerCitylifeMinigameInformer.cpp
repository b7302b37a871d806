/*
 * Shows the mixer game and turns a held finger into a filled pit. StartView sets the scene once;
 * OfferBlock then prepares one pit with a blinking copy at ground level, and Update raises the
 * real block towards that copy while the finger is held. A full pit goes through FinishPit to the
 * controller, which may offer the next block or end the game inside that same call. The dig depth
 * from StartView underlies the height calculations, so it must be set before a block is offered.
 * OnExit and OnDestroy share the clean-up.
 */
#include "games/city/groundworks/ConcreteMixerCitylifeMinigameInformer.h"

#include <algorithm>
#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/city/CitylifeStateData.h"
#include "games/city/building/GroundBlockBehaviour.h"
#include "games/city/groundworks/ConcreteMixerCitylifeMinigameController.h"
#include "games/city/groundworks/GroundworksMinigameViews.h"
#include "games/city/groundworks/detail/GroundworksCity.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/BaseEventData.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/Input.h"

namespace Velmoor::App::Citylife {

using Platform::Ref;
using Platform::Vector3;
using Quarn::Engine::EngineUtil;

namespace {

// The result is for immediate use and does not keep the city alive. It is null when the controller
// or its city is gone.
CityController* CityOf(const std::shared_ptr<ConcreteMixerCitylifeMinigameController>& controller) {
  return controller ? controller->City().get() : nullptr;
}

}  // namespace

bool ConcreteMixerCitylifeMinigameInformer::IsCompleted(const CitylifeLevelData& record) const {
  return record.IsConcreteMixerCompleted;
}

void ConcreteMixerCitylifeMinigameInformer::StartView(const Vector3& mixerPosition,
                                                      const Platform::Quaternion& mixerRotation,
                                                      float digDepth) {
  // The game still plays without them: the pits fill while held all the same.
  if (!_concreteMixerAnimator)
    Quarn::LogUtil::LogError(*this, "The concrete mixer has no truck template");
  if (!_hook) Quarn::LogUtil::LogError(*this, "The concrete mixer has no pipe template");
  if (_concreteMixerAnimator) {
    _mixer = EngineUtil::Clone(_concreteMixerAnimator, Transform(), false);
    _mixer->Transform()->SetPosition(mixerPosition);
    _mixer->Transform()->SetRotation(mixerRotation);
  }
  if (_startBuildingSound)
    _startBuildingSoundInfo = Quarn::Sound::SoundUtil::PlayInstance(_startBuildingSound);
  // Stored for the later offers: the copy's height, the label's point and the block's lowest
  // position are all worked out from it.
  _digDepth = digDepth;
  StartCoroutine(IdleHint());
}

bool ConcreteMixerCitylifeMinigameInformer::IsHolding() const {
  // The flag alone is not enough, since a finger can lift while still over the copy. The button or
  // touch state is therefore asked each time, and either kind of input will do.
  return _isInCountdownPress &&
         (Platform::Input::GetMouseButton(0) || Platform::Input::TouchCount() > 0);
}

Platform::Routine ConcreteMixerCitylifeMinigameInformer::IdleHint() {
  // The callbacks can run after the view has been destroyed, so each holds this reference and
  // tests it before use.
  const Ref<ConcreteMixerCitylifeMinigameInformer> self(this);
  Platform::Routine watch = Onboarding::Tutorial::WaitInactivity(
      kHintDelay, [self] { return self && self->IsHolding(); },
      [self] {
        if (!self || !self->_currentBlock) return;
        Vector3 at = self->_currentBlock->Transform()->Position();
        // The block lies down in its pit, so the hand is put at height zero above it instead of at
        // the block's own height.
        at.y = 0.0f;
        detail::ShowCityHand(CityOf(self->Controller()), at, kHintDistance, kHintScale);
      },
      [self] {
        if (self) detail::HideCityHand(CityOf(self->Controller()));
      },
      {});
  co_await std::move(watch);
}

// Null when the controller, its screen or the screen's view is absent. Callers test the result,
// and the pit fills without a label.
Ref<ConcreteMixerMinigameViewInformer> ConcreteMixerCitylifeMinigameInformer::Screen() const {
  const auto controller = Controller();
  const auto view = controller ? controller->ViewController() : nullptr;
  return view ? view->Informer() : Ref<ConcreteMixerMinigameViewInformer>();
}

// The point above the pit where the block's top will end up. The bounds were measured in the pit,
// so adding the depth lifts them back: with depth 2, centre height -2.5 and extent 0.5, the result
// is 2 - 2.5 + 0.5 = 0. The height does not climb with the block, because the bounds are not
// measured again.
Vector3 ConcreteMixerCitylifeMinigameInformer::WorkingPoint() const {
  const Vector3 block = _currentBlock ? _currentBlock->Transform()->Position() : _pipeWorkingPos;
  return Vector3(block.x, _digDepth + _currentBounds.Center().y + _currentBounds.Extents().y,
                 block.z);
}

void ConcreteMixerCitylifeMinigameInformer::ShowLabelAt(const Vector3& world, bool first) {
  const auto screen = Screen();
  if (!screen) return;
  const auto camera = detail::CityCamera(CityOf(Controller()));
  // Without a camera the world point is passed on unchanged, so the label is still updated, though
  // not in screen coordinates.
  const Vector3 point = camera ? camera->WorldToScreenPoint(world) : world;
  if (first) {
    screen->ShowTimeLabel(point);
  } else {
    screen->UpdateTimeLabelPostion(point);
  }
}

void ConcreteMixerCitylifeMinigameInformer::OfferBlock(const Ref<GroundBlockBehaviour>& block) {
  if (!block) return;
  const int low = std::min(_minFingerHold, _maxFingerHold);
  const int high = std::max(_minFingerHold, _maxFingerHold);
  // Passing high + 1 lets the upper limit itself be drawn: limits of 3 and 5, in either order,
  // give 3, 4 or 5.
  _countdownElapsed =
      Quarn::FloatRemaining(static_cast<float>(Platform::Random::Range(low, high + 1)));
  _renderers = block->GetComponentsInChildren<Platform::MeshRenderer>(true);
  // Has to happen while the block is still down, and before WorkingPoint, which reads both these
  // bounds and _currentBlock.
  _currentBounds = EngineUtil::CombineRenderBounds(_renderers);
  _currentBlock = block;
  _pipeWorkingPos = WorkingPoint();
  ShowLabelAt(_pipeWorkingPos, true);
  if (const auto screen = Screen()) screen->SetTimeForLabel(static_cast<int>(_countdownElapsed));

  // Read before the concrete replaces it, as the copy's starting colour is taken from this
  // material further down.
  _originalMaterial = detail::BlockSharedMaterial(block);
  if (ConcreteMaterial) detail::SetBlockSharedMaterial(block, ConcreteMaterial);

  const Ref<Platform::Transform> parent = block->Transform()->Parent();
  // The copy is a sibling of the block, not its child, so it stays at ground level while the block
  // rises. With depth 2 and the block at -2, the copy stands at 0.
  _blinkingBlock = Platform::Object::Instantiate(block->GameObject(), parent);
  _blinkingBlock->Transform()->SetPosition(block->Transform()->Position() +
                                           Vector3(0.0f, _digDepth, 0.0f));
  // The copy is no foundation block: the placement's ground-block searches must not find it.
  if (const auto copyBlock = _blinkingBlock->GetComponent<GroundBlockBehaviour>())
    Platform::Object::DestroyImmediate(copyBlock);
  const Ref<Platform::Material> source =
      _concreteBlinkingMaterial ? _concreteBlinkingMaterial : _originalMaterial;
  if (source) {
    // A material of its own, so that the blinking does not recolour the shared asset. If neither
    // source exists, the copy keeps the material it was cloned with and does not blink.
    _blinkingMaterial = Platform::Material::Create(source);
    const Platform::Color base = _originalMaterial ? _originalMaterial->Color() : source->Color();
    _blinkingMaterial->SetColor("_Color", Platform::Color(base.r, base.g, base.b, kCopyAlpha));
    if (const auto renderer = _blinkingBlock->GetComponentInChildren<Platform::Renderer>(true))
      renderer->SetMaterial(_blinkingMaterial);
    const Ref<Platform::Material> blink = _blinkingMaterial;
    // Loops back and forth without end between the block's colour and green at the same
    // transparency, so it must be killed by StopBlink and does not finish by itself.
    _blinkTween = Platform::Tweens::ToTarget(
                      blink, [blink] { return blink->Color(); },
                      [blink](Platform::Color c) { blink->SetColor("_Color", c); },
                      Platform::Color(0.0f, 1.0f, 0.0f, kCopyAlpha), kBlinkPeriod)
                      .SetLoops(-1, Platform::LoopType::Yoyo);
  }
  // Kept as a value because the copy is destroyed before FinishPit needs the block's final
  // position.
  _startDigginPos = _blinkingBlock->Transform()->Position();

  // Made at the first offer and reused for later pits; it stays hidden until mixing starts.
  if (!_pipe && _hook) {
    _pipe = EngineUtil::Clone(_hook, Transform(), false);
    _pipe->SetActive(false);
  }

  const auto trigger = _blinkingBlock->AddComponent<Platform::EventTrigger>();
  const Ref<ConcreteMixerCitylifeMinigameInformer> self(this);
  using Lib::Extensions::Extensions;
  Extensions::AssignEventHandler<Platform::BaseEventData>(
      trigger, Platform::EventTriggerType::PointerEnter,
      [self](const std::shared_ptr<Platform::BaseEventData>&) {
        if (self) self->OnCopyPointerEnter();
      });
  Extensions::AssignEventHandler<Platform::BaseEventData>(
      trigger, Platform::EventTriggerType::PointerExit,
      [self](const std::shared_ptr<Platform::BaseEventData>&) {
        if (self) self->OnCopyPointerExit();
      });
  // The controller switched off the block's collider before the offer and the clone inherits that
  // state, so without this line the copy would receive no pointer events.
  if (const auto collider = _blinkingBlock->GetComponent<Platform::Collider>())
    collider->SetEnabled(true);
}

void ConcreteMixerCitylifeMinigameInformer::Update() {
  if (!_currentBlock) return;
  const Vector3 working = WorkingPoint();
  ShowLabelAt(working, false);
  const bool holding = IsHolding();
  // Set just before the whole second changes: a started second shows as a whole one.
  if (holding && _countdownElapsed.WillChangeRemainingInt())
    if (const auto screen = Screen()) screen->SetTimeForLabel(static_cast<int>(_countdownElapsed));
  if (holding) {
    StartMixing();
    // The block's position at the bottom of the pit. With depth 2 and the top at 0 this is -2, and
    // halfway through the hold the block stands at -1. The clamp keeps it from passing either end.
    const Vector3 low = _startDigginPos - Vector3(0.0f, _digDepth, 0.0f);
    _currentBlock->Transform()->SetPosition(Vector3::Lerp(
        low, _startDigginPos, std::clamp(_countdownElapsed.Normalized(), 0.0f, 1.0f)));
    if (_countdownElapsed.CheckRemaining()) {
      _isInCountdownPress = false;
      if (const auto screen = Screen()) screen->HideTimeLabel();
      // The pipe must be sent up before FinishPit, which can bring in the next block and overwrite
      // _pipeWorkingPos, or end the game and destroy the pipe.
      if (_isMixing) StopMixing();
      FinishPit();
    }
  } else if (_isMixing) {
    StopMixing();
  }
}

// Update calls this on each held frame; the flag lets just the first call of a press do the work.
void ConcreteMixerCitylifeMinigameInformer::StartMixing() {
  if (_isMixing) return;
  _isMixing = true;
  // Stops a lift still under way from the last release, which would otherwise hide the pipe when
  // it ended.
  _pipeTween.Kill();
  if (!_pipe) return;
  const Ref<Platform::Transform> t = _pipe->Transform();
  // Moves the pipe over the current pit but keeps its height, so a quick second press lowers it
  // from wherever the lift had brought it.
  t->SetPosition(Vector3(_pipeWorkingPos.x, t->Position().y, _pipeWorkingPos.z));
  _pipe->SetActive(true);
  _pipeTween = Platform::Tweens::MoveY(t, _pipeWorkingPos.y, _pipeSpeed);
}

void ConcreteMixerCitylifeMinigameInformer::StopMixing() {
  _isMixing = false;
  _pipeTween.Kill();
  if (!_pipe) return;
  // The tween's callback keeps its own reference and tests it, as the pipe may be destroyed before
  // the lift ends.
  const Ref<Platform::GameObject> pipe = _pipe;
  _pipeTween =
      Platform::Tweens::MoveY(pipe->Transform(), _pipeWorkingPos.y + _pipeHeight, _pipeSpeed)
          .OnComplete([pipe] {
            if (pipe) pipe->SetActive(false);
          });
}

void ConcreteMixerCitylifeMinigameInformer::StopBlink() {
  _blinkTween.Kill();
  _blinkTween = nullptr;
}

void ConcreteMixerCitylifeMinigameInformer::FinishPit() {
  // Emptied at the start because the report at the end can put a new block into _currentBlock;
  // clearing it afterwards would lose that block.
  const Ref<GroundBlockBehaviour> block = std::exchange(_currentBlock, {});
  if (_blinkingBlock) EngineUtil::DestroyObject(_blinkingBlock);
  _blinkingBlock = {};
  StopBlink();
  // The material was created at run time, and destroying the copy that wears it does not release
  // it.
  if (_blinkingMaterial) Platform::Object::Destroy(_blinkingMaterial);
  _blinkingMaterial = {};
  // Full: the last frame's step leaves it a hair below the ground.
  if (block) block->Transform()->SetPosition(_startDigginPos);
  // The block's own sound goes first, and the view's sound is the fallback.
  const auto& sound =
      block && block->StartPutBlockSound ? block->StartPutBlockSound : _startPutBlockSound;
  if (sound) _startPutBlockSoundInfo = Quarn::Sound::SoundUtil::PlayInstance(sound);
  // Must stay last: the controller may call OfferBlock or OnExit before returning, so the fields
  // can already belong to the next pit or be cleared.
  if (const auto controller = Controller()) controller->OnBlockPlacingFinished();
}

void ConcreteMixerCitylifeMinigameInformer::OnExit() {
  if (_exited) return;
  _exited = true;
  // A hint shown for this game would point at nothing once it is gone.
  detail::HideCityHand(CityOf(Controller()));
  StopBlink();
  // With no current block, an Update that still comes before the object is gone returns at once.
  _currentBlock = {};
  _isInCountdownPress = false;
  for (auto* object : {&_mixer, &_blinkingBlock, &_pipe}) {
    if (*object) EngineUtil::DestroyObject(*object);
    *object = {};
  }
  _pipeTween.Kill();
  _pipeTween = nullptr;
  for (auto* info : {&_startBuildingSoundInfo, &_startPutBlockSoundInfo, &_endPutBlockSoundInfo})
    info->Stop(0.0f);
  // Comes after the members have been released. The blinking material of an unfinished pit is left
  // for OnDestroy.
  EngineUtil::DestroyObject(GameObject());
}

// Also covers a view destroyed without OnExit. After an OnExit the tweens are stopped a second
// time, so these steps must bear repeating.
void ConcreteMixerCitylifeMinigameInformer::OnDestroy() {
  StopBlink();
  _pipeTween.Kill();
  if (_blinkingMaterial) Platform::Object::Destroy(_blinkingMaterial);
  MonoControllerInformerBase::OnDestroy();
}

}  // namespace Velmoor::App::Citylife
