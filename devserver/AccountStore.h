#pragma once
// The development backend's accounts in SQLite ("devserver.sqlite" in its data folder): users
// with their e-mail, which install belongs to which user, refresh and access tokens (only their
// SHA-256 digests are kept), pending e-mail challenges and the secret that signs id tokens.
// Every statement is parameterised. Not thread-safe: the Backend serialises its calls.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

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

  // Made at random the first time and kept with the accounts.
  std::string Secret();

 private:
  void Execute(const char* sql);
  sqlite3* db_ = nullptr;
};

}  // namespace Devserver
