/*
 * Plays the game of finding the letter that a leaf covers in a word, with up to four answer leaves
 * to tap. Init lays out a caption and may be called again on the same component, which several
 * tests do to run a table of cases. About half a second later the game reports its start; a right
 * tap then counts at once and completes a second later, while a wrong leaf flies to the gap and
 * back before it counts as failed. The tests step time to either side of these moments and compare
 * four event counters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "games/alphabet/minigames/AlphabetGuessLetterInformer.h"
#include "games/alphabet/minigames/AlphabetGuessLetterItem.h"
#include "platform/engine/Random.h"
#include "tests/games/alphabet/minigames/MinigameFixture.h"

namespace Velmoor::App::Alphabet::Testing {
namespace {

using LetterGame = AlphabetGuessLetterInformer;

TEST(GuessLetterMarks, MarksAreRemovedAndTheGapCountsOnlyShownLetters) {
  struct Case {
    const char* caption;
    const char* shown;
    int gap;
  };
  // The first $ marks the gap, and the other marks do not count: in "ba|[na$na]" the letters b, a,
  // n, a come before it, giving 4, and "ab$c$d" gives 2. Characters are counted, not bytes, so the
  // two-byte é counts as 1. Without a $ the result is -1.
  for (const Case& c :
       {Case{"$cat", "cat", 0}, Case{"c$at", "cat", 1}, Case{"cat", "cat", -1},
        Case{"ba|[na$na]", "banana", 4}, Case{"|$ab", "ab", 0}, Case{"[b|a]$t", "bat", 2},
        Case{"ab$c$d", "abcd", 2}, Case{"é$lan", "élan", 1}, Case{"", "", -1}}) {
    EXPECT_EQ(LetterGame::RemoveMarks(c.caption), c.shown) << c.caption;
    EXPECT_EQ(LetterGame::GapIndex(c.caption), c.gap) << c.caption;
  }
}

class GuessLetterTest : public MinigameFixture {
 protected:
  void SetUp() override {
    MinigameFixture::SetUp();
    if (IsSkipped()) return;
    Ref<Platform::GameObject> root = CreateObject("GuessLetter");
    informer = root->AddComponent<LetterGame>();
    Ref<Platform::Transform> panel = CreateObject("Panel", root->Transform())->Transform();
    name = MakeLabel("Name", panel, {1, 2, 0});
    leaf = CreateObject("Leaf", panel)->Transform();
    for (int i = 0; i < 4; ++i) {
      Ref<Platform::GameObject> object =
          CreateObject("Item" + std::to_string(i), root->Transform());
      object->Transform()->SetPosition({-3.0f + 2.0f * static_cast<float>(i), -3, 0});
      Ref<AlphabetGuessLetterItem> item = object->AddComponent<AlphabetGuessLetterItem>();
      Ref<Lib::Util::SimpleDraggableBehaviour> click =
          object->AddComponent<Lib::Util::SimpleDraggableBehaviour>();
      SetField(item, "_letterText", MakeLabel("Letter", object->Transform()));
      SetField(item, "_clickArea", click);
      // The two lists run in parallel: an item's index from IndexOf also finds its click area.
      items.push_back(item);
      clickAreas.push_back(click);
    }
    SetField(informer, "_nameText", name);
    SetField(informer, "_leafRoot", leaf);
    SetField(informer, "_namePanel", panel);
    SetField(informer, "_variantItems", items);
    informer->Started().Subscribe([this] { ++started; });
    informer->Completed().Subscribe([this] { ++completed; });
    informer->RightVariantSelected().Subscribe([this] { ++right; });
    informer->Failed().Subscribe([this] { ++failed; });
  }

  // The right letter is fixed to "c", which AWrongItem relies on. A custom scale of 0 leaves the
  // leaf's size to the game.
  void Init(std::string caption, std::string letterSet = "abcdefghijklmnopqrstuvwxyz",
            bool solved = false, float customScale = 0.0f) {
    GuessLetterInitArgs args;
    args.Letter = "c";
    args.ObjectName = std::move(caption);
    args.LetterSet = std::move(letterSet);
    args.Completed = solved;
    args.CustomLeafScale = customScale;
    informer->Init(args);
  }

  // An item that is not in the list yields items.size(), which is out of range for clickAreas, so
  // pass only items of this fixture.
  std::size_t IndexOf(const Ref<AlphabetGuessLetterItem>& item) const {
    return static_cast<std::size_t>(std::find(items.begin(), items.end(), item) - items.begin());
  }
  // Skips hidden leaves, and returns an empty reference when the right leaf is the only one shown.
  Ref<AlphabetGuessLetterItem> AWrongItem() const {
    for (const auto& item : items)
      if (item->GameObject()->ActiveSelf() && item->Letter() != "c") return item;
    return {};
  }

  Ref<LetterGame> informer;
  Ref<Platform::RichTextWorld> name;
  Ref<Platform::Transform> leaf;
  std::vector<Ref<AlphabetGuessLetterItem>> items;
  std::vector<Ref<Lib::Util::SimpleDraggableBehaviour>> clickAreas;
  int started = 0, completed = 0, right = 0, failed = 0;
};

TEST_F(GuessLetterTest, TheLeafCoversTheGapOrTheFirstCharacterAtItsScale) {
  struct Case {
    const char* caption;
    int character;
    bool sizedByGlyph;
    float custom;
  };
  for (const Case& c :
       {Case{"$cat", 0, true, 0.0f}, Case{"ca$ct", 2, true, 0.0f}, Case{"cat", 0, false, 0.0f},
        Case{"ca$ct", 2, false, 1.5f}, Case{"cat", 0, false, 0.005f}}) {
    SCOPED_TRACE(c.caption);
    Init(c.caption, "abcdefghijklmnopqrstuvwxyz", false, c.custom);
    EXPECT_EQ(name->Text(), LetterGame::RemoveMarks(c.caption));
    const auto [x, width] = informer->GetLeafPosition(c.character);
    EXPECT_GT(width, 0.1f);
    EXPECT_NEAR(leaf->Position().x, x, 1e-4f);
    // A leaf over a gap follows its glyph: a width of 0.5 gives 0.34, while 0.4 would give 0.272
    // and is raised to 0.3. Without a gap the scale is 0.8. A custom scale above 0.01 overrides
    // both, so 1.5 is used and 0.005 is ignored.
    float scale = c.sizedByGlyph ? std::max(width * 0.68f, 0.3f) : 0.8f;
    if (c.custom > 0.01f) scale = c.custom;
    EXPECT_NEAR(leaf->LocalScale().x, scale, 1e-5f);
    EXPECT_NEAR(leaf->LocalScale().y, scale, 1e-5f);
  }
  // The character's middle, in world units, between its top corners.
  const auto corners = *name->CharacterCorners(1);
  const auto [x, width] = informer->GetLeafPosition(1);
  EXPECT_NEAR(x,
              name->Transform()->TransformPoint(corners[1]).x / 2.0f +
                  name->Transform()->TransformPoint(corners[2]).x / 2.0f,
              1e-4f);
  // The corners are in the label's own space while the width is in world units; the two agree only
  // because the label is not scaled.
  EXPECT_NEAR(width, corners[2].x - corners[1].x, 1e-4f);
}

TEST_F(GuessLetterTest, AnswersHoldTheLetterAndDistinctOthersAndAShortSetShowsFewerLeaves) {
  struct Case {
    const char* letterSet;
    std::size_t answers;
  };
  // Repeats and the right letter itself add nothing: "ccccaaaa" leaves c and a, so two answers. An
  // empty set still gives the one right answer.
  for (const Case& c : {Case{"abcdefghijklmnopqrstuvwxyz", 4}, Case{"abcd", 4}, Case{"cab", 3},
                        Case{"ccccaaaa", 2}, Case{"c", 1}, Case{"", 1}}) {
    SCOPED_TRACE(c.letterSet);
    // The draw is random, so each set is tried several times.
    for (int round = 0; round < 5; ++round) {
      const std::vector<std::string> answers = LetterGame::DrawAnswers("c", c.letterSet);
      ASSERT_EQ(answers.size(), c.answers);
      EXPECT_EQ(std::count(answers.begin(), answers.end(), "c"), 1);
      EXPECT_EQ(std::set<std::string>(answers.begin(), answers.end()).size(), answers.size());
    }
    Init("$cat", c.letterSet);
    int shown = 0;
    for (const auto& item : items) shown += item->GameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, static_cast<int>(c.answers));
    ASSERT_TRUE(informer->CorrectItem());
    EXPECT_EQ(informer->CorrectItem()->Letter(), "c");
    // Turns every leaf back on so that each case has to hide its own surplus. Otherwise the last
    // case would pass on what the one before it had hidden.
    for (const auto& item : items) item->GameObject()->SetActive(true);
  }
}

TEST_F(GuessLetterTest, TheRightLetterCanBeInAnyPlace) {
  std::set<std::size_t> places;
  // If places are drawn evenly, 40 rounds miss one of the four about once in 25,000 runs; the loop
  // stops as soon as all have been seen.
  for (int round = 0; round < 40 && places.size() < 4; ++round) {
    Init("$cat");
    places.insert(IndexOf(informer->CorrectItem()));
  }
  EXPECT_EQ(places.size(), 4u);
}

TEST_F(GuessLetterTest, ATapOnTheRightLeafSelectsAtOnceAndCompletesASecondLater) {
  Init("$cat");
  StepSeconds(0.4f);
  EXPECT_EQ(started, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(started, 1);

  const Ref<AlphabetGuessLetterItem> wrong = AWrongItem();
  const Vector3 wrongHome = wrong->Transform()->Position();
  Tap(clickAreas[IndexOf(wrong)]);
  EXPECT_EQ(right, 0);
  EXPECT_FALSE(clickAreas[IndexOf(wrong)]->Enabled());
  // The wrong leaf is still in flight at 0.3 s, so the right tap interrupts it. That is why it
  // never reports a failure and is later found away from its home.
  StepSeconds(0.3f);
  const Ref<AlphabetGuessLetterItem> correct = informer->CorrectItem();
  Tap(clickAreas[IndexOf(correct)]);
  EXPECT_EQ(right, 1);
  for (const auto& area : clickAreas) EXPECT_FALSE(area->Enabled());

  StepSeconds(0.55f);
  EXPECT_FALSE(correct->GameObject()->ActiveSelf());
  EXPECT_EQ(failed, 0);  // the wrong flight was cut short
  EXPECT_NE(wrong->Transform()->Position(), wrongHome);
  // Together with the 0.55 s above this makes 0.95 s after the tap, just short of completion; the
  // next 0.1 s passes it.
  StepSeconds(0.4f);
  EXPECT_EQ(completed, 0);
  StepSeconds(0.1f);
  EXPECT_EQ(completed, 1);
  for (const auto& item : items) EXPECT_NEAR(item->Transform()->LocalPosition().y, 10.0f, 1e-4f);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(right, 1);
}

TEST_F(GuessLetterTest, AWrongLeafFliesToTheGapAndBackAndCanBeTappedAgain) {
  Init("$cat");
  const Ref<AlphabetGuessLetterItem> wrong = AWrongItem();
  const Vector3 home = wrong->Transform()->Position();
  const Vector3 scale = wrong->Transform()->LocalScale();
  Tap(clickAreas[IndexOf(wrong)]);
  // Half a second is the turning point of the flight, with the leaf near the gap; by 1.1 s it is
  // home and can be tapped again.
  StepSeconds(0.5f);
  EXPECT_NEAR(wrong->Transform()->Position().x, leaf->Position().x, 0.2f);
  StepSeconds(0.6f);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(wrong->Transform()->Position(), home);
  EXPECT_EQ(wrong->Transform()->LocalScale(), scale);
  EXPECT_TRUE(clickAreas[IndexOf(wrong)]->Enabled());
  EXPECT_EQ(right, 0);
  EXPECT_EQ(completed, 0);
}

TEST_F(GuessLetterTest, AFingerOnTheRightLeafsColliderAnswers) {
  UseRealPointer();
  // Taps go by position in this test, so each leaf needs a collider to be hit.
  for (const auto& item : items) item->GameObject()->AddComponent<Platform::BoxCollider2D>();
  Init("$cat");
  StepSeconds(0.6f);
  const Ref<AlphabetGuessLetterItem> wrong = AWrongItem();
  TapAt(wrong->Transform()->Position());
  EXPECT_EQ(right, 0);
  // Outlasts the wrong leaf's flight, so the failure is counted before the right tap, which would
  // cut it short.
  StepSeconds(1.2f);
  EXPECT_EQ(failed, 1);
  TapAt(informer->CorrectItem()->Transform()->Position());
  EXPECT_EQ(right, 1);
  StepSeconds(1.1f);
  EXPECT_EQ(completed, 1);
}

TEST_F(GuessLetterTest, ASolvedObjectShowsNoLeavesAndNeverStarts) {
  Init("$cat", "abcdefghijklmnopqrstuvwxyz", true);
  EXPECT_FALSE(leaf->GameObject()->ActiveSelf());
  for (const auto& item : items) EXPECT_FALSE(item->GameObject()->ActiveSelf());
  // Twice the usual delay before the start, so a late start would show.
  StepSeconds(1.0f);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(name->Text(), "cat");
}

TEST_F(GuessLetterTest, HideAndDestroyRemovesTheGameWithoutStarting) {
  Init("$cat");
  // Taken before the call because the informer goes away together with its object; the reference
  // turns false on destruction.
  const Ref<Platform::GameObject> object = informer->GameObject();
  informer->HideAndDestroy();
  // Runs past the moment at which the game would have started, so a start still pending would be
  // counted.
  StepSeconds(0.6f);
  Step(2);
  EXPECT_FALSE(object);
  EXPECT_EQ(started, 0);
}

}  // namespace
}  // namespace Velmoor::App::Alphabet::Testing
