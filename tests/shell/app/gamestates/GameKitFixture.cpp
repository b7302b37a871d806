/*
 * Builds the environment a sample visit runs in and offers the steps the tests drive it with.
 * Start packs the bundles, describes the content, points the backend at the loopback server and
 * then loads the entry scene, after which it signs in user 77 and starts the command processing.
 * Visit and Leave work through the app's state machine by stepping frames, and Uploads reads the
 * results from the requests the server has recorded. Start must come first, since the other
 * helpers use the services and configuration it sets up.
 */
#include "tests/shell/app/gamestates/GameKitFixture.h"

#include <nlohmann/json.hpp>

#include "framework/core/services/ServiceContainer.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Application.h"
#include "shell/app/Config.h"
#include "shell/app/EnvSpecificConfig.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/account/GlobalPlatformSettings.h"
#include "shell/backend/account/ServerSettings.h"
#include "shell/backend/remote/FunvaleRemoteService.h"
#include "shell/content/FunvaleConfig.h"

namespace Velmoor::App::Testing {

using Brisola::Funvale::AssetBundles::Testing::BundleSpec;
using Platform::Testing::ScriptedReply;
using Quarn::Service::IService;

namespace {

// A state that only takes over.
class IdleState final : public AppStateBase {
 protected:
  void OnStart() override {}
  void OnStop() override {}
};

}  // namespace

void GameKitTest::SetUp() {
  BundlesTest::SetUp();
  // The journal and the previous content state are static and outlive a test, so entries of an
  // earlier visit would otherwise show up in the next one.
  SampleState::Journal().clear();
  AppContext::PreviousContentState.reset();
  // Fixes the reported network state so that downloads and uploads do not depend on the machine
  // running the tests.
  Platform::Application::SetInternetReachability(
      Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
}

void GameKitTest::TearDown() {
  // Lets go of the last visit's state before the base takes down the environment that state was
  // using.
  AppContext::PreviousContentState.reset();
  BundlesTest::TearDown();
}

void GameKitTest::Start(const SampleSetup& setup, int saveStatus) {
  // The last value of a spec tells whether the bundle is shipped: true here and for the shipped
  // names, false for those that only the server has.
  std::vector<BundleSpec> specs{{"main", {{"Main/Badge.txt", "badge"}}, {}, true}};
  for (const std::string& name : setup.shipped)
    specs.push_back({name, {{"Sample/" + name + ".txt", name}}, {}, true});
  for (const std::string& name : setup.served)
    specs.push_back({name, {{"Sample/" + name + ".txt", name}}, {}, false});
  specs.insert(specs.end(), setup.other.begin(), setup.other.end());
  Pack(specs);
  // These keys must match the registered field names. The id Puzzles is the entry that
  // SetServerSave fills, and the save name "Sample" is what Content() looks up and what appears as
  // "Save_Sample" in an upload.
  nlohmann::json fields = {{"_id", static_cast<int>(GameContentId::Puzzles)},
                           {"_analyticName", "sample"},
                           {"_saveVersion", 2},
                           {"_serverSaveName", "Sample"},
                           {"_saveFileName", "sample.json"},
                           {"_bundleBaseName", "sample"},
                           {"_contentBundleName", "sample-content"},
                           {"_additional", setup.additional},
                           {"_requiresLocalization", setup.requiresLocalization},
                           {"_allowBackground", setup.allowBackground}};
  Describe(
      {{"Sample", nlohmann::json{{"type", "Sample.SampleContent"}, {"fields", fields}}.dump()}});
  // The shell's own views and configuration behind the test's resources.
  Platform::Resources::AddRoot(ContentDir() / "Resources");
  // The address has to be in place before LoadEntry brings up the services that talk to the
  // backend.
  Config::Instance()->EnvConfig()->UseBackend(server.BaseUrl());
  audio = std::make_shared<RecordingLocaleAudio>();
  // Registered before the entry scene is loaded, so that the state finds the recording service.
  // Keeping the pointer lets the tests read its calls.
  PermanentServicesCreator::Add<ILocaleAudioBundles>(audio);
  LoadEntry();
  Serve();
  // Sets the answer to save uploads: 200 accepts them, while a test can pass 500 to have them
  // refused.
  server.Script("POST", kProperties, {ScriptedReply::Answer(saveStatus, "{}")});
  Manager()->SetServerConfigRemoteBundlesUri(UpdateUrl());

  const auto account = IService::Get<FunvaleAccount>();
  auto user = std::make_shared<UserServerData>();
  // Must agree with the user number in kProperties, or the uploads would go to a path that is
  // neither scripted nor counted.
  user->UserId = "77";
  account->UserServerData().SetValue(user);
  IService::Get<Rarerar::Account::AuthInfoProvider>()->SetAccessTokens(
      Rarerar::Account::AccessTokensCollection{"access-1", "id-1", 3600});
  const auto remote = IService::Get<FunvaleRemoteService>();
  // Both run only now that the address, the user and the tokens are set, so no command is
  // processed without them.
  remote->ProcessCommandQueueV3Async();
  remote->ProcessDelayedCommandsAsync();
}

Platform::Ref<SampleContent> GameKitTest::Content() const {
  return FunvaleConfig::Instance()->GetContentBySaveName("Sample").As<SampleContent>();
}

std::shared_ptr<SampleState> GameKitTest::Visit(LaunchMode mode) {
  AppContext::StartContent(Content(), mode);
  // The result is not checked here. If the state never takes over, the cast below yields null,
  // which the callers test before going on.
  StepUntil([&] { return std::dynamic_pointer_cast<SampleState>(Current()) != nullptr; });
  return std::dynamic_pointer_cast<SampleState>(Current());
}

void GameKitTest::Leave() {
  // The idle state does nothing itself, so whatever happens in this step comes from the sample's
  // state stopping. The switch is only scheduled here and needs the following frame.
  AppContext::SM()->ScheduleState(std::make_shared<IdleState>(), true);
  Step();
}

std::shared_ptr<Quarn::States::IState> GameKitTest::Current() const {
  return AppContext::SM()->CurrentState();
}

std::vector<std::string> GameKitTest::Uploads() const {
  std::vector<std::string> bodies;
  // Property uploads without the sample's save are left out, so that the counts in the tests
  // concern this save alone. A repeated upload is counted again.
  for (const auto& request : server.Requests())
    if (request.path == kProperties && request.method == "POST" &&
        request.body.find("Save_Sample") != std::string::npos)
      bodies.push_back(request.body);
  return bodies;
}

// Replaces the account's whole server settings with an object holding just this rule, so it must
// follow Start and precede the visit it is meant for.
void GameKitTest::SetServerSave(bool disabled, float triggerTime) {
  auto settings = std::make_shared<ServerSettings>();
  settings->PlatformSettings = std::make_shared<GlobalPlatformSettings>();
  settings->PlatformSettings->GameContentSettings = std::make_shared<GameContentSettings>();
  auto puzzles = std::make_shared<GameAppContentSetting>();
  puzzles->ServerSave = std::make_shared<ServerSaveAppContentSetting>();
  puzzles->ServerSave->IsDisabled = disabled;
  puzzles->ServerSave->TriggerTime = triggerTime;
  settings->PlatformSettings->GameContentSettings->Puzzles = puzzles;
  IService::Get<FunvaleAccount>()->ServerSettingsSetting().SetValue(settings);
}

}  // namespace Velmoor::App::Testing
