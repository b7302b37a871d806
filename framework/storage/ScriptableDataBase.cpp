/*
 * Lets the named serializer fill asset-backed records while refusing every write.
 */
#include "framework/storage/ScriptableDataBase.h"

#include "base/Errors.h"
#include "framework/storage/serialization/NamedSerializer.h"

namespace Quarn::Data {

void ScriptableDataBase::WriteParameters(Serialization::NamedSerializer&) {
  throw Base::NotImplementedException("Data assets are read from text, never written to it.");
}

void ScriptableDataBase::SetParameter(std::string_view name,
                                      Serialization::NamedSerializer& serializer) {
  // Passes the record back to the serializer, which takes it from there under the given name.
  serializer.SetParameter(*this, name);
}

}  // namespace Quarn::Data
