#include "platform/prefs/PreferencesStore.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <ctime>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>

#include "platform/engine/Debug.h"

namespace Platform {

namespace {

namespace fs = std::filesystem;

using Value = std::variant<std::int32_t, float, std::string>;

// Stored beside each value; part of the file format.
constexpr int kKindInt = 1;
constexpr int kKindFloat = 2;
constexpr int kKindString = 3;

// WAL with synchronous=FULL. In WAL mode a commit only appends checksummed frames to the
// journal, so a process killed mid-write loses at most that uncommitted transaction (a torn
// append fails its checksum and is ignored on the next open) and never touches older values.
// NORMAL would already give that against a killed process; FULL also syncs the journal before
// each commit returns, so an acknowledged write survives a power cut or OS crash too. Writes are
// rare, so one sync per write costs nothing that matters.
constexpr const char* kConfigure = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;";
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kPut = "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";

constexpr std::string_view kMemoryOnlyPath = ":memory:";
constexpr std::string_view kLogPrefix = "PreferencesStore: ";
constexpr std::string_view kInMemory = "keeping preferences in memory until the app restarts";

enum class Outcome { Unusable, Unavailable };

struct OpenError {
  Outcome outcome;
  std::string reason;
};

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
  return text;
}

bool Present(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// SQLite binds a null pointer as NULL, so empty text needs a real pointer.
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  return sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(),
                             SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  const int size = sqlite3_column_bytes(stmt, column);
  return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size));
}

int KindOf(const Value& value) {
  switch (value.index()) {
    case 0:
      return kKindInt;
    case 1:
      return kKindFloat;
    default:
      return kKindString;
  }
}

int BindValue(sqlite3_stmt* stmt, int index, const Value& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    return sqlite3_bind_int(stmt, index, *number);
  }
  if (const auto* number = std::get_if<float>(&value)) {
    // SQLite has no NaN; NULL stands for it.
    return std::isnan(*number) ? sqlite3_bind_null(stmt, index)
                               : sqlite3_bind_double(stmt, index, static_cast<double>(*number));
  }
  return BindText(stmt, index, std::get<std::string>(value));
}

// A row whose value does not fit its kind (an edited file) reads as nothing.
std::optional<Value> ReadValue(sqlite3_stmt* stmt) {
  const int type = sqlite3_column_type(stmt, 2);
  switch (sqlite3_column_int64(stmt, 1)) {
    case kKindInt:
      if (type == SQLITE_INTEGER) {
        const std::int64_t number = sqlite3_column_int64(stmt, 2);
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
          return Value(static_cast<std::int32_t>(number));
        }
      }
      break;
    case kKindFloat:
      if (type == SQLITE_NULL) return Value(std::numeric_limits<float>::quiet_NaN());
      if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
        const double number = sqlite3_column_double(stmt, 2);
        if (std::isinf(number) || std::fabs(number) <= FLT_MAX) {
          return Value(static_cast<float>(number));
        }
      }
      break;
    case kKindString:
      if (type == SQLITE_TEXT) return Value(ColumnText(stmt, 2));
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace

struct PreferencesStore::Impl {
  fs::path path;
  mutable std::mutex mutex;
  std::map<std::string, Value, std::less<>> values;  // every value; the file is written through
  sqlite3* db = nullptr;                             // null: in memory only
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  int unreadableRows = 0;

  ~Impl() { CloseDatabase(); }

  void Start(fs::path file);
  std::optional<OpenError> TryOpen();
  std::optional<OpenError> Load();
  OpenError Failure(int rc, bool schemaStep) const;
  bool MoveAside(fs::path& aside, std::string& error) const;
  void CloseDatabase();

  // These return the error line to log once the lock is released (empty when none).
  std::string Put(std::string_view key, Value value);
  std::string Delete(std::string_view key);
  std::string DeleteAll();
  std::string Checkpoint();
  std::string Run(sqlite3_stmt* stmt, int bindResult);
  std::string FallBackToMemory(std::string_view reason);

  template <class Operation>
  void Write(Operation&& operation) {
    std::string error;
    {
      std::lock_guard lock(mutex);
      error = operation();
    }
    if (!error.empty()) Debug::LogError(error);
  }

  template <class T>
  T Get(std::string_view key, T defaultValue) const {
    std::lock_guard lock(mutex);
    auto found = values.find(key);
    if (found != values.end()) {
      if (const auto* value = std::get_if<T>(&found->second)) return *value;
    }
    return defaultValue;
  }
};

void PreferencesStore::Impl::Start(fs::path file) {
  std::error_code ec;
  // Absolute, so SQLite never reads the name as ":memory:" or a URI.
  path = fs::absolute(file, ec);
  if (ec) path = std::move(file);
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  if (ec) {
    Debug::LogError(std::string(kLogPrefix) + "cannot create the folder of " + Quoted(path) + " (" +
                    ec.message() + "); " + std::string(kInMemory));
    return;
  }

  std::optional<OpenError> error = TryOpen();
  if (error && error->outcome == Outcome::Unusable) {
    CloseDatabase();
    values.clear();
    fs::path aside;
    std::string moveError;
    if (!MoveAside(aside, moveError)) {
      Debug::LogError(std::string(kLogPrefix) + Quoted(path) +
                      " is not a usable preferences database (" + error->reason +
                      ") and could not be moved aside (" + moveError + "); " +
                      std::string(kInMemory));
      return;
    }
    Debug::LogError(std::string(kLogPrefix) + Quoted(path) +
                    " is not a usable preferences database (" + error->reason + "); moved it to " +
                    Quoted(aside) + " and started a fresh store");
    error = TryOpen();
  }
  if (error) {
    CloseDatabase();
    values.clear();
    Debug::LogError(std::string(kLogPrefix) + "cannot open " + Quoted(path) + " (" + error->reason +
                    "); " + std::string(kInMemory));
    return;
  }
  if (unreadableRows > 0) {
    Debug::LogError(std::string(kLogPrefix) + "ignored " + std::to_string(unreadableRows) +
                    " unreadable entries in " + Quoted(path));
  }
}

std::optional<OpenError> PreferencesStore::Impl::TryOpen() {
  unreadableRows = 0;
  int rc = sqlite3_open_v2(
      path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) return Failure(rc, false);
  // Until the file has passed the checks, nothing may change it: closing would otherwise
  // checkpoint into it and delete its journal.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db, 2000);

  // The first read of the file: a non-database shows here.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc != SQLITE_OK) return Failure(rc, false);
  rc = sqlite3_step(check);
  const std::string verdict = rc == SQLITE_ROW ? ColumnText(check, 0) : std::string();
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW) return Failure(rc, false);
  if (verdict != "ok") return OpenError{Outcome::Unusable, "quick_check: " + verdict};

  // Another program's database is not ours to add a table to.
  sqlite3_stmt* probe = nullptr;
  rc = sqlite3_prepare_v2(db,
                          "SELECT (SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND "
                          "name = 'prefs'), (SELECT count(*) FROM sqlite_schema)",
                          -1, &probe, nullptr);
  if (rc != SQLITE_OK) return Failure(rc, false);
  rc = sqlite3_step(probe);
  const bool hasTable = rc == SQLITE_ROW && sqlite3_column_int64(probe, 0) > 0;
  const bool hasOthers = rc == SQLITE_ROW && sqlite3_column_int64(probe, 1) > 0;
  sqlite3_finalize(probe);
  if (rc != SQLITE_ROW) return Failure(rc, false);
  if (!hasTable && hasOthers) {
    return OpenError{Outcome::Unusable, "it holds other data than preferences"};
  }
  if (hasTable) {
    // A "prefs" table of another shape fails here with SQLITE_ERROR.
    sqlite3_stmt* shape = nullptr;
    rc = sqlite3_prepare_v2(db, kSelectAll, -1, &shape, nullptr);
    sqlite3_finalize(shape);
    if (rc != SQLITE_OK) return Failure(rc, true);
  }

  rc = sqlite3_exec(db, kConfigure, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Failure(rc, false);
  rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Failure(rc, true);
  for (auto [sql, stmt] : {std::pair{kPut, &put}, {kDelete, &remove}, {kDeleteAll, &removeAll}}) {
    rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    if (rc != SQLITE_OK) return Failure(rc, true);
  }
  if (auto error = Load()) return error;
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return std::nullopt;
}

std::optional<OpenError> PreferencesStore::Impl::Load() {
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &select, nullptr);
  if (rc != SQLITE_OK) return Failure(rc, true);
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    std::optional<Value> value;
    if (sqlite3_column_type(select, 0) == SQLITE_TEXT) value = ReadValue(select);
    if (value) {
      values.insert_or_assign(ColumnText(select, 0), std::move(*value));
    } else {
      ++unreadableRows;
    }
  }
  sqlite3_finalize(select);
  if (rc != SQLITE_DONE) {
    values.clear();
    return Failure(rc, false);
  }
  return std::nullopt;
}

OpenError PreferencesStore::Impl::Failure(int rc, bool schemaStep) const {
  const int primary = rc & 0xff;
  const bool unusable = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ||
                        (schemaStep && primary == SQLITE_ERROR);
  return OpenError{unusable ? Outcome::Unusable : Outcome::Unavailable,
                   db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

// The companions go along under the new name, so the moved files still open together, and so
// that a stale journal can never be replayed into the fresh database.
bool PreferencesStore::Impl::MoveAside(fs::path& aside, std::string& error) const {
  const std::string base = path.string() + ".corrupt-" + Timestamp();
  auto taken = [](const std::string& name) {
    return Present(name) || Present(name + "-wal") || Present(name + "-shm");
  };
  std::string target = base;
  for (int n = 1; taken(target); ++n) target = base + "-" + std::to_string(n);
  aside = target;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path from = path.string() + suffix;
    if (*suffix != '\0' && !Present(from)) continue;
    std::error_code ec;
    fs::rename(from, target + suffix, ec);
    if (ec) {
      error = "moving " + Quoted(from) + ": " + ec.message();
      return false;
    }
  }
  return true;
}

void PreferencesStore::Impl::CloseDatabase() {
  for (sqlite3_stmt** stmt : {&put, &remove, &removeAll}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db != nullptr) {
    sqlite3_close_v2(db);
    db = nullptr;
  }
}

std::string PreferencesStore::Impl::Put(std::string_view key, Value value) {
  std::string error;
  if (db != nullptr) {
    int rc = BindText(put, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(put, 2, KindOf(value));
    if (rc == SQLITE_OK) rc = BindValue(put, 3, value);
    error = Run(put, rc);
  }
  values.insert_or_assign(std::string(key), std::move(value));
  return error;
}

std::string PreferencesStore::Impl::Delete(std::string_view key) {
  std::string error;
  if (db != nullptr) error = Run(remove, BindText(remove, 1, key));
  auto found = values.find(key);
  if (found != values.end()) values.erase(found);
  return error;
}

std::string PreferencesStore::Impl::DeleteAll() {
  std::string error;
  if (db != nullptr) error = Run(removeAll, SQLITE_OK);
  values.clear();
  return error;
}

std::string PreferencesStore::Impl::Checkpoint() {
  if (db == nullptr) return {};
  const int rc =
      sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  // Busy only means another connection is checkpointing; the journal stays durable meanwhile.
  if (rc == SQLITE_OK || rc == SQLITE_BUSY) return {};
  return FallBackToMemory(sqlite3_errmsg(db));
}

std::string PreferencesStore::Impl::Run(sqlite3_stmt* stmt, int bindResult) {
  const int rc = bindResult == SQLITE_OK ? sqlite3_step(stmt) : bindResult;
  std::string reason;
  if (rc != SQLITE_DONE) reason = sqlite3_errmsg(db);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE ? std::string() : FallBackToMemory(reason);
}

// Every failed write takes the same road: the cache already holds every value, so dropping the
// file keeps reads right, and the file keeps its last good state.
std::string PreferencesStore::Impl::FallBackToMemory(std::string_view reason) {
  CloseDatabase();
  return std::string(kLogPrefix) + "cannot write " + Quoted(path) + " (" + std::string(reason) +
         "); " + std::string(kInMemory);
}

PreferencesStore::PreferencesStore(std::filesystem::path file) : impl_(std::make_unique<Impl>()) {
  if (file.native() == kMemoryOnlyPath) {
    impl_->path = std::move(file);
    return;
  }
  impl_->Start(std::move(file));
}

PreferencesStore::~PreferencesStore() = default;

void PreferencesStore::SetInt(std::string_view key, std::int32_t value) {
  impl_->Write([&] { return impl_->Put(key, Value(value)); });
}

void PreferencesStore::SetFloat(std::string_view key, float value) {
  impl_->Write([&] { return impl_->Put(key, Value(value)); });
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
  impl_->Write([&] { return impl_->Put(key, Value(std::string(value))); });
}

std::int32_t PreferencesStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  return impl_->Get(key, defaultValue);
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
  return impl_->Get(key, defaultValue);
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return impl_->Get(key, std::string(defaultValue));
}

bool PreferencesStore::HasKey(std::string_view key) const {
  std::lock_guard lock(impl_->mutex);
  return impl_->values.find(key) != impl_->values.end();
}

void PreferencesStore::DeleteKey(std::string_view key) {
  impl_->Write([&] { return impl_->Delete(key); });
}

void PreferencesStore::DeleteAll() {
  impl_->Write([&] { return impl_->DeleteAll(); });
}

void PreferencesStore::Save() {
  impl_->Write([&] { return impl_->Checkpoint(); });
}

std::vector<std::string> PreferencesStore::Keys() const {
  std::lock_guard lock(impl_->mutex);
  std::vector<std::string> keys;
  keys.reserve(impl_->values.size());
  for (const auto& entry : impl_->values) keys.push_back(entry.first);
  return keys;
}

}  // namespace Platform
