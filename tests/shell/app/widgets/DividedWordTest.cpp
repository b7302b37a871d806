/*
 * Feeds captions to a divided-word view and checks the labels it builds, their colours, and the
 * sequences that highlight, show, move and hide them. Initialize cuts the caption at spaces into
 * words and at "|" into syllables, fills the container with one part for each syllable, delimiter
 * and gap, and leaves it inactive until Show. Parts reads the result back from the container's
 * children. The calls that animate return a sequence, and an empty one when the change is made at
 * once or cannot be made.
 */
#include "shell/app/widgets/word/DividedWordController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/ui/ControllerFactory.h"
#include "tests/shell/app/widgets/SharedWidgetsTest.h"

namespace Velmoor::App::Testing {
namespace {

using Platform::Color;
using Platform::RichTextUI;

// A divided-word view on a canvas: a horizontal container and a syllable template (an outer
// label whose child is the visible one), the delimiter "·" in blue, syllables white, the
// highlight red.
class DividedWordTest : public SharedWidgetsTest {
 protected:
  void SetUp() override {
    SharedWidgetsTest::SetUp();
    const auto canvas = CreateObject("Canvas", {}, true)->AddComponent<Platform::Canvas>();
    informer = MakeInactive<DividedWordInformer>("Word", canvas->Transform(), true);
    container = MakeRect("Container", informer->Transform(), {800, 100})->GameObject();
    container->AddComponent<Platform::HorizontalLayoutGroup>();
    const auto outer = MakeRect("Syllable", informer->Transform(), {100, 100});
    templateLabel = outer->GameObject()->AddComponent<RichTextUI>();
    MakeRect("Visible", outer, {100, 100})->GameObject()->AddComponent<RichTextUI>();
    // The private fields are set while the informer is inactive, so they are there when it is
    // activated and the controller is created on it.
    Set(*informer, "_container", container);
    Set(*informer, "_syllableTemplate", templateLabel);
    Set(*informer, "_syllableDelimeter", std::string("·"));
    DividedWordColors colors;
    colors.SyllableNormalColor = Color::White();
    colors.SyllableHighlightedColor = Color::Red();
    colors.SyllableDelimeterColor = Color::Blue();
    Set(*informer, "_colors", colors);
    informer->GameObject()->SetActive(true);
    controller = ControllerFactory::Create<DividedWordController>(informer);
  }

  // The visible texts of the parts in order, with "gap" for a word gap.
  std::vector<std::string> Parts() const {
    std::vector<std::string> parts;
    const auto transform = container->Transform();
    for (int i = 0; i < transform->ChildCount(); ++i) {
      const auto part = transform->GetChild(i);
      // Inactive children are left out, so a label that has been put away does not count as a
      // part.
      if (!part->GameObject()->ActiveSelf()) continue;
      const std::string outer = part->GetComponent<RichTextUI>()->Text();
      // A gap is told by the outer label's text "-"; for syllables and delimiters the text to read
      // is in the child label.
      parts.push_back(outer == "-" ? "gap" : part->GetChild(0)->GetComponent<RichTextUI>()->Text());
    }
    return parts;
  }

  Ref<DividedWordInformer> informer;
  Ref<Platform::GameObject> container;
  Ref<RichTextUI> templateLabel;
  std::shared_ptr<DividedWordController> controller;
};

TEST_F(DividedWordTest, WordsSplitIntoSyllablesDelimitersAndGaps) {
  controller->Initialize("ap|ple pie");
  EXPECT_EQ(Parts(), (std::vector<std::string>{"ap", "·", "ple", "gap", "pie"}));
  // Delimiters and gaps are parts but not syllables: five parts hold three syllables. The index
  // runs on across words, so "pie" is syllable 2.
  ASSERT_EQ(controller->SyllableAmount(), 3);
  EXPECT_EQ(controller->Syllables()[2]->Text(), "pie");
  EXPECT_EQ(controller->Syllables()[0]->Color(), Color::White());
  EXPECT_FALSE(container->ActiveSelf()) << "built in an inactive container";
  EXPECT_FALSE(templateLabel->GameObject()->ActiveSelf());

  // No frame passes before the parts are read again, so the old ones must be out of sight as soon
  // as Initialize returns.
  controller->Initialize("pie");
  EXPECT_EQ(Parts(), (std::vector<std::string>{"pie"})) << "a later caption replaces the parts";
  EXPECT_EQ(controller->SyllableAmount(), 1);
}

TEST_F(DividedWordTest, EmptyPiecesAreKept) {
  // Two spaces in a row enclose an empty word. It becomes a syllable with empty text and a gap on
  // either side, which makes three syllables.
  controller->Initialize("a  b");
  EXPECT_EQ(Parts(), (std::vector<std::string>{"a", "gap", "", "gap", "b"}));
  EXPECT_EQ(controller->SyllableAmount(), 3);
}

TEST_F(DividedWordTest, TheFirstLetterColourTagsOnlyTheFirstSyllablesFirstLetter) {
  controller->Initialize("ap|ple pie", Color::Red());
  EXPECT_EQ(Parts(),
            (std::vector<std::string>{"<color=#FF0000>a</color>p", "·", "ple", "gap", "pie"}));
  // The first letter takes two bytes in UTF-8, so a cut after one byte would break it.
  controller->Initialize("юла");
  EXPECT_EQ(Parts(), (std::vector<std::string>{"<color=#FF0000>ю</color>ла"}))
      << "the colour stays for later captions; letters are code points";
}

TEST_F(DividedWordTest, AHighlightLastsItsDurationOrTwoSteps) {
  controller->Initialize("ap|ple pie");
  // The duration is the larger of the wanted one and 0.6, so 0.5 and 0 both become 0.6 while 1.0
  // is kept.
  const struct {
    float duration;
    float expected;
  } cases[] = {{0.5f, 0.6f}, {1.0f, 1.0f}, {0.0f, 0.6f}};
  for (const auto& c : cases) {
    const Platform::Sequence highlight = controller->HighlightSyllable(1, c.duration, 20.0f);
    ASSERT_TRUE(highlight);
    EXPECT_NEAR(highlight.Duration(), c.expected, 1e-4f) << c.duration;
    // Killed, so that the next highlight of the same syllable does not run against this one.
    highlight.Kill();
  }
  const auto syllable = controller->Syllables()[1];
  const float y0 = syllable->Transform()->LocalPosition().y;
  controller->HighlightSyllable(1, 1.0f, 20.0f);
  // Halfway through, the syllable is coloured and fully raised. The next wait brings the total to
  // 1.1 s, past the end, when colour and height are back.
  StepSeconds(0.5f);
  EXPECT_EQ(syllable->Color(), Color::Red());
  EXPECT_NEAR(syllable->Transform()->LocalPosition().y, y0 + 20.0f, 1e-3f);
  StepSeconds(0.6f);
  EXPECT_EQ(syllable->Color(), Color::White());
  EXPECT_NEAR(syllable->Transform()->LocalPosition().y, y0, 1e-3f);
}

TEST_F(DividedWordTest, ABadSyllableIndexLogsAndGivesNoSequence) {
  controller->Initialize("ap|ple");
  // Two syllables have the indices 0 and 1, so these are the nearest values outside on each side.
  for (int index : {-1, 2}) {
    // Cleared on each pass, so the message found comes from this call.
    ClearLog();
    EXPECT_FALSE(controller->HighlightSyllable(index, 1.0f, 10.0f));
    EXPECT_TRUE(ExpectLog("Слог с индексом " + std::to_string(index) + " не найден",
                          Platform::LogType::Error));
  }
}

TEST_F(DividedWordTest, ShowSetsTheAlphaAndAnimatedFadesEveryLabelIn) {
  controller->Initialize("ap|ple");
  EXPECT_FALSE(controller->Show(0.2f, false));
  EXPECT_TRUE(container->ActiveSelf());
  for (const auto& label : container->GetComponentsInChildren<RichTextUI>())
    EXPECT_FLOAT_EQ(label->CanvasRenderer()->GetAlpha(), 0.2f);

  // The fade starts at the given alpha, here 0, and ends at 1 whatever the start was. The outer
  // labels are faded along with the visible ones.
  const Platform::Sequence fade = controller->Show(0.0f, true);
  ASSERT_TRUE(fade);
  EXPECT_NEAR(fade.Duration(), 0.3f, 1e-4f);
  StepSeconds(0.4f);
  for (const auto& label : container->GetComponentsInChildren<RichTextUI>())
    EXPECT_FLOAT_EQ(label->CanvasRenderer()->GetAlpha(), 1.0f);
}

TEST_F(DividedWordTest, MoveScaleAndHideReturnToTheSavedPlace) {
  controller->Initialize("pie");
  const Platform::Vector3 saved = container->Transform()->Position();
  EXPECT_FALSE(controller->MoveAndScale({50, 60, 0}, 2.0f, false));
  EXPECT_EQ(container->Transform()->LocalScale(), Platform::Vector3(2, 2, 2));
  // This puts back the position held before the move and a scale of one, then switches the
  // container off.
  controller->HideAndReturnToSavedPosition();
  EXPECT_EQ(container->Transform()->Position(), saved);
  EXPECT_EQ(container->Transform()->LocalScale(), Platform::Vector3::One());
  EXPECT_FALSE(container->ActiveSelf());

  controller->Show(1.0f, false);
  const Platform::Sequence move = controller->MoveAndScale({50, 60, 0}, 2.0f, true);
  EXPECT_NEAR(move.Duration(), 0.6f, 1e-4f) << "a wait of FadeDuration, then the move";

  // The timed hide fades plain texts only; these are rich-text labels, so it hides at once.
  controller->Hide(0.5f);
  // One frame is enough, although half a second was asked for.
  Step();
  EXPECT_FALSE(container->ActiveSelf());
}

}  // namespace
}  // namespace Velmoor::App::Testing
