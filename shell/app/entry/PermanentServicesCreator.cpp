/*
 * Builds the app's permanent service layer in one pass and then initialises it.
 * CreatePermanentServices constructs the services in a fixed order and adds them, lets
 * ModuleServices add its own in the middle, appends the start services collected from the modules,
 * and calls InitializeLayer last. AccountFactory and ModuleServices are optional hooks, which take
 * effect only if set before it runs. Where a GetOrNull check guards a default, a service
 * registered earlier wins and the default is not constructed. ProbeAddresses supplies the
 * connection check's list, and OnboardingPages is a plain table of ids and names.
 */
#include "shell/app/entry/PermanentServicesCreator.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "framework/core/services/ServicesUtil.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/storage/StorageService.h"
#include "framework/storage/localization/LocalizationsService.h"
#include "platform/device/Vibration.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/analytics/crosspromo/CrossPromoAppsService.h"
#include "shell/analytics/news/ActionsService.h"
#include "shell/analytics/rateus/RateUsService.h"
#include "shell/app/Config.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/debug/DebugFunvaleAccount.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/debug/DebugSummaryInfo.h"
#include "shell/app/language/DebugLanguageSelector.h"
#include "shell/app/language/FunvaleLanguageService.h"
#include "shell/app/notifications/FunvaleNotificationService.h"
#include "shell/app/progress/FunvaleResetProgressService.h"
#include "shell/app/progress/FunvaleTouchPointsService.h"
#include "shell/app/services/FunvaleCallParentsService.h"
#include "shell/app/services/FunvaleNavigationService.h"
#include "shell/app/services/IParentalGate.h"
#include "shell/app/services/LocaleAudioService.h"
#include "shell/app/services/SetAudioSessionService.h"
#include "shell/app/states/AppStateBase.h"
#include "shell/app/ui/notifications/UiNotificationService.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/connection/ConnectionCheckService.h"
#include "shell/backend/connection/InternetReachabilityCheckerService.h"
#include "shell/backend/remote/FunvaleRemoteService.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/content/bundles/FunvaleAssetProviderService.h"
#include "shell/content/bundles/FunvaleAssetsHelpService.h"
#include "shell/content/bundles/SpriteAtlasService.h"
#include "shell/content/bundles/WagonAutoLoader.h"
#include "shell/content/download/FileDownloader.h"
#include "shell/dailyquests/DailyQuestsService.h"
#include "shell/parents/PrintoutsService.h"
#include "shell/skills/SkillsService.h"

namespace Velmoor::App {

// The ids are keys, not positions: they stand out of order (8 and 10 come before 3) and have gaps,
// such as 12 and 31 to 36. Each id appears once, but 1, 8 and 10 share the name "Welcome", so a
// name does not always lead back to a single id. A new page needs a number not yet in the table.
PermanentServicesCreator::PageTable PermanentServicesCreator::OnboardingPages() {
  return {{0, "Undefined"},
          {1, "Welcome"},
          {2, "Age"},
          {8, "Welcome"},
          {10, "Welcome"},
          {3, "Email"},
          {4, "Skill"},
          {5, "Apps"},
          {6, "Ending"},
          {7, "Push"},
          {9, "EndingPlusPush"},
          {11, "EmailOffline"},
          {13, "CR_Welcome"},
          {14, "CR_Curriculum"},
          {15, "CR_Details"},
          {16, "CR_Welcome2"},
          {17, "Marwen"},
          {18, "EndingMarwen"},
          {19, "WelcomeMarwen"},
          {21, "EmailV2Required"},
          {22, "EmailV2NotRequired"},
          {23, "CR_CurriculumV2Age"},
          {25, "CR_CurriculumV2AgeNotRequired"},
          {26, "CurriculumDifAges"},
          {30, "CR_CurriculumV3Age"},
          {37, "PortraitWelcome"},
          {38, "PortraitEmail"},
          {39, "PortraitAge"},
          {40, "PortraitSelectLanguage"},
          {41, "PortraitName"},
          {42, "PortraitTopicsV1"},
          {43, "PortraitTopicsV2"},
          {44, "PortraitSkills"},
          {45, "PortraitGoals"},
          {46, "PortraitPersonalizingExperience"},
          {49, "WelcomeMarwenWithLogin"},
          {50, "PortraitWelcomeWithLogin"},
          {51, "DeviceBelong"},
          {57, "PortraitLeadLintrelSkip"},
          {58, "PortraitLeadLintrelSkipTwoButtons"},
          {59, "PortraitWelcomeMarwenWithLogin"},
          {60, "PortraitGamesDesire"},
          {61, "PortraitWelcomeMarwenWithLogin2"},
          {62, "PortraitTopics8"},
          {63, "PortraitNickname"},
          {64, "PortraitShortWelcome"},
          {65, "PortraitShortAge"},
          {66, "LearningPlanIntro"},
          {67, "PortraitTopics"},
          {68, "PortraitFrequency"},
          {69, "CreatingLearningPlanPage"}};
}

// Falls back to the two default addresses when there is no configuration, no environment
// configuration or an empty list, so the connection check gets at least one address in every case.
std::vector<std::string> PermanentServicesCreator::ProbeAddresses() {
  // A run pointed at a backend (--backend) probes that backend instead (the environment's list).
  if (auto config = Config::Instance();
      config && config->EnvConfig() && !config->EnvConfig()->ConnectionCheckUrls().empty())
    return config->EnvConfig()->ConnectionCheckUrls();
  return {"http://example.com", "http://example.org"};
}

// GetOrNull finds just what has been added so far, so a row that looks something up must stay
// below the rows that may supply it: the checks for a parental gate and a remote service below
// ModuleServices, the localizations below the account.
void PermanentServicesCreator::CreatePermanentServices() {
  // The dispatcher and the vibration are set up before the first service is constructed. The empty
  // reference means that no existing dispatcher is handed in.
  Quarn::Threads::EngineMainThreadDispatcher::EnsureInstance(
      Platform::Ref<Quarn::Threads::EngineMainThreadDispatcher>{});
  Platform::Device::Vibration::Init();

  // Rows of the list whose subsystems are not part of the app yet are not made here.
  auto machine = std::make_shared<AppStateMachine>();
  // Prefix, colour and level are set before the machine joins the layer, so whatever it logs from
  // then on carries them.
  machine->SetLogPrefix(Quarn::LogUtil::CreateLogPrefix("AppStateMachine"));
  machine->SetLogColor(Platform::Color(1.0f, 1.0f, 0.6f, 1.0f));
  machine->SetLoggingLevel(Quarn::States::LoggingLevel::Basic);
  Add(machine);
  Add(std::make_shared<LocaleAudioService>());
  Add(UiControllerCreator::Create());
  Add(std::make_shared<EngineEventProxy>());
  Add(std::make_shared<Rarerar::News::ActionsService>());
  Add(std::make_shared<Quarn::Storage::StorageService>());
  Add(std::make_shared<Rarerar::Account::AuthInfoProvider>());
  {
    // A missing configuration does not stop the start-up here: the account service is then made
    // with an empty id.
    const auto config = Config::Instance();
    Add(std::make_shared<Rarerar::Account::AccountV3>(
        config && config->ApplicationConfig() ? config->ApplicationConfig()->ApplicationNewId()
                                              : std::string()));
  }
  // The factory's account is added as AccountBase, whatever its class; the default one is added as
  // FunvaleAccount.
  if (AccountFactory)
    Add<Rarerar::Account::AccountBase>(AccountFactory());
  else
    Add(std::make_shared<FunvaleAccount>());
  {
    // Content delivery after the account, whose settings the catalogue's start-up reads.
    namespace Bundles = Brisola::Funvale::AssetBundles;
    Add(std::make_shared<Bundles::AssetsManager>());
    Add(std::make_shared<Bundles::FunvaleAssetProviderService>());
    // Added as AssetsHelpService, so that code knowing just the base type can ask for it.
    Add<Rarerar::AssetBundles::AssetsHelpService>(
        std::make_shared<Bundles::FunvaleAssetsHelpService>());
    Add(std::make_shared<Bundles::SpriteAtlasService>());
    Add(std::make_shared<Bundles::WagonAutoLoader>());
  }
  // The setting is passed as a function, not as a value, so the menu gets the state at the moment
  // it asks and not the one at start-up.
  Add(std::make_shared<DebugMenuController>([] { return Config::DebugButtonsEnabled(); },
                                            "DebugPanel"));
  Add(std::make_shared<Rarerar::Connection::InternetReachabilityCheckerService>());
  // Analytics, push, scheduled actions and onboarding live above the shell; their module adds
  // them here, in the list's place.
  if (ModuleServices) ModuleServices();
  // The parental gate with its call-parents voice, unless the modules brought a gate.
  if (!Quarn::Service::IService::GetOrNull<IParentalGate>())
    Add<Rarerar::CallParents::CallParentsService>(std::make_shared<FunvaleCallParentsService>());
  // Tests may bring a remote service of their own.
  if (!Quarn::Service::IService::GetOrNull<Rarerar::Remote::RemoteService>())
    Add(std::make_shared<FunvaleRemoteService>());
  Add(std::make_shared<FunvaleNotificationService>());
  {
    using RareRar::Code::Localizations::LocalizationsService;
    // Null is possible here, for instance when AccountFactory supplied an account of another
    // class; the localizations service is then constructed with a null account.
    const auto account = Quarn::Service::IService::GetOrNull<FunvaleAccount>();
    Add(std::make_shared<LocalizationsService>(
        account, std::make_shared<Rarerar::Download::FileDownloader>(),
        Brisola::Analytics::StandardAnalyticTracker::LocalizationUpdateErrorTracker()));
  }
  // The address list is computed once, here, and handed over by value; a later change to the
  // environment's list does not reach it.
  Add(std::make_shared<Rarerar::Connection::ConnectionCheckService>(ProbeAddresses()));
  Add(std::make_shared<SetAudioSessionService>());
  Add(std::make_shared<UiOrientationService>());
  Add(std::make_shared<UiNotificationService>("Prefabs/UI/UiNotificationView"));
  Add(std::make_shared<DailyQuests::DailyQuestsService>());
  // Works with the debug menu, the account, the auth info and the remote service, which are all in
  // the layer by this row.
  Add(std::make_shared<DebugSummaryInfo>());
  Add(std::make_shared<DebugFunvaleAccount>());
  Add(std::make_shared<Parents::PrintoutsService>());
  // Tests may bring a reset service of their own.
  if (!Quarn::Service::IService::GetOrNull<Rarerar::Account::ResetProgressService>())
    Add<Rarerar::Account::ResetProgressService>(std::make_shared<FunvaleResetProgressService>());
  Add(std::make_shared<FunvaleNavigationService>());
  Add(std::make_shared<Skills::SkillsService>());
  // The prompts to parents; tests may bring their own.
  if (!Quarn::Service::IService::GetOrNull<Rarerar::CrossPromo::CrossPromoAppsService>())
    Add(std::make_shared<Rarerar::CrossPromo::CrossPromoAppsService>());
  // Unlike the rows around it, this one goes straight to the layer, because it names its key type
  // itself: the service is added with IRateUsAdditionalData as the key, in the same way as the
  // collected start services below are added with theirs.
  if (!Quarn::Service::IService::GetOrNull<Rarerar::RateUs::RateUsService>())
    Quarn::Service::ServiceContainer::PermanentServices()->Add(
        std::make_shared<Rarerar::RateUs::RateUsService>(),
        Base::Reflection::TypeOf<Brisola::Analytics::IRateUsAdditionalData>());
  // Tests may bring a touch-points service of their own.
  if (!Quarn::Service::IService::GetOrNull<Rarerar::TouchPoints::TouchPointsService>())
    Add<Rarerar::TouchPoints::TouchPointsService>(std::make_shared<FunvaleTouchPointsService>());
  {
    // The offered languages, then the debug menu's language buttons, which follow them.
    Add<Brisola::Lib::Localization::LanguageService>(std::make_shared<FunvaleLanguageService>());
    Add(std::make_shared<DebugLanguageSelector>());
  }

  const auto layer = Quarn::Service::ServiceContainer::PermanentServices();
  // The filter admits the modules that count as game modules and, by name, "App_Assembly"; start
  // services of other modules are left out. Each one comes paired with its key type and is added
  // as a plain IService, since its concrete class is not known here.
  for (const auto& [service, keyType] :
       Quarn::Service::ServicesUtil::CollectStartServices([](const Base::Reflection::Module* m) {
         return Quarn::TypeRegistry::IsGameModule(m) || m->Name() == "App_Assembly";
       }))
    layer->Add<Quarn::Service::IService>(service, keyType);

  // Comes last, when the layer is complete: a service that looks up another while initialising can
  // then find it even if it stands further down the list. A service added below this call would
  // miss this initialisation.
  Quarn::Service::ServiceContainer::InitializeLayer(
      Quarn::Service::ServiceContainer::PermanentLayerId);
}

}  // namespace Velmoor::App
