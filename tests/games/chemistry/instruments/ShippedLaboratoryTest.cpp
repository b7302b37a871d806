// The shipped laboratory (tools/chemistry writes it): every element's carousel with its objects
// placed and every instrument slid through without a load error, the burner heating copper to its
// flame and letting the heat go, and the teleport replaying copper's experiment.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"
#include "games/chemistry/lab/ChemistryBurner.h"
#include "games/chemistry/lab/ChemistryLabInformer.h"
#include "games/chemistry/lab/ChemistryTeleport.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/games/chemistry/instruments/InstrumentFixture.h"

namespace Velmoor::App::Chemistry::Testing {
namespace {

using Kind = InstrumentType;

// The tests open the shipped game with ten elements completed, show a laboratory through the root
// and read the carousel back from it, so they check what the laboratory built.
class ShippedLaboratoryTest : public InstrumentTest {
 protected:
  static constexpr std::int32_t Hydrogen = 1, Phosphorus = 15, Iron = 26, Mercury = 80;
  void OpenAllCompleted() {
    PrepareShipped(
        Saved({Copper, Hydrogen, 9, Sodium, Phosphorus, 20, Iron, Bromine, Gold, Mercury}, false,
              Copper),
        true);
    Start();
    lab = Root()->LabInformer();
    ASSERT_TRUE(lab);
  }
  // The types in carousel order, so a comparison catches a wrong order as well as a wrong set.
  std::vector<Kind> Carousel() const {
    std::vector<Kind> kinds;
    for (const LabInstrument& each : lab->ActivatedInstruments())
      kinds.push_back(each.Instrument->InstrumentType());
    return kinds;
  }
  template <class T>
  Platform::Ref<T> InCarousel() const {
    // The first instrument whose class is T wins; with none the reference is empty, so callers
    // assert it before use.
    for (const LabInstrument& each : lab->ActivatedInstruments()) {
      if (auto* found = dynamic_cast<T*>(each.Instrument)) return Platform::Ref<T>(found);
    }
    return {};
  }
  void NextInstrument() {
    Platform::PointerEventData click{Platform::Ref<Platform::EventSystem>()};
    lab->OnNextInstrumentClicked(click);
    // Longer than the slide: a press made during a slide is ignored, so without this wait repeated
    // calls would not advance one instrument each.
    Wait(0.6f);
  }

  Platform::Ref<ChemistryLabInformer> lab;
};

TEST_F(ShippedLaboratoryTest, EveryElementGetsItsInstrumentsAndEachRunsInTheMiddle) {
  OpenAllCompleted();
  // Every element bundle is on the device, so calcium's, fluorine's and sodium's own
  // instruments join their carousels.
  struct Case {
    std::int32_t id;
    std::vector<Kind> carousel;
  };
  const Kind B = Kind::Battery, U = Kind::Burner, M = Kind::MakeMachine, T = Kind::Teleport,
             X = Kind::Custom;
  const std::vector<Case> cases = {
      {Copper, {B, U, M, T}},
      {Hydrogen, {T}},
      {Sodium, {B, U, X, M, T}},
      {Phosphorus, {X, U, T}},
      {Iron, {B, U, T}},
      {Bromine, {T}},
      {Gold, {B, U, T}},
      {Mercury, {B, T}},
      {9, {X, T}},
      {20, {X, T}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Root()->CommandShowLaboratory(c.id);
    Step();
    EXPECT_EQ(Carousel(), c.carousel);
    // One press for each instrument: copper's four are visited at indices 0, 1, 2 and 3, and the
    // last press wraps to 0.
    for (std::size_t i = 0; i < c.carousel.size(); ++i) {
      const LabInstrument& current =
          lab->ActivatedInstruments()[static_cast<std::size_t>(lab->CurrentInstrumentIndex())];
      const auto* base = dynamic_cast<LaboratoryInstrumentBase*>(current.Instrument);
      ASSERT_NE(base, nullptr);
      // An instrument without an element slot is passed over, and so is a custom one, whose slot
      // is not checked here.
      if (base->ElementRoot && current.Instrument->InstrumentType() != Kind::Custom) {
        EXPECT_GT(base->ElementRoot->Transform()->ChildCount(), 0) << "its element is placed";
      }
      // Half a second in the middle lets a load error reach the log before the check at the end of
      // the test.
      Wait(0.5f);
      NextInstrument();
    }
    ClickBack();
    Step();
  }
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(ShippedLaboratoryTest, CopperOnTheBurnerFlamesAtFullHeatThenLetsTheHeatGo) {
  OpenAllCompleted();
  Root()->CommandShowLaboratory(Copper);
  Step();
  // Copper's carousel is battery, burner, make machine, teleport, so one press from the first
  // reaches the burner at index 1.
  NextInstrument();
  const auto burner = InCarousel<ChemistryBurner>();
  ASSERT_TRUE(burner);
  ASSERT_EQ(lab->CurrentInstrumentIndex(), 1);
  // Any point right of the track is full flame.
  burner->UpdatePosition(Platform::Vector3(1000, 0, 0));
  Wait(5.9f);
  EXPECT_FLOAT_EQ(burner->HeatIntensity(), 1.0f);
  // The flame is looked up under the copy placed in the burner's slot, not under the burner
  // itself.
  const auto flame = Placed(*burner)->Transform()->Find("Flame");
  ASSERT_TRUE(flame);
  EXPECT_TRUE(flame->GameObject()->ActiveSelf()) << "copper's green flame";
  // After 2 s of flame the element's cooling state lets the heat go.
  burner->UpdatePosition(Platform::Vector3(-1000, 0, 0));
  // Two seconds of flame leave about half a second for cooling, so the heat is checked against an
  // upper bound and not against zero.
  Wait(2.5f);
  EXPECT_LT(burner->HeatIntensity(), 0.3f);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(ShippedLaboratoryTest, TheTeleportReplaysCoppersExperimentAndComesBack) {
  OpenAllCompleted();
  Root()->CommandShowLaboratory(Copper);
  Step();
  for (int i = 0; i < 3; ++i) NextInstrument();
  const auto teleport = InCarousel<ChemistryTeleport>();
  ASSERT_TRUE(teleport);
  ASSERT_EQ(lab->CurrentInstrumentIndex(), 3);
  ASSERT_TRUE(lab->_nextElement);
  EXPECT_FALSE(lab->_nextElement->GameObject()->ActiveSelf()) << "every element is completed";
  ClickThrough(teleport->_startButton->GameObject());
  // The click disables the button at once, and ClickThrough reaches enabled handlers only, so a
  // second click could not start another replay.
  EXPECT_FALSE(teleport->_startButton->Enabled());
  Wait(1.8f);
  ASSERT_TRUE(MiniGame()) << "the replay, after the activation's animation";
  EXPECT_EQ(Root()->ElementId(), Copper);
  ClickBack();
  Wait(1.0f);
  EXPECT_FALSE(MiniGame());
  // Coming back from the replay enables the button again, so it can be started once more.
  EXPECT_TRUE(teleport->_startButton->Enabled());
  EXPECT_TRUE(lab->GameObject()->ActiveSelf());
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Chemistry::Testing
