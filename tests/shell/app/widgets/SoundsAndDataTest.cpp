/*
 * Covers how a sound set picks and plays its clips, how audio sources find their way back to the
 * app's mixer groups, and how a level record is written to and read from JSON. The sound tests
 * serve clips from the fixture's asset provider under the paths that the set refers to, then
 * inspect the source after Play. The mixer tests load a configuration asset from a temporary
 * resource folder, which has to be in place before the configuration is first asked for.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "base/Json.h"
#include "framework/engine/sound/AudioInfo.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "shell/app/widgets/audio/AudioMixerConfig.h"
#include "shell/app/widgets/audio/AudioMixerGroupRecover.h"
#include "shell/app/widgets/audio/SoundsSet.h"
#include "shell/app/widgets/data/LevelDataBase.h"
#include "tests/shell/app/widgets/SharedWidgetsTest.h"

namespace Velmoor::App::Testing {
namespace {

constexpr const char* kHello = "Assets/AssetBundle/Voice/Hello_en.wav";
constexpr const char* kBye = "Assets/AssetBundle/Voice/Bye_en.wav";

// A set of two one-second clips provided at their project paths, and a source to play them on.
class SoundsSetTest : public SharedWidgetsTest {
 protected:
  void SetUp() override {
    SharedWidgetsTest::SetUp();
    hello = Clip(1.0f, "hello");
    bye = Clip(1.0f, "bye");
    // The keys must equal the paths given to ClipReference below, because the set finds its clips
    // through them.
    Provider()->Assets[kHello] = hello;
    Provider()->Assets[kBye] = bye;
    set = Platform::ScriptableObject::CreateInstance<SoundsSet>();
    set->SetSounds({SoundsSet::ClipReference(kHello), SoundsSet::ClipReference(kBye)});
    source = CreateWith<Platform::AudioSource>("Source");
  }

  Ref<Platform::AudioClip> hello, bye;
  Ref<SoundsSet> set;
  Ref<Platform::AudioSource> source;
};

// A name matches when a clip's path ends with it, so it may include a folder. "Hello" occurs
// inside a path but ends none, and gives null.
TEST_F(SoundsSetTest, TheClipIsChosenByTheEndOfItsPath) {
  EXPECT_EQ(set->GetClipByName("Bye_en.wav")->Path(), kBye);
  EXPECT_EQ(set->GetClipByName("Voice/Hello_en.wav")->Path(), kHello);
  EXPECT_EQ(set->GetClipByName("Hello"), nullptr) << "a name that ends no path";

  set->SetSelectedClipName("Bye_en.wav");
  const Quarn::Sound::AudioInfo played = set->Play(source, 1.0f);
  EXPECT_EQ(played.Clip(), bye);
  EXPECT_EQ(source->Clip(), bye);

  // An unknown selection is no failure: Play returns an AudioInfo without a clip, which callers
  // have to check for.
  set->SetSelectedClipName("Missing.wav");
  EXPECT_FALSE(set->Play(source, 1.0f).Clip());
}

TEST_F(SoundsSetTest, APlayWithinTheDelayIsDroppedAndKeepsTheLastPlayTime) {
  // The values are the volume, the delay in seconds between plays and the looping flag.
  set->SetData({1.0f, 1.0f, false});
  set->SetSelectedClipName("Hello_en.wav");
  ASSERT_TRUE(set->Play(source, 1.0f).Clip());
  // Read only after a successful play, since the time is dereferenced here.
  const float first = *set->LastPlayedTime();
  StepSeconds(0.5f);
  EXPECT_FALSE(set->Play(source, 1.0f).Clip());
  EXPECT_FLOAT_EQ(*set->LastPlayedTime(), first);
  // By now 1.1 s have passed since the first play, which is past the delay of 1 s. Had the dropped
  // play moved the stored time, only 0.6 s would have passed and this play would be dropped too.
  StepSeconds(0.6f);
  EXPECT_TRUE(set->Play(source, 1.0f).Clip());
  EXPECT_GT(*set->LastPlayedTime(), first);
}

// A start of 2.5 s in a clip of 1 s wraps to 0.5 s, and the volume is 0.8 * 0.5 = 0.4. A one-shot
// ignores the start and leaves the source's own volume at 1.0.
TEST_F(SoundsSetTest, InstanceAndLoopingPlaysWrapTheirStartAndOneShotsStartAtZero) {
  const struct {
    const char* name;
    bool isInstance;
    bool looping;
    float expectedTime;
    float expectedVolume;
  } cases[] = {{"instance", true, false, 0.5f, 0.4f},
               {"looping", false, true, 0.5f, 0.4f},
               {"one-shot", false, false, 0.0f, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one source, so what the previous one left behind is cleared. The delay of 0
    // below keeps the plays from blocking each other.
    source->Stop();
    source->SetVolume(1.0f);
    set->SetData({0.5f, 0.0f, c.looping});
    set->SetSelectedClipName("Hello_en.wav");
    const Quarn::Sound::AudioInfo played = set->Play(source, 0.8f, 2.5f, c.isInstance);
    EXPECT_EQ(played.Clip(), hello);
    EXPECT_EQ(played.IsLooping(), c.looping);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), c.expectedTime, 1e-3f);
    EXPECT_EQ(source->Loop(), c.looping);
    EXPECT_NEAR(source->Volume(), c.expectedVolume, 1e-5f);
  }
}

TEST_F(SoundsSetTest, AnUnknownOrEmptyLanguageTakesTheFirstEntryAndAnEmptyTableIsGuarded) {
  // An entry can carry several names for its language. The order matters, as the first entry is
  // the fallback for German and for an empty language.
  set->SetLocalizedSounds({{{"English", "en"}, "Hello_en.wav"}, {{"Spanish"}, "Hola.wav"}});
  EXPECT_EQ(set->GetClipByLanguage("Spanish"), "Hola.wav");
  EXPECT_EQ(set->GetClipByLanguage("en"), "Hello_en.wav");
  EXPECT_EQ(set->GetClipByLanguage("German"), "Hello_en.wav");
  EXPECT_EQ(set->GetClipByLanguage(""), "Hello_en.wav");

  // Without entries there is no first one to fall back on, so the result is an empty text and an
  // error in the log.
  set->SetLocalizedSounds({});
  EXPECT_EQ(set->GetClipByLanguage("Spanish"), "");
  EXPECT_TRUE(ExpectLog("has no language table", Platform::LogType::Error));
}

// The app's mixer (Master with Music and Fx) in the configuration asset, and a bundle's own
// mixer whose groups the sources came with.
class MixerRecoverTest : public SharedWidgetsTest {
 protected:
  void SetUp() override {
    SharedWidgetsTest::SetUp();
    const std::filesystem::path root = TempFolder() / "Resources";
    std::filesystem::create_directories(root / "Configs");
    std::ofstream(root / "Configs" / "AudioMixerConfig.asset.json")
        << R"({"type": "Velmoor.App.AudioMixerConfig", "fields": {}})";
    // The root is set after the asset file is written and before Instance is called, which loads
    // the configuration from there. The groups are assigned in code because the file's fields are
    // empty.
    Platform::Resources::SetRoot(root);
    app = Platform::AudioMixer::Parse(
        "App",
        R"({"master": {"name": "Master", "children": [{"name": "Music"}, {"name": "Fx"}]}})");
    bundle = Platform::AudioMixer::Parse(
        "Bundle",
        R"({"master": {"name": "Master", "children": [{"name": "Music"}, {"name": "Voice"}]}})");
    ASSERT_TRUE(AudioMixerConfig::Instance());
    AudioMixerConfig::Instance()->Groups = app->FindMatchingGroups("");
  }

  // The group must exist in the bundle's mixer, as front needs at least one match. The object
  // stays inactive until the bundle's group is assigned, so the recovering component starts with a
  // source that is already linked.
  Ref<Platform::AudioSource> SourceIn(const std::string& group) {
    Ref<Platform::GameObject> object = CreateObject("Voice");
    object->SetActive(false);
    auto source = object->AddComponent<Platform::AudioSource>();
    source->SetOutputAudioMixerGroup(bundle->FindMatchingGroups(group).front());
    object->AddComponent<AudioMixerGroupRecover>();
    object->SetActive(true);
    return source;
  }

  Ref<Platform::AudioMixer> app, bundle;
};

// Both mixers have a "Music" group, but they are separate objects, so the comparison proves that
// the link has changed. "Voice" exists only in the bundle, and its source ends up with no group.
TEST_F(MixerRecoverTest, SourcesRelinkToTheAppsGroupOfTheSameNameElseToNone) {
  Ref<Platform::AudioSource> music = SourceIn("Music");
  Ref<Platform::AudioSource> voice = SourceIn("Voice");
  Step();
  ASSERT_TRUE(music->OutputAudioMixerGroup());
  EXPECT_EQ(music->OutputAudioMixerGroup(), app->FindMatchingGroups("Music").front());
  EXPECT_FALSE(voice->OutputAudioMixerGroup());
}

// The spelling "Complited" is the key in stored data, and renaming the field would lose progress
// already saved. A record with "Completed" reads as not completed, with the count at 0.
TEST(LevelDataBaseTest, TheCompletionFlagIsStoredAndReadOnlyAsComplited) {
  ::App::RegisterModules();
  Rarerar::Data::LevelDataBase record;
  record.Complited = true;
  record.LevelStartCount = 3;
  record.LevelSeen = true;
  EXPECT_EQ(Base::Json::Serialize(record),
            R"({"Complited":true,"LevelStartCount":3,"LevelSeen":true})");

  const auto old = Base::Json::Deserialize<Rarerar::Data::LevelDataBase>(
      R"({"Complited":true,"LevelStartCount":7,"LevelSeen":false})");
  EXPECT_TRUE(old.Complited);
  EXPECT_EQ(old.LevelStartCount, 7u);
  const auto misspelt =
      Base::Json::Deserialize<Rarerar::Data::LevelDataBase>(R"({"Completed":true})");
  EXPECT_FALSE(misspelt.Complited);
  EXPECT_EQ(misspelt.LevelStartCount, 0u);
}

}  // namespace
}  // namespace Velmoor::App::Testing
