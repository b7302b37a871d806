#pragma once
// A container that saves its cargo (as GUIDs) and its own state in a record of kind TData, and
// restores them; after a restore the cargo is re-announced and re-sorted at the next step.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/safari/kit/ISerializableJsonObject.h"
#include "games/safari/world/BaseContainer.h"
#include "games/safari/world/CargoData.h"

namespace Velmoor::App::Safari {

class SerializableContainerBase : public BaseContainer, public ISerializableJsonObject {
 protected:
  SerializableContainerBase() = default;

  // The base record: Type, the three cargo lists and enabled.
  void WriteBaseData(BaseContainerData& data, const std::string& typeName) const;
  void ReadBaseData(const BaseContainerData& data);
  // The live cargo of the GUIDs; misses are logged and skipped.
  static std::vector<Platform::Ref<Cargo>> FindCargo(const std::vector<std::string>& guids);
  static Platform::Ref<Cargo> FindCargo(const std::string& guid);
  static std::vector<std::string> GuidsOf(const std::vector<Platform::Ref<Cargo>>& cargo);
};

template <class TData>
class SerializableContainer : public SerializableContainerBase {
  static_assert(std::is_base_of_v<BaseContainerData, TData>);

 public:
  virtual void WriteSerializationData(TData& data) = 0;
  virtual void ReadSerializationData(const TData& data) = 0;

 protected:
  SerializableContainer() = default;
};

}  // namespace Velmoor::App::Safari
