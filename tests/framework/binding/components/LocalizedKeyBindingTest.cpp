/*
 * Checks bindings that build the localization key of a LocalizedText from property values. A key
 * comes from a template filled with a value, from several properties at once, or from a value
 * picked by a numeric condition. The template can also be replaced at run time by passing a new
 * one to Set under the name "template". The tests pin when such a replacement shows, because the
 * plain key binding waits for its next value while the choice binding renders at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/binding/components/LocalizedTextKeyBinding.h"
#include "framework/binding/components/LocalizedTextKeyChoiceNumericBinding.h"
#include "framework/storage/localization/LocalizedText.h"
#include "tests/framework/binding/components/ComponentTestTypes.h"

namespace UIBinding::Tests {
namespace {

using Base::CompareNumberValues;
using Base::NumericCheck;
using Components::LocalizedTextKeyBinding;
using Platform::Ref;
using Quarn::Engine::Localization::LocalizedText;

class LocalizedKeyBindingTest : public ComponentTest {
 protected:
  // Gives every case its own text, so bindings left from an earlier case cannot change the key
  // under test.
  Ref<LocalizedText> Text() { return Widget<LocalizedText>("Text"); }
};

TEST_F(LocalizedKeyBindingTest, TheKeyIsTheValueOrTheTemplateFormattedWithIt) {
  struct Case {
    const char* templateText;
    const char* value;
    const char* key;
  };
  // The placeholder may carry a case modifier: {0:U} turns "cat" into "CAT" and {0:L} turns "DOG"
  // into "dog", while the rest of the template stays as written.
  for (const Case& c : {Case{"level_{0}", "3", "level_3"}, Case{"", "3", "3"},
                        Case{"{0:U}_title", "cat", "CAT_title"}, Case{"{0:L}", "DOG", "dog"}}) {
    Ref<LocalizedText> text = Text();
    values->Caption->SetValue(c.value);
    Bind<LocalizedTextKeyBinding>(
        "Caption", [&](LocalizedTextKeyBinding& b) { b.SetTemplate(c.templateText); },
        text->GameObject());
    EXPECT_EQ(text->Key(), c.key) << c.templateText;
  }
}

TEST_F(LocalizedKeyBindingTest, AKeyParameterizedBindingReplacesTheTemplate) {
  Ref<LocalizedText> text = Text();
  values->Caption->SetValue("a");
  auto keys = Bind<LocalizedTextKeyBinding>(
      "Caption", [](LocalizedTextKeyBinding& b) { b.SetTemplate("old_{0}"); }, text->GameObject());
  values->Count->SetValue(0);
  auto setter = Bind<Components::KeyParameterizedBinding>("Count", text->GameObject());
  (void)setter;
  EXPECT_EQ(text->Key(), "old_a");
  // Set stores the new template without rendering, so the key still reads old_a until Caption
  // changes to "b".
  keys->Set("template", ::Base::Any::From(std::string("new_{0}")));
  EXPECT_EQ(text->Key(), "old_a");  // from the next update on
  values->Caption->SetValue("b");
  EXPECT_EQ(text->Key(), "new_b");
  // The pattern is still the one from the template given at setup, with its placeholder turned
  // into a star. A template set at run time does not change it.
  EXPECT_EQ(keys->TemplatePattern(), "old_*");
}

TEST_F(LocalizedKeyBindingTest, AMultiBindingFormatsItsPropertiesAndNeedsATemplate) {
  Ref<LocalizedText> text = Text();
  values->Caption->SetValue("a");
  values->Count->SetValue(2);
  auto binding = Bind<Components::LocalizedTextKeyMultiBinding>(
      "Caption",
      [](auto& b) {
        // The order of the ids fixes the placeholder numbers: {0} is Caption and {1} is Count,
        // hence a_2.
        b.SetPropertiesIds({Base::PropertyID("Caption"), Base::PropertyID("Count")});
        b.SetTemplate("{0}_{1}");
      },
      text->GameObject());
  EXPECT_EQ(text->Key(), "a_2");
  binding->Set("template", ::Base::Any::From(std::string()));
  values->Count->SetValue(3);
  // Without a template there is no rule for joining the values, so the binding logs an error and
  // keeps the old key instead of using the new 3.
  EXPECT_EQ(text->Key(), "a_2");
  EXPECT_TRUE(ExpectLog("_template is empty!", Platform::LogType::Error));
}

TEST_F(LocalizedKeyBindingTest, AChoiceBindingFormatsTheChosenValue) {
  struct Case {
    bool valuesAsTemplate;
    bool passParameter;
    const char* templateText;
    const char* chosen;
    const char* key;
  };
  values->Count->SetValue(7);
  // The two switches decide what is formatted into what. By default the chosen value fills the
  // template: "ok" in "btn_{0}" gives btn_ok. With values as templates, the chosen text is the
  // pattern, filled either by the property (7 gives score_7) or by the template text ("x" gives
  // x_y).
  for (const Case& c :
       {Case{false, false, "btn_{0}", "ok", "btn_ok"}, Case{true, true, "", "score_{0}", "score_7"},
        Case{true, false, "x", "{0}_y", "x_y"}, Case{false, false, "", "ok", "ok"}}) {
    Ref<LocalizedText> text = Text();
    Bind<Components::LocalizedTextKeyChoiceNumericBinding>(
        "Count",
        [&](Components::LocalizedTextKeyChoiceNumericBinding& b) {
          b.SetValuesAsTemplate(c.valuesAsTemplate);
          b.SetPassParameterValueInTemplate(c.passParameter);
          b.SetTemplate(c.templateText);
          b.SetValueChoices({{CompareNumberValues(NumericCheck::Equal, {7}), c.chosen}});
        },
        text->GameObject());
    EXPECT_EQ(text->Key(), c.key) << c.chosen;
  }
}

TEST_F(LocalizedKeyBindingTest, ANewTemplateForAChoiceBindingAppliesAtOnce) {
  Ref<LocalizedText> text = Text();
  auto binding = Bind<Components::LocalizedTextKeyChoiceNumericBinding>(
      "Count",
      [](Components::LocalizedTextKeyChoiceNumericBinding& b) {
        b.SetTemplate("a_{0}");
        b.SetDefaultValue("zero");
        b.SetValueChoices({{CompareNumberValues(NumericCheck::Equal, {1}), "one_{0}"}});
      },
      text->GameObject());
  // Count is 0 and matches no choice, so the default "zero" fills the template.
  EXPECT_EQ(text->Key(), "a_zero");
  Bind<Components::KeyParameterizedChoiceNumericBinding>(
      "Count",
      [](Components::KeyParameterizedChoiceNumericBinding& b) {
        b.SetKey("template");
        b.SetDefaultValue("b_{0}");
      },
      text->GameObject());
  // The second binding passes its own default on as the new template. Count has not changed, so
  // the key can only have moved because the choice binding rendered on receiving it.
  EXPECT_EQ(text->Key(), "b_zero");
  binding->Set("other", ::Base::Any::From(std::string("c_{0}")));
  // A parameter name other than "template" leaves the key alone.
  EXPECT_EQ(text->Key(), "b_zero");
  // The listed ids are the default and the choices with placeholders as stars. They are not
  // combined with the template.
  EXPECT_EQ(binding->LocalizatorTids(), (std::vector<std::string>{"zero", "one_*"}));
}

TEST_F(LocalizedKeyBindingTest, AParameterBindingAddsANamedParameterWithoutRendering) {
  Ref<LocalizedText> text = Text();
  values->Count->SetValue(5);
  Bind<Components::LocalizedTextParameterBinding>(
      "Count", [](auto& b) { b.SetParameter("count"); }, text->GameObject());
  // The value is stored on the text as a named parameter in string form, ready for when the text
  // is next rendered.
  ASSERT_EQ(text->NamedParameters().size(), 1u);
  EXPECT_EQ(text->NamedParameters()[0].Name, "count");
  EXPECT_EQ(text->NamedParameters()[0].Value, "5");
}

}  // namespace
}  // namespace UIBinding::Tests
