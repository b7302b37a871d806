#pragma once
// Checked reading of the animation module's JSON documents (controllers, clips, skeletons). Every
// error is a Base::FormatException whose message starts with the place it was found, e.g.
// "controller 'Cat': layer 'Base Layer': state 'Idle': 'speed' must be a number".

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/math/Color.h"

namespace Platform::detail {

class DocumentReader {
 public:
  // `where` names the object read, for messages.
  DocumentReader(const nlohmann::json& object, std::string where);

  const nlohmann::json& Json() const noexcept { return *object_; }
  const std::string& Where() const noexcept { return where_; }
  // A reader of a nested object, named `where` + ": " + `what`.
  DocumentReader Nested(const nlohmann::json& object, std::string_view what) const;

  [[noreturn]] void Fail(std::string_view message) const;
  // Keys outside `allowed` are authoring mistakes (a misspelt key would silently do nothing).
  void AllowOnly(std::initializer_list<std::string_view> allowed) const;

  bool Has(std::string_view key) const;
  const nlohmann::json* Find(std::string_view key) const;
  std::string String(std::string_view key, std::string_view fallback = {}) const;
  std::string RequireString(std::string_view key) const;
  float Float(std::string_view key, float fallback) const;
  float RequireFloat(std::string_view key) const;
  int Int(std::string_view key, int fallback) const;
  bool Bool(std::string_view key, bool fallback) const;
  Color ColorValue(std::string_view key, const Color& fallback) const;
  // An array (empty when the key is missing); anything else fails.
  const nlohmann::json& Array(std::string_view key) const;
  // An object (empty when the key is missing); anything else fails.
  const nlohmann::json& Object(std::string_view key) const;

  // Element checks for values that are not under a key.
  float FloatOf(const nlohmann::json& value, std::string_view what) const;
  Color ColorOf(const nlohmann::json& value, std::string_view what) const;

 private:
  const nlohmann::json* object_;
  std::string where_;
};

// The text of a document, parsed; malformed text is a FormatException naming `where`.
nlohmann::json ParseDocument(std::string_view text, std::string_view where);

}  // namespace Platform::detail
