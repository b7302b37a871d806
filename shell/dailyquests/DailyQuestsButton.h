#pragma once
// The daily-quests button of a menu window: hidden while the feature is off or before the first
// completed quest (TutorialStep 0), and at a tutorial step (1 or 4) in a window that allows no
// tutorial. Its marks: the gift once today's quest is done with an item waiting; otherwise the
// quest mark while today's quest is open, the timer once it is done (only the timer when every
// item is unlocked). A tap at a tutorial step moves the tutorial on before the window opens.

#include <cstdint>
#include <memory>

#include "base/Delegate.h"
#include "framework/engine/sound/AudioInfo.h"
#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::App::DailyQuests {

class DailyQuestsService;

class DailyQuestsButton : public Platform::MonoBehaviour {
 public:
  void Init(bool tutorialAvailable);
  void ButtonClickedHandler();
  bool NeedTutorial() const noexcept { return _needTutorial; }

  // Opens the dress-up window.
  Base::Action<> OnClickedAction;

  // The document's fields.
  Platform::Ref<Platform::GameObject> _tutorial;
  Platform::Ref<Platform::GameObject> _gift;
  Platform::Ref<Platform::GameObject> _quest;
  Platform::Ref<Platform::GameObject> _timer;

 private:
  void PlayTutorialVoice();

  std::shared_ptr<DailyQuestsService> _service;
  bool _needTutorial = false;
  Quarn::Sound::AudioInfo _audioInfo;
};

}  // namespace Velmoor::App::DailyQuests
