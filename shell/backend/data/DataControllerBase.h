#pragma once
// DataControllerBase<TData>: one file of a child's progress. Nothing is read before the first
// operation that needs the cache; changes are made on the cache in place and reach the file
// only through FlushBuffers (directly, or through Deserialize and the level controllers'
// GetLevelDataAndSave), which rewrites the whole file and raises Flushed once per write.
//
// The JSON serializer replaces the file through a temporary file, so a crash never leaves a torn
// save, and moves a malformed file aside as "<file>.corrupt" (logging "Error create from file
// …") before the controller starts from fresh data, so the first flush loses nothing that could
// still be rescued. A failed write propagates to the caller of FlushBuffers without Flushed and
// with the cache kept. A text from the server that cannot be read (or that holds no data)
// propagates from Deserialize and changes neither the cache nor the file. Main thread only.
//
// TData is a registered record with a public parameterless constructor.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "base/Errors.h"
#include "base/Event.h"
#include "framework/storage/serialization/BinarySerializer.h"
#include "framework/storage/serialization/ISerializer.h"
#include "shell/backend/data/IDataController.h"

namespace Velmoor::Rarerar::Data {

template <class TData>
class DataControllerBase : public IDataController, public IServerSerializableData {
 public:
  bool HasSavedData() override {
    std::error_code ignored;
    return !FileName.empty() && std::filesystem::is_regular_file(FileName, ignored);
  }
  Base::Event<>& Flushed() override { return flushed_; }

  // Keeps the path and the serializer (none: the binary one); reads nothing.
  void Initialize(std::string fileName,
                  std::shared_ptr<Quarn::Serialization::ISerializer> dataSerializer) override {
    FileName = std::move(fileName);
    Serializer = dataSerializer ? std::move(dataSerializer)
                                : std::make_shared<Quarn::Serialization::BinarySerializer>();
  }

  void Clear() override {
    Serializer->Clear(FileName);
    Cache = std::make_shared<TData>();
  }

  // Reads the file again (unflushed changes are dropped); fresh data without a readable file.
  void LoadDataToCache() override {
    Cache = Serializer->template CreateFromFile<std::shared_ptr<TData>>(FileName);
    if (!Cache) Cache = std::make_shared<TData>();
  }

  void FlushBuffers() override {
    EnsureLoaded();
    Serializer->Save(FileName, Cache);
    flushed_.Raise();
  }

  // None while no file exists, even when the cache holds unflushed changes.
  void Serialize(std::optional<std::string>& stringData) override {
    stringData.reset();
    if (!HasSavedData()) return;
    EnsureLoaded();
    Quarn::Serialization::ISerializer::Bytes bytes;
    Serializer->Serialize(Cache, stringData, bytes);
  }

  void Deserialize(const std::string& dataText) override {
    auto data = Serializer->template Deserialize<std::shared_ptr<TData>>(dataText, std::nullopt);
    if (!data) throw Base::FormatException("The save text holds no data.");
    Cache = std::move(data);
    FlushBuffers();
  }

  std::string FileName;
  std::shared_ptr<Quarn::Serialization::ISerializer> Serializer;
  std::shared_ptr<TData> Cache;

 protected:
  void EnsureLoaded() {
    if (!Cache) LoadDataToCache();
  }

 private:
  Base::Event<> flushed_;
};

}  // namespace Velmoor::Rarerar::Data
