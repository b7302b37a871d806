/*
 * Checks sound files and mixer documents as assets, wherever they are named: by a resources path,
 * by a template's field or by a name inside a bundle. The tests write short sounds or JSON
 * documents to the temporary folder, load them through Resources or an AssetBundle and compare
 * lengths, identity and the log. The types are registered once for the suite, and the resources
 * root is set anew for each test before anything is loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetTypes.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "tests/platform/audio/AudioTestSupport.h"

namespace Platform::Testing {
namespace {

// Sound files as assets: in the resources folder, named by templates, packed in bundles.
class AudioAssetsTest : public AudioTest {
 protected:
  // This hides the base version instead of overriding it, so the base is called by name.
  // Registration goes to the global registry and is needed once, not per test.
  static void SetUpTestSuite() {
    AudioTest::SetUpTestSuite();
    RegisterAssetTypes(Base::Reflection::Registry::Global());
  }

  // The base SetUp has to be called explicitly, since GoogleTest runs just this override.
  void SetUp() override {
    AudioTest::SetUp();
    Resources::SetRoot(TempFolder() / "Resources");
  }

  // A short sound of `frames` frames at 8000 Hz.
  void WriteBeep(const std::filesystem::path& file, int frames = 800, int format = kWav) {
    std::filesystem::create_directories(file.parent_path());
    // One sample value per frame, all at a constant 0.25; the tests check lengths, not content.
    // The default 800 frames last a tenth of a second.
    WriteSound(file, format, 1, 8000, std::vector<float>(static_cast<std::size_t>(frames), 0.25f));
  }

  // Used above as a default argument, which is allowed because default arguments are resolved once
  // the class is complete.
  static constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
};

TEST_F(AudioAssetsTest, ResourcesLoadSoundFilesOfEveryKindAsClips) {
  WriteBeep(TempFolder() / "Resources" / "Sounds" / "Beep.wav");
  WriteBeep(TempFolder() / "Resources" / "Sounds" / "Music.ogg", 1600,
            SF_FORMAT_OGG | SF_FORMAT_VORBIS);
  // The upper-case extension is deliberate here: the file must still be recognised as a sound.
  WriteBeep(TempFolder() / "Resources" / "Voice" / "Hello.FLAC", 400,
            SF_FORMAT_FLAC | SF_FORMAT_PCM_16);

  Ref<AudioClip> beep = Resources::Load<AudioClip>("Sounds/Beep");
  ASSERT_TRUE(beep);
  EXPECT_EQ(beep->Name(), "Beep");
  EXPECT_EQ(beep->Samples(), 800);
  EXPECT_EQ(beep->Frequency(), 8000);
  EXPECT_TRUE(Resources::Load<AudioClip>("Sounds/Beep") == beep);  // cached
  Ref<AudioClip> music = Resources::Load<AudioClip>("Sounds/Music");
  ASSERT_TRUE(music);
  // Vorbis is lossy in its values but must keep the number of frames.
  EXPECT_EQ(music->Samples(), 1600);
  EXPECT_TRUE(Resources::Load<AudioClip>("Voice/Hello"));
  // Beep and Music; Hello lies in another folder.
  EXPECT_EQ(Resources::LoadAll<AudioClip>("Sounds").size(), 2u);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(AudioAssetsTest, AnUnreadableSoundIsLoggedWithItsFileAndGivesNone) {
  std::filesystem::create_directories(TempFolder() / "Resources" / "Sounds");
  // The file starts like a WAV but has no usable content, so the failure comes from reading it and
  // not from an unknown extension.
  std::ofstream(TempFolder() / "Resources" / "Sounds" / "Broken.wav", std::ios::binary)
      << "RIFF, but nothing more";
  EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/Broken"));
  // The message must begin its reason after the full file path, and it must appear exactly once.
  EXPECT_EQ(CountLog((TempFolder() / "Resources" / "Sounds" / "Broken.wav").string() + ": ",
                     LogType::Error),
            1);
}

TEST_F(AudioAssetsTest, ATemplateNamesItsSourcesClipByAsset) {
  WriteBeep(TempFolder() / "Resources" / "Sounds" / "Beep.wav");
  std::filesystem::create_directories(TempFolder() / "Resources" / "Views");
  // "clip" names an asset by its resources path, without the extension. Loading the template
  // resolves it to the same cached clip that a direct load gives.
  std::ofstream(TempFolder() / "Resources" / "Views" / "Speaker.prefab.json") << R"({
      "components": [{"type": "AudioSource",
                      "fields": {"clip": {"asset": "Sounds/Beep"}, "playOnAwake": false}}]})";
  Ref<GameObject> speaker = Resources::Load<GameObject>("Views/Speaker");
  ASSERT_TRUE(speaker);
  Ref<AudioSource> source = speaker->GetComponent<AudioSource>();
  ASSERT_TRUE(source);
  EXPECT_TRUE(source->Clip() == Resources::Load<AudioClip>("Sounds/Beep"));
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(AudioAssetsTest, BundlesServeTheirSoundsAsClips) {
  const std::filesystem::path folder = TempFolder() / "Bundles" / "sounds";
  // 480 frames differ from the default of 800, so the length below identifies this very file.
  WriteBeep(folder / "Effects" / "Beep.wav", 480);
  const BundleWriter::Packed packed = BundleWriter::Pack("sounds", folder);
  Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(packed.bytes);
  ASSERT_TRUE(bundle);
  Ref<AudioClip> beep = bundle->LoadAsset<AudioClip>("Beep");
  ASSERT_TRUE(beep);
  EXPECT_EQ(beep->Samples(), 480);
  // The short name and the full name inside the bundle lead to one object, and letter case in the
  // full name is accepted as written.
  EXPECT_TRUE(bundle->LoadAsset<AudioClip>("Assets/AssetBundle/Effects/Beep.wav") == beep);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(AudioAssetsTest, BundlesServeMixerDocumentsAndRefuseABrokenOneByItsFile) {
  const std::filesystem::path folder = TempFolder() / "Bundles" / "main";
  std::filesystem::create_directories(folder / "Main");
  std::ofstream(folder / "Main" / "AppMixer.mixer") << R"({
      "master": {"name": "Master", "children": [{"name": "Slow", "pitch": 0.8}]},
      "exposedParameters": [{"name": "slowPitch", "group": "Master/Slow", "property": "pitch"}]})";
  // The master group lacks a name. Packing and opening the bundle still succeed, and no error is
  // logged until this document itself is loaded.
  std::ofstream(folder / "Main" / "Broken.mixer") << R"({"master": {"children": []}})";
  Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(BundleWriter::Pack("main", folder).bytes);
  ASSERT_TRUE(bundle);

  Ref<AudioMixer> mixer = bundle->LoadAsset<AudioMixer>("Assets/AssetBundle/Main/AppMixer.mixer");
  ASSERT_TRUE(mixer);
  EXPECT_EQ(mixer->Name(), "AppMixer");
  // Starts at 0, so 0.8 can come from nowhere but GetFloat, which follows "slowPitch" to the pitch
  // of Master/Slow.
  float pitch = 0;
  EXPECT_TRUE(mixer->GetFloat("slowPitch", pitch));
  EXPECT_FLOAT_EQ(pitch, 0.8f);
  // Matching "Master" finds the group itself and its child, whose path contains the word, with the
  // parent first.
  ASSERT_EQ(mixer->FindMatchingGroups("Master").size(), 2u);
  EXPECT_EQ(mixer->FindMatchingGroups("Master")[1]->Path(), "Master/Slow");
  EXPECT_TRUE(ExpectNoErrors());

  EXPECT_FALSE(bundle->LoadAsset<AudioMixer>("Broken"));
  // The two counts look for the file's name and for the reason, each logged once.
  EXPECT_EQ(CountLog("Broken.mixer", LogType::Error), 1);
  EXPECT_EQ(CountLog("has no \"name\" text", LogType::Error), 1);
}

}  // namespace
}  // namespace Platform::Testing
