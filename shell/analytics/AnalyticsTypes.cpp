/*
 * Describes the analytics layer to the reflection builder: for each type its registered name,
 * base, interfaces, constructor and a chosen set of fields. One function makes a single pass over
 * the caller's builder, from the hub and its contract through the own back end and the vendors to
 * push, links and scheduled actions. It keeps no state and creates no logger, tracker or service.
 * A field row pairs a text name with a member pointer; the compiler checks the pointer but not the
 * text, so renaming a member leaves its registered name unchanged until the text is edited too.
 */
#include "shell/analytics/AnalyticsTypes.h"

#include "base/reflection/Builder.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/AnalyticsAccount.h"
#include "shell/analytics/AnalyticsNeighbours.h"
#include "shell/analytics/AnalyticsTrackOnClick.h"
#include "shell/analytics/BackendAnalyticsService.h"
#include "shell/analytics/BrisolaUserPropertiesLogger.h"
#include "shell/analytics/BrisolaUserPropertiesTracker.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/analytics/NewBrisolaAnalyticLogger.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/analytics/ParentsAnalytics.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/analytics/TelvaneAnalyticTracker.h"
#include "shell/analytics/actions/ActionNavigation.h"
#include "shell/analytics/actions/ScheduledActionsService.h"
#include "shell/analytics/actions/UrlSchemeService.h"
#include "shell/analytics/push/FirebaseService.h"
#include "shell/analytics/push/PushRequestABTestService.h"
#include "shell/analytics/push/TelvaneService.h"
#include "shell/analytics/vendors/AmplitudeAnalyticLogger.h"
#include "shell/analytics/vendors/AppsflyerAnalyticLogger.h"
#include "shell/analytics/vendors/AppsflyerEventsListener.h"
#include "shell/analytics/vendors/FacebookAnalyticLogger.h"
#include "shell/analytics/vendors/FirebaseAnalyticLogger.h"

namespace Brisola::Analytics {

// The aliases hold only inside this function; Logger here is the LoggerType enum, not a logger
// class. An enum value gets its name from its own Value row, so a new logger type or push source
// has to be added here as well as in its enum. The plus sign in a registered name marks a nested
// type, as in AnalyticLogger+LoggerType.
void RegisterAnalyticsTypes(Base::Reflection::ModuleBuilder& m) {
  using Platform::MonoBehaviour;
  using Platform::ScriptableObject;
  using Quarn::Service::IService;
  using Quarn::Service::ServiceBase;
  using Logger = AnalyticLogger::LoggerType;
  namespace Notification = RareRar::Code::Notification;
  namespace Firebase = Velmoor::Rarerar::Firebase;

  // ---- the hub and its contract ----
  m.Enum<Logger>("Brisola.Analytics.AnalyticLogger+LoggerType")
      .Value(Logger::Brisola, "Brisola")
      .Value(Logger::Adjust, "Adjust")
      .Value(Logger::Amplitude, "Amplitude")
      .Value(Logger::Facebook, "Facebook")
      .Value(Logger::BrisolaUserProperties, "BrisolaUserProperties")
      .Value(Logger::Appsflyer, "Appsflyer")
      .Value(Logger::Firebase, "Firebase")
      .Value(Logger::NewBrisola, "NewBrisola");
  // Abstract and without a constructor row: it serves as the base that the concrete loggers below
  // name, and each of those brings its own DefaultConstructor.
  m.Class<AnalyticLogger>("Brisola.Analytics.AnalyticLogger").Base<ScriptableObject>().Abstract();
  // The trackers have a root of their own beside the loggers, matching the two separate fields in
  // which the hub holds them.
  m.Class<AnalyticTracker>("Brisola.Analytics.AnalyticTracker").Base<ScriptableObject>().Abstract();
  // The hub is both an engine component and a service, hence a base and an interface. Only its two
  // lists are registered; run-time state such as the session counter is not.
  m.Class<AnalyticService>("Brisola.Analytics.AnalyticService")
      .Base<MonoBehaviour>()
      .Interface<IService>()
      .DefaultConstructor()
      .Field("_trackers", &AnalyticService::_trackers)
      .Field("_loggers", &AnalyticService::_loggers);
  // Being an IService is what lets this be looked up with IService::GetOrNull, as the
  // user-property logger and tracker do. Those callers hold no pointer between calls and have to
  // cope with a null answer.
  m.Interface<IAnalyticsAccount>("Brisola.Analytics.IAnalyticsAccount").Interface<IService>();
  m.Interface<IOnboardingAnalytics>("Brisola.Analytics.IOnboardingAnalytics").Interface<IService>();
  m.Interface<IRateUsAdditionalData>("Brisola.Analytics.IRateUsAdditionalData")
      .Interface<IService>();
  // One class answers for five features, each of which knows only its own interface. C++ keeps no
  // run-time list of a class's bases, so a contract added to the class needs a row here too.
  m.Class<ParentsAnalytics>("Brisola.Analytics.ParentsAnalytics")
      .Base<ServiceBase>()
      .Interface<Velmoor::Rarerar::CallParents::IGateAnalytics>()
      .Interface<Velmoor::Rarerar::Account::ILoginAnalytics>()
      .Interface<Velmoor::Rarerar::RateUs::IRateUsAnalytics>()
      .Interface<Velmoor::Rarerar::TouchPoints::ITouchPointsAnalytics>()
      .Interface<Velmoor::Rarerar::CrossPromo::ICrossPromoAnalytics>()
      .DefaultConstructor();
  // Registered with the interface the backend client reports through, so that client needs no
  // knowledge of the trackers behind it.
  m.Class<BackendAnalyticsService>("Brisola.Analytics.BackendAnalyticsService")
      .Base<ServiceBase>()
      .Interface<Velmoor::Rarerar::Remote::IBackendAnalytics>()
      .DefaultConstructor();

  // ---- own back end ----
  m.Struct<ConnectionData>("Brisola.Analytics.ConnectionData")
      .DefaultConstructor()
      .Field("Name", &ConnectionData::Name)
      .Field("Url", &ConnectionData::Url)
      .Field("Secret", &ConnectionData::Secret);
  // Packet size, send period and the retry limits are registered fields, so they can be set as
  // data without touching the sending code. A default-constructed logger starts from the initial
  // values in its class.
  m.Class<NewBrisolaAnalyticLogger>("Brisola.Analytics.NewBrisolaAnalyticLogger")
      .Base<AnalyticLogger>()
      .DefaultConstructor()
      .Field("_isLogging", &NewBrisolaAnalyticLogger::_isLogging)
      .Field("_connectionDatas", &NewBrisolaAnalyticLogger::_connectionDatas)
      .Field("_maxEventsPerPacket", &NewBrisolaAnalyticLogger::_maxEventsPerPacket)
      .Field("_sendPeriod", &NewBrisolaAnalyticLogger::_sendPeriod)
      .Field("_sendTriesMax", &NewBrisolaAnalyticLogger::_sendTriesMax)
      .Field("_sendTriesTimeIncrease", &NewBrisolaAnalyticLogger::_sendTriesTimeIncrease)
      .Field("_sendTriesTimeDeltaMax", &NewBrisolaAnalyticLogger::_sendTriesTimeDeltaMax)
      .Field("_storedAnalyicEventsFileName",
             &NewBrisolaAnalyticLogger::_storedAnalyicEventsFileName)
      .Field("_source", &NewBrisolaAnalyticLogger::_source)
      .Field("_useStandardFunctions", &NewBrisolaAnalyticLogger::_useStandardFunctions);
  // No fields to register: callers such as BackendAnalyticsService use this tracker through
  // class-level functions, without holding an instance.
  m.Class<NewBrisolaAnalyticTracker>("Brisola.Analytics.NewBrisolaAnalyticTracker")
      .Base<AnalyticTracker>()
      .DefaultConstructor();
  m.Class<StandardAnalyticTracker>("Brisola.Analytics.StandardAnalyticTracker")
      .Base<AnalyticTracker>()
      .DefaultConstructor();
  // The file-name field is spelled like the one in NewBrisolaAnalyticLogger but is a separate
  // member of another class; setting one leaves the other as it was.
  m.Class<TelvaneAnalyticTracker>("Brisola.Analytics.TelvaneAnalyticTracker")
      .Base<AnalyticTracker>()
      .DefaultConstructor()
      .Field("_storedAnalyicEventsFileName", &TelvaneAnalyticTracker::_storedAnalyicEventsFileName);
  // Core is found through the enclosing Brisola namespace, so the type is
  // Brisola::Core::Analytic::FunvaleAnalyticTracker, and the registered name follows that path
  // rather than Brisola.Analytics. Its start times live in a function-local static, so there is no
  // field for them.
  m.Class<Core::Analytic::FunvaleAnalyticTracker>("Brisola.Core.Analytic.FunvaleAnalyticTracker")
      .Base<AnalyticTracker>()
      .DefaultConstructor();
  // The click interface is listed beside the component base because the two are independent: the
  // base makes it attachable to an object, the interface marks it as a receiver of clicks.
  m.Class<Core::Analytic::AnalyticsTrackOnClick>("Brisola.Core.Analytic.AnalyticsTrackOnClick")
      .Base<MonoBehaviour>()
      .Interface<Platform::IPointerClickHandler>()
      .DefaultConstructor()
      .Field("EventName", &Core::Analytic::AnalyticsTrackOnClick::EventName)
      .Field("PropertyName", &Core::Analytic::AnalyticsTrackOnClick::PropertyName)
      .Field("PropertyValue", &Core::Analytic::AnalyticsTrackOnClick::PropertyValue);

  // ---- the backend's user properties ----
  m.Class<BrisolaUserPropertiesLogger>("Brisola.Analytics.BrisolaUserPropertiesLogger")
      .Base<AnalyticLogger>()
      .DefaultConstructor()
      .Field("_isLogging", &BrisolaUserPropertiesLogger::_isLogging)
      .Field("_properties", &BrisolaUserPropertiesLogger::_properties);
  // The subscription it holds is run-time state made in Initialize, so it is left out of the
  // registration.
  m.Class<BrisolaUserPropertiesTracker>("Brisola.Analytics.BrisolaUserPropertiesTracker")
      .Base<AnalyticTracker>()
      .DefaultConstructor();

  // ---- vendors ----
  m.Class<FirebaseAnalyticLogger>("Brisola.Analytics.FirebaseAnalyticLogger")
      .Base<AnalyticLogger>()
      .DefaultConstructor()
      .Field("_events", &FirebaseAnalyticLogger::_events);
  // Keys and application ids are kept per platform in separate fields, while the event list is a
  // single field for both.
  m.Class<AppsflyerAnalyticLogger>("Brisola.Analytics.AppsflyerAnalyticLogger")
      .Base<AnalyticLogger>()
      .DefaultConstructor()
      .Field("_devKeyIOS", &AppsflyerAnalyticLogger::_devKeyIOS)
      .Field("_devKeyAndroid", &AppsflyerAnalyticLogger::_devKeyAndroid)
      .Field("_iOsAppId", &AppsflyerAnalyticLogger::_iOsAppId)
      .Field("_androidPackageName", &AppsflyerAnalyticLogger::_androidPackageName)
      .Field("_events", &AppsflyerAnalyticLogger::_events);
  // A component, unlike the logger above, which is a ScriptableObject by way of AnalyticLogger;
  // the two are registered as unrelated types.
  m.Class<AppsflyerEventsListener>("Brisola.Analytics.AppsflyerEventsListener")
      .Base<MonoBehaviour>()
      .DefaultConstructor();
  m.Class<FacebookAnalyticLogger>("Brisola.Analytics.FacebookAnalyticLogger")
      .Base<AnalyticLogger>()
      .DefaultConstructor()
      .Field("_events", &FacebookAnalyticLogger::_events);
  // The one tracker here with a logger among its registered fields; BrisolaUserPropertiesTracker,
  // by contrast, asks the hub for its logger during Initialize.
  m.Class<FacebookAnalyticTracker>("Brisola.Analytics.FacebookAnalyticTracker")
      .Base<AnalyticTracker>()
      .DefaultConstructor()
      .Field("_logger", &FacebookAnalyticTracker::_logger);
  // Sits with the vendors by subject, but it is a service and not a logger, and its registered
  // name follows its own namespace.
  m.Class<Velmoor::Rarerar::Facebook::FacebookServices>("Velmoor.Rarerar.Facebook.FacebookServices")
      .Base<ServiceBase>()
      .DefaultConstructor();
  m.Class<AmplitudeAnalyticLogger>("Brisola.Analytics.AmplitudeAnalyticLogger")
      .Base<AnalyticLogger>()
      .DefaultConstructor()
      .Field("_appKey", &AmplitudeAnalyticLogger::_appKey);
  // Nested in the logger, hence the plus sign in the name. It is a type of its own to the builder
  // and needs its own rows for Name and Key.
  m.Struct<AdjustAnalyticLogger::EventData>("Brisola.Analytics.AdjustAnalyticLogger+EventData")
      .DefaultConstructor()
      .Field("Name", &AdjustAnalyticLogger::EventData::Name)
      .Field("Key", &AdjustAnalyticLogger::EventData::Key);
  m.Class<AdjustAnalyticLogger>("Brisola.Analytics.AdjustAnalyticLogger")
      .Base<AnalyticLogger>()
      .DefaultConstructor()
      .Field("_appToken", &AdjustAnalyticLogger::_appToken)
      .Field("_events", &AdjustAnalyticLogger::_events);

  // ---- push, remote configuration, dynamic links, scheduled actions ----
  m.Enum<Firebase::PushRequestSource>("Velmoor.Rarerar.Firebase.PushRequestSource")
      .Value(Firebase::PushRequestSource::OnBoarding, "OnBoarding")
      .Value(Firebase::PushRequestSource::MainMenu, "MainMenu")
      .Value(Firebase::PushRequestSource::Loading, "Loading")
      .Value(Firebase::PushRequestSource::Worksheets, "Worksheets")
      .Value(Firebase::PushRequestSource::Tutorial, "Tutorial");
  m.Class<Firebase::FirebaseService>("Velmoor.Rarerar.Firebase.FirebaseService")
      .Base<ServiceBase>()
      .DefaultConstructor();
  // The namespace here is RareRar, with a capital in the middle, and not the Rarerar of the
  // neighbouring services. Registered names are plain text, so the difference in case has to be
  // kept.
  m.Class<Notification::TelvaneService>("RareRar.Code.Notification.TelvaneService")
      .Base<ServiceBase>()
      .DefaultConstructor();
  m.Class<Notification::PushRequestABTestService>(
       "RareRar.Code.Notification.PushRequestABTestService")
      .Base<ServiceBase>()
      .DefaultConstructor();
  m.Class<Velmoor::Rarerar::ScheduledActions::ScheduledActionsService>(
       "Velmoor.Rarerar.ScheduledActions.ScheduledActionsService")
      .Base<ServiceBase>()
      .DefaultConstructor();
  // Only the contract is registered here, so it has no constructor row; like the account
  // interfaces it extends IService to be found by lookup.
  m.Interface<Velmoor::Rarerar::ScheduledActions::IActionNavigation>(
       "Velmoor.Rarerar.ScheduledActions.IActionNavigation")
      .Interface<IService>();
  m.Class<Velmoor::Rarerar::UrlSchemeService>("Velmoor.Rarerar.UrlSchemeService")
      .Base<ServiceBase>()
      .DefaultConstructor();
}

}  // namespace Brisola::Analytics
