#pragma once
// The landing's scene object: where the planet and the reward part go, the landing sounds and
// the planet's landing line. The landing animation calls PlayStart, PlayJump, PlayFlag,
// PlayLandingSound (once) and PlayRewardAudio.

#include "base/Event.h"
#include "framework/engine/sound/AudioInfo.h"
#include "platform/engine/GameObject.h"
#include "shell/app/ui/WindowInformer.h"

namespace Quarn::Sound {
class AudioClipSound;
class LocalizedAudioClipSound;
}  // namespace Quarn::Sound

namespace Velmoor::App::Zorbit {

class ZorbitLandingController;
class ZorbitRocketItem;
class ZorbitRocketItemConfig;
class ZorbitSelectableLevel;

class ZorbitLandingInformer final : public MonoControllerInformerBase<ZorbitLandingController> {
 public:
  ZorbitLandingInformer() = default;

  // The level's landing line, and its landing planet under PlanetHolder.
  void Init(const Platform::Ref<ZorbitSelectableLevel>& level);
  void PlayStart();
  void PlayJump();
  void PlayFlag();
  void PlayRewardAudio();
  // The landing line; its end shows the reward (at once when there is no line to play).
  void PlayLandingSound();
  void OnSoundWinPlayEnded();
  // The part spinning under RewardHolder, and the box shown.
  void ShowRewardBox(const Platform::Ref<ZorbitRocketItemConfig>& part);
  const Platform::Ref<ZorbitRocketItem>& RewardPart() const noexcept { return _rewardPart; }
  const Quarn::Sound::AudioInfo& LandingLine() const noexcept { return _audioInfo; }

  // The template's fields.
  Platform::Ref<Platform::GameObject> PlanetHolder;
  Platform::Ref<Quarn::Sound::AudioClipSound> RocketAudio;
  Platform::Ref<Quarn::Sound::AudioClipSound> JumpAudio;
  Platform::Ref<Quarn::Sound::AudioClipSound> FlagAudio;
  Platform::Ref<Quarn::Sound::AudioClipSound> RewardAudio;
  Platform::Ref<Platform::GameObject> RewardBox;
  Platform::Ref<Platform::GameObject> RewardHolder;

 protected:
  void OnDestroy() override;

 private:
  Platform::Ref<Quarn::Sound::LocalizedAudioClipSound> _landingAudioClip;
  Quarn::Sound::AudioInfo _audioInfo;
  Platform::Ref<ZorbitRocketItem> _rewardPart;
  Base::Subscription _landingLineEnd;
  bool _landingLineEnded = false;
};

}  // namespace Velmoor::App::Zorbit
