#pragma once
// What the shell needs of the classroom curriculum: whether it has saved progress, its reset, and
// the one event the menu's features follow. The classroom registers its service under this
// interface.

#include <cstdint>
#include <string>

#include "base/Event.h"
#include "framework/core/services/IService.h"

namespace Velmoor::App::Classroom {

class IClassroomService : public virtual Quarn::Service::IService {
 public:
  virtual bool HasSavedData() = 0;
  virtual void ResetProgress() = 0;
  // (level id, activity index, completed) after each activity the child finished.
  virtual Base::Event<const std::string&, std::int32_t, bool>& ActivityCompleted() = 0;
};

}  // namespace Velmoor::App::Classroom
