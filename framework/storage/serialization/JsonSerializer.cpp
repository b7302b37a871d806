#include "framework/storage/serialization/JsonSerializer.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Json.h"
#include "framework/storage/AtomicFile.h"
#include "framework/storage/serialization/detail/SaveFiles.h"
#include "platform/engine/Debug.h"

namespace Quarn::Serialization {

void JsonSerializer::Clear(const std::string& fileName) { detail::DeleteSaveFile(fileName); }

void JsonSerializer::SaveTree(const std::string& fileName, const nlohmann::json& tree) {
  Storage::AtomicFile::WriteAllText(fileName, Base::Json::Dump(tree));
}

void JsonSerializer::LoadTree(const std::string& fileName, const TreeReader& read) {
  const std::optional<std::vector<std::uint8_t>> bytes = detail::ReadSaveFile(fileName);
  if (!bytes) return;
  try {
    read(Base::Json::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())));
  } catch (const Base::FormatException& e) {
    Platform::Debug::LogError(
        Base::Format("Error create from file {0} {1}", fileName, e.Message()));
    Storage::AtomicFile::KeepCorrupt(fileName);
  }
}

void JsonSerializer::SerializeTree(const nlohmann::json& tree, Text& text, Bytes& bytes) {
  text = Base::Json::Dump(tree);
  bytes.reset();
}

void JsonSerializer::DeserializeTree(const Text& text, const Bytes&, const TreeReader& read) {
  if (!text) throw Base::ArgumentNullException("text");
  read(Base::Json::Parse(*text));
}

}  // namespace Quarn::Serialization
