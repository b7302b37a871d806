#pragma once
// The safari game's location save: one SafariStateData record (the child's progress, the state to
// resume in, the location's objects) in the save file, and its level-start copy. The file form is
// compact UTF-8 JSON under the members' names; a record in a place declared for another kind
// opens with "$type": "<full name>, Safari_Game_Assembly", and reading creates only the kinds
// registered for those places. Vectors are {"x","y"(,"z")} objects, a missing member reads 0.
//
// Writing: the record is built on the main thread (all scene data is read there), then a worker
// writes its text. At most one write runs at a time (the saving flag, claimed atomically); a
// request that finds the flag taken waits, looking again every 200 ms and handing an empty
// callback to the main thread each time, and ends without writing once a newer request arrived.
// The write in progress always completes. Files are replaced through a temporary file, so a
// failed write leaves the old file whole; a level-start copy is written from the same text
// before the flag is released.
//
// Reading: a missing file gives none; an unreadable one is moved aside as "<file>.corrupt" (kept,
// never read again) with the error logged, and gives none.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "shell/app/widgets/data/DataBase.h"
#include "shell/backend/data/IDataController.h"

namespace Velmoor::App::Safari {

class LocationData;

class SafariStateData : public Rarerar::Data::DataBase {
 public:
  // The in-game state to resume in; none for a save made without one.
  std::optional<std::string> StateGUID;
  // The level set the progress belongs to (the child's currentSetID).
  std::optional<std::string> DifficultySetIndex;
  std::optional<std::vector<std::optional<std::string>>> CompletedLevels;
  std::optional<std::vector<std::optional<std::string>>> ReceivedCandies;
  std::int32_t CandiesCount = 0;
  std::int32_t CandyRewardLevel = 0;
  std::optional<std::string> Level;
  std::shared_ptr<Safari::LocationData> LocationData;
};

// The file form. Any thread.
struct SafariSaveFile {
  // The record's text; a failure is an exception.
  static std::string ToText(const SafariStateData& data);
  // A number that is not finite would be written as null, which no reader takes back, and the
  // save would be lost: such values (a scene object's broken rotation) become 0, logged. How many.
  static int ReplaceNonFinite(SafariStateData& data);
  // A failure (malformed text, a record of another kind, a "$type" naming no save kind) is an
  // exception.
  static std::shared_ptr<SafariStateData> FromText(std::string_view text);
  // The save reader: none for a missing file; an unreadable file is moved aside as
  // "<file>.corrupt", the error logged with its stack, and gives none.
  static std::shared_ptr<SafariStateData> DeserializeFile(const std::string& path);
  // Replaces the file through a temporary file; a failure is an exception.
  static void WriteText(const std::string& path, std::string_view text);
};

// The background writer of one game state. Save is called on the main thread; the waits hand
// their empty callbacks to the main thread through EngineMainThreadDispatcher. Destroying the
// writer ends waiting requests and waits for the write in progress.
class SafariSaveWriter {
 public:
  using Written = std::function<void(const std::shared_ptr<const SafariStateData>& data)>;
  struct Request {
    std::shared_ptr<const SafariStateData> data;
    std::string path;
    // Also written from the same text, before the flag is released (the level-start copy).
    std::optional<std::string> copyPath;
    // On the worker, after the write; never for a write that failed or a request superseded.
    Written onWritten;
  };

  static constexpr std::chrono::milliseconds PollInterval{200};

  // Writes the text over the file (a failure is an exception); SafariSaveFile::WriteText unless
  // a test gives its own.
  using FileWriter = std::function<void(const std::string& path, std::string_view text)>;

  SafariSaveWriter() = default;
  explicit SafariSaveWriter(FileWriter writeFile) : writeFile_(std::move(writeFile)) {}
  SafariSaveWriter(const SafariSaveWriter&) = delete;
  SafariSaveWriter& operator=(const SafariSaveWriter&) = delete;
  ~SafariSaveWriter();

  // Supersedes the request before it, then starts this one on a worker.
  void Save(Request request);
  bool SavingInProgress() const noexcept { return saving_.load(); }
  // Waits for every request to finish (tests, shutdown). Main thread: the waits' callbacks are
  // run meanwhile when `pumpMainThread` is given.
  void WaitIdle(const std::function<void()>& pumpMainThread = {});
  // Requests that wrote; requests that ended without writing (superseded or failed).
  std::int32_t WrittenCount() const noexcept { return written_.load(); }
  std::int32_t DroppedCount() const noexcept { return dropped_.load(); }

 private:
  void Run(std::stop_token stop, const Request& request);
  // Hands an empty callback to the main thread and waits until it ran; false once stopped.
  bool WaitForMainThread(const std::stop_token& stop);

  std::atomic<bool> saving_{false};
  std::atomic<std::int32_t> written_{0};
  std::atomic<std::int32_t> dropped_{0};
  std::atomic<std::int32_t> running_{0};
  FileWriter writeFile_;
  std::vector<std::jthread> workers_;
};

// The game's server save: the save file's record as text.
class SafariServerSerializableData final : public Rarerar::Data::IServerSerializableData {
 public:
  explicit SafariServerSerializableData(std::string savePath) : _savePath(std::move(savePath)) {}

  // None without a file or with an unreadable one (moved aside by the reader).
  void Serialize(std::optional<std::string>& stringData) override;
  // Replaces the save file with the text.
  void Deserialize(const std::string& dataText) override;

  const std::string& SavePath() const noexcept { return _savePath; }

 private:
  std::string _savePath;
};

}  // namespace Velmoor::App::Safari
