#include "devserver/Backend.h"

#include <openssl/rand.h>

#include <chrono>
#include <ctime>
#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Base64.h"
#include "base/Hash.h"

namespace Devserver {

namespace {

using nlohmann::json;

std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string HttpDate() { return UtcNow("%a, %d %b %Y %H:%M:%S GMT"); }

std::string RandomHex(std::size_t bytes) {
  std::vector<std::uint8_t> data(bytes);
  if (RAND_bytes(data.data(), static_cast<int>(data.size())) != 1)
    throw std::runtime_error("no random bytes");
  return Base::Hash::ToHex(data);
}

std::string RandomCode() {
  std::uint8_t data[4];
  if (RAND_bytes(data, sizeof data) != 1) throw std::runtime_error("no random bytes");
  const std::uint32_t number = (std::uint32_t{data[0]} << 24 | std::uint32_t{data[1]} << 16 |
                                std::uint32_t{data[2]} << 8 | data[3]) %
                               1000000u;
  std::string code = std::to_string(number);
  return std::string(6 - code.size(), '0') + code;
}

std::string Digest(std::string_view secret) { return Base::Hash::Sha256Hex(secret); }

Reply Json(int status, const json& body) {
  return {status, {{"Content-Type", "application/json"}}, body.dump()};
}

Reply Message(int status, std::string_view message) {
  return Json(status, json{{"message", message}});
}

// The body as a JSON object, or none.
std::optional<json> ObjectBody(const Exchange& exchange) {
  json body = json::parse(exchange.body, nullptr, false);
  if (!body.is_object()) return std::nullopt;
  return body;
}

// The member as a non-empty text of at most `limit` bytes, or none.
std::optional<std::string> Text(const json& body, const char* name, std::size_t limit = 256) {
  const auto found = body.find(name);
  if (found == body.end() || !found->is_string()) return std::nullopt;
  std::string text = found->get<std::string>();
  if (text.empty() || text.size() > limit) return std::nullopt;
  return text;
}

bool IsEmail(const std::string& text) {
  const std::size_t at = text.find('@');
  return at != std::string::npos && at > 0 && at + 1 < text.size() &&
         text.find('@', at + 1) == std::string::npos &&
         text.find_first_of(" \t\r\n<>\"") == std::string::npos &&
         text.find('.', at) != std::string::npos;
}

std::vector<std::string> Segments(std::string_view path) {
  std::vector<std::string> parts;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    if (slash != 0) parts.emplace_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

}  // namespace

Backend::Backend(const std::filesystem::path& dataDir, LogLine log,
                 const std::filesystem::path& settingsFile)
    : log_(std::move(log)) {
  std::filesystem::path file = ":memory:";
  if (!dataDir.empty()) {
    std::filesystem::create_directories(dataDir);
    file = dataDir / "devserver.sqlite";
  }
  store_ = std::make_unique<AccountStore>(file);
  analytics_ = std::make_unique<AnalyticsEvents>(file, log_);
  // A deletion request only counts with the account's own e-mail: an analytics packet carries no
  // credentials, so the e-mail is what ties the request to the account's owner.
  analytics_->SetDeletionRequested([this](std::int64_t userId, const std::string& email) {
    const std::string owner = store_->EmailOf(userId);
    if (owner.empty() || owner != email) {
      if (log_) log_("analytics: a deletion request that does not match its account was ignored");
      return;
    }
    store_->DeleteUser(userId);
    analytics_->DeleteUserEvents(userId);
    if (log_) log_("analytics: deleted the data of account " + std::to_string(userId));
  });
  secret_ = store_->Secret();
  std::string problem;
  users_ = std::make_unique<UserService>(*store_, settingsFile, problem);
  if (!problem.empty() && log_) log_(problem);
}

Backend::~Backend() = default;

Reply Backend::Handle(const Exchange& exchange) {
  std::lock_guard lock(mutex_);
  Reply reply;
  try {
    reply = Route(exchange);
  } catch (const std::exception& e) {
    if (log_) log_(std::string("internal error: ") + e.what());
    reply = Message(500, "Internal error");
  }
  reply.headers.emplace_back("Date", HttpDate());
  if (log_) log_(exchange.method + " " + exchange.path + " -> " + std::to_string(reply.status));
  return reply;
}

void Backend::ServeBundles(const std::filesystem::path& folder) {
  std::lock_guard lock(mutex_);
  bundles_ = std::make_unique<BundleServer>(folder);
}

void Backend::ServeContent(const std::filesystem::path& contentFolder) {
  std::lock_guard lock(mutex_);
  content_ = std::make_unique<ContentServer>(contentFolder);
}

std::optional<std::string> Backend::BundlesUpdateUrl(const Exchange& exchange) {
  std::lock_guard lock(mutex_);
  return bundles_ ? bundles_->UpdateUrl(exchange) : std::nullopt;
}

Reply Backend::Route(const Exchange& exchange) {
  const std::string& method = exchange.method;
  const std::string& path = exchange.path;
  // The connection probe: any address of this server answers.
  if (method == "HEAD") return {200, {}, {}};
  if (bundles_)
    if (std::optional<Reply> bundle = bundles_->Handle(exchange)) return std::move(*bundle);
  if (content_)
    if (std::optional<Reply> content = content_->Handle(exchange)) return std::move(*content);
  if (std::optional<Reply> reply = analytics_->Handle(exchange)) return *reply;
  if (method == "POST" && path == "/auth/v3/guestSignUp") return GuestSignUp(exchange);
  if (method == "GET" && path == "/auth/v3/refreshTokens") return RefreshTokens(exchange);
  if (method == "POST" && path == "/auth/v3/answer_email_challenge")
    return AnswerChallenge(exchange);
  if (!path.starts_with("/auth/"))
    if (std::optional<Reply> reply = users_->Route(exchange, Authorised(exchange))) return *reply;

  const bool challenge = method == "POST" && (path == "/auth/v3/existing_user_email_sign_up" ||
                                              path == "/auth/v3/email_sign_in");
  const bool autoSignUp = method == "POST" && path == "/auth/auto_sign_up";
  const bool accountData = method == "POST" && path == "/auth/v5/account/resolve_subscriptions";
  // "<application>/userservice/api/user/<user>/window/<window>/mails"
  const std::vector<std::string> parts = Segments(path);
  const bool sharing = method == "POST" && parts.size() == 8 && parts[1] == "userservice" &&
                       parts[2] == "api" && parts[3] == "user" && parts[5] == "window" &&
                       parts[7] == "mails";
  if (!challenge && !autoSignUp && !accountData && !sharing) return Message(404, "Not found");

  const std::optional<TokenOwner> owner = Authorised(exchange);
  if (!owner) return Message(401, "Unauthorized");
  if (challenge) return StartChallenge(exchange, *owner);
  if (autoSignUp) return AutoSignUp(exchange, *owner);
  if (accountData) return AccountData(exchange, *owner);
  return ShareEmail(exchange, *owner, parts[4], parts[6]);
}

std::optional<TokenOwner> Backend::Authorised(const Exchange& exchange) {
  const std::optional<std::string> token = exchange.Header("x-brisola-access-token");
  if (!token || token->empty() || !exchange.Header("x-brisola-id-token")) return std::nullopt;
  return store_->FindAccessToken(Digest(*token), Now());
}

std::string Backend::IssueTokens(const TokenOwner& owner) {
  const std::string refresh = RandomHex(32);
  const std::string access = RandomHex(32);
  store_->AddRefreshToken(Digest(refresh), owner);
  store_->AddAccessToken(Digest(access), owner, Now() + kAccessTokenSeconds);
  const std::string header = Base::Base64::EncodeUrl(R"({"alg":"HS256","typ":"JWT"})");
  const std::string payload = Base::Base64::EncodeUrl(json{
      {"sub", "account-" + std::to_string(owner.userId)},
      {"exp", Now() + kAccessTokenSeconds}}.dump());
  const std::string signature =
      Base::Base64::EncodeUrl(Base::Hash::HmacSha256(secret_, header + "." + payload));
  return json{{"refresh_token", refresh},
              {"access_token", access},
              {"id_token", header + "." + payload + "." + signature},
              {"expires_in", kAccessTokenSeconds}}
      .dump();
}

Reply Backend::SignedIn(const TokenOwner& owner, const std::string& email) {
  json body = json::parse(IssueTokens(owner));
  body["email"] = email;
  return Json(200, body);
}

Reply Backend::GuestSignUp(const Exchange& exchange) {
  const std::optional<json> body = ObjectBody(exchange);
  const std::optional<std::string> install = body ? Text(*body, "install_id") : std::nullopt;
  if (!install) return Message(400, "install_id is missing");
  TokenOwner owner{store_->UserForInstall(*install), *install};
  json reply = json::parse(IssueTokens(owner));
  reply["email_challenge_session"] = "";
  reply["user_name"] = "";
  reply["email"] = store_->EmailOf(owner.userId);
  return Json(200, reply);
}

Reply Backend::RefreshTokens(const Exchange& exchange) {
  const auto found = exchange.query.find("refresh_token");
  if (found == exchange.query.end() || found->second.empty())
    return Message(400, "refresh_token is missing");
  const std::optional<TokenOwner> owner = store_->TakeRefreshToken(Digest(found->second));
  if (!owner) return Message(401, "Unknown refresh token");
  json reply = json::parse(IssueTokens(*owner));
  reply["email_challenge_session"] = "";
  reply["user_name"] = "";
  reply["email"] = store_->EmailOf(owner->userId);
  return Json(200, reply);
}

Reply Backend::StartChallenge(const Exchange& exchange, const TokenOwner& owner) {
  const std::optional<json> body = ObjectBody(exchange);
  const std::optional<std::string> email = body ? Text(*body, "email", 254) : std::nullopt;
  if (!email || !IsEmail(*email)) return Message(400, "InvalidEmail");
  Challenge challenge{RandomHex(16), "user-" + std::to_string(owner.userId), *email, {}, owner};
  const std::string code = RandomCode();
  challenge.codeDigest = Digest(challenge.session + ":" + code);
  store_->AddChallenge(challenge);
  if (log_) log_("e-mail code for " + *email + ": " + code);
  return Json(
      200, json{{"email_challenge_session", challenge.session}, {"user_name", challenge.userName}});
}

Reply Backend::AnswerChallenge(const Exchange& exchange) {
  const std::optional<json> body = ObjectBody(exchange);
  const std::optional<std::string> session =
      body ? Text(*body, "email_challenge_session") : std::nullopt;
  const std::optional<std::string> userName = body ? Text(*body, "user_name") : std::nullopt;
  const std::optional<std::string> answer = body ? Text(*body, "answer", 32) : std::nullopt;
  if (!session || !userName || !answer) return Message(400, "Incomplete challenge answer");
  const std::optional<Challenge> challenge = store_->FindChallenge(*session, *userName);
  if (!challenge) return Message(400, "ChallengeNotFound");
  store_->RemoveChallenge(*session);
  if (Digest(*session + ":" + *answer) != challenge->codeDigest) {
    // A wrong code ends that challenge; the answer names the new one, whose code is e-mailed.
    Challenge next = *challenge;
    next.session = RandomHex(16);
    const std::string code = RandomCode();
    next.codeDigest = Digest(next.session + ":" + code);
    store_->AddChallenge(next);
    if (log_) log_("e-mail code for " + next.email + ": " + code);
    return Json(400, json{{"message", "WrongCode"},
                          {"email_challenge_session", next.session},
                          {"user_name", next.userName}});
  }
  return AutoSignUp(
      Exchange{exchange.method, exchange.path, {}, {}, json{{"email", challenge->email}}.dump()},
      challenge->owner);
}

Reply Backend::AutoSignUp(const Exchange& exchange, const TokenOwner& owner) {
  const std::optional<json> body = ObjectBody(exchange);
  const std::optional<std::string> email = body ? Text(*body, "email", 254) : std::nullopt;
  if (!email || !IsEmail(*email)) return Message(400, "InvalidEmail");
  // An e-mail account that exists takes the install over; otherwise the install's user gets the
  // e-mail.
  TokenOwner signedIn = owner;
  if (const std::optional<std::int64_t> existing = store_->UserWithEmail(*email)) {
    signedIn.userId = *existing;
    store_->MoveInstall(owner.installId, *existing);
  } else {
    store_->SetEmail(owner.userId, *email);
  }
  return SignedIn(signedIn, *email);
}

Reply Backend::AccountData(const Exchange& exchange, const TokenOwner& owner) {
  const std::optional<json> body = ObjectBody(exchange);
  if (!body) return Message(400, "Body is not a JSON object");
  json parameters = json::object();
  parameters["userId"] = std::to_string(owner.userId);
  if (const std::optional<std::string> project = Text(*body, "projectKey"))
    parameters["projectKey"] = *project;
  return Json(200, json{{"parameters", parameters}});
}

Reply Backend::ShareEmail(const Exchange& exchange, const TokenOwner& owner,
                          const std::string& userId, const std::string& windowId) {
  if (userId != std::to_string(owner.userId)) return Message(403, "Not your user");
  json body = json::parse(exchange.body, nullptr, false);
  if (!body.is_array() || body.empty()) return Message(400, "Body is not a list of e-mails");
  for (const json& email : body) {
    if (!email.is_string() || !IsEmail(email.get<std::string>()))
      return Message(400, "InvalidEmail");
    store_->AddSharedEmail(owner.userId, windowId, email.get<std::string>());
  }
  return Json(200, json::object());
}

}  // namespace Devserver
