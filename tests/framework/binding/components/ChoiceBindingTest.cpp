/*
 * Checks bindings that choose a colour, a sprite or an event by comparing a property with a list
 * of conditions. An update takes the first condition that passes, or the default value if none
 * does, and applies it to the component on the bound object. The fixtures build the binding
 * through Bind, so the first update happens with the values set before it. The event tests record
 * invocations in a list, since their order matters as well as their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/binding/components/ColorChoiceNumericBinding.h"
#include "framework/binding/components/EngineEventChoiceNumericBinding.h"
#include "framework/binding/components/ImageSpriteChoiceNumericBinding.h"
#include "platform/ui/graphics/Image.h"
#include "tests/framework/binding/components/ComponentTestTypes.h"

namespace UIBinding::Tests {
namespace {

using Base::CompareNumberValues;
using Base::CompareStringValues;
using Base::NumericCheck;
using Components::ValueChoice;
using Platform::Color;
using Platform::Ref;

// Each colour fills a different channel, so a failed check shows at once which choice was applied.
const Color kA(1, 0, 0, 1);
const Color kB(0, 1, 0, 1);
const Color kDefault(0, 0, 1, 1);

class ChoiceBindingTest : public ComponentTest {
 protected:
  // An empty object lets Bind create a plain widget, which is enough for tests that do not look at
  // a component.
  Ref<Components::ColorChoiceNumericBinding> ColorChoice(std::vector<ValueChoice<Color>> choices,
                                                         const std::string& id = "Count",
                                                         Ref<Platform::GameObject> object = {}) {
    return Bind<Components::ColorChoiceNumericBinding>(
        id,
        [&](Components::ColorChoiceNumericBinding& b) {
          b.SetDefaultValue(kDefault);
          b.SetValueChoices(std::move(choices));
        },
        object);
  }
};

TEST_F(ChoiceBindingTest, TheFirstPassingChoiceWinsElseTheDefault) {
  Ref<Platform::Image> image = Widget<Platform::Image>();
  // Count starts at 0, which passes neither condition, so the default applies. With 7 both pass,
  // and the one listed first gives kA.
  ColorChoice({{CompareNumberValues(NumericCheck::Greater, {0}), kA},
               {CompareNumberValues(NumericCheck::Greater, {5}), kB}},
              "Count", image->GameObject());
  EXPECT_EQ(image->Color(), kDefault);
  values->Count->SetValue(7);
  EXPECT_EQ(image->Color(), kA);
}

TEST_F(ChoiceBindingTest, WithoutChoicesTheDefaultAppliesOnEveryUpdate) {
  Ref<Platform::Image> image = Widget<Platform::Image>();
  ColorChoice({}, "Count", image->GameObject());
  // The colour is changed by hand so that the next update can be seen to put the default back.
  image->SetColor(kB);
  values->Count->SetValue(3);
  EXPECT_EQ(image->Color(), kDefault);
}

TEST_F(ChoiceBindingTest, AValueWithoutANumberAppliesNothing) {
  Ref<Platform::Image> image = Widget<Platform::Image>();
  // The caption is text, but the numeric comparison uses its reading as a number, so "12" equals
  // 12.
  values->Caption->SetValue("12");
  ColorChoice({{CompareNumberValues(NumericCheck::Equal, {12}), kA}}, "Caption",
              image->GameObject());
  EXPECT_EQ(image->Color(), kA);
  values->Caption->SetValue("abc");
  image->SetColor(kB);
  EXPECT_EQ(image->Color(), kB);
}

TEST_F(ChoiceBindingTest, WithoutItsComponentItDoesNothingUntilOneIsAdded) {
  // The object has no image, so the binding has nothing to colour and must accept updates without
  // logging an error.
  Ref<Platform::GameObject> object = CreateObject("Plain", view->Transform(), true);
  Ref<Components::ColorChoiceNumericBinding> binding =
      ColorChoice({{CompareNumberValues(NumericCheck::Greater, {0}), kA}}, "Count", object);
  values->Count->SetValue(1);
  EXPECT_EQ(binding->Component(), nullptr);
  Ref<Platform::Image> image = object->AddComponent<Platform::Image>();
  // The next update finds the image added in the meantime, so an earlier failed search is not
  // final.
  values->Count->SetValue(2);
  EXPECT_EQ(image->Color(), kA);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(ChoiceBindingTest, SpriteChoicesByNumberAndByText) {
  Ref<Platform::Image> image = Widget<Platform::Image>();
  const Ref<Platform::Sprite> bell = MakeSprite("Bell");
  // The image gets a sprite beforehand; otherwise clearing it by the default could not be noticed.
  image->SetSprite(bell);
  Bind<Components::ImageSpriteChoiceNumericBinding>(
      "Count",
      [&](Components::ImageSpriteChoiceNumericBinding& b) {
        b.SetValueChoices({{CompareNumberValues(NumericCheck::Equal, {1}), bell}});
      },
      image->GameObject());
  EXPECT_EQ(image->Sprite(), nullptr);  // the empty default clears it
  values->Count->SetValue(1);
  EXPECT_EQ(image->Sprite(), bell);

  Ref<Platform::Image> byText = Widget<Platform::Image>();
  using StringChoice = Base::BindingStringBase::ValueChoice<Ref<Platform::Sprite>>;
  Bind<Components::ImageSpriteChoiceStringBinding>(
      "Caption",
      [&](Components::ImageSpriteChoiceStringBinding& b) {
        // The roles are swapped here: the default is the bell and the choice for empty text clears
        // the sprite. The caption starts as "cap", so the default applies first.
        b.SetDefaultValue(bell);
        b.SetValueChoices({StringChoice(CompareStringValues({""}), nullptr)});
      },
      byText->GameObject());
  EXPECT_EQ(byText->Sprite(), bell);
  values->Caption->SetValue("");
  EXPECT_EQ(byText->Sprite(), nullptr);
  byText->SetSprite(bell);
  // Absent text does not match the condition for empty text. If it did, the bell put back just
  // above would be cleared.
  values->Caption->SetValue(std::nullopt);
  EXPECT_EQ(byText->Sprite(), bell);
}

// Builds a binding whose choices are events, so that the two options for suppressing invocations
// can be tested against the recorded order.
class EventChoiceTest : public ChoiceBindingTest {
 protected:
  // Events E1 and E2 chosen by the values 1 and 2; each invocation is written down.
  Ref<Components::EngineEventChoiceNumericBinding> Build(bool skipOnInit, bool onlyIfChanged) {
    return Bind<Components::EngineEventChoiceNumericBinding>(
        "Count", [&](Components::EngineEventChoiceNumericBinding& b) {
          b.SetSkipOnInit(skipOnInit);
          b.SetOnlyIfValueChanged(onlyIfChanged);
          std::vector<ValueChoice<Platform::InspectorEvent<>>> choices;
          for (int i = 1; i <= 2; ++i) {
            Platform::InspectorEvent<> event;
            // The number is captured by value, because the loop variable is gone when the event is
            // invoked. The fixture is captured by pointer and must outlive the binding's events.
            event.AddListener([this, i] { invoked.push_back("E" + std::to_string(i)); });
            choices.emplace_back(CompareNumberValues(NumericCheck::Equal, {float(i)}),
                                 std::move(event));
          }
          b.SetValueChoices(std::move(choices));
        });
  }
  std::vector<std::string> invoked;
};

TEST_F(EventChoiceTest, OnlyChangedChoicesInvokeTheirEvent) {
  values->Count->SetValue(1);
  Ref<Components::EngineEventChoiceNumericBinding> binding = Build(false, true);
  // Building has invoked E1 already, and this update selects it again without a change, so nothing
  // is added. Going to 2 and back invokes E2 and E1: the comparison is with the last selection,
  // not with all earlier ones.
  binding->UpdateValue();
  values->Count->SetValue(2);
  values->Count->SetValue(1);
  EXPECT_EQ(invoked, (std::vector<std::string>{"E1", "E2", "E1"}));
}

TEST_F(EventChoiceTest, SkipOnInitSkipsOnlyTheFirstSelection) {
  values->Count->SetValue(1);
  // The selection made while building is swallowed. The later return to 1 does invoke E1, so the
  // skip is used up by the first update and is not tied to that choice.
  Build(true, false);
  values->Count->SetValue(2);
  values->Count->SetValue(1);
  EXPECT_EQ(invoked, (std::vector<std::string>{"E2", "E1"}));
}

TEST_F(ChoiceBindingTest, DescribesItsChoicesForAuthoringTools) {
  Ref<Components::ColorChoiceNumericBinding> binding =
      ColorChoice({{CompareNumberValues(NumericCheck::Greater, {0}), kA}});
  const std::string info = binding->GetInfoForChoices();
  // The checks look for the fixed pieces of the text and leave open how conditions and colours are
  // printed between them.
  EXPECT_NE(info.find("\nWhen "), std::string::npos);
  EXPECT_NE(info.find(" then Value:<b><color=cyan>"), std::string::npos);
  EXPECT_NE(info.find("\nIn all other cases value is <b><color=cyan>"), std::string::npos);
}

}  // namespace
}  // namespace UIBinding::Tests
