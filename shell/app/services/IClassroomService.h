#pragma once
// The classroom as the shell sees it: the one event the menu's features follow. The classroom
// module registers its service under this interface; without one nothing is raised.

#include <cstdint>
#include <string>

#include "base/Event.h"
#include "framework/core/services/IService.h"

namespace Velmoor::App {

class IClassroomService : public virtual Quarn::Service::IService {
 public:
  // (level id, activity index, completed) after each activity the child finished.
  virtual Base::Event<const std::string&, std::int32_t, bool>& ActivityCompleted() = 0;
};

}  // namespace Velmoor::App
