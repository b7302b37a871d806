// The draw-path controller: a press lays one point and begins the path, spacing and fill-in of a
// move, the drawing sound's pulse, locking, the align step (snap, thin out or remove), disposal,
// and the mended cases (a bad Distance, no current path, a path of one point).

#include "edition/kit/MarwenDrawPathController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/edition/kit/KitFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using Activities::DrawPath::MarwenDrawPathController;
using Activities::DrawPath::MarwenDrawPathHierarchy;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;
using Controller = MarwenDrawPathController<int>;

// The tests drive the controller in two ways: straight through its OnHandle methods, or with a
// whole drag through the input area, which also passes the lock and the disabled flag. What it
// draws is read back from events and from the current path's points.
class MarwenDrawPathControllerTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    const Ref<GameObject> area = CreateObject("Area");
    // The path sits under the area because laid points become children of the path's parent, not
    // of the path itself; the press test checks this.
    const Ref<GameObject> path = CreateObject("Path", area->Transform());
    hierarchy = path->AddComponent<MarwenDrawPathHierarchy>();
    hierarchy->DraggableBehaviour =
        path->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
    hierarchy->DrawPrefab = CreateObject("Dot");
    hierarchy->DrawingSound = clip;
  }
  void TearDown() override {
    controller.reset();
    KitTest::TearDown();
  }
  // Call it after changing the hierarchy's settings, so that the new controller sees them. Older
  // subscriptions stay in the list and write into the same events, so a test that builds several
  // controllers disposes each one before the next.
  void Make() {
    controller = std::make_shared<Controller>(hierarchy, Ref<Platform::Camera>());
    subscriptions.push_back(controller->BeginDraw.Subscribe(
        [this](Controller::DrawState&) { events.push_back("BeginDraw"); }));
    subscriptions.push_back(
        controller->Draw.Subscribe([this](Controller::DrawState&) { events.push_back("Draw"); }));
    subscriptions.push_back(controller->EndDraw.Subscribe(
        [this](Controller::DrawState&) { events.push_back("EndDraw"); }));
  }
  // Destroyed points stay in the list as references that test false, so this counts the living
  // ones and can return fewer than Points holds. It needs a current path, meaning a press must
  // have come first.
  std::vector<Vector3> PointPositions() const {
    std::vector<Vector3> positions;
    for (const auto& point : controller->CurrentDrawState()->Points)
      if (point) positions.push_back(point->Transform()->Position());
    return positions;
  }
  // A whole drag from `from` to `to` through the input area.
  void DragThroughArea(const Vector3& from, const Vector3& to) {
    const auto& area = hierarchy->DraggableBehaviour;
    Platform::PointerEventData data({});
    data.SetPosition(Platform::Vector2(from.x, from.y));
    area->OnPointerDown(data);
    area->OnBeginDrag(data);
    data.SetPosition(Platform::Vector2(to.x, to.y));
    area->OnDrag(data);
    area->OnEndDrag(data);
    // The flag is set just before the release, so the pointer-up reports that it ended a drag; the
    // lock test sees this as "up dragging".
    data.SetDragging(true);
    area->OnPointerUp(data);
  }
  float Volume() const { return controller->DrawingSound()->AudioSource()->Volume(); }

  Ref<MarwenDrawPathHierarchy> hierarchy;
  std::shared_ptr<Controller> controller;
  std::vector<std::string> events;
  std::vector<Base::Subscription> subscriptions;
};

TEST_F(MarwenDrawPathControllerTest, APressLaysOnePointAndItsReleaseRaisesNoEndDraw) {
  Make();
  controller->OnHandlePointerDown(Vector3(1.0f, 1.0f, 0.0f));
  controller->OnHandlePointerUp(Vector3(1.0f, 1.0f, 0.0f), false);
  // The first point comes with BeginDraw and raises no Draw of its own. A release without a drag
  // ends nothing, so EndDraw stays out.
  EXPECT_EQ(events, std::vector<std::string>{"BeginDraw"});
  ASSERT_EQ(PointPositions().size(), 1u);
  EXPECT_EQ(PointPositions()[0], Vector3(1.0f, 1.0f, 0.0f));
  EXPECT_EQ(controller->CurrentDrawState()->Points[0]->Transform()->Parent(),
            hierarchy->GameObject()->Transform()->Parent());
}

TEST_F(MarwenDrawPathControllerTest, AShortMoveLaysNothingButPulsesTheSound) {
  Make();
  Step();
  EXPECT_FLOAT_EQ(Volume(), 0.0f);
  controller->OnHandlePointerDown(Vector3());
  Step(30);
  events.clear();
  // 0.04 is below the spacing of 0.05, so no point is laid, yet the movement alone brings the
  // sound to full volume. It is still fading after 0.1 s and silent after 0.25 s.
  controller->OnHandleDrag(Vector3(0.04f, 0.0f, 0.0f));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(PointPositions().size(), 1u);
  EXPECT_FLOAT_EQ(Volume(), 1.0f);
  StepSeconds(0.1f);
  EXPECT_GT(Volume(), 0.05f);
  EXPECT_LT(Volume(), 0.95f);
  StepSeconds(0.15f);
  EXPECT_FLOAT_EQ(Volume(), 0.0f);
}

TEST_F(MarwenDrawPathControllerTest, ALongMoveIsFilledInAboutDistanceApart) {
  // A bad Distance is logged and the default 0.05 serves.
  for (const float distance : {0.05f, 0.0f, -1.0f}) {
    hierarchy->Distance = distance;
    Make();
    controller->OnHandlePointerDown(Vector3());
    events.clear();
    // The move is 0.525 long, so it is filled with 10 steps of 0.0525, which is 1.05 times the
    // spacing. With the point from the press that makes 11 points but 10 Draw events. The extra
    // half step keeps the length away from an exact multiple, where float rounding could change
    // the count.
    controller->OnHandleDrag(Vector3(10.5f * 0.05f, 0.0f, 0.0f));
    const std::vector<Vector3> points = PointPositions();
    ASSERT_EQ(points.size(), 11u) << distance;
    EXPECT_EQ(events.size(), 10u);
    for (std::size_t i = 1; i < points.size(); ++i)
      EXPECT_NEAR(Vector3::Distance(points[i - 1], points[i]), 1.05f * 0.05f, 1e-4f);
    controller->Dispose();
  }
  // One message each for 0 and -1; the valid 0.05 logs nothing.
  EXPECT_EQ(CountLog("[MarwenDrawPathController] Distance"), 2);
}

TEST_F(MarwenDrawPathControllerTest, LockedADragRaisesTheRawEventsAndLaysNothing) {
  Make();
  std::vector<std::string> raw;
  subscriptions.push_back(
      controller->PointerDown().Subscribe([&](Vector3) { raw.push_back("down"); }));
  subscriptions.push_back(
      controller->BeginDrag().Subscribe([&](Vector3) { raw.push_back("begin"); }));
  subscriptions.push_back(controller->Drag().Subscribe([&](Vector3) { raw.push_back("drag"); }));
  subscriptions.push_back(controller->EndDrag().Subscribe([&](Vector3) { raw.push_back("end"); }));
  subscriptions.push_back(controller->PointerUp().Subscribe(
      [&](Vector3, bool dragging) { raw.push_back(dragging ? "up dragging" : "up"); }));
  controller->SetLocked(true);
  // The lock acts behind the raw events: all five still arrive in order, but no path is begun, so
  // there is no current draw state afterwards.
  DragThroughArea(Vector3(), Vector3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(raw, (std::vector<std::string>{"down", "begin", "drag", "end", "up dragging"}));
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(controller->CurrentDrawState());

  // Unlocked the same drag draws; disabled the area is ignored entirely.
  controller->SetLocked(false);
  DragThroughArea(Vector3(), Vector3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(events.front(), "BeginDraw");
  EXPECT_EQ(events.back(), "EndDraw");
  raw.clear();
  // Disabling goes further than locking, as even the raw events stop.
  controller->SetIsDragDisabled(true);
  DragThroughArea(Vector3(), Vector3(1.0f, 0.0f, 0.0f));
  EXPECT_TRUE(raw.empty());
}

TEST_F(MarwenDrawPathControllerTest, AlignPathSnapsOntoTheCurveThenThinsOrRemoves) {
  Make();
  controller->OnHandlePointerDown(Vector3());
  controller->OnHandleEndDrag(Vector3(1.0f, 0.0f, 0.0f));
  // A copy of the list, so that the same points can be followed by index while the align moves and
  // removes them. A drag of length 1 at a spacing of 0.05 lays about 20 of them.
  const std::vector<Ref<GameObject>> points = controller->CurrentDrawState()->Points;
  ASSERT_GT(points.size(), 12u);
  // The curve is 0.2 long: gaps of about 0.01 to 0.015, so only every third point or so stays.
  controller->AlignPath(Line({Vector3(0.0f, 1.0f, 0.0f), Vector3(0.2f, 1.0f, 0.0f)}), false);
  // The points travel from height 0 to height 1 over time. After 0.25 s they must be somewhere
  // between, and after 0.6 s in all they have arrived and the surplus is gone.
  StepSeconds(0.25f);
  EXPECT_GT(points[0]->Transform()->Position().y, 0.05f) << "on its way";
  EXPECT_LT(points[0]->Transform()->Position().y, 0.99f);
  StepSeconds(0.35f);
  std::vector<Vector3> kept = PointPositions();
  ASSERT_FALSE(kept.empty());
  EXPECT_NEAR(kept.front().x, 0.0f, 1e-4f);
  EXPECT_NEAR(kept.front().y, 1.0f, 1e-4f);
  // Neighbours at least 0.03 apart on a curve of 0.2 leave room for 7 points at most, since 7 gaps
  // would already need 0.21. The lower bound catches thinning that removes too much.
  EXPECT_LT(kept.size(), points.size() / 2);
  EXPECT_GT(kept.size(), 4u);
  for (std::size_t i = 1; i < kept.size(); ++i)
    EXPECT_GE(Vector3::Distance(kept[i - 1], kept[i]), 0.03f - 1e-4f);

  // A new press begins a new path and makes it current, so the points left from the first one no
  // longer show up in PointPositions.
  controller->OnHandlePointerDown(Vector3());
  controller->OnHandleEndDrag(Vector3(1.0f, 0.0f, 0.0f));
  const std::vector<Ref<GameObject>> second = controller->CurrentDrawState()->Points;
  controller->AlignPath(Line({Vector3(0.0f, 1.0f, 0.0f), Vector3(2.0f, 1.0f, 0.0f)}), true);
  StepSeconds(0.6f);
  for (const auto& point : second) EXPECT_FALSE(point);
  EXPECT_TRUE(PointPositions().empty()) << "the second path is gone";
  // Removal destroys the objects but does not shorten the list, so code walking Points must test
  // each reference before using it.
  EXPECT_EQ(second.size(), controller->CurrentDrawState()->Points.size()) << "listed as destroyed";
}

TEST_F(MarwenDrawPathControllerTest, AlignPathOfOnePointPutsItOnTheFirstAnchor) {
  Make();
  // A lone point has no gaps to spread along the curve, so it goes to the curve's start at (0, 1).
  controller->OnHandlePointerDown(Vector3(5.0f, 5.0f, 0.0f));
  controller->AlignPath(Line({Vector3(0.0f, 1.0f, 0.0f), Vector3(2.0f, 1.0f, 0.0f)}), false);
  StepSeconds(0.6f);
  ASSERT_EQ(PointPositions().size(), 1u);
  EXPECT_NEAR(PointPositions()[0].x, 0.0f, 1e-4f);
  EXPECT_NEAR(PointPositions()[0].y, 1.0f, 1e-4f);
}

TEST_F(MarwenDrawPathControllerTest, WithoutACurrentPathDestroyAndAlignLogAndDoNothing) {
  Make();
  // No press has happened yet, so there is no current path. Both calls must log and return without
  // touching one.
  controller->DestroyPath();
  controller->AlignPath(Line({Vector3(), Vector3(1.0f, 0.0f, 0.0f)}), false);
  EXPECT_EQ(CountLog("DestroyPath without a current path"), 1);
  EXPECT_EQ(CountLog("AlignPath without a current path"), 1);

  controller->OnHandlePointerDown(Vector3());
  controller->OnHandleEndDrag(Vector3(1.0f, 0.0f, 0.0f));
  const std::vector<Ref<GameObject>> points = controller->CurrentDrawState()->Points;
  controller->DestroyPath();
  // One step is taken first, so that a destruction which takes effect at the end of the frame has
  // happened by the time the points are checked.
  Step();
  for (const auto& point : points) EXPECT_FALSE(point);
}

TEST_F(MarwenDrawPathControllerTest, DisposalStopsTheAlignAndRemovesEveryPathAndTheSound) {
  Make();
  controller->OnHandlePointerDown(Vector3());
  controller->OnHandleEndDrag(Vector3(1.0f, 0.0f, 0.0f));
  const std::vector<Ref<GameObject>> first = controller->CurrentDrawState()->Points;
  // The second press makes the first path no longer current. Disposal must still find it, which is
  // why the points of the first one are checked.
  controller->OnHandlePointerDown(Vector3(0.0f, 2.0f, 0.0f));
  controller->OnHandleEndDrag(Vector3(1.0f, 2.0f, 0.0f));
  controller->AlignPath(Line({Vector3(0.0f, 1.0f, 0.0f), Vector3(2.0f, 1.0f, 0.0f)}), false);
  StepSeconds(0.2f);
  // The sound is fetched beforehand so that its disposal can be checked after the controller has
  // let go of it.
  const auto sound = controller->DrawingSound();
  controller->Dispose();
  // The align was stopped after 0.2 s, and this runs past its normal end. A movement still alive
  // would now reach for destroyed points, which the error check at the end is there to notice.
  StepSeconds(0.6f);
  for (const auto& point : first) EXPECT_FALSE(point);
  EXPECT_TRUE(sound->IsDisposed());
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
