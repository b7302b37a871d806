#pragma once
// What JsonSerializer and BinarySerializer share: the file steps (replace through a temporary
// file, delete, read; a file that cannot be read into the type is kept aside as
// "<name>.corrupt" before anything replaces it) over one encoding of the data's JSON tree.

#include "framework/storage/serialization/ISerializer.h"

namespace Quarn::Serialization::detail {

class FileSerializer : public ISerializer {
 public:
  // JSON text (a file that cannot be read logs one error and gives the default) or CBOR bytes
  // (the failure reaches the caller).
  enum class Format { JsonText, Cbor };

  void Clear(const std::string& fileName) override;

 protected:
  explicit FileSerializer(Format format) : format_(format) {}

  void SaveTree(const std::string& fileName, const nlohmann::ordered_json& tree) override;
  void LoadTree(const std::string& fileName, const TreeReader& read) override;
  void SerializeTree(const nlohmann::ordered_json& tree, Text& text, Bytes& bytes) override;
  void DeserializeTree(const Text& text, const Bytes& bytes, const TreeReader& read) override;

 private:
  Format format_;
};

}  // namespace Quarn::Serialization::detail
