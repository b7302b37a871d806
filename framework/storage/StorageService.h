#pragma once
// StorageService: IStorageService over the engine's preferences store (Platform::PlayerPrefs).
// Stored forms: Set/Get texts as text entries; SetInt/GetInt integer entries; SetFloat the
// invariant-culture text of the number ("2.5" whatever the device's culture; GetFloat reads it
// back invariantly, 0 for an absent or empty text, a Base::FormatException for other text);
// SetBool the texts "1" and "0" (GetBool is true exactly for "1"). Clear() empties the whole
// store, keys of other owners included. The service keeps no state beyond its layer name, so
// instances are interchangeable views of one store; it logs nothing. Main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "framework/storage/IStorageService.h"

namespace Quarn::Storage {

class StorageService : public IStorageService {
 public:
  static constexpr std::string_view YES_BOOL = "1";
  static constexpr std::string_view NO_BOOL = "0";
  // "StorageService".
  static const std::string& LogPrefix();

  StorageService() = default;

  // Text entries, except SetInt's integer entry; each takes effect in the store at once.
  void Set(std::string_view id, std::string_view val) override;
  void SetBool(std::string_view id, bool val) override;
  void SetInt(std::string_view id, std::int32_t val) override;
  void SetFloat(std::string_view id, float value) override;
  std::string Get(std::string_view id) override;
  std::int32_t GetInt(std::string_view id) override;
  // Through Get: the invariant-culture number, 0 for "", a Base::FormatException for other text.
  float GetFloat(std::string_view id) override;
  bool GetBool(std::string_view id) override;
  void Remove(std::string_view id) override;
  bool Exists(std::string_view id) override;
  // Makes the writes durable on the device now.
  void Save() override;
  // Every key of the preferences store, other owners' too.
  void Clear() override;
  void Clear(std::string_view id) override;

  const std::string& Layer() const override { return layer_; }
  void SetLayer(std::string layer) override { layer_ = std::move(layer); }
  void Initialize() override {}
  void Dispose() override {}
  std::optional<std::string> LogName() const override { return LogPrefix(); }
  std::optional<Platform::Color> LogColor() const override { return std::nullopt; }

 private:
  std::string layer_;
};

}  // namespace Quarn::Storage
