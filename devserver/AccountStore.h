#pragma once
// The development backend's accounts in SQLite ("devserver.sqlite" in its data folder): users
// with their e-mail, which install belongs to which user, refresh and access tokens (only their
// SHA-256 digests are kept), pending e-mail challenges and the secret that signs id tokens.
// Every statement is parameterised. Not thread-safe: the Backend serialises its calls.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace Devserver {

struct TokenOwner {
  std::int64_t userId = 0;
  std::string installId;
};

struct Challenge {
  std::string session;
  std::string userName;
  std::string email;
  std::string codeDigest;
  TokenOwner owner;
};

class AccountStore {
 public:
  // ":memory:" keeps everything in memory. Throws std::runtime_error when the file cannot be
  // opened as a database.
  explicit AccountStore(const std::filesystem::path& file);
  ~AccountStore();
  AccountStore(const AccountStore&) = delete;
  AccountStore& operator=(const AccountStore&) = delete;

  // The user of the install, made on its first sign-up.
  std::int64_t UserForInstall(const std::string& installId);
  void MoveInstall(const std::string& installId, std::int64_t userId);
  std::string EmailOf(std::int64_t userId);
  std::optional<std::int64_t> UserWithEmail(const std::string& email);
  void SetEmail(std::int64_t userId, const std::string& email);

  void AddRefreshToken(const std::string& digest, const TokenOwner& owner);
  // Removes the token: each refresh token is used once.
  std::optional<TokenOwner> TakeRefreshToken(const std::string& digest);
  void AddAccessToken(const std::string& digest, const TokenOwner& owner, std::int64_t expiresAt);
  std::optional<TokenOwner> FindAccessToken(const std::string& digest, std::int64_t now);

  void AddChallenge(const Challenge& challenge);
  std::optional<Challenge> FindChallenge(const std::string& session, const std::string& userName);
  void RemoveChallenge(const std::string& session);

  void AddSharedEmail(std::int64_t userId, const std::string& windowId, const std::string& email);
  // The parents' ratings and comments, as sent.
  void AddComment(std::int64_t userId, const std::string& record);
  std::vector<std::string> Comments(std::int64_t userId);

  // Made at random the first time and kept with the accounts.
  std::string Secret();

  // ---- the user service's data (UserService) ----
  // The user record as JSON text; none before the first login.
  std::optional<std::string> UserRecord(std::int64_t userId);
  void SetUserRecord(std::int64_t userId, const std::string& record);
  // (name, value) in the order they were last written.
  std::vector<std::pair<std::string, std::string>> CustomProperties(std::int64_t userId);
  // None deletes the property.
  void SetCustomProperty(std::int64_t userId, const std::string& name,
                         const std::optional<std::string>& value);
  // "" before the first write.
  std::string CustomPropertiesTime(std::int64_t userId);
  void SetCustomPropertiesTime(std::int64_t userId, const std::string& time);
  std::optional<std::string> UserPropertiesRecord(std::int64_t userId);
  void SetUserPropertiesRecord(std::int64_t userId, const std::string& record);
  // Everything of the user goes: its records, properties, tokens, e-mail and installs (an
  // install signing up again becomes a new user).
  void DeactivateUser(std::int64_t userId);
  // Everything of the account: its records, properties, tokens, installs, shared e-mails,
  // comments and the user row itself.
  void DeleteUser(std::int64_t userId);

 private:
  void Execute(const char* sql);
  sqlite3* db_ = nullptr;
};

}  // namespace Devserver
