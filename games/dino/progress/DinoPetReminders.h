#pragma once
// The pets' reminders: while the app is closed each dinosaur keeps its needs, and when its next
// growth target becomes due the child gets a reminder that the pet is hungry or bored; opening
// it leads to the pet game's wagon. The game controller rebuilds them each time the app's
// notification service refreshes its records while the game is open, and once more when the
// game stops: the game's stored records are replaced as a whole, one per dinosaur in hatching
// order, due at now + the pet seconds left × OfflineTimeSlowRatio. They are MainMenu records:
// they mark the wagon and never reach the device's tray. A dinosaur whose growth plan has ended
// has no next target and gets none. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "platform/engine/Object.h"
#include "shell/app/notifications/NotificationItem.h"
#include "shell/content/GameContentId.h"

namespace Velmoor::App {
class AppContentBase;
class FunvaleNotificationService;
}  // namespace Velmoor::App

namespace Velmoor::App::Dino {

class DinoController;
enum class GrowthTargetType : std::int32_t;
struct NextActivityStatus;

class DinoPetReminders {
 public:
  static constexpr std::int32_t Priority = 100;
  static constexpr const char* HungryTitleTid = "Push_Dino_Pet_Hungry_Title";
  static constexpr const char* HungryMessageTid = "Push_Dino_Pet_Hungry_Msg";
  static constexpr const char* BoredTitleTid = "Push_Dino_Pet_Bored_Title";
  static constexpr const char* BoredMessageTid = "Push_Dino_Pet_Bored_Msg";

  static MenuNotificationIcon ConvertGrowthTargetToNotificationIcon(GrowthTargetType target);
  // The four text keys, for the app's localisation check.
  static std::vector<std::string> GetTidsForLocalizatorDetective();

  // One dinosaur's reminder: due `petSeconds` × `offlineTimeSlowRatio` after `nowUtc`.
  static NotificationItem MakeReminder(float petSeconds, GrowthTargetType target,
                                       std::int32_t offlineTimeSlowRatio, GameContentId gameId,
                                       Base::DateTime nowUtc);
  // Replaces the stored records of `content`'s game with one per dinosaur.
  static void RegisterNotificationOnDisable(FunvaleNotificationService& service,
                                            const AppContentBase& content,
                                            const std::vector<Platform::Ref<DinoController>>& dinos,
                                            std::int32_t offlineTimeSlowRatio);
  // The same from each dinosaur's next wish, in hatching order.
  static void RegisterNotificationOnDisable(FunvaleNotificationService& service,
                                            const AppContentBase& content,
                                            const std::vector<NextActivityStatus>& nextWishes,
                                            std::int32_t offlineTimeSlowRatio);
};

}  // namespace Velmoor::App::Dino
