// The choose-letter activity on a play field built here (three tiles on a row below a 2-unit
// drop zone): the deal (a set too short deals fewer tiles), the lock while a tile is held, a drop
// judged by the tile's origin, a tile let go outside gliding back, a tap sending a tile to the
// zone in 1 s, a wrong tile's mistake, fall and hint, the drag hint's tile and ghost, the right
// tile ending the activity 8 s after the ready signal, play fields it cannot play or that lack a
// part, and a disposed activity leaving nothing behind. And the shipped English drag level on
// the real asset manager, played by a drag to its result.

#include "edition/english/choose_letter/MarwenChooseLetterActivity.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "edition/core/MarwenGameController.h"
#include "edition/core/level/LevelMarwenState.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/render/ParticleSystem.h"
#include "tests/edition/EditionFixture.h"
#include "tests/edition/english/choose_letter/ChooseLetterFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::ChooseLetter;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// Plays the choose-letter activity from its start to its result on a play field assembled in code.
// Start builds the field, scripts the random values and runs the activity, and the small helpers
// then reach through the running controller to its tiles. Tiles are addressed in creation order,
// so index 0 is the one with the target letter, whatever its place on the row. Time is moved in
// explicit steps placed just before and just after an expected moment. Tests that loop over
// started activities dispose the context before the next round. The last test uses the shipped
// assets instead of this field.
const Vector2 ZoneCentre(0.0f, 3.0f);

class MarwenChooseLetterActivityTest : public ChooseLetterTest {
 protected:
  // The room holds one hero because Start later asserts exactly one and takes its animator for the
  // reaction checks.
  void SetUp() override {
    ChooseLetterTest::SetUp();
    const Ref<GameObject> room = CreateObject("Room");
    Hero<MarwenHeroHierarchy>("Penguin", room->Transform());
    commonPack->Put(RoomPath, room);
  }

  // `tiles` tiles 3 apart on the row y = -2, the zone a 2-unit box around (0, 3).
  Ref<MarwenChooseLetterHierarchy> MakeField(int tiles = 3) {
    const Ref<GameObject> root = CreateObject("Field");
    const auto hierarchy = root->AddComponent<MarwenChooseLetterHierarchy>();
    const Ref<GameObject> object = CreateObject("Object", root->Transform());
    // The object stands away from the origin so that a shake, and the return to exactly (5, 2),
    // can be told from a reset to zero.
    object->Transform()->SetPosition(Vector3(5.0f, 2.0f, 0.0f));
    hierarchy->ObjectAnimator = AnimatorWith(object, {"Action"});
    hierarchy->SpeakerButtonHierarchy = SpeakerButton("Word", root->Transform());
    const Ref<GameObject> commonObject = CreateObject("Common", root->Transform());
    const auto common = commonObject->AddComponent<MarwenChooseLetterCommonHierarchy>();
    hierarchy->CommonHierarchy = common;
    common->TutorialHand = CreateObject("Hand", commonObject->Transform());
    const Ref<GameObject> zone = CreateObject("Zone", commonObject->Transform());
    zone->Transform()->SetPosition(Vector3(ZoneCentre.x, ZoneCentre.y, 0.0f));
    const auto box = zone->AddComponent<Platform::BoxCollider2D>();
    // Centred on (0, 3), the box covers x from -1 to 1 and y from 2 to 4. The drop cases below are
    // chosen against these edges.
    box->SetSize(Vector2(2.0f, 2.0f));
    common->Zone = box;
    common->Fx = CreateWith<Platform::ParticleSystem>("Fx", commonObject->Transform());
    common->AudioSource = commonObject->AddComponent<Platform::AudioSource>();
    // One clip serves the four sounds, so these tests do not tell one effect from another.
    common->TakeLetterClip = common->PutCorrectLetterClip = common->PutWrongLetterClip =
        common->PedestalDisappearanceClip = clip;
    // Tile i stands at x = 3 * (i - 1), which puts Tile0, Tile1 and Tile2 at -3, 0 and 3. With 0
    // tiles the list stays empty, which the unplayable-field test relies on.
    for (int i = 0; i < tiles; ++i)
      common->Letters.push_back(MakeTile("Tile" + std::to_string(i),
                                         Vector3(3.0f * static_cast<float>(i - 1), -2.0f, 0.0f),
                                         commonObject->Transform()));
    commonPack->Put(FieldPath, root);
    return hierarchy;
  }
  // The paths given here must match those under which SetUp and MakeField put the room and the
  // field. The target is always "C"; a test that needs another one changes the returned activity
  // before running it.
  Ref<MarwenChooseLetterActivity> MakeActivity(const std::string& lettersSet = "XYZ") {
    const auto activity = Platform::Object::CreateAsset<MarwenChooseLetterActivity>();
    activity->Id = "english_drag_1_1_choose_letter";
    activity->MaxMistakes = 1;
    activity->IntroConversation = {MarwenConversationPlayer::ClipReference(WordPath("Intro"))};
    activity->FinalConversation = {MarwenConversationPlayer::ClipReference(WordPath("Final"))};
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(RoomPath);
    activity->ObjectPrefab = Quarn::Engine::AssetReference<GameObject>(FieldPath);
    activity->Target = "C";
    activity->LettersSet = lettersSet;
    return activity;
  }
  // The tiles in the order Tile1, Tile0, Tile2 (Tile1 carries the letter), the set's letters
  // (one byte each here) in reverse.
  void Start(const std::string& lettersSet = "XYZ") {
    MakeField();
    // Read as ascending sort keys for Tile0, Tile1 and Tile2, the values 0.5, 0.1 and 0.9 give the
    // order Tile1, Tile0, Tile2. They must be scripted before Run, because the deal is made during
    // the start.
    Platform::Random::Script({0.5f, 0.1f, 0.9f});
    // For "XYZ" the keys are 0.9, 0.8 and 0.7, so ascending order gives Z, Y, X. With three tiles
    // only Z and Y are dealt, after the target. The keys fall by 0.1 a letter to stay distinct.
    for (std::size_t i = 0; i < lettersSet.size(); ++i)
      Platform::Random::Script({0.9f - 0.1f * static_cast<float>(i)});
    Run(MakeActivity(lettersSet), {"Intro", "Final", "Word"});
    state = std::dynamic_pointer_cast<MarwenChooseLetterActivityState>(activityState);
    // The fatal assertions need a function returning void, and they leave only this helper, not
    // the test that called it.
    ASSERT_TRUE(state && state->Controller());
    ASSERT_EQ(state->Heroes().size(), 1u) << "the room's hero";
    penguin = state->Heroes().front()->Hierarchy()->HeroAnimator;
  }
  MarwenChooseLetterController& Controller() { return *state->Controller(); }
  // The index is the creation order, not the place on the row: 0 is Tile1 at x = 0, 1 is Tile0 at
  // x = -3, and 2 is Tile2 at x = 3.
  MarwenDraggableLetterController& Letter(std::size_t i) { return *Controller().Letters().at(i); }
  Ref<Tile> TileOf(std::size_t i) { return Letter(i).Hierarchy(); }
  Vector3 Where(std::size_t i) { return TileOf(i)->Transform()->Position(); }
  // The tile is grabbed at its origin, so the offset is zero and its origin lands on the zone's
  // centre.
  void DropInZone(std::size_t i) { DragAndDrop(TileOf(i), XY(Where(i)), ZoneCentre); }
  // The result is null both when there is no hint and when the hint is not a drag hint.
  std::shared_ptr<MarwenDragTutorialController> Hint() {
    return std::dynamic_pointer_cast<MarwenDragTutorialController>(Controller().Tutorial());
  }
  const Ref<Platform::Animator>& ObjectAnimator() {
    return Controller().Hierarchy()->ObjectAnimator;
  }

  Ref<Platform::Animator> penguin;
  std::shared_ptr<MarwenChooseLetterActivityState> state;
};

// Each row is a full start with its own set. The warning is expected only when the set, without
// the target letter, has fewer letters than the two tiles left.
TEST_F(MarwenChooseLetterActivityTest, TheDealPutsTheLetterOnARandomTileAndTheSetOnTheOthers) {
  struct Case {
    std::string set;
    std::vector<std::string> letters;  // in creation order
    bool warned;
  };
  const std::vector<Case> cases = {
      {"XYZ", {"C", "Z", "Y"}, false},   // one letter a tile, the surplus unused
      {"XCYZ", {"C", "Z", "Y"}, false},  // the letter itself is left out of the set
      {"cXYZ", {"C", "Z", "Y"}, false},  // the other case is a letter of its own
      {"XY", {"C", "Y", "X"}, false},    // just enough
      {"X", {"C", "X"}, true},           // short: fewer tiles
      {"CC", {"C"}, true},               // nothing but the letter: the target alone
  };
  for (const Case& c : cases) {
    // The warning is counted exactly, so entries of the round before must be gone.
    ClearLog();
    Start(c.set);
    std::vector<std::string> letters;
    for (const auto& letter : Controller().Letters()) letters.push_back(letter->Letter());
    EXPECT_EQ(letters, c.letters) << c.set;
    ASSERT_FALSE(letters.empty());
    EXPECT_TRUE(Letter(0).IsTarget());
    EXPECT_EQ(TileOf(0)->GameObject()->Name(), "Tile1") << "the first of the shuffled tiles";
    // Active tiles are counted on the field itself rather than through the controllers, since a
    // tile left without a letter has no controller to ask.
    int active = 0;
    for (const auto& tile : Controller().Hierarchy()->CommonHierarchy->Letters)
      active += tile->GameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, static_cast<int>(c.letters.size())) << "tiles without a letter are off";
    EXPECT_EQ(CountLog("the others are left out", Platform::LogType::Warning), c.warned ? 1 : 0)
        << c.set;
    // A short set still leaves a playable field, so the ready signal must not come at the start.
    EXPECT_EQ(readies, 0);
    context->Dispose();
  }
}

// Tile 1 is held while tile 2 is tried, so the lock must tell the holder from the rest: tile 2
// stays at (3, -2), while tile 1 goes on following the pointer.
TEST_F(MarwenChooseLetterActivityTest, APressLocksTheOtherTilesUntilTheHeldOneIsJudged) {
  Start();
  StepSeconds(1.0f);
  PressAt(TileOf(1), XY(Where(1)));
  EXPECT_FALSE(Controller().Tutorial()) << "a press disposes the hint";
  PressAt(TileOf(2), XY(Where(2)));
  DragTo(TileOf(2), Vector2(0.0f, 0.0f));
  EXPECT_EQ(Where(2), Vector3(3.0f, -2.0f, 0.0f)) << "locked";
  // Tile 1 was pressed at its origin, so the offset is zero and it stands exactly where the
  // pointer is.
  DragTo(TileOf(1), Vector2(1.0f, 0.0f));
  EXPECT_EQ(Where(1), Vector3(1.0f, 0.0f, 0.0f)) << "the held one still follows";
}

// The origin ends at the release point minus the grab offset. In the first row that is (1.4, 2.0)
// - (0.5, -0.5) = (0.9, 2.5), inside although the pointer's x is beyond 1. In the second it is
// (0.8, 3.6) - (-0.5, 0.5) = (1.3, 3.1), outside although the pointer is inside.
TEST_F(MarwenChooseLetterActivityTest, TheDropTestUsesTheTilesOriginNotThePointer) {
  struct Case {
    const char* what;
    Vector2 grab;     // the pointer's offset from the tile's origin
    Vector2 release;  // where the pointer lets go
    bool accepted;
  };
  const std::vector<Case> cases = {
      {"origin inside, pointer outside", {0.5f, -0.5f}, {1.4f, 2.0f}, true},
      {"origin outside, pointer inside", {-0.5f, 0.5f}, {0.8f, 3.6f}, false},
      {"both inside", {0.0f, 0.0f}, {0.2f, 2.8f}, true},
  };
  for (const Case& c : cases) {
    Start();
    const Vector3 start = Where(1);
    const Vector2 from = XY(start) + c.grab;
    DragAndDrop(TileOf(1), from, c.release);
    // An accepted tile has reached the centre by 0.45 s but is judged only at 0.5 s, so its
    // position is checked here, before the fall begins to move it.
    StepSeconds(0.45f);
    if (c.accepted) {
      EXPECT_LT(Vector3::Distance(Where(1), Vector3(ZoneCentre.x, ZoneCentre.y, 0.0f)), 1e-4f)
          << c.what;
    }
    StepSeconds(0.06f);
    if (!c.accepted) {
      EXPECT_EQ(Where(1), start) << c.what << ": back in 0.5 s";
    }
    // Tile 1 carries the wrong letter Z, so an accepted drop shows up as one mistake and a refused
    // one as none.
    EXPECT_EQ(Controller().Mistakes, c.accepted ? 1 : 0) << c.what;
    context->Dispose();
  }
}

// The release point (3, 0) is straight above the tile's start at (3, -2) and outside the zone, so
// the glide back shows in y alone.
TEST_F(MarwenChooseLetterActivityTest, ATileLetGoOutsideGlidesBackUnlocksAndBringsNoHint) {
  Start();
  const Vector3 start = Where(2);
  DragAndDrop(TileOf(2), XY(start), Vector2(3.0f, 0.0f));
  StepSeconds(0.25f);
  EXPECT_GT(Where(2).y, -2.0f);
  StepSeconds(0.26f);
  EXPECT_EQ(Where(2), start);
  EXPECT_EQ(Order(TileOf(2)), TileOrder);
  DragAndDrop(TileOf(1), XY(Where(1)), Vector2(-3.0f, 0.0f));
  // Checked without a time step, so the tile still stands where it was let go and has not begun to
  // glide.
  EXPECT_EQ(Where(1), Vector3(-3.0f, 0.0f, 0.0f)) << "the other tiles take presses again";
  // Eight seconds exceed the 6 s hint delay, so a hint restarted by the release would be showing
  // by now.
  StepSeconds(8.0f);
  EXPECT_FALSE(Controller().Tutorial()) << "no hint until the next wrong answer";
  EXPECT_EQ(Controller().Mistakes, 0);
}

// A tap goes through the same judgement as a drop but flies for 1 s instead of 0.5 s. The steps of
// 0.95 s and 0.07 s enclose the landing, which is when the mistake is counted.
TEST_F(MarwenChooseLetterActivityTest, ATappedWrongTileFliesInOneSecondAndCostsAMistake) {
  Start();
  TapAt(TileOf(1), XY(Where(1)));
  StepSeconds(0.95f);
  EXPECT_EQ(Controller().Mistakes, 0) << "judged when it lands";
  StepSeconds(0.07f);
  EXPECT_EQ(Controller().Mistakes, 1);
  EXPECT_TRUE(Fired(penguin, MarwenHeroController::WrongAnswer1));
  EXPECT_TRUE(Said(Wrong1));
  EXPECT_EQ(Order(TileOf(1)), TileOrder - 10) << "falling away";
  StepSeconds(0.5f);
  EXPECT_NE(ObjectAnimator()->Transform()->Position(), Vector3(5.0f, 2.0f, 0.0f)) << "shaking";
  // By now about 3.1 s have passed since the landing: the shake of the object has ended where it
  // began, and the tile has fallen 5 units from the zone's centre, to y = -2.
  StepSeconds(2.6f);
  EXPECT_LT(Vector3::Distance(ObjectAnimator()->Transform()->Position(), Vector3(5.0f, 2.0f, 0.0f)),
            1e-4f);
  EXPECT_NEAR(Where(1).y, ZoneCentre.y - 5.0f, 1e-4f);
  // The fallen tile is tapped where it lies now. The wait of 1.1 s is longer than a tap's flight,
  // so a second judgement would have been counted.
  TapAt(TileOf(1), XY(Where(1)));
  StepSeconds(1.1f);
  EXPECT_EQ(Controller().Mistakes, 1) << "a fallen tile never reacts again";
  DragAndDrop(TileOf(2), XY(Where(2)), Vector2(3.0f, 0.0f));
  EXPECT_EQ(Where(2), Vector3(3.0f, 0.0f, 0.0f)) << "the others take presses again";
}

// Follows the hint through one pass, then through two mistakes. The pick is scripted to a wrong
// tile first, which shows that the first hint does not give the answer away.
TEST_F(MarwenChooseLetterActivityTest, TheHintCarriesAnyTileUntilAMistakeThenTheTarget) {
  Start();
  ASSERT_TRUE(Hint());
  // The first hint's tile is a uniform pick among all tiles, the wrong ones too.
  Platform::Random::Script({2});
  // Starting the hint again after scripting the value makes sure that this pick uses it. The step
  // of 6.05 s passes the 6 s delay by a little, so the hand is caught at the start of its path,
  // still on the tile.
  Controller().StartTutorial(6.0f);
  StepSeconds(6.05f);
  ASSERT_TRUE(Hint() && Hint()->TutorialHand());
  EXPECT_EQ(Hint()->TutorialHand()->Transform()->Position(), Where(2));
  const Ref<GameObject> ghost = Hint()->UnderlineObject();
  ASSERT_TRUE(ghost);
  const auto ghostTile = ghost->GetComponent<Tile>();
  EXPECT_EQ(ghostTile->Title->Text(), TileOf(2)->Title->Text());
  EXPECT_LT(ghostTile->Background->Color().a, 0.1f);
  StepSeconds(0.5f);
  EXPECT_NEAR(ghostTile->Background->Color().a, 0.5f, 1e-3f) << "half opacity at most";
  // The hand ends its path at the height of the zone, and the ghost is gone half a second later.
  StepSeconds(2.0f);
  EXPECT_NEAR(Hint()->TutorialHand()->Transform()->Position().y, ZoneCentre.y, 1e-4f);
  StepSeconds(0.5f);
  EXPECT_NEAR(ghostTile->Background->Color().a, 0.0f, 1e-3f);

  // After a mistake, and after every wrong tile has fallen, only the target.
  for (std::size_t wrong : {1u, 2u}) {
    // The step of 0.51 s lets the drop land and be judged, which starts the hint's delay anew; the
    // 6.05 s after it bring the hand out. Both tile positions are read from the running field, so
    // the target's place need not be written here.
    DropInZone(wrong);
    StepSeconds(0.51f);
    StepSeconds(6.05f);
    ASSERT_TRUE(Hint() && Hint()->TutorialHand()) << wrong;
    EXPECT_EQ(Hint()->TutorialHand()->Transform()->Position(), Where(0)) << wrong;
  }
  // Two mistakes are counted though MaxMistakes is 1: passing that number does not stop the play.
  EXPECT_EQ(Controller().Mistakes, 2);
}

// The drop is judged 0.5 s after the release, and that moment sends the ready signal and starts
// the 8 s. The result is therefore due about 8.5 s after the release.
TEST_F(MarwenChooseLetterActivityTest, TheRightTileEndsTheActivityEightSecondsAfterTheReady) {
  Start();
  DropInZone(0);
  StepSeconds(0.45f);
  EXPECT_EQ(readies, 0);
  StepSeconds(0.07f);
  EXPECT_EQ(readies, 1);
  EXPECT_TRUE(Fired(ObjectAnimator(), "Action"));
  EXPECT_TRUE(RightReaction(penguin));
  EXPECT_TRUE(Said(WordPath("Final")));
  EXPECT_TRUE(Controller().Hierarchy()->CommonHierarchy->Fx->IsPlaying());
  EXPECT_FALSE(Controller().Tutorial());
  // Longer than the half second a tile takes to fade, so the alpha must be exactly zero on the
  // landed tile as well.
  StepSeconds(0.75f);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(TileOf(i)->Background->Color().a, 0.0f) << "every tile fades, the landed too";
  EXPECT_FLOAT_EQ(Controller().Hierarchy()->SpeakerButtonHierarchy->Transform()->LocalScale().x,
                  0.0f);
  PressAt(TileOf(1), XY(Where(1)));
  DragTo(TileOf(1), ZoneCentre);
  EXPECT_EQ(Where(1), Vector3(-3.0f, -2.0f, 0.0f)) << "the tiles stay locked";
  // About 7.9 s have passed since the ready signal after this step, and about 8.0 s after the
  // next, so the two checks enclose the end of the 8 s.
  StepSeconds(7.1f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.15f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].Successful);
  EXPECT_EQ(results[0].Mistakes, 0);
}

// A field without tiles or a target that is not exactly one character is logged rather than
// thrown. The ready signal comes at the start, so the player can pass on, and the pass gives
// exactly one result.
TEST_F(MarwenChooseLetterActivityTest, APlayFieldItCannotPlayOffersThePassAtOnce) {
  struct Case {
    int tiles;
    std::string target;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {0, "C", "has no letter tile on its play field"},
      {3, "", "not one character"},
      {3, "CD", "not one character"},
  };
  for (const Case& c : cases) {
    ClearLog();
    // The counter belongs to the fixture and adds up over the rounds, so it is reset for the exact
    // check below.
    readies = 0;
    MakeField(c.tiles);
    const auto activity = MakeActivity();
    activity->Target = c.target;
    Run(activity, {"Intro", "Final", "Word"});
    EXPECT_TRUE(ExpectLog(c.logged)) << c.tiles << " " << c.target;
    EXPECT_EQ(readies, 1);
    // Longer than the 6 s hint delay, which shows that no hint was scheduled for a field that
    // cannot be played.
    StepSeconds(7.0f);
    const auto running = std::dynamic_pointer_cast<MarwenChooseLetterActivityState>(activityState);
    ASSERT_TRUE(running && running->Controller());
    EXPECT_FALSE(running->Controller()->Tutorial());
    context->Signals().InvokePassButtonClicked();
    EXPECT_EQ(results.size(), 1u);
    results.clear();
    context->Dispose();
  }
}

// A missing part is an error in the content, so Start must throw and name both the part and the
// prefab's path. Letters are numbered from 1 in the message: removing Letters[1] is reported as
// letter 2.
TEST_F(MarwenChooseLetterActivityTest, AMissingTemplateOrSceneComponentFailsTheStartNamingIt) {
  struct Case {
    const char* part;
    std::function<void(MarwenChooseLetterHierarchy&)> remove;
  };
  const std::vector<Case> cases = {
      {"ObjectAnimator", [](auto& h) { h.ObjectAnimator = nullptr; }},
      {"CommonHierarchy", [](auto& h) { h.CommonHierarchy = nullptr; }},
      {"Zone", [](auto& h) { h.CommonHierarchy->Zone = nullptr; }},
      {"letter 2 has no MarwenDraggableLetterHierarchy",
       [](auto& h) { h.CommonHierarchy->Letters[1] = nullptr; }},
      {"letter 1 has no Title", [](auto& h) { h.CommonHierarchy->Letters[0]->Title = nullptr; }},
      {"letter 3 has no Background",
       [](auto& h) { h.CommonHierarchy->Letters[2]->Background = nullptr; }},
      {"letter 1 has no SortingGroup",
       [](auto& h) { h.CommonHierarchy->Letters[0]->SortingGroup = nullptr; }},
      {"letter 2 has no SimpleDraggableBehaviour",
       [](auto& h) { h.CommonHierarchy->Letters[1]->SimpleDraggableBehaviour = nullptr; }},
  };
  context = std::make_shared<LevelMarwenStateContext>(provider, MakeLevel({MakeActivity()}));
  for (const Case& c : cases) {
    // A new field takes the place of the one before under the same path, so each case lacks just
    // its own part.
    c.remove(*MakeField());
    auto failing = context->MarwenActivityStateFactory().CreateState(MakeActivity());
    try {
      // The state is created and started by hand, so the exception reaches the catch below.
      // Another exception type would not be caught there and would fail the test.
      failing->Start();
      ADD_FAILURE() << c.part << ": started";
    } catch (const Base::InvalidOperationException& error) {
      EXPECT_NE(error.Message().find(c.part), std::string::npos) << error.Message();
      EXPECT_NE(error.Message().find(FieldPath), std::string::npos) << error.Message();
    }
    // Dispose has to cope with a state whose start broke off halfway.
    failing->Dispose();
  }
  // A prefab without the hierarchy component at its root must fail too. Only the type of the
  // exception is checked here.
  commonPack->Put(FieldPath, CreateObject("Bare"));
  auto failing = context->MarwenActivityStateFactory().CreateState(MakeActivity());
  EXPECT_THROW(failing->Start(), Base::InvalidOperationException);
  failing->Dispose();
  const auto missing = MakeActivity();
  missing->ObjectPrefab = Quarn::Engine::AssetReference<GameObject>("Assets/Nowhere.prefab");
  failing = context->MarwenActivityStateFactory().CreateState(missing);
  try {
    failing->Start();
    ADD_FAILURE() << "started";
  } catch (const Base::Exception& error) {
    EXPECT_NE(error.Message().find("Assets/Nowhere.prefab"), std::string::npos) << error.Message();
  }
  failing->Dispose();
}

// Stops the activity at its busiest: the hint has been shown, a wrong tile has landed and is
// falling, and the right tile is on its flight to the zone.
TEST_F(MarwenChooseLetterActivityTest, ADisposedActivityLeavesNoTweenTimerPlaybackOrObject) {
  const int tweensBefore = Platform::Tweens::TotalActiveTweens();
  Start();
  StepSeconds(6.2f);
  ASSERT_TRUE(Hint() && Hint()->UnderlineObject());
  const Ref<GameObject> ghost = Hint()->UnderlineObject();
  TapAt(TileOf(1), XY(Where(1)));
  StepSeconds(1.1f);
  DropInZone(0);
  const Ref<GameObject> clone = Controller().Hierarchy()->GameObject();
  // The right tile was let go without a further time step, so its landing is still ahead and must
  // never be judged.
  context->StateMachine().Stop();
  // Destroyed objects go away at the end of a frame, so frames must pass before the references
  // read as null.
  Step(2);
  EXPECT_FALSE(clone);
  EXPECT_FALSE(ghost);
  EXPECT_EQ(Platform::Tweens::TotalActiveTweens(), tweensBefore);
  EXPECT_FALSE(player->PreviousConversation());
  // The drop would have ended the activity 0.5 s + 8 s = 8.5 s after the release; 9 s without a
  // result shows that no timer survived.
  StepSeconds(9.0f);
  EXPECT_TRUE(results.empty());
}

using EnglishDragShippedTest = EditionTest;

// Finds the section by its id, starts its first level and expects the choose-letter activity to be
// running. After the right tile it waits for the activity to end by itself, then passes the rest
// to reach the level's result.
TEST_F(EnglishDragShippedTest, ChooseLetterPlaysOnItsShippedFieldToTheLevelsResult) {
  PrepareShipped();
  Start("marwen_english");
  ASSERT_TRUE(Provider() && Provider()->MarwenDescription());
  SectionRef section;
  for (const auto& candidate : Provider()->MarwenDescription()->Sections)
    if (candidate->Id == "english_drag") section = candidate;
  ASSERT_TRUE(section);
  Controller()->InvokeStartSection(section);
  Step();
  Controller()->InvokeStartLevel(section, section->Levels.at(0));
  Wait(1.0f);
  const auto level = std::dynamic_pointer_cast<LevelMarwenState>(Controller()->CurrentState());
  ASSERT_TRUE(level && level->Context());
  const auto choose = std::dynamic_pointer_cast<MarwenChooseLetterActivityState>(
      level->Context()->StateMachine().State());
  ASSERT_TRUE(choose && choose->Controller());
  const auto& letters = choose->Controller()->Letters();
  ASSERT_EQ(letters.size(), 3u);
  const auto& zone = choose->Controller()->Hierarchy()->CommonHierarchy->Zone;
  // The shipped level's camera turns screen points into world points: the tile is moved by the
  // controller's own entry operations, in world points.
  auto& target = *letters.front();
  // Pressing at the start position gives a zero offset, so the drag puts the tile's origin exactly
  // on the zone. The release point may be zero because the drop is judged by the origin.
  target.OnHandlePointerDown(target.StartPosition());
  target.OnHandleDrag(zone->Transform()->Position());
  target.OnHandlePointerUp(Vector3::Zero(), true);
  // Covers the 0.5 s flight, after which the voice files are being loaded.
  Wait(0.6f);
  EXPECT_TRUE(Logged("Loaded at path Assets/AssetBundle/Marwen/ChooseLetter/Voices/English/"));
  Wait(8.5f);
  // The level's other activities are passed.
  for (int i = 0; i < 10 && level->Context()->StateMachine().State(); ++i) {
    level->Context()->Signals().InvokePassButtonClicked();
    Wait(0.5f);
  }
  EXPECT_TRUE(level->ResultViewController()) << "the result view after the last activity";
  // The completion is polled for at most 20 * 0.5 s = 10 s, since it is logged some time after the
  // result view appears.
  for (int i = 0; i < 20 && !Logged("Level completed english_drag.english_drag_1"); ++i) Wait(0.5f);
  EXPECT_TRUE(Logged("Level completed english_drag.english_drag_1"));
  EXPECT_FALSE(Logged("Error loading AudioClip"));
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
