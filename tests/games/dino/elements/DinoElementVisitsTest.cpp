// The visits of the cooking place, the plant and the harp place, walked by real dinosaurs on the
// baked ground: who is let in, what the dinosaur does there, and what the element has left.

#include <gtest/gtest.h>

#include <cmath>

#include "games/dino/elements/DinoCookingPlace.h"
#include "games/dino/elements/DinoMusicPlace.h"
#include "games/dino/elements/DinoPlantController.h"
#include "games/dino/flow/DinoGameController.h"
#include "games/dino/pets/DinoController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "tests/games/dino/elements/ElementsFixture.h"

namespace Velmoor::App::Dino::Testing {
namespace {

using State = InteractiveElementActivationState;

// The elements are built in the tests, since each visit case needs its own number of spots; the
// helpers here give them spots, step the game and measure where a dinosaur ended up.
class VisitsTest : public ElementsTest {
 protected:
  // An element with play spots 2 units in front of it, 2 units apart along x.
  template <class T>
  Ref<T> ElementWithSpots(const std::string& name, float x, int spots) {
    Ref<T> element = MakeElement<T>(name, x);
    for (int i = 0; i < spots; ++i) {
      Ref<Platform::GameObject> spot =
          CreateObject("Spot" + std::to_string(i), element->Transform());
      // Spot i lies at x = -2 + 2i: three spots stand at -2, 0 and 2, and a single one at -2, not
      // in the middle. The positions are local, so they move with the element.
      spot->Transform()->SetLocalPosition({-2.0f + 2.0f * static_cast<float>(i), 0.0f, -2.0f});
      // The order of the list counts: the first visitor goes to the first zone.
      element->_activeZones.push_back(spot->Transform());
    }
    return element;
  }

  Ref<DinoCookingPlace> CookingPlace(int spots) {
    Ref<DinoCookingPlace> place = ElementWithSpots<DinoCookingPlace>("CookingPlace", 0.0f, spots);
    // The fire must stay the first child of Body, because the meal test fetches its animator with
    // GetChild(0).
    Ref<Platform::GameObject> fire = CreateObject("Fire", place->Body->Transform());
    AddAnimator(fire, R"([{"name": "Active", "type": "Bool"}])");
    place->_fireSound = AddSource(fire);
    place->_goEatButton = CreateObject("GoEat", place->Transform());
    return place;
  }

  // Steps until every flag is set; false after `seconds`.
  bool StepUntilDone(const std::vector<const bool*>& done, float seconds = 30.0f) {
    // Counts game time, not real time: each Step is one sixtieth of a second, so the default of 30
    // s is about 1800 steps.
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
      // The flags are looked at before stepping, and an empty list counts as done. The case with
      // no portions relies on that, as it starts no visit at all.
      bool all = true;
      for (const bool* d : done) all = all && *d;
      if (all) return true;
      Step();
    }
    return false;
  }

  // Height is left out, so a dinosaur's pivot may sit above or below the spot without spoiling the
  // comparison.
  static float GroundDistance(const Ref<DinoController>& dino, const Ref<Platform::Transform>& to) {
    const Vector3 a = dino->Transform()->Position(), b = to->Position();
    return std::hypot(a.x - b.x, a.z - b.z);
  }
};

TEST_F(VisitsTest, TheCookingPlaceServesOneDinosaurPerSpotAndNoMoreThanItsPortions) {
  struct Case {
    int spots, portions, served;
  };
  // The smaller of spots and portions decides: 2 spots with 3 portions serve 2, with 1 portion
  // serve 1, and with none serve nobody.
  for (const Case& c : {Case{2, 3, 2}, Case{2, 1, 1}, Case{2, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.spots) + " spots, " + std::to_string(c.portions) + " portions");
    Ref<DinoCookingPlace> place = CookingPlace(c.spots);
    place->Init(controller, State::Activated);
    for (int i = 0; i < c.portions; ++i) place->FoodCookingCompleted();
    // Each visit keeps hold of its flag while this list still grows. Flags allocated one by one
    // stay at their address, which the elements of a vector<bool> could not offer.
    std::vector<std::unique_ptr<bool>> done;
    int served = 0;
    // The loop relies on IsFree() turning false as visits start; the limit of 5 ends it if that
    // never happens, and the count then fails.
    while (place->IsFree() && served < 5) {
      done.push_back(std::make_unique<bool>(false));
      StartVisit(*place,
                 MakeDino("Dino" + std::to_string(served), 0.0f, -6.0f, GrowthTargetType::ToEat),
                 *done.back());
      ++served;
    }
    EXPECT_EQ(served, c.served);
    std::vector<const bool*> flags;
    for (const auto& d : done) flags.push_back(d.get());
    ASSERT_TRUE(StepUntilDone(flags));
    // For 2 spots and 3 portions, 3 - 2 = 1 portion is left over. The seats must be empty again,
    // or later dinosaurs could not be let in.
    EXPECT_EQ(place->CookedFood(), c.portions - c.served);
    EXPECT_EQ(place->Seats().Occupied(), 0u);
    Platform::Object::Destroy(place->GameObject());
    Step();
  }
}

TEST_F(VisitsTest, AMealPlaysEatingTwiceTakesOnePortionAndTheLastPutsOutTheFire) {
  Ref<DinoCookingPlace> place = CookingPlace(2);
  place->Init(controller, State::Activated);
  // Fetched once here and read throughout: it burns while at least one portion is left.
  const Ref<Platform::Animator> fire =
      place->Body->Transform()->GetChild(0)->GetComponent<Platform::Animator>();
  place->FoodCookingCompleted();
  place->FoodCookingCompleted();
  EXPECT_TRUE(ExpectLog("Cooked food:2"));
  EXPECT_TRUE(fire->GetBool("Active"));
  EXPECT_TRUE(place->_fireSound->IsPlaying());

  Ref<DinoController> dino = MakeDino("Rex", 0.0f, -6.0f, GrowthTargetType::ToEat);
  bool done = false;
  StartVisit(*place, dino, done);
  EXPECT_TRUE(ExpectLog("TestKind start interact with CookingPlace"));
  ASSERT_TRUE(StepUntilDone({&done}));
  // One meal is two rounds of "Eating" but costs a single portion, so 2 - 1 = 1 remains and the
  // fire stays lit.
  EXPECT_EQ(Actions("Eating"), 2);
  EXPECT_EQ(place->CookedFood(), 1);
  EXPECT_TRUE(fire->GetBool("Active"));
  EXPECT_LT(GroundDistance(dino, place->_activeZones[0]), 0.1f) << "it ate at the first spot";
  EXPECT_EQ(dino->GrowthTargetIndex(), 1) << "the meal reached its wish";
  EXPECT_EQ(dino->Activity(), DinoActivity::Stay);
  EXPECT_TRUE(ExpectLog("TestKind end interact with CookingPlace"));

  // The flag is still true from the first visit. The four rounds expected below need StartVisit to
  // clear it, since StepUntilDone would otherwise return at once.
  StartVisit(*place, dino, done);
  ASSERT_TRUE(StepUntilDone({&done}));
  // The count runs on from the first meal: 2 + 2 = 4.
  EXPECT_EQ(Actions("Eating"), 4);
  EXPECT_EQ(place->CookedFood(), 0);
  EXPECT_FALSE(fire->GetBool("Active"));
  EXPECT_FALSE(place->_fireSound->IsPlaying());
  EXPECT_TRUE(ExpectLog("Cooked food:0"));
  // Both seats are empty again; it is the lack of food alone that keeps the next dinosaur out.
  EXPECT_FALSE(place->IsFree());
}

TEST_F(VisitsTest, TheBoxedCookingPlaceOnlyUnpacksAndTheNextTapOpensTheCooking) {
  Ref<DinoCookingPlace> place = CookingPlace(2);
  ElementJournal journal;
  Watch(*place, journal);
  place->Init(controller, State::InBox);
  EXPECT_FALSE(place->_goEatButton->ActiveSelf());
  TapAt({0.0f, 0.0f, 0.0f});
  EXPECT_EQ(place->GetActivationState(), State::Activated);
  EXPECT_TRUE(place->_goEatButton->ActiveSelf());
  // The first tap must do nothing but unpack: no cooking event is logged and no mini-game is asked
  // for.
  EXPECT_EQ(CountLog("cooking "), 0);
  EXPECT_FALSE(controller->IsInMiniGame());

  // The same tap on an opened place now starts the cooking, which shows in the log, the tracker's
  // reference and the controller.
  TapAt({0.0f, 0.0f, 0.0f});
  EXPECT_TRUE(ExpectLog("cooking Activated"));
  EXPECT_EQ(Brisola::Analytics::NewBrisolaAnalyticTracker::AppPauseCloseRef(),
            std::optional<std::string>("dino_game_cooking"));
  EXPECT_TRUE(controller->IsInMiniGame()) << "the cooking mini-game was asked for";
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"state 2", "activated"}));
  EXPECT_EQ(place->CookedFood(), 0) << "portions come from completed cookings only";
}

TEST_F(VisitsTest, ATappedPlantTakesOneVisitPerZoneEachRoaringThreeTimesThenSleeps) {
  Ref<DinoPlantController> plant = ElementWithSpots<DinoPlantController>("Plant", 0.0f, 3);
  plant->_plantAnimator = AddAnimator(plant->Body, R"([{"name": "Active", "type": "Bool"},
      {"name": "AttackLeft", "type": "Trigger"}, {"name": "AttackRight", "type": "Trigger"}])");
  ElementJournal journal;
  Watch(*plant, journal);
  plant->Init(controller, State::InBox);
  TapAt({0.0f, 0.0f, 0.0f});
  EXPECT_EQ(plant->GetActivationState(), State::Activated);
  EXPECT_EQ(plant->PlacesLeft(), 0) << "opening the box does not wake the plant";
  EXPECT_FALSE(plant->IsFree());

  // The first of these taps wakes the plant with one place per zone, the second must neither
  // refill the places nor raise "activated" again.
  TapAt({0.0f, 0.0f, 0.0f});
  TapAt({0.0f, 0.0f, 0.0f});
  EXPECT_EQ(plant->PlacesLeft(), 3);
  EXPECT_TRUE(plant->_plantAnimator->GetBool("Active"));
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"state 2", "activated"}))
      << "a woken plant ignores taps";

  bool done[3] = {false, false, false};
  for (int i = 0; i < 3; ++i) {
    // Checked before each visit: places are taken as visits start, so the plant is free three
    // times and then full, though nobody has finished.
    ASSERT_TRUE(plant->IsFree()) << i;
    StartVisit(*plant,
               MakeDino("Dino" + std::to_string(i), -3.0f + 3.0f * i, -7.0f,
                        GrowthTargetType::ToPlayWithPlant),
               done[i]);
  }
  EXPECT_FALSE(plant->IsFree()) << "a fourth dinosaur waits";
  ASSERT_TRUE(StepUntilDone({&done[0], &done[1], &done[2]}));
  // Three visits of three roars each, 3 x 3 = 9. The last visit to end puts the plant back to
  // sleep.
  EXPECT_EQ(Actions("RoarFront"), 9);
  EXPECT_EQ(plant->PlacesLeft(), 0);
  EXPECT_FALSE(plant->_plantAnimator->GetBool("Active"));
  EXPECT_FALSE(plant->IsFree());
}

TEST_F(VisitsTest, TheWokenPlantSnapsAtADinosaurCloserThanFiveUnits) {
  struct Case {
    float distance;
    int snaps;
  };
  // The limit is exclusive: at 4.9 the plant snaps, at exactly 5.0 it does not.
  for (const Case& c : {Case{4.9f, 1}, Case{5.0f, 0}}) {
    SCOPED_TRACE(c.distance);
    // Clears the snap logged by the first case, which would otherwise be counted in the second.
    ClearLog();
    Ref<DinoPlantController> plant = ElementWithSpots<DinoPlantController>("Plant", 0.0f, 1);
    plant->_plantAnimator = AddAnimator(plant->Body, R"([{"name": "Active", "type": "Bool"},
        {"name": "AttackLeft", "type": "Trigger"}, {"name": "AttackRight", "type": "Trigger"}])");
    plant->Init(controller, State::Activated);
    // The plant stands at x = 0, so the given x is the distance itself, and a positive x means the
    // dinosaur is on the plant's right.
    Ref<DinoController> dino = HatchDino(c.distance, 0.0f);
    Step();
    plant->Activate();
    // Long enough for one snap and, as exactly one is expected, too short for a second.
    StepSeconds(1.2f);
    EXPECT_EQ(CountLog("Attack dino"), c.snaps);
    EXPECT_EQ(plant->_plantAnimator->GetBool("AttackRight"), c.snaps == 1) << "towards its side";
    Platform::Object::Destroy(plant->GameObject());
    // The dinosaur has to go as well: left at 4.9, it would be in reach of the plant of the next
    // case.
    Platform::Object::Destroy(dino->GameObject());
    Step();
  }
}

TEST_F(VisitsTest, ADanceVisitIsThreeDancesAndTheLastVisitSilencesTheHarp) {
  // One spot means one dance visit, so a single visitor is also the last.
  Ref<DinoMusicPlace> harp = ElementWithSpots<DinoMusicPlace>("Harp", 0.0f, 1);
  harp->_danceAnimator = AddAnimator(harp->Body, R"([{"name": "SoundEnabled", "type": "Bool"}])");
  harp->Init(controller, State::Activated);
  harp->Activate();
  ASSERT_TRUE(harp->IsFree());
  Ref<DinoController> dino = MakeDino("Rex", 3.0f, -6.0f, GrowthTargetType::ToPlayWithHarp);
  bool done = false;
  StartVisit(*harp, dino, done);
  // The only visit is taken the moment it starts, while the dinosaur is still walking there.
  EXPECT_FALSE(harp->IsFree());
  ASSERT_TRUE(StepUntilDone({&done}));
  // DancesLeft() counts visits and not rounds: the dinosaur dances three times, yet the count
  // falls just from 1 to 0.
  EXPECT_EQ(Actions("Dance"), 3);
  EXPECT_LT(GroundDistance(dino, harp->_activeZones[0]), 0.1f);
  EXPECT_EQ(harp->DancesLeft(), 0);
  EXPECT_FALSE(harp->_danceAnimator->GetBool("SoundEnabled"));
  EXPECT_TRUE(ExpectLog("TestKind end interact with Harp"));
}

}  // namespace
}  // namespace Velmoor::App::Dino::Testing
