/*
 * Sends one recording to the speech service and turns the reply into OnResponse or OnError. The
 * clip overload of Recognize reduces a clip to samples and hands them to the span overload, which
 * builds the body, asks GoogleAuthHelper for a token and goes on to Send once it arrives. Both
 * callbacks hold the client weakly, so a client destroyed mid-request raises neither event. Start
 * time, recognizer and location sit in one static record that the latest call overwrites.
 */
#include "english/speech/GoogleSpeechToTextV2.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "base/Base64.h"
#include "base/Format.h"
#include "english/speech/AudioClip2ByteConverter.h"
#include "english/speech/AudioClipRaw2PCMConverter.h"
#include "english/speech/GoogleAuthHelper.h"
#include "english/speech/SpeechServiceSettings.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/net/HttpClient.h"

namespace Velmoor::App::Wordvale {

namespace {

// One record for the process, not one per client: when two requests overlap, the second start time
// replaces the first, and the time logged for the first reply then counts from the second start.
struct V2Shared {
  Base::DateTime startTime;
  std::string recognizer;
  std::string location = "global";
};

V2Shared& TheV2Shared() {
  static V2Shared shared;
  return shared;
}

double SecondsSinceV2Start() {
  return Base::DateTime::UtcNow().Subtract(TheV2Shared().startTime).TotalSeconds();
}

}  // namespace

Base::DateTime GoogleSpeechToTextV2::StartTime() { return TheV2Shared().startTime; }
// The reference is to the live shared string, so its text changes at the next Recognize; copy it
// to keep a value.
const std::string& GoogleSpeechToTextV2::CurrentRecognizer() { return TheV2Shared().recognizer; }
const std::string& GoogleSpeechToTextV2::Location() { return TheV2Shared().location; }

std::string GoogleSpeechToTextV2::RecognizeAddress(const std::string& serviceHost,
                                                   const std::string& project,
                                                   const std::string& recognizer) {
  // Trailing slashes are removed because the path below brings its own: "host//" becomes
  // "host/v2/projects/...".
  std::string host = serviceHost;
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + "/v2/projects/" + project + "/locations/" + TheV2Shared().location +
         "/recognizers/" + recognizer + ":recognize";
}

std::string GoogleSpeechToTextV2::RequestBody(
    std::span<const float> samples, const std::optional<std::vector<std::string>>& phrases) {
  const std::vector<std::uint8_t> wav = AudioClipRaw2PCMConverter::AudioClipRaw2PCM(samples, 1);
  nlohmann::ordered_json body;
  // Indexing body with "config" creates the key, so that happens only in this branch: an absent
  // list and an empty one must both leave it out.
  if (phrases && !phrases->empty()) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // The nested pairs become a JSON object: the phrase "cat" is added as a value of "cat" with a
    // boost of 10.
    for (const std::string& phrase : *phrases)
      list.push_back({{"value", phrase}, {"boost", PhraseBoost}});
    nlohmann::ordered_json& config = body["config"];
    config["model"] = "short";
    config["languageCodes"] = {"en-US"};
    // The empty object is written out because a default json value would be sent as null.
    config["autoDecodingConfig"] = nlohmann::ordered_json::object();
    config["adaptation"]["phraseSets"] = nlohmann::ordered_json::array(
        {{{"inlinePhraseSet", {{"phrases", list}, {"boost", PhraseBoost}}}}});
  }
  body["content"] = Base::Base64::Encode(wav);
  // dump throws on text that is not valid UTF-8, so the phrases must be UTF-8.
  return body.dump();
}

void GoogleSpeechToTextV2::Recognize(const std::string& recognizer,
                                     const std::filesystem::path& credentialsPath,
                                     const Platform::Ref<Platform::AudioClip>& clip,
                                     const std::optional<std::vector<std::string>>& phrases) {
  std::vector<float> samples;
  if (clip) {
    // Samples() counts per channel, so the buffer needs that times the channel count: 16000 by 2
    // gives 32000 floats.
    samples.resize(static_cast<std::size_t>(clip->Samples()) *
                   static_cast<std::size_t>(std::max(1, clip->Channels())));
    // An unreadable clip goes on as no samples, not as the zeros that resize left. A null clip
    // ends the same way, and the request is still made.
    if (!clip->GetData(samples, 0)) samples.clear();
  }
  // What the service hears is what 16 bits hold.
  samples = AudioClip2ByteConverter::ByteToFloat(AudioClip2ByteConverter::FloatToByte(samples));
  Recognize(recognizer, credentialsPath, samples, phrases);
}

void GoogleSpeechToTextV2::Recognize(const std::string& recognizer,
                                     const std::filesystem::path& credentialsPath,
                                     std::span<const float> samples,
                                     const std::optional<std::vector<std::string>>& phrases) {
  V2Shared& shared = TheV2Shared();
  shared.startTime = Base::DateTime::UtcNow();
  shared.recognizer = recognizer;
  shared.location = "global";
  // Built before the token is asked for: samples is only a view of the caller's memory, which may
  // be gone when the callback runs.
  std::string body = RequestBody(samples, phrases);
  const std::weak_ptr<GoogleSpeechToTextV2> weak = weak_from_this();
  GoogleAuthHelper::GetAccessTokenAsyncAndParameters(credentialsPath)
      .OnCompleted([weak, recognizer, body = std::move(body)](
                       const Base::Future<GoogleAuthHelper::TokenAndProject>& done) mutable {
        const std::shared_ptr<GoogleSpeechToTextV2> self = weak.lock();
        if (!self) return;
        // A failed future becomes a default pair, so it takes the same path as a token that was
        // not obtained.
        const GoogleAuthHelper::TokenAndProject access =
            done.IsCompletedSuccessfully() ? done.Result() : GoogleAuthHelper::TokenAndProject{};
        if (!access.first) {
          Quarn::LogUtil::LogError("Failed to obtain access token.");
          self->OnError(std::shared_ptr<RecognitionResponse>{});
          return;
        }
        try {
          // The body is moved, not copied, which is why the lambda is mutable.
          self->Send(recognizer, *access.first, access.second.value_or(""), std::move(body));
        } catch (const std::exception& error) {
          Quarn::LogUtil::LogError("Error during transcription: " +
                                   Quarn::LogUtil::ToFullErrorMessage(error));
          self->OnError(std::shared_ptr<RecognitionResponse>{});
        }
      });
}

void GoogleSpeechToTextV2::Send(const std::string& recognizer, const std::string& token,
                                const std::string& project, std::string body) {
  Platform::Net::HttpRequest request;
  request.method = "POST";
  request.url =
      RecognizeAddress(SpeechServiceSettings::Current().serviceHost, project, recognizer);
  request.headers.Add("Content-Type", "application/json; charset=utf-8");
  request.headers.Add("Authorization", "Bearer " + token);
  request.body = std::move(body);
  const std::weak_ptr<GoogleSpeechToTextV2> weak = weak_from_this();
  Platform::Net::HttpClient::Current().Send(
      std::move(request), [weak](Platform::Net::HttpResponse reply) {
        const std::shared_ptr<GoogleSpeechToTextV2> self = weak.lock();
        if (!self) return;
        if (!reply.Finished()) {
          // The transfer's own error text may name the host: only its kind is logged.
          Quarn::LogUtil::LogError(
              "Exception during transcription: " +
              Base::Format("{0} ({1})", std::string(Platform::Net::ToString(reply.state)),
                           reply.errorKind));
          self->OnError(std::shared_ptr<RecognitionResponse>{});
          return;
        }
        Quarn::LogUtil::Log(Base::Format("Time:{0} Transcription v2: ", SecondsSinceV2Start()) +
                            reply.body);
        // Parsed before the status is checked, because an error status passes its answer to
        // OnError too.
        std::shared_ptr<RecognitionResponse> answer = RecognitionResponse::Parse(reply.body);
        if (reply.IsSuccess()) {
          // OnResponse handlers get an object even when parsing gave none, while OnError handlers
          // must expect null.
          self->OnResponse(answer ? answer : std::make_shared<RecognitionResponse>());
          return;
        }
        Quarn::LogUtil::LogError(
            Base::Format("Error during transcription: {0} - {1}", reply.status, reply.body));
        self->OnError(answer);
      });
}

}  // namespace Velmoor::App::Wordvale
