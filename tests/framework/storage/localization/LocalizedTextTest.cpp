/*
 * Checks how localized labels and drop-down options turn a key, parameters and the current
 * language into displayed text. A key is looked up in the table loaded by the fixture, its
 * placeholders are filled, and right-to-left results are shaped and reversed before they reach the
 * label. Most changes are followed by Step, since a language switch is noticed in the next frame,
 * while activation and a few calls show their text at once. The drop-down tests extend the same
 * fixture and also compare where the letters are drawn.
 */
#include "framework/storage/localization/LocalizedText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "base/Text.h"
#include "framework/storage/localization/Localizator.h"
#include "framework/storage/localization/LocalizedDropDownRichText.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/storage/localization/PositionalParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/text/RightToLeftText.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/RichTextDropdown.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/text/RichTextUI.h"
#include "tests/framework/storage/localization/LocalizationTestSupport.h"

namespace Quarn::Engine::Localization {
namespace {

using Platform::Ref;

// English, Portuguese and Arabic texts for the components, loaded and English current.
class LocalizedTextTest : public Testing::LocalizationTest {
 protected:
  void SetUp() override {
    LocalizationTest::SetUp();
    // Same reads alike in the three languages, which gives the drop-down an option that a switch
    // leaves unchanged. Greet has a named placeholder and Count a positional one, so each kind of
    // parameter can be tried on a text that does not fit it.
    AddStreamingTable("Local", "Local.csv",
                      "Key,English,Portuguese,Arabic\n"
                      ",en,pt,ar\n"
                      ",,,true\n"
                      "Hello,Hello,Olá,مرحبا\n"
                      "Greet,\"Hi, {name}!\",\"Oi, {name}!\",أهلا {name}\n"
                      "Count,{0} stars,{0} estrelas,{0} نجوم\n"
                      "Same,OK,OK,OK\n"
                      "Rich,<b>Big</b><br>news,<b>Nova</b><br>notícia,<b>خبر</b>\n");
    Localizator::LoadLanguageHeaders(false);
    Use("English");
  }
  static void Use(const char* language) {
    Localizator::SetCurrentLanguage(std::string_view(language));
  }

  Ref<LocalizedText> PlainLabel(const std::string& key, const char* authored = "authored") {
    Ref<Platform::GameObject> object = CreateObject("Label", {}, true);
    // The object is inactive while its target and key are set, so activation renders the label
    // with both in place, and tests can read it without a Step. The authored text differs from the
    // expected ones, so a label that was not rendered is noticed even where an empty text is
    // expected.
    object->SetActive(false);
    Ref<Platform::Label> label = object->AddComponent<Platform::Label>();
    label->SetText(authored);
    Ref<LocalizedText> text = object->AddComponent<LocalizedText>();
    text->SetTargetText(label);
    text->SetKey(key);
    object->SetActive(true);
    return text;
  }
  Ref<LocalizedRichText> RichLabel(const std::string& key) {
    Ref<Platform::GameObject> object = CreateObject("Rich", {}, true);
    object->SetActive(false);
    // No target is set here, unlike in PlainLabel. Shown still reads through TargetText, so the
    // component has to find this RichTextUI on its own object.
    object->AddComponent<Platform::RichTextUI>();
    Ref<LocalizedRichText> text = object->AddComponent<LocalizedRichText>();
    text->SetKey(key);
    object->SetActive(true);
    return text;
  }
  static std::string Shown(const Ref<LocalizedText>& text) { return text->TargetText()->Text(); }
  static std::string Shown(const Ref<LocalizedRichText>& text) {
    return text->TargetText()->Text();
  }
};

// ---- parameters
// -----------------------------------------------------------------------------------

TEST(PositionalParameters, ItemsAreFormattedAndEveryOtherBraceFailsTheFormatting) {
  // Index 0 is "7" and index 1 is "Ann". A number after the comma is a minimum width: 3 pads "7"
  // on the left to "  7", and -5 pads "Ann" on the right to "Ann  ". A doubled brace stands for
  // one literal brace.
  const std::vector<std::string> parameters = {"7", "Ann"};
  const struct {
    const char* text;
    const char* filled;
  } filled[] = {
      {"{0} stars", "7 stars"},
      {"{1} has {0}", "Ann has 7"},
      {"[{0,3}] [{1,-5}]", "[  7] [Ann  ]"},
      {"{0:0.00}", "7"},  // a text argument ignores a number format, as composite formatting does
      {"{{0}} and }}", "{0} and }"},
  };
  for (const auto& c : filled) {
    EXPECT_EQ(PositionalParameters::Fill(c.text, parameters), c.filled) << c.text;
  }
  // In order: a name instead of an index, an opening and a closing brace on their own, index 2
  // with only two parameters, an item that is not closed, a width that is not a number, and an
  // item without an index.
  for (const char* text : {"Hi, {name}!", "a { b", "a } b", "{2}", "{0", "{0,x}", "{ }"}) {
    EXPECT_THROW(PositionalParameters::Fill(text, parameters), Base::FormatException) << text;
  }
}

TEST_F(LocalizedTextTest, ALabelShowsItsKeysTextWithItsParameters) {
  const Ref<LocalizedText> hello = PlainLabel("Hello");
  EXPECT_EQ(Shown(hello), "Hello");
  const Ref<LocalizedText> missing = PlainLabel("Nowhere");
  EXPECT_EQ(Shown(missing), "");  // the empty text, never the key

  const Ref<LocalizedText> count = PlainLabel("Count");
  count->SetParameters({"7"});
  Step();
  EXPECT_EQ(Shown(count), "7 stars");
  const Ref<LocalizedText> greet = PlainLabel("Greet");
  // No Step follows: with true as the last argument the label shows the filled text at once, while
  // SetParameters above is given a frame first.
  greet->SetParameter("name", "Ann", true);
  EXPECT_EQ(Shown(greet), "Hi, Ann!");
}

TEST_F(LocalizedTextTest, PositionalParametersThatTheTextCannotTakeLogAndKeepThePreviousText) {
  const Ref<LocalizedText> plain = PlainLabel("Count");
  const Ref<LocalizedRichText> rich = RichLabel("Count");
  // The plain and the rich component are driven through their common base, so both get the same
  // parameters and should behave alike.
  for (LocalizedTextBase* text : {static_cast<LocalizedTextBase*>(plain.Get()),
                                  static_cast<LocalizedTextBase*>(rich.Get())}) {
    text->SetParameters({"7"});
  }
  Step();
  EXPECT_EQ(Shown(plain), "7 stars");
  EXPECT_EQ(Shown(rich), "7 stars");
  // Emptied so that the counts below cover only the change to Greet. Both labels already show "7
  // stars", the text they must keep when formatting fails.
  ClearLog();
  // "Hi, {name}!" holds a named placeholder.
  plain->SetKey("Greet");
  rich->SetKey("Greet");
  Step();
  EXPECT_EQ(Shown(plain), "7 stars");
  EXPECT_EQ(Shown(rich), "7 stars");
  // One error for each of the two labels.
  EXPECT_EQ(CountLog("The text of \"Greet\" cannot take its parameters", Platform::LogType::Error),
            2);
  // The keys and parameters stay the same for two more frames. Trying again on each frame would
  // raise the count above 2.
  Step(2);
  EXPECT_EQ(CountLog("cannot take its parameters"), 2) << "logged once per change";
  // Without positional parameters the named one fills it.
  plain->SetParameters(std::vector<std::string>{});
  // The positional list was emptied just before, as the braces around name would otherwise still
  // be read as a faulty positional item.
  plain->SetParameter("name", "Ann");
  Step();
  EXPECT_EQ(Shown(plain), "Hi, Ann!");

  Ref<Platform::RichTextUI> label = CreateWith<Platform::RichTextUI>("Free");
  label->SetText("before");
  const std::vector<std::string> parameters = {"3"};
  // The static call reports the bad format to its caller instead of logging it, and it must throw
  // before it writes, since the label still has to read "before".
  EXPECT_THROW(LocalizedRichText::SetText(*label, "a { b", parameters), Base::FormatException);
  EXPECT_EQ(label->Text(), "before");
}

TEST_F(LocalizedTextTest, AddParameterChangesOneValueAndSetParameterReplacesAll) {
  const Ref<LocalizedText> text = PlainLabel("Greet");
  text->SetParameters(std::vector<NameValuePair>{{"name", "Ann"}, {"age", "5"}});
  // An existing name gets its new value in place, so name stays first and age is untouched. A new
  // name such as pet goes to the end. The comparison below depends on that order.
  text->AddParameter("name", "Bob");
  text->AddParameter("pet", "cat");
  EXPECT_EQ(text->NamedParameters(),
            (std::vector<NameValuePair>{{"name", "Bob"}, {"age", "5"}, {"pet", "cat"}}));
  // Drops age and pet as well: the list holds only this pair afterwards.
  text->SetParameter("name", "Cy");
  EXPECT_EQ(text->NamedParameters(), (std::vector<NameValuePair>{{"name", "Cy"}}));
  Step();
  EXPECT_EQ(Shown(text), "Hi, Cy!");
}

TEST_F(LocalizedTextTest, ALabelRendersAgainWhenTheLanguageChanges) {
  const Ref<LocalizedText> text = PlainLabel("Hello");
  Use("Portuguese");
  EXPECT_EQ(Shown(text), "Hello");  // polled in the next frame
  Step();
  EXPECT_EQ(Shown(text), "Olá");
  // Another text in the label stays until something changes.
  text->TargetText()->SetText("changed");
  Step();
  EXPECT_EQ(Shown(text), "changed");
  // A reload of the headers makes new language objects: every label renders again.
  Localizator::LoadLanguageHeaders(true);
  // Portuguese was current before the reload and the label reads "changed", so "Hello" below needs
  // both this selection and a new rendering.
  Use("English");
  Step();
  EXPECT_EQ(Shown(text), "Hello");
}

// ---- rich text ----------------------------------------------------------------------------------

TEST_F(LocalizedTextTest, ARightToLeftTextIsShapedAndStoredReversedWithTheLabelsFlag) {
  const Ref<LocalizedRichText> text = RichLabel("Hello");
  EXPECT_FALSE(text->TargetText()->IsRightToLeftText());
  EXPECT_EQ(Shown(text), "Hello");
  Use("Arabic");
  Step();
  EXPECT_TRUE(text->TargetText()->IsRightToLeftText());
  // Shaping comes before reversing because the form of an Arabic letter depends on its neighbours
  // in reading order. Reversed first, the word would get its initial and final forms at the wrong
  // ends.
  EXPECT_EQ(Shown(text),
            Platform::RightToLeftText::Reverse(Platform::RightToLeftText::Shape("مرحبا")));
  Use("English");
  Step();
  EXPECT_FALSE(text->TargetText()->IsRightToLeftText());
  EXPECT_EQ(Shown(text), "Hello");
}

TEST_F(LocalizedTextTest, RemoveTagsShowsABlankForALineBreakAndNoTags) {
  const Ref<LocalizedRichText> text = RichLabel("Rich");
  EXPECT_EQ(Shown(text), "<b>Big</b>\nnews");
  text->SetRemoveTags(true);
  text->SetKey("Rich");
  Step();
  // The bold tags disappear, but the line break leaves a blank behind. Without it the two words
  // would run together as "Bignews".
  EXPECT_EQ(Shown(text), "Big news");
}

TEST_F(LocalizedTextTest, ShowTidShowsTheKeyAndSwitchingBackRendersAtOnce) {
  // In English the text of Hello equals its key, so showing one or the other would look the same.
  // Portuguese separates them: "Olá" is the text and "Hello" the key.
  Use("Portuguese");
  const Ref<LocalizedRichText> text = RichLabel("Hello");
  EXPECT_EQ(Shown(text), "Olá");
  text->SwitchShowTids(true);
  EXPECT_EQ(Shown(text), "Hello");
  // The key must also survive a frame, in which the label might otherwise render its text again.
  Step();
  EXPECT_EQ(Shown(text), "Hello");
  text->SwitchShowTids(false);
  EXPECT_EQ(Shown(text), "Olá");
}

TEST_F(LocalizedTextTest, AnOverrideIsShownOnEveryCallEvenWithoutAKey) {
  const Ref<LocalizedRichText> text = RichLabel("");
  text->SetOverrideText("سلام");
  Step();
  // English is still current, so the direction is taken from the override's own letters and not
  // from the language.
  EXPECT_TRUE(text->TargetText()->IsRightToLeftText());
  // Four letters become three code points because lam and alef join into the single form FEFC. The
  // order is reversed, so the word's last letter is stored first.
  EXPECT_EQ(Base::Text::DecodeUtf8(Shown(text)), U"\uFEE1\uFEFC\uFEB3");
  // The diagnostic of the replacement, written once per new text.
  EXPECT_TRUE(ExpectLog("RTL Replace\n[0]س#0633->ﺳ#feb3\n[1]ل#0644->ﻼ#fefc"));
  // A label that shows its key keeps a foreign text until something changes. An override differs:
  // it is written over this text in the next frame.
  text->TargetText()->SetText("other");
  Step();
  EXPECT_EQ(Base::Text::DecodeUtf8(Shown(text)), U"\uFEE1\uFEFC\uFEB3");
  // The second entry comes from replacing "other". The three frames after it find the override
  // already in the label and add none.
  EXPECT_EQ(CountLog("RTL Replace"), 2);
  Step(3);
  EXPECT_EQ(CountLog("RTL Replace"), 2);
}

TEST_F(LocalizedTextTest, StaticSetTextFillsParametersAndHandlesTheDirection) {
  Ref<Platform::RichTextUI> label = CreateWith<Platform::RichTextUI>("Free");
  const std::vector<std::string> parameters = {"3"};
  // The parameter is filled in before the text is shaped and reversed, so the expected value is
  // built from the complete "3 نجوم".
  LocalizedRichText::SetText(*label, "{0} نجوم", parameters);
  EXPECT_TRUE(label->IsRightToLeftText());
  EXPECT_EQ(label->Text(),
            Platform::RightToLeftText::Reverse(Platform::RightToLeftText::Shape("3 نجوم")));
  LocalizedRichText::SetText(*label, "plain");
  // The same label is used again on purpose: the flag left by the Arabic text must be cleared, or
  // "plain" would be drawn backwards.
  EXPECT_FALSE(label->IsRightToLeftText());
  EXPECT_EQ(label->Text(), "plain");
}

// ---- drop-down ----------------------------------------------------------------------------------

class LocalizedDropDownTest : public LocalizedTextTest {
 protected:
  // A drop-down with three options on a canvas; its list template holds one item with a label.
  void SetUp() override {
    LocalizedTextTest::SetUp();
    Ref<Platform::GameObject> canvas = CreateObject("Canvas", {}, true);
    canvas->AddComponent<Platform::Canvas>();
    Ref<Platform::GameObject> control = CreateObject("Dropdown", canvas->Transform(), true);
    // Kept inactive until the template, labels, options and keys are all in place, so that the
    // drop-down and its localizing component start with a complete setup.
    control->SetActive(false);
    control->Transform().As<Platform::RectTransform>()->SetSizeDelta({300, 40});
    Ref<Platform::GameObject> caption = CreateObject("Caption", control->Transform(), true);
    Ref<Platform::GameObject> templ = CreateObject("Template", control->Transform(), true);
    Ref<Platform::GameObject> item = CreateObject("Item", templ->Transform(), true);
    item->AddComponent<Platform::Toggle>();
    Ref<Platform::GameObject> itemLabel = CreateObject("Item Label", item->Transform(), true);
    itemLabel->Transform().As<Platform::RectTransform>()->SetSizeDelta({300, 30});
    templ->SetActive(false);
    dropdown = control->AddComponent<Platform::RichTextDropdown>();
    dropdown->SetTemplate(templ->Transform().As<Platform::RectTransform>());
    dropdown->SetCaptionText(caption->AddComponent<Platform::RichTextUI>());
    dropdown->SetItemText(itemLabel->AddComponent<Platform::RichTextUI>());
    dropdown->AddOptions(std::vector<std::string>{"a", "b", "c"});
    localized = control->AddComponent<LocalizedDropDownRichText>();
    // One key for each option in the same order: the texts a, b and c give way to those of Same,
    // Hello and Count.
    localized->SetKeys({"Same", "Hello", "Count"});
    control->SetActive(true);
  }
  std::vector<std::string> OptionTexts() const {
    std::vector<std::string> texts;
    for (const Platform::OptionData& option : dropdown->Options()) texts.push_back(option.text);
    return texts;
  }
  std::vector<Ref<Platform::RichTextUI>> ItemLabels() const {
    std::vector<Ref<Platform::RichTextUI>> labels;
    // Reads the list that is open now, so Show must have been called before. The labels come in
    // item order, which lets a test match them to the options by index.
    for (const auto& item :
         dropdown->DropdownList()->GetComponentsInChildren<Platform::DropdownItem>()) {
      labels.push_back(item->text.As<Platform::RichTextUI>());
    }
    return labels;
  }

  Ref<Platform::RichTextDropdown> dropdown;
  Ref<LocalizedDropDownRichText> localized;
};

// The x of each drawn character, right to left for the letters of one right-to-left word.
std::vector<float> Origins(const Platform::TextLayoutResult& layout) {
  std::vector<float> xs;
  for (const Platform::TextCharacterInfo& ch : layout.characters) {
    // Invisible characters are skipped, and the positions keep the order in which the characters
    // are stored. That order is what tells display order from reading order below.
    if (ch.isVisible) xs.push_back(ch.bottomLeft.x);
  }
  return xs;
}

TEST_F(LocalizedDropDownTest, OptionsShowTheirKeysAndChangeWithTheLanguage) {
  EXPECT_EQ(dropdown->AlphaFadeSpeed(), 0.0f);
  // The third option keeps its "{0}" because the component was given keys but no parameters.
  EXPECT_EQ(OptionTexts(), (std::vector<std::string>{"OK", "Hello", "{0} stars"}));
  EXPECT_EQ(dropdown->CaptionText()->Text(), "OK");
  // The first option reads the same in Portuguese; the later ones still change.
  Use("Portuguese");
  Step();
  EXPECT_EQ(OptionTexts(), (std::vector<std::string>{"OK", "Olá", "{0} estrelas"}));
}

TEST_F(LocalizedDropDownTest, AnArabicOptionReadsRightToLeftInItsItemAndTheOpenListFollows) {
  // Opened while English is current, so its items are built with the English texts and must be
  // updated by the switch.
  dropdown->Show();
  ASSERT_TRUE(dropdown->IsExpanded());
  ASSERT_EQ(ItemLabels().size(), 3u);
  Use("Arabic");
  Step();
  // Written in display order, held there; the open list's items show the new texts at once.
  EXPECT_EQ(OptionTexts()[1], Platform::RightToLeftText::DisplayForm("مرحبا"));
  const Ref<Platform::RichTextUI> item = ItemLabels()[1];
  EXPECT_EQ(item->Text(), OptionTexts()[1]);
  // The option text is already in display order. With the flag set the label would turn it round
  // again.
  EXPECT_FALSE(item->IsRightToLeftText());

  // The item draws the word as a label draws it in reading order: not reordered a second time.
  const std::vector<float> shown = Origins(item->LayoutResult());
  // Given the same parent and the same 300 by 30 size as the item's label, so that the positions
  // of both can be compared directly.
  Ref<Platform::RichTextUI> reference =
      CreateObject("Reference", item->Transform(), true)->AddComponent<Platform::RichTextUI>();
  reference->Transform().As<Platform::RectTransform>()->SetSizeDelta({300, 30});
  reference->SetText("مرحبا");
  const std::vector<float> logical = Origins(reference->LayoutResult());
  ASSERT_EQ(shown.size(), logical.size());
  // Also guards the calls to front and back below, which are undefined on an empty vector.
  ASSERT_FALSE(shown.empty());
  // The two labels store the word in opposite orders, so the positions are sorted before they are
  // compared in pairs. Copies are sorted because the direction checks at the end need the stored
  // order.
  std::vector<float> sortedShown = shown;
  std::vector<float> sortedLogical = logical;
  std::sort(sortedShown.begin(), sortedShown.end());
  std::sort(sortedLogical.begin(), sortedLogical.end());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_NEAR(sortedShown[i], sortedLogical[i], 1e-3f) << i;
  }
  // Stored in display order: the first stored letter is the left-most, the word's last letter.
  EXPECT_LT(shown.front(), shown.back());
  // In reading order the word's first letter is the right-most one, so here the positions fall
  // from front to back.
  EXPECT_GT(logical.front(), logical.back());
  // The caption shows the selected first option, whose text is the same in Arabic.
  EXPECT_EQ(dropdown->CaptionText()->Text(), "OK");
}

}  // namespace
}  // namespace Quarn::Engine::Localization
