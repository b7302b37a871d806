// The colouring game's small scene components as their templates carry them: the skeleton event
// relay, the level-map marker and pointer, and a map whose animation events walk the pointer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "games/colouring/ArtgameGameTypes.h"
#include "games/colouring/scene/ArtgameLevelSelectItemMarker.h"
#include "games/colouring/scene/ArtgameSkeletonEvenSubscriber.h"
#include "games/colouring/scene/BoneFollowerV2.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/SkeletonAnimator.h"
#include "platform/animation/SkeletonData.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Artgame {
namespace {

using Platform::Ref;
using Notes = std::vector<std::string>;

// What the relay's slots call in these tests.
class NoteRecorder : public Platform::MonoBehaviour {
 public:
  // Calls are kept in arrival order and the tests compare the whole vector, so a missing, extra or
  // misplaced call fails alike.
  Notes notes;
  void Note(const std::string& note) { notes.push_back(note); }
};

// The fixture turns JSON templates into live objects. The templates name their types by string, so
// the registration in SetUpTestSuite has to come before the first load.
class SceneComponentsTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite() {
    Base::Reflection::Registry& registry = Base::Reflection::Registry::Global();
    RegisterArtgameGameTypes(registry);
    // The registry is global and outlives the suite. When the suite runs again in the same
    // process, the module is already there and must not be added a second time.
    if (registry.FindModule("Velmoor.Tests.ArtgameScene") != nullptr) return;
    Base::Reflection::ModuleBuilder m = registry.AddModule(
        {.fullName = "Velmoor.Tests.ArtgameScene", .references = {"Base", "Platform"}});
    // The relay's JSON refers to this class and its method by these strings, "Tests.Recorder" and
    // "Note", so a rename here has to be repeated in kRelay.
    m.Class<NoteRecorder>("Tests.Recorder")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor()
        .Method("Note", &NoteRecorder::Note);
  }

  // A live copy of the template.
  Ref<Platform::GameObject> Load(const std::string& document) {
    const Ref<Platform::GameObject> templ =
        Platform::DocumentLoader::LoadTemplate(document, "Scene.prefab.json", "Scene");
    // A document that fails to load gives an empty Ref, which the callers catch with ASSERT_TRUE
    // before they touch a component.
    return templ ? Platform::Object::Instantiate(templ) : Ref<Platform::GameObject>{};
  }
};

// The relay beside a recorder; each slot notes its letter.
constexpr const char* kRelay = R"({
  "name": "Hen",
  "components": [
    {"type": "Tests.Recorder"},
    {"type": "Velmoor.App.Artgame.ArtgameSkeletonEvenSubscriber", "fields": {
      "_events": [{"_eventName": "hop", "_events": [
          [{"target": {"ref": "", "component": "Tests.Recorder"}, "method": "Note",
            "string": "by name"}]]}],
      "_stringArgumentEvents": [
        {"_eventName": "Say", "_checkArgument": "hop", "_events": [
          [{"target": {"ref": "", "component": "Tests.Recorder"}, "method": "Note", "string": "A"}],
          [{"target": {"ref": "", "component": "Tests.Recorder"}, "method": "Note", "string": "B"}]]},
        {"_eventName": "Say", "_checkArgument": "never", "_events": [
          [{"target": {"ref": "", "component": "Tests.Recorder"}, "method": "Note", "string": "C"}]]},
        {"_eventName": "Say", "_checkArgument": "hop", "_events": [
          [{"target": {"ref": "", "component": "Tests.Recorder"}, "method": "Note", "string": "D"}]]},
        {"_eventName": "Say", "_checkArgument": "", "_events": [
          [{"target": {"ref": "", "component": "Tests.Recorder"}, "method": "Note", "string": "E"}]]},
        {"_eventName": "Say", "_checkArgument": "quiet", "_events": []}]}}]})";

// Calls SkeletonEvent directly, without an animation, so just the matching of the argument against
// the entries is under test.
TEST_F(SceneComponentsTest, TheRelayFiresEveryEntryWhoseArgumentMatchesInOrder) {
  const Ref<Platform::GameObject> hen = Load(kRelay);
  ASSERT_TRUE(hen);
  auto subscriber = hen->GetComponent<ArtgameSkeletonEvenSubscriber>();
  auto recorder = hen->GetComponent<NoteRecorder>();
  // The fifth entry has no slots but still counts as an entry; dropping it on load would shift
  // nothing else and show up here.
  ASSERT_EQ(subscriber->StringArgumentEvents().size(), 5u);
  EXPECT_EQ(subscriber->StringArgumentEvents()[1].CheckArgument(), "never");
  EXPECT_EQ(subscriber->Events()[0].EventName(), "hop");

  // "hop" matches the first and third string entries, so the notes are A and B from one and D from
  // the other. "Hop" shows that case matters. An empty argument matches the entry with the empty
  // _checkArgument, giving E, and is no wildcard. "quiet" matches an entry without slots, and
  // "Say" is an entry's event name, which is not what the argument is compared with. The slot
  // under _events is named "hop" too, yet its "by name" note is expected in no case.
  const struct {
    const char* argument;
    Notes notes;
  } cases[] = {{"hop", {"A", "B", "D"}}, {"Hop", {}}, {"", {"E"}}, {"quiet", {}}, {"Say", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument);
    // One recorder serves the whole table, so the notes of the case before have to go first.
    recorder->notes.clear();
    subscriber->SkeletonEvent(c.argument);
    EXPECT_EQ(recorder->notes, c.notes);
  }
  // Covers the whole table at once, so arguments without a match and the entry without slots have
  // to pass without a logged error.
  EXPECT_TRUE(ExpectNoErrors());
}

// The template starts in the state that SetStand leaves: Stand active and Walk inactive. The first
// step of the test therefore has to change both figures.
constexpr const char* kPointer = R"({
  "name": "Pointer",
  "components": [{"type": "Velmoor.App.Artgame.ArtgameLevelSelectPointer",
                  "fields": {"_stand": {"ref": "Stand"}, "_walk": {"ref": "Walk"}}}],
  "children": [{"name": "Stand"}, {"name": "Walk", "active": false}]})";

TEST_F(SceneComponentsTest, ThePointerShowsOnlyTheFigureOfItsLastCall) {
  const Ref<Platform::GameObject> root = Load(kPointer);
  ASSERT_TRUE(root);
  auto pointer = root->GetComponent<ArtgameLevelSelectPointer>();
  // Both figures are looked up once, before the first call. Walk is inactive at this point, so the
  // lookup has to reach inactive children as well.
  const Ref<Platform::GameObject> stand = root->Transform()->Find("Stand")->GameObject();
  const Ref<Platform::GameObject> walk = root->Transform()->Find("Walk")->GameObject();
  // Each step is a member function and the state expected after it. The second SetWalk repeats the
  // first to show that the calls set a state and do not toggle it; the last one shows that the
  // pointer can walk again after standing.
  const struct {
    void (ArtgameLevelSelectPointer::*call)();
    bool standing;
  } steps[] = {{&ArtgameLevelSelectPointer::SetWalk, false},
               {&ArtgameLevelSelectPointer::SetWalk, false},
               {&ArtgameLevelSelectPointer::SetStand, true},
               {&ArtgameLevelSelectPointer::SetWalk, false}};
  int index = 0;
  for (const auto& step : steps) {
    // Three of the four steps make the same call, so the index is what tells them apart in a
    // failure message.
    SCOPED_TRACE(index++);
    (pointer.Get()->*step.call)();
    // Both figures are checked at each step, because a pointer showing both or neither would pass
    // a check of one of them.
    EXPECT_EQ(stand->ActiveSelf(), step.standing);
    EXPECT_EQ(walk->ActiveSelf(), !step.standing);
  }
}

TEST_F(SceneComponentsTest, TheMarkerRaisesPointerClickWithTheClicksData) {
  const Ref<Platform::GameObject> root = Load(R"({
    "name": "Marker",
    "components": [{"type": "Velmoor.App.Artgame.ArtgameLevelSelectItemMarker",
                    "fields": {"_levelId": 4, "_bezierPointIndex": 2}}]})");
  ASSERT_TRUE(root);
  auto marker = root->GetComponent<ArtgameLevelSelectItemMarker>();
  // The two numbers come from the template's fields, which shows that they are bound by the names
  // _levelId and _bezierPointIndex.
  EXPECT_EQ(marker->LevelId(), 4);
  EXPECT_EQ(marker->BezierPointIndex(), 2);
  // The index can be changed after loading, and the new value replaces the 2 from the template.
  marker->SetBezierPointIndex(7);
  EXPECT_EQ(marker->BezierPointIndex(), 7);

  // Addresses are collected, not copies, so that the final comparison can tell the sender's own
  // object from an equal one.
  std::vector<Platform::PointerEventData*> clicks;
  auto subscription = marker->PointerClick.Subscribe(
      [&clicks](Platform::PointerEventData& data) { clicks.push_back(&data); });
  Platform::PointerEventData data({});
  // The click goes straight to the object's handler, so the test needs no canvas, raycast or
  // input.
  EXPECT_TRUE(
      Platform::ExecuteEvents::Execute(root, data, Platform::ExecuteEvents::PointerClickHandler));
  // A vector with one element also rules out a second notification for the same click.
  EXPECT_EQ(clicks, std::vector<Platform::PointerEventData*>{&data});
  // The listener refers to the local vector, so the subscription ends before that vector goes out
  // of scope.
  subscription.Dispose();
}

// The map's figure walks from the animation's "walk" event to its "stand" event, and a feather
// rides the skeleton's mirrored bone.
constexpr const char* kMap = R"({
  "name": "Map",
  "components": [
    {"type": "Platform.Animator"},
    {"type": "Platform.SkeletonAnimator"},
    {"type": "Velmoor.App.Artgame.ArtgameSkeletonEvenSubscriber", "fields": {
      "_stringArgumentEvents": [
        {"_eventName": "Move", "_checkArgument": "walk", "_events": [[
          {"target": {"ref": "Pointer", "component": "Velmoor.App.Artgame.ArtgameLevelSelectPointer"},
           "method": "SetWalk"}]]},
        {"_eventName": "Move", "_checkArgument": "stand", "_events": [[
          {"target": {"ref": "Pointer", "component": "Velmoor.App.Artgame.ArtgameLevelSelectPointer"},
           "method": "SetStand"}]]}]}}],
  "children": [
    {"name": "Feather", "components": [{"type": "Velmoor.App.Artgame.BoneFollowerV2", "fields": {
      "skeletonRenderer": {"ref": "", "component": "Platform.SkeletonAnimator"},
      "boneName": "wing", "followZPosition": true, "followLocalScale": true,
      "initialRotation": 30, "initialScale": 1, "_flipScaleAxis": false}}]},
    {"name": "Pointer",
     "components": [{"type": "Velmoor.App.Artgame.ArtgameLevelSelectPointer",
                     "fields": {"_stand": {"ref": "Pointer/Stand"}, "_walk": {"ref": "Pointer/Walk"}}}],
     "children": [{"name": "Stand"}, {"name": "Walk", "active": false}]}]})";

TEST_F(SceneComponentsTest, AMapTemplatesAnimationEventsWalkThePointerWhileTheFeatherRides) {
  // Load is not used here, because the skeleton data has to be put on the template between loading
  // and instantiating.
  const Ref<Platform::GameObject> templ =
      Platform::DocumentLoader::LoadTemplate(kMap, "Map.prefab.json", "Map");
  ASSERT_TRUE(templ);
  // The skeleton's data, as a bundle would give it, before the copy wakes.
  templ->GetComponent<Platform::SkeletonAnimator>()->SetSkeletonDataAsset(
      Platform::SkeletonDataAsset::Create(
          Platform::SkeletonData::FromJson({{"bones",
                                             {{{"name", "root"}},
                                              {{"name", "wing"},
                                               {"parent", "root"},
                                               {"x", 2},
                                               {"y", 1},
                                               {"rotation", 170},
                                               {"scaleY", -1}}}},
                                            {"animations", {{{"name", "Walk"}, {"duration", 1}}}}},
                                           "Map")));
  const Ref<Platform::GameObject> map = Platform::Object::Instantiate(templ);
  // The clip's events name the function SkeletonEvent and pass a string. The relay compares that
  // string with _checkArgument and calls SetWalk or SetStand on the pointer. In a clip of one
  // second, "walk" is due at 0.25 s and "stand" at 0.75 s.
  map->GetComponent<Platform::Animator>()->SetRuntimeAnimatorController(
      Platform::AnimatorController::FromJson(nlohmann::json::parse(R"({
        "clips": [{"name": "Walk", "length": 1, "events": [
          {"time": 0.25, "function": "SkeletonEvent", "string": "walk"},
          {"time": 0.75, "function": "SkeletonEvent", "string": "stand"}]}],
        "layers": [{"name": "Base Layer", "states": [{"name": "Walk", "motion": "Walk"}]}]})"),
                                             "Map"));
  const Ref<Platform::GameObject> stand = map->Transform()->Find("Pointer/Stand")->GameObject();
  const Ref<Platform::GameObject> walk = map->Transform()->Find("Pointer/Walk")->GameObject();
  const Ref<Platform::Transform> feather = map->Transform()->Find("Feather");
  // Moves the feather off the bone's plane. Without this the z check below would pass even if the
  // follower never wrote z.
  feather->SetLocalPosition({0, 0, 9});

  // Five frames of 0.1 s reach about 0.5 s, past the "walk" event and well short of "stand", so
  // frame rounding cannot change the result.
  Step(5, 0.1f);
  EXPECT_TRUE(walk->ActiveSelf());
  EXPECT_FALSE(stand->ActiveSelf());
  // Directly under the skeleton: the bone's place with z 0, its own rotation less 30.
  EXPECT_NEAR(feather->LocalPosition().x, 2, 1e-4f);
  EXPECT_NEAR(feather->LocalPosition().y, 1, 1e-4f);
  EXPECT_EQ(feather->LocalPosition().z, 0.0f);
  // The bone's 170 degrees less the initial 30 give 140. DeltaAngle compares around the circle, so
  // the same rotation reported as -220 would pass too.
  EXPECT_NEAR(Platform::Mathf::DeltaAngle(feather->LocalEulerAngles().z, 140), 0, 1e-3f);
  // The bone's scaleY of -1 reaches the feather through followLocalScale, and an initialScale of 1
  // leaves its size unchanged.
  EXPECT_NEAR(feather->LocalScale().y, -1, 1e-4f);

  // Four more frames bring the clip to about 0.9 s: past "stand" at 0.75 s, but before its end at
  // 1 s, so a second "walk" cannot come in between.
  Step(4, 0.1f);
  EXPECT_TRUE(stand->ActiveSelf());
  EXPECT_FALSE(walk->ActiveSelf());
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Artgame
