/*
 * Fetches the services the stages share once, in the constructor, and wraps them in helpers that
 * accept a null service, args record or avatar. A phrase lookup then gives a null clip and Talk
 * does nothing. The two wait tweens let a stage's own sequence last as long as one it does not
 * own.
 */
#include "english/locations/laundry/LaundryStage.h"

#include "english/avatar/AvatarController.h"
#include "english/learning/PlayerModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/services/MainCamera.h"
#include "english/services/PhraseProvider.h"
#include "english/services/WQKSoundsService.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "english/state/LocalizatorWQK.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/services/ServiceContainerLayer.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Wordvale::Laundry {

LaundryStage::LaundryStage(std::shared_ptr<LaundryStageArgs> args)
    : _args(std::move(args)),
      _soundsManager(EnglishService<WQKSoundsService>()),
      _phraseProvider(EnglishService<PhraseProvider>()),
      _wordStatistic(EnglishService<WordStatisticProvider>()),
      _playerModel(EnglishService<PlayerModel>()),
      _recognitionAbility(EnglishService<RecognitionAvailabilityService>()),
      _camera(EnglishService<MainCamera>()) {}

LaundryStage::~LaundryStage() = default;

// A service that was not found does not count as offline: with both missing this is false.
bool LaundryStage::Offline() const {
  return (_playerModel && _playerModel->IsResting()) ||
         (_recognitionAbility && !_recognitionAbility->Available());
}

Platform::Ref<Platform::AudioClip> LaundryStage::Native(const std::string& tid) const {
  return _phraseProvider && !tid.empty() ? _phraseProvider->GetClip(tid) : nullptr;
}

Platform::Ref<Platform::AudioClip> LaundryStage::English(const std::string& tid) const {
  return _phraseProvider && !tid.empty()
             ? _phraseProvider->GetClip(tid, LocalizatorWQK::RoboEnglish())
             : nullptr;
}

void LaundryStage::Talk(bool on) const {
  if (_args && _args->Avatar) _args->Avatar->SetTalk(on);
}

LaundryDescription* LaundryStage::Description() const {
  return _args && _args->LaundryDescription ? _args->LaundryDescription.Get() : nullptr;
}

// The setter ignores its value; the tween exists for its duration alone.
Platform::Tween WaitTween(float seconds) {
  return Platform::Tweens::To([](float) {}, 0.0f, 1.0f, seconds).SetEase(Platform::Ease::Linear);
}

// The rest is measured at the call: 2 s long with 0.5 s played gives a 1.5 s wait. Anything
// appended to the tween later is not counted, so finish building it first.
Platform::Tween WaitFor(const Platform::Tween& tween) {
  const float left = tween.IsActive() ? tween.Duration() - tween.Elapsed() : 0.0f;
  return WaitTween(left > 0 ? left : 0.0f);
}

}  // namespace Velmoor::App::Wordvale::Laundry
