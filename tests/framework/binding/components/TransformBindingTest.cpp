/*
 * Checks bindings that drive transforms, rect sizes and anchors, a box collider and an aspect
 * ratio from property values. Some also report back: in two-way mode a move, turn or scale made on
 * the object reaches the property after a Step. The bindings differ in what they do when attached.
 * Some apply the property at once, some wait for its next change, and the rect size and position
 * ones fill a zero property from the designed layout. Because of this, the order of setting a
 * value and binding matters in each test.
 */
#include <gtest/gtest.h>

#include "framework/binding/components/AspectRatioBinding.h"
#include "framework/binding/components/BoxColliderBinding.h"
#include "framework/binding/components/Position2Binding.h"
#include "framework/binding/components/RectSizeBinding.h"
#include "framework/binding/components/RectTransformSizeDeltaScalerBinding.h"
#include "framework/binding/components/RotationZBinding.h"
#include "framework/binding/components/ScaleBinding.h"
#include "platform/engine/RectTransform.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/ui/layout/AspectRatioFitter.h"
#include "tests/framework/binding/components/ComponentTestTypes.h"

namespace UIBinding::Tests {
namespace {

using Base::BindingMode;
using Platform::RectTransform;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using Scaler = Quarn::Engine::UI::RectTransformSizeDeltaScalerBinding;

class TransformBindingTest : public ComponentTest {
 protected:
  // A rect of 200 x 100 under the view (a 400 x 300 rect).
  Ref<RectTransform> Rect(const std::string& name = "Rect") {
    // The parent size is fixed here because some tests express a child's size as a fraction of it.
    view->Transform().As<RectTransform>()->SetSizeDelta({400, 300});
    Ref<Platform::GameObject> object = CreateObject(name, view->Transform(), true);
    Ref<RectTransform> rect = object->Transform().As<RectTransform>();
    rect->SetSizeDelta({200, 100});
    return rect;
  }
};

TEST_F(TransformBindingTest, Position2PutsZAtZeroAndReportsMoves) {
  Ref<Platform::GameObject> object = CreateObject("Mover", view->Transform());
  object->Transform()->SetPosition({0, 0, 5});
  values->Point->SetValue({3, 4});
  Bind<Components::Position2Binding>("Point", object, BindingMode::TwoWay);
  // The two-component value has no depth, so z goes to 0 and the earlier 5 is lost.
  EXPECT_EQ(object->Transform()->Position(), Vector3(3, 4, 0));
  object->Transform()->SetPosition({7, 8, 9});
  // Changes made on the transform are noticed during an update, so the property is read only after
  // a step. Going back, z is dropped: (7, 8, 9) becomes (7, 8).
  Step();
  EXPECT_EQ(values->Point->Value(), Vector2(7, 8));
}

TEST_F(TransformBindingTest, APositionBindingMovesOnlyOnLaterChanges) {
  Ref<Platform::GameObject> object = CreateObject("Mover", view->Transform());
  object->Transform()->SetPosition({1, 1, 1});
  values->Place->SetValue({5, 5, 5});
  Bind<Components::PositionBinding>("Place", object);
  // The value present at binding time is not applied, so the object stays where it was placed
  // until Place changes.
  EXPECT_EQ(object->Transform()->Position(), Vector3(1, 1, 1));
  values->Place->SetValue({2, 3, 4});
  EXPECT_EQ(object->Transform()->Position(), Vector3(2, 3, 4));
}

TEST_F(TransformBindingTest, ScaleChangesOnlyWhenLocal) {
  Ref<Platform::GameObject> world = CreateObject("World", view->Transform());
  values->Place->SetValue({2, 2, 2});
  values->Amount->SetValue(3.0f);
  Bind<Components::ScaleBinding>("Place", world);
  Bind<Components::ScaleNumericBinding>("Amount", world);
  // Neither scale binding touches the object unless it is marked local, although both properties
  // hold values other than one.
  EXPECT_EQ(world->Transform()->LocalScale(), Vector3(1, 1, 1));
  Ref<Platform::GameObject> local = CreateObject("Local", view->Transform());
  Bind<Components::ScaleNumericBinding>(
      "Amount", [](auto& b) { b.SetIsLocal(true); }, local);
  // A single number is applied to all three axes.
  EXPECT_EQ(local->Transform()->LocalScale(), Vector3(3, 3, 3));
}

TEST_F(TransformBindingTest, ANumericScaleReportsIntoWholeNumberAndFloatProperties) {
  values->Count->SetValue(2);
  values->Amount->SetValue(2.0f);
  Ref<Platform::GameObject> counted = CreateObject("Counted", view->Transform());
  Bind<Components::ScaleNumericBinding>(
      "Count", [](auto& b) { b.SetIsLocal(true); }, counted, BindingMode::TwoWay);
  Ref<Platform::GameObject> measured = CreateObject("Measured", view->Transform());
  Bind<Components::ScaleNumericBinding>(
      "Amount", [](auto& b) { b.SetIsLocal(true); }, measured, BindingMode::TwoWay);
  EXPECT_EQ(counted->Transform()->LocalScale(), Vector3(2, 2, 2));
  const struct {
    float scale;
    int whole;
  } cases[] = {{2.6f, 3}, {-1.4f, -1}, {4.0f, 4}};
  // The reported number is the x scale. A whole-number property receives it rounded to the
  // nearest, so 2.6 gives 3 and -1.4 gives -1, while the float property gets it unchanged.
  for (const auto& c : cases) {
    counted->Transform()->SetLocalScale({c.scale, 1, 1});
    measured->Transform()->SetLocalScale({c.scale, 1, 1});
    Step();
    EXPECT_EQ(values->Count->Value(), c.whole) << c.scale;
    EXPECT_FLOAT_EQ(values->Amount->Value(), c.scale);
  }
  // A failed conversion between the float scale and the int property would appear in the log, so a
  // clean log is part of the expectation.
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(TransformBindingTest, RotationFollowsZAndReportsTurns) {
  Ref<Platform::GameObject> object = CreateObject("Turner", view->Transform());
  Bind<Components::RotationZBinding>("Amount", object);
  values->Amount->SetValue(90.0f);
  // Angles come back through a conversion from the stored rotation, so they are compared with a
  // small tolerance.
  EXPECT_NEAR(object->Transform()->EulerAngles().z, 90.0f, 1e-3f);

  Ref<Platform::GameObject> reporter = CreateObject("Reporter", view->Transform());
  Bind<Components::RotationZBinding>("Amount", reporter, BindingMode::TwoWay);
  reporter->Transform()->SetLocalEulerAngles({0, 0, 45});
  // As with positions, a turn made on the object is picked up on the next update.
  Step();
  EXPECT_NEAR(values->Amount->Value(), 45.0f, 1e-3f);
}

TEST_F(TransformBindingTest, ARectSizeOfZeroAdoptsTheDesignedSize) {
  Ref<RectTransform> rect = Rect();
  Bind<Components::RectSizeBinding>("Point", rect->GameObject());
  // Point is still zero, which counts as not set, so the binding writes the designed 200 x 100
  // into the property instead of collapsing the rect.
  EXPECT_EQ(values->Point->Value(), Vector2(200, 100));
  EXPECT_EQ(rect->Rect().Width(), 200.0f);

  Ref<RectTransform> widthOnly = Rect("WidthOnly");
  Bind<Components::RectSizeBinding>(
      "Point", [](auto& b) { b.SetUseY(false); }, widthOnly->GameObject());
  // With y unused, only the 50 is applied, and the height keeps its designed 100.
  values->Point->SetValue({50, 60});
  EXPECT_EQ(widthOnly->Rect().Width(), 50.0f);
  EXPECT_EQ(widthOnly->Rect().Height(), 100.0f);
}

TEST_F(TransformBindingTest, RectPositionsAdoptOrApply) {
  Ref<RectTransform> rect = Rect();
  rect->SetAnchoredPosition({12, 34});
  Bind<Components::RectTransformPositionBinding>("Point", rect->GameObject());
  // The same adoption applies to the anchored position: a zero property takes the designed (12,
  // 34), and later values are applied to the rect.
  EXPECT_EQ(values->Point->Value(), Vector2(12, 34));
  values->Point->SetValue({5, 6});
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(5, 6));

  Ref<RectTransform> pinned = Rect("Pinned");
  values->Point->SetValue({0.5f, 1.0f});
  Bind<Components::RectTransformNormalPositionBinding>("Point", pinned->GameObject());
  // The normalized position sets both anchors to the same point, which pins the rect to a fraction
  // of its parent: here the middle of the top edge.
  EXPECT_EQ(pinned->AnchorMin(), Vector2(0.5f, 1.0f));
  EXPECT_EQ(pinned->AnchorMax(), Vector2(0.5f, 1.0f));
}

TEST_F(TransformBindingTest, TheSizeDeltaScalerScalesTheDesignOrFillsAFractionOfTheParent) {
  Ref<RectTransform> rect = Rect();
  values->Amount->SetValue(0.5f);
  // In the default mode the property scales the designed size. Axis value 3 acts on both axes, so
  // 200 x 100 times 0.5 gives 100 x 50.
  Bind<Scaler>(
      "Amount", [](Scaler& b) { b.SetAxis(Scaler::Axis(3)); }, rect->GameObject());
  EXPECT_EQ(rect->SizeDelta(), Vector2(100, 50));

  Ref<RectTransform> stretched = Rect("Stretched");
  // Anchors spread over the whole parent with a zero size delta make the rect exactly as large as
  // the parent.
  stretched->SetAnchorMin({0, 0});
  stretched->SetAnchorMax({1, 1});
  stretched->SetSizeDelta({0, 0});
  values->Amount->SetValue(1.0f);
  Bind<Scaler>(
      "Amount", [](Scaler& b) { b.SetScaleMode(Scaler::ScaleMode::ScaleFromParentRect); },
      stretched->GameObject());
  // A fraction of 1 means the full parent, which for stretched anchors is a size delta of zero.
  EXPECT_EQ(stretched->SizeDelta(), Vector2(0, 0));
  values->Amount->SetValue(0.25f);
  // A quarter of the 400 wide parent is 100.
  EXPECT_FLOAT_EQ(stretched->Rect().Width(), 100.0f);
  // Resizing the parent must update the child without any change of the property: a quarter of 800
  // is 200.
  view->Transform().As<RectTransform>()->SetSizeDelta({800, 300});
  EXPECT_FLOAT_EQ(stretched->Rect().Width(), 200.0f);
}

TEST_F(TransformBindingTest, SizeDeltaXColliderAndAspectRatio) {
  Ref<RectTransform> rect = Rect();
  values->Amount->SetValue(70.0f);
  Bind<Quarn::Engine::UI::RectSizeDeltaXBinding>("Amount", rect->GameObject());
  // Only x is replaced, so the designed height of 100 stays.
  EXPECT_EQ(rect->SizeDelta(), Vector2(70, 100));

  Ref<Platform::BoxCollider> box = Widget<Platform::BoxCollider>();
  box->SetSize({1, 1, 9});
  values->Point->SetValue({2, 3});
  Bind<Components::BoxColliderBinding>("Point", box->GameObject());
  // The property supplies x and y, and the collider keeps its own depth of 9.
  EXPECT_EQ(box->Size(), Vector3(2, 3, 9));

  Ref<Platform::AspectRatioFitter> fitter = Widget<Platform::AspectRatioFitter>();
  Bind<Components::AspectRatioBinding>("Ratio", fitter->GameObject());
  // Nothing in this test sets Ratio, so the expected 1.5 is the starting value of the property,
  // applied on binding.
  EXPECT_FLOAT_EQ(fitter->AspectRatio(), 1.5f);
}

}  // namespace
}  // namespace UIBinding::Tests
