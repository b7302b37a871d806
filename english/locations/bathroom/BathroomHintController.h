#pragma once
// The bathroom's voice and hint channel, as far as the care activities call it: Play says a
// phrase, ScheduleHint (re)starts the inactivity timer, StopHint cancels it, PlayHint asks the
// activities in order for a hint now.
//
// A placeholder for the other half of the location, which builds the controller itself (its
// inactivity timer, the phrase clips, the avatar's talking): until then Play only logs
// "Play <tid>" and the timer is not kept.

#include <memory>
#include <string>
#include <vector>

namespace Quarn::Engine::Localization {
class LanguageInfo;
}

namespace Velmoor::App::Wordvale {

class IBathroomActivityController;

class BathroomHintController {
 public:
  void Add(std::weak_ptr<IBathroomActivityController> activity);
  void Play(const std::string& phraseTid,
            const std::shared_ptr<Quarn::Engine::Localization::LanguageInfo>& language,
            float delay = 0);
  void ScheduleHint();
  void StopHint();
  // True when an activity played a hint.
  bool PlayHint();

 private:
  std::vector<std::weak_ptr<IBathroomActivityController>> activities_;
};

}  // namespace Velmoor::App::Wordvale
