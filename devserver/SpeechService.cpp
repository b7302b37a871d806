/*
 * Imitates a cloud speech provider: it issues a service account, exchanges assertions signed with
 * that account's key for access tokens, and answers the provider's v1 and v2 recognize calls.
 * Start must run first, as it makes the key that Token checks against and the document a client
 * signs with. A v2 call needs a token from Token, found again by LiveBearer, while a v1 call
 * carries a key in its query. Both only unpack their own request layout and meet in Transcribe,
 * which decodes the audio and asks the recognizer. The mutex guards the key, the document and the
 * tokens, not the recognition.
 */
#include "devserver/SpeechService.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "base/Base64.h"
#include "base/Hash.h"
#include "devserver/Http.h"

namespace Devserver {

namespace {

using nlohmann::json;

std::int64_t SpeechNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The provider's error reply: {"error": {"code", "message", "status"}}.
Reply SpeechError(int code, const std::string& status, const std::string& message) {
  return Http::Json(code, json{{"error", {{"code", code}, {"message", message}, {"status", status}}}});
}

// Writes seconds with three decimals and an "s", the form of a JSON duration: 1.5 becomes
// "1.500s".
std::string SpeechDuration(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3fs", seconds);
  return text;
}

// Little-endian, whatever the machine's own order: the bytes 10 27 (hex) give 0x2710, which is
// 10000. The caller must have checked that the bytes are there, and `bytes` may be at most 4.
std::uint32_t ReadLe(const std::uint8_t* at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | at[i];
  return value;
}

struct PostedAudio {
  std::vector<std::int16_t> pcm;  // mono
  int rate = 0;
};

// A WAV file of 16-bit PCM (its channels mixed down), or raw 16-bit PCM at `declaredRate`. None
// for anything else; every length read is checked against the bytes.
std::optional<PostedAudio> ReadPostedAudio(const std::vector<std::uint8_t>& bytes,
                                           int declaredRate, std::string& problem) {
  // Without a RIFF header the bytes are taken as mono samples at the declared rate. With one, the
  // rate and the channels come from the file and the declared rate is ignored.
  PostedAudio audio;
  const std::uint8_t* data = bytes.data();
  std::size_t size = bytes.size();
  int channels = 1;
  audio.rate = declaredRate;
  if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0) {
    // The comma expression sets `problem` for the caller's message and returns none in one
    // statement.
    if (std::memcmp(data + 8, "WAVE", 4) != 0) return problem = "not a WAVE file", std::nullopt;
    std::size_t at = 12;
    bool haveFormat = false;
    const std::uint8_t* pcm = nullptr;
    std::size_t pcmBytes = 0;
    // Walks the chunks up to "data", passing over unknown ones. The walk stops at "data", so a
    // "fmt " chunk behind it is not seen and the file is refused.
    while (at + 8 <= size) {
      const std::uint32_t length = ReadLe(data + at + 4, 4);
      const std::size_t body = at + 8;
      const std::size_t available = size - body;
      if (std::memcmp(data + at, "fmt ", 4) == 0) {
        // The fields read below reach to byte 16 of the chunk, so a shorter one is refused before
        // they are touched.
        if (length < 16 || length > available) return problem = "a bad fmt chunk", std::nullopt;
        // Format 1 is plain PCM; the bits per sample stand at offset 14.
        if (ReadLe(data + body, 2) != 1 || ReadLe(data + body + 14, 2) != 16)
          return problem = "only 16-bit PCM is understood", std::nullopt;
        channels = static_cast<int>(ReadLe(data + body + 2, 2));
        audio.rate = static_cast<int>(ReadLe(data + body + 4, 4));
        haveFormat = true;
      } else if (std::memcmp(data + at, "data", 4) == 0) {
        pcm = data + body;
        // A recorder that never filled in the length leaves it short or huge: take what is there.
        pcmBytes = std::min<std::size_t>(length, available);
        break;
      }
      // Checked before moving on, so `at` cannot run past the end or wrap around.
      if (length > available) break;
      // RIFF pads chunks to an even length: one of 5 bytes is followed by a pad byte, so the next
      // header is 6 bytes after the body's start.
      at = body + length + (length & 1);
    }
    if (!haveFormat || pcm == nullptr) return problem = "no fmt or data chunk", std::nullopt;
    data = pcm;
    size = pcmBytes;
  }
  // Zero channels would divide by zero below.
  if (channels < 1 || channels > 8) return problem = "a bad channel count", std::nullopt;
  // Also refuses the 0 that RecognizeV1 passes for a rate that is not an integer, and keeps the
  // division below from a zero rate.
  if (audio.rate < 8000 || audio.rate > 48000)
    return problem = "the sample rate must be 8000 to 48000 Hz", std::nullopt;
  // A last incomplete frame is dropped: 7 bytes of stereo hold one frame of 4. No bytes give no
  // frames, which is not an error here.
  const std::size_t frames = size / (2 * static_cast<std::size_t>(channels));
  if (static_cast<double>(frames) / audio.rate > SpeechService::kMaxAudioSeconds)
    return problem = "the audio is longer than a minute", std::nullopt;
  audio.pcm.resize(frames);
  for (std::size_t f = 0; f < frames; ++f) {
    // Eight 16-bit samples fit an int easily, and their average fits 16 bits again, so the mix
    // needs no clamp.
    int sum = 0;
    for (int c = 0; c < channels; ++c)
      sum += static_cast<std::int16_t>(ReadLe(data + (f * channels + c) * 2, 2));
    audio.pcm[f] = static_cast<std::int16_t>(sum / channels);
  }
  return audio;
}

// Lenient on purpose of the callers' hints: a value that is not a list gives no strings, and
// entries that are not strings are skipped.
std::vector<std::string> StringsOf(const json& list) {
  std::vector<std::string> strings;
  if (!list.is_array()) return strings;
  for (const json& item : list)
    if (item.is_string()) strings.push_back(item.get<std::string>());
  return strings;
}

// Decodes the header or the claims of a JWT. Bad Base64 arrives as an exception and bad JSON as a
// discarded value; both, and JSON that is not an object, give none.
std::optional<json> JwtPart(std::string_view part) {
  try {
    const std::vector<std::uint8_t> bytes = Base::Base64::DecodeUrl(part);
    json value = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (value.is_object()) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

}  // namespace

// Owns the RSA key pair made by Start; freeing a null key does nothing, so a Key whose generation
// failed can be destroyed too.
struct SpeechService::Key {
  EVP_PKEY* pkey = nullptr;
  ~Key() { EVP_PKEY_free(pkey); }

  // RS256 is an RSA signature with PKCS #1 v1.5 padding, OpenSSL's default for RSA keys, over a
  // SHA-256 digest. Both calls must return exactly 1, as errors may be negative and so would count
  // as true.
  bool Verify(std::string_view signedPart, const std::vector<std::uint8_t>& signature) const {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    if (context == nullptr) return false;
    const bool valid =
        EVP_DigestVerifyInit(context, nullptr, EVP_sha256(), nullptr, pkey) == 1 &&
        EVP_DigestVerify(context, signature.data(), signature.size(),
                         reinterpret_cast<const unsigned char*>(signedPart.data()),
                         signedPart.size()) == 1;
    EVP_MD_CTX_free(context);
    return valid;
  }

  std::string Pem() const {
    BIO* bio = BIO_new(BIO_s_mem());
    if (bio == nullptr) throw std::runtime_error("no memory for the key");
    std::string pem;
    if (PEM_write_bio_PrivateKey(bio, pkey, nullptr, nullptr, 0, nullptr, nullptr) == 1) {
      char* text = nullptr;
      const long length = BIO_get_mem_data(bio, &text);
      // Copied out because the text belongs to the BIO and goes with it.
      pem.assign(text, static_cast<std::size_t>(length));
    }
    BIO_free(bio);
    // Thrown after the BIO has been freed, so a failed write does not leak it.
    if (pem.empty()) throw std::runtime_error("the speech key cannot be written");
    return pem;
  }
};

SpeechService::SpeechService(std::filesystem::path dataDir,
                             std::shared_ptr<SpeechRecognizer> recognizer)
    : dataDir_(std::move(dataDir)), recognizer_(std::move(recognizer)) {
  // A null recognizer is replaced here, so Transcribe can use it unchecked.
  if (!recognizer_) recognizer_ = std::make_shared<SpeechRecognizer>();
}

SpeechService::~SpeechService() = default;

// May be called again: the new key replaces the old one, and tokens issued until then stop
// working. Throws when the key, the random id or the file cannot be made.
void SpeechService::Start(const std::string& baseUrl) {
  auto key = std::make_unique<Key>();
  key->pkey = EVP_RSA_gen(2048);
  if (key->pkey == nullptr) throw std::runtime_error("no RSA key for the speech service");
  std::uint8_t id[8];
  if (RAND_bytes(id, sizeof id) != 1) throw std::runtime_error("no random bytes");
  // Trailing slashes go, so that the token address is the same however the base was written; Token
  // compares the assertion's audience with it letter for letter.
  std::string origin = baseUrl;
  while (!origin.empty() && origin.back() == '/') origin.pop_back();
  const std::string tokenUri = origin + kTokenPath;
  const std::string document = json{{"type", "service_account"},
                                    {"project_id", kProjectId},
                                    {"private_key_id", Base::Hash::ToHex(id)},
                                    {"private_key", key->Pem()},
                                    {"client_email", kClientEmail},
                                    {"client_id", "0"},
                                    {"token_uri", tokenUri}}
                                   .dump(2);
  // Without a data folder nothing is written, and the account is to be had through
  // AccountDocument.
  if (!dataDir_.empty()) {
    std::filesystem::create_directories(dataDir_);
    const std::filesystem::path file = AccountFile();
    {
      // The inner scope closes the file, and so flushes it, before its permissions are changed.
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out << document << "\n";
      if (!out) throw std::runtime_error("cannot write " + file.string());
    }
    std::error_code ignored;
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read |
                                     std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ignored);
  }
  // The steps that may fail come before this point, so a Start that throws leaves the former key,
  // document and tokens in use together.
  std::lock_guard lock(mutex_);
  key_ = std::move(key);
  document_ = document;
  tokenUri_ = tokenUri;
  tokens_.clear();
}

// Returns a copy made under the lock, since Start may replace the document meanwhile.
std::string SpeechService::AccountDocument() const {
  std::lock_guard lock(mutex_);
  return document_;
}

// An empty path means that there is no data folder and hence no file.
std::filesystem::path SpeechService::AccountFile() const {
  return dataDir_.empty() ? std::filesystem::path() : dataDir_ / kAccountFileName;
}

// Takes the form of the OAuth JWT bearer grant: the signature is verified before the claims are
// judged, and a good assertion gets a fresh token. Missing form fields read as empty strings and
// are refused by the same checks as wrong ones.
Reply SpeechService::Token(const Exchange& exchange) {
  const std::map<std::string, std::string> form = ParseQuery(exchange.body);
  const auto field = [&form](const char* name) {
    const auto found = form.find(name);
    return found == form.end() ? std::string() : found->second;
  };
  const auto refuse = [](const std::string& why) {
    return Http::Json(400, json{{"error", "invalid_grant"}, {"error_description", why}});
  };
  if (field("grant_type") != "urn:ietf:params:oauth:grant-type:jwt-bearer")
    return Http::Json(400, json{{"error", "unsupported_grant_type"}});
  const std::string assertion = field("assertion");
  const std::size_t first = assertion.find('.');
  // In "aa.bb.cc" the dots are at 2 and 5, so the claims are 5 - 2 - 1 = 2 characters from 3, and
  // the signature starts at 6. Without a first dot, `second` is npos as well.
  const std::size_t second = first == std::string::npos ? first : assertion.find('.', first + 1);
  if (second == std::string::npos) return refuse("Invalid JWT.");
  const std::optional<json> header = JwtPart(std::string_view(assertion).substr(0, first));
  const std::optional<json> claims =
      JwtPart(std::string_view(assertion).substr(first + 1, second - first - 1));
  if (!header || !claims || header->value("alg", "") != "RS256") return refuse("Invalid JWT.");
  std::vector<std::uint8_t> signature;
  try {
    signature = Base::Base64::DecodeUrl(std::string_view(assertion).substr(second + 1));
  } catch (const std::exception&) {
    return refuse("Invalid JWT Signature.");
  }
  // Held to the end, so the key, the audience and the token table used for one request come from
  // the same Start.
  std::lock_guard lock(mutex_);
  if (!key_) return refuse("The service has no account yet.");
  // What is signed is the encoded text up to the second dot, not the decoded JSON.
  if (!key_->Verify(std::string_view(assertion).substr(0, second), signature))
    return refuse("Invalid JWT Signature.");
  const auto number = [&claims](const char* name) -> std::optional<std::int64_t> {
    const auto found = claims->find(name);
    if (found == claims->end() || !found->is_number_integer()) return std::nullopt;
    return found->get<std::int64_t>();
  };
  const std::optional<std::int64_t> iat = number("iat");
  const std::optional<std::int64_t> exp = number("exp");
  const std::int64_t now = SpeechNow();
  if (claims->value("iss", "") != kClientEmail) return refuse("Invalid issuer.");
  if (claims->value("aud", "") != tokenUri_) return refuse("Invalid audience.");
  if (claims->value("scope", "").empty()) return refuse("No scope was asked for.");
  // The provider allows a minute of clock skew.
  if (!iat || !exp || *iat > now + 60 || *exp <= now || *exp - *iat > kMaxAssertionSeconds)
    return refuse("Invalid JWT: Token must be a short-lived token and in a reasonable timeframe.");
  std::uint8_t secret[32];
  if (RAND_bytes(secret, sizeof secret) != 1) throw std::runtime_error("no random bytes");
  const std::string token = "dev." + Base::Hash::ToHex(secret);
  // Expired tokens are cleared out when a new one is issued, which keeps the table from growing
  // without end.
  std::erase_if(tokens_, [now](const auto& entry) { return entry.second <= now; });
  // The table holds the token's digest, not the token; LiveBearer hashes what it is sent and looks
  // that up.
  tokens_[Base::Hash::Sha256Hex(token)] = now + kTokenSeconds;
  // The client is told one second less than the table keeps, so it renews before the token is
  // refused.
  return Http::Json(
      200, json{{"access_token", token}, {"expires_in", kTokenSeconds - 1}, {"token_type", "Bearer"}});
}

// The scheme must be written exactly "Bearer " and be followed by at least one character.
bool SpeechService::LiveBearer(const Exchange& exchange) {
  const std::optional<std::string> authorization = exchange.Header("Authorization");
  constexpr std::string_view kScheme = "Bearer ";
  if (!authorization || authorization->size() <= kScheme.size() ||
      authorization->compare(0, kScheme.size(), kScheme) != 0)
    return false;
  const std::string digest = Base::Hash::Sha256Hex(authorization->substr(kScheme.size()));
  std::lock_guard lock(mutex_);
  const auto found = tokens_.find(digest);
  // The expiry is tested here too, because an expired token stays in the table until Token next
  // clears it.
  return found != tokens_.end() && found->second > SpeechNow();
}

// Accepts the v1 layout: the audio in audio.content, the hints in config.speechContexts[].phrases.
// Hints of a wrong shape are skipped, while missing audio or another encoding is a 400.
Reply SpeechService::RecognizeV1(const Exchange& exchange) {
  const auto key = exchange.query.find("key");
  if (key == exchange.query.end() || key->second.empty())
    return SpeechError(403, "PERMISSION_DENIED",
                       "The request is missing a valid API key.");
  const std::optional<json> body = Http::ObjectBody(exchange);
  if (!body) return SpeechError(400, "INVALID_ARGUMENT", "The body is not a JSON object.");
  const json config = body->value("config", json::object());
  const json audio = body->value("audio", json::object());
  if (!config.is_object() || !audio.is_object() || !audio.contains("content") ||
      !audio["content"].is_string())
    return SpeechError(400, "INVALID_ARGUMENT", "RecognitionAudio not set.");
  const std::string encoding = config.value("encoding", "LINEAR16");
  if (encoding != "LINEAR16" && encoding != "ENCODING_UNSPECIFIED")
    return SpeechError(400, "INVALID_ARGUMENT", "Only LINEAR16 audio is understood here.");
  std::vector<std::string> phrases;
  if (config.contains("speechContexts") && config["speechContexts"].is_array())
    for (const json& context : config["speechContexts"])
      if (context.is_object())
        for (std::string& phrase : StringsOf(context.value("phrases", json::array())))
          phrases.push_back(std::move(phrase));
  // A missing rate counts as 16000. One that is not an integer becomes 0, which is refused for raw
  // audio but does not matter for a WAV file, whose header gives the rate.
  const json rate = config.value("sampleRateHertz", json(16000));
  return Transcribe(audio["content"].get<std::string>(),
                    rate.is_number_integer() ? rate.get<int>() : 0, phrases, false);
}

// `call` is the last part of the path, a recognizer name with its verb, such as "_:recognize". The
// verb is checked first, then the token, then the project and location, and the body last.
Reply SpeechService::RecognizeV2(const Exchange& exchange, const std::string& project,
                                 const std::string& location, const std::string& call) {
  constexpr std::string_view kVerb = ":recognize";
  // The name before the verb must not be empty, so ":recognize" alone is 404.
  if (call.size() <= kVerb.size() || call.compare(call.size() - kVerb.size(), kVerb.size(), kVerb) != 0)
    return SpeechError(404, "NOT_FOUND", "Unknown method.");
  if (!LiveBearer(exchange))
    return SpeechError(401, "UNAUTHENTICATED",
                       "Request had invalid authentication credentials.");
  if (project != kProjectId || location != "global")
    return SpeechError(403, "PERMISSION_DENIED", "Permission denied on the recognizer.");
  const std::optional<json> body = Http::ObjectBody(exchange);
  if (!body || !body->contains("content") || !(*body)["content"].is_string())
    return SpeechError(400, "INVALID_ARGUMENT", "No audio content.");
  // Here the hints lie deeper, in config.adaptation.phraseSets[].inlinePhraseSet.phrases[].value;
  // sets without an inline list are passed over.
  std::vector<std::string> phrases;
  const json config = body->value("config", json::object());
  if (config.is_object() && config.contains("adaptation") && config["adaptation"].is_object()) {
    const json sets = config["adaptation"].value("phraseSets", json::array());
    if (sets.is_array())
      for (const json& set : sets) {
        if (!set.is_object() || !set.contains("inlinePhraseSet") ||
            !set["inlinePhraseSet"].is_object())
          continue;
        const json list = set["inlinePhraseSet"].value("phrases", json::array());
        if (!list.is_array()) continue;
        for (const json& phrase : list)
          if (phrase.is_object() && phrase.contains("value") && phrase["value"].is_string())
            phrases.push_back(phrase["value"].get<std::string>());
      }
  }
  // Raw audio is taken as 16000 Hz; a WAV file brings its own rate.
  return Transcribe((*body)["content"].get<std::string>(), 16000, phrases, true);
}

// The common end of both calls; `v2` changes nothing but the names and places of the time fields
// in the answer.
Reply SpeechService::Transcribe(const std::string& content, int declaredRate,
                                const std::vector<std::string>& phrases, bool v2) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = Base::Base64::Decode(content);
  } catch (const std::exception&) {
    return SpeechError(400, "INVALID_ARGUMENT", "The audio content is not Base64.");
  }
  std::string problem;
  const std::optional<PostedAudio> audio = ReadPostedAudio(bytes, declaredRate, problem);
  if (!audio) return SpeechError(400, "INVALID_ARGUMENT", "Bad audio: " + problem + ".");
  // Runs without this service's mutex, so tokens can be issued and checked during a long
  // recognition.
  const std::optional<SpeechRecognizer::Heard> heard =
      recognizer_->Recognize(audio->pcm, audio->rate, phrases);
  // Nothing heard is a success with an empty object, without "results". A model that cannot be
  // loaded looks the same to the client; the recognizer's Problem tells the two apart.
  if (!heard) return Http::Json(200, json::object());
  // Counted on the audio as posted, before the recognizer trims it, and rounded up to whole
  // seconds: 2.3 s is billed as "3s".
  const double seconds = static_cast<double>(audio->pcm.size()) / audio->rate;
  const std::string billed = std::to_string(static_cast<long>(std::ceil(seconds))) + "s";
  json result{{"alternatives", json::array({{{"transcript", heard->transcript},
                                              {"confidence", heard->confidence}}})}};
  result[v2 ? "resultEndOffset" : "resultEndTime"] = SpeechDuration(heard->endSeconds);
  result["languageCode"] = "en-us";
  json answer{{"results", json::array({result})}};
  if (v2) {
    answer["metadata"] = {{"totalBilledDuration", billed}};
  } else {
    answer["totalBilledTime"] = billed;
  }
  return Http::Json(200, answer);
}

}  // namespace Devserver
