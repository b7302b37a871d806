#include "games/rocket/flow/ZorbitFactPlayer.h"

#include <utility>

#include "framework/core/tasks/ITask.h"
#include "framework/engine/sound/AudioTask.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/rocket/IZorbitNeighbours.h"
#include "platform/engine/Random.h"

namespace Velmoor::App::Zorbit {

namespace {

constexpr float kStopFade = 0.5f;

bool LocalizedBundlesLoaded() {
  const std::shared_ptr<IZorbitNeighbours> neighbours = FindZorbitNeighbours();
  return neighbours && neighbours->AllLocalizedBundlesLoaded();
}

}  // namespace

ZorbitFactPlayer::ZorbitFactPlayer(std::vector<Clip> facts) : _facts(std::move(facts)) {}

ZorbitFactPlayer::~ZorbitFactPlayer() { _audioEnded.Dispose(); }

void ZorbitFactPlayer::Play(Base::Action<> onComplete, bool callEventOnStop) {
  // The clips live in the localized bundles. A fact that cannot be told ends at once, so that
  // whoever waits for its end (the flight's facts) goes on.
  if (!LocalizedBundlesLoaded()) {
    if (onComplete) onComplete();
    return;
  }
  const auto count = static_cast<std::int32_t>(_facts.size());
  if (_notPlayedFacts.empty()) {
    for (std::int32_t i = 0; i < count; ++i)
      if (i != _lastPlayedFactIndex) _notPlayedFacts.push_back(i);
    // A single clip has no other to take turns with: it is told again.
    if (_notPlayedFacts.empty() && count > 0) _notPlayedFacts.push_back(0);
  }
  if (_notPlayedFacts.empty()) {
    if (onComplete) onComplete();
    return;
  }
  const int position = Platform::Random::Range(0, static_cast<int>(_notPlayedFacts.size()));
  const std::int32_t index = _notPlayedFacts[static_cast<std::size_t>(position)];
  _notPlayedFacts.erase(_notPlayedFacts.begin() + position);
  _lastPlayedFactIndex = index;
  Play(Platform::Ref<Quarn::Sound::Sound>(_facts[static_cast<std::size_t>(index)]),
       std::move(onComplete), callEventOnStop);
}

void ZorbitFactPlayer::Play(const Platform::Ref<Quarn::Sound::Sound>& audio,
                            Base::Action<> onComplete, bool callEventOnStop) {
  Stop(callEventOnStop);
  _onComplete = std::move(onComplete);
  _currentAudioInfo =
      audio ? Quarn::Sound::SoundUtil::PlayInstance(audio) : Quarn::Sound::AudioInfo();
  const std::shared_ptr<Quarn::Sound::AudioTask>& task = _currentAudioInfo.Task();
  if (!task || !_currentAudioInfo.IsPlaying()) {
    // No clip (missing, or not in the bundles): its end is now.
    OnAudioEnded();
    return;
  }
  _audioEnded =
      task->End().Subscribe([this](Reo::ITask&, const Base::Any&, bool) { OnAudioEnded(); });
}

void ZorbitFactPlayer::Stop(bool callEventOnStop) {
  // Everything is settled before the completion runs: it may start the next fact.
  Base::Action<> completion = std::exchange(_onComplete, nullptr);
  _audioEnded.Dispose();
  if (_currentAudioInfo.IsPlaying()) _currentAudioInfo.Stop(kStopFade);
  if (callEventOnStop && completion) completion();
}

void ZorbitFactPlayer::ClearOnComplete() { _onComplete = nullptr; }

void ZorbitFactPlayer::OnAudioEnded() {
  if (_onComplete) {
    const Base::Action<> completion = _onComplete;
    completion();
  }
}

}  // namespace Velmoor::App::Zorbit
