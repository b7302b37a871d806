#pragma once
// The number lessons' fixture: a gates lesson built like its view template (gates animator with
// the "Idle", "Right" and "Wrong" triggers, open and tremble sounds, a mascot whose "Fun" and
// "Sad_no_cycle" states last half a second) on the activity fixture's level screen. The lesson
// is a probe: the test writes its pick and may give it a routine after the trembling gates.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "classroom/activities/numbers/MathNumberGatesActivity.h"
#include "platform/animation/Animator.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Quarn::Sound {
class AudioClipSound;
}

namespace Velmoor::App::Classroom::Testing {

class GatesProbe : public MathNumberGatesActivity {
 public:
  void Pick(std::int32_t number) { _selectedNumber = number; }
  Platform::Routine AfterCompletedCoroutine(Platform::Ref<Platform::Animator> animator,
                                            Base::Action<> onComplete) override;
  Platform::Routine AfterGateWrong() override;

  // AfterGateWrong waits this long (none when 0).
  float afterGateSeconds = 0.0f;
  // What the animations saw when they began, in order.
  std::vector<std::string> seen;

 private:
  Platform::Routine AfterGateWait();
};

class NumberGatesTest : public ActivityTest {
 protected:
  static constexpr float kMascotSeconds = 0.5f;

  void SetUp() override;
  // Shows the lesson with these parameters.
  void Show(std::vector<std::pair<std::string, std::string>> properties = {});
  // Whether an audio source plays the clip of that name now.
  static bool Playing(const std::string& clipName);
  // The gates' trigger is set and not yet reset by the test.
  bool GatesTrigger(const std::string& trigger) const { return gates->_gates->GetBool(trigger); }
  void ClearGatesTriggers();
  // A sound asset of one silent clip of that name, a second long.
  static Platform::Ref<Quarn::Sound::AudioClipSound> ClipSound(const std::string& name);

  Platform::Ref<GatesProbe> gates;
  Platform::Ref<Quarn::Sound::AudioClipSound> openSound;
  Platform::Ref<Quarn::Sound::AudioClipSound> trembleSound;
};

}  // namespace Velmoor::App::Classroom::Testing
