// The bromine search and the mercury magnet on the headless engine: the glass's glow and the
// one-second catch, the release; the magnet's pull radius, its return once every drop hangs on
// it, and the second finger.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "games/chemistry/experiments/ChemistryFindBromine.h"
#include "games/chemistry/experiments/MercuryChemistryMiniGame.h"
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/games/chemistry/experiments/ExperimentTestSupport.h"
#include "tests/shell/app/ShellAppTest.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Chemistry::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;

using Testing::Experiments::AnimatorWith;
using Testing::Experiments::Place;

// Shared base of the bromine and mercury fixtures. The test modules are registered once per suite,
// before any scene is built. The tests drive the components by calling their pointer handlers
// directly with events built by Pointer, so no raycast or input system takes part.
class ChemistryExperimentsTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite() { ::Velmoor::App::Testing::RegisterTestModules(); }

  // The event carries no event system (nullptr), just an id and a position in screen pixels. The
  // tests use ids -1 and 0 for a pointer that may take hold, and id 1 for the second finger that
  // must be ignored.
  std::shared_ptr<Platform::PointerEventData> Pointer(int id, float x, float y) {
    auto data = std::make_shared<Platform::PointerEventData>(nullptr);
    data->SetPointerId(id);
    data->SetPosition({x, y});
    return data;
  }
};

// ---- bromine ------------------------------------------------------------------------------------

class BromineTest : public ChemistryExperimentsTest {
 protected:
  // Both objects stay inactive until their fields are filled, so the components start with their
  // references in place. The glass is activated before the search that refers to it, one frame
  // lets both start, and then dragging is allowed by hand because no experiment flow runs here to
  // do it.
  void SetUp() override {
    ChemistryExperimentsTest::SetUp();
    const auto glass = Place("Glass", nullptr, kRest);
    glass->SetActive(false);
    glassAnimator =
        AnimatorWith(glass, {{"Glow", "Float"}, {"ShowHint", "Trigger"}, {"SkipHint", "Trigger"}});
    magnifier = glass->AddComponent<ChemistryFindBromineMagnifier>();
    // The lens centre lies exactly on the glass's own position, so moving the glass to a point
    // also puts the lens there.
    magnifier->_center = Place("Centre", glass, kRest)->Transform();
    magnifier->_magnifierAnimator = glassAnimator;
    const auto element = Place("Bromine", nullptr, Vector3(0, 0, 0));
    elementAnimator = AnimatorWith(element, {{"Catched", "Trigger"}});
    const auto game = Platform::GameObject::Create("Search");
    game->SetActive(false);
    search = game->AddComponent<ChemistryFindBromine>();
    search->_magnifier = magnifier;
    search->_bromineTransform = element->Transform();
    search->_bromineAnimator = elementAnimator;
    glass->SetActive(true);
    game->SetActive(true);
    Step();
    magnifier->CommandAllowDrag();
  }

  // The glass's lens at (x, 0) from the element, as its Drag event reports it.
  void LensAt(float x) { magnifier->Drag.Raise(Vector3(x, 0.0f, 5.0f)); }
  // Both signs of a catch are needed: the search's own state and the trigger on the element's
  // animator. GetBool on a trigger tells whether it has been set and not yet consumed or reset.
  bool Caught() const { return search->IsCatched() && elementAnimator->GetBool("Catched"); }

  // About 4.5 units from the element at the origin, far outside the glow, so a glass that went
  // back cannot be mistaken for one left over the element.
  static constexpr Vector3 kRest{4.0f, 2.0f, 0.0f};
  Ref<Platform::Animator> glassAnimator, elementAnimator;
  Ref<ChemistryFindBromineMagnifier> magnifier;
  Ref<ChemistryFindBromine> search;
};

// The glow is 1 up to a distance of 0.2, 0 from 1.0 on, and linear between: at 0.6 it is (1 - 0.6)
// / (1 - 0.2) = 0.5. The lens is reported 5 units deep in z, yet 0.1 still gives full glow, so
// depth must stay out of the distance.
TEST_F(BromineTest, TheGlowFollowsTheLensDistance) {
  struct Case {
    float distance, glow;
  };
  // The cases share one scene and their order matters: the last one goes from no glow back to
  // full, which shows that the value is not latched. No frame passes between them, so the catch
  // timer cannot interfere.
  for (const Case c :
       {Case{0.1f, 1.0f}, Case{0.6f, 0.5f}, Case{1.2f, 0.0f}, Case{1.0f, 0.0f}, Case{0.2f, 1.0f}}) {
    LensAt(c.distance);
    EXPECT_NEAR(glassAnimator->GetFloat("Glow"), c.glow, 1e-5f) << "at " << c.distance;
  }
}

// The two stays inside the radius add up to 1.8 s without a catch, because leaving resets the
// timer. The catch comes in the second stay, between 0.9 s and 1.05 s. One lens report per stay is
// enough: the time runs on while the finger rests and sends no further drags.
TEST_F(BromineTest, HoldingTheLensInsideTheRadiusForOneSecondCatches) {
  LensAt(0.19f);
  StepSeconds(0.9f);
  LensAt(0.25f);  // out: the timer is dropped
  // 0.9 + 0.3 = 1.2 s since the lens first came in, so a timer that kept running outside the
  // radius would have caught by now.
  StepSeconds(0.3f);
  EXPECT_FALSE(search->IsCatched());
  LensAt(0.19f);  // back in: a new full second
  StepSeconds(0.9f);
  EXPECT_FALSE(search->IsCatched());
  StepSeconds(0.15f);
  EXPECT_TRUE(Caught());
  // A catch also ends the search for the player: dragging is denied, the glass goes home and the
  // glow is put out, although no pointer was released.
  EXPECT_FALSE(magnifier->DragAllowed());
  EXPECT_EQ(magnifier->Transform()->Position(), kRest) << "the glass is back at rest";
  EXPECT_FLOAT_EQ(glassAnimator->GetFloat("Glow"), 0.0f);
}

// The lens would have been inside for 1.5 s in all, 0.5 s before the release and 1 s after it, so
// a timer that outlived the release would show up as a catch.
TEST_F(BromineTest, ReleasingBeforeTheSecondDoesNotCatchAndPutsTheGlassBack) {
  const auto press = Pointer(-1, 10, 10);
  magnifier->OnPointerDown(*press);
  // The raised Drag event tells the search where the lens is but does not move the glass, so the
  // glass is moved separately. Without this it would already be at rest and the last check would
  // prove nothing.
  magnifier->Transform()->SetPosition(Vector3(0.1f, 0, 0));
  LensAt(0.1f);
  StepSeconds(0.5f);
  magnifier->OnPointerUp(*press);
  StepSeconds(1.0f);
  EXPECT_FALSE(search->IsCatched());
  EXPECT_FLOAT_EQ(glassAnimator->GetFloat("Glow"), 0.0f);
  EXPECT_EQ(magnifier->Transform()->Position(), kRest);
}

// The wait starts when dragging is allowed, which SetUp has already done. The second half allows
// it again for a fresh wait and presses after 1 s. At the end 4 s have passed since then, so a
// hint that the press had not cancelled would be visible.
TEST_F(BromineTest, TheHintComesAfterThreeSecondsUnlessTheGlassIsPressed) {
  StepSeconds(3.1f);
  EXPECT_TRUE(glassAnimator->GetBool("ShowHint"));
  // Cleared by hand so that the final check cannot see the trigger left from the first hint.
  glassAnimator->ResetTrigger("ShowHint");
  magnifier->CommandAllowDrag();
  StepSeconds(1.0f);
  const auto press = Pointer(-1, 10, 10);
  magnifier->OnPointerDown(*press);
  EXPECT_TRUE(glassAnimator->GetBool("SkipHint"));
  // With the drag threshold off, the glass follows from the first small movement of the pointer
  // instead of waiting for a minimum distance.
  EXPECT_FALSE(press->UseDragThreshold());
  StepSeconds(3.0f);
  EXPECT_FALSE(glassAnimator->GetBool("ShowHint"));
}

// The event names the glass as its drag target beforehand, as an event system would. OnBeginDrag
// refuses by clearing that target, which stops further drag events from being sent to the glass.
// The press before it must leave the hint untouched too.
TEST_F(BromineTest, ADragWhileNotAllowedIsCancelled) {
  magnifier->CommandDenyDrag();
  const auto press = Pointer(-1, 10, 10);
  press->SetPointerDrag(magnifier->GameObject());
  magnifier->OnPointerDown(*press);
  EXPECT_FALSE(glassAnimator->GetBool("SkipHint"));
  magnifier->OnBeginDrag(*press);
  EXPECT_FALSE(press->PointerDrag());
}

// ---- mercury ------------------------------------------------------------------------------------

class MercuryTest : public ChemistryExperimentsTest {
 protected:
  // Drops at these positions; the magnet rests at the origin, its pulling point on it, each
  // drop's bone 1 unit above the pulling point.
  void Make(const std::vector<Vector3>& drops) {
    // The whole experiment hangs under one inactive host and is activated after the last drop is
    // added, so the game starts with its list complete. A test calls Make once, then
    // OnBallsEndDropping to bring the magnet into play.
    const auto host = Platform::GameObject::Create("MercuryExperiment");
    host->SetActive(false);
    const auto informer = host->AddComponent<ChemistryMiniGameInformer>();
    informer->ChemistryCamera =
        Place("Camera", nullptr, Vector3(0, 0, -10))->AddComponent<Platform::Camera>();
    // In an orthographic view depth does not change where a point lands on the screen, so the
    // tests can turn world points into pointer positions and expect the magnet at the same x.
    informer->ChemistryCamera->SetOrthographic(true);
    camera = informer->ChemistryCamera;
    const auto magnetObject = Place("Magnet", host, Vector3(0, 0, 0));
    magnetAnimator =
        AnimatorWith(magnetObject, {{"enabled", "Bool"}, {"CharacterFall", "Trigger"}});
    const auto centre = Place("Centre", magnetObject, Vector3(0, 0, 0));
    const auto game = Place("Game", host, Vector3(0, 0, 0));
    mercury = game->AddComponent<MercuryChemistryMiniGame>();
    mercury->_magnetAnimator = magnetAnimator;
    mercury->_magnetCenter = centre->Transform();
    for (const Vector3& at : drops) {
      MercuryChemistryMiniGame::BallDescritor drop;
      drop._ball = Place("Drop", host, at);
      drop._ball->AddComponent<Platform::SpriteRenderer>();
      drop._shadow = Place("Shadow", host, at);
      // The bone is a child of the magnet and moves with it, so a drop in flight has a moving
      // goal.
      drop._bone = Place("Bone", magnetObject, Vector3(0, 1, 0));
      mercury->_balls.push_back(drop);
    }
    host->SetActive(true);
    Step();
  }

  // The magnet's animator sits on the magnet object itself, so its transform gives the magnet's
  // position.
  Vector3 Magnet() const { return magnetAnimator->Transform()->Position(); }
  MercuryChemistryMiniGame::BallState State(int i) const { return mercury->Balls()[i].State; }

  Ref<Platform::Camera> camera;
  Ref<Platform::Animator> magnetAnimator;
  Ref<MercuryChemistryMiniGame> mercury;
};

using BallState = MercuryChemistryMiniGame::BallState;

// The drop lies 0.2 from the magnet, well within the pull radius of 0.5, so the inactive magnet
// alone explains why it stays idle for three frames. The landing call takes effect at once: the
// checks after it need no further frame.
TEST_F(MercuryTest, TheDropsAndMagnetWaitForTheLanding) {
  Make({Vector3(0.2f, 0, 0)});
  EXPECT_FALSE(magnetAnimator->GameObject()->ActiveSelf());
  EXPECT_FALSE(mercury->Balls()[0]._ball->GetComponent<Platform::SpriteRenderer>()->Enabled());
  EXPECT_FALSE(mercury->Balls()[0]._shadow->ActiveSelf());
  Step(3);
  EXPECT_EQ(State(0), BallState::Idle) << "an inactive magnet pulls nothing";
  mercury->OnBallsEndDropping();
  EXPECT_TRUE(magnetAnimator->GetBool("enabled"));
  EXPECT_TRUE(mercury->Balls()[0]._ball->GetComponent<Platform::SpriteRenderer>()->Enabled());
  EXPECT_TRUE(mercury->Balls()[0]._shadow->ActiveSelf());
}

// The radius of 0.5 is inclusive. The two drops lie on different axes, so the distance has to be
// measured in the plane and not along x alone. One frame is enough for the take, and the taken
// drop loses its shadow right away, before it arrives.
TEST_F(MercuryTest, ADropAtTheRadiusIsTakenOneFartherIsNot) {
  Make({Vector3(0.5f, 0, 0), Vector3(0, -0.51f, 0)});
  mercury->OnBallsEndDropping();
  Step();
  EXPECT_EQ(State(0), BallState::Magneting);
  EXPECT_FALSE(mercury->Balls()[0]._shadow->ActiveSelf());
  EXPECT_EQ(State(1), BallState::Idle);
  EXPECT_TRUE(mercury->Balls()[1]._shadow->ActiveSelf());
}

// The drop at 1.3 is out of reach from the origin. With the magnet dragged to x = 1 the gap is
// 0.3, inside the radius of 0.5. The finger is never lifted, so the return home has to override an
// active drag.
TEST_F(MercuryTest, TheLastDropSendsTheMagnetHomeEvenWhileHeld) {
  Make({Vector3(1.3f, 0, 0)});
  mercury->OnBallsEndDropping();
  // The press lands exactly on the magnet's centre, so no grab offset has to be counted in the
  // position expected after the drag.
  const Vector3 screen = camera->WorldToScreenPoint(Vector3(0, 0, 0));
  const auto finger = Pointer(0, screen.x, screen.y);
  mercury->OnPointerDown(*finger);
  const Vector3 moved = camera->WorldToScreenPoint(Vector3(1, 0, 0));
  finger->SetPosition({moved.x, moved.y});
  mercury->OnDrag(*finger);
  EXPECT_NEAR(Magnet().x, 1.0f, 1e-3f);
  Step();
  EXPECT_EQ(State(0), BallState::Magneting) << "the dragged magnet reached it";
  // Long enough for both the drop's flight to its bone and the magnet's way home, which starts
  // once the last drop hangs on.
  StepSeconds(2.0f);
  ASSERT_EQ(State(0), BallState::Magneted);
  EXPECT_EQ(mercury->Balls()[0]._ball->Transform()->Parent(),
            mercury->Balls()[0]._bone->Transform());
  EXPECT_TRUE(mercury->CanNotPullMagnet());
  EXPECT_NEAR(Magnet().x, 0.0f, 1e-3f) << "home within 0.5 s";
  EXPECT_TRUE(magnetAnimator->GetBool("CharacterFall"));
  // The finger still points at x = 1, so a magnet that still obeyed it would jump back there.
  mercury->OnDrag(*finger);
  EXPECT_NEAR(Magnet().x, 0.0f, 1e-3f) << "no more dragging";
}

// The first drop is taken at the origin, 0.3 away. The second lies 0.3 from the magnet's later
// place at x = -2 and is out of reach until then. It also keeps the game open, since the magnet
// can be dragged as long as some drop is still missing.
TEST_F(MercuryTest, LettingGoLeavesFlyingDropsFlyingAndTheMagnetCanBeTakenAgain) {
  Make({Vector3(0.3f, 0, 0), Vector3(-2.3f, 0, 0)});
  mercury->OnBallsEndDropping();
  const Vector3 screen = camera->WorldToScreenPoint(Vector3(0, 0, 0));
  const auto finger = Pointer(-1, screen.x, screen.y);
  mercury->OnPointerDown(*finger);
  Step();
  ASSERT_EQ(State(0), BallState::Magneting);
  mercury->OnPointerUp(*finger);
  StepSeconds(0.1f);
  mercury->OnPointerDown(*finger);
  const Vector3 far = camera->WorldToScreenPoint(Vector3(-2, 0, 0));
  finger->SetPosition({far.x, far.y});
  mercury->OnDrag(*finger);
  EXPECT_NEAR(Magnet().x, -2.0f, 1e-3f);
  StepSeconds(3.0f);
  EXPECT_EQ(State(0), BallState::Magneted) << "it followed its bone to the new place";
  // The second drop may be flying or already attached by now. The test cares just that it was
  // taken, so it excludes the idle state instead of naming one of the other two.
  EXPECT_NE(State(1), BallState::Idle) << "the second drop was reached by the new drag";
}

// The drop 3 units away is out of reach, so nothing but the pointer could move the magnet. All
// three handlers get id 1, and the position is compared exactly because not even a small shift is
// allowed.
TEST_F(MercuryTest, ASecondFingerNeitherGrabsNorMovesTheMagnet) {
  Make({Vector3(3, 0, 0)});
  mercury->OnBallsEndDropping();
  const Vector3 screen = camera->WorldToScreenPoint(Vector3(1, 1, 0));
  const auto second = Pointer(1, screen.x, screen.y);
  mercury->OnPointerDown(*second);
  mercury->OnDrag(*second);
  mercury->OnPointerUp(*second);
  EXPECT_EQ(Magnet(), Vector3(0, 0, 0));
}

// The character's animator is set here alone; the other mercury tests run without one.
TEST_F(MercuryTest, TheTapOnTheCharacterSetsCatch) {
  Make({Vector3(3, 0, 0)});
  const auto character = Place("Character", nullptr, Vector3(0, 0, 0));
  mercury->_animator = AnimatorWith(character, {{"Catch", "Trigger"}});
  mercury->OnMercuryClick();
  EXPECT_TRUE(mercury->MercuryClicked());
  EXPECT_TRUE(mercury->_animator->GetBool("Catch"));
}

}  // namespace
}  // namespace Velmoor::App::Chemistry::Testing

namespace Velmoor::App::Chemistry::Testing {
namespace {

// The shipped experiments, from their packed element bundles, come with their parts wired.
class ShippedExperimentTest : public ::Velmoor::App::Testing::ShellAppTest {
 protected:
  // Returns a live copy of the prefab, or null when no bundle matches, the bundle does not load or
  // the prefab is not in it, so callers assert before use. A missing Bundles directory makes the
  // iterator throw instead.
  Ref<Platform::GameObject> Load(const std::string& bundle, const std::string& file) {
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(FUNVALE_PACKED_CONTENT_DIR) / "Bundles")) {
      // rfind with start 0 is a prefix test. The underscore closes the name, so
      // "chemistry-content-level-br" does not also match a bundle whose name merely starts that
      // way. The first matching file decides; no later one is tried.
      if (entry.path().filename().string().rfind(bundle + "_", 0) != 0) continue;
      bundle_ = Platform::AssetBundle::LoadFromFile(entry.path());
      if (!bundle_) return nullptr;
      const auto prefab = bundle_->LoadAsset<Platform::GameObject>(
          "Assets/AssetBundle/Chemistry/Experiments/" + file);
      return prefab ? Platform::Object::Instantiate(prefab) : nullptr;
    }
    return nullptr;
  }

  // The bundle has to stay loaded while a test uses the instance, whose assets come from it. It is
  // unloaded with its assets before the base fixture takes the engine down, and it is null when
  // loading failed.
  void TearDown() override {
    if (bundle_) bundle_->Unload(true);
    ::Velmoor::App::Testing::ShellAppTest::TearDown();
  }

  Ref<Platform::AssetBundle> bundle_;
};

TEST_F(ShippedExperimentTest, BromineHasItsGlassElementAndAnimators) {
  const auto experiment = Load("chemistry-content-level-br", "BromineSearch.prefab");
  ASSERT_TRUE(experiment);
  const auto search = experiment->GetComponent<ChemistryFindBromine>();
  ASSERT_TRUE(search);
  // The magnifier is dereferenced further down, so its absence must end the test here. The other
  // references are just checked, so one run reports all that are missing.
  ASSERT_TRUE(search->_magnifier);
  EXPECT_TRUE(search->_bromineTransform);
  EXPECT_TRUE(search->_bromineAnimator);
  EXPECT_TRUE(search->_magnifier->_center);
  EXPECT_TRUE(search->_magnifier->_magnifierAnimator);
  EXPECT_TRUE(search->_magnifier->_dragCollider2D);
  EXPECT_EQ(experiment->GetComponent<ChemistryMiniGameInformer>()->_onStartEvents.size(), 1u);
}

TEST_F(ShippedExperimentTest, MercuryHasItsMagnetAndEveryDropItsBone) {
  const auto experiment = Load("chemistry-content-level-hg", "MercuryMagnet.prefab");
  ASSERT_TRUE(experiment);
  const auto mercury = experiment->GetComponent<MercuryChemistryMiniGame>();
  ASSERT_TRUE(mercury);
  EXPECT_TRUE(mercury->_magnetAnimator);
  EXPECT_TRUE(mercury->_magnetCenter);
  EXPECT_TRUE(mercury->_magnetMoveSound);
  // An empty list would let the loop below pass without checking a single drop.
  ASSERT_FALSE(mercury->_balls.empty());
  for (const auto& drop : mercury->_balls) {
    EXPECT_TRUE(drop._ball && drop._shadow && drop._bone);
    if (drop._ball) {
      EXPECT_TRUE(drop._ball->GetComponent<Platform::SpriteRenderer>());
    }
  }
}

}  // namespace
}  // namespace Velmoor::App::Chemistry::Testing
