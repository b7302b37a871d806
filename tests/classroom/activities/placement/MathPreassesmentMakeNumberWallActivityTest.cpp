// The placement test's number wall: the deck and the belt, drops from the belt and along the
// wall, flights back, the judgement the mistakes analyzer reads, bad scenes and the hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/Format.h"
#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/placement/MathPreassesmentMakeNumberWallActivity.h"
#include "classroom/level/PreassesmentActivityAnalyzerBase.h"
#include "classroom/numbers/Plate.h"
#include "classroom/numbers/PlatePart.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/ActivityFixture.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"
#include "tests/classroom/level/LevelRunnerFakes.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;
using ResultType = ClassroomActivityResult::ResultType;
using NumberWallLesson = MathPreassesmentMakeNumberWallActivity;
using Side = PlatePart::Side;
using Info = PlatePart::Info;

// Distance between neighbours on the belt. Seven halves starting at -6 stand at -6, -4 and so on
// up to 6, one unit inside the limit of 7 that Build gives the rows.
constexpr float kNumberWallStep = 2.0f;
constexpr int kNumberWallPlates = 3;

// Plates 0, 1 and 2 stand at x = -6, 0 and 6, at height 6. The belt lies at -4, so a drop on the
// wall cannot be mistaken for one on the belt.
Vector3 NumberWallPlateAt(int k) { return {6.0f * static_cast<float>(k) - 6.0f, 6.0f, 0.0f}; }

// Builds the whole lesson in code, with a camera, a belt of two layouts, three wall plates and one
// spare half. The tests then drag halves by calling the drag events directly and step time by
// hand. They read the outcome from the lesson's deck, its conveyor halves, its wall places and the
// set of blocks that currently hold the belt still.
class NumberWallTest : public ActivityTest {
 protected:
  Ref<Platform::Sprite> Picture(const std::string& name) {
    auto sprite =
        Platform::Sprite::Create(Platform::Object::CreateAsset<Platform::Texture2D>(2, 2),
                                 Platform::Rect(0, 0, 2, 2), Platform::Vector2(0.5f, 0.5f));
    sprite->SetName(name);
    return sprite;
  }
  // A half as its template builds it: the visible "Part" carries the draggable and the collider.
  Ref<PlatePart> MakeHalf(const std::string& name, const Ref<Platform::Transform>& parent,
                          Side side, bool withPart = true) {
    auto object = CreateObject(name, parent);
    // The object stays inactive while its fields are filled in, so that nothing tied to activation
    // meets a half without its sprites or default value. A new field has to be set before the
    // SetActive(true) at the end.
    object->SetActive(false);
    auto half = object->AddComponent<PlatePart>();
    half->_numbers.clear();
    for (int d = 0; d < 10; ++d) half->_numbers.push_back(Picture(std::to_string(d)));
    half->_sprite = object->AddComponent<Platform::SpriteRenderer>();
    half->_ten = CreateObject("Ten", half->Transform());
    half->_tenSprite = CreateWith<Platform::SpriteRenderer>("Tens", half->_ten->Transform());
    half->_unitSprite = CreateWith<Platform::SpriteRenderer>("Units", half->_ten->Transform());
    half->_root = CreateObject("Root", half->Transform())->Transform();
    // The two halves of a plate share its position and differ in this offset, 0.8 to either side.
    // That keeps the left and right drop points of one plate 1.6 apart.
    half->_root->SetLocalPosition({side == Side::Left ? -0.8f : 0.8f, 0.0f, 0.0f});
    // Without the part a half has neither a draggable nor a collider, and _part, _platePart and
    // _collider stay unset. DragOf would find nothing on such a half, so no test may drag it.
    if (withPart) {
      half->_part = CreateObject("Part", half->_root);
      half->_platePart = CreateWith<Platform::SpriteRenderer>("HalfPlate", half->_part->Transform());
      half->_part->AddComponent<Velmoor::Lib::Util::DraggableObject>();
      half->_collider = half->_part->AddComponent<Platform::BoxCollider2D>();
    }
    half->_sprites = {Picture("LeftHalf"), Picture("RightHalf")};
    half->_defaultInfo = std::make_shared<Info>(side, 0);
    object->SetActive(true);
    return half;
  }

  void SetUp() override {
    ActivityTest::SetUp();
    Build();
  }

  // Can run a second time within one test: it overwrites root, lesson, templates and scroll, so
  // the caller has to deactivate the earlier root first. The flag reaches just the conveyor
  // template; the wall halves and the spare half are built with their part in either case.
  void Build(bool halfWithPart = true) {
    root = CreateObject("Number wall lesson");
    root->SetActive(false);
    lesson = root->AddComponent<NumberWallLesson>();
    lesson->_camera = camera;
    lesson->_gates = Animated(CreateObject("Gates", root->Transform()), kNumberGatesController,
                              "Gates");
    lesson->_mossel = Animated(CreateObject("Mossel", root->Transform()), kNumberMascotController,
                               "Mossel");
    // Both hands are made outside the lesson root and switched off. The hand test looks for
    // "MovingHand" beneath the lesson, so it sees the hand once the lesson has brought it there.
    lesson->_helpHand = CreateObject("HelpHand");
    lesson->_helpHand->SetActive(false);
    lesson->_movingHelpHand = CreateObject("MovingHand");
    lesson->_movingHelpHand->SetActive(false);
    lesson->_sumText = CreateWith<Platform::RichTextWorld>("Sum", root->Transform());
    // The height matters to the hand test: its path ends 5 below this text, at y = 4.
    lesson->_sumText->Transform()->SetPosition({0.0f, 9.0f, 0.0f});
    lesson->_completed = CreateObject("Completed", root->Transform());

    templates = CreateObject("Templates");
    // An inactive parent keeps the templates out of play even though MakeHalf switches each half
    // on at its end.
    templates->SetActive(false);
    lesson->_conveyorPlatePartPrefab =
        MakeHalf("Half", templates->Transform(), Side::Left, halfWithPart)->GameObject();
    lesson->_conveyorItemPrefab = CreateObject("Segment", templates->Transform());

    auto belt = CreateObject("Belt", root->Transform());
    belt->Transform()->SetPosition({0.0f, -4.0f, 0.0f});
    scroll = belt->AddComponent<Scroll2D>();
    scroll->_horizontal = true;
    auto rows = CreateObject("Rows", belt->Transform());
    scroll->_content = rows->Transform();
    // Halves and belt segments are laid out by two components on the same "Rows" object, with the
    // same scroll, step, start and limit. One moving transform therefore carries both, and RowX
    // can read the belt's travel from either layout.
    for (auto* row : {&lesson->_conveyorPlatePartsLayout, &lesson->_conveyorItemsLayout}) {
      *row = rows->AddComponent<HorizontalLoopLayoutGroup2D>();
      (*row)->_scroll = scroll;
      (*row)->_step = kNumberWallStep;
      (*row)->_startX = -6.0f;
      (*row)->_maxDelta = 7.0f;
    }
    lesson->_conveyorScroll = scroll;

    for (int k = 0; k < kNumberWallPlates; ++k) {
      // Each plate gets its own pair of halves with default number 0, and its order in _wallPlates
      // is the plate index that PlaceOf and the tests count by.
      auto plate = CreateWith<Plate>(Base::Format("Plate{0}", k), root->Transform());
      plate->Transform()->SetPosition(NumberWallPlateAt(k));
      plate->_plate = CreateWith<Platform::SpriteRenderer>("Whole", plate->Transform());
      plate->_left = MakeHalf("Left", plate->Transform(), Side::Left);
      plate->_right = MakeHalf("Right", plate->Transform(), Side::Right);
      plate->_plus = CreateWith<Platform::RichTextWorld>("Plus", plate->Transform());
      lesson->_wallPlates.push_back(plate);
    }
    lesson->_fakePlatePart = MakeHalf("Fake", root->Transform(), Side::Left);
    // Parked at belt height, to the right of the last half at x = 6. The lesson uses it to carry a
    // displaced value that no belt half can take back.
    lesson->_fakePlatePart->Transform()->SetPosition({12.0f, -4.0f, 0.0f});
    // Activation comes last, when the belt, the plates and the spare half are all wired.
    root->SetActive(true);
  }

  // The extra step lets the first frame run, so tests start measuring from a belt that is already
  // laid out. Calling Show again on the same lesson deals a new deck and empties the wall.
  void Show() {
    lesson->Show(screen, {}, DataWith());
    Step();
  }
  // Wall place p's drop point.
  Vector3 Place(int p) const {
    // Uses the default position rather than the current one, so the drop point stays put even
    // while the half at that place is being dragged or flying.
    const auto& part = lesson->WallPlaces()[static_cast<std::size_t>(p)];
    return part->DefaultPosition();
  }
  // The search includes inactive children, so the draggable is found on a half whose visible part
  // is switched off, such as a gap on the belt or an empty wall place.
  static Ref<Velmoor::Lib::Util::BaseDraggableObject> DragOf(const Ref<PlatePart>& half) {
    return half->GetComponentInChildren<Velmoor::Lib::Util::BaseDraggableObject>(true);
  }
  // Plays a whole drag in one go: pick up, jump to the target, let go, then wait. A half lands
  // about 0.43 seconds after release, so the default second covers the landing and a refused
  // half's flight home. Tests that want to catch the displaced value in the air pass 0.5 instead.
  void Release(const Ref<PlatePart>& half, const Vector3& at, float landing = 1.0f) {
    auto drag = DragOf(half);
    drag->CallBeginDrag(Base::DateTime::Now());
    drag->Transform()->SetPosition(at);
    drag->CallEndDrag(Base::DateTime::Now());
    StepSeconds(landing);
  }
  // The visible conveyor half of that side nearest the belt's right end (before `before`):
  // it rides a few seconds before it wraps and takes another value.
  int ShownHalf(Side side, int before = 7) const {
    // Scans indices downwards from before - 1, which means right to left as long as no half has
    // wrapped, so call it soon after Show. It returns -1 when nothing matches. Passing that -1
    // back in as the limit skips the loop and gives -1 again, which is what CommonSide relies on.
    const auto& halves = lesson->ConveyorHalves();
    for (int i = before - 1; i >= 0; --i) {
      if (halves[static_cast<std::size_t>(i)]->Visible() &&
          halves[static_cast<std::size_t>(i)]->CurrentSide() == side)
        return i;
    }
    return -1;
  }
  // The side with at least two halves on the belt (seven halves: one side has four).
  Side CommonSide() const { return ShownHalf(Side::Left, ShownHalf(Side::Left)) >= 0 ? Side::Left : Side::Right; }
  // Wall places are numbered with the left halves first: plates 0 to 2 give places 0 to 2 on the
  // left and 3 to 5 on the right. The right half of plate 1 is place 4.
  int PlaceOf(Side side, int plate) const {
    return side == Side::Left ? plate : kNumberWallPlates + plate;
  }
  // Falls as the belt runs, because the row moves to the left.
  float RowX() const { return lesson->_conveyorPlatePartsLayout->Transform()->LocalPosition().x; }
  // Turns a value into a short key such as "L7" or "R10". Comparing infos through it compares side
  // and number, whereas comparing the shared pointers asks whether they are the same object.
  static std::string Text(const Info& info) {
    return Base::Format("{0}{1}", info.Side == Side::Left ? "L" : "R", info.Number);
  }
  // A multiset keeps duplicates, so a value dealt twice shows up as a difference instead of
  // vanishing as it would in a set.
  std::multiset<std::string> DeckValues() const {
    std::multiset<std::string> values;
    for (const auto& entry : lesson->Deck()) values.insert(Text(*entry));
    return values;
  }
  // Steps until the lesson reports that it is done, for at most 900 frames, which is 15 seconds at
  // sixty frames a second. A false return means that the callback did not come in that time.
  bool Accept() {
    bool done = false;
    lesson->UpdateResult([&done] { done = true; });
    for (int i = 0; i < 900 && !done; ++i) Step();
    return done;
  }

  Ref<Platform::GameObject> root;
  Ref<Platform::GameObject> templates;
  Ref<NumberWallLesson> lesson;
  Ref<Scroll2D> scroll;
};

TEST_F(NumberWallTest, TheDeckHoldsBothHalvesOfEveryNumberAndTheBeltTakesTheFirstSeven) {
  Show();
  std::multiset<std::string> all;
  // Numbers 0 to 10 with two sides each make 11 * 2 = 22 entries.
  for (int n = 0; n <= 10; ++n) {
    all.insert(Base::Format("L{0}", n));
    all.insert(Base::Format("R{0}", n));
  }
  EXPECT_EQ(lesson->Deck().size(), 22u);
  EXPECT_EQ(DeckValues(), all);
  ASSERT_EQ(lesson->ConveyorHalves().size(), 7u);
  for (int k = 0; k < 7; ++k) {
    const auto& half = lesson->ConveyorHalves()[static_cast<std::size_t>(k)];
    EXPECT_TRUE(half->Visible());
    // Pointer comparison on purpose: after the first show a belt half holds the very deck entry,
    // in deck order, not merely an equal value.
    EXPECT_EQ(half->CurrentInfo(), lesson->Deck()[static_cast<std::size_t>(k)]) << k;
  }
  EXPECT_EQ(lesson->FindFirstConveyorPlatePart(), 0);
  EXPECT_EQ(lesson->_conveyorItemsLayout->ChildrenCount(), 7);

  // A second show deals again from the leftmost half, whichever that is now.
  StepSeconds(1.0f);  // 3 units: half 0 wrapped to the right end
  const int first = lesson->FindFirstConveyorPlatePart();
  EXPECT_EQ(first, 1);
  // The halves keep their places on the belt, so the new deal starts at half 1 and goes round:
  // deck entries 0 to 5 go to halves 1 to 6, and entry 6 goes to half 0, since (1 + 6) % 7 = 0.
  lesson->Show(screen, {}, DataWith());
  EXPECT_EQ(lesson->Deck().size(), 22u);
  for (int k = 0; k < 7; ++k) {
    const auto& half = lesson->ConveyorHalves()[static_cast<std::size_t>((first + k) % 7)];
    EXPECT_EQ(Text(*half->CurrentInfo()), Text(*lesson->Deck()[static_cast<std::size_t>(k)])) << k;
  }
}

TEST_F(NumberWallTest, TheBeltRunsThreeUnitsASecondAndWaitsWhileAHalfIsHeld) {
  Show();
  const float start = RowX();
  StepSeconds(1.0f);
  // At sixty frames a second one step moves the row 0.05, so the tolerance of 0.1 allows for two
  // frames.
  EXPECT_NEAR(RowX() - start, -3.0f, 0.1f);

  // Half 3 starts at x = 0 and is near -3 after the first second. It stays clear of the wrap at
  // the left end for the whole test, so its visibility at the end is not affected by a new value.
  const auto half = lesson->ConveyorHalves()[3];
  auto drag = DragOf(half);
  drag->CallBeginDrag(Base::DateTime::Now());
  EXPECT_FALSE(lesson->MovingBlocks().empty());
  const float held = RowX();
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(RowX(), held) << "still while held";
  // Far from every wall place, so the drop is refused and the half has to fly back.
  drag->Transform()->SetPosition({30.0f, 30.0f, 0.0f});
  drag->CallEndDrag(Base::DateTime::Now());
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(RowX(), held) << "still while it flies home";
  StepSeconds(0.7f);
  EXPECT_TRUE(lesson->MovingBlocks().empty());
  // More than one unit at three a second needs over a third of a second of running, so the flight
  // home must end well before the last 0.7 seconds are up.
  EXPECT_LT(RowX(), held - 1.0f) << "running again";
  EXPECT_TRUE(half->Visible());
}

TEST_F(NumberWallTest, HalvesGoOnlyToPlacesOfTheirSide) {
  Show();
  const int left = ShownHalf(Side::Left);
  const int right = ShownHalf(Side::Right);
  ASSERT_GE(left, 0);
  ASSERT_GE(right, 0);
  // The reference is copied because the same half is dragged twice: first to the wrong side, then
  // to the right one.
  const auto leftHalf = lesson->ConveyorHalves()[static_cast<std::size_t>(left)];
  Release(leftHalf, Place(PlaceOf(Side::Right, 0)));
  EXPECT_TRUE(leftHalf->Visible()) << "refused: back on the belt";
  EXPECT_FALSE(lesson->WallPlaces()[static_cast<std::size_t>(PlaceOf(Side::Right, 0))]->Visible());
  // A copy of the value, not of the pointer, so that it can still be compared after the half has
  // given its value away.
  const Info value = *leftHalf->CurrentInfo();

  Release(leftHalf, Place(PlaceOf(Side::Left, 0)));
  EXPECT_FALSE(leftHalf->Visible()) << "a gap on the belt";
  const auto& place = lesson->WallPlaces()[static_cast<std::size_t>(PlaceOf(Side::Left, 0))];
  EXPECT_TRUE(place->Visible());
  EXPECT_EQ(Text(*place->CurrentInfo()), Text(value));
  EXPECT_TRUE(lesson->MovingBlocks().empty());

  // Along the wall: not onto its own place, not across; onto a free place of its side.
  const auto wallHalf = lesson->WallPlaces()[static_cast<std::size_t>(PlaceOf(Side::Left, 0))];
  Release(wallHalf, Place(PlaceOf(Side::Left, 0)));
  // Two refused drops in a row, checked together afterwards: the value must still be at its first
  // place and the right-hand place must still be empty.
  Release(wallHalf, Place(PlaceOf(Side::Right, 1)));
  EXPECT_TRUE(wallHalf->Visible());
  EXPECT_FALSE(lesson->WallPlaces()[static_cast<std::size_t>(PlaceOf(Side::Right, 1))]->Visible());
  Release(wallHalf, Place(PlaceOf(Side::Left, 2)));
  EXPECT_FALSE(wallHalf->Visible());
  const auto& moved = lesson->WallPlaces()[static_cast<std::size_t>(PlaceOf(Side::Left, 2))];
  EXPECT_TRUE(moved->Visible());
  EXPECT_EQ(Text(*moved->CurrentInfo()), Text(value));
}

TEST_F(NumberWallTest, AReplacedWallValueFliesBackIntoItsGap) {
  Show();
  // Both halves must fit the same wall place, so they have to share a side.
  const Side side = CommonSide();
  const int a = ShownHalf(side);
  const int b = ShownHalf(side, a);
  const auto halfA = lesson->ConveyorHalves()[static_cast<std::size_t>(a)];
  const auto halfB = lesson->ConveyorHalves()[static_cast<std::size_t>(b)];
  const Info valueA = *halfA->CurrentInfo();
  const Info valueB = *halfB->CurrentInfo();
  const int place = PlaceOf(side, 1);
  // The first half leaves a gap at index a and its value sits on the middle plate, ready to be
  // displaced by the second.
  Release(halfA, Place(place));
  ASSERT_FALSE(halfA->Visible());

  auto drag = DragOf(halfB);
  drag->CallBeginDrag(Base::DateTime::Now());
  drag->Transform()->SetPosition(Place(place));
  drag->CallEndDrag(Base::DateTime::Now());
  StepSeconds(0.5f);  // landed: the old value takes off from the wall
  EXPECT_TRUE(halfA->Visible()) << "the gap shows again";
  EXPECT_FALSE(halfB->Visible());
  // The block carries the index of the gap being refilled, a, and not that of the half just
  // dropped, b.
  EXPECT_TRUE(lesson->MovingBlocks().contains(a)) << "the belt waits for the flight";
  const float waiting = RowX();
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(RowX(), waiting);
  StepSeconds(0.5f);
  EXPECT_TRUE(lesson->MovingBlocks().empty());
  // The old value returns to the half it came from, although b's gap is now free as well. It goes
  // back onto a half rather than into the deck, so the deck size does not change.
  EXPECT_EQ(Text(*halfA->CurrentInfo()), Text(valueA));
  EXPECT_EQ(Text(*lesson->WallPlaces()[static_cast<std::size_t>(place)]->CurrentInfo()),
            Text(valueB));
  EXPECT_EQ(lesson->Deck().size(), 22u);
}

TEST_F(NumberWallTest, AWallHalfMovedOntoATakenPlaceSendsThatValueBackToItsGap) {
  Show();
  const Side side = CommonSide();
  const int a = ShownHalf(side);
  const int b = ShownHalf(side, a);
  const auto halfA = lesson->ConveyorHalves()[static_cast<std::size_t>(a)];
  const auto halfB = lesson->ConveyorHalves()[static_cast<std::size_t>(b)];
  const Info valueA = *halfA->CurrentInfo();
  const Info valueB = *halfB->CurrentInfo();
  Release(halfA, Place(PlaceOf(side, 0)));
  Release(halfB, Place(PlaceOf(side, 1)));
  ASSERT_FALSE(halfA->Visible());
  ASSERT_FALSE(halfB->Visible());

  // The value of a moves from place 0 to place 1, where b's value sits. The displaced value must
  // find b's gap, while a's gap stays open because its value is still on the wall.
  Release(lesson->WallPlaces()[static_cast<std::size_t>(PlaceOf(side, 0))], Place(PlaceOf(side, 1)),
          0.5f);
  EXPECT_TRUE(halfB->Visible()) << "b's gap takes its value back";
  EXPECT_TRUE(lesson->MovingBlocks().contains(b));
  StepSeconds(0.5f);
  EXPECT_TRUE(lesson->MovingBlocks().empty());
  EXPECT_EQ(Text(*halfB->CurrentInfo()), Text(valueB));
  EXPECT_FALSE(halfA->Visible()) << "a's value stays on the wall";
  EXPECT_FALSE(lesson->WallPlaces()[static_cast<std::size_t>(PlaceOf(side, 0))]->Visible());
  EXPECT_EQ(Text(*lesson->WallPlaces()[static_cast<std::size_t>(PlaceOf(side, 1))]->CurrentInfo()),
            Text(valueA));
  EXPECT_EQ(lesson->Deck().size(), 22u);
  // The spare half stays out of it, since the displaced value had its own gap to return to.
  EXPECT_FALSE(lesson->_fakePlatePart->Visible());
}

TEST_F(NumberWallTest, ADisplacedValueWithNoCarrierRidesTheFakeHalfBackIntoTheDeck) {
  Show();
  // Two left values from far down the deck, on the wall without a gap on the belt.
  std::vector<std::shared_ptr<Info>> far;
  // The belt shows deck entries 0 to 6 after Show, so the search starts at 7 to get values that no
  // belt half has carried.
  for (std::size_t i = 7; i < lesson->Deck().size() && far.size() < 2; ++i) {
    if (lesson->Deck()[i]->Side == Side::Left) far.push_back(lesson->Deck()[i]);
  }
  ASSERT_EQ(far.size(), 2u);
  // Copies are put straight on the plates, without a drag. The belt therefore has no gap for them,
  // and their own entries stay in the deck.
  lesson->_wallPlates[0]->SetInfo(std::make_shared<Info>(*far[0]));
  lesson->_wallPlates[1]->SetInfo(std::make_shared<Info>(*far[1]));
  Release(lesson->WallPlaces()[0], Place(1), 0.5f);  // landed at 0.43 s: the fake half flies
  EXPECT_TRUE(lesson->_fakePlatePart->Visible());
  // The belt waits for the fake half: its leftmost half names where the value goes back.
  const std::string firstShown =
      Text(*lesson->ConveyorHalves()[static_cast<std::size_t>(lesson->FindFirstConveyorPlatePart())]
                ->CurrentInfo());
  // Belt halves use indices 0 to 6 in this set; 7 stands for the spare half's flight, which stops
  // the belt as well.
  EXPECT_TRUE(lesson->MovingBlocks().contains(7));
  StepSeconds(0.8f);
  EXPECT_FALSE(lesson->_fakePlatePart->Visible());
  EXPECT_TRUE(lesson->MovingBlocks().empty());
  // The 22 dealt entries, with the displaced value's own still among them, plus the one put back
  // make 23.
  ASSERT_EQ(lesson->Deck().size(), 23u) << "the displaced value is in the deck again";
  EXPECT_EQ(Text(*lesson->WallPlaces()[1]->CurrentInfo()), Text(*far[0]));
  EXPECT_FALSE(lesson->WallPlaces()[0]->Visible());
  const auto& deck = lesson->Deck();
  const auto before = std::find_if(deck.begin(), deck.end(),
                                   [&](const auto& entry) { return Text(*entry) == firstShown; });
  // Both checks guard the step back to before - 1, which needs a found entry that is not the
  // first.
  ASSERT_NE(before, deck.begin());
  ASSERT_NE(before, deck.end());
  EXPECT_EQ(Text(**(before - 1)), Text(*far[1])) << "just before the leftmost half's value";

  // A fake flight still running at a new show is dropped: the fresh deck has every value once.
  lesson->_wallPlates[0]->SetInfo(std::make_shared<Info>(Side::Left, 9));
  lesson->_wallPlates[1]->SetInfo(std::make_shared<Info>(Side::Left, 99));  // on no half
  Release(lesson->WallPlaces()[0], Place(1), 0.5f);
  ASSERT_TRUE(lesson->_fakePlatePart->Visible());
  Show();
  EXPECT_EQ(lesson->Deck().size(), 22u);
  EXPECT_FALSE(lesson->_fakePlatePart->Visible());
}

// Each case fills the plates directly, then follows the result from the lesson through its details
// to the level the analyzer picks. A plate is right when its halves add up to 10: 5 and 4 make 9,
// one mistake. An incomplete or empty plate is a mistake too, so the last case counts two.
TEST_F(NumberWallTest, OneWrongPlateOfThreeIsOneMistakeAndFailsOnce) {
  struct Case {
    std::vector<std::pair<int, int>> plates;  // (left, right); -1 leaves that half off
    int mistakes;
    ResultType result;
    const char* level;
  };
  const std::vector<Case> cases = {
      {{{3, 7}, {4, 6}, {5, 5}}, 0, ResultType::Completed, "LW"},
      {{{3, 7}, {4, 6}, {5, 4}}, 1, ResultType::Failed, "LF"},
      {{{3, 7}, {4, -1}, {-1, -1}}, 2, ResultType::Failed, "LF"},
  };
  for (const Case& c : cases) {
    // Showing again must clear the wall. If the second case's halves stayed, the third would still
    // have 4 and 6 on its middle plate and count one mistake instead of two.
    Show();
    for (int k = 0; k < kNumberWallPlates; ++k) {
      const auto [l, r] = c.plates[static_cast<std::size_t>(k)];
      if (l >= 0) lesson->_wallPlates[static_cast<std::size_t>(k)]->SetInfo(std::make_shared<Info>(Side::Left, l));
      if (r >= 0) lesson->_wallPlates[static_cast<std::size_t>(k)]->SetInfo(std::make_shared<Info>(Side::Right, r));
    }
    EXPECT_EQ(lesson->CheckResult(), c.result);
    EXPECT_TRUE(lesson->CanBeFailedComplete()) << "never repeated";
    EXPECT_TRUE(Accept());
    EXPECT_EQ(lesson->Result().Result, c.result);
    ASSERT_TRUE(lesson->Result().Details);
    // The mistake count is the single detail of the result, and it is what the analyzer gets to
    // work with.
    EXPECT_EQ(lesson->Result().Details->size(), 1u);
    EXPECT_EQ(lesson->Result().Details->at("mistakes").Cast<std::int32_t>(), c.mistakes);
    EXPECT_EQ(lesson->_completed->ActiveSelf(), c.result == ResultType::Completed);
    EXPECT_EQ(lesson->_wallPlates[0]->Plus(), c.result == ResultType::Completed);

    FakeNeighbours neighbours;
    FakeActivity accepted(neighbours, "Any");
    // The analyzer is created from the accepted activity, so the fake has to carry the lesson's
    // full class name along with its win and fail levels.
    accepted.className = "Velmoor.App.Classroom.MathPreassesmentMakeNumberWallActivity";
    accepted.data.Properties.Set("winLevel", "LW");
    accepted.data.Properties.Set("failLevel", "LF");
    accepted.result = lesson->Result();
    auto analyzer = PreassesmentActivityAnalyzerBase::Create(accepted);
    analyzer->Analyze(accepted);
    EXPECT_EQ(analyzer->Level, std::optional<std::string>(c.level)) << c.mistakes;
  }
}

TEST_F(NumberWallTest, AHalfWithoutADeckEntryKeepsItsValueAndTheBeltGoesOn) {
  Show();
  // Half 0 is the leftmost and wraps first, about a third of a second into the run, so the missing
  // deck entry is met almost at once.
  lesson->ConveyorHalves()[0]->SetInfo(std::make_shared<Info>(Side::Left, 42));
  const float start = RowX();
  StepSeconds(1.0f);  // half 0 wraps
  EXPECT_TRUE(ExpectLog("The deck holds no left 42", Platform::LogType::Error));
  EXPECT_EQ(lesson->ConveyorHalves()[0]->CurrentInfo()->Number, 42);
  StepSeconds(1.0f);
  // Two seconds at three units each make 6: the failed lookup costs the belt no travel.
  EXPECT_NEAR(RowX() - start, -6.0f, 0.2f);
}

TEST_F(NumberWallTest, AHalfTemplateWithoutAPlateHalfLogsAndTheLessonStillShows) {
  // Takes the lesson from SetUp out of play before a second one is built in its place.
  root->SetActive(false);
  Build(false);
  // Replaces the template Build has just made with an object that has no PlatePart at all, before
  // the first show gets to use it.
  lesson->_conveyorPlatePartPrefab = CreateObject("Empty", templates->Transform());
  Show();
  EXPECT_TRUE(ExpectLog("has no plate half", Platform::LogType::Error));
  EXPECT_TRUE(lesson->ConveyorHalves().empty());
  StepSeconds(1.0f);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  EXPECT_TRUE(Accept());
  // With no halves to drag, all three plates stay empty, and each one counts as a mistake.
  EXPECT_EQ(lesson->Result().Details->at("mistakes").Cast<std::int32_t>(), 3);
}

// Watches both hands frame by frame for 12 seconds and logs changes alone, with times rounded to a
// tenth. The moving hand comes after 5 idle seconds and stays for 3.
TEST_F(NumberWallTest, TheHandShowsTheWayFromTheBeltToTheWallUntilAPickUp) {
  Show();
  std::vector<std::string> log;
  bool moving = false;
  bool next = false;
  for (int frame = 1; frame <= 12 * 60; ++frame) {
    const float t = static_cast<float>(frame) / 60.0f;
    // The pick-up at 10 seconds restarts the wait, so the next hand would be due at 15, after the
    // loop has ended. That is why the expected log stops at 8.0.
    if (frame == 10 * 60) {
      auto drag = DragOf(lesson->ConveyorHalves()[3]);
      drag->CallBeginDrag(Base::DateTime::Now());
      drag->Transform()->SetPosition({30.0f, 30.0f, 0.0f});
      drag->CallEndDrag(Base::DateTime::Now());
    }
    Step();
    const auto hand = lesson->Transform()->Find("MovingHand");
    const bool shown = hand && hand->GameObject()->ActiveSelf();
    if (shown != moving) {
      moving = shown;
      const Vector3 at = hand->Position();
      log.push_back(shown ? Base::Format("{0:0.0} hand at {1:0.0} {2:0.0}", t, at.x, at.y)
                          : Base::Format("{0:0.0} hand off", t));
    }
    if (NextHandShown() != next) {
      next = !next;
      log.push_back(Base::Format("{0:0.0} accept hand {1}", t, next ? "on" : "off"));
    }
  }
  // From the scroller (0, -4) to 5 below the sum (0, 4); after the pick-up it starts over.
  const std::vector<std::string> expected = {"5.0 hand at 0.0 -4.0", "8.0 hand off"};
  EXPECT_EQ(log, expected);
  EXPECT_FALSE(NextHandShown());
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
