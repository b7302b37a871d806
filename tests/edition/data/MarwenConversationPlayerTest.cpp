// The conversation player: the voice look-up through the sections' and the edition's packs with
// the language folder and suffix replaced, one phrase at a time, the previous phrase cleared by
// its own end, a missing clip logged and skipped, and the fixed 0.2 s stop.

#include "edition/core/data/MarwenConversationPlayer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "edition/core/data/IResourcePack.h"
#include "framework/core/disposables/DisposableBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::Marwen::Core {
namespace {

using Clip = Platform::Ref<Platform::AudioClip>;
using Reference = MarwenConversationPlayer::ClipReference;

// A pack that holds the clips it is given and notes every path it is asked for.
class FakePack final : public Quarn::Disposable::DisposableBase, public IResourcePack {
 public:
  // `asked` is borrowed and shared, so several packs can write their look-ups into one list in the
  // order they happen.
  FakePack(std::string name, std::vector<std::string>* asked)
      : name_(std::move(name)), asked_(asked) {}
  // The three events share one object that nothing here raises, and Download and Load do nothing:
  // the pack counts as ready from the start.
  Base::Event<>& Downloaded() override { return event_; }
  Base::Event<>& Loaded() override { return event_; }
  Base::Event<>& DownloadError() override { return event_; }
  void Download() override {}
  void Load() override {}
  // The throwing look-up leaves no note in `asked`, so a search made through it would not show up
  // in the expected lists.
  Platform::Ref<Platform::Object> LoadAssetObject(std::string_view path,
                                                  const Base::Reflection::Type*,
                                                  const BundleNames&) override {
    const auto found = clips.find(std::string(path));
    if (found == clips.end()) throw Base::ArgumentOutOfRangeException({}, "none");
    return found->second;
  }
  // The path is noted before the look-up, so a miss is recorded as well as a hit. The search order
  // test depends on that, since it starts with packs that hold nothing.
  bool TryLoadAssetObject(std::string_view path, const Base::Reflection::Type*,
                          Platform::Ref<Platform::Object>& asset) override {
    if (asked_) asked_->push_back(name_ + ":" + std::string(path));
    const auto found = clips.find(std::string(path));
    // `asset` is overwritten on a miss too, so a value left from an earlier pack can't be taken
    // for a find. The result follows the reference itself: an entry stored with an empty reference
    // also counts as missing.
    asset = found == clips.end() ? Platform::Ref<Platform::Object>() : found->second;
    return static_cast<bool>(asset);
  }
  void Dispose() override { DisposableBase::Dispose(); }

  // Public so that a test can add clips after the player has been built. Keys are full localized
  // paths and must match exactly.
  std::map<std::string, Platform::Ref<Platform::Object>> clips;

 private:
  std::string name_;
  // Not owned and may be null. It points at the fixture's list, which has to outlive any look-up.
  std::vector<std::string>* asked_;
  Base::Event<> event_;
};

// Builds a conversation player over a real sound player and fake packs, so look-up and playback
// are checked together while time is stepped by hand.
class MarwenConversationPlayerTest : public Velmoor::App::Testing::ShellAppTest {
 protected:
  // One object serves as the template of both channels, since these tests don't tell music from
  // sound. The edition's packs go in through the constructor, while the section's are only
  // prepared: a test has to call Add before they are searched.
  void SetUp() override {
    ShellAppTest::SetUp();
    auto channel = CreateObject("SoundChannel");
    channel->AddComponent<Platform::AudioSource>()->SetPlayOnAwake(false);
    soundPlayer = std::make_shared<MarwenSoundPlayer>(channel, channel);
    edition = Packs("edition");
    section = Packs("section");
    player = std::make_shared<MarwenConversationPlayer>(soundPlayer, edition);
  }
  // The conversation player goes first because it plays through the sound player, and both go
  // before the base class takes down the scene their objects live in.
  void TearDown() override {
    player->Dispose();
    soundPlayer->Dispose();
    ShellAppTest::TearDown();
  }
  // Russian first, then English, as the context makes them.
  LocalizationPacksPtr Packs(const std::string& owner) {
    // The order of insertion is the order of search within one owner. It also fixes the indexes
    // the tests pass to Pack: 0 is Russian, 1 is English.
    auto packs = std::make_shared<LocalizationPacks>();
    packs->emplace_back("Russian", std::make_shared<FakePack>(owner + " Russian", &asked));
    packs->emplace_back("English", std::make_shared<FakePack>(owner + " English", &asked));
    return packs;
  }
  // The unchecked cast holds only for lists made by Packs, which puts nothing but FakePack in
  // them. The index isn't checked either.
  static FakePack& Pack(const LocalizationPacksPtr& packs, std::size_t index) {
    return static_cast<FakePack&>(*(*packs)[index].second);
  }
  // One channel at 1000 Hz makes the sample count the length in milliseconds: 0.3 s gives 300
  // samples.
  static Clip Seconds(const char* name, float seconds) {
    return Platform::AudioClip::Create(name, static_cast<int>(seconds * 1000), 1, 1000);
  }

  // References are written with the English path. The Russian constant below is the same path
  // after both the folder and the suffix have been replaced, which is the key a Russian pack must
  // hold.
  static constexpr const char* Right =
      "Assets/AssetBundle/Marwen/Voices/English/Right1_English.wav";
  static constexpr const char* RightRussian =
      "Assets/AssetBundle/Marwen/Voices/Russian/Right1_Russian.wav";
  // Shared by all four packs, with entries such as "section Russian:" followed by the path, so one
  // list shows the order across owners and languages.
  std::vector<std::string> asked;
  std::shared_ptr<MarwenSoundPlayer> soundPlayer;
  LocalizationPacksPtr edition, section;
  std::shared_ptr<MarwenConversationPlayer> player;
};

TEST_F(MarwenConversationPlayerTest,
       TheSectionsPacksComeBeforeTheEditionsEachLanguageBeforeEnglish) {
  player->Add(section);
  // No pack holds the clip yet, so the search has to run to its end and leaves all four look-ups
  // in `asked`.
  EXPECT_FALSE(player->FindClip(Reference(Right)));
  EXPECT_EQ(asked, (std::vector<std::string>{
                       std::string("section Russian:") + RightRussian,
                       std::string("section English:") + Right,
                       std::string("edition Russian:") + RightRussian,
                       std::string("edition English:") + Right,
                   }));
  const Clip russian = Seconds("ru", 0.2f), english = Seconds("en", 0.2f);
  // With both edition packs filled, the Russian clip must win because its pack is asked first.
  Pack(edition, 0).clips[RightRussian] = russian;
  Pack(edition, 1).clips[Right] = english;
  EXPECT_EQ(player->FindClip(Reference(Right)), russian);
  // The owner outranks the language: English from the section is found before Russian from the
  // edition, as the section's packs are gone through completely first.
  Pack(section, 1).clips[Right] = english;
  EXPECT_EQ(player->FindClip(Reference(Right)), english) << "the section's English first";
  // The section's English pack still holds its clip, so getting the Russian one back shows that
  // Remove took the packs out of the search.
  player->Remove(section);
  EXPECT_EQ(player->FindClip(Reference(Right)), russian);
}

TEST_F(MarwenConversationPlayerTest, TheLanguageFolderAndSuffixAreReplacedEverywhere) {
  struct Case {
    const char* path;
    const char* language;
    const char* localized;
  };
  // The second row needs four replacements in one path. The third stays as it is because
  // "EnglishB" is not a whole folder name and "-English" lacks the underscore. The last asks for
  // the language already there and must get the same path back.
  const std::vector<Case> cases = {
      {"A/English/B_English.wav", "Russian", "A/Russian/B_Russian.wav"},
      {"A/English/B/English/C_English.x_English.wav", "Arabic",
       "A/Arabic/B/Arabic/C_Arabic.x_Arabic.wav"},
      {"A/EnglishB/B-English.wav", "Russian", "A/EnglishB/B-English.wav"},
      {"A/English/B_English.wav", "English", "A/English/B_English.wav"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MarwenConversationPlayer::LocalizedPath(c.path, c.language), c.localized) << c.path;
}

TEST_F(MarwenConversationPlayerTest, OnePhraseAtATimeAndTheLastClearsItselfAtItsEnd) {
  // Left alone, this list would last 0.3 + 0.1 + 0.2 + 0.1 = 0.7 s. No time is stepped before the
  // next Play, so its disposal can only come from the newer phrase.
  const auto first = player->Play(std::vector<Clip>{Seconds("a", 0.3f), Seconds("b", 0.2f)});
  EXPECT_EQ(player->PreviousConversation(), first);
  const auto second = player->Play(Seconds("c", 0.2f));
  EXPECT_TRUE(first->IsDisposed()) << "stopped at once by the newer phrase";
  EXPECT_EQ(player->PreviousConversation(), second);
  // The 0.2 s clip and the 0.1 s after it end at 0.3 s, so 0.35 s is enough for the phrase to
  // dispose itself and clear the player's reference to it.
  StepSeconds(0.35f, 0.01f);
  EXPECT_TRUE(second->IsDisposed());
  EXPECT_FALSE(player->PreviousConversation());
}

TEST_F(MarwenConversationPlayerTest, AMissingClipIsLoggedAndTheRestPlays) {
  Pack(edition, 1).clips[Right] = Seconds("right", 0.3f);
  const auto playback = player->Play(std::vector<Reference>{
      Reference("Assets/AssetBundle/Marwen/Voices/English/Nope_English.wav"), Reference(Right)});
  // Exactly one error is expected although two language packs are tried, and it names the path as
  // the reference gave it. The text is matched as logged, spelling included, so the two must
  // change together.
  EXPECT_EQ(CountLog("Error loading AudioClip ath path "
                     "Assets/AssetBundle/Marwen/Voices/English/Nope_English.wav"),
            1);
  EXPECT_EQ(CountLog(std::string("Loaded at path ") + Right), 1);
  // By 0.15 s the playback must have got past the missing clip, while the 0.3 s clip is still
  // running.
  StepSeconds(0.15f, 0.01f);
  ASSERT_FALSE(playback->IsDisposed());
  EXPECT_EQ(playback->AudioSource()->Clip()->Name(), "right");
  // One missing reference plays an empty clip and ends by itself.
  const auto lone =
      player->Play(Reference("Assets/AssetBundle/Marwen/Voices/English/No_English.wav"));
  // With nothing to play, only the 0.1 s wait after the last place remains, so the playback is
  // over before 0.15 s.
  StepSeconds(0.15f, 0.01f);
  EXPECT_TRUE(lone->IsDisposed());
}

TEST_F(MarwenConversationPlayerTest,
       PlayRandomDrawsOneReferenceAndStopLastFadesForAFifthOfASecond) {
  // At 3 s the clip is far too long to end by itself within this test, so the disposal below has
  // to come from StopLast.
  Pack(edition, 1).clips[Right] = Seconds("right", 3.0f);
  EXPECT_FALSE(player->PlayRandom({})) << "nothing to draw from";
  // A list of one makes the random draw predictable.
  const auto playback = player->PlayRandom({Reference(Right)});
  ASSERT_TRUE(playback);
  EXPECT_EQ(playback->AudioSource()->Clip()->Name(), "right");
  // Asks for 5 s on purpose. The playback is still there after 0.15 s and gone after 0.15 + 0.07 =
  // 0.22 s, which brackets the fixed 0.2 s.
  player->StopLast(5.0f);
  StepSeconds(0.15f, 0.01f);
  EXPECT_FALSE(playback->IsDisposed());
  StepSeconds(0.07f, 0.01f);
  EXPECT_TRUE(playback->IsDisposed()) << "0.2 s whatever the duration asked";
  player->StopLast(1.0f);  // nothing plays: nothing happens
}

}  // namespace
}  // namespace Velmoor::Marwen::Core
