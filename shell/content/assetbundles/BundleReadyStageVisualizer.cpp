/*
 * Keeps a skeletal animation in step with the current stage. SetState and the per-frame Update
 * both end in UpdateAnimation, which compares the current stage with the last one played and
 * starts, switches or resumes the tracks. Base animations are played without looping; repetition
 * comes from OnBaseComplete, which starts the next round while the item is focused or loading.
 */
#include "shell/content/assetbundles/BundleReadyStageVisualizer.h"

#include "base/Format.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonData.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::Rarerar::AssetBundles {

// These texts are also the animation names in the skeleton, so changing one breaks its lookup.
const char* ToString(ReadyStage stage) noexcept {
  switch (stage) {
    case ReadyStage::Undefined:
      return "Undefined";
    case ReadyStage::NotStarted:
      return "NotStarted";
    case ReadyStage::Loading:
      return "Loading";
    case ReadyStage::ReadyToPlay:
      return "ReadyToPlay";
  }
  return "Undefined";
}

void BundleReadyStageVisualizer::SetState(ReadyStage stage) {
  _currentReadyStage = stage;
  if (_progressImage) _progressImage->GameObject()->SetActive(stage == ReadyStage::Loading);
  UpdateAnimation();
}

void BundleReadyStageVisualizer::SetProgress(float progress) {
  if (_progressImage) _progressImage->SetFillAmount(progress);
}

// Forgetting the last stage makes the next UpdateAnimation take the first-play path, which
// initialises the graphic again. The current stage is kept.
void BundleReadyStageVisualizer::Reset() {
  _inFocus = true;
  _lastPlayed = ReadyStage::Undefined;
}

void BundleReadyStageVisualizer::ForceUpdate() {
  // A zero time step refreshes the graphic without advancing its animation.
  if (_graphic) _graphic->Update(0.0f);
}

// Callers make sure that _graphic is set. Each call subscribes to the new track entry, which is
// what carries the repetition on.
void BundleReadyStageVisualizer::PlayStage() {
  Platform::AnimationState* state = _graphic->AnimationState();
  if (state == nullptr) return;
  auto entry = state->SetAnimation(0, ToString(_currentReadyStage), false);
  // The graphic may outlive this component: the handle goes inert when it is destroyed.
  Platform::Ref<BundleReadyStageVisualizer> self(this);
  if (entry)
    entry->Complete().Subscribe([self](Platform::TrackEntry&) {
      if (self) self->OnBaseComplete();
    });
}

void BundleReadyStageVisualizer::OnBaseComplete() {
  // Losing focus does not cut an animation short: the running round ends and no new one starts.
  if (!_inFocus && _lastPlayed != ReadyStage::Loading) return;
  if (Platform::AnimationState* state = _graphic ? _graphic->AnimationState() : nullptr) {
    state->ClearTrack(0);
    PlayStage();
  }
}

void BundleReadyStageVisualizer::UpdateAnimation() {
  if (!_graphic) return;
  const std::string stage = ToString(_currentReadyStage);
  if (_lastPlayed == ReadyStage::Undefined) {
    _graphic->Initialize(true);
    if (_graphic->AnimationState() == nullptr) return;
    PlayStage();
    _graphic->AnimationState()->SetAnimation(1, "add_" + stage, false);
  } else if (_lastPlayed == _currentReadyStage) {
    // With the stage unchanged, only a change of focus needs work, which keeps the per-frame call
    // cheap.
    if (_inFocus == _lastInFocus) return;
    Platform::AnimationState* state = _graphic->AnimationState();
    if (_inFocus && state != nullptr) {
      auto current = state->GetCurrent(0);
      // A base animation still running repeats through its own completion handler, so only a
      // finished or missing one is restarted.
      if (!current || current->IsComplete()) {
        state->ClearTrack(0);
        PlayStage();
      }
    }
    _lastInFocus = _inFocus;
    return;
  } else {
    Platform::AnimationState* state = _graphic->AnimationState();
    // Returning before _lastPlayed is updated lets the next frame try the same change again.
    if (state == nullptr) return;
    state->ClearTracks();
    PlayStage();
    const std::string transition =
        Base::Format("add_{0} -> {1}", std::string(ToString(_lastPlayed)), stage);
    const Platform::Skeleton* skeleton = _graphic->Skeleton();
    // Going from Loading to ReadyToPlay looks for "add_Loading -> ReadyToPlay"; if it exists,
    // "add_ReadyToPlay" is queued behind it, otherwise that overlay starts at once.
    if (skeleton != nullptr && skeleton->Data().FindAnimation(transition)) {
      state->SetAnimation(1, transition, false);
      state->AddAnimation(1, "add_" + stage, false, 0.0f);
    } else {
      state->SetAnimation(1, "add_" + stage, false);
    }
  }
  _lastPlayed = _currentReadyStage;
  _lastInFocus = _inFocus;
}

}  // namespace Velmoor::Rarerar::AssetBundles
