// The page base and the page kinds on their own: greeting keys, collected answers, the timed
// ending pages, the wagon order and the required e-mail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/storage/localization/LocalizedRichText.h"
#include "onboarding/questionnaire/OnboardingPageInformerAges.h"
#include "onboarding/questionnaire/OnboardingPageInformerEmail.h"
#include "onboarding/questionnaire/OnboardingPageInformerEnding.h"
#include "onboarding/questionnaire/OnboardingPageInformerLanguage.h"
#include "onboarding/questionnaire/OnboardingPageInformerWagons.h"
#include "platform/engine/GameObject.h"
#include "platform/testing/SetField.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/text/RichTextUI.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::Onboarding::Testing {
namespace {

using Platform::Testing::SetField;
using Quarn::Engine::Localization::LocalizedRichText;

// Each test builds a page by itself, with no questionnaire view around it. The fixture sets the
// page's private fields by name and then calls the handlers that clicks and toggles would reach,
// so a renamed field has to be renamed in these strings too.
class PageKindsTest : public App::Testing::ShellAppTest {
 protected:
  template <class T>
  Platform::Ref<T> MakePage(const std::string& name) {
    auto page = CreateWith<T>(name);
    // The canvas group sits on the page's own object and is in place before a test calls Show.
    SetField(page, "_pageCanvasGroup",
             page->GameObject()->template AddComponent<Platform::CanvasGroup>());
    return page;
  }
  Platform::Ref<Platform::CanvasGroup> Layer(const std::string& name) {
    return CreateWith<Platform::CanvasGroup>(name);
  }
};

TEST_F(PageKindsTest, TheGreetingTakesTheNamedKeyOnlyForANameThatIsNotBlank) {
  // A missing, an empty and a whitespace-only name must give the same greeting, so "  " may not
  // reach the named text as a name.
  struct Case {
    std::optional<std::string> name;
    std::string key;
    bool parameter;
  };
  for (const Case& c : {Case{std::nullopt, "Hello", false}, Case{"", "Hello", false},
                        Case{"  ", "Hello", false}, Case{"Mia", "Hello_Named", true}}) {
    // A new page and text for each case, so that a key or parameter set for an earlier name can't
    // satisfy a later one.
    auto page = MakePage<OnboardingPageInformerBase>("Page");
    auto message = CreateObject("Message", page->Transform(), true);
    message->AddComponent<Platform::RichTextUI>();
    auto text = message->AddComponent<LocalizedRichText>();
    SetField(page, "_messageText", text);
    SetField(page, "_unnamedTextKey", std::string("Hello"));
    SetField(page, "_namedTextKey", std::string("Hello_Named"));
    OnboardingPageShowParams params;
    params.ChildName = c.name;
    page->Show(params);
    EXPECT_EQ(text->Key(), c.key) << c.name.value_or("(none)");
    // Only the presence of a parameter is compared: "Mia" must leave at least one, the unnamed
    // greetings none.
    EXPECT_EQ(!text->NamedParameters().empty(), c.parameter) << c.name.value_or("(none)");
  }
}

TEST_F(PageKindsTest, PolicyOptionsAreCollectedSortedAndAValueWithoutAClickIsIgnored) {
  auto page = MakePage<OnboardingPageInformerWithPolicy>("Policy");
  SetField(page, "_selectedOptionsTopicAnalyticsName", std::string("topics"));
  // The value handler receives just a bool, so the page has to know the option from the click
  // before it. Without a click there is nothing to add.
  page->OnOptionValueChanged(true);
  EXPECT_TRUE(page->SelectedOptions().empty()) << "no option was clicked yet";
  // Each click names the option for the value change that follows it, so the two calls must stay
  // in this order.
  for (const std::string option : {"a", "c", "b"}) {
    page->OnOptionClick(option);
    page->OnOptionValueChanged(true);
  }
  // Switching b off takes out that option alone: of a, c and b, a and c remain.
  page->OnOptionClick("b");
  page->OnOptionValueChanged(false);
  OnboardingAnswers answers;
  page->CollectData(answers);
  // The options end up as one string joined by ", " under the name set in the topic field, not as
  // one answer per option.
  EXPECT_EQ(answers.at("topics").Cast<std::string>(), "a, c");
}

TEST_F(PageKindsTest, AnAgeSwitchedOffAgainIsNotCollected) {
  auto page = MakePage<OnboardingPageInformerAges>("Ages");
  SetField(page, "_ages", std::vector<std::int32_t>{2, 3, 4, 5});
  page->Show({});
  // The 4+ handler has to give the number 4, which is one of the ages configured above.
  page->On4PlusSelected(true);
  OnboardingAnswers answers;
  page->CollectData(answers);
  EXPECT_EQ(answers.at("ChildAge").Cast<int>(), 4);
  page->On4PlusSelected(false);
  // The map is emptied first, so a count of zero shows that the page wrote nothing this time and
  // not merely that it kept the old 4.
  answers.clear();
  page->CollectData(answers);
  EXPECT_EQ(answers.count("ChildAge"), 0u);
}

TEST_F(PageKindsTest, EndingChecksFadeInAtTheEndOfEachOwnDuration) {
  auto page = MakePage<OnboardingPageInformerEnding>("Ending");
  std::vector<OnboardingPageInformerEnding::Item> items;
  std::vector<Platform::Ref<Platform::CanvasGroup>> checks;
  // The durations run one after another: the checks are due at 1.0, 1.0 + 2.0 = 3.0 and 3.0 + 0.5
  // = 3.5 seconds, and the page lasts for their sum.
  for (const float duration : {1.0f, 2.0f, 0.5f}) {
    checks.push_back(Layer("Check"));
    items.push_back({checks.back(), duration});
  }
  SetField(page, "_items", items);
  EXPECT_FLOAT_EQ(page->PageDuration(), 3.5f);
  page->Show({});
  // Check i has started to fade in just after its time and not before.
  const std::vector<float> starts = {1.0f, 3.0f, 3.5f};
  // Holds the time already stepped since Show, because StepSeconds takes a span and not a point in
  // time. For the second check the step is 3.0 - 0.05 - 1.05 = 1.9 seconds.
  float now = 0.0f;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    StepSeconds(starts[i] - 0.05f - now);
    EXPECT_FLOAT_EQ(checks[i]->Alpha(), 0.0f) << "check " << i << " before its time";
    // Goes from 0.05 seconds before the due time to 0.05 after it, so a check that starts early or
    // late by more than that is caught.
    StepSeconds(0.1f);
    now = starts[i] + 0.05f;
    EXPECT_GT(checks[i]->Alpha(), 0.0f) << "check " << i << " after its time";
  }
  // The clock stands at 3.55 seconds here, just past the page's 3.5.
  EXPECT_TRUE(page->CanContinue());
}

TEST_F(PageKindsTest, ProgressEndingWaitsFillsItsItemsInTurnAndCompletes) {
  auto page = MakePage<OnboardingPageInformerProgressEnding>("ProgressEnding");
  std::vector<OnboardingPageInformerProgressEnding::Item> items;
  for (int i = 0; i < 4; ++i) {
    auto row = CreateObject("Row");
    items.push_back(
        {row->AddComponent<Platform::CanvasGroup>(), row->AddComponent<Platform::Toggle>()});
  }
  SetField(page, "_items", items);
  // Set before the duration is read and the page shown. With the push request off, stepping the
  // time is all this test does to bring the page to its end.
  SetField(page, "_showPushRequest", false);
  EXPECT_FLOAT_EQ(page->PageDuration(), 3.0f);
  page->Show({});
  // The steps add up to 0.45, 0.55, 1.05, 2.90 and 3.05 seconds, so each expected moment (0.5, 1.0
  // and 3.0) is checked shortly before or after it. Changing one step shifts all the later checks.
  StepSeconds(0.45f);
  EXPECT_FLOAT_EQ(items[0].Layer->Alpha(), 0.0f);
  StepSeconds(0.1f);
  EXPECT_GT(items[0].Layer->Alpha(), 0.0f) << "the first item fades in at 0.5 s";
  EXPECT_FALSE(items[0].Toggle->IsOn());
  StepSeconds(0.5f);
  EXPECT_TRUE(items[0].Toggle->IsOn()) << "and ticks at 1.0 s";
  // At 1.05 seconds only the first item may be ticked, which shows that the items fill in turn and
  // not together.
  EXPECT_FALSE(items[1].Toggle->IsOn());
  StepSeconds(1.85f);
  EXPECT_FALSE(page->Complete());
  StepSeconds(0.15f);
  EXPECT_TRUE(page->Complete()) << "complete at 3.0 s";
  EXPECT_TRUE(items[3].Toggle->IsOn());
}

TEST_F(PageKindsTest, AWagonOrderPicksTheSkillsOfItsKnownIdsInItsOrder) {
  auto page = MakePage<OnboardingPageInformerWagons>("Wagons");
  auto item = CreateWith<OnboardingListItemInformer>("Item", page->Transform());
  std::vector<OnboardingPageInformerWagons::Skill> skills(3);
  skills[0].GameId = 1;
  skills[1].GameId = 3;
  skills[2].GameId = 5;
  SetField(page, "_skills", skills);
  OnboardingBlinkingList list;
  list.ItemTemplate = item;
  SetField(page, "_list", list);
  struct Case {
    std::string order;
    std::vector<std::int32_t> ids;
  };
  // In "3,99,1" the unknown 99 is dropped and 3 stays ahead of 1. An empty order gives all skills
  // in their configured order. In "x, 5" the part that is no number is dropped and the space
  // before 5 does no harm.
  for (const Case& c : {Case{"3,99,1", {3, 1}}, Case{"", {1, 3, 5}}, Case{"x, 5", {5}}}) {
    // The same page is built three times, so every build has to replace the items of the one
    // before: after the second case the ids are 1, 3, 5 and not 3, 1, 1, 3, 5.
    page->BuildItems(c.order);
    EXPECT_EQ(page->ItemGameIds(), c.ids) << c.order;
  }
  // The last case leaves the single item for game 5, still unselected. One selected item is enough
  // to continue.
  EXPECT_FALSE(page->CanContinue());
  page->List().Items.front()->ToggleChanged(true);
  EXPECT_TRUE(page->CanContinue());
}

TEST_F(PageKindsTest, ARequiredEmailBlocksWithItsHintUntilTheAddressIsValid) {
  auto page = MakePage<OnboardingPageInformerEmailRequired>("Email");
  auto input = CreateWith<Platform::InputField>("Input", page->Transform());
  auto hint = CreateObject("Hint", page->Transform());
  // The field holds the base type of input fields, so the reference is converted before it is
  // stored.
  SetField(page, "_emailInput", Platform::Ref<Platform::InputFieldBase>(input));
  SetField(page, "_hint", hint);
  page->Show({});
  EXPECT_TRUE(hint->ActiveSelf());
  input->SetText("abc");
  EXPECT_FALSE(page->CanCompletePage());
  EXPECT_TRUE(hint->ActiveSelf());
  // The handler is called directly here, and the hint must be gone right after it, without a call
  // to CanCompletePage.
  input->SetText("parent@example.com");
  page->OnEmailTextChanged();
  EXPECT_FALSE(hint->ActiveSelf());
}

TEST_F(PageKindsTest, EveryLanguageOfTheTextTablesHasItsIconForTheLanguagePage) {
  const LocalizatorLocalizationService languages;
  // These three are checked even if the service doesn't list them; a name that appears twice is
  // merely checked twice.
  std::vector<std::string> names = {"English", "Russian", "Arabic"};
  for (const std::string& name : languages.SupportedLanguages()) names.push_back(name);
  for (const std::string& name : names) EXPECT_TRUE(languages.GetIconByLanguage(name)) << name;
  // An unknown language must give no icon. If the service fell back to a default one, the loop
  // above would pass for any name.
  EXPECT_FALSE(languages.GetIconByLanguage("Klingon"));
}

}  // namespace
}  // namespace Velmoor::Onboarding::Testing
