// The call-parents voice, the audio session and the locale audio search list.
#include <gtest/gtest.h>

#include "framework/core/services/ServiceContainer.h"
#include "platform/engine/Application.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/permissions/SetupAudioSession.h"
#include "shell/app/services/FunvaleCallParentsService.h"
#include "shell/app/services/LocaleAudioService.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"
#include "shell/menu/MenuState.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Testing {
namespace {

using Rarerar::CallParents::CallParentsReference;

// The voice callback is replaced by a counter, so a test reads how often the voice started rather
// than listening for sound. Time moves only through the steps a test takes.
class SmallServicesTest : public ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    // The callback is static and captures this fixture, so TearDown has to empty it; left in place
    // it would point at a destroyed test.
    MainMenu::MenuState::CallYourParentsVoice = [this] {
      ++voices;
      // The voice has default audio data, which is why a repeat interval below is the configured
      // duration with nothing added for a clip.
      return Quarn::Sound::AudioInfo{};
    };
    LoadEntry();
    callParents = Quarn::Service::IService::Get<FunvaleCallParentsService>();
  }
  void TearDown() override {
    MainMenu::MenuState::CallYourParentsVoice = {};
    // The search list is static too. Left filled, it would reach the later test that needs it
    // unset.
    LocaleAudioService::ClearContentBundles();
    ShellAppTest::TearDown();
  }
  // Builds each nested level, because the service finds the two durations through a chain of
  // pointers. Both arguments are in seconds.
  void StoreCallParentsSettings(float wait, float repeat) {
    auto settings = std::make_shared<ServerSettings>();
    settings->PlatformSettings = std::make_shared<GlobalPlatformSettings>();
    settings->PlatformSettings->CallParentsSettings = std::make_shared<CallParentsSettings>();
    settings->PlatformSettings->CallParentsSettings->SettingsWaitDuration = wait;
    settings->PlatformSettings->CallParentsSettings->RepeatDuration = repeat;
    Quarn::Service::IService::Get<FunvaleAccount>()->ServerSettingsSetting().SetValue(settings);
  }

  int voices = 0;
  std::shared_ptr<FunvaleCallParentsService> callParents;
};

TEST_F(SmallServicesTest, WithoutServerSettingsTheVoiceNeverStarts) {
  callParents->CallParentStart(CallParentsReference::Settings);
  StepSeconds(3.0f);
  EXPECT_EQ(voices, 0);
  EXPECT_FALSE(FunvaleCallParentsService::Waiting());
}

TEST_F(SmallServicesTest, TheSettingsGateWaitsItsDurationAndWithoutRepeatPlaysOnce) {
  StoreCallParentsSettings(5.0f, 0.0f);
  callParents->CallParentStart(CallParentsReference::Settings);
  // The second start comes while the first wait is still running and must neither restart the wait
  // nor add another.
  callParents->CallParentStart(CallParentsReference::Settings);
  StepSeconds(4.9f);
  EXPECT_EQ(voices, 0);
  // The total is now 5.1 seconds, just past the 5 second wait; the step before stopped at 4.9.
  StepSeconds(0.2f);
  EXPECT_EQ(voices, 1) << "two starts make one cycle";
  StepSeconds(20.0f);
  EXPECT_EQ(voices, 1);
  callParents->CallParentStart(CallParentsReference::Settings);
  StepSeconds(6.0f);
  EXPECT_EQ(voices, 1) << "the finished wait blocks starts until the stop";
  callParents->CallParentStop();
  callParents->CallParentStart(CallParentsReference::NetworkError);
  StepSeconds(0.2f);
  EXPECT_EQ(voices, 2) << "any other gate waits a tenth of a second";
}

TEST_F(SmallServicesTest, TheVoiceRepeatsUntilTheGateStopsIt) {
  StoreCallParentsSettings(1.0f, 2.0f);
  callParents->CallParentStart(CallParentsReference::Settings);
  // The voice is due at about 1, 3 and 5 seconds. The steps add up to 5.1, so three plays are
  // counted.
  StepSeconds(1.1f);
  StepSeconds(2.0f);
  StepSeconds(2.0f);
  EXPECT_EQ(voices, 3);
  callParents->CallParentStop();
  StepSeconds(5.0f);
  EXPECT_EQ(voices, 3);
}

TEST_F(SmallServicesTest, OverridesReplaceTheServerWaits) {
  callParents->OverrideSettings(0.5f, 1.0f);
  callParents->CallParentStart(CallParentsReference::Settings);
  StepSeconds(0.6f);
  EXPECT_EQ(voices, 1) << "no server settings needed with an override";
  // With a wait of 0.5 and a repeat of 1.0 the second play is due at about 1.5 seconds; the steps
  // reach 1.6.
  StepSeconds(1.0f);
  EXPECT_EQ(voices, 2) << "an empty voice waits the repeat override alone";
}

TEST_F(SmallServicesTest, PlaybackModeIsSetAtStartAndOnEveryRegainedFocus) {
  // The counter is static, so the checks below compare with this reading rather than with a fixed
  // number.
  const int atStart = SetupAudioSession::PlaybackModeCalls();
  EXPECT_GE(atStart, 1);
  auto proxy = Quarn::Service::IService::Get<EngineEventProxy>();
  proxy->ApplicationFocused().Raise(false);
  EXPECT_EQ(SetupAudioSession::PlaybackModeCalls(), atStart);
  proxy->ApplicationFocused().Raise(true);
  EXPECT_EQ(SetupAudioSession::PlaybackModeCalls(), atStart + 1);
  EXPECT_EQ(SetupAudioSession::GetMicrophonePermissionStatus(), -1);
}

TEST_F(SmallServicesTest, MissingBundleEntriesAreLoggedByIndexAndLeftOut) {
  auto basic = std::make_shared<Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry>();
  // The null sits at index 0, which is the number the log line must carry; the valid entry after
  // it is kept.
  LocaleAudioService::SetContentBundles({nullptr, basic});
  EXPECT_EQ(CountLog("Entry with index0 is null!", Platform::LogType::Error), 1);
  ASSERT_TRUE(LocaleAudioService::ContentBundles());
  EXPECT_EQ(*LocaleAudioService::ContentBundles(), (std::vector<LocaleAudioService::Entry>{basic}));
  // A single null entry leaves a list that is set but empty, which differs from the unset list of
  // the next test.
  LocaleAudioService::SetContentBundle(nullptr);
  EXPECT_TRUE(LocaleAudioService::ContentBundles()->empty());
}

TEST_F(SmallServicesTest, AnUnsetSearchListFindsNothingAndSaysSo) {
  Quarn::Engine::AssetReference<Platform::AudioClip> reference;
  EXPECT_FALSE(Quarn::Service::IService::Get<LocaleAudioService>()->GetAudioClip(reference));
  EXPECT_TRUE(ExpectLog("entries can not be null!", Platform::LogType::Error));
}

}  // namespace
}  // namespace Velmoor::App::Testing
