#pragma once
// The number-bond lessons' fixtures. BondsRecorder logs every phrase the shared queue starts
// (numbers as "n<k>"), frame by frame. StonesTest builds the stepping-stones lesson as its view
// template would: two gaps 2 units apart on the path, five loose stones (each at local zero under
// its own slot, with a 1×1 collider and a draggable), the sum sign, a ten-frame board with ten
// cells and a mascot whose "Jump" lasts kJumpSeconds before "Idle_end" or "Sad_idle_loop".

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "classroom/activities/bonds/DropPointStone.h"
#include "classroom/activities/bonds/MathNumberBondsChooseTermsActivity.h"
#include "classroom/activities/bonds/Stone.h"
#include "platform/engine/MonoBehaviour.h"
#include "classroom/activities/bonds/MathNumberBondsChooseSumWithCounterActivity.h"
#include "classroom/activities/bonds/MathNumberBondsChooseTermsWithCounterActivity.h"
#include "tests/classroom/activities/ActivityFixture.h"
#include "tests/classroom/activities/numbers/NumberDrumFixture.h"

namespace Velmoor::App::Classroom::Testing {

class BondsRecorder : public Platform::MonoBehaviour {
 public:
  void LateUpdate() override;

  std::vector<std::string> spoken;

 private:
  std::string last_;
};

void RegisterBondsTestTypes();
std::string SpokenNumber(std::int32_t n);

// The stones lesson with its hints in reach of the tests.
class StonesProbe : public MathNumberBondsChooseTermsActivity {
 public:
  using MathNumberBondsChooseTermsActivity::OnSecondFail;
};

class StonesTest : public ActivityTest {
 protected:
  static constexpr float kJumpSeconds = 0.3f;
  static constexpr float kGapSpacing = 2.0f;

  void SetUp() override;
  void TearDown() override;
  // Builds the lesson with `stones` loose stones.
  void Build(int stones = 5);
  void Show(std::vector<std::pair<std::string, std::string>> properties);
  // Drags loose stone i and lets it go at `at`, then lets it land.
  void Release(std::size_t i, const Platform::Vector3& at);
  void DropInGap(std::size_t i, std::size_t gap);
  // The level runner's accept: UpdateResult, run until its callback.
  void Accept();
  void Restart();
  // The loose stone carrying n; -1 when none does.
  int StoneWith(std::int32_t n) const;

  Platform::Ref<StonesProbe> lesson;
  Platform::Ref<Platform::GameObject> root;
  Platform::Ref<BondsRecorder> recorder;
  std::vector<Platform::Ref<Platform::GameObject>> slots;
};

// The dice lessons with their hints in reach of the tests.
class TermsDrumsProbe : public MathNumberBondsChooseTermsWithCounterActivity {
 public:
  using MathNumberBondsChooseTermsWithCounterActivity::DuringRewindRoutine;
};
class SumDrumProbe : public MathNumberBondsChooseSumWithCounterActivity {};

// The dice lessons on the drum fixture: the first drum at the origin, the second (two-drum
// lesson) 3 units below, both built from one tile template carrying a TwoDrumsLightableTextNumber
// over a background at sorting order 10; the sum and term texts; two dice whose dots carry an
// "Outline" child; the two drum highlights.
class BondDrumsTest : public NumberDrumTest {
 protected:
  void SetUp() override;
  Platform::Ref<TermsDrumsProbe> ShowTerms(int number, int number2, int maxNumber = 10);
  Platform::Ref<SumDrumProbe> ShowSum(int number, int number2, int maxNumber = 10);
  // The second drum's numbers left to right, and its glide to rest.
  std::vector<std::int32_t> Reading2() const;
  void Settle2();
  // The level runner's restart.
  void Restart(ClassroomActivityBase& lesson) {
    lesson.ResetState(ClassroomActivityResult::ResultType::Passed);
  }
  // The drum lessons' dice and tile template, built under `root`.
  void DiceParts(const Platform::Ref<Platform::GameObject>& root, Platform::Ref<Dice>& first,
                 Platform::Ref<Dice>& second);
  Platform::Ref<Platform::GameObject> TwoDrumsTile(const Platform::Ref<Platform::GameObject>& root);

  DrumParts drum2;
  Platform::Ref<BondsRecorder> recorder;
};

}  // namespace Velmoor::App::Classroom::Testing
