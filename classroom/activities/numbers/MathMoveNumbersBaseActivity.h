#pragma once
// MathMoveNumbersBaseActivity: what the staircase lessons (the stairs, MathMoveNumbersActivity, and
// the two ladders, MathMoveNumbers5_1) share: the scene's number materials, the top box, the
// number path, the box and mascot sounds, the handlers the mascot's clips call, and the waits on
// the mascot's named animator states.
//
// A wait on a named state never outlives a controller that lacks the state: it ends at once and
// logs (a wrong controller would otherwise hang the climb and the level); a state the mascot does
// not reach (or does not leave) within MosselStateWaitLimit ends the wait too, logged. Main
// thread only.

#include <string>

#include "classroom/activities/numbers/MathChooseVariantActivity.h"
#include "platform/engine/Routine.h"

namespace Platform {
class Material;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class Mathpath;

class MathMoveNumbersBaseActivity : public MathChooseVariantActivity {
 public:
  // The longest a wait on one named mascot state lasts.
  static constexpr float MosselStateWaitLimit = 10.0f;

  MathMoveNumbersBaseActivity() = default;

  // ---- bound to the mascot's animation clips -------------------------------------------------
  // Plays _stairsJumpSound.
  void MosselJumpAnimationCallback();
  // Plays _stairsFallSound and the mascot's SadSound (when _mosselSounds is set).
  void MosselFallAnimationCallback();
  // Plays _stairsFallStepSound.
  void MosselFallStepAnimationCallback();
  // Plays the mascot's HappySound (when _mosselSounds is set).
  void MosselHappyAnimationCallback();

  // Whether the mascot's controller has a state of that (short) name on layer 0; false without a
  // mascot.
  bool MosselHasState(const std::string& state) const;

  // ---- the view template's fields ---------------------------------------------------------
  // The normal and the highlighted look of a number label in the hints (each may be absent:
  // the label keeps its look).
  Platform::Ref<Platform::Material> _exampleTextDefaultMaterial;
  Platform::Ref<Platform::Material> _exampleTextHighlightedMaterial;
  // The fixed top box after the last step, number 6 (may be absent: the mascot skips it). The
  // stairs use its children "StandPoint" and "HelpNumber", the ladders its child "Crystals".
  Platform::Ref<Platform::Transform> _box6;
  // The number path of the stairs' second hint (may be absent: the hint goes without it).
  Platform::Ref<Mathpath> _mathPath;
  // A box is picked up; a box lands (on a step or back on its shelf). Each may be absent.
  Platform::Ref<Quarn::Sound::Sound> _stairsNumberTakeSound;
  Platform::Ref<Quarn::Sound::Sound> _stairsNumberPutSound;
  // The mascot jumps; lands after a fall; bumps on a step while falling. Each may be absent.
  Platform::Ref<Quarn::Sound::Sound> _stairsJumpSound;
  Platform::Ref<Quarn::Sound::Sound> _stairsFallSound;
  Platform::Ref<Quarn::Sound::Sound> _stairsFallStepSound;

 protected:
  // At volume 1; nothing for an absent sound.
  static void PlayStairsSound(const Platform::Ref<Quarn::Sound::Sound>& sound);

  // Waits (layer 0) until the mascot's current state is `state`. A missing mascot or state, or
  // the limit, ends it (logged).
  Platform::Routine WaitUntilMosselState(std::string state);
  // Waits while the current state is `state` (and, with `untilEnd`, its normalized time is below
  // 1). A missing state ends it at once (logged); so does the limit.
  Platform::Routine WaitWhileMosselState(std::string state, bool untilEnd = false);
  // Waits while the current state's normalized time is below `time` (bounded by the limit).
  Platform::Routine WaitWhileMosselTimeBelow(float time);
};

}  // namespace Velmoor::App::Classroom
