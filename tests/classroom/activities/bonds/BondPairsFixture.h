#pragma once
// The fixture of the coconuts, the gears wall and the two kinds of crystals: each lesson built in
// code as its view template would be, on the activity fixture's level screen, with a help hand
// and a moving help hand, a mascot, and phrases that are short silent clips (numbers 0 to 20
// included). What the phrase queue speaks is recorded frame by frame.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "classroom/activities/bonds/MathNumberBondsChooseTermsWithSum.h"
#include "classroom/activities/bonds/MathNumberBondsMakeNumberBondGearsActivity.h"
#include "classroom/activities/bonds/MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity.h"
#include "platform/engine/MonoBehaviour.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Quarn::Sound {
class AudioClipSound;
}

namespace Velmoor::App::Classroom::Testing {

// Records each phrase the shared queue starts.
class BondPairsRecorder : public Platform::MonoBehaviour {
 public:
  void LateUpdate() override;

  std::vector<std::string> spoken;

 private:
  std::string last_;
};

class BondPairsTest : public ActivityTest {
 protected:
  using Properties = std::vector<std::pair<std::string, std::string>>;

  void SetUp() override;

  // The lessons, built inactive, wired, then switched on.
  void BuildCoconuts();
  void BuildGears(const char* mechanism = nullptr);
  void BuildCrystals(int inventory = 5);
  // Shows the lesson built last.
  void Show(Properties properties = {});

  // Accepts the answer and steps until the result animation has ended; true when it did.
  bool Accept(float seconds = 20.0f);
  // Accepts (to its end) and lets the runner restart, so the next mistake hint runs.
  void FailAndRestart();
  // Steps until the queue speaks `clip` (at most `seconds`); true when it did.
  bool StepUntilSpoken(const std::string& clip, float seconds = 60.0f);
  // Drags draggable `draggable` and lets it go at `at`, then lets it land.
  void Release(const Platform::Ref<Platform::Transform>& draggable, const Platform::Vector3& at);
  // The help hand's or the moving hand's clone under the lesson (none until first shown).
  Platform::Ref<Platform::GameObject> HandClone(const std::string& name) const;
  bool HandShown(const std::string& name) const;

  static std::string Number(int n);
  static Platform::Ref<Quarn::Sound::AudioClipSound> ClipSound(const std::string& name);

  Platform::Ref<ClassroomActivityBase> activity;
  Platform::Ref<MathNumberBondsChooseTermsWithSum> coconuts;
  Platform::Ref<MathNumberBondsMakeNumberBondGearsActivity> gears;
  Platform::Ref<MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity> crystals;
  Platform::Ref<Platform::GameObject> root;
  Platform::Ref<BondPairsRecorder> recorder;
};

}  // namespace Velmoor::App::Classroom::Testing
