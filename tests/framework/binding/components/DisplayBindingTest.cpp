/*
 * Checks bindings that push property values into what the player sees: object activity, component
 * enabling, canvas group alpha, colours, font style, sprites, fill amounts and rich text. A test
 * attaches a binding by property name with Bind, usually to a widget it has just built, then
 * changes the matching property on the shared values object and reads the widget back. Most of
 * these bindings react inside SetValue itself, so the checks after a change need no Step. Defaults
 * such as the half alpha or the black and white colours are pinned here, so changing one in a
 * component breaks a test.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/binding/components/ColorBinding.h"
#include "framework/binding/components/ComponentEnabledBinding.h"
#include "framework/binding/components/FontStyleBoolBinding.h"
#include "framework/binding/components/GraphicVisibilityBoolBinding.h"
#include "framework/binding/components/ImageSpriteBinding.h"
#include "framework/binding/components/InteractableBoolBinding.h"
#include "framework/binding/components/RichTextBinding.h"
#include "framework/binding/components/VisibilityBoolBinding.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/text/RichTextUI.h"
#include "tests/framework/binding/components/ComponentTestTypes.h"

namespace UIBinding::Tests {
namespace {

using Base::CompareBoolValues;
using Base::CompareNumberValues;
using Base::NumericCheck;
using Platform::Color;
using Platform::Ref;

// Colors compare with their alpha, so the expected black and white are both fully opaque.
const Color kBlack(0, 0, 0, 1);
const Color kWhite(1, 1, 1, 1);

class DisplayBindingTest : public ComponentTest {};

TEST_F(DisplayBindingTest, AVisibilityBindingSwitchesItsOwnObjectOffAndOnAgain) {
  Ref<Components::VisibilityBoolBinding> binding = Bind<Components::VisibilityBoolBinding>("Flag");
  // The binding starts during the step and applies the initial false, which switches off the
  // object it sits on.
  Step();
  EXPECT_FALSE(binding->GameObject()->ActiveSelf());
  // The object is inactive at this point, so the binding has to keep listening while its own
  // object is off. A subscription tied to the active state would leave the object hidden for good.
  values->Flag->SetValue(true);
  EXPECT_TRUE(binding->GameObject()->ActiveSelf());
  binding->SetInvert(true);
  // With the inversion set, a false value now means visible.
  values->Flag->SetValue(false);
  EXPECT_TRUE(binding->GameObject()->ActiveSelf());
}

TEST_F(DisplayBindingTest, NumberAndMultiValueVisibility) {
  values->Caption->SetValue("3");
  // Caption is a string property, yet the numeric check accepts it because "3" parses as 3, and 3
  // > 2 passes.
  auto byNumber = Bind<Components::VisibilityIntBinding>("Caption", [](auto& b) {
    b.SetCompareValues(CompareNumberValues(NumericCheck::Greater, {2}));
  });
  // One true flag out of the two is enough under CheckType::Any, so the later change of Other
  // alone turns this object on while Flag stays false.
  auto byFlags = Bind<Components::VisibilityBoolMultiBinding>("Flag", [](auto& b) {
    b.SetPropertiesIds({Base::PropertyID("Flag"), Base::PropertyID("Other")});
    b.SetCompareValues(CompareBoolValues(CompareBoolValues::CheckType::Any, {}));
  });
  // The operands line up with the property ids: Count is compared with 1 and Amount with 2. The
  // whole-number and the float property go through the same numeric comparison, so 1 and 2.0f pass
  // together.
  auto byNumbers = Bind<Components::VisibilityIntMultiBinding>("Count", [](auto& b) {
    b.SetPropertiesIds({Base::PropertyID("Count"), Base::PropertyID("Amount")});
    b.SetCompareValues(CompareNumberValues(NumericCheck::Equal, {1, 2}));
  });
  Step();
  EXPECT_TRUE(byNumber->GameObject()->ActiveSelf());
  EXPECT_FALSE(byFlags->GameObject()->ActiveSelf());
  EXPECT_FALSE(byNumbers->GameObject()->ActiveSelf());
  values->Caption->SetValue("none");  // no numeric form any more
  values->Other->SetValue(true);
  values->Count->SetValue(1);
  values->Amount->SetValue(2.0f);
  // Text that is not a number fails the comparison instead of keeping the last good result, so the
  // object that was visible for "3" is hidden again.
  EXPECT_FALSE(byNumber->GameObject()->ActiveSelf());
  EXPECT_TRUE(byFlags->GameObject()->ActiveSelf());
  EXPECT_TRUE(byNumbers->GameObject()->ActiveSelf());
}

TEST_F(DisplayBindingTest, GraphicsComponentsAndControlsAreEnabledByTheirBindings) {
  Ref<Platform::Image> image = Widget<Platform::Image>();
  Bind<Components::GraphicVisibilityBoolBinding>("Flag", image->GameObject());
  EXPECT_FALSE(image->Enabled());
  // Only the graphic component is switched off. The object stays active, so its children and other
  // components are not affected.
  EXPECT_TRUE(image->GameObject()->ActiveSelf());

  Ref<Platform::Button> button = Widget<Platform::Button>();
  Bind<Components::InteractableBoolBinding>("Flag", button->GameObject());
  Ref<Platform::Image> target = Widget<Platform::Image>("Target");
  // This binding lives apart from the image it controls, so the target is handed over explicitly.
  // Count begins at 0, which is not greater than 0, and the later 4 passes.
  Bind<Components::ComponentIntBinding>("Count", [&](auto& b) {
    b.SetComponent(target);
    b.SetCompareValues(CompareNumberValues(NumericCheck::Greater, {0}));
  });
  Step();  // attached at its start: it follows the value while its object is inactive
  EXPECT_FALSE(button->Interactable());
  EXPECT_FALSE(target->Enabled());
  values->Flag->SetValue(true);
  values->Count->SetValue(4);
  EXPECT_TRUE(image->Enabled());
  EXPECT_TRUE(button->Interactable());
  EXPECT_TRUE(target->Enabled());
}

TEST_F(DisplayBindingTest, ACanvasGroupIsHalfVisibleAndInertWhenFalse) {
  Ref<Platform::CanvasGroup> group = Widget<Platform::CanvasGroup>();
  Bind<Components::CanvasGroupBoolBinding>("Flag", group->GameObject());
  // A false value dims the group to half alpha and blocks input but leaves the object active,
  // unlike the visibility bindings.
  EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
  EXPECT_FALSE(group->Interactable());
  EXPECT_TRUE(group->GameObject()->ActiveSelf());
  values->Flag->SetValue(true);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  EXPECT_TRUE(group->Interactable());
}

TEST_F(DisplayBindingTest, ColoursByDefault) {
  struct Case {
    const char* name;
    bool pass;
    Color expected;
  };
  Ref<Platform::Image> byBool = Widget<Platform::Image>();
  Bind<Components::ColorBoolBinding>("Flag", byBool->GameObject());
  Ref<Platform::Image> byInt = Widget<Platform::Image>();
  Bind<Components::ColorIntBinding>(
      "Count", [](auto& b) { b.SetCompareValues(CompareNumberValues(NumericCheck::Equal, {1})); },
      byInt->GameObject());
  Ref<Platform::Image> byEnum = Widget<Platform::Image>();
  Bind<Components::ColorEnumBinding>(
      "Choice", [](auto& b) { b.SetCompareValues(CompareNumberValues(NumericCheck::Equal, {1})); },
      byEnum->GameObject());
  // The colours are the components' own defaults, and they do not agree on direction. The bool and
  // enum bindings show white for a failed check and black for a passed one, while the int binding
  // does the reverse: Count 0 against 1 gives black, Count 1 gives white.
  EXPECT_EQ(byBool->Color(), kWhite);
  EXPECT_EQ(byInt->Color(), kBlack);
  EXPECT_EQ(byEnum->Color(), kWhite);
  values->Flag->SetValue(true);
  values->Count->SetValue(1);
  values->Choice->SetValue(Kind::One);
  EXPECT_EQ(byBool->Color(), kBlack);
  EXPECT_EQ(byInt->Color(), kWhite);
  EXPECT_EQ(byEnum->Color(), kBlack);

  Ref<Platform::Image> plain = Widget<Platform::Image>();
  // The plain colour binding has no condition and copies the property, so a value set before
  // binding shows up as soon as it is attached.
  values->Tint->SetValue(Color(0.2f, 0.4f, 0.6f, 1.0f));
  Bind<Components::ColorBinding>("Tint", plain->GameObject());
  EXPECT_EQ(plain->Color(), Color(0.2f, 0.4f, 0.6f, 1.0f));
}

TEST_F(DisplayBindingTest, FontStyleIsBoldWhenTrue) {
  Ref<Platform::Label> label = Widget<Platform::Label>();
  Bind<Components::FontStyleBoolBinding>("Flag", label->GameObject());
  EXPECT_EQ(label->GetFontStyle(), Platform::FontStyle::Normal);
  values->Flag->SetValue(true);
  EXPECT_EQ(label->GetFontStyle(), Platform::FontStyle::Bold);
}

TEST_F(DisplayBindingTest, ImagesFollowSpritesTexturesAndFills) {
  Ref<Platform::Image> image = Widget<Platform::Image>();
  const Ref<Platform::Sprite> old = MakeSprite("Old");
  image->SetSprite(old);
  Bind<Components::ImageSpriteBinding>("Picture", image->GameObject());
  // Picture holds no sprite yet, so the image is disabled, but the sprite it had before is left in
  // place rather than cleared.
  EXPECT_FALSE(image->Enabled());
  EXPECT_EQ(image->Sprite(), old);
  const Ref<Platform::Sprite> bell = MakeSprite("Bell");
  values->Picture->SetValue(bell);
  // A real sprite both replaces the old one and enables the image again.
  EXPECT_TRUE(image->Enabled());
  EXPECT_EQ(image->Sprite(), bell);

  Ref<Platform::RawImage> raw = Widget<Platform::RawImage>();
  Bind<Components::RawImageTextureBinding>("Surface", raw->GameObject());
  // The texture binding follows the same rule for a raw image: no texture, not enabled.
  EXPECT_FALSE(raw->Enabled());

  Ref<Platform::Image> fill = Widget<Platform::Image>();
  values->Amount->SetValue(0.25f);
  Bind<Components::ImageFillAmountBinding>(
      "Amount", [](auto& b) { b.SetInvert(true); }, fill->GameObject());
  // Inversion of a fill is taken from one: 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.75f);
}

TEST_F(DisplayBindingTest, AnImageByPathFallsBackToItsDefault) {
  Ref<Platform::Image> image = Widget<Platform::Image>();
  values->Caption->SetValue("");
  // The value is put into the path pattern, so "NoSuchPicture" is looked up as
  // "Sprites/NoSuchPicture".
  auto binding = Bind<Components::ImageStringBinding>(
      "Caption", [](auto& b) { b.SetPath("Sprites/{0}"); }, image->GameObject());
  EXPECT_FALSE(image->Enabled());
  const Ref<Platform::Sprite> fallback = MakeSprite("Fallback");
  // The default is set after binding and is checked only once the next value change has run the
  // lookup again.
  binding->SetDefaultImage(fallback);
  values->Caption->SetValue("NoSuchPicture");
  // The lookup finds no sprite, so the default is shown and the image is enabled. With no default
  // set, the image above stayed disabled.
  EXPECT_TRUE(image->Enabled());
  EXPECT_EQ(image->Sprite(), fallback);
}

TEST_F(DisplayBindingTest, RichTextShowsTheFormattedValue) {
  Ref<Platform::RichTextUI> label = Widget<Platform::RichTextUI>();
  values->Count->SetValue(5);
  auto binding = Bind<Components::RichTextCanvasBinding>("Count", label->GameObject());
  EXPECT_EQ(label->Text(), "5");
  // Each new format is followed by a change of Count before the text is checked, so the test does
  // not rely on SetFormat redrawing the label by itself.
  binding->SetFormat("n={0}!");
  values->Count->SetValue(6);
  EXPECT_EQ(label->Text(), "n=6!");
  // Type formatting lets the placeholder carry a numeric format, so {0:000} pads 7 to three
  // digits.
  binding->SetTypeFormatting(true);
  binding->SetFormat("{0:000}");
  values->Count->SetValue(7);
  EXPECT_EQ(label->Text(), "007");
}

}  // namespace
}  // namespace UIBinding::Tests
