#pragma once
// The components that write and apply their own save record (the location, the scene-object
// controllers, cargo, containers, the drag component).

#include <memory>

#include "shell/app/widgets/data/DataBase.h"

namespace Velmoor::App::Safari {

class ISerializableJsonObject {
 public:
  virtual ~ISerializableJsonObject() = default;
  virtual std::shared_ptr<Rarerar::Data::DataBase> GetData() = 0;
  virtual void ApplyDataState(const std::shared_ptr<Rarerar::Data::DataBase>& data) = 0;
};

}  // namespace Velmoor::App::Safari
