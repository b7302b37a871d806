// The match-objects activity on a play field built here: two pictures (apple, bee) and two letters
// (A, B), each with its zone, connection point, animator and speaker button, inside a drawing
// area. Strokes are the items' pointer events at world points (the kit's context has no camera).
// Covered: a link and its straightening, both words, the animations 1 s apart; releases that link
// nothing (empty space, the own object, another letter with its mistake, overlapping zones); the
// points the line keeps; the link sounds; the hint's pairs, and none without a candidate;
// completion after FinishDelay; a play field without its parts.

#include "edition/english/match_objects/MarwenMatchObjectsActivity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/LineRenderer.h"
#include "tests/edition/english/EnglishTapFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::MatchObjects;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using Velmoor::Lib::Util::SimpleDraggableBehaviour;

// One object to build. The target is the key that makes two items a pair, so a picture and its
// letter carry the same one, while the group tells pictures (0) from letters (1). The order of a
// spec list matters, since tests address the items by their index in it.
struct MatchItemSpec {
  std::string name;
  std::string target;
  int group;
  Vector2 at;
};

// A test builds a template with Field, hands it to Start, draws with Stroke and then reads the
// outcome through State, Controller, Item and Placed. Stepping, recorded speech, results and ready
// counts come from the base fixture.
class MarwenMatchObjectsActivityTest : public EnglishTapTest {
 protected:
  // Pictures on the left, letters on the right, the matching letter across from its picture.
  const std::vector<MatchItemSpec> pairs = {{"Apple", "A", 0, {-3, 2}},
                                            {"Bee", "B", 0, {-3, -2}},
                                            {"LetterA", "A", 1, {3, 2}},
                                            {"LetterB", "B", 1, {3, -2}}};

  // Builds the template by hand, with the references the activity's hierarchy components need.
  // Nothing runs yet, so a test may still alter or clear a part before the field is put into the
  // pack.
  Ref<GameObject> Field(const std::vector<MatchItemSpec>& specs, int linkSounds = 0) {
    const Ref<GameObject> root = CreateObject("Field");
    const auto hierarchy = root->AddComponent<MarwenMatchObjectsHierarchy>();
    hierarchy->TutorialHand = CreateObject("Hand", root->Transform());
    const Ref<GameObject> lines = CreateObject("Lines", root->Transform());
    const Ref<GameObject> line = CreateObject("Line", lines->Transform());
    hierarchy->LineRenderer = line->AddComponent<Platform::LineRenderer>();
    // The template line is hidden, so Lines(), which counts active renderers, sees only the copies
    // drawn by strokes.
    line->SetActive(false);
    const auto zone = CreateWith<Platform::BoxCollider2D>("DrawZone", root->Transform());
    // Centred on the field's origin, the area spans x from -6 to 6 and y from -4 to 4. A point
    // such as (-2, 5) therefore lies outside it.
    zone->SetSize(Vector2(12, 8));
    hierarchy->DrawZone = zone;
    // The clips are named Link1, Link2 and so on, each a tenth of a second long (4410 samples at
    // 44100 Hz). The sound test finds them by that prefix.
    for (int i = 0; i < linkSounds; ++i)
      hierarchy->AttachLinkSounds.push_back(
          Platform::AudioClip::Create("Link" + std::to_string(i + 1), 4410, 1, 44100, false));
    for (const MatchItemSpec& spec : specs) {
      const Ref<GameObject> object = CreateObject(spec.name, root->Transform());
      object->Transform()->SetPosition(Vector3(spec.at.x, spec.at.y, 0));
      const auto item = object->AddComponent<MarwenMatchObjectsItemHierarchy>();
      item->Animator = AnimatorWith(object, {"Action"});
      const auto point = CreateWith<Platform::SpriteRenderer>("Point", object->Transform());
      // The connection points face each other: the apple at (-3, 2) gets its point at (-2, 2), and
      // the letter at (3, 2) gets one at (2, 2). The checks on straightened links and on the
      // hint's path rely on these positions.
      point->Transform()->SetLocalPosition(Vector3(spec.group == 0 ? 1.0f : -1.0f, 0, 0));
      item->PointSpriteRenderer = point;
      item->SpeakerButtonHierarchy = SpeakerButton(spec.name, object->Transform());
      item->SimpleDraggableBehaviour = object->AddComponent<SimpleDraggableBehaviour>();
      const auto itemZone = object->AddComponent<Platform::BoxCollider2D>();
      // The zone reaches one unit to each side of the object, so the apple's covers x from -4 to
      // -2 and y from 1 to 3. Neighbours in the default layout are 4 units apart vertically and do
      // not overlap.
      itemZone->SetSize(Vector2(2, 2));
      item->Zone = itemZone;
      item->GroupIndex = spec.group;
      item->Target = spec.target;
      hierarchy->Items.push_back(item);
    }
    return root;
  }
  // The field has to be in the pack before the activity runs, because the activity refers to it by
  // path only. The object names double as the words of the run, in item order.
  void Start(const Ref<GameObject>& field, float finishDelay = 8.0f) {
    commonPack->Put(FieldPath, field);
    const auto activity = Platform::Object::CreateAsset<MarwenMatchObjectsActivity>();
    activity->Id = "english_paint_1_5_match_objects";
    activity->MaxMistakes = 5;
    activity->FinishDelay = finishDelay;
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(RoomPath);
    activity->ObjectPrefab = Quarn::Engine::AssetReference<GameObject>(FieldPath);
    std::vector<std::string> words;
    for (const auto& hierarchy : field->GetComponent<MarwenMatchObjectsHierarchy>()->Items)
      words.push_back(hierarchy->GameObject()->Name());
    Run(activity, words);
    ASSERT_TRUE(State());
  }
  // Gives null when the running state is of another type. Controller() dereferences the result
  // unchecked, so it may be used only once Start has succeeded.
  std::shared_ptr<MarwenMatchObjectsActivityState> State() {
    return std::dynamic_pointer_cast<MarwenMatchObjectsActivityState>(activityState);
  }
  MarwenMatchObjectsController& Controller() { return *State()->Controller(); }
  MarwenMatchObjectsItemController& Item(int index) {
    return *Controller().Items()[static_cast<std::size_t>(index)];
  }
  // The instance's item hierarchy.
  const Ref<MarwenMatchObjectsItemHierarchy>& Placed(int index) {
    // Pointer events have to be raised on these items, not on those of the template that Field
    // returned.
    return Controller().Hierarchy()->Items[static_cast<std::size_t>(index)];
  }
  static void Raise(SimpleDraggableBehaviour::PointerEvent& event, Vector2 at) {
    Platform::PointerEventData data{Ref<Platform::EventSystem>()};
    data.SetPosition(at);
    event.Raise(data);
  }
  // A stroke from the item's own position through `points`, released at the last of them.
  void Stroke(int from, const std::vector<Vector2>& points) {
    // The list must hold at least one point, as the last one is read for the release. That last
    // point is sent as PointerUp only, so a single-point stroke is a press and a release with no
    // drag between them.
    const auto draggable = Placed(from)->SimpleDraggableBehaviour;
    const Vector3 start = Placed(from)->Transform()->Position();
    Raise(draggable->PointerDown, Vector2(start.x, start.y));
    for (std::size_t i = 0; i + 1 < points.size(); ++i) Raise(draggable->Drag, points[i]);
    Raise(draggable->PointerUp, points.back());
  }
  std::vector<Vector3> LinePoints() {
    const auto line = Controller().Line();
    // The vector is sized before the call because GetPositions fills the storage it is given.
    // Without a current line the result is empty.
    std::vector<Vector3> points(static_cast<std::size_t>(line ? line->PositionCount() : 0));
    if (line) line->GetPositions(points);
    return points;
  }
  // The lines drawn: the template's copies that are shown.
  int Lines() {
    int count = 0;
    for (const auto& line : Platform::Object::FindObjectsOfType<Platform::LineRenderer>())
      if (line->GameObject()->ActiveInHierarchy()) ++count;
    return count;
  }
  bool Acted(int index) { return Fired(Placed(index)->Animator, "Action"); }
  static Vector2 At(const MatchItemSpec& spec) { return spec.at; }
};

TEST_F(MarwenMatchObjectsActivityTest, AStrokeToItsMatchLinksBothAndStraightensIntoTheLink) {
  Start(Field(pairs));
  // The path bends on purpose, through y of 3, 1.5 and 2.2, so that the level line checked further
  // down can only come from straightening. It ends at the centre of the letter A.
  Stroke(0, {{-1, 3}, {1, 1.5f}, {2.5f, 2.2f}, {3, 2}});
  EXPECT_TRUE(Item(0).IsCompleted());
  EXPECT_TRUE(Item(2).IsCompleted());
  EXPECT_EQ(Controller().Mistakes, 0);
  EXPECT_EQ(Controller().LinksCount(), 1);
  EXPECT_TRUE(Said(WordPath("Apple")));
  EXPECT_TRUE(Said(WordPath("LetterA")));
  Step();
  EXPECT_TRUE(Acted(0)) << "the first animation fires at once";
  EXPECT_FALSE(Acted(2));
  StepSeconds(1.0f);
  EXPECT_TRUE(Acted(2)) << "the second one 1 s later";
  // From the apple's connection point (-2, 2) to the letter's (2, 2), evenly.
  const std::vector<Vector3> points = LinePoints();
  // Five points over four units lie one apart: k = 0 gives x = -2 and k = 4 gives x = 2.
  ASSERT_EQ(points.size(), 5u);
  for (std::size_t k = 0; k < points.size(); ++k) {
    EXPECT_NEAR(points[k].x, -2.0f + static_cast<float>(k), 1e-4f) << k;
    EXPECT_NEAR(points[k].y, 2.0f, 1e-4f) << k;
  }
  EXPECT_EQ(Lines(), 1) << "the line stays as the link";
  // A linked object starts no stroke.
  Stroke(0, {{3, -2}});
  EXPECT_EQ(Controller().LinksCount(), 1);
}

TEST_F(MarwenMatchObjectsActivityTest, AReleaseWithoutAMatchRemovesTheLineAndTheHintReturns) {
  struct Case {
    const char* what;
    Vector2 release;
    int mistakes;
  };
  // The first point lies in no zone, the second is the apple's own centre and the third is the
  // centre of the letter B. Only the last one is a wrong answer and counts as a mistake.
  for (const Case& c : {Case{"empty space", {0, 0}, 0}, Case{"its own object", {-3, 2}, 0},
                        Case{"another letter", {3, -2}, 1}}) {
    SCOPED_TRACE(c.what);
    Start(Field(pairs));
    Stroke(0, {{0, 1}, c.release});
    EXPECT_EQ(Controller().Mistakes, c.mistakes);
    EXPECT_FALSE(Item(0).IsCompleted());
    Step();
    EXPECT_EQ(Lines(), 0);
    EXPECT_FALSE(Controller().Line());
    Step();
    EXPECT_TRUE(Controller().Tutorial()) << "the hint is back";
    // Every case runs a state of its own, so the previous one is ended first. Lines() searches all
    // loaded objects, not just the current field.
    context->StateMachine().Stop();
    context->Dispose();
    Step();
  }
}

TEST_F(MarwenMatchObjectsActivityTest, OverlappingZonesCountTheWrongObjectAndStillLink) {
  std::vector<MatchItemSpec> specs = pairs;
  specs[3].at = {3.5f, 2};        // the letter B over the letter A's zone
  std::swap(specs[2], specs[3]);  // and first in the list
  Start(Field(specs));
  // The letter B's zone now spans x from 2.5 to 4.5 and the letter A's from 2 to 4, so 3.2 lies in
  // both. The wrong letter comes first in the list and costs the mistake, yet the matching one at
  // index 3 is still linked by the same release.
  Stroke(0, {{3.2f, 2}});
  EXPECT_EQ(Controller().Mistakes, 1);
  EXPECT_TRUE(Item(0).IsCompleted());
  EXPECT_TRUE(Item(3).IsCompleted()) << "the letter A";
  EXPECT_FALSE(Item(2).IsCompleted());
}

TEST_F(MarwenMatchObjectsActivityTest, NearPointsAndPointsOutsideTheAreaDoNotExtendTheLine) {
  Start(Field(pairs));
  const auto draggable = Placed(0)->SimpleDraggableBehaviour;
  Raise(draggable->PointerDown, {-9, 2});  // the first point, even outside the area
  Raise(draggable->Drag, {-2.9f, 2});
  Raise(draggable->Drag, {-2.85f, 2});  // 0.05 from the last one
  Raise(draggable->Drag, {-2.0f, 5});   // outside the area
  Raise(draggable->Drag, {-2.0f, 2});
  // The line is read before any release, while it still holds the raw points. Of the five events,
  // the one 0.05 from its predecessor and the one at y = 5 add nothing; x = -2 is 0.9 from the
  // last kept point and is added.
  const std::vector<Vector3> points = LinePoints();
  ASSERT_EQ(points.size(), 3u);
  EXPECT_FLOAT_EQ(points[0].x, -9.0f);
  EXPECT_FLOAT_EQ(points[1].x, -2.9f);
  EXPECT_FLOAT_EQ(points[2].x, -2.0f);
}

TEST_F(MarwenMatchObjectsActivityTest, LinksPlayTheirSoundsInOrderThenTheLastAndCompleteLater) {
  std::vector<MatchItemSpec> specs = pairs;
  // The third pair takes indices 4 and 5. With two link sounds for three links, the last link has
  // to reuse Link2.
  specs.push_back({"Cat", "C", 0, {-3, 0}});
  specs.push_back({"LetterC", "C", 1, {3, 0}});
  Start(Field(specs, 2), 5.0f);
  std::vector<std::string> played;
  auto linkPlayed = [] {
    std::vector<std::string> names;
    // Inactive sources are searched too, and rfind with position 0 tests for a prefix.
    for (const auto& source : Platform::Object::FindObjectsOfType<Platform::AudioSource>(true))
      if (source->Clip() && source->Clip()->Name().rfind("Link", 0) == 0)
        names.push_back(source->Clip()->Name());
    return names;
  };
  Stroke(0, {{3, 2}});
  EXPECT_EQ(linkPlayed(), std::vector<std::string>{"Link1"});
  Stroke(1, {{3, -2}});
  Stroke(4, {{3, 0}});
  auto links = linkPlayed();
  // The search promises no order of sources, so the names are sorted. That Link1 came first is
  // shown by the check after the first stroke.
  std::sort(links.begin(), links.end());
  EXPECT_EQ(links, (std::vector<std::string>{"Link1", "Link2", "Link2"}));
  EXPECT_EQ(readies, 1);
  EXPECT_TRUE(Said(Right1));
  // The two waits bracket the delay of 5 s: nothing is reported at 4.8 s, and the result is there
  // by 5.2 s.
  StepSeconds(4.8f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.4f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].Successful);
}

TEST_F(MarwenMatchObjectsActivityTest, TheHintJoinsAnyTwoGroupsFirstAndAMatchingPairAfterAMistake) {
  for (int seed = 0; seed < 6; ++seed) {
    SCOPED_TRACE(seed);
    // Seeding before the start makes each pass repeatable, while the different seeds let the
    // hint's random choice vary.
    Platform::Random::InitState(seed);
    Start(Field(pairs));
    Stroke(0, {{3, -2}});  // a mistake
    const auto hint =
        std::dynamic_pointer_cast<MarwenDragTutorialController>(Controller().Tutorial());
    ASSERT_TRUE(hint);
    StepSeconds(3.2f);  // shown after 3 s, still at its start
    ASSERT_TRUE(hint->TutorialHand());
    const Vector3 hand = hint->TutorialHand()->Transform()->Position();
    // Starts at one object's connection point; its pair has the same letter.
    const bool fromPicture = hand.x < 0;
    // All connection points lie at x = -2 or x = 2, so the sign of x tells which group the hand
    // starts from.
    EXPECT_NEAR(std::abs(hand.x), 2.0f, 1e-3f);
    StepSeconds(2.4f);  // moved for 2 s
    const Vector3 end = hint->TutorialHand()->Transform()->Position();
    // A hand starting at (-2, 2) has to end at (2, 2). Joining the wrong letter would end at (2,
    // -2) and fail the check on y.
    EXPECT_NEAR(end.x, fromPicture ? 2.0f : -2.0f, 1e-3f);
    EXPECT_NEAR(end.y, hand.y, 1e-3f) << "the same letter lies across";
    context->StateMachine().Stop();
    context->Dispose();
    Step();
  }
}

TEST_F(MarwenMatchObjectsActivityTest, AHintWithoutACandidateShowsNothing) {
  // An unmatched letter Z: once the apple is linked no uncompleted pair of groups is left.
  Start(Field(
      {{"Apple", "A", 0, {-3, 2}}, {"LetterA", "A", 1, {3, 2}}, {"LetterZ", "Z", 1, {3, -2}}}));
  // This leaves only the letter Z, which belongs to group 1, and a hint needs an object from each
  // of two groups.
  Stroke(0, {{3, 2}});
  EXPECT_TRUE(Item(1).IsCompleted());
  EXPECT_FALSE(Controller().Tutorial());
  StepSeconds(7.0f);
  EXPECT_FALSE(Controller().Tutorial());
  EXPECT_TRUE(results.empty()) << "an unmatched object keeps the activity open";
}

TEST_F(MarwenMatchObjectsActivityTest, AFieldWithoutItsPartsFailsItsStart) {
  const Ref<GameObject> noZone = Field(pairs);
  // The part is cleared on the template before it is put into the pack, so the activity gets a
  // field that lacks it.
  noZone->GetComponent<MarwenMatchObjectsHierarchy>()->DrawZone = {};
  commonPack->Put(FieldPath, noZone);
  const auto activity = Platform::Object::CreateAsset<MarwenMatchObjectsActivity>();
  activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(RoomPath);
  activity->ObjectPrefab = Quarn::Engine::AssetReference<GameObject>(FieldPath);
  // The state is created directly instead of through Start(), so that the exception from its start
  // can be caught here.
  context = std::make_shared<LevelMarwenStateContext>(provider, MakeLevel({activity}));
  const auto failing = context->MarwenActivityStateFactory().CreateState(activity);
  try {
    failing->Start();
    ADD_FAILURE() << "started";
  } catch (const Base::InvalidOperationException& error) {
    // The message has to name the missing part, so an error about something else does not pass.
    EXPECT_NE(error.Message().find("has no DrawZone"), std::string::npos) << error.Message();
  }
  failing->Dispose();
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
