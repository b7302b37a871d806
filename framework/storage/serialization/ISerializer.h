#pragma once
// ISerializer: one data object stored as a whole file, or as text or bytes that can travel
// elsewhere (the copy of a save sent to the backend). The data goes through its JSON form
// (registered records, see base/Json.h, with "$type" naming derived classes in base-class
// members); the implementations choose the encoding: JsonSerializer JSON text, BinarySerializer
// CBOR bytes. File names are full paths chosen by the callers; nothing is added to them.
//
//   std::shared_ptr<ISerializer> serializer = std::make_shared<JsonSerializer>();
//   auto data = serializer->CreateFromFile<std::shared_ptr<LevelData>>(path);  // none: no file
//   serializer->Save(path, data);

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/storage/serialization/detail/SaveJson.h"

namespace Quarn::Serialization {

class ISerializer {
 public:
  using Text = std::optional<std::string>;
  using Bytes = std::optional<std::vector<std::uint8_t>>;

  virtual ~ISerializer() = default;

  template <class T>
  void Save(const std::string& fileName, const T& data) {
    SaveTree(fileName, detail::ToSaveJson(data));
  }
  // T's default value (none for a class) when the file does not exist.
  template <class T>
  T CreateFromFile(const std::string& fileName) {
    T result{};
    LoadTree(fileName, [&](const nlohmann::json& tree) { result = detail::FromSaveJson<T>(tree); });
    return result;
  }
  // Deletes the file when it exists.
  virtual void Clear(const std::string& fileName) = 0;
  // Sets the form the implementation makes and leaves the other none.
  template <class T>
  void Serialize(const T& data, Text& text, Bytes& bytes) {
    SerializeTree(detail::ToSaveJson(data), text, bytes);
  }
  template <class T>
  T Deserialize(const Text& text, const Bytes& bytes) {
    T result{};
    DeserializeTree(text, bytes,
                    [&](const nlohmann::json& tree) { result = detail::FromSaveJson<T>(tree); });
    return result;
  }

 protected:
  using TreeReader = std::function<void(const nlohmann::json& tree)>;

  // Trees keep the records' member order.
  virtual void SaveTree(const std::string& fileName, const nlohmann::ordered_json& tree) = 0;
  // Hands the file's tree to `read`; nothing when the file does not exist.
  virtual void LoadTree(const std::string& fileName, const TreeReader& read) = 0;
  virtual void SerializeTree(const nlohmann::ordered_json& tree, Text& text, Bytes& bytes) = 0;
  virtual void DeserializeTree(const Text& text, const Bytes& bytes, const TreeReader& read) = 0;
};

}  // namespace Quarn::Serialization
