/*
 * Checks how a scroll view brings one of its elements to the snap point and which events it raises
 * on the way. Tests place the content directly or ask for an element, run frames, and compare the
 * content's x, the candidate and the event log. Since the snap point is at world x 0, centring an
 * element means moving the content to minus that element's x. The candidate follows from the
 * current positions, while the centred item changes only when a snap completes.
 */
#include "framework/widgets/ui/ScrollViewElementSnapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/RectTransform.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/framework/widgets/WidgetsTest.h"

namespace Quarn::Engine::UI {
namespace {

using Platform::RectTransform;
using Platform::Ref;
using Platform::Vector2;

// A horizontal scroll view 400 wide (world x -200 .. 200, the snap point at 0) whose content
// holds five 100-wide elements at x -200, -100, 0, 100 and 200 from the content's centre.
class SnapperTest : public WidgetsTests::WidgetsTest {
 protected:
  // Movement is unrestricted so that the outer elements can reach the snap point too; with the
  // content clamped to the view, positions such as 200 would not hold. Both events write to the
  // same log, which therefore shows their order as well as their number.
  void SetUp() override {
    WidgetsTest::SetUp();
    Ref<RectTransform> root = MakeRect("Scroll", {}, {400, 100});
    scroll = root->GameObject()->AddComponent<Platform::ScrollRect>();
    content = MakeRect("Content", root, {500, 100});
    scroll->SetContent(content);
    scroll->SetMovementType(Platform::ScrollRect::MovementType::Unrestricted);
    scroll->SetVertical(false);
    for (int i = 0; i < 5; ++i)
      elements.push_back(MakeRect("E" + std::to_string(i), content, {100, 100},
                                  {-200.0f + 100.0f * static_cast<float>(i), 0}));
    snapper = root->GameObject()->AddComponent<ScrollViewElementSnapper>();
    snapper->Centered().Subscribe([this](ScrollViewElementSnapper&, const Ref<RectTransform>& e) {
      log.push_back("Centered " + e->Name());
    });
    snapper->OnItemCentered().AddListener(
        [this](Ref<RectTransform> e) { log.push_back("OnItemCentered " + e->Name()); });
  }
  float ContentX() const { return content->AnchoredPosition().x; }
  Platform::PointerEventData Drag() { return Platform::PointerEventData({}); }

  Ref<Platform::ScrollRect> scroll;
  Ref<RectTransform> content;
  std::vector<Ref<RectTransform>> elements;
  Ref<ScrollViewElementSnapper> snapper;
  std::vector<std::string> log;
};

// The distance is taken from each element's centre. At 50 the elements E1 and E2 are equally far
// away and the earlier child wins.
TEST_F(SnapperTest, TheCandidateIsTheNearestCentreAndTheEarlierChildOnATie) {
  content->SetAnchoredPosition({30, 0});
  EXPECT_EQ(snapper->GetSnappingCandidate(), elements[2]);
  content->SetAnchoredPosition({50, 0});  // E1 at -50 and E2 at 50
  EXPECT_EQ(snapper->GetSnappingCandidate(), elements[1]);
  content->SetAnchoredPosition({-50, 0});  // E2 at -50 and E3 at 50
  EXPECT_EQ(snapper->GetSnappingCandidate(), elements[2]);
  // Inactive elements are passed over. With E2 gone, E3 at 50 is nearer than E1 at -150.
  elements[2]->GameObject()->SetActive(false);
  EXPECT_EQ(snapper->GetSnappingCandidate(), elements[3]);
}

TEST_F(SnapperTest, CenteringImmediatelyRaisesBothEventsBeforeReturningWithTheContentOnTarget) {
  snapper->CenterToItem(elements[4], true);
  EXPECT_EQ(log, (std::vector<std::string>{"Centered E4", "OnItemCentered E4"}));
  EXPECT_FLOAT_EQ(ContentX(), -200.0f);
  EXPECT_EQ(snapper->CenteredItem(), elements[4]);
  EXPECT_EQ(snapper->SnapCandidate(), elements[4]);
  EXPECT_FALSE(snapper->IsSnapping());
}

// E0 lies at -200, so the content glides from 0 to 200. After one frame it must be strictly
// between the two, which rules out both a jump and a standstill.
TEST_F(SnapperTest, ASnapGlidesAndEndsWithinTenUnitsExactlyOnTheTarget) {
  snapper->CenterToItem(elements[0]);
  Step();
  EXPECT_TRUE(snapper->IsSnapping());
  EXPECT_GT(ContentX(), 0.0f);
  EXPECT_LT(ContentX(), 200.0f);
  int frames = 1;
  // The frame limit keeps a snap that does not end from hanging the test.
  while (snapper->IsSnapping() && frames < 600) {
    const float before = ContentX();
    Step();
    ++frames;
    if (snapper->IsSnapping()) continue;
    // The last step came from within 10 units and was set exactly on the target.
    EXPECT_GT(before, 190.0f);
  }
  EXPECT_FALSE(snapper->IsSnapping());
  // Compared exactly, because the final step sets the target value instead of approaching it.
  EXPECT_EQ(ContentX(), 200.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"Centered E0", "OnItemCentered E0"}));
}

// After a drag the view first glides on by inertia, and the snap takes over once the speed is
// between -100 and 100.
TEST_F(SnapperTest, TheSnapWaitsUntilTheGlideIsInsideTheInertiaLimit) {
  Platform::PointerEventData data = Drag();
  snapper->OnBeginDrag(data);
  EXPECT_TRUE(snapper->IsDragging());
  snapper->OnEndDrag(data);
  scroll->SetVelocity({-2000, 0});
  bool sawFastGlide = false;
  for (int i = 0; i < 600 && !snapper->IsSnapping(); ++i) {
    // Read before the frame, because starting the snap sets the velocity to zero.
    const Vector2 velocity = scroll->Velocity();
    Step();
    if (!snapper->IsSnapping()) {
      EXPECT_FALSE(velocity.x > -100.0f && velocity.x < 100.0f) << "a slow glide must snap";
      sawFastGlide = true;
    }
  }
  // Makes sure that at least one fast frame was seen; had the snap begun at once, the check in the
  // loop would not have run.
  ASSERT_TRUE(sawFastGlide);
  ASSERT_TRUE(snapper->IsSnapping());
  EXPECT_FALSE(snapper->IsDragging());
  // Left-over inertia would go on moving the content against the snap.
  EXPECT_EQ(scroll->Velocity(), Vector2::Zero());
  StepSeconds(5);
  EXPECT_FALSE(snapper->IsSnapping());
  ASSERT_EQ(log.size(), 2u);
}

// Cancelling leaves the content where the drag caught it, and neither centring event is raised.
// BeginDrag is raised all the same, once.
TEST_F(SnapperTest, ADragCancelsASnapSilently) {
  snapper->CenterToItem(elements[0]);
  Step(3);
  const float x = ContentX();
  Platform::PointerEventData data = Drag();
  int begun = 0;
  snapper->BeginDrag().Subscribe([&] { ++begun; });
  snapper->OnBeginDrag(data);
  EXPECT_EQ(begun, 1);
  EXPECT_FALSE(snapper->IsSnapping());
  StepSeconds(2);
  EXPECT_EQ(ContentX(), x);
  EXPECT_TRUE(log.empty());
}

// Each step is given 5 s to finish, so the next one starts from a resting view. At the last
// element SelectNext() picks that element again, and the content stays at -200.
TEST_F(SnapperTest, StepsMoveByLocalPositionAndStopAtTheEnd) {
  snapper->CenterToIndex(3, true);
  snapper->SelectNext();
  StepSeconds(5);
  EXPECT_EQ(snapper->CenteredItem(), elements[4]);
  snapper->SelectNext();  // the last element: the same one again
  StepSeconds(5);
  EXPECT_EQ(snapper->CenteredItem(), elements[4]);
  EXPECT_EQ(ContentX(), -200.0f);
  snapper->SelectPrevious();
  StepSeconds(5);
  EXPECT_EQ(snapper->CenteredItem(), elements[3]);
  // Valid indices are 0 to 4; any other leaves the centred item as it is.
  snapper->CenterToIndex(7, true);  // outside: nothing
  EXPECT_EQ(snapper->CenteredItem(), elements[3]);
}

// SelectNext() counts from the current candidate and not from the element the glide is heading
// for. Between E0 (content 200) and E1 (content 100) the candidate changes past 150, so a press
// before that leads to E1 again.
TEST_F(SnapperTest, AStepPressedAgainWhileGlidingGoesOnFromTheNextOnceItIsTheCandidate) {
  snapper->CenterToIndex(0, true);  // content at 200
  snapper->SelectNext();            // toward E1 (content 100)
  Step();
  ASSERT_EQ(snapper->GetSnappingCandidate(), elements[0]) << "not past the midpoint yet";
  snapper->SelectNext();  // the view rests on E0 still: E1 again
  StepSeconds(5);
  EXPECT_EQ(snapper->CenteredItem(), elements[1]);

  // Runs frames until the content has passed 50, halfway from 100 to 0. At exactly 50 the tie
  // would still give E1.
  snapper->SelectNext();  // toward E2 (content 0)
  while (snapper->GetSnappingCandidate() != elements[2]) Step();
  snapper->SelectNext();  // E2 is the candidate: on to E3
  StepSeconds(5);
  EXPECT_EQ(snapper->CenteredItem(), elements[3]);
}

// The target disappears in mid-glide. The snap has to notice this and stop, and since nothing was
// reached there is no event and no centred item.
TEST_F(SnapperTest, ADestroyedTargetEndsTheSnapWithoutEvents) {
  snapper->CenterToItem(elements[4]);
  Step();
  Platform::Object::Destroy(elements[4]->GameObject());
  StepSeconds(5);
  EXPECT_FALSE(snapper->IsSnapping());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(snapper->CenteredItem(), nullptr);
}

// Centring aligns the pivot, so the element's centre ends up half its width, 50, to the right of
// the snap point. It is still nearer than the other centres, so the candidate and the centred item
// agree.
TEST_F(SnapperTest, ThePivotReachesTheSnapPointWhileTheCandidateGoesByTheCentre) {
  elements[1]->SetPivot({0, 0.5f});  // its pivot on its left edge, world x -150
  snapper->CenterToItem(elements[1], true);
  EXPECT_FLOAT_EQ(elements[1]->Position().x, 0.0f);
  EXPECT_EQ(snapper->GetSnappingCandidate(), elements[1]) << "centre at 50";
}

// The value is the share of the way from the element before to the one after: 75 / (75 + 25) =
// 0.75.
TEST_F(SnapperTest, ClosestTargetsGiveTheProgressBetweenTheElementsAroundTheSnapPoint) {
  content->SetAnchoredPosition({25, 0});  // E1 centre at -75, E2 at 25
  ScrollViewElementSnapper::ClosestTargets t = snapper->GetClosestTargets();
  EXPECT_EQ(t.before, elements[1]);
  EXPECT_EQ(t.after, elements[2]);
  EXPECT_FLOAT_EQ(t.value, 0.75f);
  // Another snapper follows: the targets interpolated.
  const float h = snapper->GetHorizontalNormalizedSnapPosition(
      *snapper,
      [this](const Ref<RectTransform>& e, float) { return e == elements[1] ? 10.0f : 20.0f; });
  // Interpolated between the two returned positions: 10 + 0.75 × (20 - 10) = 17.5.
  EXPECT_FLOAT_EQ(h, 17.5f);
  // E4, the rightmost, is now at 200 - 500 = -300, so there is an element before the point but
  // none after it.
  content->SetAnchoredPosition({-500, 0});  // every centre left of the point
  t = snapper->GetClosestTargets();
  EXPECT_EQ(t.before, elements[4]);
  EXPECT_EQ(t.after, nullptr);
}

// A second snapper is set up on the same content, while the fixture's own one stays idle.
// Activation alone must not start the snap; it begins in the first frame and goes to E2, the
// nearest at 30.
TEST_F(SnapperTest, SnappingOnAwakeStartsAtTheFirstLateUpdate) {
  Ref<RectTransform> root = MakeRect("Other", {}, {400, 100});
  root->GameObject()->SetActive(false);
  root->GameObject()->AddComponent<Platform::ScrollRect>()->SetContent(content);
  Ref<ScrollViewElementSnapper> other =
      root->GameObject()->AddComponent<ScrollViewElementSnapper>();
  Set(*other, "_snapOnAwake", true);
  content->SetAnchoredPosition({30, 0});
  root->GameObject()->SetActive(true);
  EXPECT_FALSE(other->IsSnapping());
  Step();
  EXPECT_TRUE(other->IsSnapping());
  StepSeconds(5);
  EXPECT_EQ(other->CenteredItem(), elements[2]);
}

}  // namespace
}  // namespace Quarn::Engine::UI
