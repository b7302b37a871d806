// The summative bridge, played by a scripted child on a bridge built in code: six plates 3 units
// apart, the two trays below them, each piece at local zero under its own slot.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Format.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/activities/summative/MathSummativeMakeBridge.h"
#include "classroom/numbers/Plate.h"
#include "classroom/numbers/PlatePart.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/ActivityFixture.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"

namespace Velmoor::App::Classroom::Testing {
namespace bridge_tests {

using Platform::Ref;
using Platform::Vector3;
using ResultType = ClassroomActivityResult::ResultType;
using Side = PlatePart::Side;

// The controller has one looping state and no transitions, so nothing in it reacts to DropIndex.
// The tests read the number back to see what the lesson set.
constexpr const char* kFallingHalf = R"({
  "parameters": [{"name": "DropIndex", "type": "Int"}],
  "clips": [{"name": "Stay", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Stay", "motion": "Stay"}]}]})";

class BridgeTest : public ActivityTest {
 protected:
  // Plates and tray slots share this spacing, so slot i lies straight below plate i, and plates 0
  // to 5 stand at x = 0 to 15.
  static constexpr float kPlateSpacing = 3.0f;

  void SetUp() override {
    ActivityTest::SetUp();
    // Build gives this phrase to the lesson as its task explanation, so it has to be registered
    // before the lesson is shown.
    Phrase("Bridge_Task", 0.5f);
  }
  void TearDown() override {
    // Root is null when a test never called Build. The lesson goes first, while the base fixture
    // it was built on still stands.
    if (root) Platform::Object::DestroyImmediate(root);
    ActivityTest::TearDown();
  }

  Ref<Platform::Sprite> Picture() {
    return Platform::Sprite::Create(Platform::Object::CreateAsset<Platform::Texture2D>(2, 2),
                                    Platform::Rect(0, 0, 2, 2), Platform::Vector2(0.5f, 0.5f));
  }
  // A half as the plate templates build it (see the plate widget's tests).
  Ref<PlatePart> Half(const std::string& name, const Ref<Platform::Transform>& parent,
                      float rootX, bool falls) {
    auto object = CreateObject(name, parent);
    // The half stays inactive until its fields are filled, so it is switched on only when fully
    // wired.
    object->SetActive(false);
    auto half = object->AddComponent<PlatePart>();
    for (int i = 0; i < 10; ++i) half->_numbers.push_back(Picture());
    half->_sprite = object->AddComponent<Platform::SpriteRenderer>();
    half->_ten = CreateObject("Ten", half->Transform());
    half->_tenSprite = CreateWith<Platform::SpriteRenderer>("Tens", half->_ten->Transform());
    half->_unitSprite = CreateWith<Platform::SpriteRenderer>("Units", half->_ten->Transform());
    half->_text = CreateWith<Platform::RichTextWorld>("Text", half->Transform());
    half->_root = CreateObject("Root", half->Transform())->Transform();
    // Plate halves pass -0.8 and 0.8 to stand left and right of the plate's middle; tray pieces
    // pass 0.
    half->_root->SetLocalPosition({rootX, 0.0f, 0.0f});
    half->_part = CreateObject("Part", half->_root);
    half->_platePart = CreateWith<Platform::SpriteRenderer>("HalfPlate", half->_part->Transform());
    half->_sprites = {Picture(), Picture()};
    auto collider = object->AddComponent<Platform::BoxCollider2D>();
    collider->SetSize({1.0f, 1.0f});
    half->_collider = collider;
    // Only halves on the bridge get an Animator. Tray pieces never fall, so looking for one below
    // them would find nothing.
    if (falls) Animated(CreateObject("Fall", half->_part->Transform()), kFallingHalf, "Fall");
    object->SetActive(true);
    return half;
  }

  // The lesson is shown with empty data and then plays the sum 5. The pairs 0+5 to 5+0 need six
  // plates and six pieces per tray, hence the defaults; other counts make a scene that does not
  // match its sum.
  void Build(int plates = 6, int piecesPerTray = 6) {
    root = CreateObject("Bridge lesson");
    // The root is switched on after the last field is set, and Show comes after that.
    root->SetActive(false);
    bridge = root->AddComponent<MathSummativeMakeBridge>();
    root->AddComponent<DragAndDropLogic>();
    bridge->_camera = camera;
    bridge->TaskExplanationPhrase = "Bridge_Task";
    bridge->_mossel = Animated(CreateObject("Mossel", root->Transform()), kNumberMascotController,
                               "Mossel");
    bridge->_sumText = CreateWith<Platform::RichTextWorld>("Sum", root->Transform());
    bridge->_completeFx = CreateObject("Fx", root->Transform());
    for (int j = 0; j < plates; ++j) {
      auto plateObject = CreateObject(Base::Format("Plate{0}", j), root->Transform());
      plateObject->Transform()->SetPosition({kPlateSpacing * j, 0.0f, 0.0f});
      auto plate = plateObject->AddComponent<Plate>();
      plate->_plate = CreateWith<Platform::SpriteRenderer>("Whole", plateObject->Transform());
      plate->_left = Half("Left", plateObject->Transform(), -0.8f, true);
      plate->_right = Half("Right", plateObject->Transform(), 0.8f, true);
      plate->_plus = CreateWith<Platform::RichTextWorld>("Plus", plateObject->Transform());
      bridge->_bridgePlates.push_back(plate);
    }
    for (int side = 0; side < 2; ++side) {
      for (int i = 0; i < piecesPerTray; ++i) {
        auto slot = CreateObject(Base::Format("Slot{0}_{1}", side, i), root->Transform());
        // The left tray lies at y = -5 and the right one at y = -8, both well away from the plates
        // at y = 0, so a piece resting in a tray is not near a place on the bridge.
        slot->Transform()->SetPosition({kPlateSpacing * i, -5.0f - 3.0f * side, 0.0f});
        auto piece = Half("Piece", slot->Transform(), 0.0f, false);
        piece->GameObject()->AddComponent<Velmoor::Lib::Util::DraggableObject>();
        (side == 0 ? bridge->_leftPlateParts : bridge->_rightPlateParts).push_back(piece);
      }
    }
    // The hand is made without a parent and inactive; the tutorial test looks for a hand of this
    // name under the bridge.
    helpHand = CreateObject("MovingHelpHand");
    helpHand->SetActive(false);
    bridge->_movingHelpHand = helpHand;
    root->SetActive(true);
    bridge->Show(screen, {}, DataWith());
  }

  // Piece indices run through the left tray first and then the right: with the default scene 0 to
  // 5 are left pieces and 6 to 11 right ones.
  int Value(int index) const { return bridge->PieceAt(index)->CurrentInfo()->Number; }
  // The piece of `side` carrying `value`.
  int PieceWith(Side side, int value) const {
    // The trays are dealt at random, so a piece has to be searched for by its value. For the sum 5
    // the bound is 2 * 5 + 2 = 12, both trays together. Pieces already placed are found too, and
    // -1 means no such piece, which callers must not pass on to PieceAt.
    for (int i = 0; i < 2 * bridge->_sum + 2; ++i) {
      const auto piece = bridge->PieceAt(i);
      if (piece && piece->CurrentSide() == side && Value(i) == value) return i;
    }
    return -1;
  }
  void Release(int index, const Vector3& at) {
    const auto draggable =
        bridge->PieceAt(index)->GetComponent<Velmoor::Lib::Util::BaseDraggableObject>();
    // A whole drag in one go: pick up, move to the world position, let go. The half second
    // afterwards gives the lesson time to place the piece or bring it back before the test looks.
    draggable->CallBeginDrag(Base::DateTime::Now());
    draggable->Transform()->SetPosition(at);
    draggable->CallEndDrag(Base::DateTime::Now());
    StepSeconds(0.5f);
  }
  Vector3 Place(int plate, Side side) const {
    const auto& p = bridge->_bridgePlates[static_cast<std::size_t>(plate)];
    // The target is the half's own default position, not the plate's, because the two halves of a
    // plate are separate places.
    return (side == Side::Left ? p->Left() : p->Right())->DefaultPosition();
  }
  void Put(Side side, int value, int plate) {
    // The piece is let go about 0.28 units off the place, so these drops also need the lesson to
    // accept a near miss.
    Release(PieceWith(side, value), Place(plate, side) + Vector3{0.2f, 0.2f, 0.0f});
  }
  // Plate j gets left j and right 5 − j, except the plates in `skip`.
  void BuildRight(const std::vector<int>& skipLeft = {}, const std::vector<int>& skipRight = {}) {
    for (int j = 0; j <= 5; ++j) {
      if (std::find(skipLeft.begin(), skipLeft.end(), j) == skipLeft.end()) Put(Side::Left, j, j);
      if (std::find(skipRight.begin(), skipRight.end(), j) == skipRight.end()) {
        // The skip lists name plates, not values: skipping right plates 0 and 1 leaves the right
        // pieces 5 and 4 in their tray.
        Put(Side::Right, 5 - j, j);
      }
    }
  }
  void Accept() {
    bool ended = false;
    ClassroomActivityBase::StopPlayingAllPhrases();
    // The result arrives through the callback, possibly many frames later. The bound of 900 steps
    // makes a callback that never comes fail the test instead of hanging it. ASSERT_TRUE leaves
    // only this helper, so the calling test still runs on after such a failure.
    bridge->UpdateResult([&] { ended = true; });
    for (int i = 0; i < 900 && !ended; ++i) Step();
    ASSERT_TRUE(ended);
  }
  // Starts another round on the same lesson: the tests then find full trays and whole plates. The
  // number of failures so far survives it, which the third-failure test relies on.
  void Restart() { bridge->ResetState(ResultType::Passed); }

  Ref<Platform::GameObject> root;
  Ref<Platform::GameObject> helpHand;
  Ref<MathSummativeMakeBridge> bridge;
};

TEST_F(BridgeTest, EachTrayIsDealtZeroToTheSumInRandomOrder) {
  Build();
  EXPECT_EQ(bridge->_sumText->Text(), "5");
  for (int deal = 0; deal < 3; ++deal) {
    std::vector<int> left;
    std::vector<int> right;
    for (int i = 0; i <= 5; ++i) {
      left.push_back(Value(i));
      right.push_back(Value(6 + i));
      EXPECT_EQ(bridge->PieceAt(i)->CurrentSide(), Side::Left);
      EXPECT_EQ(bridge->PieceAt(6 + i)->CurrentSide(), Side::Right);
      EXPECT_TRUE(bridge->PieceAt(i)->Visible());
    }
    // The order of a deal is not fixed, so the values are sorted first. Equality with 0 to 5 then
    // means that each value was dealt exactly once.
    std::sort(left.begin(), left.end());
    std::sort(right.begin(), right.end());
    EXPECT_EQ(left, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(right, left);
    Restart();
  }
}

// Each case builds a bridge, then compares the count of wrong plates with the verdict. A plate
// counts once, whether one half or both are missing, so "one plate empty" and "one half missing"
// both give 1.
TEST_F(BridgeTest, ABridgePassesWithAtMostOneWrongOrMissingPlate) {
  struct Case {
    const char* what;
    std::vector<int> skipLeft;
    std::vector<int> skipRight;
    // When set, right 4 goes to plate 0 and right 5 to plate 1. The sums become 0 + 4 = 4 and 1 +
    // 5 = 6, so both plates are full but wrong. Those two plates must be in skipRight, or their
    // places would already be taken.
    bool swapFirstRights;
    int wrong;
  };
  const std::vector<Case> cases = {
      {"all right", {}, {}, false, 0},
      {"one plate empty", {5}, {5}, false, 1},
      {"one half missing", {}, {5}, false, 1},
      {"two plates swapped", {}, {0, 1}, true, 2},
      {"two plates empty", {4, 5}, {4, 5}, false, 2},
  };
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The pieces of the previous case are still on the bridge; without this the next drops would
    // meet occupied places.
    Restart();
    BuildRight(c.skipLeft, c.skipRight);
    if (c.swapFirstRights) {
      Put(Side::Right, 4, 0);
      Put(Side::Right, 5, 1);
    }
    EXPECT_EQ(bridge->WrongPlates(), c.wrong);
    EXPECT_EQ(bridge->CheckResult(), c.wrong < 2 ? ResultType::Completed : ResultType::Failed);
  }
}

TEST_F(BridgeTest, APieceOnlyGoesOnAFreePlaceOfItsOwnSide) {
  Build();
  const int left0 = PieceWith(Side::Left, 0);
  Release(left0, Place(0, Side::Right));
  EXPECT_TRUE(bridge->PieceAt(left0)->Visible()) << "a left piece refuses a right place";
  // Local zero is the piece's home under its slot, so this shows that the refused piece went back.
  EXPECT_EQ(bridge->PieceAt(left0)->Transform()->LocalPosition(), Vector3{});
  EXPECT_FALSE(bridge->_bridgePlates[0]->Right()->Visible());

  Put(Side::Left, 0, 0);
  // Placing does not leave the dragged piece on the plate: the tray piece is hidden and the
  // plate's own half appears with its value.
  EXPECT_FALSE(bridge->PieceAt(left0)->Visible());
  EXPECT_TRUE(bridge->_bridgePlates[0]->Left()->Visible());
  EXPECT_EQ(bridge->_bridgePlates[0]->Left()->CurrentInfo()->Number, 0);
  const int left3 = PieceWith(Side::Left, 3);
  Release(left3, Place(0, Side::Left));
  EXPECT_TRUE(bridge->PieceAt(left3)->Visible()) << "a shown place refuses it";
  EXPECT_EQ(bridge->_bridgePlates[0]->Left()->CurrentInfo()->Number, 0);
}

TEST_F(BridgeTest, TappingAPlacedHalfSendsItHomeAndTappingATrayPieceDoesNothing) {
  Build();
  const int left2 = PieceWith(Side::Left, 2);
  // The handler takes the index of a piece, not of a plate. Further down the same index is used
  // while the piece's value shows on plate 3.
  bridge->PlateTapHandler(left2);
  StepSeconds(0.7f);
  EXPECT_TRUE(bridge->PieceAt(left2)->Visible());
  EXPECT_FALSE(bridge->IsBeginDrag()) << "nothing happened";

  Put(Side::Left, 2, 3);
  ASSERT_TRUE(bridge->_bridgePlates[3]->Left()->Visible());
  bridge->PlateTapHandler(left2);
  // The swap from plate half to tray piece is checked before any time passes; only the flight home
  // needs the wait that follows.
  EXPECT_TRUE(bridge->PieceAt(left2)->Visible());
  EXPECT_FALSE(bridge->_bridgePlates[3]->Left()->Visible());
  StepSeconds(0.7f);
  EXPECT_EQ(bridge->PieceAt(left2)->Transform()->LocalPosition(), Vector3{}) << "flown home";

  Put(Side::Left, 2, 3);
  const auto draggable =
      bridge->PieceAt(left2)->GetComponent<Velmoor::Lib::Util::BaseDraggableObject>();
  // The hidden tray piece still answers the drag. Picking it up must show it and empty the place
  // at once, before it is let go.
  draggable->CallBeginDrag(Base::DateTime::Now());
  EXPECT_TRUE(bridge->PieceAt(left2)->Visible()) << "picked up off the bridge";
  EXPECT_FALSE(bridge->_bridgePlates[3]->Left()->Visible());
  draggable->CallEndDrag(Base::DateTime::Now());
  StepSeconds(0.5f);
}

TEST_F(BridgeTest, ARightBridgeFlashesAndShowsItsPlusSigns) {
  Build();
  BuildRight();
  Accept();
  EXPECT_EQ(bridge->Result().Result, ResultType::Completed);
  for (const auto& plate : bridge->_bridgePlates) EXPECT_TRUE(plate->Plus());
  EXPECT_TRUE(bridge->_completeFx->ActiveSelf());
}

// Each round has exactly two wrong plates, the smallest number that fails. The first two failures
// must not be final; from the third on the lesson may be finished as failed.
TEST_F(BridgeTest, AWrongBridgeFallsApartAndOnlyTheThirdFailureIsTaken) {
  Build();
  for (int failure = 1; failure <= 3; ++failure) {
    SCOPED_TRACE(failure);
    BuildRight({}, {0, 1});
    Put(Side::Right, 4, 0);
    Put(Side::Right, 5, 1);
    Accept();
    EXPECT_EQ(bridge->Result().Result, ResultType::Failed);
    EXPECT_EQ(bridge->CanBeFailedComplete(), failure >= 3);
    for (const auto& plate : bridge->_bridgePlates) {
      // Plates 2 to 5 are right, yet they have to fall as well. The drop index may differ from
      // plate to plate, so only its range of 1 to 3 is checked.
      const int drop = plate->Left()->GetComponentInChildren<Platform::Animator>(true)->GetInteger(
          "DropIndex");
      EXPECT_GE(drop, 1);
      EXPECT_LE(drop, 3);
    }
    Restart();
    for (const auto& plate : bridge->_bridgePlates) {
      for (const auto& half : {plate->Left(), plate->Right()}) {
        EXPECT_EQ(half->GetComponentInChildren<Platform::Animator>(true)->GetInteger("DropIndex"),
                  0)
            << "the next bridge is whole";
      }
    }
    // Ends the coroutines still running on the bridge before the next round is built.
    bridge->StopAllCoroutines();
  }
}

TEST_F(BridgeTest, TheTutorialLeadsTheFirstTrayPieceToTheBridgeThenPointsAtAccept) {
  Build();
  // The first half second matches the length given to the task phrase in SetUp; the rest is the
  // idle time before the hand appears.
  StepSeconds(0.5f + 5.1f);
  const auto hand = bridge->Transform()->Find("MovingHelpHand");
  ASSERT_TRUE(hand && hand->GameObject()->ActiveSelf());
  const Vector3 start = bridge->_leftPlateParts[0]->DefaultPosition();
  EXPECT_NEAR(hand->Position().x, start.x, 0.1f);
  EXPECT_NEAR(hand->Position().y, start.y, 0.1f);
  StepSeconds(2.85f);
  // Six plates from x = 0 to x = 15 have their middle at 7.5. The wide tolerance allows for a hand
  // that is still moving.
  EXPECT_NEAR(hand->Position().x, 7.5f, 0.6f) << "to the middle of the bridge";
  BuildRight();
  // The last drop has already used half a second, so the hint must come between 9.5 and 11 seconds
  // after the last release.
  StepSeconds(9.0f);
  EXPECT_FALSE(NextHandShown());
  StepSeconds(1.5f);
  EXPECT_TRUE(NextHandShown());
}

TEST_F(BridgeTest, ABridgeThatDoesNotMatchItsSumIsLoggedAndPlayed) {
  Build(5, 6);
  EXPECT_TRUE(ExpectLog("The bridge for the sum 5 needs 6 plates and 6 pieces per tray; the scene "
                        "has 5 plates, 6 left and 6 right pieces.",
                        Platform::LogType::Error));
  Put(Side::Left, 0, 0);
  // Plate 0 has only its left half and the other four are empty, so all five are wrong. The sixth
  // plate that the scene lacks is not counted.
  EXPECT_EQ(bridge->WrongPlates(), 5);
  Accept();
  EXPECT_EQ(bridge->Result().Result, ResultType::Failed);
}

}  // namespace bridge_tests
}  // namespace Velmoor::App::Classroom::Testing
