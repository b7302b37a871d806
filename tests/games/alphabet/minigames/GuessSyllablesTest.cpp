/*
 * Exercises the syllable game at two depths: static functions that split text, choose note indices
 * and pick hidden leaves, and a live game assembled in code from a panel, two label templates, an
 * underline and four leaves. SetUp wires that scene but leaves the game without a word, so a test
 * that needs one calls Init first. Such tests then tap leaves and step time, because letters shake
 * and fly over many frames. Results are read from event counters, log lines and the state of the
 * scene objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "games/alphabet/AlphabetCommonBundleConfig.h"
#include "games/alphabet/minigames/AlphabetGuessLetterItem.h"
#include "games/alphabet/minigames/AlphabetGuessSyllableItem.h"
#include "games/alphabet/minigames/AlphabetGuessSyllablesInformer.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/alphabet/minigames/MinigameFixture.h"

namespace Velmoor::App::Alphabet::Testing {
namespace {

using SyllablesGame = AlphabetGuessSyllablesInformer;

TEST(GuessSyllablesText, SyllablesSplitAtBarsAndOnlyTheBracketedPartIsBuilt) {
  // Both positions count shown characters, without bars or brackets, and placeEnd is exclusive:
  // "big [ca|t]" shows "big cat", so its places are 4, 5 and 6. filledOutside tells that some
  // shown text lies outside that range.
  struct Case {
    const char* text;
    std::vector<std::string> syllables;
    int begin, placeEnd;
    bool hasCompletedPart, filledOutside;
  };
  for (const Case& c : {
           // At most four syllables are kept: in "a|b|c|d|e" the "e" becomes filled text, so
           // filledOutside is true without any brackets. Doubled bars keep an empty syllable, an
           // unclosed bracket counts as an ordinary character, and "шко|ла" ends at 5 because
           // letters are counted, not bytes.
           Case{"ca|t", {"ca", "t"}, 0, 3, false, false},
           Case{"cat", {"cat"}, 0, 3, false, false},
           Case{"big [ca|t]", {"ca", "t"}, 4, 7, true, true},
           Case{"[ba|na]na", {"ba", "na"}, 0, 4, true, true},
           Case{"a|b|c|d|e", {"a", "b", "c", "d"}, 0, 4, false, true},
           Case{"ab||c", {"ab", "", "c"}, 0, 3, false, false},
           Case{"[ab", {"[ab"}, 0, 3, false, false},
           Case{"", {""}, 0, 0, false, false},
           Case{"шко|ла", {"шко", "ла"}, 0, 5, false, false},
       }) {
    SCOPED_TRACE(c.text);
    const SyllablesGame::SyllableSplit split = SyllablesGame::SplitSyllables(c.text);
    EXPECT_EQ(split.Syllables, c.syllables);
    EXPECT_EQ(split.Begin, c.begin);
    EXPECT_EQ(split.PlaceEnd, c.placeEnd);
    EXPECT_EQ(split.HasCompletedPart, c.hasCompletedPart);
    EXPECT_EQ(split.FilledOutside, c.filledOutside);
  }
  EXPECT_EQ(SyllablesGame::ShownName("big [ca|t]"), "big cat");
  EXPECT_EQ(SyllablesGame::ShownName("$ca|t"), "$cat");  // "$" belongs to the other game
}

// The notes never read past the list: the last one repeats, and no list plays none.
TEST(GuessSyllablesText, NotesPastTheListRepeatTheLastAndNoListIsSilent) {
  // These cases follow min(counter, clips - 1): counter 40 of 3 clips gives 2, and with no clips
  // the result is -1, which stands for no note.
  struct Case {
    int counter, clips, index;
  };
  for (const Case& c : {Case{0, 3, 0}, Case{2, 3, 2}, Case{3, 3, 2}, Case{40, 3, 2}, Case{0, 1, 0},
                        Case{5, 1, 0}, Case{0, 0, -1}, Case{7, 0, -1}})
    EXPECT_EQ(SyllablesGame::SyllableSoundIndex(c.counter, c.clips), c.index)
        << c.counter << " of " << c.clips;
}

class GuessSyllablesTest : public MinigameFixture {
 protected:
  void SetUp() override {
    MinigameFixture::SetUp();
    // A skip in the base SetUp returns only from that function, so without this check the labels
    // would still be built with no font.
    if (IsSkipped()) return;
    Ref<Platform::GameObject> root = CreateObject("Syllables");
    informer = root->AddComponent<SyllablesGame>();
    Ref<Platform::Transform> panel = CreateObject("Panel", root->Transform())->Transform();
    Ref<Platform::Transform> word = CreateObject("Word", panel)->Transform();
    placeTemplate = MakeLabel("Place", word, {0, 2, 0});
    filledTemplate = MakeLabel("Filled", word, {0, 2, 0});
    // Only the filled template carries this component, so a cloned letter's kind can be told by
    // looking for it.
    filledTemplate->GameObject()->AddComponent<AlphabetGuessLetterItem>();
    underline = CreateWith<Platform::SpriteRenderer>("Underline", panel);
    for (int i = 0; i < 4; ++i) {
      Ref<Platform::GameObject> object =
          CreateObject("Leaf" + std::to_string(i), root->Transform());
      // The four leaves stand at x = -3, -1, 1 and 3.
      object->Transform()->SetPosition({-3.0f + 2.0f * static_cast<float>(i), -3, 0});
      Ref<AlphabetGuessSyllableItem> leaf = object->AddComponent<AlphabetGuessSyllableItem>();
      SetField(leaf, "_letterText", MakeLabel("Text", object->Transform()));
      SetField(leaf, "_clickArea", object->AddComponent<Lib::Util::SimpleDraggableBehaviour>());
      leaves.push_back(leaf);
    }
    SetField(informer, "_namePanel", panel);
    SetField(informer, "_variantItems", leaves);
    SetField(informer, "_placeLetterTemplate", placeTemplate);
    SetField(informer, "_filledLetterTemplate", filledTemplate);
    SetField(informer, "_underline", underline);
    // Subscribing before any Init means that no event of a started word can be missed by the
    // counters.
    informer->Completed().Subscribe([this] { ++completed; });
    informer->RightVariantSelected().Subscribe([this] { ++right; });
  }

  void Init(std::string syllables, std::string caption, bool solved = false,
            Ref<AlphabetCommonBundleConfig> config = {}) {
    GuessSyllablesInitArgs args;
    args.Config = std::move(config);
    args.SyllablesText = std::move(syllables);
    args.ObjectName = std::move(caption);
    args.Completed = solved;
    informer->Init(args);
  }

  // Searches by Index instead of list position, so tests don't rely on the order of Syllables();
  // an unknown index throws and fails the test.
  const SyllablesGame::WordSyllable& ByIndex(int index) const {
    for (const auto& syllable : informer->Syllables())
      if (syllable.Index == index) return syllable;
    throw std::out_of_range("no syllable");
  }
  // Calls the click area's handlers directly, so no camera or collider is needed, and finds the
  // leaf through the syllable, wherever the game placed it.
  void TapSyllable(int index) { Tap(ByIndex(index).SyllableItem->ClickArea()); }

  Ref<SyllablesGame> informer;
  Ref<Platform::RichTextWorld> placeTemplate, filledTemplate;
  Ref<Platform::SpriteRenderer> underline;
  std::vector<Ref<AlphabetGuessSyllableItem>> leaves;
  int completed = 0, right = 0;
};

TEST_F(GuessSyllablesTest, LeavesLeftEmptyKeepTheShownOnesApart) {
  // More than one answer is acceptable for the smaller counts, so the check is repeated to meet
  // different ones.
  for (int round = 0; round < 20; ++round) {
    EXPECT_TRUE(SyllablesGame::HiddenLeaves(4).empty());
    const std::vector<int> three = SyllablesGame::HiddenLeaves(3);
    ASSERT_EQ(three.size(), 1u);
    EXPECT_TRUE(three[0] >= 0 && three[0] <= 3);
    const std::vector<int> two = SyllablesGame::HiddenLeaves(2);
    ASSERT_EQ(two.size(), 2u);
    // With two syllables, one leaf of each half stays empty, the left one listed first: hiding 0
    // and 2, for example, shows 1 and 3.
    EXPECT_TRUE(two[0] == 0 || two[0] == 1);
    EXPECT_TRUE(two[1] == 2 || two[1] == 3);
    std::vector<int> one = SyllablesGame::HiddenLeaves(1);
    // The order of three hidden leaves is not part of the rule, so they are sorted; the outer two
    // must be among them, leaving the single syllable at 1 or 2.
    std::sort(one.begin(), one.end());
    ASSERT_EQ(one.size(), 3u);
    EXPECT_EQ(one[0], 0);
    EXPECT_TRUE(one[1] == 1 || one[1] == 2);
    EXPECT_EQ(one[2], 3);
  }
}

TEST_F(GuessSyllablesTest, TheWordIsLaidOutWithItsBuiltPartAsPlacesAndTheRestFilled) {
  Init("big [ca|t]", "big cat");
  const auto& letters = informer->Letters();
  // The space gets a letter object too, while brackets and the bar get none: 3 + 1 + 3 = 7.
  ASSERT_EQ(letters.size(), 7u);
  const std::string shown = "big cat";
  for (std::size_t k = 0; k < letters.size(); ++k) {
    EXPECT_EQ(letters[k]->Text(), shown.substr(k, 1));
    EXPECT_EQ(letters[k]->GameObject()->Name(), "clone_'" + shown.substr(k, 1) + "'");
    // Places are clones of the place template, the rest of the filled one.
    const bool place = k >= 4;
    EXPECT_EQ(static_cast<bool>(letters[k]->GetComponent<AlphabetGuessLetterItem>()), !place) << k;
    if (k > 0) {
      EXPECT_GT(letters[k]->Transform()->LocalPosition().x,
                letters[k - 1]->Transform()->LocalPosition().x);
    }
  }
  EXPECT_FALSE(placeTemplate->GameObject()->ActiveSelf());
  EXPECT_FALSE(filledTemplate->GameObject()->ActiveSelf());
  ASSERT_EQ(informer->Syllables().size(), 2u);
  EXPECT_EQ(ByIndex(0).Text, "ca");
  // Indices run over the whole shown name and the end is exclusive, so "ca" is 4 to 6 and "t"
  // starts where it stops.
  EXPECT_EQ(ByIndex(0).StartIndex, 4);
  EXPECT_EQ(ByIndex(0).EndIndex, 6);
  EXPECT_EQ(ByIndex(1).StartIndex, 6);
  EXPECT_EQ(ByIndex(1).EndIndex, 7);
  ASSERT_EQ(ByIndex(0).Letters.size(), 2u);
  // A syllable has letter objects of its own, apart from the word's places, and the leaf's own
  // label is made transparent.
  EXPECT_EQ(ByIndex(0).Letters[0]->GameObject()->Name(), "ca_c");
  EXPECT_EQ(ByIndex(0).Letters[0]->Transform()->LocalScale(), Vector3(2, 2, 2));
  EXPECT_EQ(ByIndex(0).SyllableItem->LetterText()->Color().a, 0.0f);
  int shownLeaves = 0;
  for (const auto& leaf : leaves) shownLeaves += leaf->GameObject()->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shownLeaves, 2);
  EXPECT_TRUE(underline->GameObject()->ActiveSelf());
}

TEST_F(GuessSyllablesTest, SyllablesAreRightOnlyInWordOrderAndARepeatedOneByItsOwnIndex) {
  Init("ba|na|na", "banana");
  ASSERT_EQ(informer->Syllables().size(), 3u);
  const auto& letters = informer->Letters();

  // The second "na" while the first is expected: wrong, although its text matches.
  TapSyllable(2);
  EXPECT_EQ(CountLog("corrected=False"), 1);
  // A wrong tap makes its syllable busy and disables its click area until the shake is over.
  EXPECT_EQ(informer->BusyIndex(), 1);
  EXPECT_FALSE(ByIndex(2).SyllableItem->ClickArea()->Enabled());
  // While the wrong letters still shake even the expected syllable counts as wrong.
  StepSeconds(0.55f);
  TapSyllable(0);
  EXPECT_EQ(CountLog("corrected=False"), 2);
  EXPECT_EQ(informer->CompletedSyllables(), 0);
  // This wait outlasts the shake of the second wrong tap as well, after which both leaves accept
  // taps again.
  StepSeconds(1.5f);
  EXPECT_EQ(informer->BusyIndex(), 0);
  EXPECT_TRUE(ByIndex(2).SyllableItem->ClickArea()->Enabled());
  EXPECT_TRUE(ByIndex(0).SyllableItem->ClickArea()->Enabled());

  TapSyllable(0);
  TapSyllable(1);  // while the letters of "ba" still fly
  // A syllable counts as completed at the tap, not on landing, which is why the next one is
  // accepted in mid-flight.
  EXPECT_EQ(informer->CompletedSyllables(), 2);
  EXPECT_EQ(right, 0);
  StepSeconds(1.0f);
  EXPECT_EQ(informer->UnderlineTargetSyllableIndex(), 2);
  // Places 0 to 3 belong to "ba" and the first "na" and are hidden once the flown letters cover
  // them; place 4 still waits for the last syllable.
  for (int k = 0; k < 4; ++k)
    EXPECT_FALSE(letters[static_cast<std::size_t>(k)]->GameObject()->ActiveSelf());
  EXPECT_TRUE(letters[4]->GameObject()->ActiveSelf());
  EXPECT_NEAR(ByIndex(0).Letters[0]->Transform()->Position().x,
              letters[0]->Transform()->Position().x, 1e-4f);
  EXPECT_EQ(completed, 0);

  TapSyllable(2);
  EXPECT_EQ(right, 1);
  // Selecting the last syllable is reported at once, but completion comes only between 0.5 and 0.8
  // seconds later.
  StepSeconds(0.5f);
  EXPECT_EQ(completed, 0);
  StepSeconds(0.3f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(right, 1);
  EXPECT_EQ(CountLog("corrected=True"), 3);
  EXPECT_EQ(CountLog("Right"), 1);
  // No note clips were given: the game plays silently.
  StepSeconds(1.0f);
  EXPECT_NEAR(underline->Transform()->LocalScale().x, 0.0f, 1e-5f);
}

// One note for a word of five letters to build: the game keeps to the list it was given.
TEST_F(GuessSyllablesTest, AShortNoteListIsNeverReadPast) {
  Ref<AlphabetCommonBundleConfig> config =
      Platform::ScriptableObject::CreateInstance<AlphabetCommonBundleConfig>();
  config->SyllableSounds.resize(1);
  Init("ap|ple", "apple", false, config);
  TapSyllable(0);
  StepSeconds(1.0f);
  TapSyllable(1);
  StepSeconds(1.5f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(config->SyllableSounds.size(), 1u);
}

TEST_F(GuessSyllablesTest, FingersOnTheLeavesCollidersBuildTheWordInOrder) {
  UseRealPointer();
  // SetUp gives the leaves no colliders, and the raycaster's taps can reach them only through one.
  for (const auto& leaf : leaves) leaf->GameObject()->AddComponent<Platform::BoxCollider2D>();
  Init("ca|t", "cat");
  TapAt(ByIndex(0).SyllableItem->Transform()->Position());
  StepSeconds(0.3f);
  TapAt(ByIndex(1).SyllableItem->Transform()->Position());
  EXPECT_EQ(right, 1);
  StepSeconds(1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(CountLog("corrected=False"), 0);
}

TEST_F(GuessSyllablesTest, ASolvedObjectShowsTheWholeNameFilledWithoutLeavesOrUnderline) {
  // The caption holds a bar on purpose: the filled label must show "cat", so the name is stripped
  // here too.
  Init("ca|t", "ca|t", true);
  EXPECT_FALSE(underline->GameObject()->ActiveSelf());
  EXPECT_FALSE(placeTemplate->GameObject()->ActiveSelf());
  EXPECT_EQ(filledTemplate->Text(), "cat");
  EXPECT_EQ(filledTemplate->Transform()->Position(), placeTemplate->Transform()->Position());
  for (const auto& leaf : leaves) EXPECT_FALSE(leaf->GameObject()->ActiveSelf());
  // A solved word clones no letters; the filled template itself shows the whole name.
  EXPECT_TRUE(informer->Letters().empty());
}

TEST_F(GuessSyllablesTest, HideAndDestroyRemovesTheLettersAndTheGame) {
  Init("ca|t", "cat");
  // A Ref tests false once its object is destroyed, so both are taken beforehand to watch the
  // removal: the letter is gone within two frames, the game object after the further wait.
  const Ref<Platform::GameObject> object = informer->GameObject();
  const Ref<Platform::RichTextWorld> letter = informer->Letters()[0];
  informer->HideAndDestroy();
  Step(2);
  EXPECT_FALSE(letter);
  StepSeconds(0.6f);
  Step(2);
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace Velmoor::App::Alphabet::Testing
