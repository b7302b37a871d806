#pragma once
// MathNumberGatesActivity: a number lesson with a pair of gates on its scene. The gates stand
// closed ("Idle", at every reset), open on a right answer ("Right", with their open sound) and
// tremble on a wrong one ("Wrong", with their tremble sound) before the mascot reacts.
//
// A lesson that shows something between the trembling gates and the mascot's sad reaction
// returns it from AfterGateWrong; without one the sad reaction starts in the same frame.

#include "classroom/activities/numbers/MathNumberActivity.h"

namespace Velmoor::App::Classroom {

class MathNumberGatesActivity : public MathNumberActivity {
 public:
  MathNumberGatesActivity() = default;

  Platform::Routine AfterCompletedCoroutine(Platform::Ref<Platform::Animator> animator,
                                            Base::Action<> onComplete) override;
  Platform::Routine AfterFailedCoroutineWithReset(Platform::Ref<Platform::Animator> animator,
                                                  Base::Action<> onComplete) override;
  // None here.
  virtual Platform::Routine AfterGateWrong();

  // ---- the view template's fields ---------------------------------------------------------
  Platform::Ref<Platform::Animator> _gates;
  // Either may be absent: then the gates move silently.
  Platform::Ref<Quarn::Sound::Sound> _gatesOpenSound;
  Platform::Ref<Quarn::Sound::Sound> _gatesTrembleFailSound;

 protected:
  void ResetStateInternal() override;

 private:
  void SetGatesTrigger(const char* trigger);
};

}  // namespace Velmoor::App::Classroom
