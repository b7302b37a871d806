#pragma once
// BinarySerializer: saves the same data as CBOR bytes, self-describing and compact. Files are
// replaced through a temporary file. A file whose bytes cannot be read into the type is renamed
// to "<name>.corrupt" (so no later Save replaces it) and the failure, a Base::FormatException,
// reaches the caller; so do all other failures. Stateless; any thread.

#include "framework/storage/serialization/ISerializer.h"

namespace Quarn::Serialization {

class BinarySerializer : public ISerializer {
 public:
  BinarySerializer() = default;

  void Clear(const std::string& fileName) override;

 protected:
  void SaveTree(const std::string& fileName, const nlohmann::json& tree) override;
  void LoadTree(const std::string& fileName, const TreeReader& read) override;
  void SerializeTree(const nlohmann::json& tree, Text& text, Bytes& bytes) override;
  void DeserializeTree(const Text& text, const Bytes& bytes, const TreeReader& read) override;
};

}  // namespace Quarn::Serialization
