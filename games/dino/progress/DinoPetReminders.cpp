/*
 * Turns the dinosaurs' next wishes into stored notification records. The overload taking
 * controllers gathers their statuses and passes them to the overload taking wishes, which clears
 * the game's group and adds a MakeReminder record for each wish that has a target. The game
 * controller's method at the end supplies the inputs from its own state. Nothing is kept here
 * between calls, so each call builds the records afresh.
 */
#include "games/dino/progress/DinoPetReminders.h"

#include <cmath>
#include <string>

#include "base/Format.h"
#include "base/TimeSpan.h"
#include "framework/storage/localization/Localizator.h"
#include "games/dino/DinoConfig.h"
#include "games/dino/DinoGameState.h"
#include "games/dino/flow/DinoGameController.h"
#include "games/dino/pets/DinoController.h"
#include "shell/app/notifications/FunvaleNotificationService.h"
#include "shell/content/AppContentBase.h"

namespace Velmoor::App::Dino {

using Quarn::Engine::Localization::Localizator;

// MakeReminder handles ToEat itself and comes here for the other targets. A target without a case
// still gets a record, with the Default icon.
MenuNotificationIcon DinoPetReminders::ConvertGrowthTargetToNotificationIcon(
    GrowthTargetType target) {
  switch (target) {
    case GrowthTargetType::ToEat:
      return MenuNotificationIcon::DinoMeat;
    case GrowthTargetType::ToPlayWithBall:
      return MenuNotificationIcon::DinoBall;
    case GrowthTargetType::ToPlayWithPlant:
      return MenuNotificationIcon::DinoPlant;
    case GrowthTargetType::ToPlayWithHarp:
      return MenuNotificationIcon::DinoHarp;
    case GrowthTargetType::ToPlayWithWaterFall:
      return MenuNotificationIcon::DinoWaterfall;
    case GrowthTargetType::ToPlayWithDirtyPool:
      return MenuNotificationIcon::DinoMudBath;
    default:
      return MenuNotificationIcon::Default;
  }
}

// These are the same keys MakeReminder looks up; a new text used there has to be listed here too.
std::vector<std::string> DinoPetReminders::GetTidsForLocalizatorDetective() {
  return {HungryTitleTid, HungryMessageTid, BoredTitleTid, BoredMessageTid};
}

NotificationItem DinoPetReminders::MakeReminder(float petSeconds, GrowthTargetType target,
                                                std::int32_t offlineTimeSlowRatio,
                                                GameContentId gameId, Base::DateTime nowUtc) {
  NotificationItem item;
  item.Priority = Priority;
  item.GameID = gameId;
  // A wait past the calendar's end is held at its last day.
  double milliseconds = static_cast<double>(petSeconds) * offlineTimeSlowRatio * 1000.0;
  // A NaN, infinite or negative wait becomes zero, so the reminder is due at nowUtc. For example,
  // 90 pet seconds at ratio 4 give 90 × 4 × 1000 = 360000 ms, six minutes.
  if (!std::isfinite(milliseconds) || milliseconds < 0.0) milliseconds = 0.0;
  // The millisecond held back leaves slack for rounding in double, so the addition below stays
  // inside the calendar.
  const double room = (Base::DateTime::MaxValue() - nowUtc).TotalMilliseconds() - 1.0;
  // The last day is rebuilt from its ticks with the Utc kind, so the field is marked as UTC in
  // this branch as well.
  item.NotifyDateTimeUtc = milliseconds < room ? nowUtc.AddMilliseconds(milliseconds)
                                               : Base::DateTime(Base::DateTime::MaxValue().Ticks(),
                                                                Base::DateTimeKind::Utc);
  item.Actions = Base::Format("open_wagon={0}", std::string(GameContentIds::Name(gameId)));
  item.Flags = NotificationItemFlags::MainMenu;
  // Hunger has its own text; any other target, even one without a case above, reads as boredom and
  // differs by its icon alone.
  if (target == GrowthTargetType::ToEat) {
    item.Title = Localizator::GetString(HungryTitleTid);
    item.Message = Localizator::GetString(HungryMessageTid);
    item.MenuNotificationIcon = MenuNotificationIcon::DinoMeat;
  } else {
    item.Title = Localizator::GetString(BoredTitleTid);
    item.Message = Localizator::GetString(BoredMessageTid);
    item.MenuNotificationIcon = ConvertGrowthTargetToNotificationIcon(target);
  }
  return item;
}

void DinoPetReminders::RegisterNotificationOnDisable(
    FunvaleNotificationService& service, const AppContentBase& content,
    const std::vector<Platform::Ref<DinoController>>& dinos, std::int32_t offlineTimeSlowRatio) {
  std::vector<NextActivityStatus> nextWishes;
  nextWishes.reserve(dinos.size());
  // Empty references are skipped without leaving a gap, and the remaining wishes keep the order of
  // the list.
  for (const Platform::Ref<DinoController>& dino : dinos) {
    if (dino) nextWishes.push_back(dino->GetNextActivityStatus());
  }
  RegisterNotificationOnDisable(service, content, nextWishes, offlineTimeSlowRatio);
}

void DinoPetReminders::RegisterNotificationOnDisable(
    FunvaleNotificationService& service, const AppContentBase& content,
    const std::vector<NextActivityStatus>& nextWishes, std::int32_t offlineTimeSlowRatio) {
  // Clearing comes once and before the loop: the old records go even when no wish has a target,
  // and the new ones are not wiped.
  service.ClearNotificationGroup(content);
  // One clock reading serves all the records, so equal waits get equal due times.
  const Base::DateTime now = Base::DateTime::UtcNow();
  for (const NextActivityStatus& next : nextWishes) {
    // A plan without a repeating tail that has ended has no next wish.
    if (!next.HasTarget) continue;
    service.AddNotification(
        MakeReminder(next.Time, next.GrowthTarget, offlineTimeSlowRatio, content.ID(), now));
  }
}

// The controller's part: its dinosaurs in hatching order, its game's content and ratio.
void DinoGameController::RegisterNotificationOnDisable(FunvaleNotificationService& notifications) {
  // The locked pointer keeps the state alive during the call. Without a state or content the
  // method returns before anything is cleared, so stored records stay as they are.
  const std::shared_ptr<DinoGameState> state = _dinoGameState.lock();
  if (!state || !state->TypedContent()) return;
  // Without a config the ratio is 0, which makes each wait zero and each reminder due at the time
  // of the call.
  DinoPetReminders::RegisterNotificationOnDisable(
      notifications, *state->TypedContent(), _dinoControllers,
      _dinoConfig ? _dinoConfig->OfflineTimeSlowRatio() : 0);
}

}  // namespace Velmoor::App::Dino
