/*
 * Sends each recording to the V1 client, the V2 client or both, and hands the recognition manager
 * one response format whichever answered. HandleEndTalking drops the previous answers, keeps a
 * trimmed clip and starts the clients that models_ names. With one client configured its answer
 * goes straight on; with both, the answers wait in responseV1_ and responseV2_ until
 * HandleResponse can merge them, or until a failure ends the wait. Connect must be called before
 * any of this happens, on an object owned by a shared_ptr, since the handlers lock a weak
 * reference.
 */
#include "english/speech/RecognitionClientsRouter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/DateTime.h"
#include "base/Errors.h"
#include "base/Format.h"
#include "english/speech/AudioClip2PCMConverter.h"
#include "english/speech/GCSpeechRecognition.h"
#include "english/speech/GoogleRecognitionManager.h"
#include "english/speech/GoogleSpeechToTextV2.h"
#include "english/speech/Networking.h"
#include "english/speech/SpeechServiceSettings.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Wordvale {

namespace {

constexpr const char* kRouterLogName = "WordvaleGameState";

bool IsEmptyText(const std::optional<std::string>& text) { return !text || text->empty(); }

// The pointer leads into the response's own vector, so it is good only while that response lives
// unchanged. Null past the end lets the shorter of two responses take part in the merge as if it
// had an empty result there.
const SpeechRecognitionResult* MergeResultAt(const std::shared_ptr<RecognitionResponse>& response,
                                             std::size_t index) {
  if (!response || index >= response->results.size()) return nullptr;
  return &response->results[index];
}

std::optional<std::string> MergeEndTime(const SpeechRecognitionResult* result) {
  return result ? std::optional<std::string>(result->resultEndTime) : std::nullopt;
}

std::optional<std::string> MergeLanguage(const SpeechRecognitionResult* result) {
  return result ? std::optional<std::string>(result->languageCode) : std::nullopt;
}

}  // namespace

// ---- the merge ------------------------------------------------------------------------------

std::optional<double> RecognitionResponseMerge::TryParseTime(const std::string& text) {
  // Cuts trailing "s" letters and reads the rest as seconds: "3.5s" leaves "3.5" and gives 3.5.
  // Empty text or a lone "s" gives none.
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == 's') --end;
  if (end == 0) return std::nullopt;
  double seconds = 0;
  const char* first = text.data();
  const char* last = text.data() + end;
  const auto [ptr, error] = std::from_chars(first, last, seconds);
  // The number must fill the whole text: "00:00:05" stops at the first colon and is refused. The
  // finite test is needed because from_chars also accepts "inf" and "nan".
  if (error != std::errc() || ptr != last || !std::isfinite(seconds)) return std::nullopt;
  return seconds;
}

// Gives back one of the two texts as it was written, not a newly formatted number: "1.5s" and
// "2.25s" give "2.25s". If either cannot be read the two cannot be compared, and the first is
// kept.
std::string RecognitionResponseMerge::MergeTimes(const std::optional<std::string>& time1,
                                                 const std::optional<std::string>& time2) {
  if (IsEmptyText(time1)) return time2.value_or("");
  if (IsEmptyText(time2)) return *time1;
  const std::optional<double> first = TryParseTime(*time1);
  const std::optional<double> second = TryParseTime(*time2);
  if (!first || !second) return *time1;
  return *first > *second ? *time1 : *time2;
}

// Differing codes are joined, "en-US" and "de-DE" to "en-US,de-DE", so the merged field may hold a
// list. The comparison is exact: the same code in another case counts as different.
std::string RecognitionResponseMerge::MergeLanguageCodes(const std::optional<std::string>& code1,
                                                         const std::optional<std::string>& code2) {
  if (IsEmptyText(code1)) return code2.value_or("");
  if (IsEmptyText(code2) || *code2 == *code1) return *code1;
  return *code1 + "," + *code2;
}

// The form of the result depends on the input. Two durations are added and written as hours,
// minutes and seconds, "15s" and "7.5s" giving 22.5 and so "00:00:22". A single one is returned
// untouched, for example "15s".
std::string RecognitionResponseMerge::AddBilledTimes(const std::optional<std::string>& time1,
                                                     const std::optional<std::string>& time2) {
  if (IsEmptyText(time1) && IsEmptyText(time2)) return "00:00:00";
  if (IsEmptyText(time1)) return *time2;
  if (IsEmptyText(time2)) return *time1;
  // An unreadable duration adds nothing.
  const double total = TryParseTime(*time1).value_or(0) + TryParseTime(*time2).value_or(0);
  // Fractions are dropped after the addition, not before, so two halves still make a second.
  // Negative totals become 0, and the remainder wraps at one day: 90000 s leaves 3600 and prints
  // "01:00:00". This also keeps each field at two digits, which fits the buffer.
  const long long seconds = static_cast<long long>(std::floor(std::max(total, 0.0))) % 86400;
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

// Pairs results by position, not by content: result 0 of one response merges with result 0 of the
// other. Either response may be null; with both null the outcome is an empty result list and a
// billed time of "00:00:00". The inputs are not changed.
std::shared_ptr<RecognitionResponse> RecognitionResponseMerge::MergeRecognitionResponses(
    const std::shared_ptr<RecognitionResponse>& response1,
    const std::shared_ptr<RecognitionResponse>& response2) {
  auto merged = std::make_shared<RecognitionResponse>();
  // The longer response sets the count, so its surplus results are carried over on their own.
  const std::size_t count = std::max(response1 ? response1->results.size() : 0,
                                     response2 ? response2->results.size() : 0);
  for (std::size_t i = 0; i < count; ++i) {
    const SpeechRecognitionResult* first = MergeResultAt(response1, i);
    const SpeechRecognitionResult* second = MergeResultAt(response2, i);
    SpeechRecognitionResult result;
    for (const SpeechRecognitionResult* source : {first, second}) {
      if (source == nullptr) continue;
      for (const SpeechRecognitionAlternative& candidate : source->alternatives) {
        // A transcript is kept once per result, with its higher confidence. From "cat" 0.6 and
        // "cap" 0.4, then "cat" 0.9 and "hat" 0.5, come "cat" 0.9, "cap" 0.4 and "hat" 0.5. The
        // better one replaces the other in place and nothing is sorted, so the first response
        // decides the order and the first alternative need not be the most confident. On equal
        // confidence the earlier one stays.
        auto kept = std::find_if(result.alternatives.begin(), result.alternatives.end(),
                                 [&candidate](const SpeechRecognitionAlternative& alternative) {
                                   return alternative.transcript == candidate.transcript;
                                 });
        if (kept == result.alternatives.end())
          result.alternatives.push_back(candidate);
        else if (candidate.confidence > kept->confidence)
          *kept = candidate;
      }
    }
    result.resultEndTime = MergeTimes(MergeEndTime(first), MergeEndTime(second));
    result.languageCode = MergeLanguageCodes(MergeLanguage(first), MergeLanguage(second));
    merged->results.push_back(std::move(result));
  }
  merged->totalBilledTime = AddBilledTimes(
      response1 ? std::optional<std::string>(response1->totalBilledTime) : std::nullopt,
      response2 ? std::optional<std::string>(response2->totalBilledTime) : std::nullopt);
  return merged;
}

// ---- the router -----------------------------------------------------------------------------

RecognitionClientsRouter::RecognitionClientsRouter(
    Platform::Ref<GCSpeechRecognition> capture, std::shared_ptr<GoogleSpeechToTextV2> v2,
    std::shared_ptr<GoogleRecognitionManager> manager, RecognitionClientModels models)
    : capture_(std::move(capture)),
      v2_(std::move(v2)),
      manager_(std::move(manager)),
      models_(std::move(models)) {}

RecognitionClientsRouter::~RecognitionClientsRouter() { Disconnect(); }

void RecognitionClientsRouter::Connect() {
  // Old subscriptions go first, so that connecting twice does not make each event arrive twice.
  // This work cannot be done in the constructor, where weak_from_this is still empty.
  Disconnect();
  const std::weak_ptr<RecognitionClientsRouter> weak = weak_from_this();
  if (capture_)
    subscriptions_.push_back(
        capture_->EndTalkingEvent.Subscribe([weak](const std::shared_ptr<EndTalkEventArgs>& args) {
          if (const auto self = weak.lock()) self->HandleEndTalking(args);
        }));
  // The manager is held weakly and locked for each use, so the router does not keep it alive; once
  // it is gone, answers are dropped quietly.
  if (const auto manager = manager_.lock())
    subscriptions_.push_back(manager->RetryOnNetworkErrorStarted().Subscribe([weak] {
      if (const auto self = weak.lock()) self->HandleRetry();
    }));
  if (capture_) {
    subscriptions_.push_back(capture_->RecognitionSuccessEvent.Subscribe(
        [weak](const std::shared_ptr<RecognitionResponse>& response,
               const std::shared_ptr<NetworkResponse>& network, std::int64_t requestId) {
          if (const auto self = weak.lock()) self->HandleV1Answer(response, network, requestId);
        }));
    subscriptions_.push_back(capture_->NetworkRequestFailedEvent.Subscribe(
        [weak](const std::shared_ptr<NetworkResponse>&) {
          if (const auto self = weak.lock()) self->HandleV1Failure();
        }));
  }
  if (v2_) {
    subscriptions_.push_back(
        v2_->OnResponse.Subscribe([weak](const std::shared_ptr<RecognitionResponse>& response) {
          if (const auto self = weak.lock()) self->HandleV2Answer(response);
        }));
    subscriptions_.push_back(
        v2_->OnError.Subscribe([weak](const std::shared_ptr<RecognitionResponse>&) {
          if (const auto self = weak.lock()) self->HandleV2Failure();
        }));
  }
}

void RecognitionClientsRouter::Disconnect() {
  for (Base::Subscription& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
}

// Works on lastClip_, so a recording must have ended first. The phrases are optional: a new
// recording passes none, a retry passes those of the current speech contexts.
void RecognitionClientsRouter::StartV2(const std::string& recognizer,
                                       const std::optional<std::vector<std::string>>& phrases) {
  if (!v2_ || !lastClip_) return;
  const std::string credentials = models_.Credentials ? models_.Credentials() : std::string();
  v2_->Recognize(recognizer, SpeechServiceSettings::CredentialsPath(credentials), lastClip_,
                 phrases);
}

// V1 gets just the model name; the trimmed lastClip_ is passed to V2 alone.
void RecognitionClientsRouter::StartV1(const std::string& model) {
  if (!capture_) return;
  try {
    capture_->Recognize(model);
  } catch (const Base::Exception& e) {
    // No configuration or no clip: as good as a failed request.
    Quarn::LogUtil::LogErrorPrefix(kRouterLogName, "V1 recognition not sent: " + e.Message());
    // Nothing was sent, so no event will come from the capture component. Reporting the failure
    // here lets an answer already received from V2 go on instead of waiting for V1.
    HandleV1Failure();
  }
}

void RecognitionClientsRouter::HandleEndTalking(const std::shared_ptr<EndTalkEventArgs>& args) {
  // Cleared before either client starts, or a stored answer to the previous recording could be
  // merged with one to this recording.
  responseV1_.reset();
  responseV2_.reset();
  lastClip_ = args && args->Clip ? AudioClip2PCMConverter::TrimSilence(
                                       args->Clip, RecognitionResponseMerge::TrimThreshold)
                                 : Platform::Ref<Platform::AudioClip>{};
  Quarn::LogUtil::LogPrefix(kRouterLogName, "EndTalkigEvent event");
  // The model functions are asked again for each recording and each decision, so a changed choice
  // takes effect without reconnecting. No function and an empty optional both mean that the client
  // is off.
  if (const auto recognizer = models_.V2Recognizer ? models_.V2Recognizer() : std::nullopt) {
    Quarn::LogUtil::LogPrefix(
        kRouterLogName, "GoogleSpeechToTextV2 recogniztion quiery start recognizer:" + *recognizer);
    StartV2(*recognizer, std::nullopt);
  }
  if (const auto model = models_.V1Model ? models_.V1Model() : std::nullopt) StartV1(*model);
}

// Unlike a new recording, a retry starts one client: V2 when it has a recognizer, V1 only
// otherwise. The clip is the one kept by HandleEndTalking, and without it nothing is retried.
void RecognitionClientsRouter::HandleRetry() {
  Quarn::LogUtil::LogPrefix(kRouterLogName, "Retrying last recognition");
  if (!lastClip_) return;
  if (const auto recognizer = models_.V2Recognizer ? models_.V2Recognizer() : std::nullopt) {
    std::vector<std::string> phrases;
    if (capture_)
      for (const std::vector<std::string>& context : capture_->CurrentSpeechContexts())
        phrases.insert(phrases.end(), context.begin(), context.end());
    StartV2(*recognizer, phrases);
    return;
  }
  if (const auto model = models_.V1Model ? models_.V1Model() : std::nullopt) StartV1(*model);
}

void RecognitionClientsRouter::HandleV1Answer(const std::shared_ptr<RecognitionResponse>& response,
                                              const std::shared_ptr<NetworkResponse>& network,
                                              std::int64_t requestId) {
  Quarn::LogUtil::LogPrefix(
      kRouterLogName,
      Base::Format(" Recognition v1 latency:{0}",
                   (Base::DateTime::UtcNow() - GoogleSpeechToTextV2::StartTime()).TotalSeconds()));
  responseV1_ = response;
  // With V2 off there is nothing to wait for, and the manager receives the real network response
  // and request id. Answers that pass through Forward lose both.
  if (!models_.V2Recognizer || !models_.V2Recognizer()) {
    if (const auto manager = manager_.lock())
      manager->HandleRecognitionSuccessEvent(response, network, requestId);
    return;
  }
  HandleResponse(false);
}

void RecognitionClientsRouter::HandleV1Failure() { HandleResponse(true); }

void RecognitionClientsRouter::HandleV2Answer(
    const std::shared_ptr<RecognitionResponse>& response) {
  responseV2_ = response;
  // With V1 configured too, the answer stays stored until V1 has answered or a failure is
  // reported.
  if (models_.V1Model && models_.V1Model()) {
    HandleResponse(false);
    return;
  }
  Forward(response);
}

void RecognitionClientsRouter::HandleV2Failure() { HandleResponse(true); }

// Decides whether the stored answers can go on. Two answers are merged whatever the flag says.
// With one, `any` decides: an answer passes false and waits for the other client, a failure passes
// true and sends on what is there. If V1 has answered and V2 then fails, V1's answer goes out
// alone; with none stored the manager receives a null response.
void RecognitionClientsRouter::HandleResponse(bool any) {
  if (responseV1_ && responseV2_) {
    const std::shared_ptr<RecognitionResponse> merged =
        RecognitionResponseMerge::MergeRecognitionResponses(responseV1_, responseV2_);
    Quarn::LogUtil::LogPrefix(kRouterLogName,
                              "Using V1+V2 to handle recognition.\n" + merged->ToJson().dump(2));
    // Both are emptied before the manager is called, so that a later event cannot merge or forward
    // this pair again.
    responseV1_.reset();
    responseV2_.reset();
    Forward(merged);
    return;
  }
  if (!any) return;
  Forward(responseV1_ ? responseV1_ : responseV2_);
}

// The manager's handler expects a network response and an id, so placeholders fill in. A
// NetworkResponse without a request reads as packet index -1, error "No reply." and a network
// error, although the recognition itself may have succeeded.
void RecognitionClientsRouter::Forward(const std::shared_ptr<RecognitionResponse>& response) {
  if (const auto manager = manager_.lock())
    manager->HandleRecognitionSuccessEvent(response, std::make_shared<NetworkResponse>(), 0);
}

}  // namespace Velmoor::App::Wordvale
