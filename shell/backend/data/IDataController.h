#pragma once
// A saved-data controller: one file of a child's progress, read lazily into a cache, rewritten
// whole by FlushBuffers (Flushed follows every write). The account's content registry makes one
// per registered data kind and initialises it with the file and the JSON serializer. A
// controller whose data goes to the server is also an IServerSerializableData.

#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"

namespace Quarn::Serialization {
class ISerializer;
}

namespace Velmoor::Rarerar::Data {

class IDataController {
 public:
  virtual ~IDataController() = default;
  // A file exists.
  virtual bool HasSavedData() = 0;
  virtual Base::Event<>& Flushed() = 0;
  virtual void Initialize(std::string fileName,
                          std::shared_ptr<Quarn::Serialization::ISerializer> dataSerializer) = 0;
  // Fresh data in the cache; the file deleted.
  virtual void Clear() = 0;
  virtual void LoadDataToCache() = 0;
  virtual void FlushBuffers() = 0;
};

class IServerSerializableData {
 public:
  virtual ~IServerSerializableData() = default;
  // The data as text; none while no file exists.
  virtual void Serialize(std::optional<std::string>& stringData) = 0;
  // Replaces the data with the text's and flushes.
  virtual void Deserialize(const std::string& dataText) = 0;
};

}  // namespace Velmoor::Rarerar::Data
