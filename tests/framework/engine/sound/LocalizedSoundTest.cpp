/*
 * Checks which clip a localized sound plays and where that clip comes from. The current language
 * picks an entry, the entry's asset reference asks the recording asset provider, and the recording
 * locale provider is asked when that has nothing. Both providers are held by the fixture, so tests
 * can change what they serve and read what was asked of them. The language and the services are
 * static state, set up and dropped around each test.
 */
#include "framework/engine/sound/LocalizedAudioClipSound.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/sound/SoundUtil.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "tests/framework/engine/assets/RecordingAssetServices.h"
#include "tests/framework/engine/sound/SoundTest.h"

namespace Quarn::Sound::Tests {
namespace {

using Engine::AssetReference;
using Engine::Localization::LanguageInfo;
using Engine::Localization::Localizator;
using EngineTests::RecordingAssetProviderService;
using EngineTests::RecordingLocaleAudioClipProviderService;
using Platform::Ref;

class LocalizedSoundTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    EngineTests::RegisterRecordingAssetServices();
    assets = Service::ServiceContainer::Add(Service::ServiceContainer::PermanentLayerId,
                                            std::make_shared<RecordingAssetProviderService>());
    locale =
        Service::ServiceContainer::Add(Service::ServiceContainer::PermanentLayerId,
                                       std::make_shared<RecordingLocaleAudioClipProviderService>());
    english = Clip(1, "english");
    spanish = Clip(1, "spanish");
    assets->Assets["Assets/AssetBundle/Voice/Hello_en.wav"] = english;
    assets->Assets["Assets/AssetBundle/Voice/Hello_es.wav"] = spanish;
    sound = Platform::ScriptableObject::CreateInstance<LocalizedAudioClipSound>();
    sound->SetLocalizedSounds(std::vector<LocalizedAudioClipSound::LocalizedSoundData>{
        {"English",
         AssetReference<Platform::AudioClip>("Assets/AssetBundle/Voice/Hello_en.wav", "", "voice")},
        {"Spanish", AssetReference<Platform::AudioClip>("Assets/AssetBundle/Voice/Hello_es.wav", "",
                                                        "voice")}});
  }
  // The language and the service layer are static, so they are reset here or the next test would
  // inherit them. The fixture's own pointers to the services are let go before the base class
  // tears down.
  void TearDown() override {
    Localizator::Reset();
    Service::ServiceContainer::Dispose(Service::ServiceContainer::PermanentLayerId);
    assets.reset();
    locale.reset();
    SoundTest::TearDown();
  }
  // The code is "xx" for each language, so an entry can be matched by the name alone.
  static void SetLanguage(const std::string& name) {
    Localizator::SetCurrentLanguage(std::make_shared<LanguageInfo>(name, false, "xx"));
  }

  std::shared_ptr<RecordingAssetProviderService> assets;
  std::shared_ptr<RecordingLocaleAudioClipProviderService> locale;
  Ref<Platform::AudioClip> english, spanish;
  Ref<LocalizedAudioClipSound> sound;
};

TEST_F(LocalizedSoundTest, TheCurrentLanguagesEntryOrTheFirstPlays) {
  // German has no entry and falls back to the first. Lower-case "spanish" does so too, because
  // names are compared with their case.
  const struct {
    const char* language;
    const char* clip;
  } cases[] = {{"Spanish", "spanish"}, {"German", "english"}, {"spanish", "english"}};
  for (const auto& c : cases) {
    SetLanguage(c.language);
    AudioInfo played = SoundUtil::PlayInstance(sound);
    ASSERT_TRUE(played.Clip()) << c.language;
    EXPECT_EQ(played.Clip()->Name(), c.clip) << c.language;
    played.Stop();
  }
  // Three plays, but only two references: the last case gets the English clip again without a
  // load.
  EXPECT_EQ(assets->Loads, 2);  // each reference loaded once, then from its cache
  EXPECT_TRUE(locale->Requests.empty());

  // An empty list is still sound data that finds nothing to play, while no list at all gives no
  // data object.
  sound->SetLocalizedSounds(std::vector<LocalizedAudioClipSound::LocalizedSoundData>{});
  EXPECT_FALSE(SoundUtil::PlayInstance(sound).Source());
  sound->SetLocalizedSounds(std::nullopt);
  EXPECT_EQ(sound->GetSoundData(), nullptr);
}

TEST_F(LocalizedSoundTest, TheLocaleProviderServesWhatTheBundlesLack) {
  SetLanguage("Spanish");
  // With no assets left the load finds nothing, and the same path goes on to the locale provider.
  assets->Assets.clear();
  const auto voice = Clip(1, "voice");
  locale->Clips["Assets/AssetBundle/Voice/Hello_es.wav"] = voice;
  AudioInfo played = SoundUtil::PlayInstance(sound);
  ASSERT_TRUE(played.Clip());
  EXPECT_EQ(played.Clip(), voice);
  // One request, for the Spanish path: a clip missing from the bundles does not make the sound
  // turn to the English entry.
  EXPECT_EQ(locale->Requests, std::vector<std::string>{"Assets/AssetBundle/Voice/Hello_es.wav"});
  // The second play finds nothing, so a clip served by the locale provider is not kept for later
  // plays.
  locale->Clips.clear();
  played.Stop();
  EXPECT_FALSE(SoundUtil::PlayInstance(sound).Source());  // neither has it
}

TEST_F(LocalizedSoundTest, TheReplayDelayAppliesToTheFoundClip) {
  SetLanguage("English");
  // The values are volume, replay delay in seconds and loop.
  sound->SetSetting({0.5f, 1.0f, false});
  AudioInfo first = SoundUtil::PlayInstance(sound);
  ASSERT_TRUE(first.IsPlaying());
  EXPECT_FLOAT_EQ(first.Source()->Volume(), 0.5f);
  EXPECT_FALSE(SoundUtil::PlayInstance(sound).Source());
  // 1.05 s is just past the delay of 1 s, so the sound may play again.
  StepSeconds(1.05f, 0.05f);
  EXPECT_TRUE(SoundUtil::PlayInstance(sound).IsPlaying());
}

}  // namespace
}  // namespace Quarn::Sound::Tests
