#pragma once
// The classroom's section reminders. Not built yet: nothing is scheduled or cleared. Made by the
// classroom service, which outlives it. Main thread only.

#include <string>

namespace Velmoor::App::Classroom {

class ClassroomService;

class ClassroomNotificationManager {
 public:
  explicit ClassroomNotificationManager(ClassroomService& service) : _service(&service) {}

  void ClearNotifications();
  void SchedulePushForSection(const std::string& sectionId);

 private:
  [[maybe_unused]] ClassroomService* _service;
};

}  // namespace Velmoor::App::Classroom
