// The buoys in number order, on a lesson built in code (BuoysFixture).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Format.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "classroom/activities/kit/Button2D.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/numbers/Buoy.h"
#include "classroom/activities/numbers/PathBuoy.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/numbers/BuoysFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace buoys_tests {

using Platform::LogType;
using Platform::Ref;
using Platform::Vector3;
using ResultType = ClassroomActivityResult::ResultType;
using Properties = std::vector<std::pair<std::string, std::string>>;
using Numbers = std::vector<std::int32_t>;

// Builds the clip name the recorder hears for a spoken number, such as "classroom_number_7" for 7.
// SpokenNumbers filters by the same prefix, so the two must change together.
std::string Number(int n) { return Base::Format("classroom_number_{0}", n); }

// Compares per axis with a tolerance of 0.01, so float drift from tweens and path sampling does
// not fail a check. It is not a distance: a point off by 0.009 on all three axes still matches.
bool Near(const Vector3& a, const Vector3& b) {
  return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f && std::abs(a.z - b.z) < 0.01f;
}

// Reads the outline object's own active flag, which is how these tests see whether a buoy glows.
bool OutlineShown(const Ref<Buoy>& buoy) { return buoy->Outline()->GameObject()->ActiveSelf(); }

// Both ends are included and the direction follows from the arguments: Counting(6, 15) rises
// through ten numbers, Counting(10, 1) falls, and equal ends give a single number.
Numbers Counting(int from, int to) {
  Numbers numbers;
  for (int n = from; from <= to ? n <= to : n >= to; from <= to ? ++n : --n) numbers.push_back(n);
  return numbers;
}

// Path positions of row `row` that are empty places.
std::vector<int> MissingPositions(const MathMoveBuoysRightPlaceActivity& lesson, int row,
                                  int places) {
  // Rows lie one after the other in _pathBuoys, so with ten places position 3 of row 1 is index
  // 13. The result holds positions within the row in rising order, which the three-in-a-row check
  // relies on.
  std::vector<int> missing;
  for (int c = 0; c < places; ++c) {
    if (lesson._pathBuoys[static_cast<std::size_t>(row * places + c)]->IsDropPoint()) {
      missing.push_back(c);
    }
  }
  return missing;
}

// Adds to the shared fixture what the walk tests need: showing the lesson past its explanation,
// accepting the answer, and questions about what was spoken and where the mascot went.
class BuoysLessonTest : public BuoysTest {
 protected:
  // Quiet until the explanation has been spoken.
  void ShowQuiet(Properties properties = {}) {
    Show(std::move(properties));
    StepSeconds(1.0f);
  }
  // The argument-free ResetState is reached through a base class reference. Tests that restart
  // after an accepted answer call ResetState(ResultType::Passed) on the lesson itself.
  void Reset() { static_cast<ClassroomActivityBase&>(*lesson).ResetState(); }
  // Accepts and walks to the end; true when the result ended.
  bool AcceptAndWalk(float seconds = 12.0f) {
    // The records are emptied before the result is requested, so speech, path and events
    // afterwards belong to this walk alone. Time then runs in slices of 0.1 s and stops at the
    // slice in which the callback fires, which lets a test look at the mascot right where the walk
    // left it.
    bool ended = false;
    recorder->spoken.clear();
    recorder->mascotPath.clear();
    events.clear();
    lesson->UpdateResult([&ended] { ended = true; });
    for (float t = 0.0f; t < seconds && !ended; t += 0.1f) StepSeconds(0.1f);
    return ended;
  }
  // Keeps the order and any repeats, so a two-row walk yields its numbers twice. Phrases that are
  // not numbers are dropped.
  std::vector<std::string> SpokenNumbers() const {
    std::vector<std::string> numbers;
    for (const auto& name : recorder->spoken) {
      if (name.rfind("classroom_number_", 0) == 0) numbers.push_back(name);
    }
    return numbers;
  }
  // The highest point of the mascot's path after it first reached `from`.
  float PeakAfter(const Vector3& from) const {
    // Searches from the first sample at `from`, so earlier hops do not count. When that point was
    // never reached the result stays -1000, which would satisfy an upper bound; check Visited for
    // the point before relying on such a bound.
    const auto& path = recorder->mascotPath;
    const auto start =
        std::find_if(path.begin(), path.end(), [&](const Vector3& p) { return Near(p, from); });
    float peak = -1000.0f;
    for (auto it = start; it != path.end(); ++it) peak = std::max(peak, it->y);
    return peak;
  }
  // Tests the sampled path, not the end position, so a place the mascot merely hopped on counts
  // too.
  bool Visited(const Vector3& point) const {
    return std::any_of(recorder->mascotPath.begin(), recorder->mascotPath.end(),
                       [&](const Vector3& p) { return Near(p, point); });
  }
};

// Checks four views of one deal against each other: the number belonging to each path index, the
// number shown there, the number on the loose buoy that fits, and the labels of the number path.
TEST_F(BuoysLessonTest, RowsCountFromTheLargestNumberUpOrDown) {
  struct Case {
    Properties properties;
    Numbers row;
    int minNumber;
  };
  // The largest number sets the end of the row and the ten places set its start: 15 gives 15 - 10
  // + 1 = 6. A largest number of 4 cannot fill ten places, so that row is still 1 to 10. Reversing
  // swaps the direction and leaves the smallest number as it was.
  const std::vector<Case> cases = {
      {{}, Counting(1, 10), 1},
      {{{"maxNumber", "4"}}, Counting(1, 10), 1},
      {{{"reverseOrder", "true"}}, Counting(10, 1), 1},
      {{{"maxNumber", "15"}}, Counting(6, 15), 6},
      {{{"maxNumber", "15"}, {"reverseOrder", "true"}}, Counting(15, 6), 6},
  };
  // Two rows of ten with two loose buoys per row, four in total. The lesson is built once and
  // shown again for each case, so every Show has to deal a complete new layout.
  Build(2, 10, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row.front());
    Show(c.properties);
    EXPECT_EQ(lesson->MinNumber(), c.minNumber);
    for (int r = 0; r < 2; ++r) {
      Numbers row;
      // An empty place still has a number by its path index but shows -1, so the expected display
      // is the row with -1 written over its empty places.
      Numbers expectedShown = c.row;
      for (int p = 0; p < 10; ++p) {
        row.push_back(lesson->GetNumberByPathIndex(r * 10 + p));
        if (lesson->_pathBuoys[static_cast<std::size_t>(r * 10 + p)]->IsDropPoint()) {
          expectedShown[static_cast<std::size_t>(p)] = -1;
        }
      }
      EXPECT_EQ(row, c.row);
      EXPECT_EQ(ShownRow(r), expectedShown);
      EXPECT_EQ(MissingPositions(*lesson, r, 10).size(), 2u);
    }
    // Each loose buoy carries the number of its own empty place, whose point it drops onto.
    ASSERT_EQ(lesson->MissingPathIndexes().size(), 4u);
    for (int i = 0; i < 4; ++i) {
      const Ref<PathBuoy> place = lesson->GetDropPointBuoy(i);
      // The drop place is looked up by identity in _pathBuoys to get its path index back, from
      // which both its row and its number follow.
      const auto path =
          static_cast<int>(std::find(lesson->_pathBuoys.begin(), lesson->_pathBuoys.end(), place) -
                           lesson->_pathBuoys.begin());
      // With two loose buoys per row, buoys 0 and 1 belong to path indexes 0 to 9, and buoys 2 and
      // 3 to indexes 10 to 19.
      EXPECT_EQ(path / 10, i / 2) << "the loose buoys of a row fill that row";
      EXPECT_EQ(lesson->_draggableBuoys[static_cast<std::size_t>(i)]->CurrentNumber(),
                lesson->GetNumberByPathIndex(path));
      EXPECT_EQ(lesson->DropPoints()[static_cast<std::size_t>(i)], place->Position());
    }
    // The direction is read off the expected row itself. The labels of the number path follow it
    // but are not shifted by the largest number: for the row 6 to 15 they still read 1 to 10.
    const bool reverse = c.row.front() > c.row.back();
    for (int k = 0; k < 10; ++k) {
      const auto label = lesson->_mathpath->_numbers[static_cast<std::size_t>(k)]
                             ->GetComponentInChildren<Platform::RichTextWorld>();
      EXPECT_EQ(label->Text(), std::to_string(reverse ? 10 - k : k + 1));
    }
  }
  EXPECT_TRUE(ExpectNoErrors());
}

// Repeats random deals to check two rules: a row without prescribed numbers never loses three
// neighbours, and a number listed in "numbers" never goes missing.
TEST_F(BuoysLessonTest, NoRowEverMissesThreeConsecutiveNumbersAndKeptNumbersStay) {
  struct Case {
    int loose;
    Properties properties;
    std::vector<Numbers> kept;  // per row
  };
  // The "numbers" list is split evenly over the rows in order, so "3,7,2,9" keeps 3 and 7 in the
  // first row and 2 and 9 in the second. An empty `kept` entry means the row is drawn freely.
  const std::vector<Case> cases = {
      {5, {}, {{}, {}}},
      {4, {{"numbers", "3,7,2,9"}}, {{3, 7}, {2, 9}}},
      {7, {{"numbers", "1,10,5,6"}}, {{1, 10}, {5, 6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loose);
    Build(2, 10, c.loose);
    Show(c.properties);
    // The draw is random, so one deal proves little; each reset deals the same lesson again.
    for (int round = 0; round < 150; ++round) {
      Reset();
      for (int r = 0; r < 2; ++r) {
        const std::vector<int> missing = MissingPositions(*lesson, r, 10);
        ASSERT_EQ(missing.size(), static_cast<std::size_t>(c.loose));
        // The rule is checked only for freely drawn rows. Where 1 and 10 are kept and seven of the
        // eight numbers 2 to 9 go missing, the one that stays cannot break up the rest, so a run
        // of at least four is unavoidable.
        if (c.kept[static_cast<std::size_t>(r)].empty()) {
          // The positions are distinct and rising, so a difference of 2 across two entries means
          // three neighbours: 3, 4, 5 fails because 3 + 2 is 5, while 3, 5, 6 passes.
          for (std::size_t k = 2; k < missing.size(); ++k) {
            ASSERT_FALSE(missing[k - 2] + 2 == missing[k]) << "three in a row at " << missing[k];
          }
        }
        for (const int n : c.kept[static_cast<std::size_t>(r)]) {
          // These rows count up from 1, so number n sits at position n - 1 of its row.
          ASSERT_FALSE(lesson->_pathBuoys[static_cast<std::size_t>(r * 10 + n - 1)]->IsDropPoint())
              << n << " goes missing";
        }
      }
    }
  }
  EXPECT_TRUE(ExpectNoErrors());
  // Giving up the rule is logged as a warning that begins with "Row ", so zero such warnings shows
  // the deals above were made without that fallback.
  EXPECT_EQ(CountLog("Row ", LogType::Warning), 0);
}

TEST_F(BuoysLessonTest, ADrawThatCannotKeepTheRuleGivesUpRelaxesItAndSaysSo) {
  // Ten places cannot miss eight numbers without three in a row; ten must all go.
  for (const int count : {8, 10}) {
    // Kept numbers separate the gaps, and a gap may hold two missing ones. Three kept numbers
    // leave four gaps with room for seven missing; two kept ones leave three gaps with room for
    // six, so eight cannot be dealt by the rule.
    SCOPED_TRACE(count);
    ClearLog();
    Build(1, 10, count);
    Show();
    // Breaking the neighbour rule is milder than an impossible layout: the row is still dealt with
    // the full count of missing numbers instead of being shown full.
    EXPECT_FALSE(lesson->IsLayoutRefused());
    EXPECT_EQ(MissingPositions(*lesson, 0, 10).size(), static_cast<std::size_t>(count));
    // The set drops repeats, so its size equals the count only if no two loose buoys carry the
    // same number.
    std::set<std::int32_t> carried;
    for (const Ref<Buoy>& buoy : lesson->_draggableBuoys) carried.insert(buoy->CurrentNumber());
    EXPECT_EQ(carried.size(), static_cast<std::size_t>(count)) << "no number twice";
    EXPECT_GE(CountLog(Base::Format("Row 0 cannot miss {0} numbers without three in a row", count),
                       LogType::Warning),
              1);
    EXPECT_TRUE(ExpectNoErrors());
  }

  // A draw that keeps hitting a forbidden number stops after its tries and takes the lowest
  // allowed one.
  ClearLog();
  Build(1, 10, 2);
  Show();
  // The first scripted 5 makes number 5 go missing. The DrawTries fives after it then answer the
  // second draw, and each hits the number already taken, which uses up the tries and leads to the
  // fallback, number 1.
  Platform::Random::Script({5});
  for (int i = 0; i < MathMoveBuoysRightPlaceActivity::DrawTries; ++i)
    Platform::Random::Script({5});
  Reset();
  // Ends the scripted draws, so that none can reach a later deal.
  Platform::Random::ClearScript();
  EXPECT_EQ(lesson->_draggableBuoys[0]->CurrentNumber(), 5);
  EXPECT_EQ(lesson->_draggableBuoys[1]->CurrentNumber(), 1);
  EXPECT_TRUE(ExpectLog(
      "Row 0 drew 100 times without an allowed missing number; the first allowed one, 1, is taken.",
      LogType::Warning));
}

// Impossible layouts must leave a usable lesson: an error is logged, the path shows its numbers
// without gaps, and the loose buoys are hidden.
TEST_F(BuoysLessonTest, ALayoutThatCannotBeDealtIsLoggedAndShowsEveryRowFull) {
  struct Case {
    int rows, places, loose;
    Properties properties;
    bool dropLastPlace;
    const char* logged;
  };
  // The three cases fail on different sums: 11 missing numbers in ten places; eight kept numbers
  // leaving two for three missing ones; and 19 places, which two rows cannot share equally, with 2
  // x 2 = 4 loose buoys.
  const std::vector<Case> cases = {
      {1,
       10,
       11,
       {},
       false,
       "A row of 10 places has no room for 11 missing numbers. Every row is shown full."},
      {1,
       10,
       3,
       {{"numbers", "1,2,3,4,5,6,7,8"}},
       false,
       "Row 0 keeps 8 numbers on the path and has 2 left for 3 missing ones. Every row is shown "
       "full."},
      {2,
       10,
       2,
       {},
       true,
       "19 places and 4 loose buoys do not make 2 equal rows. Every row is shown full."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    ClearLog();
    Build(c.rows, c.places, c.loose);
    // The place has to go after Build has made the path and before Show deals the numbers, because
    // the layout is judged when the lesson is shown.
    if (c.dropLastPlace) lesson->_pathBuoys.pop_back();
    Show(c.properties);
    EXPECT_TRUE(ExpectLog(c.logged, LogType::Error));
    EXPECT_TRUE(lesson->IsLayoutRefused());
    EXPECT_TRUE(lesson->MissingPathIndexes().empty());
    // Runs over the actual number of places, since one case has 19 rather than 20.
    for (std::size_t i = 0; i < lesson->_pathBuoys.size(); ++i) {
      EXPECT_FALSE(lesson->_pathBuoys[i]->IsDropPoint());
      EXPECT_EQ(Shown(i), lesson->GetNumberByPathIndex(static_cast<std::int32_t>(i)));
    }
    for (const Ref<Buoy>& buoy : lesson->_draggableBuoys) {
      EXPECT_FALSE(buoy->GameObject()->ActiveSelf()) << "no loose buoy without a place";
    }
    // With no empty place there is nothing left to put right, so a refused layout counts as solved
    // and the child is not stuck in it.
    EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
  }
}

TEST_F(BuoysLessonTest, ADropWithinOneUnitFillsAnEmptyPlaceAndTakingItOffEmptiesItAgain) {
  Build(1, 10, 2);
  // Gives the row a known sorting order before the lesson is shown, so that the order a placed
  // buoy takes over can be told from its own.
  for (const Ref<PathBuoy>& place : lesson->_pathBuoys) place->_buoy->SetSortingOrder(3);
  ShowQuiet();
  const Ref<Buoy> buoy = lesson->_draggableBuoys[0];
  // Loose buoy i and drop place i carry the same number, so this is the right place for the buoy
  // and `other` is the right place for the second one.
  const Ref<PathBuoy> place = lesson->GetDropPointBuoy(0);
  const Ref<PathBuoy> other = lesson->GetDropPointBuoy(1);
  // The home position must be read before the first release; later checks compare against it after
  // the buoy has been elsewhere.
  const Vector3 home = buoy->Transform()->Position();
  const Platform::Vector2 at = place->Position();
  EXPECT_TRUE(place->DropPoint()->Enabled()) << "an empty place shows its marker";
  // The place's own buoy picture is off while it is empty, so just the marker is seen there.
  EXPECT_FALSE(place->_buoy->Enabled());

  // Each offset is below one unit but the straight distance is the root of 0.64 + 0.64, about
  // 1.13, so this drop misses. The next one, with 0.36 + 0.36, comes to 0.85 and lands.
  Release(0, {at.x + 0.8f, at.y + 0.8f, 0.0f});  // 1.13 away
  EXPECT_TRUE(Near(buoy->Transform()->Position(), home));
  EXPECT_FALSE(lesson->PlacementOf(buoy));
  // For a place, active means that it is empty and can take a buoy. For a loose buoy, further
  // down, it means that the buoy is not being held.
  EXPECT_TRUE(place->IsActive());

  Release(0, {at.x + 0.6f, at.y + 0.6f, 0.0f});  // 0.85 away
  EXPECT_TRUE(Near(buoy->Transform()->Position(), {at.x, at.y, 0.0f}));
  EXPECT_EQ(lesson->PlacementOf(buoy), place);
  EXPECT_FALSE(place->IsActive());
  EXPECT_EQ(place->CurrentNumber(), buoy->CurrentNumber());
  EXPECT_FALSE(place->DropPoint()->Enabled()) << "the loose buoy covers the place";
  EXPECT_EQ(buoy->SortingOrder(), 3) << "it floats in the row";
  // The number is drawn one order above its buoy, so it must move along whenever the buoy's order
  // changes.
  EXPECT_EQ(buoy->_text->SortingOrder(), 4);
  EXPECT_TRUE(buoy->IsActive());

  // The second buoy dropped onto the filled place goes home.
  const Vector3 otherHome = lesson->_draggableBuoys[1]->Transform()->Position();
  // Dropped exactly on the centre, so distance cannot be the reason for the refusal. The buoy is
  // not passed on to the free place either.
  Release(1, {at.x, at.y, 0.0f});
  EXPECT_TRUE(Near(lesson->_draggableBuoys[1]->Transform()->Position(), otherHome));
  EXPECT_FALSE(lesson->PlacementOf(lesson->_draggableBuoys[1]));
  EXPECT_TRUE(other->IsActive());

  // Picked up again: the place is empty and shows its marker.
  const auto draggable = buoy->GetComponent<Velmoor::Lib::Util::BaseDraggableObject>();
  draggable->CallBeginDrag(Base::DateTime::Now());
  // Lifting the buoy undoes the placement at once, before it is known where the buoy will be let
  // go.
  EXPECT_FALSE(lesson->PlacementOf(buoy));
  EXPECT_TRUE(place->IsActive());
  EXPECT_EQ(place->CurrentNumber(), -1);
  EXPECT_TRUE(place->DropPoint()->Enabled());
  EXPECT_FALSE(buoy->IsActive()) << "lifted";
  // A held buoy is drawn above the row, at 5 against 3, so it is not hidden while it passes over
  // other buoys.
  EXPECT_EQ(buoy->SortingOrder(), 5);
  // Three units above the place is outside the reach of one unit, so the buoy returns home; the
  // half second leaves time for the way back.
  draggable->Transform()->SetPosition({at.x, at.y + 3.0f, 0.0f});
  draggable->CallEndDrag(Base::DateTime::Now());
  StepSeconds(0.5f);
  EXPECT_TRUE(Near(buoy->Transform()->Position(), home));
  EXPECT_TRUE(buoy->IsActive());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(BuoysLessonTest, ATappedBuoySwimsToTheFirstEmptyPlaceAndTappedAgainSwimsHome) {
  Build(1, 10, 2);
  ShowQuiet({{"numbers", "1,2,4,5,6,7,9,10"}});  // 3 and 8 go missing
  // Which loose buoy carries which number changes from deal to deal, so the buoy is looked up by
  // its number. The check stops the test if none has it.
  const int second = LooseWith(8);
  ASSERT_GE(second, 0);
  const Ref<Buoy> buoy = lesson->_draggableBuoys[static_cast<std::size_t>(second)];
  const Vector3 home = buoy->Transform()->Position();
  // The row counts up from 1, so index 2 is the empty place for 3. It comes before the place for
  // 8, and the tapped 8 therefore swims to the wrong one.
  const Ref<PathBuoy> first = lesson->_pathBuoys[2];

  buoy->GetComponent<Button2D>()->CallClicked();
  EXPECT_TRUE(lesson->IsSwimming(second));
  EXPECT_TRUE(Playing("BuoyTap"));
  // The swim is looked at twice: after 0.2 s the buoy has left home but may still be on its way,
  // and after 0.45 s in total it must have arrived.
  StepSeconds(0.2f);
  EXPECT_FALSE(Near(buoy->Transform()->Position(), home));
  StepSeconds(0.25f);
  EXPECT_FALSE(lesson->IsSwimming(second));
  EXPECT_TRUE(Near(buoy->Transform()->Position(), {first->Position().x, first->Position().y, 0}));
  EXPECT_EQ(lesson->PlacementOf(buoy), first) << "the first empty place, right or not";
  EXPECT_EQ(Shown(2), 8);
  // One place holds a wrong number and the place for 8 is still empty, so the answer cannot pass.
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);

  buoy->GetComponent<Button2D>()->CallClicked();
  EXPECT_TRUE(first->IsActive()) << "left at once";
  // The place is free as soon as the way home begins, not when the buoy gets there.
  EXPECT_EQ(Shown(2), -1);
  StepSeconds(0.45f);
  EXPECT_TRUE(Near(buoy->Transform()->Position(), home));
  EXPECT_FALSE(lesson->PlacementOf(buoy));
  EXPECT_TRUE(buoy->IsActive());
  EXPECT_TRUE(ExpectNoErrors());
}

// Covers the time between tap and arrival: the target is reserved for the swimmer, and a swim that
// is interrupted gives the reservation back.
TEST_F(BuoysLessonTest, APlaceABuoySwimsToIsFreedWhenTheSwimIsCutShortAndTakesNoOtherBuoy) {
  Build(1, 10, 2);
  ShowQuiet({{"numbers", "1,2,4,5,6,7,9,10"}});
  const int swimmer = LooseWith(3);
  const int other = LooseWith(8);
  const Ref<PathBuoy> first = lesson->_pathBuoys[2];
  lesson->BuoyTapHandler(swimmer);
  // Two frames are too short for the swim to finish, so the second buoy is let go on a place that
  // is claimed but not yet reached.
  Step(2);
  // Another buoy let go on the claimed place goes home.
  DropOn(static_cast<std::size_t>(other), 2);
  EXPECT_FALSE(lesson->PlacementOf(lesson->_draggableBuoys[static_cast<std::size_t>(other)]));
  EXPECT_EQ(lesson->PlacementOf(lesson->_draggableBuoys[static_cast<std::size_t>(swimmer)]), first);

  // Grabbed on the way, the swimmer frees its place for the other buoy.
  Reset();
  StepSeconds(0.1f);
  // The reset deals the loose buoys again, so the indexes found before it may no longer fit the
  // numbers.
  const int swimmer2 = LooseWith(3);
  const int other2 = LooseWith(8);
  lesson->BuoyTapHandler(swimmer2);
  Step(3);
  const auto draggable = lesson->_draggableBuoys[static_cast<std::size_t>(swimmer2)]
                             ->GetComponent<Velmoor::Lib::Util::BaseDraggableObject>();
  // Beginning a drag ends the swim and clears the place; otherwise the place would stay reserved
  // for a buoy that never arrives.
  draggable->CallBeginDrag(Base::DateTime::Now());
  EXPECT_FALSE(lesson->IsSwimming(swimmer2));
  EXPECT_EQ(first->CurrentNumber(), -1);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  draggable->CallEndDrag(Base::DateTime::Now());
  // Lets the swimmer return home before the other buoy is dropped, so the place is taken by that
  // buoy alone.
  StepSeconds(0.5f);
  DropOn(static_cast<std::size_t>(other2), 2);
  EXPECT_EQ(lesson->PlacementOf(lesson->_draggableBuoys[static_cast<std::size_t>(other2)]), first);
  EXPECT_EQ(Shown(2), 8);
}

// Position 3 wants the number 4. The two cases show the two ways to fail there: nothing to land
// on, or a buoy with the wrong number.
TEST_F(BuoysLessonTest, TheWalkCountsTheRightPlacesAndFallsIntoTheWaterAtTheFirstWrongOne) {
  struct Case {
    const char* name;
    const char* numbers;
    int looseOnPosition3;  // the number of the buoy put on position 3; 0: left empty
  };
  const std::vector<Case> cases = {
      {"empty place at 3", "1,2,3,5,6,7,8,9,10", 0},
      {"wrong buoy at 3", "1,2,3,6,7,8,9,10", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The number of loose buoys has to match the numbers left out of the list: just 4 in the first
    // case, 4 and 5 in the second.
    Build(1, 10, c.looseOnPosition3 == 0 ? 1 : 2);
    ShowQuiet({{"numbers", c.numbers}});
    if (c.looseOnPosition3 != 0) {
      // Swaps the two buoys: 5 goes where 4 belongs and 4 where 5 belongs. The walk ends at the
      // first of these two mistakes.
      DropOn(static_cast<std::size_t>(LooseWith(c.looseOnPosition3)), 3);
      DropOn(static_cast<std::size_t>(LooseWith(4)), 4);
    }
    EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
    // Counts the right places before the first wrong one, here 1, 2 and 3, whether or not later
    // places are right.
    EXPECT_EQ(lesson->JumpCount(), 3);
    ASSERT_TRUE(AcceptAndWalk());
    EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
    EXPECT_EQ(lesson->FailureCounter, 1);
    EXPECT_TRUE(lesson->_gull->GetBool("Fly"));
    // The number at the wrong place is not spoken, because the count stops with the last right
    // buoy.
    EXPECT_EQ(SpokenNumbers(), (std::vector<std::string>{Number(1), Number(2), Number(3)}));
    for (int p = 0; p < 3; ++p) {
      EXPECT_TRUE(Visited(lesson->_pathBuoys[static_cast<std::size_t>(p)]->StandPosition())) << p;
    }
    const Ref<PathBuoy> place = lesson->_pathBuoys[3];
    // The fall ends straight below the wrong place: its x, at the height of the water.
    const Vector3 water{place->Transform()->Position().x, -2.0f, 0.0f};
    EXPECT_TRUE(Near(lesson->_mossel->Transform()->Position(), water));
    // In the water the mascot takes the sorting order of the fall, so it can sink behind things it
    // stood in front of. A reset brings back its own order of 20.
    EXPECT_EQ(lesson->_mosselRenderer->SortingOrder(), 11);
    const float standHeight = lesson->_pathBuoys[2]->StandPosition().y;
    if (c.looseOnPosition3 == 0) {
      EXPECT_TRUE(lesson->_mossel->GetBool("JumpAndFall"));
      // Over an empty place the mascot leaps from position 2 directly into the water and never
      // touches the stand point. The higher arc, more than four units up, tells this leap from a
      // normal hop.
      EXPECT_FALSE(Visited(place->StandPosition()));
      EXPECT_GT(PeakAfter(lesson->_pathBuoys[2]->StandPosition()), standHeight + 4.0f)
          << "a jump of power 6";
      EXPECT_EQ(std::count(events.begin(), events.end(), "jump wrong"), 1);
    } else {
      // On a wrong buoy the mascot first lands with a normal low hop and then falls, so this
      // ending is seen in the animator's state rather than in the parameter of the leap.
      EXPECT_FALSE(lesson->_mossel->GetBool("JumpAndFall"));
      EXPECT_TRUE(Visited(place->StandPosition())) << "a hop onto the wrong buoy";
      EXPECT_LT(PeakAfter(lesson->_pathBuoys[2]->StandPosition()), standHeight + 2.5f)
          << "hops of power 2";
      EXPECT_TRUE(lesson->_mossel->GetCurrentAnimatorStateInfo(0).IsName("Fall_end"));
    }
    // Both endings give four jump events: three for the right places and one towards position 3.
    // The leap into the water has its own event in addition.
    EXPECT_EQ(std::count(events.begin(), events.end(), "jump"), 4);
    EXPECT_TRUE(ExpectNoErrors());
  }
}

// Two rows of 6 to 15 make twenty hops, counted from 6 to 15 twice.
TEST_F(BuoysLessonTest, ARightAnswerWalksTheWholePathCountingAndCheersAtTheFinish) {
  Build(2, 10, 2);
  ShowQuiet({{"maxNumber", "15"}});
  FillRight();
  ASSERT_EQ(lesson->CheckResult(), ResultType::Completed);
  EXPECT_EQ(lesson->JumpCount(), 20);
  // Twenty hops take longer than the default limit of 12 s allows for, hence the larger one.
  ASSERT_TRUE(AcceptAndWalk(20.0f));
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
  std::vector<std::string> counted;
  for (int i = 0; i < 2; ++i) {
    for (int n = 6; n <= 15; ++n) counted.push_back(Number(n));
  }
  EXPECT_EQ(SpokenNumbers(), counted);
  EXPECT_TRUE(lesson->_mossel->GetBool("JumpAndWin"));
  EXPECT_TRUE(Near(lesson->_mossel->Transform()->Position(), lesson->_finishPoint->Position()));
  EXPECT_EQ(std::count(events.begin(), events.end(), "happy"), 1);
  EXPECT_TRUE(lesson->_galago->GetBool("Fun"));
  // The praise is spoken after the result callback has fired, so a little more time has to pass
  // before it can be heard.
  StepSeconds(0.5f);
  EXPECT_EQ(recorder->spoken.back(), "Success");
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(BuoysLessonTest, AWalkLeftwardsTurnsTheMascotAndTheResetBringsItBack) {
  Build(1, 4, 1);
  // Read before the mascot is moved aside, because the reset must return it here and not to the
  // spot this test gives it.
  const Vector3 start = lesson->_mossel->Transform()->Position();
  ShowQuiet({{"numbers", "1,3,4"}});  // one hop, onto position 0, then into the water
  lesson->_mossel->Transform()->SetPosition({20.0f, 0.5f, 0.0f});  // right of the row
  ASSERT_TRUE(AcceptAndWalk());
  const Platform::Quaternion turned = Platform::Quaternion::Euler(0.0f, 180.0f, 0.0f);
  const Platform::Quaternion now = lesson->_mossel->Transform()->LocalRotation();
  // A rotation and its negated quaternion are the same turn, so the absolute value of the dot
  // product is compared with 1 instead of the components.
  EXPECT_NEAR(std::abs(turned.x * now.x + turned.y * now.y + turned.z * now.z + turned.w * now.w),
              1.0f, 1e-4f);
  lesson->ResetState(ResultType::Passed);
  EXPECT_TRUE(Near(lesson->_mossel->Transform()->Position(), start));
  EXPECT_FALSE(lesson->_mossel->GetBool("JumpAndFall"));
  EXPECT_FALSE(lesson->_gull->GetBool("Fly"));
  EXPECT_EQ(lesson->_mosselRenderer->SortingOrder(), 20);
  EXPECT_EQ(lesson->JumpCount(), 0);
  EXPECT_EQ(lesson->CurrentJumpCount(), 0);
}

TEST_F(BuoysLessonTest, TheGullSitsOnANumberedBuoyOfTheFirstRow) {
  Build(2, 10, 4);
  Show();
  // The seat is drawn again on each reset. Four of the ten buoys in the first row are missing, so
  // a wrong draw would be likely to show within forty rounds.
  for (int round = 0; round < 40; ++round) {
    Reset();
    const Vector3 gull = lesson->_gull->Transform()->Position();
    // The gull's seat is recognised by the stand position it shares with a buoy; the index then
    // proves the first row, and the drop point check proves that the buoy has a number.
    const auto seat =
        std::find_if(lesson->_pathBuoys.begin(), lesson->_pathBuoys.end(),
                     [&](const Ref<PathBuoy>& p) { return Near(p->StandPosition(), gull); });
    ASSERT_NE(seat, lesson->_pathBuoys.end());
    EXPECT_LT(seat - lesson->_pathBuoys.begin(), 10);
    EXPECT_FALSE((*seat)->IsDropPoint());
  }
}

TEST_F(BuoysLessonTest, TheFirstHintGlowsAndCountsTheNumberedBuoys) {
  Build(1, 10, 2);
  ShowQuiet({{"numbers", "1,2,3,5,6,7,8,10"}});  // 4 and 9 go missing
  // Accepting with both places empty is the first mistake, and the reset that follows it starts
  // the first hint.
  ASSERT_TRUE(AcceptAndWalk());
  recorder->spoken.clear();
  lesson->ResetState(ResultType::Passed);  // the runner's restart with the first hint
  const std::vector<int> missing = MissingPositions(*lesson, 0, 10);
  ASSERT_EQ(missing.size(), 2u);
  StepSeconds(1.0f);
  // One second in, the glow has begun at position 0 but may not have reached the rest. So the
  // first buoy must be lit, the empty places must be dark, and nothing is claimed about the
  // others.
  for (int p = 0; p < 10; ++p) {
    const bool empty = std::find(missing.begin(), missing.end(), p) != missing.end();
    if (p == 0) {
      EXPECT_TRUE(OutlineShown(lesson->_pathBuoys[0]));
    }
    if (empty) {
      EXPECT_FALSE(OutlineShown(lesson->_pathBuoys[static_cast<std::size_t>(p)]));
    }
  }
  EXPECT_FALSE(ScreenLocked());
  StepSeconds(5.0f);
  // The count skips the missing numbers: after the first phrase come 1, 2, 3, 5, 6, 7, 8 and 10,
  // then the closing phrase.
  std::vector<std::string> expected{"Classroom_Math_Block1_Move_Buoys_RightPlace_Mis1"};
  for (int p = 0; p < 10; ++p) {
    if (std::find(missing.begin(), missing.end(), p) == missing.end()) {
      expected.push_back(Number(lesson->GetNumberByPathIndex(p)));
    }
  }
  expected.push_back("Classroom_Math_Block1_Move_Buoys_RightPlace_Mis1_2");
  EXPECT_EQ(recorder->spoken, expected);
  for (const Ref<PathBuoy>& place : lesson->_pathBuoys) EXPECT_FALSE(OutlineShown(place));
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(BuoysLessonTest, TheSecondHintCountsTheWholeRowOnTheNumberPathWaitsForTheAnswerAndRewinds) {
  Build(1, 10, 2);
  ShowQuiet({{"numbers", "1,2,3,5,6,7,8,10"}});
  // Two accepted failures lead to the second hint. After the first, 8 s pass so that the first
  // hint can finish; after the second no time passes, so the hint is caught at its very start.
  for (int mistake = 1; mistake <= 2; ++mistake) {
    ASSERT_TRUE(AcceptAndWalk());
    lesson->ResetState(ResultType::Passed);
    if (mistake == 1) StepSeconds(8.0f);
  }
  recorder->spoken.clear();
  EXPECT_TRUE(ScreenLocked());
  EXPECT_TRUE(lesson->IsWorkingOnMistakes);
  // Step to the moment the last number of the row is spoken.
  for (int frame = 0;
       frame < 2000 && (recorder->spoken.empty() || recorder->spoken.back() != Number(10));
       ++frame) {
    // Single frames are needed to stop exactly as the last number begins, since the selection
    // checked next is gone soon after. The frame limit keeps the loop from running on if the
    // number is never spoken.
    Step(1);
  }
  ASSERT_EQ(recorder->spoken.back(), Number(10));
  EXPECT_TRUE(lesson->_mathpath->GameObject()->ActiveSelf());
  // Indexes on the number path start at 0, so 9 is the number 10. Selection marks just the number
  // being spoken, while highlighting remains on those already counted.
  EXPECT_TRUE(lesson->_mathpath->IsSelected(9));
  EXPECT_FALSE(lesson->_mathpath->IsSelected(8));
  EXPECT_TRUE(lesson->_mathpath->IsHighlighted(8)) << "the count stays lit";
  for (const Ref<Buoy>& buoy : lesson->_draggableBuoys) {
    EXPECT_TRUE(OutlineShown(buoy)) << "pointed at for its empty place";
  }
  StepSeconds(1.5f);
  std::vector<std::string> expected{"Classroom_Math_Block1_Move_Buoys_RightPlace_Mis1",
                                    "Classroom_Math_Block1_Choose_LastTurtle_Mis2"};
  // Unlike the first hint, this one speaks the whole row, the missing 4 and 9 included.
  for (int n = 1; n <= 10; ++n) expected.push_back(Number(n));
  expected.push_back("Classroom_Math_Block1_Move_Buoys_RightPlace_Mis2");
  EXPECT_EQ(recorder->spoken, expected);
  for (const Ref<Buoy>& buoy : lesson->_draggableBuoys) EXPECT_FALSE(OutlineShown(buoy));
  EXPECT_FALSE(lesson->_mathpath->IsSelected(9));
  EXPECT_FALSE(ScreenLocked()) << "the child places the buoys";

  // A wrong buoy makes the mascot say no; the right ones end the hint with the rewind.
  DropOn(static_cast<std::size_t>(LooseWith(9)), 3);
  EXPECT_TRUE(lesson->_mossel->GetBool("Nonono"));
  // Takes the wrong buoy off again by letting it go far from the row. Position 3 must be empty
  // before FillRight can put the 4 there, since a filled place refuses a second buoy.
  Release(static_cast<std::size_t>(LooseWith(9)), {0.0f, 20.0f, 0.0f});
  StepSeconds(0.5f);
  FillRight();
  StepSeconds(0.2f);
  EXPECT_EQ(recorder->spoken.back(), "TryYourself");
  StepSeconds(8.0f);
  EXPECT_FALSE(lesson->IsWorkingOnMistakes);
  EXPECT_FALSE(lesson->_mathpath->GameObject()->ActiveSelf());
  EXPECT_EQ(MissingPositions(*lesson, 0, 10).size(), 2u) << "rewound to a fresh row";
  EXPECT_FALSE(lesson->PlacementOf(lesson->_draggableBuoys[0]));
  // The fresh row has empty places again, so the answer that was just right no longer counts.
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(BuoysLessonTest, TheTutorialBlinksTheBuoysWhileTheTaskIsExplainedUntilTheChildMovesOne) {
  Build(1, 10, 2);
  // The shipped phrase's clip is named after its file, language included.
  service->phrases["Explain"] = Platform::AudioClip::Create("Explain_english", 500, 1, 1000);
  Show();
  StepSeconds(0.1f);
  ASSERT_EQ(Speaking(), "Explain_english");
  // The loose buoys glow first and the empty places about three seconds later, which shows the
  // child what goes where. After six seconds the places are dark again.
  for (const Ref<Buoy>& buoy : lesson->_draggableBuoys) EXPECT_TRUE(OutlineShown(buoy));
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(OutlineShown(lesson->GetDropPointBuoy(i)));
  StepSeconds(3.0f);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(OutlineShown(lesson->GetDropPointBuoy(i)));
  StepSeconds(3.0f);
  for (const Ref<PathBuoy>& place : lesson->_pathBuoys) EXPECT_FALSE(OutlineShown(place));
  StepSeconds(5.0f);
  EXPECT_TRUE(OutlineShown(lesson->_draggableBuoys[0])) << "blinks again after 10 s";

  const auto draggable =
      lesson->_draggableBuoys[0]->GetComponent<Velmoor::Lib::Util::BaseDraggableObject>();
  // Picking up a buoy ends the tutorial for good: the outlines go dark and the blink tween is
  // dropped, so it cannot light them again later.
  draggable->CallBeginDrag(Base::DateTime::Now());
  Step(2);
  for (const Ref<Buoy>& buoy : lesson->_draggableBuoys) EXPECT_FALSE(OutlineShown(buoy));
  EXPECT_FALSE(lesson->BlinkTweens()[0]);
  draggable->CallEndDrag(Base::DateTime::Now());
  // The wait for the accept hand starts anew when the buoy is let go: nothing after 9 s, the hand
  // after 10.5 s.
  StepSeconds(9.0f);
  EXPECT_FALSE(NextHandShown());
  StepSeconds(1.5f);
  EXPECT_TRUE(NextHandShown()) << "the accept hand 10 s after the last move";
  // Longer than the ten seconds between two blinks, so a tutorial that was still running would
  // light the outlines here.
  StepSeconds(12.0f);
  for (const Ref<Buoy>& buoy : lesson->_draggableBuoys) EXPECT_FALSE(OutlineShown(buoy));
}

TEST_F(BuoysLessonTest, AWalkWithoutItsMascotOrItsMascotsStatesStillEnds) {
  struct Case {
    bool withMascot;
    const char* logged;
  };
  for (const Case c :
       {Case{false, "The mascot is missing; the result goes on without a walk."},
        Case{true, "The mascot has no state Jump_move; the lesson goes on."}}) {
    SCOPED_TRACE(c.logged);
    ClearLog();
    Build(1, 10, 2);
    if (c.withMascot) {
      // This controller has a single Idle state and no parameters, so a wait for the jump state
      // has nothing it could ever find.
      lesson->_mossel->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(
          nlohmann::json::parse(R"({"parameters": [], "clips": [{"name": "Idle", "length": 1}],
            "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})"),
          "Still"));
    } else {
      Platform::Object::Destroy(lesson->_mossel->GameObject());
      // The extra frame lets the destruction take effect before the lesson is shown without its
      // mascot.
      Step(1);
    }
    ShowQuiet();
    FillRight();
    // The limit is generous because the point is that the walk ends at all, with the result
    // unchanged in both cases.
    EXPECT_TRUE(AcceptAndWalk(60.0f));
    EXPECT_TRUE(ExpectLog(c.logged, LogType::Error));
    EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
  }
}

// Fields and handlers are looked up here by their names as strings. Renaming a member without its
// registration would still compile, and this test is where it shows.
TEST_F(BuoysLessonTest, TheViewTemplateFieldsAreRegistered) {
  auto& registry = Base::Reflection::Registry::Global();
  struct Case {
    const Base::Reflection::Type* type;
    std::vector<const char*> fields;
  };
  const std::vector<Case> cases = {
      {registry.TypeOf<Buoy>(), {"_buoy", "_animator", "_outline"}},
      {registry.TypeOf<PathBuoy>(), {"_dropPoint", "_standPoint"}},
      {registry.TypeOf<BuoysRowData>(), {"MosselFallSortingOrder", "FallHeightPoint"}},
      {registry.TypeOf<MathMoveBuoysRightPlaceActivity>(),
       {"_draggableBuoys", "_pathBuoys", "_buoysRows", "_gull", "_galago", "_mosselRenderer",
        "_mathpath", "_finishPoint", "_jumpSound", "_jumpWrongSound", "_gullSound", "_buoyTapSound",
        "_buoyMoveSound", "_letsLookAtNumbersAudioName", "_whatBuoysShouldBeBetweenAudioName",
        "_allNumbersGoInOrderAudioName", "_nowPlaceBuoysWithCorrectNumbersAudioName"}},
  };
  for (const Case& c : cases) {
    // Stops the test on an unregistered type, because the field lookups below go through the
    // pointer.
    ASSERT_NE(c.type, nullptr);
    for (const char* field : c.fields) EXPECT_NE(c.type->GetField(field), nullptr) << field;
  }
  const auto* lessonType = registry.TypeOf<MathMoveBuoysRightPlaceActivity>();
  for (const char* method : {"BuoyTapHandler", "JumpHandler", "JumpWrongHandler", "HappyHandler"}) {
    EXPECT_NE(lessonType->GetMethod(method), nullptr) << method;
  }
}

}  // namespace buoys_tests
}  // namespace Velmoor::App::Classroom::Testing
