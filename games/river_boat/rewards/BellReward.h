#pragma once
// Bells ring together: a tap on any bell raises every bell's click actions and stops its chime,
// then the tapped bell's chime plays at volume 1. A bell's chime is its action sound number
// (bells in the group − 1), so each further bell rings another sound; a bell without that sound
// is silent. While the chime plays, from the fade start on, the bell animator's range reactor
// fades it: volume = volume at construction × (1 − t) ÷ (1 − fade start); at t = 1 it stops.

#include <vector>

#include "base/Event.h"
#include "games/river_boat/rewards/GroupRewardController.h"
#include "platform/assets/InspectorEvent.h"

namespace Platform {
class AudioSource;
}

namespace Velmoor::App::Bamboo {

class BellRewardInformer : public ClickableRewardInformer {
 public:
  BellRewardInformer() = default;
  Platform::InspectorEvent<>& ClickActions() { return _clickActions; }
  float StartSoundFadeNormilizedTime() const noexcept { return _startSoundFadeNormilizedTime; }
  Platform::Ref<Platform::Animator> BellAnimator() const noexcept { return _animator; }

 protected:
  void OnCreated() override;

 private:
  friend void detail::RegisterBambooRewardTypes(Base::Reflection::ModuleBuilder& module);
  Platform::InspectorEvent<> _clickActions;
  float _startSoundFadeNormilizedTime = 0.5f;
  Platform::Ref<Platform::Animator> _animator;
};

class BellRewardController : public GroupRewardController<BellRewardInformer, BellRewardController> {
 public:
  explicit BellRewardController(Platform::Ref<BellRewardInformer> view);
  void Start(const RewardControllerStartArgs& args) override;

  // The chime now playing (none when silent).
  Platform::Ref<Platform::AudioSource> Chime() const noexcept { return _chime; }
  void StopChime();

 private:
  void OnClick();
  void OnRange(float t);

  std::vector<float> _initialVolumes;  // by action sound
  Platform::Ref<Platform::AudioSource> _chime;
  float _chimeVolume = 1.0f;
};

}  // namespace Velmoor::App::Bamboo
