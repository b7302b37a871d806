/*
 * Starts the shell by loading the "Entry" scene and checks what that leaves behind: the entry
 * point, the engine settings, the permanent service layer, the onboarding page table and the lines
 * logged. LoadEntry loads the scene and steps the engine, so the assertions read the state after
 * start-up has run. The tests work on process-wide state, namely the permanent layer,
 * EntryPoint::Instance and the static AccountFactory, so the order of dispose, destroy and load
 * matters within each test. Two tests tear down a finished start-up by hand and run a second
 * EntryPoint under altered conditions.
 */
#include <gtest/gtest.h>

#include "framework/engine/sound/ILocaleAudioClipProviderService.h"
#include "framework/storage/localization/LocalizationsService.h"
#include "shell/analytics/actions/ActionNavigation.h"
#include "shell/analytics/touchpoints/TouchPointsService.h"
#include "shell/app/debug/DebugFunvaleAccount.h"
#include "shell/app/debug/DebugSummaryInfo.h"
#include "shell/app/notifications/INotificationService.h"
#include "shell/app/services/IClassroomService.h"
#include "shell/app/services/NavigationService.h"
#include "shell/backend/account/ResetProgressService.h"
#include "shell/backend/gate/CallParentsService.h"

#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StorageService.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/ui/events/EventSystem.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/entry/EntryPoint.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/states/AppStateBase.h"
#include "shell/app/ui/notifications/UiNotificationService.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Testing {
namespace {

using Quarn::Service::ServiceContainer;

class EntryTest : public ShellAppTest {};

// The second load brings another copy of everything in the scene. The test takes the number of
// services and the UI controller after the first load and compares them after the second, so both
// a duplicate and a silent replacement would show.
TEST_F(EntryTest, LoadingTheFirstSceneTwiceKeepsOneEntryPointEventSystemAndSetOfServices) {
  LoadEntry();
  const auto services = ServiceContainer::PermanentServices()->Services().size();
  const auto ui = ServiceContainer::PermanentServices()->GetService<IUIController>();
  LoadEntry();
  EXPECT_EQ(Platform::Object::FindObjectsOfType<EntryPoint>().size(), 1u);
  EXPECT_EQ(Platform::Object::FindObjectsOfType<Platform::EventSystem>().size(), 1u);
  EXPECT_EQ(Platform::Object::FindObjectsOfType<UIInformer>().size(), 1u);
  EXPECT_EQ(ServiceContainer::PermanentServices()->Services().size(), services);
  EXPECT_EQ(ServiceContainer::PermanentServices()->GetService<IUIController>(), ui);
  // These are the opening words of the error a layer logs when it refuses a late service. A count
  // of 0 means the second load did not even try to add one.
  EXPECT_EQ(CountLog("Попытка добавления сервиса"), 0);
}

TEST_F(EntryTest, TheEntryPointConfiguresTheEngineAndSurvivesSceneLoads) {
  LoadEntry();
  EXPECT_EQ(Platform::Screen::SleepTimeout(), Platform::SleepTimeout::NeverSleep);
  EXPECT_TRUE(Platform::Application::RunInBackground());
  EXPECT_EQ(Platform::Application::TargetFrameRate(), 60);
  // An assertion that ends the test, because the next lines dereference the instance.
  ASSERT_TRUE(EntryPoint::Instance());
  EXPECT_TRUE(EntryPoint::Instance()->EventSystem());
  EXPECT_EQ(EntryPoint::Instance()->EventSystem()->Transform()->Parent(),
            EntryPoint::Instance()->Transform());
  // Loading a different scene removes the objects of the entry scene, so an entry point still
  // present after the step was kept across the load.
  Platform::SceneManager::LoadScene("Sampler");
  Step();
  EXPECT_TRUE(EntryPoint::Instance());
}

TEST_F(EntryTest, ANestedEntryPointIsNotKeptAcrossLoadsButCreatesTheServices) {
  // The root UI view the services expect comes with the entry scene; its entry point goes.
  LoadEntry();
  // The layer goes first. If the services of the first start-up were still there, finding
  // IUIController below would prove nothing about the nested entry point.
  ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  // Destroyed immediately rather than at the end of the frame, so that Instance() is empty before
  // the new component is added.
  Platform::Object::DestroyImmediate(EntryPoint::Instance()->GameObject());
  ASSERT_FALSE(EntryPoint::Instance());
  Platform::Ref<Platform::GameObject> parent = CreateObject("Holder");
  Platform::Ref<Platform::GameObject> child = CreateObject("Nested", parent->Transform());
  // Start-up runs inside AddComponent: the instance and the services are checked right after it,
  // without a step in between.
  child->AddComponent<EntryPoint>();
  ASSERT_TRUE(EntryPoint::Instance());
  EXPECT_TRUE(ServiceContainer::PermanentServices()->ContainsService<IUIController>());
  Platform::SceneManager::LoadScene("Sampler");
  Step();
  EXPECT_FALSE(EntryPoint::Instance()) << "a nested entry point goes with its scene";
}

// Looks services up by type after a normal start-up. Some are asked for by interface and others by
// class, and the UI controller by both, so a service registered under the wrong key fails here
// even if it was created.
TEST_F(EntryTest, TheRowsBuiltResolveUnderTheirRegisteredTypes) {
  LoadEntry();
  const auto layer = ServiceContainer::PermanentServices();
  EXPECT_TRUE(layer->IsInitialized());
  EXPECT_TRUE(layer->TryGetService<Quarn::States::IStateMachineService>());
  EXPECT_TRUE(layer->TryGetService<IUIController>());
  EXPECT_TRUE(layer->TryGetService<UIController>());
  EXPECT_TRUE(layer->TryGetService<EngineEventProxy>());
  EXPECT_TRUE(layer->TryGetService<DebugMenuController>());
  EXPECT_TRUE(layer->TryGetService<UiOrientationService>());
  EXPECT_TRUE(layer->TryGetService<UiNotificationService>());
  EXPECT_TRUE(layer->TryGetService<Rarerar::Account::ResetProgressService>());
  EXPECT_TRUE(layer->TryGetService<Rarerar::TouchPoints::TouchPointsService>());
  EXPECT_TRUE(layer->TryGetService<NavigationService>());
  EXPECT_TRUE(layer->TryGetService<INotificationService>());
  EXPECT_TRUE(layer->TryGetService<Rarerar::ScheduledActions::IActionNavigation>());
  EXPECT_TRUE(layer->TryGetService<Rarerar::CallParents::CallParentsService>());
  EXPECT_TRUE(layer->TryGetService<Quarn::Sound::ILocaleAudioClipProviderService>());
  EXPECT_TRUE(layer->TryGetService<RareRar::Code::Localizations::LocalizationsService>());
  EXPECT_TRUE(layer->TryGetService<DebugSummaryInfo>());
  EXPECT_TRUE(layer->TryGetService<DebugFunvaleAccount>());
  // The classroom's start service, reachable as its interface.
  EXPECT_TRUE(layer->TryGetService<Classroom::IClassroomService>());
  // The test module's start service, under its KeyType too, initialised with the layer.
  EXPECT_TRUE(layer->TryGetService<PuzzleStartService>());
  EXPECT_TRUE(layer->TryGetService<IPuzzleService>());
  // The service answers to two keys but must be initialised once. The count covers this test
  // alone, since SetUp clears the shared journal.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "PuzzleStartService.Initialize"), 1);
}

TEST_F(EntryTest, TheOnboardingTableHas51EntriesWithThreeWelcomes) {
  const PermanentServicesCreator::PageTable pages = PermanentServicesCreator::OnboardingPages();
  EXPECT_EQ(pages.size(), 51u);
  // A map keeps one entry per key, so a repeated id in the table would make it smaller than 51.
  std::map<std::int32_t, std::string> byId(pages.begin(), pages.end());
  EXPECT_EQ(byId.size(), 51u) << "no id twice";
  for (std::int32_t id : {1, 8, 10}) EXPECT_EQ(byId.at(id), "Welcome") << id;
  // The ids have gaps. These twelve must stay absent, so a table renumbered without gaps would
  // fail even with 51 entries.
  for (std::int32_t id : {12, 20, 24, 27, 28, 29, 31, 36, 47, 48, 52, 56})
    EXPECT_EQ(byId.count(id), 0u) << id;
  EXPECT_EQ(pages.front(), (std::pair<std::int32_t, std::string>{0, "Undefined"}));
  EXPECT_EQ(pages.back(), (std::pair<std::int32_t, std::string>{69, "CreatingLearningPlanPage"}));
}

TEST_F(EntryTest, AServiceAddedAfterStartUpIsRefusedWithTheLayersError) {
  LoadEntry();
  // Drops the start-up output so that the count below covers the refused Add alone.
  ClearLog();
  EXPECT_FALSE(PermanentServicesCreator::Add(std::make_shared<UiOrientationService>()));
  EXPECT_EQ(CountLog("Попытка добавления сервиса в уже инициализированный слой 'Permanent'",
                     Platform::LogType::Error),
            1);
}

TEST_F(EntryTest, AMissingEventSystemTemplateIsOneErrorNamingThePath) {
  LoadEntry();
  // Both the layer and the old entry point have to go, so that the component added below performs
  // a whole start-up of its own.
  ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  Platform::Object::DestroyImmediate(EntryPoint::Instance()->GameObject());
  Platform::Ref<Platform::GameObject> holder = CreateObject("Boot");
  ClearLog();
  // A component added in code has no template assigned, which is the condition under test. Its
  // parent gives the path "Boot/Start" expected in the message.
  CreateObject("Start", holder->Transform())->AddComponent<EntryPoint>();
  // Counts errors of any text, so a follow-up error caused by the missing template would fail the
  // test too.
  int errors = 0;
  for (const auto& line : LogLines())
    if (line.type == Platform::LogType::Error) ++errors;
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(
      ExpectLog("[EntryPoint] Boot/Start: the event system template (_eventSystemTemplate) "
                "is missing",
                Platform::LogType::Error));
  // The missing template costs the event system but must not stop the services from being
  // initialised.
  EXPECT_TRUE(ServiceContainer::PermanentServices()->IsInitialized());
}

// One row of the parameterised test: the debug button setting and whether the device id may then
// appear in the log.
struct DeviceIdCase {
  bool debugButtons;
  bool idShown;
};

class DeviceIdLineTest : public ShellAppTest, public ::testing::WithParamInterface<DeviceIdCase> {};

TEST_P(DeviceIdLineTest, TheStartLineCarriesTheIdOnlyWithDebugButtons) {
  // Has to be set before LoadEntry, because the services are created during the load. It is
  // static, so it is reset right after the load to keep later tests from inheriting it.
  PermanentServicesCreator::AccountFactory = [] { return std::make_shared<FunvaleAccount>(); };
  UseDebugButtons(GetParam().debugButtons);
  LoadEntry();
  PermanentServicesCreator::AccountFactory = nullptr;
  const auto auth =
      ServiceContainer::PermanentServices()->GetService<Rarerar::Account::AuthInfoProvider>();
  const std::string id = auth->DeviceId();
  // With an empty id the search below would be for a bare "DeviceId:", which says nothing about
  // whether an id was logged.
  ASSERT_FALSE(id.empty());
  // The two counts mirror each other. With debug buttons the id is logged once and the hidden text
  // not at all; without them it is 0 and 1.
  EXPECT_EQ(CountLog("DeviceId:" + id), GetParam().idShown ? 1 : 0);
  EXPECT_EQ(CountLog("DeviceId: hidden"), GetParam().idShown ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Privacy, DeviceIdLineTest,
                         ::testing::Values(DeviceIdCase{false, false}, DeviceIdCase{true, true}));

}  // namespace
}  // namespace Velmoor::App::Testing
