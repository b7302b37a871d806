#pragma once
// IStorageService: the flat key-value store behind every persisted value (stored settings, the
// binding layer's persisted view-model values). Keys are the callers' texts; values are texts,
// 32-bit integers, floats and booleans. Writes take effect at once (a following Get sees them);
// Save makes them durable now. Absent keys read as "", 0 or false. Main thread only.
//
//   auto storage = Quarn::Service::IService::Get<Quarn::Storage::IStorageService>();
//   storage->Set("Account.GameLanguage", "\"en\"");
//   storage->Save();

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/services/IService.h"

namespace Quarn::Storage {

class IStorageService : public virtual Service::IService {
 public:
  virtual void Set(std::string_view id, std::string_view val) = 0;
  virtual void SetBool(std::string_view id, bool val) = 0;
  virtual void SetInt(std::string_view id, std::int32_t val) = 0;
  virtual void SetFloat(std::string_view id, float value) = 0;
  virtual std::string Get(std::string_view id) = 0;
  virtual std::int32_t GetInt(std::string_view id) = 0;
  virtual float GetFloat(std::string_view id) = 0;
  virtual bool GetBool(std::string_view id) = 0;
  virtual void Remove(std::string_view id) = 0;
  virtual bool Exists(std::string_view id) = 0;
  virtual void Save() = 0;
  // Every key of the store.
  virtual void Clear() = 0;
  // That key only (the same as Remove).
  virtual void Clear(std::string_view id) = 0;
};

}  // namespace Quarn::Storage
