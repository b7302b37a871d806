/*
 * Checks banner and parallelogram meshes vertex by vertex, a follower's position, the sorting
 * order a 2D raycaster reports, and an endless text scroller. The shapes are tested by calling
 * OnPopulateMesh on a local VertexHelper, so those tests need no canvas pass. The mesh banner, the
 * follower and the scroller depend on time or frames and are stepped. The scroller has its own
 * fixture, because its tests measure real text and need a font; they call Build first, which fills
 * the fixture's references.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/widgets/ui/ColoredUIBanner.h"
#include "framework/widgets/ui/EndlessTextScroller.h"
#include "framework/widgets/ui/Object2DFollower.h"
#include "framework/widgets/ui/Physics2DRaycasterWithSorting.h"
#include "framework/widgets/ui/UIParallelogram.h"
#include "platform/engine/Screen.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/VertexHelper.h"
#include "platform/ui/text/FontAsset.h"
#include "platform/ui/text/RichTextUI.h"
#include "tests/framework/widgets/WidgetsTest.h"

namespace Velmoor::App::Components::UI {
namespace {

using Platform::RectTransform;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

class BannerAndScrollerTest : public Quarn::WidgetsTests::WidgetsTest {};

TEST_F(BannerAndScrollerTest, TheBannerHasAVBottomAndALineUnderIt) {
  Ref<ColoredUIBanner> banner = MakeWith<ColoredUIBanner>("Banner", {}, {200, 100});
  banner->SetUnderlineColor(Platform::Color::Red());
  Platform::VertexHelper vh;
  banner->OnPopulateMesh(vh);
  ASSERT_EQ(vh.CurrentVertCount(), 11);
  // The 200 by 100 rectangle is centred on the origin, so x runs from -100 to 100 and y from -50
  // to 50. The sides end at -50 + 0.1 * 100 = -40, the tip reaches -50, and the line's lower edge
  // lies 1 below it at -51.
  const auto& v = vh.Vertices();
  // Ratio 0.1 and thickness 1 by default; the tip at the bottom centre.
  EXPECT_EQ(v[0].position, Vector3(-100, -40, 0));
  EXPECT_EQ(v[2].position, Vector3(100, 50, 0));
  EXPECT_EQ(v[4].position, Vector3(0, -50, 0));
  EXPECT_EQ(v[9].position, Vector3(0, -51, 0));
  EXPECT_EQ(v[0].color, Platform::Color32(255, 255, 255, 255));
  EXPECT_EQ(v[5].color, Platform::Color32(255, 0, 0, 255));
  // Three triangles for the banner from vertices 0 to 4, then four for the line from vertices 5 to
  // 10. The line has vertices of its own, which lets it carry another colour.
  EXPECT_EQ(vh.Indices(),
            (std::vector<int>{2, 0, 1, 3, 0, 2, 4, 0, 3, 5, 8, 9, 5, 9, 6, 9, 10, 7, 9, 7, 6}));

  Set(*banner, "_underlineHeight", 2.0f);
  // The helper still holds the first mesh, so the old vertices must be cleared before filling;
  // otherwise index 8 would show the old height. The thicker line reaches -40 - 2 = -42 at the
  // side and -50 - 2 = -52 at the tip.
  banner->OnPopulateMesh(vh);
  EXPECT_EQ(vh.Vertices()[8].position, Vector3(-100, -42, 0));
  EXPECT_EQ(vh.Vertices()[9].position, Vector3(0, -52, 0));
}

TEST_F(BannerAndScrollerTest, TheMeshBannerBuildsItsMeshAFifthOfASecondAfterEnabling) {
  Ref<RectTransform> rect = MakeRect("Banner", {}, {200, 100});
  rect->GameObject()->SetActive(false);
  // The banner's mesh is read back from this renderer, which is on the object before the banner is
  // added.
  Ref<Platform::CanvasRenderer> renderer =
      rect->GameObject()->AddComponent<Platform::CanvasRenderer>();
  rect->GameObject()->AddComponent<ColoredMeshBanner>();
  rect->GameObject()->SetActive(true);
  Step();
  EXPECT_TRUE(renderer->GetMesh().vertices.empty());
  StepSeconds(0.15f);
  ASSERT_EQ(renderer->GetMesh().vertices.size(), 11u);
  // Vertex 3 is the right side's lower end, at the same default ratio of 0.1 as in the test above.
  EXPECT_EQ(renderer->GetMesh().vertices[3].position, Vector3(100, -40, 0));
}

TEST_F(BannerAndScrollerTest, AParallelogramWithoutOffsetIsTheRectangle) {
  Ref<UIParallelogram> shape = MakeWith<UIParallelogram>("Shape", {}, {100, 50});
  Platform::VertexHelper vh;
  shape->OnPopulateMesh(vh);
  EXPECT_EQ(vh.Vertices()[1].position, Vector3(-50, 25, 0));
  // The offset is a share of the width: 0.25 * 100 = 25. The top left corner moves right to -25
  // and the bottom right one moves left to 25, and its u follows to 1 - 0.25 = 0.75.
  Set(*shape, "_offset", 0.25f);
  shape->OnPopulateMesh(vh);
  EXPECT_EQ(vh.Vertices()[1].position, Vector3(-25, 25, 0));
  EXPECT_EQ(vh.Vertices()[3].position, Vector3(25, -25, 0));
  EXPECT_EQ(vh.Vertices()[3].uv0, Vector2(0.75f, 0));
}

TEST_F(BannerAndScrollerTest, TheFollowerStandsOnItsTargetKeepingItsDepth) {
  Ref<Object2DFollower> follower = CreateWith<Object2DFollower>("Follower");
  follower->Transform()->SetPosition({1, 2, 3});
  Step();
  EXPECT_EQ(follower->Transform()->Position(), Vector3(1, 2, 3)) << "no target: stays";
  Ref<Platform::GameObject> target = CreateObject("Target");
  target->Transform()->SetPosition({5, 6, 7});
  follower->SetTarget(target->Transform());
  // Checked before any step: SetTarget moves the follower at once. It takes x and y from the
  // target and keeps its own z of 3.
  EXPECT_EQ(follower->Transform()->Position(), Vector3(5, 6, 3));
  target->Transform()->SetPosition({-1, 0, 9});
  Step();
  EXPECT_EQ(follower->Transform()->Position(), Vector3(-1, 0, 3));
}

TEST_F(BannerAndScrollerTest, TheSortedRaycasterReportsTheSpritesDrawingOrder) {
  Ref<Platform::Camera> camera = CreateWith<Platform::Camera>("Camera");
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);
  camera->Transform()->SetPosition({0, 0, -10});
  Ref<Physics2DRaycasterWithSorting> raycaster =
      camera->GameObject()->AddComponent<Physics2DRaycasterWithSorting>();
  for (int order : {3, 7}) {
    Ref<Platform::GameObject> sprite = CreateObject("Sprite" + std::to_string(order));
    sprite->AddComponent<Platform::SpriteRenderer>()->SetSortingOrder(order);
    sprite->AddComponent<Platform::BoxCollider2D>()->SetSize({2, 2});
    // The order doubles as the depth, so the sprite with the higher order is the farther one.
    // Sorting by distance and sorting by order then give opposite results.
    sprite->Transform()->SetPosition({0, 0, static_cast<float>(order)});
  }
  Ref<Platform::EventSystem> system = CreateWith<Platform::EventSystem>("EventSystem");
  Step();
  Platform::PointerEventData data(system);
  // The middle of the screen looks along the camera's axis, through x = y = 0, where both
  // colliders lie.
  data.SetPosition({Platform::Screen::Width() / 2.0f, Platform::Screen::Height() / 2.0f});
  std::vector<Platform::RaycastResult> results;
  raycaster->Raycast(data, results);
  ASSERT_EQ(results.size(), 2u);
  std::vector<int> orders;
  for (const auto& r : results) orders.push_back(r.sortingOrder);
  // Sorted because the raycaster's own order of results is not part of this check.
  std::sort(orders.begin(), orders.end());
  EXPECT_EQ(orders, (std::vector<int>{3, 7}));
  for (const auto& r : results) {
    // From the camera at z = -10 the sprites are 10 + 3 = 13 and 10 + 7 = 17 away.
    EXPECT_FLOAT_EQ(r.distance, 10.0f + static_cast<float>(r.sortingOrder));
    EXPECT_EQ(r.module, raycaster);
  }
  // The event system puts the higher order first, although it is farther away.
  results.clear();
  system->RaycastAll(data, results);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results.front().sortingOrder, 7);
}

class EndlessTextScrollerTest : public Quarn::WidgetsTests::WidgetsTest {
 protected:
  void SetUp() override {
    WidgetsTest::SetUp();
    // A skip in SetUp also keeps the test body from running, so Build is not reached without a
    // font to measure with.
    if (!Platform::FontAsset::Default()) GTEST_SKIP() << "DejaVu Sans is not installed";
  }
  void Build(const std::string& text, float areaWidth) {
    area = MakeRect("Area", {}, {areaWidth, 40});
    label = MakeWith<Platform::RichTextUI>("Label", area, {10, 40});
    label->SetText(text);
    // Keeps the text on one line, so that its preferred width can exceed the area's.
    label->SetEnableWordWrapping(false);
    // Inactive while the scroller gets its label, area and delay, so that it is enabled with all
    // three in place.
    area->GameObject()->SetActive(false);
    scroller = area->GameObject()->AddComponent<EndlessTextScroller>();
    Set(*scroller, "_text", label);
    Set(*scroller, "_scrollArea", area);
    Set(*scroller, "_delay", 1.0f);
    area->GameObject()->SetActive(true);
  }
  // The label's left edge from its parent's.
  float Inset() const { return label->RectTransform()->OffsetMin().x; }

  Ref<RectTransform> area;
  Ref<Platform::RichTextUI> label;
  Ref<EndlessTextScroller> scroller;
};

TEST_F(EndlessTextScrollerTest, AFittingTextStandsStillWithoutAClone) {
  Build("Hi", 400);
  StepSeconds(3);
  EXPECT_FLOAT_EQ(Inset(), 0.0f);
  EXPECT_FALSE(scroller->Clone());
}

TEST_F(EndlessTextScrollerTest, ALongTextWaitsThenMovesLeftAndWraps) {
  Build("A long line of text that does not fit", 50);
  Step();
  const float width = label->GetPreferredWidth();
  ASSERT_GT(width, 50.0f);
  ASSERT_TRUE(scroller->Clone());
  // One text width to the label's right, inside the label.
  EXPECT_EQ(scroller->Clone()->Transform()->Parent(), label->Transform());
  EXPECT_FLOAT_EQ(scroller->Clone()->RectTransform()->LocalPosition().x, width);
  // Together with the step above, this stays within the one-second delay.
  StepSeconds(0.9f, 0.1f);
  EXPECT_FLOAT_EQ(Inset(), 0.0f) << "waiting";
  Step(10, 0.1f);  // 1 s at 40 units a second after the delay
  // One step of 0.1 s moves the text by 4 units, so the tolerance allows for the delay ending one
  // step earlier or later.
  EXPECT_NEAR(Inset(), -40.0f, 4.1f);
  const float seconds = width / 40.0f;
  // Time for one more full width on top of the 40 units already covered. Without wrapping, a text
  // 300 wide would stand near -340; wrapped, it is near -40 again.
  StepSeconds(seconds, 0.1f);
  EXPECT_LE(Inset(), 0.0f);
  EXPECT_GT(Inset(), -width) << "wrapped after one width";

  label->SetText("Another long line of text that does not fit either");
  Step();
  Step();
  // Accepts -8.1 to 0.1, which is the very start of a run.
  EXPECT_NEAR(Inset(), -4.0f, 4.1f) << "restarts at 0 without a new delay";
}

}  // namespace
}  // namespace Velmoor::App::Components::UI
