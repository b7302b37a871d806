/*
 * Answers a reset with a log line alone, in keeping with HasSavedData returning false.
 */
#include "shell/app/services/ClassroomService.h"

#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Classroom {

void ClassroomService::ResetProgress() {
  Quarn::LogUtil::Log(*this, "ResetProgress: the classroom has no saved progress");
}

}  // namespace Velmoor::App::Classroom
