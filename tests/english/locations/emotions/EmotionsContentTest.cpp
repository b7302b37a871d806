// The shipped emotions bundle as the game reads it: a description whose every conversation,
// level, emotion, word, picture and template is there, a location whose pictures the camera's
// raycaster can hit and whose animator knows the three triggers, the robot's clips of every
// line the conversations say and the native clips of a wrong tap.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/conversations/ConversationDescription.h"
#include "english/conversations/ConversationSteps.h"
#include "english/learning/MiniGameWindowHierarchy.h"
#include "english/locations/emotions/EmotionsDescription.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/Resources.h"
#include "platform/assets/BundleWriter.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/Gcc12StringBounds.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using namespace Emotions;

// Asset paths inside the bundle are full project paths, so each lookup by name starts with this
// folder.
constexpr const char* kFolder = "Assets/AssetBundle/Wordvale/";

// Climbs four folders from the voices folder given by the build, then goes down to the bundle:
// /a/b/c/d/e leads to /a/content/Bundles/wqk-emotions. A trailing slash in the macro would use up
// one of the four steps.
std::filesystem::path EmotionsBundleFolder() {
  return std::filesystem::path(FUNVALE_TEST_VOICES_DIR)
             .parent_path()
             .parent_path()
             .parent_path()
             .parent_path() /
         "content" / "Bundles" / "wqk-emotions";
}

// Packs the bundle's source folder in memory and loads it back for each test, so the checks run on
// the current content and need no bundle built beforehand. The tests start from description and
// follow its references to levels, words, templates and conversations.
class EmotionsContentTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The window's buttons show the shared icons of the resources.
    Platform::Resources::AddRoot(EmotionsBundleFolder().parent_path().parent_path() / "Resources");
    // Both registrations come before the load, as the bundle's assets are made from the registered
    // types.
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
    Platform::RegisterAudioTypes(Base::Reflection::Registry::Global());
    packed = Platform::BundleWriter::Pack("wqk-emotions", EmotionsBundleFolder()).bytes;
    bundle = Platform::AssetBundle::LoadFromMemory(packed);
    // A fatal failure in SetUp keeps the test body from running, so the tests may use bundle and
    // description without checking them again.
    ASSERT_TRUE(bundle);
    FUNVALE_GCC12_STRING_BOUNDS_BEGIN
    const std::string path = std::string(kFolder) + "Emotions/EmotionsDescription.asset";
    FUNVALE_GCC12_STRING_BOUNDS_END
    description = bundle->LoadAsset<EmotionsDescription>(path);
    ASSERT_TRUE(description);
  }
  template <class T>
  Platform::Ref<T> Load(const std::string& path) {
    return bundle->LoadAsset<T>(path);
  }
  // The language appears twice in the path, as folder and as suffix: tid Say_X in English is
  // looked up as Localizations/English/Say_X_English.mp3 under kFolder. This tells that the file
  // is in the bundle, not that it can be played.
  bool HasClip(const std::string& tid, const std::string& language) {
    FUNVALE_GCC12_STRING_BOUNDS_BEGIN
    const std::string path =
        std::string(kFolder) + "Localizations/" + language + "/" + tid + "_" + language + ".mp3";
    FUNVALE_GCC12_STRING_BOUNDS_END
    return bundle->Contains(path);
  }

  // Declared before the bundle and so destroyed after it: the bytes stay valid for as long as the
  // bundle may read them.
  std::vector<std::uint8_t> packed;
  Platform::Ref<Platform::AssetBundle> bundle;
  Platform::Ref<EmotionsDescription> description;
};

TEST_F(EmotionsContentTest, TheDescriptionHasItsConversationsLevelsAndEmotions) {
  EXPECT_EQ(description->MiniGameName, "Emotions");
  EXPECT_EQ(description->miniGameType, MiniGameType::Emotions);
  const auto& talks = description->Conversations;
  for (const auto* conversation :
       {&talks.Intro, &talks.WhatEmotionPemmoShows, &talks.CorrectEmotionChosen,
        &talks.RepeatEmotionConversation, &talks.SayEmotionIntroConversation,
        &talks.SayEmotionConversation, &talks.FinalConversation})
    EXPECT_TRUE(*conversation);
  EXPECT_FALSE(talks.WrongEmotionTids.empty());

  // Levels by rising start counter; the last one plays on; tiers ordered by mistakes.
  ASSERT_GE(description->Levels.size(), 1u);
  for (std::size_t i = 0; i < description->Levels.size(); ++i) {
    const auto& level = description->Levels[i];
    ASSERT_TRUE(level);
    // Has to agree with the three places of the location, which the next test checks.
    EXPECT_EQ(level->ItemsCount, 3);
    ASSERT_FALSE(level->Results.empty());
    // A first tier at 0 mistakes means that any number of mistakes reaches some tier. The order
    // check lets two tiers with equal amounts pass.
    EXPECT_EQ(level->Results.front().MinMistakesAmount, 0);
    EXPECT_TRUE(std::is_sorted(
        level->Results.begin(), level->Results.end(),
        [](const auto& a, const auto& b) { return a.MinMistakesAmount < b.MinMistakesAmount; }));
    if (i > 0) {
      // Strictly greater: a level with the same limit as the one before it could never be chosen
      // by that limit.
      EXPECT_GT(level->MaxStartCounter, description->Levels[i - 1]->MaxStartCounter);
    }
  }

  // At least three emotions open at the first avatar level, each a word with its picture, its
  // animations and its naming conversation.
  std::set<std::string> tids;
  int open = 0;
  for (const auto& item : description->Items) {
    ASSERT_TRUE(item);
    ASSERT_TRUE(item->Word) << item->Name();
    // Adds 1 for each emotion open at avatar level 1 or below. Three are needed to fill the
    // pictures of a level for a new player.
    open += item->Word->AvatarLevel <= 1;
    // Two emotions with the same word would add a single entry, so the set would end up smaller
    // than Items and fail the last check.
    tids.insert(item->Word->FirstNameTid());
    // Picture and sound are looked up by path without being loaded, so this catches a broken
    // reference but not a damaged file.
    EXPECT_TRUE(bundle->Contains(item->Word->Sprite.Path())) << item->Word->Sprite.Path();
    EXPECT_TRUE(bundle->Contains(item->Word->Sound.Path())) << item->Word->Sound.Path();
    EXPECT_FALSE(item->Animations.empty()) << item->Name();
    // A say stage acts for a multiple of this duration, so zero would leave nothing to see.
    for (const auto& animation : item->Animations) EXPECT_GT(animation.Duration, 0.0f);
    EXPECT_TRUE(item->ThisIsConversation) << item->Name();
  }
  EXPECT_GE(open, 3);
  EXPECT_EQ(tids.size(), description->Items.size()) << "one word per emotion";
}

TEST_F(EmotionsContentTest, TheTemplatesCarryWhatTheGameReads) {
  const auto window = Load<Platform::GameObject>(description->Window.Path());
  ASSERT_TRUE(window);
  const auto windowHierarchy = window->GetComponent<MiniGameWindowHierarchy>();
  ASSERT_TRUE(windowHierarchy);
  EXPECT_TRUE(windowHierarchy->BackButton);

  // The question template is only loaded; nothing is asked of its components.
  ASSERT_TRUE(Load<Platform::GameObject>(description->EmotionQuestion.Path()));

  const auto location = Load<Platform::GameObject>(description->Location.Path());
  ASSERT_TRUE(location);
  const auto hierarchy = location->GetComponent<EmotionsLocationHierarchy>();
  ASSERT_TRUE(hierarchy);
  // One place for each picture of a level.
  ASSERT_EQ(hierarchy->Positions.size(), 3u);
  for (const auto& place : hierarchy->Positions) EXPECT_TRUE(place);
  ASSERT_TRUE(hierarchy->Animator);
  const auto controller =
      hierarchy->Animator->RuntimeAnimatorController().As<Platform::AnimatorController>();
  ASSERT_TRUE(controller);
  // Parameters of other kinds are ignored, but the set of triggers must match exactly: an extra
  // one fails just as a missing or renamed one does.
  std::set<std::string> triggers;
  for (const auto& parameter : controller->Parameters())
    if (parameter.type == Platform::AnimatorControllerParameterType::Trigger)
      triggers.insert(parameter.name);
  EXPECT_EQ(triggers, (std::set<std::string>{"FocusOnCenter", "Reset", "RightAnswer"}));

  // The picture's template: hidden, on the layer the game camera's raycaster hits.
  ASSERT_TRUE(hierarchy->ItemPrefab);
  EXPECT_FALSE(hierarchy->ItemPrefab->ActiveSelf());
  EXPECT_EQ(hierarchy->ItemPrefab->Layer(), Platform::LayerMask::NameToLayer("UI"));
  const auto item = hierarchy->ItemPrefab->GetComponent<EmotionsLocationItemHierarchy>();
  ASSERT_TRUE(item);
  // The whole template is judged in one condition, so a failure doesn't tell which reference is
  // missing.
  EXPECT_TRUE(item->Icon && item->Button && item->HighlightSpriteRenderer && item->RightBack &&
              item->WrongBack && item->AudioSource && item->RightSound && item->WrongSound);
  EXPECT_GT(item->HighlightSpriteRenderer->Color().a, 0.0f) << "the hint fades up to it";
}

TEST_F(EmotionsContentTest, EveryLineHasItsVoice) {
  // The robot's lines of every conversation step that names a phrase; "{AnswerTid}" is the word.
  std::vector<Platform::Ref<ConversationDescription>> conversations;
  const auto& talks = description->Conversations;
  for (const auto* conversation :
       {&talks.Intro, &talks.WhatEmotionPemmoShows, &talks.CorrectEmotionChosen,
        &talks.RepeatEmotionConversation, &talks.SayEmotionIntroConversation,
        &talks.SayEmotionConversation, &talks.FinalConversation})
    conversations.push_back(*conversation);
  for (const auto& item : description->Items) {
    conversations.push_back(item->ThisIsConversation);
    // The placeholder for the answer is skipped further down, so the word it stands for is checked
    // here for each emotion.
    EXPECT_TRUE(HasClip(item->Word->FirstNameTid(), "RoboEnglish")) << item->Name();
  }
  int lines = 0;
  for (const auto& conversation : conversations) {
    ASSERT_TRUE(conversation);
    const auto steps = conversation->Steps.Items();
    ASSERT_TRUE(steps) << conversation->Name();
    for (const auto& step : *steps) {
      // A step of another type matches none of the three casts and leaves the list empty. The
      // placeholder is filtered out only for sequences; in the other two kinds it would be looked
      // up as a clip and fail.
      std::vector<std::string> said;
      if (const auto say = step.As<ConversationSayStep>()) said.push_back(say->_phraseTid);
      if (const auto random = step.As<ConversationSayRandomStep>()) said = random->_phraseTids;
      if (const auto sequence = step.As<ConversationSaySequenceAdvancedStep>())
        for (const auto& phrase : sequence->_phrases)
          if (phrase.Tid != "{AnswerTid}") said.push_back(phrase.Tid);
      for (const auto& tid : said) {
        // Counted before general lines are skipped, so those count as well. Searching with rfind
        // from position 0 can match only at the start, which makes it a prefix test.
        ++lines;
        // The general lines come with the game's own bundle.
        if (tid.rfind("Say_General_", 0) == 0) continue;
        EXPECT_TRUE(HasClip(tid, "RoboEnglish")) << conversation->Name() << ": " << tid;
      }
    }
  }
  // Without a minimum, conversations with no steps, or with steps of unknown types, would pass the
  // loop unchecked.
  EXPECT_GT(lines, 10);
  // These lines are spoken by the native voice, so their clips are looked up under English rather
  // than RoboEnglish.
  for (const auto& tid : talks.WrongEmotionTids) EXPECT_TRUE(HasClip(tid, "English")) << tid;
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
