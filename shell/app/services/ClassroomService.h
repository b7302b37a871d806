#pragma once
// The classroom's service until the curriculum is part of the app: the classroom has no saved
// progress here, so there is nothing to reset (a reset is logged as such). Made at start-up as a
// start service, reachable as IClassroomService.

#include <optional>
#include <string>

#include "framework/core/services/ServiceBase.h"
#include "shell/app/services/IClassroomService.h"

namespace Velmoor::App::Classroom {

class ClassroomService final : public Quarn::Service::ServiceBase, public IClassroomService {
 public:
  ClassroomService() = default;
  bool HasSavedData() override { return false; }
  void ResetProgress() override;
  std::optional<std::string> LogName() const override { return "ClassroomService"; }
};

}  // namespace Velmoor::App::Classroom
