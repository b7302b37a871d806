/*
 * Plays the crane game, where a letter is cut into slices that a tap drops onto an outline, by
 * stepping engine frames and issuing the commands that animation events and the child would issue.
 * The fixture builds the scene by hand and sets the component's fields by name; Init must then run
 * before the commands have slices to work on. A slice goes through Loading, LoadingInProgress,
 * LoadingFinished, Moving and Droping, then back to Moving after a miss or on to the next slice's
 * Loading after a hit. The tests follow this through the state, the slices' parents, the
 * animator's parameters and three event counters.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "games/alphabet/minigames/AlphabetCraneInformer.h"
#include "games/alphabet/minigames/AlphabetCraneLetterPart.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tests/games/alphabet/minigames/MinigameFixture.h"

namespace Velmoor::App::Alphabet::Testing {
namespace {

// The level flow's arguments.
CraneInitArgs FlowArgs() {
  CraneInitArgs args;
  args.Letter = "A";
  args.LetterPartsAmount = 3;
  args.StartPosition = 0.35f;
  args.EndPosition = 0.85f;
  // With the tolerance below, the zone is 0.49 to 0.69. The swing from 0.35 to 0.85 starts and
  // ends outside it, so every pass offers both a miss and a hit, which TapWhen relies on.
  args.CorrectPosition = 0.59f;
  args.CorrectPositionDelta = 0.1f;
  args.CraneVelocity = {0.3f, 1.5f};
  args.ReturnToLoadingSpeed = 0.9f;
  return args;
}

// Builds a controller with a single state and no clips, so parameters can be set and read but no
// animation event fires and the tests must issue the commands themselves. The parameters text is
// spliced into the JSON as it stands, so it has to be a complete array or the parse throws.
Ref<Platform::Animator> MakeAnimator(const Ref<Platform::GameObject>& object,
                                     const char* parameters) {
  Ref<Platform::Animator> animator = object->AddComponent<Platform::Animator>();
  animator->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(
      nlohmann::json::parse(std::string(R"({"parameters": )") + parameters +
                            R"(, "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})"),
      "Crane"));
  return animator;
}

class CraneTest : public MinigameFixture {
 protected:
  void SetUp() override {
    MinigameFixture::SetUp();
    // A skip in the base SetUp returns only from that function, so it has to be tested here before
    // the scene is built.
    if (IsSkipped()) return;
    Ref<Platform::GameObject> root = CreateObject("Crane");
    crane = root->AddComponent<AlphabetCraneInformer>();
    craneAnimator = MakeAnimator(root, R"([{"name": "Horizontal", "type": "Float"},
        {"name": "Vertical", "type": "Float"}, {"name": "Droping", "type": "Bool"},
        {"name": "MoveToStartPosition", "type": "Trigger"},
        {"name": "StartLoading", "type": "Trigger"}])");
    magnet = CreateObject("Magnet", root->Transform())->Transform();
    magnet->SetPosition({-3, 6, 0});
    outline = MakeLabel("Outline", root->Transform());
    bottomLink = CreateObject("BottomLink", root->Transform())->Transform();
    // The link lies off the origin on both axes, so the later checks prove something: the
    // outline's bottom must come to y = -1 and the help hand to x = 0.5, where an object left at
    // zero would fail.
    bottomLink->SetPosition({0.5f, -1, 0});
    letterRoot = CreateObject("LetterRoot", root->Transform())->Transform();
    winTubes = CreateObject("WinTubes", root->Transform());
    Ref<Platform::GameObject> letter = CreateObject("Letter", root->Transform());
    letterAnimator = MakeAnimator(letter, R"([{"name": "Action", "type": "Trigger"}])");

    // The slices are copies of this object. Its children's names matter, because the Init test
    // looks up "Mask" and "Clear" in each copy.
    Ref<Platform::GameObject> prototype = CreateObject("Part", root->Transform());
    Ref<AlphabetCraneLetterPart> part = prototype->AddComponent<AlphabetCraneLetterPart>();
    Ref<Platform::GameObject> mask = CreateObject("Mask", prototype->Transform());
    Ref<Platform::MeshFilter> maskFilter = mask->AddComponent<Platform::MeshFilter>();
    Ref<Platform::MeshRenderer> maskRenderer = mask->AddComponent<Platform::MeshRenderer>();
    Ref<Platform::MeshRenderer> clearRenderer =
        CreateWith<Platform::MeshRenderer>("Clear", prototype->Transform());
    SetField(part, "_letter", MakeLabel("Label", prototype->Transform()));
    SetField(part, "_maskMeshFilters", std::vector<Ref<Platform::MeshFilter>>{maskFilter});
    SetField(part, "_maskMeshRenderer", Ref<Platform::Renderer>(maskRenderer));
    SetField(part, "_clearMaskMeshRender", Ref<Platform::Renderer>(clearRenderer));

    SetField(crane, "_craneAnimator", craneAnimator);
    SetField(crane, "_letterPartPrototype", prototype);
    SetField(crane, "_letterOutline", outline);
    SetField(crane, "_letterOutlineBottomLink", bottomLink);
    SetField(crane, "_craneLetterLink", magnet);
    SetField(crane, "_letterRoot", letterRoot);
    SetField(crane, "_letterAnimator", letterAnimator);
    SetField(crane, "_winTubesRoot", winTubes);
    prototypeObject = prototype;

    handTemplate = CreateObject("HandTemplate");
    crane->SetHelpHandTemplate(handTemplate);
    crane->AllPartDropCompleted.Subscribe([this] { ++allDone; });
    crane->LetterPartDropCompleted.Subscribe([this] { ++placed; });
    crane->LetterPartDropError.Subscribe([this] { ++errors; });
  }

  // The crane publishes its sideways position as this animator parameter, on the same scale as the
  // start, end and correct positions in the arguments. Near 0 it is at the loading place.
  float Horizontal() const { return craneAnimator->GetFloat("Horizontal"); }
  bool InZone() const {
    // Repeats the correct position and tolerance of FlowArgs. Change them together, or TapWhen
    // will tap on the wrong side of the real zone.
    return AlphabetCraneInformer::IsCorrectPosition(Horizontal(), 0.59f, 0.1f);
  }

  // The template's loading animation: it asks for the slice, and once the crane has lifted it
  // and been sent to the start, reports the loading finished.
  void LoadSlice() {
    // Needs the Loading state. A failed ASSERT leaves only this helper, not the test that called
    // it, so the first failure reported is the one to read.
    crane->CommandLoadLetterPart();
    ASSERT_EQ(crane->State(), CraneState::LoadingInProgress);
    const Ref<AlphabetCraneLetterPart> part =
        crane->Parts()[static_cast<std::size_t>(crane->CurrentLetterPartIndex())];
    // Droping is also true while the crane goes down for a new slice and lifts it, not just after
    // a tap. The change of parent marks the grab and the fall of the flag marks the end of the
    // lift.
    ASSERT_TRUE(StepUntil([&] { return part->Transform()->Parent() == magnet; }));
    ASSERT_TRUE(craneAnimator->GetBool("Droping"));
    ASSERT_TRUE(StepUntil([&] { return !craneAnimator->GetBool("Droping"); }));
    Step(3);
    EXPECT_EQ(crane->State(), CraneState::LoadingInProgress);  // waits for the template
    // The command itself only reaches LoadingFinished; it takes the next frame to go on to Moving.
    crane->CommandLoadingFinished();
    Step();
    ASSERT_EQ(crane->State(), CraneState::Moving);
  }

  // Taps while the crane swings at the chosen side of the zone and waits for the drop's end.
  void TapWhen(bool inZone) {
    // The position alone is not enough: at the loading place the crane is outside the zone too,
    // and a click there is ignored. Waiting for Moving also lets this helper sit through a whole
    // loading phase.
    ASSERT_TRUE(
        StepUntil([&] { return InZone() == inZone && crane->State() == CraneState::Moving; }));
    crane->CommandClick();
    ASSERT_EQ(crane->State(), CraneState::Droping);
    // Any state other than Droping ends the wait, so a hit and a miss both return here and the
    // caller tells them apart by the counters.
    ASSERT_TRUE(StepUntil([&] { return crane->State() != CraneState::Droping; }));
  }

  Ref<AlphabetCraneInformer> crane;
  Ref<Platform::Animator> craneAnimator, letterAnimator;
  Ref<Platform::Transform> magnet, bottomLink, letterRoot;
  Ref<Platform::RichTextWorld> outline;
  Ref<Platform::GameObject> winTubes, prototypeObject, handTemplate;
  int allDone = 0, placed = 0, errors = 0;
};

TEST(CraneZone, ExactlyTheToleranceAwayCountsAsOverTheOutline) {
  struct Case {
    float x, correct, delta;
    bool expected;
  };
  // Quarters and halves are exact in binary, so 0.25 and 0.75 lie exactly 0.25 from 0.5 and really
  // test the inclusive edge. The cases with 0.1 stay well off the edge, where rounding could
  // decide: 0.35 is 0.24 away from 0.59. A zero tolerance still accepts the exact position.
  for (const Case& c : {Case{0.25f, 0.5f, 0.25f, true}, Case{0.75f, 0.5f, 0.25f, true},
                        Case{0.5f, 0.5f, 0.0f, true}, Case{0.2499f, 0.5f, 0.25f, false},
                        Case{0.7501f, 0.5f, 0.25f, false}, Case{0.59f, 0.59f, 0.1f, true},
                        Case{0.35f, 0.59f, 0.1f, false}, Case{0.85f, 0.59f, 0.1f, false}})
    EXPECT_EQ(AlphabetCraneInformer::IsCorrectPosition(c.x, c.correct, c.delta), c.expected)
        << c.x << " around " << c.correct << " ± " << c.delta;
}

TEST_F(CraneTest, InitCutsTheSlicesBottomFirstAndSitsTheOutlineOnItsLink) {
  crane->Init(FlowArgs());
  ASSERT_EQ(crane->Parts().size(), 3u);
  const Platform::Bounds text = outline->TextBounds();
  // TextBounds is relative to the label, so its world bottom is position plus centre minus half
  // the height. A text 4 high and centred on its origin would need the label at y = 1, since 1 + 0
  // - 2 = -1.
  EXPECT_NEAR(outline->Transform()->Position().y + text.Center().y - text.Extents().y,
              bottomLink->Position().y, 1e-4f);

  float lastCentre = -1e9f;
  for (int i = 0; i < 3; ++i) {
    const Ref<AlphabetCraneLetterPart> part = crane->Parts()[static_cast<std::size_t>(i)];
    // Each slice takes three neighbouring orders, mask, letter and clear: 99, 100, 101 for the
    // first and 109, 110, 111 for the second. The step of ten keeps one slice's three renderers
    // together, ahead of the next slice's.
    EXPECT_EQ(part->Letter()->SortingOrder(), 100 + 10 * i);
    EXPECT_EQ(part->Letter()->Text(), "A");
    EXPECT_EQ(part->Transform()->Parent(), letterRoot);
    const Platform::Bounds slice = part->MaskBounds();
    const Platform::Bounds whole = part->Letter()->TextBounds();
    // Every slice carries the whole letter and only its mask differs: full width, a third of the
    // height. A letter with a half-height of 1.5 gives slices of 0.5.
    EXPECT_NEAR(slice.Extents().y, whole.Extents().y / 3.0f, 1e-4f);
    EXPECT_NEAR(slice.Extents().x, whole.Extents().x, 1e-4f);
    EXPECT_GT(slice.Center().y, lastCentre) << "slice " << i << " is not above the one before";
    lastCentre = slice.Center().y;
    Ref<Platform::MeshRenderer> mask =
        part->Transform()->Find("Mask")->GetComponent<Platform::MeshRenderer>();
    Ref<Platform::MeshRenderer> clear =
        part->Transform()->Find("Clear")->GetComponent<Platform::MeshRenderer>();
    EXPECT_EQ(mask->SortingOrder(), 99 + 10 * i);
    EXPECT_EQ(clear->SortingOrder(), 101 + 10 * i);
    // SetUp gives the mask's filter no mesh, so a mesh found here was supplied by Init.
    const Ref<Platform::Mesh> quad = mask->GetComponent<Platform::MeshFilter>()->SharedMesh();
    ASSERT_TRUE(quad);
  }
  // The bottom slice starts at the text's bottom, the top one ends at its top.
  const Platform::Bounds whole = crane->Parts()[0]->Letter()->TextBounds();
  EXPECT_NEAR(crane->Parts()[0]->MaskBounds().Min().y, whole.Min().y, 1e-4f);
  EXPECT_NEAR(crane->Parts()[2]->MaskBounds().Max().y, whole.Max().y, 1e-4f);
  EXPECT_FALSE(prototypeObject->ActiveSelf());
  EXPECT_FALSE(winTubes->ActiveSelf());
  EXPECT_EQ(crane->State(), CraneState::Loading);
}

// No frame is stepped between the commands after the first Step, so each state seen is the direct
// result of a command. A frame after the accepted CommandLoadingFinished would already turn
// LoadingFinished into Moving.
TEST_F(CraneTest, CommandsMoveTheStateOnlyFromTheirOwnStates) {
  crane->Init(FlowArgs());
  Step();
  crane->CommandLoadingFinished();
  crane->CommandClick();
  EXPECT_EQ(crane->State(), CraneState::Loading);
  crane->CommandLoadLetterPart();
  EXPECT_EQ(crane->State(), CraneState::LoadingInProgress);
  crane->CommandClick();
  EXPECT_EQ(crane->State(), CraneState::LoadingInProgress);
  crane->CommandLoadingFinished();
  EXPECT_EQ(crane->State(), CraneState::LoadingFinished);
  crane->CommandLoadingFinished();
  EXPECT_EQ(crane->State(), CraneState::LoadingFinished);
}

TEST_F(CraneTest, AWholeLetterIsBuiltByTapsOverTheOutlineAndWrongTapsCostOnlyTime) {
  crane->Init(FlowArgs());
  for (int slice = 0; slice < 3; ++slice) {
    SCOPED_TRACE(slice);
    LoadSlice();
    const Ref<AlphabetCraneLetterPart> part = crane->Parts()[static_cast<std::size_t>(slice)];

    // A wrong tap before the zone: the slice goes down and up again and stays on the magnet.
    TapWhen(false);
    EXPECT_EQ(crane->State(), CraneState::Moving);
    EXPECT_EQ(errors, slice + 1);
    EXPECT_EQ(part->Transform()->Parent(), magnet);
    EXPECT_FLOAT_EQ(craneAnimator->GetFloat("Vertical"), 0.0f);

    // The hand shows while the slice is over the outline and goes when it leaves.
    ASSERT_TRUE(StepUntil([&] { return InZone(); }));
    Step();
    ASSERT_TRUE(crane->HelpHand());
    EXPECT_TRUE(crane->HelpHand()->ActiveSelf());
    EXPECT_EQ(crane->HelpHand()->Transform()->Parent(), crane->Transform());
    EXPECT_FLOAT_EQ(crane->HelpHand()->Transform()->Position().x, bottomLink->Position().x);
    // Keep this reference, as HelpHand() is empty later. It turns false once its object is
    // destroyed, so the check below proves the hand is gone and not merely hidden.
    const Ref<Platform::GameObject> hand = crane->HelpHand();
    ASSERT_TRUE(StepUntil([&] { return !InZone(); }));
    Step(2);
    EXPECT_FALSE(hand);

    TapWhen(true);
    EXPECT_EQ(placed, slice + 1);
    EXPECT_EQ(part->Transform()->Parent(), letterRoot);
    // The slice snaps into place: a tap at 0.50 and one at 0.68 both end at the outline's own
    // position.
    EXPECT_EQ(part->Transform()->Position(), outline->Transform()->Position());
    Step(2);
    EXPECT_FALSE(crane->HelpHand());
    EXPECT_EQ(crane->State(), CraneState::Loading);
    // After the last slice the index is 3, equal to the number of parts, and must no longer be
    // used to look one up.
    EXPECT_EQ(crane->CurrentLetterPartIndex(), slice + 1);
    // Back to the loading place before the next slice.
    ASSERT_TRUE(StepUntil([&] { return Horizontal() < 0.02f; }));
    Step(2);
  }
  EXPECT_TRUE(winTubes->ActiveSelf());
  EXPECT_EQ(allDone, 0);
  // The steps of 2.9 and 0.2 seconds bracket a delay of about three seconds between the finished
  // letter and its event. The extra second afterwards shows that the event is not repeated.
  StepSeconds(2.9f);
  EXPECT_EQ(allDone, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(allDone, 1);
  StepSeconds(1.0f);
  EXPECT_EQ(allDone, 1);
  // Three slices with one miss and one hit each make six. The lowering that fetches a slice is not
  // logged as a drop, or there would be nine.
  EXPECT_EQ(CountLog("Start droping"), 6);
  EXPECT_EQ(CountLog("End droping"), 6);
}

// The template's side: its loading clip calls CommandLoadLetterPart, the clip that
// MoveToStartPosition plays calls CommandLoadingFinished, and StartLoading loads again; the
// child's taps on the swing are all the rest.
TEST_F(CraneTest, TheTemplatesAnimationEventsDriveTheLoadingOfEverySlice) {
  // One round goes as follows: Load calls CommandLoadLetterPart at 0.5 s, the lifted slice sets
  // MoveToStartPosition, ToStart calls CommandLoadingFinished at 0.25 s and runs out into Swing,
  // and StartLoading returns to Load. The animator sits on the crane's own object, where the
  // events find their functions by name.
  craneAnimator->SetRuntimeAnimatorController(
      Platform::AnimatorController::FromJson(nlohmann::json::parse(R"({
        "parameters": [{"name": "Horizontal", "type": "Float"}, {"name": "Vertical", "type": "Float"},
          {"name": "Droping", "type": "Bool"}, {"name": "MoveToStartPosition", "type": "Trigger"},
          {"name": "StartLoading", "type": "Trigger"}],
        "clips": [
          {"name": "Load", "length": 1, "events": [{"time": 0.5, "function": "CommandLoadLetterPart"}]},
          {"name": "ToStart", "length": 0.5,
           "events": [{"time": 0.25, "function": "CommandLoadingFinished"}]},
          {"name": "Swing", "length": 1, "wrapMode": "Loop"}],
        "layers": [{"name": "Base", "states": [
          {"name": "Load", "motion": "Load", "transitions": [{"to": "ToStart",
            "conditions": [{"mode": "If", "parameter": "MoveToStartPosition"}]}]},
          {"name": "ToStart", "motion": "ToStart", "transitions": [{"to": "Swing", "exitTime": 1}]},
          {"name": "Swing", "motion": "Swing", "transitions": [{"to": "Load",
            "conditions": [{"mode": "If", "parameter": "StartLoading"}]}]}]}]})"),
                                             "Crane"));
  crane->Init(FlowArgs());
  for (int slice = 0; slice < 3; ++slice) {
    SCOPED_TRACE(slice);
    // No LoadSlice here: the clips do the loading while TapWhen waits for Moving.
    TapWhen(true);
    ASSERT_EQ(placed, slice + 1);
  }
  ASSERT_TRUE(StepUntil([&] { return allDone == 1; }, 600));
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(CountLog("has no receiver"), 0);
}

TEST_F(CraneTest, TheStarterRunsTheStandAloneLetterWhenItsArgumentsNameNone) {
  const CraneInitArgs args = AlphabetCraneTestStarter::DefaultArgs();
  EXPECT_EQ(args.Letter, "B");
  EXPECT_EQ(args.LetterPartsAmount, 3);
  EXPECT_FLOAT_EQ(args.ReturnToLoadingSpeed, 1.5f);
  // Init is never called by this test; the starter does it within the next frame. Its letter "B"
  // differs from the "A" of FlowArgs, which shows whose arguments were used.
  crane->GameObject()->AddComponent<AlphabetCraneTestStarter>();
  Step();
  ASSERT_EQ(crane->Parts().size(), 3u);
  EXPECT_EQ(crane->Parts()[0]->Letter()->Text(), "B");
}

}  // namespace
}  // namespace Velmoor::App::Alphabet::Testing
