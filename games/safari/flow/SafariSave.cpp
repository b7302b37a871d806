#include "games/safari/flow/SafariSave.h"

#include <cmath>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/Errors.h"
#include "base/Json.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "framework/storage/AtomicFile.h"
#include "framework/storage/serialization/detail/SaveJson.h"
#include "platform/engine/Debug.h"

namespace Velmoor::App::Safari {

namespace {

// The error's message with its stack (and its inner errors').
std::string Describe(const std::exception_ptr& error) {
  return Quarn::LogUtil::ToFullErrorMessage(error, 50);
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Base::IOException("Cannot open " + path);
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) throw Base::IOException("Cannot read " + path);
  return buffer.str();
}

}  // namespace

// ---- the file form --------------------------------------------------------------------------

namespace {

// A number that is not finite would be written as null, which no reader takes back: the save
// would be lost. Such a value (a scene object's broken rotation) is saved as 0 instead.
int ReplaceNonFinite(nlohmann::json& json) {
  int replaced = 0;
  if (json.is_number_float() && !std::isfinite(json.get<double>())) {
    json = 0.0;
    return 1;
  }
  if (json.is_structured())
    for (nlohmann::json& child : json) replaced += ReplaceNonFinite(child);
  return replaced;
}

}  // namespace

std::string SafariSaveFile::ToText(const SafariStateData& data) {
  nlohmann::json tree = Quarn::Serialization::detail::ToSaveJson(data);
  if (const int replaced = ReplaceNonFinite(tree); replaced > 0)
    Platform::Debug::LogWarning("The safari save held " + std::to_string(replaced) +
                                " numbers that are not finite; they are saved as 0");
  return Base::Json::Dump(tree);
}

std::shared_ptr<SafariStateData> SafariSaveFile::FromText(std::string_view text) {
  const nlohmann::json tree = Base::Json::Parse(text);
  if (!tree.is_object()) throw Base::FormatException("The safari save is no JSON object.");
  auto data = Quarn::Serialization::detail::FromSaveJson<std::shared_ptr<SafariStateData>>(tree);
  if (!data) throw Base::FormatException("The safari save holds no record.");
  return data;
}

std::shared_ptr<SafariStateData> SafariSaveFile::DeserializeFile(const std::string& path) {
  std::error_code missing;
  if (!std::filesystem::exists(path, missing)) return nullptr;
  try {
    return FromText(ReadAll(path));
  } catch (...) {
    const std::string error = Describe(std::current_exception());
    // Moved aside rather than deleted: a save that fails to read may still be recovered.
    const auto kept = Quarn::Storage::AtomicFile::KeepCorrupt(path);
    Platform::Debug::LogError("Can't read the safari save " + path +
                              (kept ? " (kept as " + kept->string() + ")" : std::string()) + ": " +
                              error);
    return nullptr;
  }
}

void SafariSaveFile::WriteText(const std::string& path, std::string_view text) {
  Quarn::Storage::AtomicFile::WriteAllText(path, text);
}

// ---- the writer -----------------------------------------------------------------------------

SafariSaveWriter::~SafariSaveWriter() {
  for (std::jthread& worker : workers_) worker.request_stop();
  workers_.clear();  // joins: waiting requests end, a write in progress completes
}

void SafariSaveWriter::Save(Request request) {
  // Finished workers are dropped; the newest request supersedes every one before it.
  std::erase_if(workers_, [](const std::jthread& worker) { return !worker.joinable(); });
  for (std::jthread& worker : workers_) worker.request_stop();
  ++running_;
  workers_.emplace_back([this, request = std::move(request)](std::stop_token stop) {
    Run(stop, request);
    --running_;
  });
}

void SafariSaveWriter::WaitIdle(const std::function<void()>& pumpMainThread) {
  while (running_.load() > 0) {
    if (pumpMainThread) pumpMainThread();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  workers_.clear();
}

bool SafariSaveWriter::WaitForMainThread(const std::stop_token& stop) {
  struct Signal {
    std::mutex mutex;
    std::condition_variable_any ran;
    bool done = false;
  };
  auto signal = std::make_shared<Signal>();
  Quarn::Threads::EngineMainThreadDispatcher::Enqueue([signal] {
    const std::lock_guard lock(signal->mutex);
    signal->done = true;
    signal->ran.notify_all();
  });
  std::unique_lock lock(signal->mutex);
  return signal->ran.wait(lock, stop, [&] { return signal->done; });
}

void SafariSaveWriter::Run(std::stop_token stop, const Request& request) {
  while (true) {
    bool expected = false;
    if (saving_.compare_exchange_strong(expected, true)) break;
    if (!WaitForMainThread(stop) || stop.stop_requested()) {
      ++dropped_;
      return;
    }
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    if (wake.wait_for(lock, stop, PollInterval, [] { return false; }) || stop.stop_requested()) {
      ++dropped_;
      return;
    }
  }
  bool wrote = false;
  try {
    const std::string text = SafariSaveFile::ToText(*request.data);
    const FileWriter& write = writeFile_ ? writeFile_ : FileWriter(&SafariSaveFile::WriteText);
    write(request.path, text);
    // From the very bytes just written, while no other write can replace the save.
    if (request.copyPath) write(*request.copyPath, text);
    wrote = true;
  } catch (...) {
    Platform::Debug::LogError("Can't write the safari save " + request.path + ": " +
                              Describe(std::current_exception()));
  }
  saving_.store(false);
  if (!wrote) {
    ++dropped_;
    return;
  }
  ++written_;
  if (request.onWritten) request.onWritten(request.data);
}

// ---- the server copy ------------------------------------------------------------------------

void SafariServerSerializableData::Serialize(std::optional<std::string>& stringData) {
  stringData.reset();
  const std::shared_ptr<SafariStateData> data = SafariSaveFile::DeserializeFile(_savePath);
  if (!data) return;
  try {
    stringData = SafariSaveFile::ToText(*data);
  } catch (...) {
    Quarn::LogUtil::LogError(Describe(std::current_exception()));
  }
}

void SafariServerSerializableData::Deserialize(const std::string& dataText) {
  SafariSaveFile::WriteText(_savePath, dataText);
}

}  // namespace Velmoor::App::Safari
