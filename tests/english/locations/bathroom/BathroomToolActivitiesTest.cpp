// The five one-tool care activities: what a drag works on, what an action does, when each
// completes, the use phrase after taking the tool and the hint of a finished activity.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "english/locations/bathroom/BathroomHairComponent.h"
#include "english/locations/bathroom/BathroomToolActivities.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/english/locations/bathroom/BathroomToolFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;

// Each test builds the hierarchy of one activity by hand, passes it to Make and then plays the
// drag through the tool fixture. The tool's action is fired directly through its reactor, so the
// tests don't depend on an animation reaching its event.
class BathroomToolActivitiesTest : public BathroomToolFixture {
 protected:
  // The controller type is named by the caller and the hierarchy type follows from the argument.
  // The controller must offer a nested Context that takes the hierarchy, the hints and the
  // description.
  template <class TController, class THierarchy>
  std::shared_ptr<TController> Make(const Ref<THierarchy>& hierarchy) {
    hierarchy->SetEnabled(true);
    auto controller = std::make_shared<TController>(
        typename TController::Context(hierarchy, nullptr, hints, description));
    // The count starts again and the subscription is replaced with each controller, so a test that
    // builds several counts completions of the latest one alone.
    completions = 0;
    completed = controller->Completed().Subscribe([this] { ++completions; });
    // The list keeps the controller alive, so a test may ignore the returned pointer.
    activities->push_back(controller);
    return controller;
  }
  // A circle zone of radius 1 at `at`.
  Ref<Platform::CircleCollider2D> Zone(const char* name, Vector3 at, float radius = 1.0f) {
    auto zone = CreateWith<Platform::CircleCollider2D>(name);
    zone->Transform()->SetPosition(at);
    zone->SetRadius(radius);
    return zone;
  }
  // The strands come back in the order of the given points, which is also their order under the
  // root; the tests on blobs and cuts depend on that order.
  std::vector<Ref<BathroomHairComponent>> Strands(const Ref<Platform::Transform>& root,
                                                  const std::vector<Vector3>& at) {
    std::vector<Ref<BathroomHairComponent>> strands;
    for (const auto& p : at) {
      auto strand = CreateWith<BathroomHairComponent>("Strand", root);
      strand->Transform()->SetPosition(p);
      strands.push_back(strand);
    }
    return strands;
  }
  // Presses the tool and drags it to `at`, firing the tool's action there `actions` times.
  void Act(const Ref<BathroomFillerHierarchy>& tool, Vector3 at, int actions, bool release = true) {
    Press(tool, tool->FillerCenter->Position());
    // The drag has to begin before the tool is moved, and the actions are fired after the move, so
    // they work at the target point.
    BeginDrag(tool);
    DragTo(tool, at);
    for (int i = 0; i < actions; ++i) tool->ActionReactor->React();
    // With release false the tool stays in the hand, so a test can look at the state in mid-drag;
    // it then has to release the tool itself if it needs the drag's end.
    if (release) Release(tool, true);
  }
  int completions = 0;
  Base::Subscription completed;
};

TEST_F(BathroomToolActivitiesTest, CreamShowsOneBlobPerActionThenSoaksInAndCompletesAtTheDragEnd) {
  auto root = CreateObject("Cream");
  auto cream = root->AddComponent<BathroomCreamActivityHierarchy>();
  cream->Cream = Tool("Tube", Vector3(-4, 0, 0));
  cream->Target = CreateWith<BathroomCreamTargetHierarchy>("Face", root->Transform());
  auto zone = CreateWith<BathroomCreamZoneHierarchy>("Cheek", cream->Target->Transform());
  zone->ZoneCollider2D = Zone("CheekZone", Vector3(2, 0, 0));
  zone->CreamRoot = CreateObject("Blobs", zone->Transform())->Transform();
  const auto blobs = Strands(zone->CreamRoot, {{2, 0, 0}, {2, 0.2f, 0}, {2, 0.4f, 0}});
  cream->Target->Zones = {zone};
  Step();
  auto activity = Make<BathroomCreamActivityController>(cream);
  // Building the controller hides the blobs, which were active when they were created.
  for (const auto& blob : blobs) EXPECT_FALSE(blob->GameObject()->ActiveSelf());

  // The zone is at (2, 0), so the tube is over the cheek, and one action shows the first blob and
  // leaves the second hidden.
  Act(cream->Cream, Vector3(2, 0, 0), 1, false);
  EXPECT_TRUE(blobs[0]->GameObject()->ActiveSelf());
  EXPECT_FALSE(blobs[1]->GameObject()->ActiveSelf());
  EXPECT_EQ(CountLog("Used = True"), 1);
  cream->Cream->ActionReactor->React();
  cream->Cream->ActionReactor->React();
  EXPECT_TRUE(blobs[2]->GameObject()->ActiveSelf());
  // The third action shows the last blob and starts the soaking at once, while the tube is still
  // held. Completion is tied to the release and doesn't wait for these 2.5 s.
  EXPECT_NEAR(activity->FinishSequence().Duration(), 2.5f, 1e-4f) << "the cream soaks in";
  EXPECT_EQ(completions, 0);
  Release(cream->Cream, true);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(activity->IsCompleted());
  EXPECT_TRUE(activity->Tool()->Checked());
  EXPECT_FALSE(activity->HasHint());
  EXPECT_FALSE(activity->PlayHint());
}

TEST_F(BathroomToolActivitiesTest, ACreamZoneWithoutBlobsCountsAsDone) {
  auto root = CreateObject("Cream");
  auto cream = root->AddComponent<BathroomCreamActivityHierarchy>();
  cream->Cream = Tool("Tube", Vector3(-4, 0, 0));
  cream->Target = CreateWith<BathroomCreamTargetHierarchy>("Face", root->Transform());
  auto zone = CreateWith<BathroomCreamZoneHierarchy>("Empty", cream->Target->Transform());
  zone->CreamRoot = CreateObject("Blobs", zone->Transform())->Transform();
  // The zone has neither a blob nor a collider, so no drag could finish it. It is counted as done
  // when the controller is built, or the activity would have no way to end.
  cream->Target->Zones = {zone};
  auto activity = Make<BathroomCreamActivityController>(cream);
  EXPECT_EQ(activity->ZonesLeft(), 0u);
  // The drag does no work at all; its end alone brings the completion because no zone is left.
  Act(cream->Cream, Vector3(-3, 0, 0), 0);
  EXPECT_EQ(completions, 1);
}

TEST_F(BathroomToolActivitiesTest, OneSwabDragCleansOneEarAndBothReactionsCompleteAtOnce) {
  auto root = CreateObject("Swabs");
  auto swabs = root->AddComponent<BathroomCottonSwabsActivityHierarchy>();
  swabs->CottonSwab = Tool<BathroomMultiFillerHierarchy>("Swab", Vector3(0, -4, 0));
  // The ears' zones have radius 1 and centres 4 apart, so the swab is over one of them at a time.
  for (const float x : {-2.0f, 2.0f}) {
    auto ear = CreateWith<BathroomCottonSwabsTargetHierarchy>("Ear", root->Transform());
    ear->Zone = Zone("EarZone", Vector3(x, 0, 0));
    ear->ActionReactor =
        ear->GameObject()->AddComponent<Velmoor::Lib::Animation::AnimatorStateReactorHandler>();
    swabs->Targets.push_back(ear);
  }
  Step();
  auto activity = Make<BathroomCottonSwabsActivityController>(swabs);
  Press(swabs->CottonSwab, swabs->CottonSwab->FillerCenter->Position());
  BeginDrag(swabs->CottonSwab);
  DragTo(swabs->CottonSwab, Vector3(-2, 0, 0));
  // The same drag goes on to the second ear, which must not count, since the first has already
  // used up this swab.
  DragTo(swabs->CottonSwab, Vector3(2, 0, 0));
  Release(swabs->CottonSwab, true);
  EXPECT_EQ(activity->TargetsLeft(), 1u) << "one ear per drag";
  StepSeconds(0.6f);
  Act(swabs->CottonSwab, Vector3(2, 0, 0), 0, false);
  EXPECT_EQ(activity->TargetsLeft(), 0u);
  // Cleaning both ears is not enough: completion waits for the reaction of each ear, fired here
  // through the ear's own reactor and not the swab's.
  swabs->Targets[0]->ActionReactor->React();
  EXPECT_EQ(completions, 0);
  swabs->Targets[1]->ActionReactor->React();
  EXPECT_EQ(completions, 1) << "during the drag";
  EXPECT_TRUE(swabs->CottonSwab->AssignedCheckMark->ActiveSelf());
  // The tool is locked although it is still in the hand, so the release that follows must end the
  // drag without a second completion.
  EXPECT_FALSE(activity->Tool()->Draggable());
  Release(swabs->CottonSwab, true);
  EXPECT_EQ(completions, 1);
}

TEST_F(BathroomToolActivitiesTest, ACutTakesTheStrandsInReachUpToItsLimit) {
  struct Case {
    int maxCut;
    std::size_t leftAfterOneAction;
  };
  // A limit of 0 means no limit: both strands in reach go in one action and one is left. A limit
  // of 1 takes the first and leaves two.
  for (const Case c : {Case{0, 1}, Case{1, 2}}) {
    SCOPED_TRACE(c.maxCut);
    auto root = CreateObject("Cut");
    auto cut = root->AddComponent<BathroomCutActivityHierarchy>();
    cut->MaxCutElements = c.maxCut;
    cut->Cutter = Tool("Scissors", Vector3(-4, -4, 0));
    cut->Target = CreateWith<BathroomCutterTargetHierarchy>("Hair", root->Transform());
    cut->Target->CutRoot = CreateObject("Strands", cut->Target->Transform())->Transform();
    // Squared distance 0.7: the first two are in reach of (0, 0), the third is not.
    const auto strands = Strands(cut->Target->CutRoot, {{0.5f, 0, 0}, {0, 0.6f, 0}, {3, 0, 0}});
    auto activity = Make<BathroomCutActivityController>(cut);
    Act(cut->Cutter, Vector3(0, 0, 0), 1);
    EXPECT_EQ(activity->StrandsLeft(), c.leftAfterOneAction);
    EXPECT_FALSE(strands[0]->GameObject()->ActiveSelf());
    EXPECT_TRUE(strands[2]->GameObject()->ActiveSelf());
    EXPECT_EQ(completions, 0);
    StepSeconds(0.6f);
    // With a limit of 1 this action takes the second strand; without a limit nothing is left in
    // reach and it cuts nothing. Both cases then have just the far strand for the last drag.
    Act(cut->Cutter, Vector3(0, 0, 0), 1);
    StepSeconds(0.6f);
    Act(cut->Cutter, Vector3(3, 0, 0), 1);
    EXPECT_EQ(activity->StrandsLeft(), 0u);
    EXPECT_EQ(completions, 1);
    // The controller is disposed and taken off the list before the next case builds another scene,
    // so the old one can't react to the new drags.
    activity->Dispose();
    activities->clear();
  }
}

TEST_F(BathroomToolActivitiesTest, SprayTimeAddsUpAcrossDrags) {
  auto root = CreateObject("Spray");
  auto spray = root->AddComponent<BathroomSprayActivityHierarchy>();
  spray->Spray = Tool("Bottle", Vector3(-4, 0, 0));
  spray->Zones.resize(1);
  spray->Zones[0].Collider = Zone("Hair", Vector3(2, 0, 0));
  int done = 0;
  spray->Zones[0].BecomeCompleted.AddListener([&] { ++done; });
  auto activity = Make<BathroomSprayActivityController>(spray);
  Act(spray->Spray, Vector3(2, 0, 0), 0, false);
  // The bottle fills the zone by the time spent over it, with no action fired. 1.5 s is too short
  // to finish, and the 0.6 s of the next drag brings the sum to about 2.1 s, which is enough.
  StepSeconds(1.5f);
  Release(spray->Spray, true);
  EXPECT_NEAR(activity->Zones()[0].Filling, 1.5f, 0.05f);
  EXPECT_EQ(completions, 0);
  // This pause lies between the drags and must not add to the filling.
  StepSeconds(0.6f);
  Act(spray->Spray, Vector3(2, 0, 0), 0, false);
  StepSeconds(0.6f);
  EXPECT_GE(done, 1);
  EXPECT_TRUE(activity->Zones()[0].Completed);
  // The zone reports its own end during the drag, but the activity completes when the bottle is
  // released.
  Release(spray->Spray, true);
  EXPECT_EQ(completions, 1);
}

TEST_F(BathroomToolActivitiesTest, TheSprayUsePhraseComesOncePerDragAfterTimeOutsideTheZones) {
  auto root = CreateObject("Spray");
  auto spray = root->AddComponent<BathroomSprayActivityHierarchy>();
  spray->Spray = Tool("Bottle", Vector3(-4, 0, 0));
  spray->Zones.resize(1);
  spray->Zones[0].Collider = Zone("Hair", Vector3(2, 0, 0));
  Make<BathroomSprayActivityController>(spray);
  // The point is 4 units from the centre of a zone of radius 1, so the time counts as spent
  // outside.
  Act(spray->Spray, Vector3(-2, 0, 0), 0, false);
  StepSeconds(1.5f);
  DragTo(spray->Spray, Vector3(2, 0, 0));  // over the zone: the count starts again
  Step();
  DragTo(spray->Spray, Vector3(-2, 0, 0));
  // The bottle has now been outside for 3 s in all, but just 1.5 s since it last touched the zone,
  // so the phrase isn't due. One more second makes 2.5 s and brings it.
  StepSeconds(1.5f);
  EXPECT_EQ(CountLog("Play Say_Use_Bottle"), 0);
  StepSeconds(1.0f);
  EXPECT_EQ(CountLog("Play Say_Use_Bottle"), 1);
  // The drag is still the same one, so however long it goes on, the phrase isn't repeated.
  StepSeconds(5.0f);
  EXPECT_EQ(CountLog("Play Say_Use_Bottle"), 1);
  Release(spray->Spray, true);
}

TEST_F(BathroomToolActivitiesTest, FourWipesClearTheBlotAndCompleteAtThatDragsEnd) {
  auto root = CreateObject("Handkerchief");
  auto wipe = root->AddComponent<HandkerchiefBathroomActivityHierarchy>();
  wipe->Handkerchief = Tool("Cloth", Vector3(-4, 0, 0));
  wipe->WipeZone = Zone("Nose", Vector3(1, 1, 0));
  wipe->BlotSpriteRenderer = CreateWith<Platform::SpriteRenderer>("Blot", root->Transform());
  Step();
  Make<HandkerchiefBathroomActivityController>(wipe);
  // One wipe takes a quarter off the blot's alpha, so three leave 1 − 0.75 = 0.25 and the fourth
  // clears it.
  Act(wipe->Handkerchief, Vector3(1, 1, 0), 3, false);
  EXPECT_NEAR(wipe->BlotSpriteRenderer->Color().a, 0.25f, 1e-5f);
  wipe->Handkerchief->ActionReactor->React();
  EXPECT_NEAR(wipe->BlotSpriteRenderer->Color().a, 0.0f, 1e-5f);
  EXPECT_EQ(completions, 0);
  // The blot is already gone, but the activity completes when the cloth is released.
  Release(wipe->Handkerchief, true);
  EXPECT_EQ(completions, 1);
}

TEST_F(BathroomToolActivitiesTest, TheUsePhraseFollowsATakeUnlessTheToolWorksFirst) {
  auto root = CreateObject("Handkerchief");
  auto wipe = root->AddComponent<HandkerchiefBathroomActivityHierarchy>();
  wipe->Handkerchief = Tool("Cloth", Vector3(-4, 0, 0));
  wipe->WipeZone = Zone("Nose", Vector3(1, 1, 0));
  Step();
  auto activity = Make<HandkerchiefBathroomActivityController>(wipe);
  // The point is about 4.1 units from the zone's centre at (1, 1), far outside its radius of 1, so
  // the cloth isn't working and the phrase comes after about 2 s.
  Act(wipe->Handkerchief, Vector3(-3, 0, 0), 0, false);
  StepSeconds(2.1f);
  EXPECT_EQ(CountLog("Play Say_Use_Cloth"), 1);
  Release(wipe->Handkerchief, true);
  StepSeconds(0.6f);
  // No action is fired in this drag; holding the cloth over the zone is enough to cancel the
  // phrase, even over 3 s.
  Act(wipe->Handkerchief, Vector3(1, 1, 0), 0, false);
  StepSeconds(3);
  EXPECT_EQ(CountLog("Play Say_Use_Cloth"), 1) << "a working step cancels it";
  Release(wipe->Handkerchief, true);

  // The activity is unfinished and enabled, so the hint can play: it says the take phrase and
  // makes the tool pulse. Disabling the hierarchy takes the hint away, though the work is still
  // not done.
  EXPECT_TRUE(activity->PlayHint());
  EXPECT_EQ(CountLog("Play Say_Take_Cloth"), 1);
  EXPECT_TRUE(activity->Tool()->MoveSequence().IsActive()) << "the tool pulses";
  wipe->SetEnabled(false);
  EXPECT_FALSE(activity->HasHint());
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
