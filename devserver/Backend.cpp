/*
 * Answers the development server's requests by looking them up in two route tables. Handle tries
 * the unlocked table first, then takes the mutex and tries the other, whose handlers share the
 * account store, analytics, content and user service. Sign-in runs through digests: tokens and
 * e-mail codes are handed to the store only as SHA-256 digests, and Authorised finds an owner by
 * hashing the token it receives. The constructor builds the services in dependency order and fills
 * the tables last.
 */
#include "devserver/Backend.h"

#include <openssl/rand.h>

#include <chrono>
#include <ctime>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Base64.h"
#include "base/Hash.h"
#include "devserver/Http.h"

namespace Devserver {

namespace {

using Http::Json;
using Http::Message;
using Http::ObjectBody;
using nlohmann::json;

// Unix time in seconds, the unit of the access token expiry and of the JWT's "exp".
std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The format of the HTTP Date header, which is written in GMT.
std::string HttpDate() { return UtcNow("%a, %d %b %Y %H:%M:%S GMT"); }

// Gives two characters a byte, so 32 bytes become 64 characters. Throws when the generator fails,
// so no token is made from an unfilled buffer; Handle turns that into a 500.
std::string RandomHex(std::size_t bytes) {
  std::vector<std::uint8_t> data(bytes);
  if (RAND_bytes(data.data(), static_cast<int>(data.size())) != 1)
    throw std::runtime_error("no random bytes");
  return Base::Hash::ToHex(data);
}

// Four random bytes are joined into one number and cut to the range 0 to 999999. The padding keeps
// the code six digits long: 4217 becomes "004217". The number has at most six digits, so 6 -
// code.size() cannot wrap around.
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

// The member as a non-empty text of at most `limit` bytes, or none.
std::optional<std::string> Text(const json& body, const char* name, std::size_t limit = 256) {
  const auto found = body.find(name);
  if (found == body.end() || !found->is_string()) return std::nullopt;
  std::string text = found->get<std::string>();
  // The limit counts bytes, not characters, and a text of exactly the limit passes. Empty text is
  // treated like a missing member, so callers have a single case to refuse.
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

}  // namespace

// The order matters: the deletion handler and the user service use store_, and review_ holds on to
// recognitions_, so those come first. The members are declared so that review_ and users_ are
// destroyed before what they refer to.
Backend::Backend(const std::filesystem::path& dataDir, LogLine log,
                 const std::filesystem::path& settingsFile)
    : log_(std::move(log)) {
  // Without a data folder the services get SQLite's in-memory name and leave no database file.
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
    // The test for an empty owner is needed on its own: an event without an e-mail passes an empty
    // text, which would otherwise equal that of an account that has none. The handler runs inside
    // analytics_->Handle, with the mutex already held, so it must not lock.
    const std::string owner = store_->EmailOf(userId);
    if (owner.empty() || owner != email) {
      if (log_) log_("analytics: a deletion request that does not match its account was ignored");
      return;
    }
    store_->DeleteUser(userId);
    // Also removes the deletion event's own row when that row carries the user's id, since the
    // packet is committed by then.
    analytics_->DeleteUserEvents(userId);
    if (log_) log_("analytics: deleted the data of account " + std::to_string(userId));
  });
  speech_ = std::make_unique<SpeechService>(dataDir, nullptr);
  recognitions_ = std::make_unique<RecognitionResults>(file, log_);
  review_ = std::make_unique<RecognitionReview>(*recognitions_);
  // Jwt signs with this, so it has to be loaded before the first request.
  secret_ = store_->Secret();
  std::string problem;
  // Called inside Handle, which holds the lock.
  users_ = std::make_unique<UserService>(
      *store_, settingsFile, problem, [this](const Exchange& exchange) {
        // Reads bundles_ directly, because BundlesUpdateUrl would lock the mutex a second time and
        // std::mutex is not recursive. The pointer is looked at on each call, as ServeBundles may
        // set it long after construction.
        return bundles_ ? bundles_->UpdateUrl(exchange) : std::optional<std::string>();
      });
  // The user service reports trouble through this text, so it can be read only once the service is
  // built.
  if (!problem.empty() && log_) log_(problem);
  AddRoutes();
}

Backend::~Backend() = default;

// Both tables go through the same two helpers: one turns exceptions into a 500, the other adds the
// Date header and writes the log line. A request that neither table knows ends as 404, logged like
// the rest.
Reply Backend::Handle(const Exchange& exchange) {
  const auto answer = [&](const Routes& routes,
                          const Routes::Authorise& authorise) -> std::optional<Reply> {
    try {
      return routes.TryAnswer(exchange, authorise);
    } catch (const std::exception& e) {
      // The detail goes to the log only; the client sees a general message.
      if (log_) log_(std::string("internal error: ") + e.what());
      return Message(500, "Internal error");
    }
  };
  const auto finish = [&](Reply reply) {
    reply.headers.emplace_back("Date", HttpDate());
    if (log_) log_(exchange.method + " " + exchange.path + " -> " + std::to_string(reply.status));
    return reply;
  };
  // No authoriser is passed, so the rows of this table must be open to anyone. A 500 from here is
  // a reply too, and does not fall through to the locked table.
  if (std::optional<Reply> reply = answer(unlocked_, {})) return finish(std::move(*reply));
  // Held until the reply is finished. Handlers of routes_ must therefore not call the public
  // methods that lock, such as ServeContent or BundlesUpdateUrl.
  std::lock_guard lock(mutex_);
  return finish(answer(routes_, [this](const Exchange& asked) {
                  return Authorised(asked);
                }).value_or(Message(404, "Not found")));
}

void Backend::ServeBundles(const std::filesystem::path& folder) {
  std::lock_guard lock(mutex_);
  // Replaced under the lock, so no request handled by routes_ can be using the old server
  // meanwhile.
  bundles_ = std::make_unique<BundleServer>(folder);
}

void Backend::ServeSpeech(const std::string& baseUrl) {
  std::lock_guard lock(mutex_);
  speech_->Start(baseUrl);
}

void Backend::ServeContent(const std::filesystem::path& contentFolder) {
  std::lock_guard lock(mutex_);
  content_ = std::make_unique<ContentServer>(contentFolder);
}

// For callers outside Handle, as it takes the lock itself.
std::optional<std::string> Backend::BundlesUpdateUrl(const Exchange& exchange) {
  std::lock_guard lock(mutex_);
  return bundles_ ? bundles_->UpdateUrl(exchange) : std::nullopt;
}

// Handlers of signedIn rows dereference call.owner without a test, so a row that needs the owner
// must not be registered as anyone. The handlers capture this and look up the optional servers at
// request time.
void Backend::AddRoutes() {
  const auto anyone = Access::Anyone;
  const auto signedIn = Access::SignedIn;
  // The connection probe: any address of this server answers.
  unlocked_.Add("HEAD", "/**", anyone, [](const Call&) { return Reply{200, {}, {}}; });
  // Until ServeBundles is called, these paths answer 404.
  routes_.Add("*", "/bundles/**", anyone, [this](const Call& call) {
    return (bundles_ ? bundles_->Handle(call.exchange) : std::nullopt)
        .value_or(Message(404, "Not found"));
  });
  for (const char* pattern : {"/news/get", "/files/**", "/videos/**"})
    routes_.Add("GET", pattern, anyone, [this](const Call& call) {
      return (content_ ? content_->Handle(call.exchange) : std::nullopt)
          .value_or(Message(404, "Not found"));
    });
  // Registered for every method so that a GET reaches the endpoint and gets its 405 instead of the
  // table's 404.
  routes_.Add("*", AnalyticsEvents::Path, anyone, [this](const Call& call) {
    return analytics_->Handle(call.exchange).value_or(Message(404, "Not found"));
  });
  // Only notes the delay in the reply and returns at once. Sleeping here would hold the mutex for
  // 40 seconds and stall the other locked routes.
  routes_.Add("GET", "/gate/too_long_time_response", anyone, [](const Call&) {
    Reply reply = Json(200, json::object());
    reply.delay = kTooLongResponse;
    return reply;
  });

  // Uses nothing but speech_, which is set once in the constructor; a handler that touches
  // accounts or content belongs in routes_.
  unlocked_.Add("POST", "/v1/speech:recognize", anyone,
                [this](const Call& call) { return speech_->RecognizeV1(call.exchange); });
  unlocked_.Add("POST", "/v2/projects/{project}/locations/{location}/recognizers/{call}", anyone,
                [this](const Call& call) {
                  return speech_->RecognizeV2(call.exchange, call.Param("project"),
                                              call.Param("location"), call.Param("call"));
                });
  unlocked_.Add("POST", SpeechService::kTokenPath, anyone,
                [this](const Call& call) { return speech_->Token(call.exchange); });
  // Open to anyone, yet a signed-in sender is still recognised: the route calls Authorised itself
  // and passes the user id along, or none for an unknown sender.
  routes_.Add("POST", RecognitionResults::SavePath, anyone, [this](const Call& call) {
    const std::optional<TokenOwner> owner = Authorised(call.exchange);
    return recognitions_->Save(call.exchange,
                               owner ? std::optional<std::int64_t>(owner->userId) : std::nullopt);
  });
  routes_.Add("GET", RecognitionReview::UsersPath, anyone,
              [this](const Call& call) { return review_->Users(call.exchange); });
  routes_.Add("GET", RecognitionReview::OperationsPath, anyone,
              [this](const Call& call) { return review_->Operations(call.exchange); });
  routes_.Add("GET", RecognitionReview::OperationPath, anyone,
              [this](const Call& call) { return review_->Operation(call.exchange); });

  routes_.Add("POST", "/auth/v3/guestSignUp", anyone,
              [this](const Call& call) { return GuestSignUp(call.exchange); });
  routes_.Add("GET", "/auth/v3/refreshTokens", anyone,
              [this](const Call& call) { return RefreshTokens(call.exchange); });
  routes_.Add("POST", "/auth/v3/answer_email_challenge", anyone,
              [this](const Call& call) { return AnswerChallenge(call.exchange); });
  // Sign-up and sign-in start the same challenge. Which of the two it was is settled in
  // AutoSignUp, by whether the e-mail already has an account.
  for (const char* pattern : {"/auth/v3/existing_user_email_sign_up", "/auth/v3/email_sign_in"})
    routes_.Add("POST", pattern, signedIn,
                [this](const Call& call) { return StartChallenge(call.exchange, *call.owner); });
  routes_.Add("POST", "/auth/auto_sign_up", signedIn,
              [this](const Call& call) { return AutoSignUp(call.exchange, *call.owner); });
  routes_.Add("POST", "/auth/v5/account/resolve_subscriptions", signedIn,
              [this](const Call& call) { return AccountData(call.exchange, *call.owner); });
  routes_.Add("POST", "/{app}/userservice/api/user/{user}/window/{window}/mails", signedIn,
              [this](const Call& call) {
                return ShareEmail(call.exchange, *call.owner, call.Param("user"),
                                  call.Param("window"));
              });

  // The user service. The replies the client takes its JWT from carry "x-jwt-token".
  const auto users = [this](bool jwt, auto answer) {
    // Wraps a handler with the body limit and, when jwt is set, the token header. The limit is
    // checked before the handler runs, so an oversized body changes nothing.
    return [this, jwt, answer](const Call& call) {
      if (call.exchange.body.size() > UserService::MaxBodyBytes)
        return Message(413, "The body is too large");
      Reply reply = answer(call);
      // Integer division picks the 2xx range: 200 and 204 give 2, 404 gives 4. A refused request
      // gets no token.
      if (jwt && reply.status / 100 == 2)
        reply.headers.emplace_back("x-jwt-token", Jwt(*call.owner));
      return reply;
    };
  };
  const auto login =
      users(true, [this](const Call& call) { return users_->Login(call.exchange, *call.owner); });
  // Startup and login share one handler, so both return the same reply with a token.
  routes_.Add("POST", "/gate/v7/startup", signedIn, login);
  routes_.Add("GET", "/ak/userservice/api/settings", signedIn,
              users(false, [this](const Call& call) { return users_->Settings(call.exchange); }));
  routes_.Add("POST", "/*/userservice/api/v6/login", signedIn, login);
  // One path serves two commands, told apart by the mere presence of the ApplicationUserId header.
  routes_.Add("POST", "/*/userservice/v3/user", signedIn, users(true, [this](const Call& call) {
                return call.exchange.Header("ApplicationUserId")
                           ? users_->UserPropertiesUpdate(call.exchange, *call.owner)
                           : users_->UserUpdate(call.exchange, *call.owner);
              }));
  routes_.Add("POST", "/*/userservice/api/v2/user/deactivate", signedIn,
              users(false, [this](const Call& call) { return users_->Deactivate(*call.owner); }));
  for (const char* method : {"GET", "POST"}) {
    routes_.Add(method, "/*/userservice/api/user/{user}/properties", signedIn,
                users(false, [this](const Call& call) {
                  return users_->CustomProperties(call.exchange, *call.owner, call.Param("user"));
                }));
    routes_.Add(method, "/*/userservice/v3/user/properties", signedIn,
                users(false, [this](const Call& call) {
                  return users_->CoreUserProperties(call.exchange, *call.owner);
                }));
  }
  routes_.Add("GET", "/*/userservice/api/user/subscription/printout", signedIn,
              users(false, [this](const Call& call) { return users_->Printout(call.exchange); }));
  routes_.Add("POST", "/*/stat/v1/comment", signedIn, users(false, [this](const Call& call) {
                return users_->Comment(call.exchange, *call.owner);
              }));
}

// Both token headers must be present. The owner is found by the digest of the access token and the
// current time, the same digest that IssueTokens stored.
std::optional<TokenOwner> Backend::Authorised(const Exchange& exchange) {
  const std::optional<std::string> token = exchange.Header("x-brisola-access-token");
  if (!token || token->empty() || !exchange.Header("x-brisola-id-token")) return std::nullopt;
  return store_->FindAccessToken(Digest(*token), Now());
}

// Three base64url parts joined by dots. The signature covers the encoded header and payload with
// the dot between them, so that text must be signed exactly as it is sent. User 42 becomes the
// subject "account-42", and "exp" lies 3600 seconds ahead, like the access token's end.
std::string Backend::Jwt(const TokenOwner& owner) const {
  const std::string header = Base::Base64::EncodeUrl(R"({"alg":"HS256","typ":"JWT"})");
  const std::string payload = Base::Base64::EncodeUrl(json{
      {"sub", "account-" + std::to_string(owner.userId)},
      {"exp", Now() + kAccessTokenSeconds}}.dump());
  const std::string signature =
      Base::Base64::EncodeUrl(Base::Hash::HmacSha256(secret_, header + "." + payload));
  return header + "." + payload + "." + signature;
}

// The plain tokens exist only in the returned text; the store gets their digests. Only the access
// token is given an expiry time.
std::string Backend::IssueTokens(const TokenOwner& owner) {
  const std::string refresh = RandomHex(32);
  const std::string access = RandomHex(32);
  store_->AddRefreshToken(Digest(refresh), owner);
  store_->AddAccessToken(Digest(access), owner, Now() + kAccessTokenSeconds);
  return json{{"refresh_token", refresh},
              {"access_token", access},
              {"id_token", Jwt(owner)},
              {"expires_in", kAccessTokenSeconds}}
      .dump();
}

Reply Backend::SignedIn(const TokenOwner& owner, const std::string& email) {
  // IssueTokens returns JSON text, so it is parsed again to add a member.
  json body = json::parse(IssueTokens(owner));
  body["email"] = email;
  return Json(200, body);
}

// The install id is the only thing a guest presents; the store maps it to a user, and the tokens
// name both.
Reply Backend::GuestSignUp(const Exchange& exchange) {
  const std::optional<json> body = ObjectBody(exchange);
  const std::optional<std::string> install = body ? Text(*body, "install_id") : std::nullopt;
  if (!install) return Message(400, "install_id is missing");
  TokenOwner owner{store_->UserForInstall(*install), *install};
  json reply = json::parse(IssueTokens(owner));
  // A guest has no challenge running, so these members are sent empty instead of left out.
  // RefreshTokens answers in the same form.
  reply["email_challenge_session"] = "";
  reply["user_name"] = "";
  reply["email"] = store_->EmailOf(owner.userId);
  return Json(200, reply);
}

Reply Backend::RefreshTokens(const Exchange& exchange) {
  const auto found = exchange.query.find("refresh_token");
  if (found == exchange.query.end() || found->second.empty())
    return Message(400, "refresh_token is missing");
  // The token is looked up by digest, as it was stored. A successful refresh returns a new refresh
  // token along with the access token.
  const std::optional<TokenOwner> owner = store_->TakeRefreshToken(Digest(found->second));
  if (!owner) return Message(401, "Unknown refresh token");
  json reply = json::parse(IssueTokens(*owner));
  reply["email_challenge_session"] = "";
  reply["user_name"] = "";
  reply["email"] = store_->EmailOf(owner->userId);
  return Json(200, reply);
}

// Begins the proof that the signed-in user owns an address. The client gets the session and user
// name, while the code goes to the log and must come back through AnswerChallenge.
Reply Backend::StartChallenge(const Exchange& exchange, const TokenOwner& owner) {
  const std::optional<json> body = ObjectBody(exchange);
  const std::optional<std::string> email = body ? Text(*body, "email", 254) : std::nullopt;
  if (!email || !IsEmail(*email)) return Message(400, "InvalidEmail");
  Challenge challenge{RandomHex(16), "user-" + std::to_string(owner.userId), *email, {}, owner};
  const std::string code = RandomCode();
  // The code is hashed together with the session, so equal codes in two challenges have different
  // digests. The session must therefore be set first, and AnswerChallenge has to join the parts in
  // the same way.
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
  // Removed before the code is compared, so each challenge allows one try, right or wrong.
  store_->RemoveChallenge(*session);
  if (Digest(*session + ":" + *answer) != challenge->codeDigest) {
    // A wrong code ends that challenge; the answer names the new one, whose code is e-mailed.
    Challenge next = *challenge;
    // The copy keeps the address, user name and owner; session and digest are replaced together,
    // because the digest depends on the session. The client must answer with the session from this
    // reply.
    next.session = RandomHex(16);
    const std::string code = RandomCode();
    next.codeDigest = Digest(next.session + ":" + code);
    store_->AddChallenge(next);
    if (log_) log_("e-mail code for " + next.email + ": " + code);
    return Json(400, json{{"message", "WrongCode"},
                          {"email_challenge_session", next.session},
                          {"user_name", next.userName}});
  }
  // The address and the owner come from the stored challenge, not from the request, as this route
  // is open to anyone. AutoSignUp reads its e-mail from a body, so a small one is built for it.
  return AutoSignUp(
      Exchange{exchange.method, exchange.path, {}, {}, json{{"email", challenge->email}}.dump()},
      challenge->owner, true);
}

Reply Backend::AutoSignUp(const Exchange& exchange, const TokenOwner& owner, bool proven) {
  const std::optional<json> body = ObjectBody(exchange);
  const std::optional<std::string> email = body ? Text(*body, "email", 254) : std::nullopt;
  if (!email || !IsEmail(*email)) return Message(400, "InvalidEmail");
  // An e-mail account that exists takes the install over once its code was answered; otherwise
  // the install's user gets the e-mail.
  TokenOwner signedIn = owner;
  // Say install user 7 names an address. If user 3 has it, a proven call moves the install to 3
  // and signs in as 3, while an unproven one gets a 400. If nobody has it, or 7 does already, it
  // is set on 7.
  if (const std::optional<std::int64_t> existing = store_->UserWithEmail(*email);
      existing && *existing != owner.userId) {
    if (!proven) return Message(400, "EmailAlreadyExistsParamError");
    // Only the user changes; the install id stays, so the new tokens still belong to the same
    // install.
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
  // Sent as text, not as a number. The project key is echoed only when it came as a non-empty
  // text.
  parameters["userId"] = std::to_string(owner.userId);
  if (const std::optional<std::string> project = Text(*body, "projectKey"))
    parameters["projectKey"] = *project;
  return Json(200, json{{"parameters", parameters}});
}

Reply Backend::ShareEmail(const Exchange& exchange, const TokenOwner& owner,
                          const std::string& userId, const std::string& windowId) {
  // The path's user is compared as text, so for user 42 only "42" matches, not "042".
  if (userId != std::to_string(owner.userId)) return Message(403, "Not your user");
  json body = json::parse(exchange.body, nullptr, false);
  // Malformed JSON parses to a discarded value, which is no array, and gets the same 400 as an
  // empty list.
  if (!body.is_array() || body.empty()) return Message(400, "Body is not a list of e-mails");
  for (const json& email : body) {
    if (!email.is_string() || !IsEmail(email.get<std::string>()))
      return Message(400, "InvalidEmail");
    store_->AddSharedEmail(owner.userId, windowId, email.get<std::string>());
  }
  return Json(200, json::object());
}

}  // namespace Devserver
