/*
 * Implements the in-memory store and lets tests run background saves by hand. SetUp installs a
 * starter that queues the work of a save instead of running it; a test then runs entries by index,
 * and the resulting write waits in the dispatcher until Step(). TearDown goes in the reverse
 * direction: pending writes, starter, queued work, engine.
 */
#include "tests/framework/storage/StorageTestSupport.h"

#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "framework/storage/StoredSetting.h"
#include "tests/framework/storage/StorageTestTypes.h"

namespace Quarn::StorageTests {

std::optional<std::string> RecordingStorage::Text(std::string_view key) const {
  auto it = texts.find(key);
  if (it == texts.end()) return std::nullopt;
  return it->second;
}

void RecordingStorage::Set(std::string_view id, std::string_view val) {
  ++sets;
  texts.insert_or_assign(std::string(id), std::string(val));
}

std::int32_t RecordingStorage::GetInt(std::string_view id) {
  auto text = Text(id);
  return text ? std::stoi(*text) : 0;
}

float RecordingStorage::GetFloat(std::string_view id) {
  auto text = Text(id);
  return text ? std::stof(*text) : 0.0f;
}

void RecordingStorage::Remove(std::string_view id) {
  auto it = texts.find(id);
  if (it == texts.end()) return;
  ++deletes;
  texts.erase(it);
}

void StorageTest::SetUp() {
  EngineTest::SetUp();
  Register();
  Threads::EngineMainThreadDispatcher::Instance();
  Engine::Settings::BackgroundSaves::SetStarter(
      [this](std::function<void()> work) { background_.push_back(std::move(work)); });
}

void StorageTest::TearDown() {
  Step();  // writes a test handed to the dispatcher do not reach the next test
  // The starter captures this fixture, so it must be gone before the fixture is destroyed.
  Engine::Settings::BackgroundSaves::SetStarter(nullptr);
  background_.clear();
  EngineTest::TearDown();
}

void StorageTest::RunBackground(std::size_t index) {
  // The work is moved out before it runs, so it may queue further saves even if the vector
  // reallocates. The empty function left behind keeps the other indexes valid and makes a second
  // run do nothing.
  std::function<void()> work = std::move(background_.at(index));
  background_[index] = [] {};
  work();
}

void StorageTest::RunAllBackground() {
  // The size is read again on each pass, so work queued by the loop itself is run too.
  for (std::size_t i = 0; i < background_.size(); ++i) RunBackground(i);
}

}  // namespace Quarn::StorageTests
