#pragma once
// FileStorageService: an IStorageService that keeps its whole map in memory and writes it, on
// Save, as one indented JSON object to a file of the persistent data folder ("classroom.json"):
// one member per key, a JSON string for Set, a number for SetInt and SetFloat, true or false for
// SetBool. Nothing reaches the file before Save, and every Save rewrites the file whole, through
// a temporary file, so a failed write leaves the previous file.
//
// Reading: a missing file, or one holding the JSON literal null, gives an empty store. A file
// that is no JSON object logs "Error reading FileStorageService file <name>. Exception: …" once,
// is renamed to "<name>.corrupt" so that no later Save replaces it, and the store starts empty.
// A file name that is absolute or holds a ".." segment is refused (logged): the store then stays
// in memory, reads nothing and writes nothing. Typed getters of an entry of another kind (Get of
// a number, GetInt of a text) are a Base::InvalidCastException; GetInt takes any integral number
// in range and GetFloat any number, so entries read back from the file keep working. Main thread
// only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/storage/IStorageService.h"

namespace Code::Lib::Quarn::Storage {

class FileStorageService : public ::Quarn::Storage::IStorageService {
 public:
  explicit FileStorageService(std::string fileName);
  ~FileStorageService() override;
  FileStorageService(const FileStorageService&) = delete;
  FileStorageService& operator=(const FileStorageService&) = delete;

  // In memory only, until Save.
  void Set(std::string_view id, std::string_view val) override;
  void SetBool(std::string_view id, bool val) override;
  void SetInt(std::string_view id, std::int32_t val) override;
  void SetFloat(std::string_view id, float value) override;
  // "", 0 or false for an absent key; an entry of another kind is a Base::InvalidCastException.
  std::string Get(std::string_view id) override;
  std::int32_t GetInt(std::string_view id) override;
  float GetFloat(std::string_view id) override;
  bool GetBool(std::string_view id) override;
  void Remove(std::string_view id) override;
  bool Exists(std::string_view id) override;
  // Rewrites the file whole; a failed write is logged and the entries stay for the next Save.
  void Save() override;
  // Empties the map; the file keeps its content until the next Save.
  void Clear() override;
  void Clear(std::string_view id) override;

  const std::string& FileName() const noexcept { return fileName_; }

  const std::string& Layer() const override { return layer_; }
  void SetLayer(std::string layer) override { layer_ = std::move(layer); }
  void Initialize() override {}
  void Dispose() override {}
  std::optional<Platform::Color> LogColor() const override { return std::nullopt; }

 private:
  struct Entries;
  // The persistent data folder joined with the file name, anew at each use; none when the name
  // is refused (logged). To write, the data folder is made when missing.
  std::optional<std::filesystem::path> FilePath(bool toWrite = false) const;
  void Read();

  std::unique_ptr<Entries> data_;
  std::string fileName_;
  std::string layer_;
};

}  // namespace Code::Lib::Quarn::Storage
