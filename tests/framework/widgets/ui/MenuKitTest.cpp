/*
 * Checks the menu's animated hand and arrow, its progress bar, the lines generated from curves,
 * and the text decorations and links. Objects are mostly built inactive, given their private
 * fields through Set() and then activated, so that components wake with their references in place.
 * Time moves only through Step() and StepSeconds(); direct calls such as RedrawArrow() and
 * Generate() are checked without a frame. The text tests need a real font and are skipped where
 * there is none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/widgets/ui/GenerateUILineFromCurveTool.h"
#include "framework/widgets/ui/GenerateUILineFromSpline.h"
#include "framework/widgets/ui/MainMenuTutorialCat.h"
#include "framework/widgets/ui/ProgressBar.h"
#include "framework/widgets/ui/RichText_TextHyperLinkIndexHandler.h"
#include "framework/widgets/ui/TextEffect.h"
#include "platform/animation/Animator.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/PathComponent.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "platform/ui/graphics/UILineRenderer.h"
#include "platform/ui/text/FontAsset.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/text/RichTextUI.h"
#include "tests/framework/widgets/WidgetsTest.h"

namespace Velmoor::App::Components::UI {
namespace {

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

class MenuKitTest : public Quarn::WidgetsTests::WidgetsTest {};

// Wires a tutorial cat at (1, 1, 0) to a hand, an arrow, an arrow head and a line. The root stays
// inactive until all the fields are set, so the component does not wake with missing references.
// The head length of 0.5 enters into the shaft lengths expected below.
class TutorialCatTest : public MenuKitTest {
 protected:
  void SetUp() override {
    MenuKitTest::SetUp();
    Ref<GameObject> root = CreateObject("Tutorial");
    root->SetActive(false);
    cat = root->AddComponent<MainMenuTutorialCat>();
    Ref<GameObject> catObject = CreateObject("Cat");
    catObject->Transform()->SetPosition({1, 1, 0});
    hand = CreateObject("Hand");
    arrow = CreateObject("Arrow");
    arrowEnd = CreateObject("Head")->Transform();
    line = CreateWith<Platform::LineRenderer>("Line");
    Set(*cat, "_draggableCat", catObject->AddComponent<Lib::Util::SimpleDraggableBehaviour>());
    Set(*cat, "_tutorialHand", hand);
    Set(*cat, "_arrow", arrow);
    Set(*cat, "_arrowEnd", arrowEnd);
    Set(*cat, "_arrowLineRenderer", line);
    Set(*cat, "_arrowHeadLenght", 0.5f);
    root->SetActive(true);
  }
  Ref<MainMenuTutorialCat> cat;
  Ref<GameObject> hand, arrow;
  Ref<Platform::Transform> arrowEnd;
  Ref<Platform::LineRenderer> line;
};

// One round draws the arrow for 2 s, moves the hand for 2 s and then waits for a second. At 4.1 s
// the hand has arrived; at 4.6 s the round is still waiting, so stopping there must also cancel
// the restart that was due. The last 3 s would show the hand again if the loop were still alive.
TEST_F(TutorialCatTest, TheHandLoopsFromTheCatToTheTargetUntilStopped) {
  cat->ShowAndMoveFinger({5, 4, 0});
  EXPECT_TRUE(hand->ActiveSelf());
  EXPECT_EQ(hand->Transform()->Position(), Vector3(1, 1, 0));
  StepSeconds(4.1f);  // the arrow's 2 s, then the move's
  EXPECT_NEAR(hand->Transform()->Position().x, 5.0f, 1e-3f);
  EXPECT_NEAR(arrowEnd->Position().x, 5.0f, 1e-3f) << "the arrow drawn the whole way";
  StepSeconds(0.5f);  // in the second's wait
  cat->StopMoveFinger();
  EXPECT_FALSE(hand->ActiveSelf());
  EXPECT_FALSE(arrow->ActiveSelf());
  StepSeconds(3);
  EXPECT_FALSE(hand->ActiveSelf()) << "the loop did not restart";
}

// From the cat at (1, 1) to (4, 5) is (3, 4), so the length is 5 and the direction (0.6, 0.8). The
// shaft is the drawn length minus the head, 5 - 0.5 = 4.5, and ends at (3.7, 4.6).
TEST_F(TutorialCatTest, TheArrowShaftStopsShortOfItsHeadAndIsNeverNegative) {
  cat->RedrawArrow({4, 5, 0}, 1.0f);  // 5 away: the shaft 4.5 long
  ASSERT_EQ(line->PositionCount(), 20);
  EXPECT_EQ(line->GetPosition(0), Vector3(1, 1, 0));
  EXPECT_NEAR(line->GetPosition(19).x, 1.0f + 0.6f * 4.5f, 1e-4f);
  EXPECT_NEAR(line->GetPosition(19).y, 1.0f + 0.8f * 4.5f, 1e-4f);
  // 5 × 0.05 - 0.5 is -0.25, which is held at 0: the last point falls on the first instead of
  // behind the cat.
  cat->RedrawArrow({4, 5, 0}, 0.05f);  // 0.25 drawn, less than the head
  EXPECT_EQ(line->GetPosition(19), Vector3(1, 1, 0));
  // A zero distance has no direction to normalise; the result must still be the cat's position and
  // not NaN.
  cat->RedrawArrow({1, 1, 0}, 1.0f);  // at the cat: no length, the head on the cat
  EXPECT_EQ(arrowEnd->Position(), Vector3(1, 1, 0));
  EXPECT_EQ(line->GetPosition(19), Vector3(1, 1, 0));
}

// The mask's width is 0.25 × 400 = 100, while its height stays that of the bar.
TEST_F(MenuKitTest, TheProgressBarsMaskIsItsFillOfTheBarsWidth) {
  Ref<RectTransform> bar = MakeRect("Bar", {}, {400, 20});
  Ref<RectTransform> mask = MakeRect("Mask", bar, {400, 20});
  bar->GameObject()->SetActive(false);
  Ref<ProgressBar> progress = bar->GameObject()->AddComponent<ProgressBar>();
  Set(*progress, "_barMaskTransform", mask);
  Set(*progress, "FillAmount", 0.25f);  // the older field name still loads
  bar->GameObject()->SetActive(true);
  Step();
  EXPECT_EQ(mask->SizeDelta(), Vector2(100, 20));
}

TEST_F(MenuKitTest, TheLineFollowsThePathAndItsUpdates) {
  Ref<Platform::PathComponent> path = CreateWith<Platform::PathComponent>("Path");
  path->SetPoints({{0, 0, 0}, {4, 0, 0}});
  Ref<RectTransform> rect = MakeRect("Line", {}, {10, 10});
  rect->GameObject()->SetActive(false);
  Ref<Platform::UILineRenderer> renderer =
      rect->GameObject()->AddComponent<Platform::UILineRenderer>();
  Ref<GenerateUILineFromCurveTool> tool =
      rect->GameObject()->AddComponent<GenerateUILineFromCurveTool>();
  Set(*tool, "_segments", 4);
  Set(*tool, "_regenerateOnUpdate", true);
  Set(*tool, "_bezier", path);
  rect->GameObject()->SetActive(true);
  Step();
  // Four segments give four points, at 0, 1/4, 1/2 and 3/4 of the path. The end point (4, 0) is
  // not among them.
  EXPECT_EQ(renderer->Points(), (std::vector<Vector2>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
  path->SetPoints({{0, 0, 0}, {0, 8, 0}});  // the update event regenerates
  // No Step() in between: the points are replaced within SetPoints(). The second one is now a
  // quarter of the way up, 8 / 4 = 2.
  EXPECT_EQ(renderer->Points()[1], Vector2(0, 2));
}

// A straight curve from (0, 0) to (4, 0) with handles on the line, under a 2 × 2 rect at (1, 0).
class SplineLineTest : public MenuKitTest {
 protected:
  void SetUp() override {
    MenuKitTest::SetUp();
    curve = CreateWith<Platform::BezierCurve>("Curve");
    curve->SetPoints({{{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, {{4, 0, 0}, {-1, 0, 0}, {0, 0, 0}}});
    rect = MakeRect("Line", {}, {2, 2});
    rect->SetPosition({1, 0, 0});
    renderer = rect->GameObject()->AddComponent<Platform::UILineRenderer>();
    tool = rect->GameObject()->AddComponent<GenerateUILineFromSpline>();
    Set(*tool, "_bezier", curve);
  }
  // Returns a copy, so a result can be kept and compared after the renderer's points have changed.
  std::vector<Vector2> Generated() {
    tool->Generate();
    return renderer->Points();
  }

  Ref<Platform::BezierCurve> curve;
  Ref<RectTransform> rect;
  Ref<Platform::UILineRenderer> renderer;
  Ref<GenerateUILineFromSpline> tool;
};

// The curve is 4 long, so quarters of it lie at x = 0, 1, 2 and 3; as with the path, the end is
// left out.
TEST_F(SplineLineTest, PointsAreTakenAtEvenFractionsOfTheCurve) {
  Set(*tool, "_segments", 4);
  const std::vector<Vector2> points = Generated();
  ASSERT_EQ(points.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(points[i].x, static_cast<float>(i), 1e-2f) << i;
}

// The switches are tried one after another on the same tool, so each setting stays until it is
// reset. Eight points lie half a unit apart, from 0 to 3.5; the bounds let through 0, 0.5, 1 and
// 1.5.
TEST_F(SplineLineTest, PerUnitCountsTheCurvesLengthBoundedKeepsTheRectAndLocalSpaceMoves) {
  Set(*tool, "_segments", 2);
  Set(*tool, "_segmentsPerUnit", true);
  EXPECT_EQ(Generated().size(), 8u);  // 4 units long × 2
  Set(*tool, "_bounded", true);       // the rect spans x 0 … 2: min kept, max left out
  for (const Vector2& p : Generated()) EXPECT_TRUE(p.x >= -1e-3f && p.x < 2.0f) << p.x;
  Set(*tool, "_bounded", false);
  Set(*tool, "_inLocalSpace", true);
  // The first point is at world x 0 and the rect at x 1, so in the rect's space it lies at -1.
  EXPECT_NEAR(Generated().front().x, -1.0f, 1e-3f);
}

// Unlike the path tool above, this one does not follow its curve, even with the regenerate flag
// on. The curve is turned upright and made 8 long, and the points must stay as they were until
// Generate() is called again.
TEST_F(SplineLineTest, ItKeepsItsBakedPointsFromFrameToFrame) {
  Set(*tool, "_segments", 4);
  Set(*tool, "_regenerateOnUpdate", true);
  const std::vector<Vector2> baked = Generated();
  curve->SetPoints({{{0, 0, 0}, {0, 0, 0}, {0, 1, 0}}, {{0, 8, 0}, {0, -1, 0}, {0, 0, 0}}});
  Step();
  EXPECT_EQ(renderer->Points(), baked);
}

class TextKitTest : public MenuKitTest {
 protected:
  void SetUp() override {
    MenuKitTest::SetUp();
    // Skipping in SetUp() also keeps the test body from running, so the tests can use the default
    // font without checking it.
    if (!Platform::FontAsset::Default()) GTEST_SKIP() << "DejaVu Sans is not installed";
  }
};

// The underline exists without being asked for, whereas no strike object is created at all. When
// the text becomes empty the underline is deactivated rather than destroyed, so the reference can
// still be read afterwards.
TEST_F(TextKitTest, ATextEffectWithoutStrikeHasNoStrikeAndAnEmptyTextHidesItsLines) {
  Ref<RectTransform> rect = MakeRect("Text", {}, {300, 40});
  rect->GameObject()->SetActive(false);
  Ref<Platform::Label> label = rect->GameObject()->AddComponent<Platform::Label>();
  label->SetFont(Platform::FontAsset::Default());
  label->SetText("Underlined");
  Ref<TextEffect> effect = rect->GameObject()->AddComponent<TextEffect>();
  rect->GameObject()->SetActive(true);
  Step();
  ASSERT_TRUE(effect->Underline());
  EXPECT_FALSE(effect->Strike());
  EXPECT_FALSE(rect->Find("Strike"));
  EXPECT_TRUE(effect->Underline()->GameObject()->ActiveSelf());
  EXPECT_GT(effect->Underline()->SizeDelta().x, 0.0f);
  label->SetText("");
  Step();
  EXPECT_FALSE(effect->Underline()->GameObject()->ActiveSelf());
}

// Overrides go by the link's index. The list has one entry, so the first link reports "override",
// and the second, which has no entry, reports its own id.
TEST_F(TextKitTest, TheLinkHandlerReportsAnOverrideOrTheLinksOwnId) {
  auto pointer = std::make_shared<Platform::ScriptedPointerInput>();
  Platform::Input::SetSource(pointer);
  Ref<RectTransform> rect = MakeRect("Links", {}, {600, 50});
  rect->GameObject()->SetActive(false);
  Ref<Platform::RichTextUI> text = rect->GameObject()->AddComponent<Platform::RichTextUI>();
  text->SetText("<link=first>AAAA</link> <link=second>BBBB</link>");
  text->SetEnableWordWrapping(false);
  Ref<RichText_TextHyperLinkIndexHandler> handler =
      rect->GameObject()->AddComponent<RichText_TextHyperLinkIndexHandler>();
  handler->OverrideLinks = {"override"};
  std::vector<std::string> clicked;
  handler->OnHyperLinkClick.AddListener([&](std::string id) { clicked.push_back(id); });
  rect->GameObject()->SetActive(true);
  text->ForceMeshUpdate();
  const Platform::TextInfo& info = text->TextInfo();
  // Two links of four letters and the space between them make 9 characters; the indices used below
  // rely on that.
  ASSERT_GE(info.characterInfo.size(), 9u);
  // Takes the middle of the character's box in local space and turns it into a world position for
  // the pointer. The event data is given no position, so the scripted pointer has to be moved, and
  // a frame run, before the click.
  auto clickOn = [&](const Platform::RichTextCharacterInfo& c) {
    const Vector3 local = (c.bottomLeft + c.topRight) * 0.5f;
    const Vector3 world = rect->TransformPoint(local);
    pointer->MoveTo({world.x, world.y});
    Step();
    Platform::PointerEventData data({});
    handler->OnPointerClick(data);
  };
  clickOn(info.characterInfo[1]);
  // The second character from the end is the third B, well inside the second link.
  clickOn(info.characterInfo[info.characterInfo.size() - 2]);
  EXPECT_EQ(clicked, (std::vector<std::string>{"override", "second"}));
  // The input source is shared by the whole program, so it is reset and later tests do not read
  // this pointer.
  Platform::Input::SetSource(nullptr);
}

}  // namespace
}  // namespace Velmoor::App::Components::UI
