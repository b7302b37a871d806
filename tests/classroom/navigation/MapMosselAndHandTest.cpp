// The map's companions: the mascot (its walk or run toward a level, its run while the map is
// dragged, its jump into a level) with and without the dressed model of the shipped
// customisation bundle, the map's tutorial hand and the reusable hand controller.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "classroom/navigation/ClassroomMapMosselView.h"
#include "classroom/navigation/ClassroomSectionMapSubState.h"
#include "classroom/navigation/ClassroomSectionMapTutorialHandController.h"
#include "classroom/navigation/ClassroomSectionMapTutorialHandHierarchy.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/classroom/navigation/SectionMapTestSupport.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace MosselAndHandCases {

using Animation = ClassroomMapMosselView::Animation;
using Brisola::Funvale::AssetBundles::Testing::BundlesTest;
using Brisola::Funvale::AssetBundles::Testing::BundleSpec;
using Brisola::Funvale::AssetBundles::Testing::ShippedBundleFiles;
using Hierarchy = ClassroomSectionMapTutorialHandHierarchy;
using HandController = ClassroomSectionMapTutorialHandController;

// ---- the mascot without a model, on a map built in code ----

class MapCompanionsTest : public SectionMapTest {
 protected:
  // The templates are made here with plain markers, after the base has set up the engine; each
  // test then adds its own section before it loads a view.
  void SetUp() override {
    SectionMapTest::SetUp();
    MakeTemplates(MarkerKind::Plain);
  }
  // Builds an event with an empty event system reference, which is enough because the handlers are
  // called directly. The sign of deltaX is the direction of the drag, and pointer 0 counts as a
  // primary pointer.
  static std::unique_ptr<Platform::PointerEventData> Pointer(float deltaX, int pointerId = 0) {
    auto data = std::make_unique<Platform::PointerEventData>(Platform::Ref<Platform::EventSystem>{});
    data->SetDelta({deltaX, 0.0f});
    data->SetPointerId(pointerId);
    return data;
  }
};

// MoveTo chooses the animation by distance and the facing by sign. A distance of 4.99 walks and
// 5.0 runs; -6 runs too, with the x scale at -1 to face left.
TEST_F(MapCompanionsTest, TheMascotWalksBelowFiveUnitsAndRunsFromFiveOn) {
  MakeDefaultSection();
  const auto view = MakeLoadedView("MathBlock1");
  const auto& mossel = view->Mossel;
  struct Case {
    float dx;
    Animation animation;
    float facing;
  };
  // Each case starts from the other animation, so every row really switches.
  for (const Case& c : {Case{4.0f, Animation::Walk, 1.0f}, Case{5.0f, Animation::Run, 1.0f},
                        Case{4.99f, Animation::Walk, 1.0f}, Case{-4.0f, Animation::Walk, -1.0f},
                        Case{-6.0f, Animation::Run, -1.0f}, Case{0.5f, Animation::Walk, 1.0f}}) {
    mossel->ChangeAnimation(c.animation == Animation::Walk ? Animation::Run : Animation::Walk);
    const float x = mossel->Transform()->Position().x;
    mossel->MoveTo({x + c.dx, 0.0f, 0.0f});
    EXPECT_EQ(mossel->CurrentAnimation(), c.animation) << c.dx;
    EXPECT_FLOAT_EQ(mossel->Transform()->LocalScale().x, c.facing) << c.dx;
    // The code never moves the mascot: the camera carries it.
    EXPECT_FLOAT_EQ(mossel->Transform()->Position().x, x) << c.dx;
  }
}

// A drag leaves a stop behind that puts the mascot back to idle a little after the finger lifts. A
// focus that begins in the meantime must not be cut short by it.
TEST_F(MapCompanionsTest, AFocusAfterADragKeepsTheMascotRunning) {
  MakeDefaultSection();
  const auto view = MakeLoadedView("MathBlock1");
  auto drag = Pointer(-2.0f);
  view->DraggableCamera()->OnBeginDrag(*drag);
  ASSERT_EQ(view->Mossel->CurrentAnimation(), Animation::Run);
  // The map was dragged by -2, yet the mascot faces +1: it runs against the movement of the
  // finger.
  EXPECT_FLOAT_EQ(view->Mossel->Transform()->LocalScale().x, 1.0f);
  view->DraggableCamera()->OnEndDrag(*drag);
  StepSeconds(0.5f);
  view->FocusOnLevel(view->GetLevelView("MathBlock1Level3"), 2.0f, {});
  // By now 1.5 seconds have passed since the drag ended, longer than the 1.1 after which a mascot
  // without a focus is found idle, and the focus of 2 seconds is still under way.
  StepSeconds(1.0f);
  EXPECT_EQ(view->Mossel->CurrentAnimation(), Animation::Run);
}

// With no animator there is no landing to wait for, so Jump runs the completion inside the call.
// Separate counters show that the second jump does not run the first one's completion again.
TEST_F(MapCompanionsTest, WithoutAModelEachJumpCompletesAtOnceAndOnlyItsOwnCompletion) {
  MakeDefaultSection();
  const auto view = MakeLoadedView("MathBlock1");
  view->InitMossel();  // no asset manager here: no model
  EXPECT_FALSE(view->Mossel->ModelAnimator());
  int first = 0, second = 0;
  view->Mossel->Jump([&first] { ++first; });
  view->Mossel->Jump([&second] { ++second; });
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(view->Mossel->IsJumping());
}

// ---- the map's hand ----

TEST_F(MapCompanionsTest, TheMapGivesItsHandTheCameraAndATapOnTheHandTapsItsLevel) {
  // Level 1 has the result 50 and level 2 has none, written as -1.
  MakeDefaultSection(50, -1);
  const auto view = MakeLoadedView("MathBlock1");
  const auto hand = view->TutorHandHierarchy->GetComponent<Hierarchy>();
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->DraggableCamera(), view->DraggableCamera());
  auto tap = Pointer(0.0f);
  // Pointing at nothing yet: the tap does nothing.
  hand->OnPointerClick(*tap);
  EXPECT_TRUE(clicks_.empty());
  view->ShowTutorHand(view->GetLevelView("MathBlock1Level1"));
  const auto marker = view->GetLevelView("MathBlock1Level1")->Transform()->Position();
  const auto at = view->TutorHandHierarchy->Transform()->Position();
  EXPECT_NEAR(at.x, marker.x, 1e-4f);
  // The hand stands 2.4 above the marker on the map, against the 2 that the controller's
  // UpdatePosition adds in its own test. Both coordinates are compared with a tolerance because
  // they come out of float sums.
  EXPECT_NEAR(at.y, marker.y + 2.4f, 1e-4f);
  hand->OnPointerClick(*tap);
  EXPECT_EQ(clicks_, std::vector<std::string>{"MathBlock1Level1"});
  // Every tap on the hand is logged, whether or not it points at a level.
  EXPECT_EQ(CountLog("ClassroomSectionMapTutorialHandHierarchy"), 2);
  // The lift at the end of a drag is no tap.
  tap->SetDragging(true);
  hand->OnPointerClick(*tap);
  EXPECT_EQ(clicks_.size(), 1u);
  // The count stays at 2, so the lift of a drag is turned away before the log line as well as
  // before the level.
  EXPECT_EQ(CountLog("ClassroomSectionMapTutorialHandHierarchy"), 2);
  // A later show moves the hand to the new level, which then gets the taps.
  view->ShowTutorHand(view->GetLevelView("MathBlock1Level2"));
  tap->SetDragging(false);
  hand->OnPointerClick(*tap);
  EXPECT_EQ(clicks_, (std::vector<std::string>{"MathBlock1Level1", "MathBlock1Level2"}));
}

// The hand lies over the map and would swallow the pointer, so it hands events on to the map's
// camera. Ids -1 and 0 get through; 1 and 2 are dropped, so that a further finger does not disturb
// the map.
TEST_F(MapCompanionsTest, TheHandPassesPrimaryPointerDragsAndPressesToTheMapCamera) {
  MakeDefaultSection();
  const auto view = MakeLoadedView("MathBlock1");
  const auto hand = view->TutorHandHierarchy->GetComponent<Hierarchy>();
  ASSERT_TRUE(hand);
  int presses = 0;
  view->DraggableCamera()->OnPointerDownHandler = [&presses] { ++presses; };
  struct Case {
    int pointerId;
    bool passed;
  };
  for (const Case& c : {Case{-1, true}, Case{0, true}, Case{1, false}, Case{2, false}}) {
    // The counter starts again for each row, so a press let through by an earlier row cannot hide
    // a dropped one.
    presses = 0;
    auto press = Pointer(0.0f, c.pointerId);
    hand->OnPointerDown(*press);
    EXPECT_EQ(presses, c.passed ? 1 : 0) << c.pointerId;
  }
  // A drag begun on the hand drags the map, and the mascot runs against it.
  auto drag = Pointer(-1.5f);
  hand->OnBeginDrag(*drag);
  EXPECT_EQ(view->Mossel->CurrentAnimation(), Animation::Run);
  hand->OnEndDrag(*drag);
  // The mascot comes to rest after the drag through its own delay, so time has to pass before idle
  // is checked.
  StepSeconds(1.1f);
  EXPECT_EQ(view->Mossel->CurrentAnimation(), Animation::Idle);
}

// Runs the hand inside a started sub-state, where its appearance depends on taps and on time,
// instead of calling ShowTutorHand on a bare view. Levels that really start are collected in
// selected_ in their order.
class MapHandSubStateTest : public MapCompanionsTest {
 protected:
  void TearDown() override {
    // The map is stopped while the engine still stands, before the base takes it down. The pointer
    // is empty if a test ended before StartMap.
    if (map_) map_->Stop();
    MapCompanionsTest::TearDown();
  }
  // The configuration, the view prefab and the block id must be in place before Start, which
  // builds the view from them. The callback is set before Start too, so that no level start can be
  // missed. The calling test has to make its section first.
  void StartMap() {
    neighbours_->MapConfig = mapConfig_;
    config_->_mapViewPrefab = MakeMapViewTemplate();
    neighbours_->BlockId = "MathBlock1";
    map_ = std::make_shared<ClassroomSectionMapSubState>(neighbours_);
    map_->OnLevelSelectedAction = [this](const std::shared_ptr<ClassroomLevelData>& level) {
      selected_.push_back(level->Id);
    };
    map_->Start();
  }
  // Reads the started view, so StartMap must have run.
  bool HandShown() const { return map_->View()->TutorHandHierarchy->ActiveSelf(); }

  std::shared_ptr<ClassroomSectionMapSubState> map_;
  std::vector<std::string> selected_;
};

TEST_F(MapHandSubStateTest, ATapOnALockedLevelShowsTheHandThreeSecondsLater) {
  MakeDefaultSection(50, -1);
  StartMap();
  // Five quiet seconds show no hand, so the one that appears later is owed to the tap.
  StepSeconds(5.0f);
  EXPECT_FALSE(HandShown());
  // Level 3 waits for level 2: locked.
  map_->LevelClickAction(map_->View()->GetLevelView("MathBlock1Level3"));
  // The two checks at 2.9 and 3.1 seconds close in on the delay of three. The total of 8.1 seconds
  // is also below the ten or so after which the hand comes without a tap, as in the next test.
  StepSeconds(2.9f);
  EXPECT_FALSE(HandShown());
  StepSeconds(0.2f);
  ASSERT_TRUE(HandShown());
  // The hand does not point at the tapped level 3 but at level 2, which can be played now and
  // would open it.
  EXPECT_EQ(map_->View()->TutorialHandLevel(), map_->View()->GetLevelView("MathBlock1Level2"));
}

TEST_F(MapHandSubStateTest, ATapOnTheHandEntersItsLevelOnce) {
  MakeDefaultSection(50, -1);
  // With the bundles present a tap enters the level; otherwise it would start a download and
  // nothing would be selected.
  CacheLevelBundles();
  StartMap();
  // No level is tapped here: the hand comes by itself once the map has been left alone for about
  // ten seconds.
  StepSeconds(10.1f);
  ASSERT_TRUE(HandShown());
  const auto hand = map_->View()->TutorHandHierarchy->GetComponent<Hierarchy>();
  auto tap = Pointer(0.0f);
  hand->OnPointerClick(*tap);
  // The second tap arrives while the level is still being entered and has to be ignored, or the
  // level would be selected twice.
  hand->OnPointerClick(*tap);
  StepSeconds(2.0f);
  EXPECT_EQ(selected_, std::vector<std::string>{"MathBlock1Level2"});
}

// ---- the hand controller ----

class HandControllerTest : public Platform::Testing::EngineTest {
 protected:
  // Builds the smallest hand the controller can work with: two triggers and one state without
  // transitions. Since no transition uses up a trigger, a test can still read "Show" as set after
  // the call. The hand starts inactive, so being visible later must come from Show.
  void SetUp() override {
    EngineTest::SetUp();
    hierarchy_ = CreateWith<Hierarchy>("Hand");
    hierarchy_->Animator = hierarchy_->GameObject()->AddComponent<Platform::Animator>();
    const nlohmann::json controller = {
        {"parameters", {{{"name", "Show"}, {"type", "Trigger"}}, {{"name", "Hide"}, {"type", "Trigger"}}}},
        {"layers", {{{"name", "Base"}, {"states", {{{"name", "Tap"}}}}}}}};
    hierarchy_->Animator->SetRuntimeAnimatorController(
        Platform::AnimatorController::FromJson(controller, "Hand"));
    hierarchy_->GameObject()->SetActive(false);
    camera_ = CreateWith<Lib::Cameras::DraggableCamera>("Camera");
  }
  // The controller is made by the test and not in SetUp, so that its lifetime is in the test's
  // hands; one test destroys it while a hide is pending.
  std::unique_ptr<HandController> Make() {
    return std::make_unique<HandController>(hierarchy_, camera_, [this] { ++taps_; });
  }

  Platform::Ref<Hierarchy> hierarchy_;
  Platform::Ref<Lib::Cameras::DraggableCamera> camera_;
  int taps_ = 0;
};

TEST_F(HandControllerTest, TheControllerWiresTheHierarchyAndRaisesTheHandByTwo) {
  const auto hand = Make();
  EXPECT_EQ(hierarchy_->DraggableCamera(), camera_);
  Platform::PointerEventData tap{Platform::Ref<Platform::EventSystem>{}};
  // The constructor has already connected the tap callback, so a click counts before any Show.
  hierarchy_->OnPointerClick(tap);
  EXPECT_EQ(taps_, 1);
  hand->UpdatePosition({3.0f, -1.0f, 0.5f});
  const auto at = hierarchy_->Transform()->Position();
  EXPECT_FLOAT_EQ(at.x, 3.0f);
  // The y of -1 is raised by 2 to 1, while x and z are passed on as they are.
  EXPECT_FLOAT_EQ(at.y, 1.0f);
  EXPECT_FLOAT_EQ(at.z, 0.5f);
}

TEST_F(HandControllerTest, AShowTimeHidesTheHandThenAndNoShowTimeKeepsItUntilHide) {
  // The hide timer runs on real time, whatever the game's time scale.
  Platform::Time::SetTimeScale(0.5f);
  const auto hand = Make();
  hand->Show(2.0f);
  EXPECT_TRUE(hand->IsVisible());
  EXPECT_TRUE(hierarchy_->Animator->GetBool("Show"));
  EXPECT_TRUE(hand->IsHiding());
  // At half speed a timer on game time would have counted about 1.05 seconds by the end of the
  // next step, and the hand would still be visible.
  StepSeconds(1.9f);
  EXPECT_TRUE(hand->IsVisible());
  StepSeconds(0.2f);
  EXPECT_FALSE(hand->IsVisible());
  EXPECT_FALSE(hand->IsHiding());

  // A show time of 0 means no timer, so IsHiding stays false and the thirty seconds change
  // nothing.
  hand->Show(0.0f);
  EXPECT_FALSE(hand->IsHiding());
  StepSeconds(30.0f);
  EXPECT_TRUE(hand->IsVisible());
  hand->Hide();
  EXPECT_FALSE(hand->IsVisible());
  // The time scale is static and outlives this object, so it is put back to normal.
  Platform::Time::SetTimeScale(1.0f);
}

TEST_F(HandControllerTest, ASecondHideWhileOneIsPendingIsIgnoredAndShowCancelsIt) {
  const auto hand = Make();
  hand->Show(0.0f);
  int hidden = 0;
  // The callbacks add 1, 10 and 100, so the sum tells which of them ran.
  hand->Hide(1.0f, [&hidden] { ++hidden; });
  StepSeconds(0.5f);
  hand->Hide(1.0f, [&hidden] { hidden += 10; });
  // 1.1 seconds after the first Hide its callback has run. The second was asked for at 0.5 and
  // would be due at 1.5, so the check at 2.1 shows that it was dropped and not just late.
  StepSeconds(0.6f);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(hand->IsVisible());
  StepSeconds(1.0f);
  EXPECT_EQ(hidden, 1);

  // Show cancels a pending hide: its callback never runs.
  hand->Show(0.0f);
  hand->Hide(1.0f, [&hidden] { hidden += 100; });
  StepSeconds(0.5f);
  hand->Show(0.0f);
  // The cancelled hide was due half a second after this Show; a full second leaves no room for it
  // to come later.
  StepSeconds(1.0f);
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(hand->IsVisible());
}

TEST_F(HandControllerTest, APendingHideDiesWithItsController) {
  int hidden = 0;
  {
    // The inner block ends the controller's life with half a second still to go. The hierarchy
    // belongs to the fixture and lives on, so a timer that survived would have something to hide.
    const auto hand = Make();
    hand->Show(0.0f);
    hand->Hide(0.5f, [&hidden] { ++hidden; });
  }
  StepSeconds(1.0f);
  EXPECT_EQ(hidden, 0);
  // The hand object is still active, which shows that neither the timer nor the controller's
  // destruction hid it.
  EXPECT_TRUE(hierarchy_->GameObject()->ActiveSelf());
}

// ---- the dressed mascot of the shipped customisation bundle ----

class DressedMosselTest : public BundlesTest {
 protected:
  void SetUp() override {
    BundlesTest::SetUp();
    // Adds the content folder as a resource root, so that resources can be found there beside the
    // bundles.
    Platform::Resources::AddRoot(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources");
  }
  // The services must be running before Init, because that is where the mascot asks for its model
  // and where a missing one is logged. The list is taken by value, since a "main" bundle is added
  // to it in every case.
  void Start(std::vector<BundleSpec> bundles) {
    bundles.push_back({"main", {{"Main/Badge.txt", "b"}}, {}, true});
    Pack(bundles);
    Describe({});
    StartServices();
    mossel_ = CreateWith<ClassroomMapMosselView>("Mossel");
    mossel_->Init();
  }
  // Packs the shipped files under the bundle name the view asks for and marks them as present on
  // the device, so that Init finds the model at once.
  void StartShipped() {
    Start({{ClassroomMapMosselView::CustomizationBundle,
            ShippedBundleFiles(ClassroomMapMosselView::CustomizationBundle), {}, true}});
    ASSERT_TRUE(mossel_->ModelAnimator());
  }
  // Asks for the state on layer 0, the first layer.
  bool InState(const char* name) const {
    return mossel_->ModelAnimator()->GetCurrentAnimatorStateInfo(0).IsName(name);
  }
  // Steps until the model's animator is in `name` (3 s at most).
  bool StepUntilState(const char* name) {
    // The state is checked before a step is taken, so a state already reached costs no frame; 180
    // frames are 3 seconds at 60 a second.
    for (int i = 0; i < 180 && !InState(name); ++i) Step();
    return InState(name);
  }

  Platform::Ref<ClassroomMapMosselView> mossel_;
};

TEST_F(DressedMosselTest, TheModelIsClonedSmallUnderTheMascotAndWearsNothingByDefault) {
  StartShipped();
  const auto model = mossel_->ModelAnimator()->GameObject();
  EXPECT_EQ(model->Transform()->Parent(), mossel_->Transform());
  const auto scale = model->Transform()->LocalScale();
  EXPECT_FLOAT_EQ(scale.x, 0.2f);
  EXPECT_FLOAT_EQ(scale.y, 0.2f);
  // The model is shrunk in x and y only; its depth keeps the scale 1.
  EXPECT_FLOAT_EQ(scale.z, 1.0f);
  EXPECT_EQ(model->Layer(), 0);
  // The hat is judged after the animator has settled into idle, as it is the animator that
  // switches the hat on and off.
  EXPECT_TRUE(StepUntilState("Idle"));
  Step(2);
  const auto hat = model->Transform()->Find("Body/RedHat");
  ASSERT_TRUE(hat);
  EXPECT_FALSE(hat->GameObject()->ActiveSelf());
  // Dressed by the animator parameter the daily quests set.
  mossel_->ModelAnimator()->SetInteger("Hat", 1);
  Step(2);
  EXPECT_TRUE(hat->GameObject()->ActiveSelf());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(DressedMosselTest, EachMoveShowsItsStateAndTheModelClearsTheFlagItself) {
  StartShipped();
  const auto& animator = mossel_->ModelAnimator();
  struct Case {
    Animation animation;
    const char* state;
  };
  for (const Case& c : {Case{Animation::Walk, "Walk"}, Case{Animation::Run, "Run"},
                        Case{Animation::Idle, "Idle"}, Case{Animation::Run, "Run"}}) {
    // ChangeAnimation sets a flag named like the state, and the model clears it on the way in. A
    // flag left set would pull the animator back into that state later. The rows end on Run, which
    // the second half needs.
    mossel_->ChangeAnimation(c.animation);
    EXPECT_TRUE(StepUntilState(c.state)) << c.state;
    EXPECT_FALSE(animator->GetBool(c.state)) << c.state;
  }
  // The same animation again sets no flag: the run goes on undisturbed.
  Step(5);
  // The normalized time grows while a state plays and starts again from zero when the state is
  // entered anew, so a larger value after the next step means the run was not restarted.
  const float before = animator->GetCurrentAnimatorStateInfo(0).NormalizedTime();
  mossel_->ChangeAnimation(Animation::Run);
  // Read before any step, when a flag that had been set could not have been cleared by the model
  // yet.
  EXPECT_FALSE(animator->GetBool("Run"));
  Step();
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), before);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(DressedMosselTest, AJumpCompletesAtItsLandingAndEachJumpOnlyItsOwnCompletionOnce) {
  StartShipped();
  int first = 0, second = 0, third = 0;
  mossel_->Jump([&first] { ++first; });
  // The jump counts as under way from the call, before the animator has reached its state.
  EXPECT_TRUE(mossel_->IsJumping());
  EXPECT_TRUE(StepUntilState("Jump"));
  Step();
  // One frame into the jump the completion must still be waiting, unlike the mascot without a
  // model, which completes inside the call.
  EXPECT_EQ(first, 0);
  // The landing, then back to idle by itself.
  EXPECT_TRUE(StepUntilState("Idle"));
  EXPECT_EQ(first, 1);
  EXPECT_FALSE(mossel_->IsJumping());

  // A second jump jumps again and calls only its own completion.
  mossel_->Jump([&second] { ++second; });
  EXPECT_TRUE(StepUntilState("Jump"));
  EXPECT_TRUE(StepUntilState("Idle"));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);

  // A jump asked for in the air lands with the jump under way, once.
  mossel_->Jump([&third] { ++third; });
  EXPECT_TRUE(StepUntilState("Jump"));
  int fourth = 0;
  // Third and fourth share one landing: the later request starts no jump of its own, but its
  // completion must not replace the one that is already waiting.
  mossel_->Jump([&fourth] { ++fourth; });
  EXPECT_TRUE(StepUntilState("Idle"));
  // Two more seconds in idle give a wrongly queued second jump time to land and count again.
  StepSeconds(2.0f);
  EXPECT_EQ(third, 1);
  EXPECT_EQ(fourth, 1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(ExpectNoErrors());
}

// What is on the device instead of the dressed mascot, and the manager's error about it.
struct MissingModelCase {
  // Whether the bundle is described at all; if not, the value of cached is not used.
  bool listed;
  // Whether a described bundle is also present on the device.
  bool cached;
  const char* error;
};

// Joins the bundle fixture with a test parameter, so each row packs its own device before the
// mascot is created.
class MissingModelTest : public DressedMosselTest,
                         public ::testing::WithParamInterface<MissingModelCase> {};

TEST_P(MissingModelTest, TheManagersErrorIsLoggedAndJumpsStillComplete) {
  const MissingModelCase& c = GetParam();
  std::vector<BundleSpec> bundles;
  // The bundle holds a different file, so even when it is present the load fails at the prefab
  // itself.
  if (c.listed)
    bundles.push_back({ClassroomMapMosselView::CustomizationBundle,
                       {{"DailyQuestsCustomization/Other.txt", "x"}}, {}, c.cached});
  Start(bundles);
  EXPECT_FALSE(mossel_->ModelAnimator());
  EXPECT_EQ(mossel_->Transform()->ChildCount(), 0);
  // Exactly one error is expected: the mascot asks for the model once and does not try again.
  EXPECT_EQ(CountLog(c.error, Platform::LogType::Error), 1);
  int landed = 0;
  mossel_->Jump([&landed] { ++landed; });
  EXPECT_EQ(landed, 1);
  // Movement works without a model as well. The argument -1 is a drag to the left, so the mascot
  // faces right.
  mossel_->RunTo(-1.0f);
  EXPECT_EQ(mossel_->CurrentAnimation(), Animation::Run);
  EXPECT_FLOAT_EQ(mossel_->Transform()->LocalScale().x, 1.0f);
}

// The rows follow the stages at which a load can fail: the bundle is unknown, known but not
// downloaded, or downloaded without the asset. A fourth row, cached but not listed, would only
// repeat the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingModelTest,
    ::testing::Values(
        MissingModelCase{false, false, "Bundle doesn't exist: dailyquestscustomization-content"},
        MissingModelCase{true, false, "Bundle is not downloaded: dailyquestscustomization-content"},
        MissingModelCase{true, true,
                         "Asset not found 'dailyquestscustomization-content' "
                         "Assets/AssetBundle/DailyQuestsCustomization/CustomizedMossel.prefab"}));

}  // namespace MosselAndHandCases
}  // namespace Velmoor::App::Classroom::Testing
