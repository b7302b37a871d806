/*
 * Stores a JSON tree as text or as CBOR, in a file or in memory, with the format given at
 * construction choosing the encoding. Loading hands the parsed tree to the caller's reader inside
 * one try block, so a parse failure and a Base::FormatException thrown by that reader are handled
 * alike.
 */
#include "framework/storage/serialization/detail/FileSerializer.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "base/Errors.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Json.h"
#include "framework/storage/AtomicFile.h"
#include "platform/engine/Debug.h"

namespace Quarn::Serialization::detail {

namespace {

nlohmann::json FromCbor(const std::vector<std::uint8_t>& bytes) {
  try {
    return nlohmann::json::from_cbor(bytes);
  } catch (const nlohmann::json::exception& e) {
    // The library's own exception becomes Base::FormatException, the type LoadTree catches to set
    // a corrupt file aside.
    throw Base::FormatException(std::string("Malformed binary data: ") + e.what(),
                                std::current_exception());
  }
}

nlohmann::json FromText(std::string_view text) { return Base::Json::Parse(text); }

}  // namespace

void FileSerializer::Clear(const std::string& fileName) {
  // A path that cannot be examined counts as no regular file and is left alone; the removal itself
  // takes no error code and throws on failure.
  std::error_code error;
  if (std::filesystem::is_regular_file(fileName, error)) std::filesystem::remove(fileName);
}

void FileSerializer::SaveTree(const std::string& fileName, const nlohmann::ordered_json& tree) {
  if (format_ == Format::JsonText) {
    Storage::AtomicFile::WriteAllText(fileName, Base::Json::Dump(tree));
  } else {
    Storage::AtomicFile::WriteAllBytes(fileName, nlohmann::ordered_json::to_cbor(tree));
  }
}

void FileSerializer::LoadTree(const std::string& fileName, const TreeReader& read) {
  std::error_code error;
  if (!std::filesystem::exists(fileName, error)) return;
  std::optional<std::vector<std::uint8_t>> bytes;
  if (std::filesystem::is_regular_file(fileName, error)) bytes = Base::File::ReadAllBytes(fileName);
  // Raised before the try block, so a directory or an unreadable file is reported without being
  // set aside as corrupt.
  if (!bytes) throw Base::IOException("The file '" + fileName + "' cannot be read.");
  try {
    read(format_ == Format::JsonText
             ? FromText(
                   std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))
             : FromCbor(*bytes));
  } catch (const Base::FormatException& e) {
    Storage::AtomicFile::KeepCorrupt(fileName);
    if (format_ != Format::JsonText) throw;
    Platform::Debug::LogError(
        Base::Format("Error create from file {0} {1}", fileName, e.Message()));
  }
}

void FileSerializer::SerializeTree(const nlohmann::ordered_json& tree, Text& text, Bytes& bytes) {
  // Both outputs are emptied first, so that a result left from an earlier call cannot stand beside
  // the new one.
  text.reset();
  bytes.reset();
  if (format_ == Format::JsonText) {
    text = Base::Json::Dump(tree);
  } else {
    bytes = nlohmann::ordered_json::to_cbor(tree);
  }
}

void FileSerializer::DeserializeTree(const Text& text, const Bytes& bytes, const TreeReader& read) {
  if (format_ == Format::JsonText) {
    if (!text) throw Base::ArgumentNullException("text");
    read(FromText(*text));
  } else {
    if (!bytes) throw Base::ArgumentNullException("bytes");
    read(FromCbor(*bytes));
  }
}

}  // namespace Quarn::Serialization::detail
