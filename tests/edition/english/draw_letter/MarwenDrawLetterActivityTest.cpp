// The draw-letter activity on the trace fixture's shape, whose finished picture holds three word
// objects (one of them inside a group): hidden while the letter is traced (a broken stroke shows
// none), then shown 2.8 s apart in hierarchy order, each saying its word; the kit completes the
// activity after NextLevelTimeout while the last one may still speak.

#include "edition/english/draw_letter/MarwenDrawLetterActivity.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "edition/core/data/MarwenConversationPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "tests/edition/kit/TraceShapeFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::DrawLetter;
using Platform::GameObject;
using Platform::Ref;

class MarwenDrawLetterActivityTest : public TraceShapeTest<MarwenDrawLetterActivityState> {
 protected:
  static constexpr const char* WordsFolder = "Assets/AssetBundle/Marwen/DrawLetter/Voices/";

  void SetUp() override {
    TraceShapeTest::SetUp();
    // Words inside the finished picture: two at its top, one in a group of its own.
    const Ref<GameObject> finished = shape->GetComponent<Shape>()->ActiveGameObject;
    AddWord("Lion", finished);
    AddWord("Leaf", CreateObject("Group", finished->Transform()));
    AddWord("Lemon", finished);
    voices = std::make_shared<FakePack>(std::vector<std::string>{"marwen-draw-letter"});
    for (const std::string& word : words) voices->Put(WordsFolder + word + ".wav", WordClip(word));
    auto packs = std::make_shared<LocalizationPacks>();
    packs->emplace_back("English", voices);
    player = std::make_shared<MarwenConversationPlayer>(provider->SoundPlayer(), packs);
    provider->SetConversationPlayer(player);
  }
  void TearDown() override {
    TraceShapeTest::TearDown();
    player->Dispose();
  }
  void AddWord(const std::string& word, const Ref<GameObject>& parent) {
    const auto object = CreateWith<DrawLetterObjectHierarchy>(word, parent->Transform());
    object->Conversation = {
        MarwenConversationPlayer::ClipReference(std::string(WordsFolder) + word + ".wav")};
    words.push_back(word);
  }
  Ref<Platform::AudioClip> WordClip(const std::string& word) {
    // Five seconds long, so that each word still plays when the next one cuts it.
    auto& made = clips[word];
    if (!made) made = Platform::AudioClip::Create(word, 5 * 44100, 1, 44100, false);
    return made;
  }
  // The words shown now, in hierarchy order.
  std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (const auto& object : Controller().Objects())
      if (object->GameObject()->ActiveInHierarchy()) shown.push_back(object->GameObject()->Name());
    return shown;
  }
  // The clip of the conversation player's phrase now; empty when none.
  std::string Speaking() {
    const auto playback = player->PreviousConversation();
    if (!playback || playback->IsDisposed()) return {};
    const auto source = playback->AudioSource();
    if (!source) return {};
    for (const auto& [word, made] : clips)
      if (source->Clip() == made) return word;
    return "?";
  }
  void TraceLetter() {
    TraceLine(0);
    TraceLine(1);
  }

  std::vector<std::string> words;
  std::map<std::string, Ref<Platform::AudioClip>> clips;
  std::shared_ptr<FakePack> voices;
  std::shared_ptr<MarwenConversationPlayer> player;
};

TEST_F(MarwenDrawLetterActivityTest, TheWordsStayHiddenWhileTracingEvenAfterABrokenStroke) {
  Run({MakeActivity<MarwenDrawLetterActivity>()});
  ASSERT_EQ(Controller().Objects().size(), 3u) << "the grouped word too";
  for (const auto& object : Controller().Objects())
    EXPECT_FALSE(object->GameObject()->ActiveSelf()) << object->GameObject()->Name();
  EXPECT_FALSE(Controller().Hierarchy->ActiveGameObject->ActiveSelf());
  BreakStroke();
  TraceLine(0);
  StepSeconds(3.0f);
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(Controller().Hierarchy->ActiveGameObject->ActiveSelf());
}

TEST_F(MarwenDrawLetterActivityTest, TheWordsAppearTwoPointEightSecondsApartEachSayingItsWord) {
  Run({MakeActivity<MarwenDrawLetterActivity>()});
  StepSeconds(1.0f);
  TraceLetter();
  EXPECT_EQ(readies, 1);
  EXPECT_TRUE(Controller().Hierarchy->ActiveGameObject->ActiveSelf());
  struct Moment {
    float after;  // seconds since the letter was done
    std::vector<std::string> shown;
    std::string speaking;
  };
  const std::vector<Moment> moments = {
      {0.1f, {"Lion"}, "Lion"},
      {2.7f, {"Lion"}, "Lion"},
      {2.9f, {"Lion", "Leaf"}, "Leaf"},
      {5.5f, {"Lion", "Leaf"}, "Leaf"},
      {5.7f, {"Lion", "Leaf", "Lemon"}, "Lemon"},
  };
  float now = 0.0f;
  for (const Moment& moment : moments) {
    StepSeconds(moment.after - now);
    now = moment.after;
    EXPECT_EQ(Shown(), moment.shown) << moment.after;
    EXPECT_EQ(Speaking(), moment.speaking) << moment.after;
  }
  StepSeconds(8.0f - now - 0.2f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.4f);
  ASSERT_EQ(results.size(), 1u) << "completes while the last word may still speak";
  EXPECT_TRUE(results[0].Successful);
}

TEST_F(MarwenDrawLetterActivityTest, DisposalTakesTheWordsStillToComeWithIt) {
  Run({MakeActivity<MarwenDrawLetterActivity>()});
  TraceLetter();
  StepSeconds(1.0f);
  const Ref<GameObject> finished = Controller().Hierarchy->ActiveGameObject;
  context->StateMachine().Stop();
  Step();
  EXPECT_FALSE(finished) << "the shape's instance goes with the activity";
  StepSeconds(9.0f);
  EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
