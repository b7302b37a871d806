#pragma once
// Shared pieces of the storage tests: a store that records what reaches it, and the fixture
// that holds background saves until a test runs them.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/storage/IStorageService.h"
#include "platform/testing/EngineTest.h"

namespace Quarn::StorageTests {

// Texts only, as stored settings use a store; counts the writes and flushes.
class RecordingStorage final : public Storage::IStorageService {
 public:
  std::map<std::string, std::string, std::less<>> texts;
  int sets = 0;
  int saves = 0;
  int deletes = 0;

  std::optional<std::string> Text(std::string_view key) const;

  void Set(std::string_view id, std::string_view val) override;
  void SetBool(std::string_view id, bool val) override { Set(id, val ? "1" : "0"); }
  void SetInt(std::string_view id, std::int32_t val) override { Set(id, std::to_string(val)); }
  void SetFloat(std::string_view id, float value) override { Set(id, std::to_string(value)); }
  std::string Get(std::string_view id) override { return Text(id).value_or(""); }
  std::int32_t GetInt(std::string_view id) override;
  float GetFloat(std::string_view id) override;
  bool GetBool(std::string_view id) override { return Get(id) == "1"; }
  void Remove(std::string_view id) override;
  bool Exists(std::string_view id) override { return Text(id).has_value(); }
  void Save() override { ++saves; }
  void Clear() override { texts.clear(); }
  void Clear(std::string_view id) override { Remove(id); }

  const std::string& Layer() const override { return layer_; }
  void SetLayer(std::string layer) override { layer_ = std::move(layer); }
  void Dispose() override {}

 private:
  std::string layer_;
};

// The headless engine with the storage types registered, the main-thread dispatcher running and
// background saves held: Background() lists the work of the saves started, RunBackground runs
// one (the write then reaches the store in the next frame).
class StorageTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::size_t BackgroundCount() const { return background_.size(); }
  void RunBackground(std::size_t index);
  void RunAllBackground();

  std::shared_ptr<RecordingStorage> store = std::make_shared<RecordingStorage>();

 private:
  std::vector<std::function<void()>> background_;
};

}  // namespace Quarn::StorageTests
