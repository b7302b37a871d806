/*
 * Speaks phrases through the sound service and offers a hint after a spell of inactivity.
 * ScheduleHint starts one countdown if some activity reports a hint; when it runs out, PlayHint
 * asks the activities in list order until one plays. The list is held weakly and looked up at each
 * use, so the countdown works on its state at that moment. A played hint does not start the next
 * countdown; that takes another call to ScheduleHint.
 */
#include "english/locations/bathroom/BathroomHintController.h"

#include <typeinfo>

#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "english/avatar/AvatarController.h"
#include "english/locations/bathroom/BathroomActivityHierarchy.h"
#include "english/locations/bathroom/BathroomServices.h"
#include "english/services/PhraseProvider.h"
#include "english/services/WQKSoundsService.h"
#include "english/state/LocalizatorWQK.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Wordvale {

namespace {
// typeid on a reference gives the type of the actual object, so the log names the concrete
// controller and not the interface.
std::string ActivityTypeName(const IBathroomActivityController& activity) {
  return Base::Reflection::Registry::Global().TypeOf(typeid(activity))->Name();
}
}  // namespace

BathroomHintController::BathroomHintController(std::shared_ptr<AvatarController> avatar,
                                               std::weak_ptr<const ActivityList> activities,
                                               float delay)
    : _phraseProvider(Bathroom::EnglishService<PhraseProvider>()),
      _sounds(Bathroom::EnglishService<WQKSoundsService>()),
      _avatar(std::move(avatar)),
      _activities(std::move(activities)),
      _delay(delay) {}

BathroomHintController::~BathroomHintController() { _delayInactivityHintTween.Kill(); }

void BathroomHintController::Play(const std::string& phraseTid, const LanguagePtr& language,
                                  float delay) {
  Quarn::LogUtil::Log("Play " + phraseTid);
  if (!_sounds) return;
  const auto clip = _phraseProvider ? _phraseProvider->GetClip(phraseTid, language) : nullptr;
  // The avatar moves its mouth for this one language only; a null language counts as not talking.
  const bool talks = language && language->Name() == LocalizatorWQK::RoboEnglishName;
  Platform::Sequence sequence = _sounds->PlaySequence(WQKSoundsService::Clips{clip});
  if (delay > 0) sequence.SetDelay(delay);
  if (!talks) return;
  // Held weakly so that a sequence still playing neither keeps the avatar alive nor touches it
  // once it is gone.
  const std::weak_ptr<AvatarController> weakAvatar = _avatar;
  sequence.OnStart([weakAvatar] {
    if (const auto avatar = weakAvatar.lock()) avatar->SetTalk(true);
  });
  // Tied to the kill, so the mouth also closes when the sequence is cut short.
  sequence.OnKill([weakAvatar] {
    if (const auto avatar = weakAvatar.lock()) avatar->SetTalk(false);
  });
}

void BathroomHintController::ScheduleHint() {
  if (_disposedFlag) return;
  // Cancelled before the activities are searched: each call restarts the full delay, and when none
  // has a hint no older countdown survives.
  _delayInactivityHintTween.Kill();
  const auto activities = _activities.lock();
  if (!activities) return;
  for (const auto& activity : *activities) {
    if (!activity || !activity->HasHint()) continue;
    Quarn::LogUtil::Log("Has hint in " + ActivityTypeName(*activity));
    // The object must be owned by a shared pointer; otherwise this is empty and the countdown ends
    // without a hint.
    const std::weak_ptr<BathroomHintController> weak = weak_from_this();
    _delayInactivityHintTween =
        Platform::Tweens::Sequence().AppendInterval(_delay).AppendCallback([weak] {
          if (const auto self = weak.lock()) self->PlayHint();
        });
    // One activity with a hint is enough to start the countdown. PlayHint asks again from the top
    // of the list, so a different one may answer.
    return;
  }
}

bool BathroomHintController::PlayHint() {
  const auto activities = _activities.lock();
  if (!activities) return false;
  // A copy: a hint may complete an activity, and the list may grow meanwhile.
  const ActivityList snapshot = *activities;
  for (const auto& activity : snapshot) {
    // An activity that returns false passes the turn to the next; the first that returns true ends
    // the search.
    if (!activity || !activity->PlayHint()) continue;
    Quarn::LogUtil::Log("Play hint in " + ActivityTypeName(*activity));
    return true;
  }
  return false;
}

// Cancels only the pending countdown: a phrase already playing goes on, and ScheduleHint may start
// a new one.
void BathroomHintController::StopHint() { _delayInactivityHintTween.Kill(); }

void BathroomHintController::Dispose() {
  // Makes later ScheduleHint calls do nothing, so no countdown starts after disposal.
  _disposedFlag = true;
  _delayInactivityHintTween.Kill();
  // Goes to the shared sound service as a whole, not just to the phrases started here.
  if (_sounds) _sounds->StopAll();
}

}  // namespace Velmoor::App::Wordvale
