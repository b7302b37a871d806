#pragma once
// A text or binary file as an asset (.txt, .json, .bytes, .csv in the resources or a bundle):
// its name, its bytes, and those bytes as text.

#include <cstdint>
#include <span>
#include <string>

#include "platform/engine/Object.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class TextAsset final : public Object {
 public:
  TextAsset() = default;
  // A text asset made by code around `text` (no file behind it).
  explicit TextAsset(std::string text) : data_(std::move(text)) {}

  // The bytes as text (UTF-8 is not checked; a byte-order mark is kept).
  const std::string& Text() const noexcept { return data_; }
  std::span<const std::uint8_t> Bytes() const noexcept {
    return {reinterpret_cast<const std::uint8_t*>(data_.data()), data_.size()};
  }
  std::string ToString() const { return data_; }

 private:
  friend void RegisterAssetTypes(Base::Reflection::Registry& registry);
  std::string data_;
};

}  // namespace Platform
