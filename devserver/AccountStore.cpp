/*
 * Keeps accounts in one SQLite connection, opened by the constructor and closed by the destructor.
 * The methods build a short-lived Statement for each query, bind its values in placeholder order
 * and step it; a failed prepare or step throws std::runtime_error. Users are known by their row
 * id, which the other per-user tables repeat as user_id without foreign keys, so DeactivateUser
 * and DeleteUser clear those tables one by one. No transaction is opened here: in a method with
 * several statements, each one takes effect by itself, in the order written.
 */
#include "devserver/AccountStore.h"

#include <sqlite3.h>

#include <openssl/rand.h>

#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Hash.h"
#include "devserver/Database.h"

namespace Devserver {

namespace {

// One prepared statement with its bound values, finalised when it goes out of scope.
class Statement {
 public:
  // The length is passed along, so the view need not end in a zero. Only the first statement of
  // the text is compiled, which is why the table list goes through Execute instead. When preparing
  // fails, SQLite leaves stmt_ null, so the throw leaves nothing to finalise.
  Statement(sqlite3* db, std::string_view sql) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) !=
        SQLITE_OK)
      throw std::runtime_error(std::string("devserver database: ") + sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Fills the next placeholder. SQLite counts placeholders from 1 and index_ is raised before use,
  // so chained calls must follow the order of the question marks. SQLITE_TRANSIENT makes SQLite
  // copy the text, so the caller's string may go away before Step.
  Statement& Bind(const std::string& text) {
    sqlite3_bind_text(stmt_, ++index_, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(std::int64_t number) {
    sqlite3_bind_int64(stmt_, ++index_, number);
    return *this;
  }
  // True while a row is there.
  bool Step() {
    // A SELECT gives one row for each call until it is done; an INSERT, UPDATE or DELETE does its
    // work in a single call and returns false.
    const int code = sqlite3_step(stmt_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("devserver database: ") +
                             sqlite3_errmsg(sqlite3_db_handle(stmt_)));
  }
  // Columns count from 0, unlike placeholders. Int and Text are meant for the row that the last
  // Step reported.
  std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
  std::string Text(int column) const {
    // SQL NULL arrives as a null pointer and becomes an empty string, as for a user whose email is
    // NULL.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text != nullptr ? std::string(text) : std::string();
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int index_ = 0;
};

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& file) {
  db_ = OpenDatabase(file);
  // Runs at each start: tables that exist are left as they are, so editing a column here does not
  // change a database file made earlier. AUTOINCREMENT keeps the id of a deleted user from being
  // given to a new one.
  Execute(
      "CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY AUTOINCREMENT, email TEXT);"
      "CREATE TABLE IF NOT EXISTS installs (install_id TEXT PRIMARY KEY, user_id INTEGER NOT "
      "NULL);"
      "CREATE TABLE IF NOT EXISTS refresh_tokens (digest TEXT PRIMARY KEY, user_id INTEGER NOT "
      "NULL, install_id TEXT NOT NULL);"
      "CREATE TABLE IF NOT EXISTS access_tokens (digest TEXT PRIMARY KEY, user_id INTEGER NOT "
      "NULL, install_id TEXT NOT NULL, expires_at INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS challenges (session TEXT PRIMARY KEY, user_name TEXT NOT NULL, "
      "email TEXT NOT NULL, code_digest TEXT NOT NULL, user_id INTEGER NOT NULL, install_id TEXT "
      "NOT NULL);"
      "CREATE TABLE IF NOT EXISTS shared_emails (user_id INTEGER NOT NULL, window_id TEXT NOT "
      "NULL, email TEXT NOT NULL);"
      "CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL);"
      "CREATE TABLE IF NOT EXISTS user_records (user_id INTEGER PRIMARY KEY, record TEXT NOT NULL);"
      "CREATE TABLE IF NOT EXISTS custom_properties (user_id INTEGER NOT NULL, name TEXT NOT NULL, "
      "value TEXT NOT NULL, PRIMARY KEY (user_id, name));"
      "CREATE TABLE IF NOT EXISTS custom_property_times (user_id INTEGER PRIMARY KEY, "
      "updated TEXT NOT NULL);"
      "CREATE TABLE IF NOT EXISTS user_properties (user_id INTEGER PRIMARY KEY, record TEXT NOT "
      "NULL);"
      "CREATE TABLE IF NOT EXISTS comments (user_id INTEGER NOT NULL, record TEXT NOT NULL);");
}

// sqlite3_close succeeds only once the statements are finalised; this holds because each Statement
// is local to the method that uses it.
AccountStore::~AccountStore() { sqlite3_close(db_); }

// sqlite3_exec runs a whole list of statements separated by semicolons, and takes no bound values,
// so it suits fixed text only.
void AccountStore::Execute(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    // The message belongs to SQLite; it is copied before being freed so that the exception can
    // carry it.
    const std::string message = error != nullptr ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("devserver database: " + message);
  }
}

std::int64_t AccountStore::UserForInstall(const std::string& installId) {
  Statement find(db_, "SELECT user_id FROM installs WHERE install_id = ?");
  if (find.Bind(installId).Step()) return find.Int(0);
  Statement add(db_, "INSERT INTO users (email) VALUES (NULL)");
  add.Step();
  // Read before MoveInstall, whose own insert would replace the connection's last row id.
  const std::int64_t user = sqlite3_last_insert_rowid(db_);
  MoveInstall(installId, user);
  return user;
}

// install_id is the primary key, so REPLACE drops the previous owner's row: an install has one
// user at a time, while a user may have several installs. The previous user's own row stays.
void AccountStore::MoveInstall(const std::string& installId, std::int64_t userId) {
  Statement(db_, "INSERT OR REPLACE INTO installs (install_id, user_id) VALUES (?, ?)")
      .Bind(installId)
      .Bind(userId)
      .Step();
}

// An unknown user and a user without an e-mail both give an empty string.
std::string AccountStore::EmailOf(std::int64_t userId) {
  Statement find(db_, "SELECT email FROM users WHERE id = ?");
  return find.Bind(userId).Step() ? find.Text(0) : std::string();
}

// The column is not unique, so several users may hold the same e-mail; the lowest id, the earliest
// account, wins. The comparison is exact, letter case included, and rows with a NULL email do not
// match.
std::optional<std::int64_t> AccountStore::UserWithEmail(const std::string& email) {
  Statement find(db_, "SELECT id FROM users WHERE email = ? ORDER BY id LIMIT 1");
  if (find.Bind(email).Step()) return find.Int(0);
  return std::nullopt;
}

void AccountStore::SetEmail(std::int64_t userId, const std::string& email) {
  Statement(db_, "UPDATE users SET email = ? WHERE id = ?").Bind(email).Bind(userId).Step();
}

// A plain INSERT on a primary key: adding a digest that is already there throws instead of
// changing its owner.
void AccountStore::AddRefreshToken(const std::string& digest, const TokenOwner& owner) {
  Statement(db_, "INSERT INTO refresh_tokens (digest, user_id, install_id) VALUES (?, ?, ?)")
      .Bind(digest)
      .Bind(owner.userId)
      .Bind(owner.installId)
      .Step();
}

std::optional<TokenOwner> AccountStore::TakeRefreshToken(const std::string& digest) {
  Statement find(db_, "SELECT user_id, install_id FROM refresh_tokens WHERE digest = ?");
  if (!find.Bind(digest).Step()) return std::nullopt;
  // The owner is copied out before the row is deleted; a second call with the same digest then
  // finds nothing.
  TokenOwner owner{find.Int(0), find.Text(1)};
  Statement(db_, "DELETE FROM refresh_tokens WHERE digest = ?").Bind(digest).Step();
  return owner;
}

void AccountStore::AddAccessToken(const std::string& digest, const TokenOwner& owner,
                                  std::int64_t expiresAt) {
  Statement(
      db_,
      "INSERT INTO access_tokens (digest, user_id, install_id, expires_at) VALUES (?, ?, ?, ?)")
      .Bind(digest)
      .Bind(owner.userId)
      .Bind(owner.installId)
      .Bind(expiresAt)
      .Step();
}

std::optional<TokenOwner> AccountStore::FindAccessToken(const std::string& digest,
                                                        std::int64_t now) {
  // Clears the expired tokens of all users first, so whatever the search finds is still valid. A
  // token with expires_at 1000 is found at now 999 and gone at now 1000; both values must use the
  // same unit and starting point.
  Statement(db_, "DELETE FROM access_tokens WHERE expires_at <= ?").Bind(now).Step();
  Statement find(db_, "SELECT user_id, install_id FROM access_tokens WHERE digest = ?");
  if (!find.Bind(digest).Step()) return std::nullopt;
  return TokenOwner{find.Int(0), find.Text(1)};
}

// The session is the primary key, so a second challenge for the same session throws until
// RemoveChallenge has cleared the first.
void AccountStore::AddChallenge(const Challenge& c) {
  Statement(db_,
            "INSERT INTO challenges (session, user_name, email, code_digest, user_id, install_id) "
            "VALUES (?, ?, ?, ?, ?, ?)")
      .Bind(c.session)
      .Bind(c.userName)
      .Bind(c.email)
      .Bind(c.codeDigest)
      .Bind(c.owner.userId)
      .Bind(c.owner.installId)
      .Step();
}

// Session and user name must both match. The row is only read, so the challenge can be looked up
// again until RemoveChallenge is called.
std::optional<Challenge> AccountStore::FindChallenge(const std::string& session,
                                                     const std::string& userName) {
  Statement find(db_,
                 "SELECT email, code_digest, user_id, install_id FROM challenges "
                 "WHERE session = ? AND user_name = ?");
  if (!find.Bind(session).Bind(userName).Step()) return std::nullopt;
  // The values follow the field order of Challenge and, in the inner braces, of TokenOwner;
  // reordering either struct means reordering them here.
  return Challenge{session, userName, find.Text(0), find.Text(1), {find.Int(2), find.Text(3)}};
}

void AccountStore::RemoveChallenge(const std::string& session) {
  Statement(db_, "DELETE FROM challenges WHERE session = ?").Bind(session).Step();
}

void AccountStore::AddComment(std::int64_t userId, const std::string& record) {
  Statement(db_, "INSERT INTO comments (user_id, record) VALUES (?, ?)")
      .Bind(userId)
      .Bind(record)
      .Step();
}

std::vector<std::string> AccountStore::Comments(std::int64_t userId) {
  Statement find(db_, "SELECT record FROM comments WHERE user_id = ? ORDER BY rowid");
  // Bound once, outside the loop, because each Bind moves on to the next placeholder. Rows then
  // come back in the order they were added.
  find.Bind(userId);
  std::vector<std::string> records;
  while (find.Step()) records.push_back(find.Text(0));
  return records;
}

// The table has no key, so sharing the same address twice for one window keeps two rows.
void AccountStore::AddSharedEmail(std::int64_t userId, const std::string& windowId,
                                  const std::string& email) {
  Statement(db_, "INSERT INTO shared_emails (user_id, window_id, email) VALUES (?, ?, ?)")
      .Bind(userId)
      .Bind(windowId)
      .Bind(email)
      .Step();
}

// The stored secret is returned whenever there is one, so it stays the same across restarts with
// the same file; an in-memory database makes a new one for each store.
std::string AccountStore::Secret() {
  Statement find(db_, "SELECT value FROM settings WHERE name = 'token_secret'");
  if (find.Step()) return find.Text(0);
  std::vector<std::uint8_t> bytes(32);
  // RAND_bytes returns 1 only on success; anything else throws before a secret without real
  // randomness could be stored.
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
    throw std::runtime_error("devserver: no random bytes for the token secret");
  const std::string secret = Base::Hash::ToHex(bytes);
  Statement(db_, "INSERT INTO settings (name, value) VALUES ('token_secret', ?)")
      .Bind(secret)
      .Step();
  return secret;
}

// No value means that no record was ever stored or that it was removed, which differs from a
// stored empty text.
std::optional<std::string> AccountStore::UserRecord(std::int64_t userId) {
  Statement find(db_, "SELECT record FROM user_records WHERE user_id = ?");
  if (!find.Bind(userId).Step()) return std::nullopt;
  return find.Text(0);
}

void AccountStore::SetUserRecord(std::int64_t userId, const std::string& record) {
  Statement(db_, "INSERT OR REPLACE INTO user_records (user_id, record) VALUES (?, ?)")
      .Bind(userId)
      .Bind(record)
      .Step();
}

std::vector<std::pair<std::string, std::string>> AccountStore::CustomProperties(
    std::int64_t userId) {
  // REPLACE deletes the old row and inserts a new one with a higher rowid, so a rewritten property
  // moves to the end: after writing a, b and then a again, the order is b, a.
  Statement find(db_, "SELECT name, value FROM custom_properties WHERE user_id = ? ORDER BY rowid");
  find.Bind(userId);
  std::vector<std::pair<std::string, std::string>> properties;
  while (find.Step()) properties.emplace_back(find.Text(0), find.Text(1));
  return properties;
}

void AccountStore::SetCustomProperty(std::int64_t userId, const std::string& name,
                                     const std::optional<std::string>& value) {
  // Only a missing value deletes; an empty string is stored as a value. Deleting a name that is
  // not there changes nothing.
  if (!value) {
    Statement(db_, "DELETE FROM custom_properties WHERE user_id = ? AND name = ?")
        .Bind(userId)
        .Bind(name)
        .Step();
    return;
  }
  Statement(db_, "INSERT OR REPLACE INTO custom_properties (user_id, name, value) VALUES (?, ?, ?)")
      .Bind(userId)
      .Bind(name)
      .Bind(*value)
      .Step();
}

// The time has its own table and SetCustomProperty does not touch it, so a caller that changes
// properties has to call SetCustomPropertiesTime as well.
std::string AccountStore::CustomPropertiesTime(std::int64_t userId) {
  Statement find(db_, "SELECT updated FROM custom_property_times WHERE user_id = ?");
  return find.Bind(userId).Step() ? find.Text(0) : std::string();
}

void AccountStore::SetCustomPropertiesTime(std::int64_t userId, const std::string& time) {
  Statement(db_, "INSERT OR REPLACE INTO custom_property_times (user_id, updated) VALUES (?, ?)")
      .Bind(userId)
      .Bind(time)
      .Step();
}

std::optional<std::string> AccountStore::UserPropertiesRecord(std::int64_t userId) {
  Statement find(db_, "SELECT record FROM user_properties WHERE user_id = ?");
  if (!find.Bind(userId).Step()) return std::nullopt;
  return find.Text(0);
}

// user_id is the primary key, so the new record replaces the whole earlier one; nothing is merged.
void AccountStore::SetUserPropertiesRecord(std::int64_t userId, const std::string& record) {
  Statement(db_, "INSERT OR REPLACE INTO user_properties (user_id, record) VALUES (?, ?)")
      .Bind(userId)
      .Bind(record)
      .Step();
}

// Each text has a single placeholder for the user id, which lets one loop run them all. The users
// row stays with its email set to NULL, so UserWithEmail no longer finds it; shared e-mails and
// comments stay too. With the installs gone, UserForInstall makes a new user for the same install.
void AccountStore::DeactivateUser(std::int64_t userId) {
  for (const char* sql :
       {"DELETE FROM user_records WHERE user_id = ?",
        "DELETE FROM custom_properties WHERE user_id = ?",
        "DELETE FROM custom_property_times WHERE user_id = ?",
        "DELETE FROM user_properties WHERE user_id = ?",
        "DELETE FROM refresh_tokens WHERE user_id = ?",
        "DELETE FROM access_tokens WHERE user_id = ?", "DELETE FROM challenges WHERE user_id = ?",
        "DELETE FROM installs WHERE user_id = ?", "UPDATE users SET email = NULL WHERE id = ?"})
    Statement(db_, sql).Bind(userId).Step();
}

// Builds on DeactivateUser and removes what that leaves behind, the users row last. No foreign key
// cascades, so a new table with per-user rows needs its own DELETE in one of the two lists.
void AccountStore::DeleteUser(std::int64_t userId) {
  DeactivateUser(userId);
  for (const char* sql :
       {"DELETE FROM shared_emails WHERE user_id = ?", "DELETE FROM comments WHERE user_id = ?",
        "DELETE FROM users WHERE id = ?"})
    Statement(db_, sql).Bind(userId).Step();
}

}  // namespace Devserver
