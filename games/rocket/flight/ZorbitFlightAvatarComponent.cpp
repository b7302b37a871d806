/*
 * Plays the avatar's reactions through one gate and switches the fact picture slots on. Positive
 * and Negative both go through React, which closes the gate until AnimationEnded or Init opens it,
 * while Talk sets a separate flag that also blocks reactions.
 */
#include "games/rocket/flight/ZorbitFlightAvatarComponent.h"

#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

namespace Velmoor::App::Zorbit {

void ZorbitFlightAvatarComponent::Init() { _animationFinished = true; }

void ZorbitFlightAvatarComponent::Talk(bool active) {
  _talking = active;
  if (Animator) Animator->SetBool("Talk", active);
}

void ZorbitFlightAvatarComponent::Positive() { React("Positive", PositiveClips); }

void ZorbitFlightAvatarComponent::Negative() { React("Negative", NegativeClips); }

void ZorbitFlightAvatarComponent::AnimationEnded() { _animationFinished = true; }

void ZorbitFlightAvatarComponent::React(
    const char* trigger, const std::vector<Platform::Ref<Quarn::Sound::Sound>>& clips) {
  if (!_animationFinished || _talking) return;
  _animationFinished = false;
  if (Animator) Animator->SetTrigger(trigger);
  if (clips.empty()) return;
  // The upper bound is exclusive, so three clips give index 0, 1 or 2; an empty list has already
  // returned.
  const auto& clip =
      clips[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(clips.size())))];
  if (clip) Quarn::Sound::SoundUtil::PlayInstance(clip);
}

void ZorbitFlightSlotInformer::Init(const std::string& skinName) {
  if (Picture) Picture->SetInitialSkinName(skinName);
  GameObject()->SetActive(true);
}

// Activates the picture's own object, whereas Init activates the slot's.
void ZorbitFlightSlotInformer::Show() {
  if (Picture) Picture->GameObject()->SetActive(true);
}

}  // namespace Velmoor::App::Zorbit
