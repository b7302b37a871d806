#include "classroom/core/ClassroomNotificationManager.h"

namespace Velmoor::App::Classroom {

void ClassroomNotificationManager::ClearNotifications() {}

void ClassroomNotificationManager::SchedulePushForSection(const std::string& /*sectionId*/) {}

}  // namespace Velmoor::App::Classroom
