/*
 * Tests the mixer's group tree, its exposed parameters and its effect on a playing source. The
 * fixture parses one JSON document into a fresh mixer for each test. Tests then change groups
 * through the exposed parameter names and read the result back as parameter values, effective
 * gains or mixed samples. The last two tests cover loading from a file and the rejection of
 * malformed documents, which are logged with a reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "tests/platform/audio/AudioTestSupport.h"

namespace Platform::Testing {
namespace {

// The expected numbers below depend on this tree: five groups, Music at -6 dB and Slow at half
// speed. The order of the children also fixes the order in which FindMatchingGroups returns them.
constexpr const char* kMixer = R"({
  "master": {"name": "Master", "children": [
    {"name": "Music", "volume": -6},
    {"name": "Fx", "children": [{"name": "Slow", "pitch": 0.5}, {"name": "Ui"}]}
  ]},
  "exposedParameters": [
    {"name": "masterVolume", "group": "Master", "property": "volume"},
    {"name": "musicVolume", "group": "Master/Music", "property": "volume"},
    {"name": "fxVolume", "group": "Master/Fx", "property": "volume"},
    {"name": "slowPitch", "group": "Master/Fx/Slow", "property": "pitch"}
  ]
})";

class AudioMixerTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    // Parsed after the base SetUp has run. If parsing fails, the fatal assertion below keeps the
    // test body from running with a null mixer.
    mixer_ = AudioMixer::Parse("Main", kMixer);
    ASSERT_TRUE(mixer_);
  }
  // Finds the group with exactly this path. FindMatchingGroups can also return groups below the
  // one asked for, as it does for "Fx", so the paths are compared here. Returns a null Ref if none
  // is equal, which callers dereference without a check.
  Ref<AudioMixerGroup> Group(std::string_view path) {
    for (auto& group : mixer_->FindMatchingGroups(path))
      if (group->Path() == path) return group;
    return {};
  }
  Ref<AudioMixer> mixer_;
};

std::vector<std::string> Paths(const std::vector<Ref<AudioMixerGroup>>& groups) {
  std::vector<std::string> paths;
  for (const auto& g : groups) paths.push_back(g->Path());
  return paths;
}

TEST_F(AudioMixerTest, ParametersReadBackExactlyAsSetWithinTheirRange) {
  float value = 1;
  ASSERT_TRUE(mixer_->GetFloat("musicVolume", value));
  EXPECT_EQ(value, -6.0f);
  // Compared with EXPECT_EQ, so a value in dB must come back bit for bit, even -13.7, which a
  // round trip through linear gain could alter.
  for (float db : {0.0f, -40.0f, -80.0f, -13.7f, 20.0f}) {
    ASSERT_TRUE(mixer_->SetFloat("masterVolume", db));
    ASSERT_TRUE(mixer_->GetFloat("masterVolume", value));
    EXPECT_EQ(value, db);
  }
  struct Clamp {
    const char* name;
    float set, read;
  };
  // Values outside the range are accepted and clamped: volume to -80 to 20 dB, pitch to 0.01 to
  // 10.
  for (Clamp c : {Clamp{"fxVolume", -200, -80}, Clamp{"fxVolume", 35, 20},
                  Clamp{"slowPitch", 0, 0.01f}, Clamp{"slowPitch", 50, 10}}) {
    ASSERT_TRUE(mixer_->SetFloat(c.name, c.set));
    mixer_->GetFloat(c.name, value);
    EXPECT_EQ(value, c.read) << c.name << " " << c.set;
  }
  EXPECT_FALSE(mixer_->SetFloat("fxVolume", std::nanf("")));
  EXPECT_FALSE(mixer_->SetFloat("nothing", 0));
  EXPECT_FALSE(mixer_->GetFloat("nothing", value));
  EXPECT_FALSE(mixer_->ClearFloat("nothing"));
  // Clearing returns the parameter to the document's value: slowPitch was last clamped to 10 and
  // reads 0.5 again.
  ASSERT_TRUE(mixer_->ClearFloat("slowPitch"));
  mixer_->GetFloat("slowPitch", value);
  EXPECT_EQ(value, 0.5f);
}

TEST_F(AudioMixerTest, GroupGainsMultiplyDownTheTree) {
  mixer_->SetFloat("masterVolume", -20.0f);
  mixer_->SetFloat("fxVolume", 0.0f);
  // Multiplying gains adds decibels: -20 for Master and -6 for Music make -26 dB, a gain of about
  // 0.05.
  EXPECT_NEAR(Group("Master/Music")->EffectiveGain(), std::pow(10.0f, -26.0f / 20), 1e-6f);
  EXPECT_NEAR(Group("Master/Fx/Ui")->EffectiveGain(), 0.1f, 1e-6f);
  // -80 dB counts as full silence: the gain must be exactly 0, where the plain formula would leave
  // 0.00001 under Master's -20 dB. Music is a sibling of Fx and keeps its gain.
  mixer_->SetFloat("fxVolume", -80.0f);
  EXPECT_EQ(Group("Master/Fx/Ui")->EffectiveGain(), 0.0f);
  EXPECT_NEAR(Group("Master/Music")->EffectiveGain(), std::pow(10.0f, -26.0f / 20), 1e-6f);
  EXPECT_FLOAT_EQ(Group("Master/Fx/Slow")->EffectivePitch(), 0.5f);
  EXPECT_EQ(Group("Master/Fx/Slow")->Parent(), Group("Master/Fx"));
  EXPECT_EQ(Group("Master")->AudioMixer(), mixer_);
}

TEST_F(AudioMixerTest, FindMatchingGroupsMatchesWholeSegmentsInTreeOrder) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(Paths(mixer_->FindMatchingGroups("Master")),
            (Names{"Master", "Master/Music", "Master/Fx", "Master/Fx/Slow", "Master/Fx/Ui"}));
  EXPECT_EQ(Paths(mixer_->FindMatchingGroups("")).size(), 5u);
  EXPECT_EQ(Paths(mixer_->FindMatchingGroups("Fx")),
            (Names{"Master/Fx", "Master/Fx/Slow", "Master/Fx/Ui"}));
  EXPECT_EQ(Paths(mixer_->FindMatchingGroups("Master/Fx/Slow")), (Names{"Master/Fx/Slow"}));
  // A query that is only the beginning of a segment, here of Music, matches nothing.
  EXPECT_TRUE(mixer_->FindMatchingGroups("Mus").empty());
  EXPECT_TRUE(mixer_->FindMatchingGroups("Bass").empty());
}

TEST_F(AudioMixerTest, ASourceHearsItsGroupsVolumeAndPitch) {
  Ref<AudioSource> source = CreateWith<AudioSource>("Speaker");
  source->SetClip(ConstantClip(100, 0.5f));
  source->SetOutputAudioMixerGroup(Group("Master/Fx/Slow"));
  source->Play();
  mixer_->SetFloat("fxVolume", -80.0f);
  // The muted source still advances: 10 output frames at half speed use up 5 frames of the clip.
  EXPECT_EQ(Mix(10), std::vector<float>(10, 0.0f));
  // About -6.02 dB, a gain of one half, so the clip's 0.5 is heard as 0.25.
  mixer_->SetFloat("fxVolume", 20.0f * std::log10(0.5f));
  // Half the gain, half the speed: the 95 frames left of 100 last 190.
  const std::vector<float> mix = Mix(300);
  EXPECT_NEAR(mix[0], 0.25f, 1e-5f);
  EXPECT_EQ(std::count_if(mix.begin(), mix.end(), [](float v) { return v != 0; }), 190);
  // Time moves with the engine's frames, not with Mix: although the mix has already run through
  // the clip, one step of 0.1 s at half speed gives 0.05 s.
  Step(1, 0.1f);
  EXPECT_NEAR(source->Time(), 0.05f, 1e-4f);
}

TEST_F(AudioMixerTest, LoadsFromAFileNamedAfterIt) {
  std::ofstream(TempFolder() / "Game.mixer.json") << kMixer;
  Ref<AudioMixer> mixer = AudioMixer::Load(TempFolder() / "Game.mixer.json");
  ASSERT_TRUE(mixer);
  // Only the last extension is dropped from the file name.
  EXPECT_EQ(mixer->Name(), "Game.mixer");
  EXPECT_FALSE(AudioMixer::Load(TempFolder() / "missing.json"));
  EXPECT_TRUE(ExpectLog("Cannot load the audio mixer", LogType::Error));
}

TEST_F(AudioMixerTest, MalformedDocumentsAreLoggedAndGiveNoMixer) {
  struct Case {
    const char* json;
    const char* reason;
  };
  // Each reason is a piece of the message to look for. The first case checks just the general
  // prefix with the mixer's name, the others the specific cause.
  const Case cases[] = {
      {"{", "Cannot load the audio mixer 'Bad'"},
      {"[]", "not a JSON object"},
      {"{}", "no \"master\" group"},
      {R"({"master": {"volume": 0}})", "has no \"name\" text"},
      {R"({"master": {"name": "A/B"}})", "contains '/'"},
      {R"({"master": {"name": "M", "volume": 30}})", "outside"},
      {R"({"master": {"name": "M", "pitch": "high"}})", "is not a number"},
      {R"({"master": {"name": "M", "children": [{"name": "X"}, {"name": "X"}]}})",
       "two groups are named M/X"},
      {R"({"master": {"name": "M", "children": {}}})", "is not an array"},
      {R"({"master": {"name": "M"}, "exposedParameters": [{"name": "v", "group": "M/Q",
          "property": "volume"}]})",
       "the group M/Q of v does not exist"},
      {R"({"master": {"name": "M"}, "exposedParameters": [{"name": "v", "group": "M",
          "property": "send"}]})",
       "neither \"volume\" nor \"pitch\""},
      {R"({"master": {"name": "M"}, "exposedParameters": [
          {"name": "v", "group": "M", "property": "volume"},
          {"name": "v", "group": "M", "property": "pitch"}]})",
       "two exposed parameters are named v"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    ClearLog();
    EXPECT_FALSE(AudioMixer::Parse("Bad", c.json));
    EXPECT_TRUE(ExpectLog(c.reason, LogType::Error));
  }
  // Nothing of a failed mixer is left behind.
  EXPECT_EQ(Object::FindObjectsOfType<AudioMixerGroup>().size(), 5u);
}

}  // namespace
}  // namespace Platform::Testing
