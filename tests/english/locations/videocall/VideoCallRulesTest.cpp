// The video call's decisions: the call button's activation message, the order of the call's
// conversations, the emojis a choice shows and how a conversation counts as a mistake.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "english/conversations/Conditions.h"
#include "english/learning/MiniGameResult.h"
#include "english/locations/videocall/VideoCallRules.h"
#include "platform/assets/ScriptableObject.h"
#include "tests/english/conversations/ConversationFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using namespace VideoCall;

// Checks the video call's decisions as plain calls: reading the button's activation message,
// counting a conversation's mistakes, choosing emojis and picking the next conversation. The first
// tests are tables of inputs and results. The pick tests need real words, emojis and conversation
// sets, which their fixture builds without any scene. The picker alone keeps state between calls,
// so its tests depend on the order of the picks.
TEST(VideoCallRules, TheActivationMessageCarriesTheFadeDurationAfterItsColon) {
  struct Case {
    const char* message;
    std::optional<float> duration;
  };
  // The number may have spaces round it, a sign or an exponent, so " 1e1 " reads as 10, and a
  // negative value is passed on unchanged. The whole rest must be a number: "1,5" and "2.5s" give
  // nothing, not 1 or 2.5.
  for (const Case& k :
       {Case{"ActivateCallButton:2.5", 2.5f}, Case{"ActivateCallButton:0", 0.0f},
        Case{"ActivateCallButton: 1e1 ", 10.0f}, Case{"ActivateCallButton:-1", -1.0f},
        Case{"ActivateCallButton:+3", 3.0f}, Case{"ActivateCallButton", std::nullopt},
        Case{"ActivateCallButton:", std::nullopt}, Case{"ActivateCallButton:soon", std::nullopt},
        Case{"ActivateCallButton:1,5", std::nullopt}, Case{"ActivateCallButton:2.5s", std::nullopt},
        Case{"ShowHint:2", std::nullopt}}) {
    // The optional keeps a duration of 0 apart from no duration: ":0" gives 0, a message without a
    // colon gives nothing.
    EXPECT_EQ(VideoCallRules::CallButtonActivationDuration(k.message), k.duration) << k.message;
  }
}

// The first argument says whether the conversation succeeded, the second whether a wrong emoji was
// chosen. The two reasons do not add up, so (false, true) costs 1 and not 2.
TEST(VideoCallRules, AConversationCostsOneMistakeWhenItFailedOrHadAWrongEmoji) {
  EXPECT_EQ(VideoCallRules::ConversationMistakes(true, false), 0);
  EXPECT_EQ(VideoCallRules::ConversationMistakes(true, true), 1);
  EXPECT_EQ(VideoCallRules::ConversationMistakes(false, false), 1);
  EXPECT_EQ(VideoCallRules::ConversationMistakes(false, true), 1);
}

TEST(VideoCallRules, MistakesChooseTheTier) {
  // The last tier has no upper end: 3 mistakes have no tier of their own and take the one that
  // starts at 2.
  const std::vector<MiniGameResult> tiers{{0, MiniGameResultStatus::Excellent, 30},
                                          {1, MiniGameResultStatus::Good, 20},
                                          {2, MiniGameResultStatus::NotBad, 10}};
  for (const auto& [mistakes, status] :
       std::vector<std::pair<int, MiniGameResultStatus>>{{0, MiniGameResultStatus::Excellent},
                                                         {1, MiniGameResultStatus::Good},
                                                         {3, MiniGameResultStatus::NotBad}})
    EXPECT_EQ(MiniGameResultUtils::GetResultByMistakeCount(tiers, mistakes)->Status, status)
        << mistakes;
}

class VideoCallPickTest : public ConversationTest {
 protected:
  // No template or asset path is needed, because the choice goes by the word's text id alone.
  EmojiRef Emoji(const std::string& name, const std::string& tid) {
    auto word = Platform::ScriptableObject::CreateInstance<WordDescription>();
    word->NameTextIds = {tid};
    auto emoji = Platform::ScriptableObject::CreateInstance<VideoCallEmojiDescription>();
    emoji->SetName(name);
    emoji->Word = word;
    return emoji;
  }
  static std::vector<std::string> Names(const std::vector<EmojiRef>& emojis) {
    std::vector<std::string> names;
    for (const auto& e : emojis) names.push_back(e->Name());
    return names;
  }
  // A set whose one entry passes (or, `open` false, has no condition list and fails).
  Platform::Ref<ConversationWithConditionSet> Set(const std::string& name, bool open = true) {
    auto entry = Make<ConversationWithConditionDescription>(name);
    entry->_conversation = Conversation(name, {Complete(true)});
    // An empty condition list passes, while an entry left without a list fails. That difference is
    // all that `open` switches.
    if (open)
      static_cast<Quarn::Engine::ChildAssetProperty<>&>(entry->_conditions)
          .SetItems(std::vector<Platform::Ref<Platform::ScriptableObject>>{});
    auto set = Make<ConversationWithConditionSet>(name + "Set");
    set->_conversations = {entry};
    return set;
  }
  using Names_ = std::vector<std::string>;
};

TEST_F(VideoCallPickTest, APoolOfFiveWithOneMatchShowsItAndTheFirstTwoOthers) {
  const auto a = Emoji("A", "Say_Sad"), b = Emoji("B", "Say_Happy"), c = Emoji("C", "Say_Angry"),
             d = Emoji("D", "Say_Tired"), e = Emoji("E", "Say_Scared");
  struct Case {
    std::vector<EmojiRef> pool;
    Names_ shown;
  };
  // The pool's order is kept and the match is never crowded out. In {C, D, E, A, B} the others C
  // and D fill two places, E and A are dropped, and B still gets the third from the end of the
  // pool.
  for (const Case& k :
       {Case{{a, b, c, d, e}, {"A", "B", "C"}}, Case{{d, e, b, a, c}, {"D", "E", "B"}},
        Case{{c, d, e, a, b}, {"C", "D", "B"}}}) {
    const auto choice = VideoCallRules::ChooseEmojis(k.pool, "Say_Happy", 3);
    EXPECT_EQ(Names(choice.Emojis), k.shown);
    EXPECT_EQ(choice.Correct, b);
  }
}

TEST_F(VideoCallPickTest, OnlyTheFirstMatchIsShownAndNeverMoreThanThePlaces) {
  const auto a = Emoji("A", "Say_Happy"), b = Emoji("B", "Say_Sad"), c = Emoji("C", "Say_Happy"),
             d = Emoji("D", "Say_Angry");
  // A and C both carry the answer, but only A counts as right. C is not shown as one of the others
  // either, since it would be a second right answer, so D fills the place.
  auto choice = VideoCallRules::ChooseEmojis({b, a, c, d}, "Say_Happy", 3);
  EXPECT_EQ(Names(choice.Emojis), (Names_{"B", "A", "D"}));
  EXPECT_EQ(choice.Correct, a);

  // Two places: an other gives way, the right one stays.
  choice = VideoCallRules::ChooseEmojis({b, d, a}, "Say_Happy", 2);
  EXPECT_EQ(Names(choice.Emojis), (Names_{"B", "A"}));
  // With a single place even B, which stands first in the pool, gives way to the right one.
  choice = VideoCallRules::ChooseEmojis({b, d, a}, "Say_Happy", 1);
  EXPECT_EQ(Names(choice.Emojis), (Names_{"A"}));
  choice = VideoCallRules::ChooseEmojis({b, d, a}, "Say_Happy", 0);
  EXPECT_TRUE(choice.Emojis.empty());
  // With no place to show it on, there is no right answer either, although the pool holds a match.
  EXPECT_FALSE(choice.Correct);

  // No match: the others alone, no right answer.
  choice = VideoCallRules::ChooseEmojis({b, d}, "Say_Happy", 3);
  EXPECT_EQ(Names(choice.Emojis), (Names_{"B", "D"}));
  EXPECT_FALSE(choice.Correct);
}

TEST_F(VideoCallPickTest, TheCallIsHelloQuestionsGoodbyeThenNothing) {
  // The first group's closed set is passed over for the next one in the same group, so "Hello" is
  // still the first pick.
  VideoCallConversationPicker picker(
      {{Set("Closed", false), Set("Hello")}, {Set("Questions")}, {Set("Bye")}});
  std::vector<std::string> picked;
  // One pick more than there are groups, to see what comes after the goodbye.
  for (int i = 0; i < 4; ++i) {
    const auto conversation = picker.PickNext();
    picked.push_back(conversation ? conversation->Name() : "none");
  }
  EXPECT_EQ(picked, (Names_{"Hello", "Questions", "Bye", "none"}));
  // The index moves on even when a pick finds nothing, so it ends one past the number of groups.
  EXPECT_EQ(picker.Index(), 4);

  // A group without a passing set gives none, and the call ends there.
  VideoCallConversationPicker stuck({{Set("Hello")}, {Set("Closed", false)}, {Set("Bye")}});
  EXPECT_TRUE(stuck.PickNext());
  // The second group is not skipped in favour of "Bye": a group with no passing set gives null,
  // just like the end of the list.
  EXPECT_FALSE(stuck.PickNext());
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
