#include "framework/storage/serialization/BinarySerializer.h"

#include "base/Errors.h"
#include "framework/storage/AtomicFile.h"
#include "framework/storage/serialization/detail/SaveFiles.h"

namespace Quarn::Serialization {

namespace {

nlohmann::json FromBytes(const std::vector<std::uint8_t>& bytes) {
  try {
    return nlohmann::json::from_cbor(bytes);
  } catch (const nlohmann::json::exception& e) {
    throw Base::FormatException(std::string("Malformed binary data: ") + e.what(),
                                std::current_exception());
  }
}

}  // namespace

void BinarySerializer::Clear(const std::string& fileName) { detail::DeleteSaveFile(fileName); }

void BinarySerializer::SaveTree(const std::string& fileName, const nlohmann::json& tree) {
  Storage::AtomicFile::WriteAllBytes(fileName, nlohmann::json::to_cbor(tree));
}

void BinarySerializer::LoadTree(const std::string& fileName, const TreeReader& read) {
  const std::optional<std::vector<std::uint8_t>> bytes = detail::ReadSaveFile(fileName);
  if (!bytes) return;
  try {
    read(FromBytes(*bytes));
  } catch (const Base::FormatException&) {
    Storage::AtomicFile::KeepCorrupt(fileName);
    throw;
  }
}

void BinarySerializer::SerializeTree(const nlohmann::json& tree, Text& text, Bytes& bytes) {
  bytes = nlohmann::json::to_cbor(tree);
  text.reset();
}

void BinarySerializer::DeserializeTree(const Text&, const Bytes& bytes, const TreeReader& read) {
  if (!bytes) throw Base::ArgumentNullException("bytes");
  read(FromBytes(*bytes));
}

}  // namespace Quarn::Serialization
