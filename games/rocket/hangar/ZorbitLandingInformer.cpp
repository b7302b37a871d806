/*
 * Plays the landing's sounds and decides when the reward may appear. Init takes the line and the
 * planet from the level; later PlayLandingSound starts the line and subscribes to its end, or goes
 * straight on when nothing plays. Both ways meet in OnSoundWinPlayEnded, which passes the first
 * call on to the controller. The controller comes back through ShowRewardBox when there is a
 * reward.
 */
#include "games/rocket/hangar/ZorbitLandingInformer.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/tasks/ITask.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "framework/engine/sound/AudioTask.h"
#include "framework/engine/sound/LocalizedAudioClipSound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/rocket/ZorbitRocketItemConfig.h"
#include "games/rocket/ZorbitSelectableLevel.h"
#include "games/rocket/hangar/ZorbitLandingController.h"
#include "games/rocket/hangar/ZorbitRocketItem.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Zorbit {

namespace {

void PlayLandingSoundOnce(const Platform::Ref<Quarn::Sound::AudioClipSound>& sound) {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound);
}

}  // namespace

void ZorbitLandingInformer::Init(const Platform::Ref<ZorbitSelectableLevel>& level) {
  if (!level) {
    Quarn::LogUtil::LogError(*this, "The landing has no level");
    return;
  }
  _landingAudioClip = level->LandingAudio();
  // A level without a planet model still lands, with the holder left as it is.
  if (level->PlanetLanding() && PlanetHolder)
    Quarn::Engine::EngineUtil::Clone(level->PlanetLanding(), PlanetHolder->Transform(), false);
}

void ZorbitLandingInformer::PlayStart() { PlayLandingSoundOnce(RocketAudio); }
void ZorbitLandingInformer::PlayJump() { PlayLandingSoundOnce(JumpAudio); }
void ZorbitLandingInformer::PlayFlag() { PlayLandingSoundOnce(FlagAudio); }
void ZorbitLandingInformer::PlayRewardAudio() { PlayLandingSoundOnce(RewardAudio); }

void ZorbitLandingInformer::PlayLandingSound() {
  // Drops an earlier subscription first, so a repeated call does not leave two listeners.
  _landingLineEnd.Dispose();
  if (_landingAudioClip) _audioInfo = Quarn::Sound::SoundUtil::PlayInstance(_landingAudioClip);
  // A level without its line (or a line that cannot play) goes on at once: the reward and the
  // close button wait for the line's end, which would otherwise never come.
  if (!_audioInfo.IsPlaying() || !_audioInfo.Task()) {
    Quarn::LogUtil::LogError(*this, "The landing line cannot play");
    OnSoundWinPlayEnded();
    return;
  }
  const Platform::Ref<ZorbitLandingInformer> self(this);
  _landingLineEnd = _audioInfo.Task()->End().Subscribe([self](Reo::ITask&, const Base::Any&, bool) {
    if (!self) return;
    self->_landingLineEnd.Dispose();
    self->OnSoundWinPlayEnded();
  });
}

void ZorbitLandingInformer::OnSoundWinPlayEnded() {
  // The flag is never reset, so a second line on the same object neither shows the reward again
  // nor restarts the close timer.
  if (_landingLineEnded) return;
  _landingLineEnded = true;
  if (auto controller = Controller()) controller->CommandShowReward();
}

// The controller starts the close timer before calling this, so the early returns below cost the
// reward display but not the close button.
void ZorbitLandingInformer::ShowRewardBox(const Platform::Ref<ZorbitRocketItemConfig>& part) {
  if (!part || !part->Prefab()) {
    Quarn::LogUtil::LogError(*this, "The reward part has no template");
    return;
  }
  const auto partTemplate = part->Prefab()->GetComponent<ZorbitRocketItem>();
  if (!partTemplate || !RewardHolder) return;
  _rewardPart = Quarn::Engine::EngineUtil::Clone(partTemplate, RewardHolder->Transform(), false);
  if (_rewardPart) {
    _rewardPart->GameObject()->SetName(part->Prefab()->Name());
    _rewardPart->StartInfiniteRotation();
  }
  if (RewardBox) RewardBox->SetActive(true);
}

void ZorbitLandingInformer::OnDestroy() {
  // Ends the subscription, so the line's end no longer reaches a destroyed object.
  _landingLineEnd.Dispose();
  MonoControllerInformerBase::OnDestroy();
}

}  // namespace Velmoor::App::Zorbit
