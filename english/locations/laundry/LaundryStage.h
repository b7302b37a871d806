#pragma once
// What the laundry's three stages share: the English game's services, fetched when a stage is
// made (a missing one leaves its part silent), the args record, and the voice helpers (a phrase
// in the child's language or in the robot-voice English, the avatar's talking flag).

#include <memory>
#include <string>

#include "base/Disposable.h"
#include "english/locations/laundry/LaundryDescription.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/core/services/ServiceContainerLayer.h"
#include "platform/tween/Tween.h"

namespace Platform {
class AudioClip;
}

namespace Velmoor::App::Wordvale {
class MainCamera;
class PhraseProvider;
class PlayerModel;
class RecognitionAvailabilityService;
class WordStatisticProvider;
class WQKSoundsService;
}  // namespace Velmoor::App::Wordvale

namespace Velmoor::App::Wordvale::Laundry {

// A service of the English game's layer ("WQK"); none without the layer or the service.
template <class T>
std::shared_ptr<T> EnglishService() {
  if (!Quarn::Service::ServiceContainer::HasLayer(WordvaleGameState::WordvaleLayerName))
    return nullptr;
  return Quarn::Service::ServiceContainer::GetLayer(WordvaleGameState::WordvaleLayerName)
      ->template TryGetService<T>();
}

class LaundryStage : public Base::IDisposable, public std::enable_shared_from_this<LaundryStage> {
 public:
  explicit LaundryStage(std::shared_ptr<LaundryStageArgs> args);
  ~LaundryStage() override;

  const std::shared_ptr<LaundryStageArgs>& Args() const noexcept { return _args; }

 protected:
  // The player rests or speech recognition is unavailable.
  bool Offline() const;
  Platform::Ref<Platform::AudioClip> Native(const std::string& tid) const;
  Platform::Ref<Platform::AudioClip> English(const std::string& tid) const;
  void Talk(bool on) const;
  LaundryDescription* Description() const;

  std::shared_ptr<LaundryStageArgs> _args;
  std::shared_ptr<WQKSoundsService> _soundsManager;
  std::shared_ptr<PhraseProvider> _phraseProvider;
  std::shared_ptr<WordStatisticProvider> _wordStatistic;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<RecognitionAvailabilityService> _recognitionAbility;
  std::shared_ptr<MainCamera> _camera;
};

// A tween that only waits `seconds`: joined where a Part joins a sequence that someone else owns
// (a phrase, an effect), so that its owner can still stop it.
Platform::Tween WaitTween(float seconds);
// The wait of another tween's remaining length (0 for none).
Platform::Tween WaitFor(const Platform::Tween& tween);

}  // namespace Velmoor::App::Wordvale::Laundry
