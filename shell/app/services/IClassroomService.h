#pragma once
// What the shell needs of the classroom curriculum: whether it has saved progress, and its
// reset. The classroom registers its service under this interface.

#include "framework/core/services/IService.h"

namespace Velmoor::App::Classroom {

class IClassroomService : public virtual Quarn::Service::IService {
 public:
  virtual bool HasSavedData() = 0;
  virtual void ResetProgress() = 0;
};

}  // namespace Velmoor::App::Classroom
