/*
 * Describes the shell's types to the reflection registry under one module, "App_Assembly". Some
 * classes and records are described here, giving name, base, constructor and fields; the rest come
 * from the Register...Types functions of the single areas, which receive the same module builder.
 * The order matters: the framework goes first, and groups that name types of other groups, such as
 * analytics and the start-up services, come after them.
 */
#include "shell/ShellTypes.h"

#include "shell/app/services/StartUpServicesTypes.h"

#include "base/reflection/Builder.h"
#include "framework/FrameworkTypes.h"
#include "framework/engine/CreateAssetMenuAttribute.h"
#include "framework/storage/StorageTypes.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "shell/analytics/AnalyticsTypes.h"
#include "shell/analytics/news/NewsTypes.h"
#include "shell/app/AppTypes.h"
#include "shell/backend/BackendTypes.h"
#include "shell/backend/ParentsTypes.h"
#include "shell/backend/accountwindow/AccountWindowTypes.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/account/ApplicationConfig.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/commands/TokenResponse.h"
#include "shell/backend/connection/ConnectionCheckService.h"
#include "shell/backend/connection/InternetReachabilityCheckerService.h"
#include "shell/backend/remote/BackendAnalytics.h"
#include "shell/backend/remote/RemoteCommandV3Base.h"
#include "shell/backend/remote/RemoteService.h"
#include "shell/content/ContentTypes.h"
#include "shell/content/assetbundles/AssetBundlesTypes.h"
#include "shell/content/bundles/BundlesTypes.h"
#include "shell/content/download/DownloadTypes.h"
#include "shell/content/states/ContentStatesTypes.h"
#include "shell/content/video/VideoTypes.h"
#include "shell/dailyquests/DailyQuestsTypes.h"
#include "shell/learningplan/LearningPlanTypes.h"
#include "shell/menu/MenuTypes.h"
#include "shell/parents/ParentsAreaTypes.h"
#include "shell/skills/SkillsTypes.h"

namespace Velmoor {

// The using directives stay inside the body so that Rarerar's short names, such as Remote and
// Account, do not spread to the rest of the namespace.
void RegisterShellTypes(Base::Reflection::Registry& registry) {
  using namespace Base::Reflection;
  using namespace Rarerar;
  // Makes a repeated call harmless: RemoteService, registered further down, stands for the whole
  // set. The string must stay equal to the name given there; if only one of them were renamed, a
  // second call would find nothing and register everything again.
  if (registry.FindType("Velmoor.Rarerar.Remote.RemoteService") != nullptr) return;
  // The classes below name Quarn types such as ServiceBase and IService as their bases, and the
  // module lists "Quarn" among its references, so these two calls come before it.
  Quarn::RegisterFrameworkTypes(registry);
  Quarn::RegisterStorageTypes(registry);
  // Everything registered through m from here on belongs to this module, including what the area
  // functions add.
  ModuleBuilder m =
      registry.AddModule({.fullName = "App_Assembly", .references = {"Base", "Platform", "Quarn"}});

  // ---- the app shell: entry, states, UI kit, windows, debug menu, configuration ----
  m.Class<Account::ApplicationConfig>("Velmoor.Rarerar.Account.ApplicationConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("ApplicationId", &Account::ApplicationConfig::ApplicationIdField)
      .Field("ApplicationNewId", &Account::ApplicationConfig::ApplicationNewIdField);
  App::RegisterAppTypes(m);

  // ---- backend client ----
  m.Interface<Remote::IBackendAnalytics>("Velmoor.Rarerar.Remote.IBackendAnalytics")
      .Interface<Quarn::Service::IService>();
  m.Interface<Remote::IOnboardingStatus>("Velmoor.Rarerar.Remote.IOnboardingStatus")
      .Interface<Quarn::Service::IService>();
  // Abstract and without a constructor: code that works from the registry gets the type to refer
  // to, not one to create.
  m.Class<Remote::RemoteService>("Velmoor.Rarerar.Remote.RemoteService")
      .Interface<Quarn::Service::IService>()
      .Abstract();
  // The plus sign marks a type nested in RemoteCommandV3Base, as in .NET type names. The field is
  // registered as "message" although the member is Message: the string is what a reader of the
  // registry sees, so renaming the C++ member leaves it alone, while changing the string changes
  // the record's format.
  m.Struct<Remote::RemoteCommandV3Base::ErrorResponseV3>(
       "Velmoor.Rarerar.Remote.RemoteCommandV3Base+ErrorResponseV3")
      .DefaultConstructor()
      .Field("message", &Remote::RemoteCommandV3Base::ErrorResponseV3::Message);
  // The strings are the keys of the backend's JSON, so they keep its lower case and underscores. A
  // member added to the record without a Field line here stays unknown to the registry.
  m.Struct<Remote::TokenResponse>("Velmoor.Rarerar.Remote.TokenResponse")
      .DefaultConstructor()
      .Field("refresh_token", &Remote::TokenResponse::refresh_token)
      .Field("access_token", &Remote::TokenResponse::access_token)
      .Field("id_token", &Remote::TokenResponse::id_token)
      .Field("expires_in", &Remote::TokenResponse::expires_in)
      .Field("email_challenge_session", &Remote::TokenResponse::email_challenge_session)
      .Field("user_name", &Remote::TokenResponse::user_name)
      .Field("email", &Remote::TokenResponse::email);
  m.Struct<Remote::EmailChallengeResponse>("Velmoor.Rarerar.Remote.EmailChallengeResponse")
      .DefaultConstructor()
      .Field("email_challenge_session", &Remote::EmailChallengeResponse::email_challenge_session)
      .Field("user_name", &Remote::EmailChallengeResponse::user_name);
  // Carries the same session and user name as EmailChallengeResponse, plus a message, but is
  // registered as a struct of its own with no shared base, so a change to the common fields has to
  // be made in both.
  m.Struct<Remote::ChallengeErrorResponse>("Velmoor.Rarerar.Remote.ChallengeErrorResponse")
      .DefaultConstructor()
      .Field("message", &Remote::ChallengeErrorResponse::message)
      .Field("email_challenge_session", &Remote::ChallengeErrorResponse::email_challenge_session)
      .Field("user_name", &Remote::ChallengeErrorResponse::user_name);

  // ---- account ----
  m.Class<Account::AccountBase>("Velmoor.Rarerar.Account.AccountBase")
      .Base<Quarn::Service::ServiceBase>()
      .Abstract();
  m.Class<Account::AuthInfoProvider>("Velmoor.Rarerar.Account.AuthInfoProvider")
      .Base<Quarn::Service::ServiceBase>()
      .DefaultConstructor();
  // No constructor is registered, unlike for AuthInfoProvider above: the registry learns the name
  // and base, but is given no means to create one.
  m.Class<Account::AccountV3>("Velmoor.Rarerar.Account.AccountV3")
      .Base<Quarn::Service::ServiceBase>();
  // These field names are capitalised, unlike those of the backend's records above, so the two
  // spellings of the session field are not interchangeable.
  m.Class<Account::EmailChallengeSessionData>("Velmoor.Rarerar.Account.EmailChallengeSessionData")
      .DefaultConstructor()
      .Field("EmailChallengeSession", &Account::EmailChallengeSessionData::EmailChallengeSession)
      .Field("UserName", &Account::EmailChallengeSessionData::UserName);
  m.Class<Account::AccountV3ServerData>("Velmoor.Rarerar.Account.AccountV3ServerData")
      .DefaultConstructor()
      .Field("parameters", &Account::AccountV3ServerData::Parameters);
  // From here to the menu each area adds its own types to m. A new area whose types are named by
  // analytics or the start-up services belongs in this run, before both.
  RegisterBackendTypes(m);
  RegisterParentsTypes(m);
  Account::RegisterAccountWindowTypes(m);
  App::RegisterContentTypes(m);
  App::RegisterContentStatesTypes(m);
  Brisola::Funvale::AssetBundles::RegisterBundlesTypes(m);
  Download::RegisterDownloadTypes(m);
  // A different function from RegisterBundlesTypes two calls up, which sits in Brisola's own
  // AssetBundles namespace.
  AssetBundles::RegisterAssetBundlesTypes(m);
  App::RegisterVideoTypes(m);
  News::RegisterNewsTypes(m);
  App::Skills::RegisterSkillsTypes(m);
  App::DailyQuests::RegisterDailyQuestsTypes(m);
  App::Parents::RegisterParentsAreaTypes(m);
  App::LearningPlan::RegisterLearningPlanTypes(m);
  App::MainMenu::RegisterMenuTypes(m);

  // ---- connection checks ----
  m.Class<Connection::InternetReachabilityCheckerService>(
       "Velmoor.Rarerar.Connection.InternetReachabilityCheckerService")
      .Base<Quarn::Service::ServiceBase>()
      .DefaultConstructor();
  // Registered without a constructor, as AccountV3 is, while the checker service before it has
  // one.
  m.Class<Connection::ConnectionCheckService>("Velmoor.Rarerar.Connection.ConnectionCheckService")
      .Base<Quarn::Service::ServiceBase>();

  // ---- analytics (they name the backend client's interfaces) ----
  Brisola::Analytics::RegisterAnalyticsTypes(m);

  // ---- the app services made at start-up (they name the types above) ----
  App::RegisterStartUpServicesTypes(m);
}

}  // namespace Velmoor
