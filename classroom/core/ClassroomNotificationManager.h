#pragma once
// The classroom's section reminders: local notification records in the app's notification
// service that, when tapped, open the classroom on a section's island ("open_island=<section>").
// Each visit of a map with a level to point at re-arms the whole series from that moment: the
// classroom's pending records go and one record per configured push is added, due its days
// later, delivered between 16:00 and 21:00 local time.
//
// A push whose title or message key has no text in the current language is logged and skipped;
// the others are still added. Without the notification service or the main configuration
// nothing is added. Made by the classroom service, which outlives it. Main thread only.

#include <string>

namespace Velmoor::App::Classroom {

class ClassroomService;

class ClassroomNotificationManager {
 public:
  static constexpr int NotifyStartHour = 16;
  static constexpr int NotifyEndHour = 21;
  static constexpr int Priority = 101;
  static constexpr const char* OpenIslandAction = "open_island=";

  explicit ClassroomNotificationManager(ClassroomService& service) : _service(&service) {}

  // Removes every stored record of the classroom.
  void ClearNotifications();
  // Clears, then adds the configured pushes for the section unless they are disabled.
  void SchedulePushForSection(const std::string& sectionId);

 private:
  ClassroomService* _service;
};

}  // namespace Velmoor::App::Classroom
