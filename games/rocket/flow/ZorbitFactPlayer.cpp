#include "games/rocket/flow/ZorbitFactPlayer.h"

#include <utility>

namespace Velmoor::App::Zorbit {

ZorbitFactPlayer::ZorbitFactPlayer(std::vector<Clip> facts) : _facts(std::move(facts)) {}

ZorbitFactPlayer::~ZorbitFactPlayer() { _audioEnded.Dispose(); }

void ZorbitFactPlayer::Play(Base::Action<> onComplete, bool callEventOnStop) {
  (void)callEventOnStop;
  if (onComplete) onComplete();
}

void ZorbitFactPlayer::Play(const Platform::Ref<Quarn::Sound::Sound>& audio,
                            Base::Action<> onComplete, bool callEventOnStop) {
  (void)audio;
  (void)callEventOnStop;
  if (onComplete) onComplete();
}

void ZorbitFactPlayer::Stop(bool callEventOnStop) {
  if (callEventOnStop && _onComplete) _onComplete();
  _onComplete = nullptr;
}

void ZorbitFactPlayer::ClearOnComplete() { _onComplete = nullptr; }

void ZorbitFactPlayer::OnAudioEnded() {
  if (_onComplete) _onComplete();
}

}  // namespace Velmoor::App::Zorbit
