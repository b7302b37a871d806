#pragma once
// BathroomHintController: the bathroom's one voice and its inactivity hint. Every phrase of the
// care activities goes through Play, and a new phrase cuts the one still playing (the English
// game's sound service runs one sequence at a time). ScheduleHint (re)starts the inactivity
// timer when some activity has a hint; when it runs out, the first activity in creation order
// whose PlayHint says it played one wins. The tools stop the timer on a press and schedule again
// on release.
//
// The activity list is the bathroom controller's own list, which it keeps filling after this
// object is made; only a weak handle is kept here, so the activities (which hold this
// controller) and the list never keep each other alive. After Dispose nothing is scheduled any
// more; Play and PlayHint still work. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "base/Disposable.h"
#include "platform/tween/Tween.h"

namespace Quarn::Engine::Localization {
class LanguageInfo;
}

namespace Velmoor::App::Wordvale {

class AvatarController;
class IBathroomActivityController;
class PhraseProvider;
class WQKSoundsService;

class BathroomHintController final : public Base::IDisposable,
                                     public std::enable_shared_from_this<BathroomHintController> {
 public:
  using ActivityList = std::vector<std::shared_ptr<IBathroomActivityController>>;
  using LanguagePtr = std::shared_ptr<Quarn::Engine::Localization::LanguageInfo>;

  // Make it with std::make_shared (the pending hint holds a weak handle). The phrase provider and
  // the sound service are the English game's ("WQK"); either may be missing, and then phrases are
  // only logged.
  BathroomHintController(std::shared_ptr<AvatarController> avatar,
                         std::weak_ptr<const ActivityList> activities, float delay);
  ~BathroomHintController() override;
  BathroomHintController(const BathroomHintController&) = delete;
  BathroomHintController& operator=(const BathroomHintController&) = delete;

  // Says one phrase after `delay` seconds; in RoboEnglish the avatar talks while it plays.
  void Play(const std::string& phraseTid, const LanguagePtr& language, float delay = 0.0f);
  void ScheduleHint();
  // True when an activity played its hint.
  bool PlayHint();
  bool PlayHintImmediately() { return PlayHint(); }
  void StopHint();
  void Dispose() override;

  // The pending hint; inactive when none is pending.
  const Platform::Tween& PendingHint() const noexcept { return _delayInactivityHintTween; }
  float Delay() const noexcept { return _delay; }

 private:
  std::shared_ptr<PhraseProvider> _phraseProvider;
  std::shared_ptr<WQKSoundsService> _sounds;
  std::weak_ptr<AvatarController> _avatar;
  std::weak_ptr<const ActivityList> _activities;
  Platform::Sequence _delayInactivityHintTween;
  bool _disposedFlag = false;
  float _delay = 0.0f;
};

}  // namespace Velmoor::App::Wordvale
