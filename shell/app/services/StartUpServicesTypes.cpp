/*
 * Describes the app services and notification records to the reflection builder: names, bases,
 * interfaces, fields and how to construct them. RegisterStartUpServicesTypes does it in one pass,
 * after installing the JSON converter for time-of-day values. The registered names are texts
 * separate from the C++ identifiers, so renaming a class or field in C++ does not change them, and
 * the two must be kept in step by hand.
 */
#include "shell/app/services/StartUpServicesTypes.h"

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/Json.h"
#include "base/reflection/Builder.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/StartAttribute.h"
#include "shell/analytics/actions/ActionNavigation.h"
#include "shell/app/debug/DebugFunvaleAccount.h"
#include "shell/app/debug/DebugSummaryInfo.h"
#include "shell/app/notifications/FunvaleNotificationService.h"
#include "shell/app/notifications/INotificationService.h"
#include "shell/app/notifications/NotificationItem.h"
#include "shell/app/progress/FunvaleResetProgressService.h"
#include "shell/app/progress/FunvaleTouchPointsService.h"
#include "shell/app/services/FunvaleCallParentsService.h"
#include "shell/app/services/FunvaleNavigationService.h"
#include "shell/app/services/GameServiceBase.h"
#include "shell/app/services/IClassroomService.h"
#include "shell/app/services/LocaleAudioService.h"
#include "shell/app/services/NavigationService.h"
#include "shell/app/services/SetAudioSessionService.h"

namespace Velmoor::App {

namespace {

// Times of day as the runtime writes them ("11:00:00").
void RegisterTimeSpanJson() {
  // The two functions mirror each other: what ToString writes, Parse reads back. A JSON value that
  // isn't text, such as the number 11, throws a FormatException instead of being taken as some
  // unit of time.
  Base::Json::RegisterConverter<Base::TimeSpan>(
      [](const Base::TimeSpan& value) { return nlohmann::json(value.ToString()); },
      [](const nlohmann::json& json) {
        if (!json.is_string()) throw Base::FormatException("Expected a time-of-day text.");
        return Base::TimeSpan::Parse(json.get_ref<const std::string&>());
      });
}

}  // namespace

void RegisterStartUpServicesTypes(Base::Reflection::ModuleBuilder& m) {
  using Quarn::Service::IService;
  using Quarn::Service::ServiceBase;

  // ---- notifications ----
  RegisterTimeSpanJson();
  // Marked as flags because the values can be combined: one item may carry both Push and MainMenu.
  m.Enum<NotificationItemFlags>("Velmoor.App.NotificationItemFlags")
      .Flags()
      .Value(NotificationItemFlags::None, "None")
      .Value(NotificationItemFlags::Push, "Push")
      .Value(NotificationItemFlags::MainMenu, "MainMenu");
  // A plain enumeration, without the flags mark: an item has one icon. A new icon needs its own
  // line here to be known by name.
  m.Enum<MenuNotificationIcon>("Velmoor.App.MenuNotificationIcon")
      .Value(MenuNotificationIcon::Default, "Default")
      .Value(MenuNotificationIcon::DinoBall, "DinoBall")
      .Value(MenuNotificationIcon::DinoEgg, "DinoEgg")
      .Value(MenuNotificationIcon::DinoHarp, "DinoHarp")
      .Value(MenuNotificationIcon::DinoMeat, "DinoMeat")
      .Value(MenuNotificationIcon::DinoMudBath, "DinoMudBath")
      .Value(MenuNotificationIcon::DinoPlant, "DinoPlant")
      .Value(MenuNotificationIcon::DinoPot, "DinoPot")
      .Value(MenuNotificationIcon::DinoWaterfall, "DinoWaterfall");
  // A field added to NotificationItem is unknown to reflection until it is listed here too.
  m.Struct<NotificationItem>("Velmoor.App.NotificationItem")
      .DefaultConstructor()
      .Field("GameID", &NotificationItem::GameID)
      .Field("MenuNotificationIcon", &NotificationItem::MenuNotificationIcon)
      .Field("Priority", &NotificationItem::Priority)
      .Field("Title", &NotificationItem::Title)
      .Field("Message", &NotificationItem::Message)
      .Field("NotifyDateTimeUtc", &NotificationItem::NotifyDateTimeUtc)
      .Field("CreationDateTimeUtc", &NotificationItem::CreationDateTimeUtc)
      .Field("Actions", &NotificationItem::Actions)
      .Field("Scheduled", &NotificationItem::Scheduled)
      .Field("NotifyStartLocalTime", &NotificationItem::NotifyStartLocalTime)
      .Field("NotifyEndLocalTime", &NotificationItem::NotifyEndLocalTime)
      .Field("Flags", &NotificationItem::Flags);
  // Abstract and without a constructor entry, matching the protected constructor in C++: it is
  // registered as a base for other services, not to be created itself.
  m.Class<GameServiceBase>("Velmoor.App.GameServiceBase").Interface<IService>().Abstract();
  m.Interface<INotificationService>("Velmoor.App.INotificationService").Interface<IService>();
  m.Interface<INotificationProvider>("Velmoor.App.INotificationProvider");
  // Lists both interfaces besides the base, so the one service can be described as the
  // notification service and as an action navigation.
  m.Class<FunvaleNotificationService>("Velmoor.App.FunvaleNotificationService")
      .Base<GameServiceBase>()
      .Interface<INotificationService>()
      .Interface<Rarerar::ScheduledActions::IActionNavigation>()
      .DefaultConstructor();

  // ---- navigation and the small services ----
  m.Class<NavigationService>("Velmoor.App.NavigationService").Base<ServiceBase>().Abstract();
  // The base NavigationService is abstract because ParseAndReact is pure; this is the concrete
  // class that can be created.
  m.Class<FunvaleNavigationService>("Velmoor.App.FunvaleNavigationService")
      .Base<NavigationService>()
      .DefaultConstructor();
  // The interface is listed next to the base, as in the C++ declaration, because ServiceBase alone
  // says nothing about providing clips.
  m.Class<LocaleAudioService>("Velmoor.App.LocaleAudioService")
      .Base<ServiceBase>()
      .Interface<Quarn::Sound::ILocaleAudioClipProviderService>()
      .DefaultConstructor();
  // The base named here comes from another namespace and is not registered in this function; the
  // same holds for the progress-reset and touch-point services below.
  m.Class<FunvaleCallParentsService>("Velmoor.App.FunvaleCallParentsService")
      .Base<Rarerar::CallParents::CallParentsService>()
      .DefaultConstructor();
  // Default construction does no work; the focus subscription starts only in Initialize.
  m.Class<SetAudioSessionService>("Velmoor.App.SetAudioSessionService")
      .Base<ServiceBase>()
      .DefaultConstructor();

  // ---- debug pages ----
  m.Class<DebugSummaryInfoBase>("Velmoor.App.DebugSummaryInfoBase").Base<ServiceBase>().Abstract();
  // Follows its abstract base, which has no constructor entry and so can't be created by itself.
  m.Class<DebugSummaryInfo>("Velmoor.App.DebugSummaryInfo")
      .Base<DebugSummaryInfoBase>()
      .DefaultConstructor();
  m.Class<DebugFunvaleAccount>("Velmoor.App.DebugFunvaleAccount")
      .Base<ServiceBase>()
      .DefaultConstructor();

  // ---- progress ----
  m.Class<FunvaleResetProgressService>("Velmoor.App.FunvaleResetProgressService")
      .Base<Rarerar::Account::ResetProgressService>()
      .DefaultConstructor();
  m.Class<FunvaleTouchPointsService>("Velmoor.App.FunvaleTouchPointsService")
      .Base<Rarerar::TouchPoints::TouchPointsService>()
      .DefaultConstructor();
  // Only the interface is described, with no constructor, since all of its own methods are pure
  // virtual.
  m.Interface<Classroom::IClassroomService>("Velmoor.App.Classroom.IClassroomService")
      .Interface<IService>();
}

}  // namespace Velmoor::App
