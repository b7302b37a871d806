#pragma once
// The controller of one musician (MusicianInformer): its level slot, its sample in the running
// concert and its animations. A musician plays at most one sample per concert: once IsPlaying,
// PlayCorrectSample only animates. Reset ends that (before each melody). Main thread only.

#include <cstdint>
#include <memory>

#include "framework/engine/sound/AudioInfo.h"
#include "shell/app/ui/ControllerBase.h"

namespace Velmoor::App::Rockband {

class MusicianInformer;
class RockbandController;
struct MusicianInfo;

class MusicianController final
    : public ControllerInformerBase<MusicianInformer, MusicianController> {
 public:
  // Fade-in of a sample that joins the music after its start.
  static constexpr float JoinFadeDuration = 0.5f;

  // `info` is the level's slot the musician stands in; the level outlives its musicians.
  MusicianController(Platform::Ref<MusicianInformer> informer, const MusicianInfo* info);

  const MusicianInfo* Info() const noexcept { return _info; }
  // None once the game is gone.
  std::shared_ptr<RockbandController> GameController() const { return _controller.lock(); }
  void SetRockbandController(const std::shared_ptr<RockbandController>& controller) {
    _controller = controller;
  }
  bool IsPlaying() const noexcept { return _isPlaying; }
  const Quarn::Sound::AudioInfo& AudioInfo() const noexcept { return _audioInfo; }

  // Starts the sample of `step` of the current melody `startTime` seconds in (fading in when
  // above 0) unless one already plays; then the "RockIt" or the plain playing animation.
  Quarn::Sound::AudioInfo PlayCorrectSample(std::int32_t step, float startTime, bool rockIt);
  void Reset();
  void Celebrate();
  // A lost concert stops the sample at once and plays "Fail"; a won one changes nothing.
  void OnConcertEnd(bool isSuccess);
  // Stops the sample at once (leaving the stage, the game state's stop).
  void StopSample();
  // Pauses or resumes the sample's source when it plays.
  void PauseSample(bool isPause);
  void CommandClick();

 private:
  const MusicianInfo* _info = nullptr;
  std::weak_ptr<RockbandController> _controller;
  Quarn::Sound::AudioInfo _audioInfo;
  bool _isPlaying = false;
};

}  // namespace Velmoor::App::Rockband
