// Number-bond plates: a half's info (side picture, number, mirrored root) and the plate's rules
// for drawing its halves as one whole plate or as half-plates.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classroom/numbers/Plate.h"
#include "classroom/numbers/PlatePart.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "tests/classroom/numbers/NumberWidgetsFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace plate_tests {

using Side = PlatePart::Side;
using Info = PlatePart::Info;
using Platform::Vector3;

// Halves and plates are wired by hand here instead of coming from a template, and the tests then
// call the plate's methods and read back what would be drawn. Pictures() reads through plate, so a
// test has to call MakePlate() first. Tests of a single half call MakeHalf() alone and leave plate
// null.
class PlateTest : public NumberWidgetsTest {
 protected:
  // A half as its template builds it: the half's visible object "Part" holding the half-plate
  // picture and the number, the mirrored "Root" at x = rootX, pictures "LeftHalf", "RightHalf".
  Ref<PlatePart> MakeHalf(const std::string& name, const Ref<Platform::Transform>& parent,
                          float rootX, Side defaultSide = Side::Left) {
    auto object = CreateObject(name, parent);
    // The object stays inactive while its fields are filled, so the half wakes at the
    // SetActive(true) below with its root, part and default info in place. Waking earlier would
    // find them empty.
    object->SetActive(false);
    auto half = BuildDoubleNumber(object->AddComponent<PlatePart>(), true);
    half->_root = CreateObject("Root", half->Transform())->Transform();
    half->_root->SetLocalPosition(Vector3(rootX, 0.25f, 0.0f));
    half->_part = CreateObject("Part", half->_root);
    // The part's offset adds to the root's: with rootX = 0.8 the part sits at (0.8, 0.25 + 1.0) =
    // (0.8, 1.25) from the half.
    half->_part->Transform()->SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
    half->_platePart = Renderer("HalfPlate", half->_part->Transform());
    half->_sprites = {Picture("LeftHalf"), Picture("RightHalf")};
    half->_collider = half->GameObject()->AddComponent<Platform::BoxCollider2D>();
    half->_defaultInfo = std::make_shared<Info>(defaultSide, 3);
    object->SetActive(true);
    return half;
  }
  void MakePlate() {
    plate = CreateWith<Plate>("Plate");
    plate->_plate = Renderer("Whole", plate->Transform());
    plate->_left = MakeHalf("Left", plate->Transform(), -0.8f);
    plate->_right = MakeHalf("Right", plate->Transform(), 0.8f, Side::Right);
    plate->_plus = CreateWith<Platform::RichTextWorld>("Plus", plate->Transform());
    // Starts from the hidden state, so a test sees just the pictures its own calls turn on.
    plate->Reset();
  }
  // Both conditions are needed because a half can be hidden in two ways: SetVisible() switches off
  // the "Part" object above the picture, while SetPlatePartVisible() disables the renderer and
  // leaves the object active.
  static bool Drawn(const Ref<Platform::SpriteRenderer>& renderer) {
    return renderer->Enabled() && renderer->GameObject()->ActiveInHierarchy();
  }
  // Whether the whole plate, the left and the right half-plate pictures are drawn.
  std::vector<bool> Pictures() const {
    return {Drawn(plate->PlateSprite()), Drawn(plate->Left()->_platePart),
            Drawn(plate->Right()->_platePart)};
  }

  Ref<Plate> plate;
};

TEST_F(PlateTest, AHalfWakesWithItsDefaultInfoAndPlace) {
  const auto parent = CreateObject("Holder")->Transform();
  // A parent away from the origin keeps local and world places apart: world x is 10 + 0.8 = 10.8,
  // while the local place stays the part's own (0, 1, 0).
  parent->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
  const auto half = MakeHalf("Half", parent, 0.8f);
  ASSERT_TRUE(half->CurrentInfo());
  EXPECT_EQ(half->CurrentInfo(), half->_defaultInfo);
  EXPECT_EQ(half->CurrentSide(), Side::Left);
  EXPECT_EQ(half->DefaultLocalPosition(), Vector3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(half->DefaultPosition(), Vector3(10.8f, 1.25f, 0.0f));
  // Waking shows nothing yet.
  EXPECT_EQ(half->CurrentNumber(), -1);
}

// The root's x takes its sign from the side and keeps its size: left gives -0.8 and right gives
// 0.8 from either start. The rows that start on the correct side matter, since simply negating x
// would pass the other two and turn -0.8 into 0.8 for a left half.
TEST_F(PlateTest, AHalfsInfoPicksItsPictureShowsItsNumberAndMirrorsItsRoot) {
  struct Case {
    Side side;
    float rootX, expectedX;
    const char* picture;
  };
  const std::vector<Case> cases = {{Side::Left, 0.8f, -0.8f, "LeftHalf"},
                                   {Side::Left, -0.8f, -0.8f, "LeftHalf"},
                                   {Side::Right, -0.8f, 0.8f, "RightHalf"},
                                   {Side::Right, 0.8f, 0.8f, "RightHalf"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " from x " + std::to_string(c.rootX));
    const auto half = MakeHalf("Half", {}, c.rootX);
    // Attached after the half has woken and before SetInfo(), so the expected {7} means exactly
    // one change notice, sent by that call.
    ChangeRecorder changes(*half);
    const auto info = std::make_shared<Info>(c.side, 7);
    half->SetInfo(info);
    EXPECT_EQ(half->CurrentInfo(), info);
    EXPECT_EQ(half->CurrentSide(), c.side);
    EXPECT_EQ(PictureName(half->_platePart), c.picture);
    EXPECT_EQ(half->_text->Text(), "7");
    EXPECT_EQ(changes.values, std::vector<std::int32_t>{7});
    EXPECT_FLOAT_EQ(half->_root->LocalPosition().x, c.expectedX);
    EXPECT_FLOAT_EQ(half->_root->LocalPosition().y, 0.25f);
  }
}

TEST_F(PlateTest, AHalfRefusesNoInfoAndSwitchesItsPartsSeparately) {
  const auto half = MakeHalf("Half", {}, 0.8f);
  // A null info is logged as an error and the half keeps the info it had.
  half->SetInfo(nullptr);
  EXPECT_TRUE(ExpectLog("no plate info", Platform::LogType::Error));
  EXPECT_EQ(half->CurrentInfo(), half->_defaultInfo);

  half->SetVisible(false);
  EXPECT_FALSE(half->Visible());
  EXPECT_FALSE(half->Part()->ActiveSelf());
  half->SetVisible(true);
  EXPECT_TRUE(half->Visible());
  // The part is made visible again first, so the disabled renderer here is the work of this switch
  // and not of SetVisible().
  half->SetPlatePartVisible(false);
  EXPECT_FALSE(half->_platePart->Enabled());
  half->SetColliderEnabled(false);
  EXPECT_FALSE(half->_collider->Enabled());
}

TEST_F(PlateTest, BothHalvesMakeAWholePlateAndOneHalfAHalfPlate) {
  MakePlate();
  EXPECT_EQ(Pictures(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(plate->Left()->Visible());
  EXPECT_FALSE(plate->Right()->Visible());

  // One half alone is drawn with its own half-plate picture.
  plate->SetInfo(std::make_shared<Info>(Side::Left, 2));
  EXPECT_TRUE(plate->Left()->Visible());
  EXPECT_EQ(Pictures(), (std::vector<bool>{false, true, false}));

  // The second half swaps both half pictures for the whole one. The halves themselves stay
  // visible, because their numbers still have to show on the joined plate.
  plate->SetInfo(std::make_shared<Info>(Side::Right, 5));
  EXPECT_TRUE(plate->Right()->Visible());
  EXPECT_EQ(Pictures(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(plate->Right()->_text->Text(), "5");

  // Taking one half away must bring back the other's picture, which joining had turned off.
  plate->SetPartUnvisible(Side::Right);
  EXPECT_FALSE(plate->Right()->Visible());
  EXPECT_EQ(Pictures(), (std::vector<bool>{false, true, false}));
}

// The same rule with the halves arriving in the opposite order: the left one must also turn off
// the half picture that the right one is already showing.
TEST_F(PlateTest, TheLeftHalfJoiningAVisibleRightHalfMakesTheWholePlate) {
  MakePlate();
  plate->SetInfo(std::make_shared<Info>(Side::Right, 4));
  EXPECT_EQ(Pictures(), (std::vector<bool>{false, false, true}));
  plate->SetInfo(std::make_shared<Info>(Side::Left, 1));
  EXPECT_EQ(Pictures(), (std::vector<bool>{true, false, false}));
  plate->SetPartUnvisible(Side::Right);
  EXPECT_EQ(Pictures(), (std::vector<bool>{false, true, false}));
}

TEST_F(PlateTest, DraggingAHalfSplitsThePlateUntilTheDragEnds) {
  MakePlate();
  plate->SetInfo(std::make_shared<Info>(Side::Left, 2));
  plate->SetInfo(std::make_shared<Info>(Side::Right, 5));
  // The drag turns the whole picture off and both half pictures on. No half is hidden by this, so
  // ending the drag can join them again with their numbers unchanged.
  plate->PartBeginDrag(Side::Left);
  EXPECT_EQ(Pictures(), (std::vector<bool>{false, true, true}));
  plate->PartEndDrag(Side::Left);
  EXPECT_EQ(Pictures(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(plate->Left()->_text->Text(), "2");

  // With the other half gone the drag draws nothing new.
  plate->SetPartUnvisible(Side::Right);
  plate->PartBeginDrag(Side::Left);
  EXPECT_EQ(Pictures(), (std::vector<bool>{false, true, false}));
  // Ending a drag must check that the other half is still there. Turning the whole picture on
  // regardless would draw a full plate for one number.
  plate->PartEndDrag(Side::Left);
  EXPECT_EQ(Pictures(), (std::vector<bool>{false, true, false}));
}

TEST_F(PlateTest, ResetHidesThePlateItsHalvesAndThePlus) {
  MakePlate();
  plate->SetPlus(true);
  plate->SetInfo(std::make_shared<Info>(Side::Left, 2));
  plate->SetInfo(std::make_shared<Info>(Side::Right, 5));
  EXPECT_TRUE(plate->Plus());
  plate->Reset();
  EXPECT_FALSE(plate->Plus());
  // Checks the renderer's own switch, so the whole picture has to be disabled itself and not
  // merely sit under an inactive object.
  EXPECT_FALSE(plate->PlateSprite()->Enabled());
  EXPECT_FALSE(plate->Left()->Visible());
  EXPECT_FALSE(plate->Right()->Visible());
}

}  // namespace plate_tests
}  // namespace Velmoor::App::Classroom::Testing
