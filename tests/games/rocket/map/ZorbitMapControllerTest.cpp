// The star map screen: building it from the levels' flags (locks, the selection marker and its
// hand, the fly-to), taps cast into the map (planets always, objects and constellations once the
// localized bundles are in), the constellations' rotation, the touch window's routing and the
// map's end.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/rocket/map/ZorbitMapNeighbours.h"
#include "games/rocket/map/ZorbitMapViewController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/InputSettings.h"
#include "platform/engine/Transform.h"
#include "tests/games/rocket/map/MapFixture.h"

namespace Velmoor::App::Zorbit::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;
using Constellation = ZorbitMapConstellationComponent;

// Build must run first: the helpers search the map's clone and not `mapTemplate`. It steps no
// frame after Init, so the camera still stands at its start until the test steps time.
class MapControllerTest : public MapTest {
 protected:
  // The map built from three levels (the first open, the second open and selected, the third
  // locked), `constellations` constellations and one object; planet taps recorded.
  void Build(int constellations = 7, int active = 5) {
    // The selected level is deliberately not the first, so code that simply took the first open
    // level would fail the tests of the hand and the fly-to.
    levels = {MakeLevel(1, true, false), MakeLevel(2, true, true), MakeLevel(3, false, false)};
    mapTemplate = MakeMapTemplate(levels, constellations, 1);
    map = MakeMapController();
    map->OnLevelClicked = [this](const Ref<ZorbitSelectableLevel>& level) {
      clicked.push_back(level);
    };
    map->Init(mapTemplate, active);
  }
  std::vector<Ref<Constellation>> Constellations() const {
    // The argument takes in inactive objects too, so the result does not depend on what the map
    // has switched off.
    return map->MapComponent()->GetComponentsInChildren<Constellation>(true);
  }
  std::vector<Ref<ZorbitMapLevelComponent>> Markers() const {
    return map->MapComponent()->GetComponentsInChildren<ZorbitMapLevelComponent>(true);
  }
  // "FadeOut" is the flag of a constellation that has come out; "FadeIn" is set when it is taken
  // back after its story.
  static bool FadedOut(const Ref<Constellation>& c) {
    return c->Animator()->GetBool("FadeOut") && !c->Animator()->GetBool("FadeIn");
  }
  // The tap goes straight to the map, past the touch window, at the point where the target appears
  // under the camera's present position and zoom.
  void Tap(const Ref<Platform::Transform>& at) { map->OnMapClicked(ScreenOf(at->Position())); }

  std::vector<Ref<ZorbitSelectableLevel>> levels;
  Ref<Platform::GameObject> mapTemplate;
  std::shared_ptr<ZorbitMapController> map;
  std::vector<Ref<ZorbitSelectableLevel>> clicked;
};

TEST_F(MapControllerTest, TheMapIsClonedUnderItsObjectWithLocksAndTheSelectionMarker) {
  Build();
  ASSERT_TRUE(map->MapComponent());
  EXPECT_EQ(map->MapComponent()->Transform()->Parent(), mapInformer->Transform());
  // The clone is shifted by one on each axis, so the marker at x = 3 in the template stands at 4.
  // Tests therefore read positions from the clone.
  EXPECT_EQ(map->MapComponent()->Transform()->LocalPosition(), (Vector3{1.0f, 1.0f, 1.0f}));
  const auto markers = Markers();
  ASSERT_EQ(markers.size(), 3u);
  const std::vector<bool> locked = {false, false, true};
  const std::vector<bool> selected = {false, true, false};
  for (std::size_t i = 0; i < markers.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(markers[i]->LockedObject()->ActiveSelf(), locked[i]);
    const auto control = markers[i]->ControllerComponent();
    // Each marker has a control of its own, selected or not; the flag decides just whether its
    // "Selected" child is on.
    ASSERT_TRUE(control);
    EXPECT_EQ(control->Transform()->Parent(), markers[i]->Transform());
    EXPECT_EQ(control->Selected()->GameObject()->ActiveSelf(), selected[i]);
  }
}

TEST_F(MapControllerTest, TheHandPointsAtTheMissionFourSecondsAfterTheMapIsBuiltAndStays) {
  Build();
  const auto hand = Markers()[1]->ControllerComponent()->HelpHand();
  // The two checks enclose the four seconds from both sides, at 3.9 and at 4.1.
  StepSeconds(3.9f);
  EXPECT_FALSE(hand->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(hand->ActiveSelf());
  StepSeconds(10.0f);
  EXPECT_TRUE(hand->ActiveSelf());
  EXPECT_FALSE(Markers()[0]->ControllerComponent()->HelpHand()->ActiveSelf());
}

TEST_F(MapControllerTest, TheCameraFliesToTheSelectedPlanetOrStaysWithoutOne) {
  Build();
  StepSeconds(1.05f);
  const Vector3 planet = Markers()[1]->Transform()->Position();
  EXPECT_NEAR(camera->PointCameraLooksAt().x, planet.x, 1e-4f);
  EXPECT_FLOAT_EQ(camera->ZoomFactor(), 50.0f);

  // Clearing the camera makes MakeMapController build a new one at the origin with size 10, where
  // the old one would still be at size 50.
  camera = {};
  // This level is open but not selected, which shows that being available is not enough to draw
  // the camera.
  const auto level = MakeLevel(4, true, false);
  map = MakeMapController();
  map->Init(MakeMapTemplate({level}, 0), 5);
  StepSeconds(1.05f);
  EXPECT_FLOAT_EQ(camera->PointCameraLooksAt().x, 0.0f);
  EXPECT_FLOAT_EQ(camera->ZoomFactor(), 10.0f);
}

TEST_F(MapControllerTest, FiveOfSevenConstellationsComeOut) {
  Build();
  const auto all = Constellations();
  ASSERT_EQ(all.size(), 7u);
  EXPECT_EQ(map->UsedConstellations().size(), 5u);
  EXPECT_EQ(map->FreeConstellations().size(), 2u);
  // Which five come out is not assumed: each constellation is checked against its membership in
  // the used list.
  for (const auto& c : all) {
    const bool used = std::find(map->UsedConstellations().begin(), map->UsedConstellations().end(),
                                c) != map->UsedConstellations().end();
    EXPECT_EQ(c->IsShown(), used);
    EXPECT_EQ(FadedOut(c), used);
  }
}

TEST_F(MapControllerTest, AFinishedStoryHidesItsConstellationAndBringsOutAnotherNeverItself) {
  Build();
  // The rounds share one map, so each begins with the lists the last one left, and the counts of 5
  // and 2 must hold through twenty swaps.
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    const Ref<Constellation> told = map->UsedConstellations()[0];
    // This has to be a copy, because EndPlay changes the free list that the newcomer is looked up
    // in afterwards.
    const std::vector<Ref<Constellation>> freeBefore = map->FreeConstellations();
    Tap(told->Transform());
    ASSERT_TRUE(told->IsPlayed());
    // The clip (none here) ended: the take-back runs; its animation's end calls EndPlay.
    EXPECT_TRUE(told->Animator()->GetBool("FadeIn"));
    told->EndPlay();
    EXPECT_FALSE(told->IsShown());
    EXPECT_EQ(map->UsedConstellations().size(), 5u);
    EXPECT_EQ(map->FreeConstellations().size(), 2u);
    // The newcomer joins at the back of the used list, so the front entry told in the next round
    // is a different constellation.
    const Ref<Constellation> brought = map->UsedConstellations().back();
    EXPECT_NE(brought, told);
    EXPECT_TRUE(std::find(freeBefore.begin(), freeBefore.end(), brought) != freeBefore.end());
    EXPECT_TRUE(std::find(map->FreeConstellations().begin(), map->FreeConstellations().end(),
                          told) != map->FreeConstellations().end());
  }
}

TEST_F(MapControllerTest, ATapOnAHiddenOrAlreadyTellingConstellationDoesNothing) {
  Build();
  const Ref<Constellation> hidden = map->FreeConstellations()[0];
  Tap(hidden->Transform());
  EXPECT_FALSE(hidden->IsPlayed());
  const Ref<Constellation> shown = map->UsedConstellations()[0];
  Tap(shown->Transform());
  ASSERT_TRUE(shown->IsPlayed());
  // The list is copied before the second tap, so that a swap caused by that tap would show as a
  // difference.
  const auto used = map->UsedConstellations();
  Tap(shown->Transform());
  EXPECT_EQ(map->UsedConstellations(), used);
  EXPECT_TRUE(shown->IsPlayed());
}

TEST_F(MapControllerTest, PlanetTapsAlwaysReachTheFlowObjectAndConstellationTapsWaitForTheBundles) {
  host->loaded = false;
  Build();
  for (const auto& marker : Markers()) Tap(marker->Transform());
  EXPECT_EQ(clicked, levels);  // the locked one too
  const Ref<Constellation> shown = map->UsedConstellations()[0];
  Tap(shown->Transform());
  EXPECT_FALSE(shown->IsPlayed());
  // The host's answer changes after the map is built, and the next tap already follows it: the map
  // must not settle the question once in Init.
  host->loaded = true;
  Tap(shown->Transform());
  EXPECT_TRUE(shown->IsPlayed());
}

TEST_F(MapControllerTest, ATapOnEmptySpaceDoesNothing) {
  Build();
  // The camera is still at size 10 over the origin, so this corner lies at about (-5.6, -9.9),
  // clear of the boxes; the lowest row's reach down to y = -6.
  map->OnMapClicked({5.0f, 5.0f});
  EXPECT_TRUE(clicked.empty());
  for (const auto& c : Constellations()) EXPECT_FALSE(c->IsPlayed());
}

TEST_F(MapControllerTest, TheWindowRoutesGesturesToTheCameraAndClicksIntoTheMap) {
  Build();
  bool uncovered = false;
  map->InitView([&uncovered] { uncovered = true; });
  // The callback has run by the time InitView returns; no frame is needed in between.
  ASSERT_TRUE(uncovered);
  ASSERT_TRUE(map->ViewController());
  StepSeconds(1.05f);  // the fly-to
  const Vector3 before = camera->PointCameraLooksAt();
  const auto view = map->ViewController();
  view->CommandDragStarted({540.0f, 960.0f});
  Step();
  view->CommandDrag({340.0f, 960.0f});  // 100 dp left
  // The planet is at x = 1 + 3 = 4 and 100 dp move the camera one unit, to 5. The other term is
  // the furthest the rubber band reaches, bound 5 plus stretch 15.
  EXPECT_NEAR(camera->PointCameraLooksAt().x, std::min(before.x + 1.0f, 5.0f + 15.0f), 1e-3f);
  view->CommandDragFinished({340.0f, 960.0f});
  view->CommandZoomStarted();
  view->CommandZoom(2.0f);
  EXPECT_NEAR(camera->ZoomFactor(), 16.0f, 1e-4f);  // 50 / 2, one past the limit
  view->CommandZoomFinished();
  // The wait outlasts the half-second snap-back to size 15, so the click point below is taken from
  // a camera at rest.
  StepSeconds(0.6f);
  view->CommandClick(ScreenOf(Markers()[0]->Transform()->Position()));
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(clicked[0], levels[0]);
}

TEST_F(MapControllerTest, TheWindowsCloseLeavesTheMapAndAMissingWindowStillUncovers) {
  Build();
  int closes = 0;
  map->OnCloseClicked = [&closes] { ++closes; };
  map->InitView({});
  map->ViewController()->CommandClose();
  EXPECT_EQ(closes, 1);
  // Closing drops the window's controller and leaves the map usable, as the second InitView below
  // shows.
  EXPECT_FALSE(map->ViewController());

  // From here the host answers with an empty view. The callback must still run, or whatever covers
  // the map would stay.
  host->makesView = false;
  bool uncovered = false;
  map->InitView([&uncovered] { uncovered = true; });
  EXPECT_TRUE(uncovered);
  EXPECT_FALSE(map->ViewController());
}

TEST_F(MapControllerTest, MultiTouchIsOnExactlyWhileTheMapLives) {
  // Starting from off shows that Build turns it on, and gives Destroy a known state to return to.
  Platform::Input::SetMultiTouchEnabled(false);
  Build();
  EXPECT_TRUE(Platform::Input::MultiTouchEnabled());
  map->InitView({});
  // The window is fetched before Destroy so that its closed state can still be asked afterwards.
  const auto window = map->ViewController();
  map->Destroy();
  EXPECT_FALSE(Platform::Input::MultiTouchEnabled());
  EXPECT_TRUE(window->IsClosed());
  // The destroyed object goes away with the frame, so the reference turns empty after this step.
  Step();
  EXPECT_FALSE(mapInformer);
}

TEST_F(MapControllerTest, AMapWithNoMoreConstellationsThanShownBringsOutNoneAfterAStory) {
  Build(5, 5);
  ASSERT_TRUE(map->FreeConstellations().empty());
  const Ref<Constellation> told = map->UsedConstellations()[0];
  Tap(told->Transform());
  told->EndPlay();
  // With the free list empty nothing replaces the told one: 5 - 1 = 4.
  EXPECT_EQ(map->UsedConstellations().size(), 4u);
  EXPECT_EQ(map->FreeConstellations(), std::vector<Ref<Constellation>>{told});
  // The next story brings the finished one back.
  const Ref<Constellation> next = map->UsedConstellations()[0];
  Tap(next->Transform());
  next->EndPlay();
  // One goes in and one comes out, 4 - 1 + 1 = 4. The first told constellation is the sole
  // candidate, as the one just finished may not bring out itself.
  EXPECT_EQ(map->UsedConstellations().size(), 4u);
  EXPECT_TRUE(told->IsShown());
}

TEST_F(MapControllerTest, AMapTemplateWithoutTheMapComponentIsALoggedErrorAndAnEmptyMap) {
  map = MakeMapController();
  // A plain object without the component stands in for a broken template: Init must log once and
  // carry on without a map.
  map->Init(CreateObject("NotAMap"), 5);
  EXPECT_FALSE(map->MapComponent());
  EXPECT_EQ(CountLog("no ZorbitMapComponent"), 1);
}

TEST_F(MapControllerTest, OutsideTheAppTheAppsHostAnswersNoneAndTheMapStillUncovers) {
  ZorbitMapNeighbours neighbours;
  EXPECT_FALSE(neighbours.AllLocalizedBundlesLoaded());
  // The calls are counted because a callback that never ran would skip the check inside it and go
  // unnoticed.
  int calls = 0;
  neighbours.CreateMapView([&calls](const Ref<ZorbitMapViewInformer>& view) {
    EXPECT_FALSE(view);
    ++calls;
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(CountLog("No map window"), 1);
}

}  // namespace
}  // namespace Velmoor::App::Zorbit::Testing
