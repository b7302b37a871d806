#pragma once
// The data-record base for records kept as configuration assets: filled from named-parameter
// data like DataBase, never written (WriteParameters is a Base::NotImplementedException).

#include <string_view>

#include "framework/storage/IData.h"
#include "platform/assets/ScriptableObject.h"

namespace Quarn::Data {

class ScriptableDataBase : public Platform::ScriptableObject, public virtual IData {
 public:
  ScriptableDataBase() = default;
  void WriteParameters(Serialization::NamedSerializer& serializer) override;
  void SetParameter(std::string_view name, Serialization::NamedSerializer& serializer) override;
  void Initialize() override {}
};

}  // namespace Quarn::Data
