/*
 * Turns a save record into JSON text and back, and writes that text on worker threads. Save marks
 * the older requests as stopped and gives the new one its own worker; Run claims the saving flag,
 * builds the text, writes the save and any copy, frees the flag and then reports. Workers share
 * atomics and the file writer only, while the list of threads belongs to the caller, so Save,
 * WaitIdle and destruction must come from one thread. The server copy uses the same reader and
 * text functions directly.
 */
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
#include "framework/storage/serialization/JsonSerializer.h"
#include "games/safari/kit/ComponentData.h"
#include "games/safari/world/LocationData.h"
#include "platform/engine/Debug.h"

namespace Velmoor::App::Safari {

namespace {

// The error's message with its stack (and its inner errors').
std::string Describe(const std::exception_ptr& error) {
  return Quarn::LogUtil::ToFullErrorMessage(error, 50);
}

// An empty file comes back as an empty string, not as an error: inserting no characters sets the
// fail bit on the buffer, and only the input stream is checked.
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

float Finite(float value, int& replaced) {
  if (std::isfinite(value)) return value;
  ++replaced;
  return 0.0f;
}

}  // namespace

// Changes the record in place, so it has to run before the record is handed to the writer as
// const. A rotation of (NaN, 10, 0) becomes (0, 10, 0) and adds 1 to the result. Null objects are
// skipped, and a record without a location or object list gives 0.
int SafariSaveFile::ReplaceNonFinite(SafariStateData& data) {
  int replaced = 0;
  if (!data.LocationData || !data.LocationData->Objects) return 0;
  for (const std::shared_ptr<SafariObjectData>& object : *data.LocationData->Objects) {
    if (!object) continue;
    object->Position = {Finite(object->Position.x, replaced), Finite(object->Position.y, replaced)};
    object->Rotation = {Finite(object->Rotation.x, replaced), Finite(object->Rotation.y, replaced),
                        Finite(object->Rotation.z, replaced)};
    if (!object->Components) continue;
    for (const std::shared_ptr<SafariObjectComponentData>& component : *object->Components)
      if (const auto body = std::dynamic_pointer_cast<Rigidbody2DData>(component))
        body->velocity = {Finite(body->velocity.x, replaced), Finite(body->velocity.y, replaced)};
  }
  if (replaced > 0)
    Platform::Debug::LogWarning("The safari save held " + std::to_string(replaced) +
                                " numbers that are not finite; they are saved as 0");
  return replaced;
}

std::string SafariSaveFile::ToText(const SafariStateData& data) {
  Quarn::Serialization::JsonSerializer serializer;
  Quarn::Serialization::ISerializer::Text text;
  Quarn::Serialization::ISerializer::Bytes bytes;
  serializer.Serialize(data, text, bytes);
  if (!text) throw Base::FormatException("The safari save gave no text.");
  return *text;
}

// The first parse only checks the outermost value, so text such as "[]" or "3" is turned away
// before the serializer sees it.
std::shared_ptr<SafariStateData> SafariSaveFile::FromText(std::string_view text) {
  if (!Base::Json::Parse(text).is_object())
    throw Base::FormatException("The safari save is no JSON object.");
  Quarn::Serialization::JsonSerializer serializer;
  auto data = serializer.Deserialize<std::shared_ptr<SafariStateData>>(std::string(text), std::nullopt);
  if (!data) throw Base::FormatException("The safari save holds no record.");
  return data;
}

std::shared_ptr<SafariStateData> SafariSaveFile::DeserializeFile(const std::string& path) {
  std::error_code missing;
  // This overload does not throw on a failed check, which matters because the call stands outside
  // the try block.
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
  // A worker past its claim of the flag no longer looks at its stop token, so it finishes its
  // files; one still waiting wakes and ends.
  for (std::jthread& worker : workers_) worker.request_stop();
  // Counted here rather than on the worker, or a WaitIdle called straight after Save could read 0
  // before the thread had started.
  ++running_;
  workers_.emplace_back([this, request = std::move(request)](std::stop_token stop) {
    Run(stop, request);
    --running_;
  });
}

// On the main thread a pump is needed whenever a request may be waiting for the flag: its callback
// could not run otherwise, and the count would not fall to 0.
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
  // Shared with the callback because a stop can end this wait first; the callback then still has a
  // live mutex and flag to use when it runs later.
  auto signal = std::make_shared<Signal>();
  Quarn::Threads::EngineMainThreadDispatcher::Enqueue([signal] {
    const std::lock_guard lock(signal->mutex);
    signal->done = true;
    signal->ran.notify_all();
  });
  std::unique_lock lock(signal->mutex);
  // The result is the value of done, so it is true if the callback ran even when a stop came too.
  // Run therefore tests the token again.
  return signal->ran.wait(lock, stop, [&] { return signal->done; });
}

void SafariSaveWriter::Run(std::stop_token stop, const Request& request) {
  while (true) {
    // A newer request may have come before this worker first ran (a busy machine starts a
    // thread late): it must not take the flag and write the older state after, or over, it.
    if (stop.stop_requested()) {
      ++dropped_;
      return;
    }
    // Set afresh on each round, since a failed exchange stores the flag's current value, true, in
    // it.
    bool expected = false;
    if (saving_.compare_exchange_strong(expected, true)) {
      // A newer Save may come between the check above and the claim. The flag must be freed before
      // leaving, or later requests would wait for it without end.
      if (!stop.stop_requested()) break;
      saving_.store(false);
      ++dropped_;
      return;
    }
    if (!WaitForMainThread(stop) || stop.stop_requested()) {
      ++dropped_;
      return;
    }
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    // Nothing notifies this condition and its predicate stays false, so it is a 200 ms sleep that
    // a stop request cuts short.
    if (wake.wait_for(lock, stop, PollInterval, [] { return false; }) || stop.stop_requested()) {
      ++dropped_;
      return;
    }
  }
  // Stays false if either file fails. A request whose copy fails thus counts as dropped and skips
  // onWritten, though the save itself is already replaced.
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
  // Freed before the callback, so the next request may already be writing while onWritten runs.
  saving_.store(false);
  if (!wrote) {
    ++dropped_;
    return;
  }
  ++written_;
  // Runs outside the try block: the callback must not throw, as an exception leaving a thread's
  // function ends the process.
  if (request.onWritten) request.onWritten(request.data);
}

// ---- the server copy ------------------------------------------------------------------------

void SafariServerSerializableData::Serialize(std::optional<std::string>& stringData) {
  // Cleared first, so a missing file, an unreadable one or a failed conversion all leave the
  // caller with none.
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
