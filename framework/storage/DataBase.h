#pragma once
// The base of plain data records read from named-parameter data (CSV tables, Fon text): the
// named serializer fills the registered field or property of a parameter's name. Records are
// read, never written: WriteParameters is a Base::NotImplementedException.

#include "framework/storage/IData.h"
#include "framework/storage/serialization/INamedSerializable.h"

namespace Quarn::Data {

class DataBase : public Serialization::NamedSerializableBase, public virtual IData {
 public:
  DataBase() = default;
  void Initialize() override {}
};

}  // namespace Quarn::Data
