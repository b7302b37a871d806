/*
 * Shows the details of a selected outcome and can play its recorded answer, downloading the full
 * record the first time it is needed. Both public entries go through Select, which answers from
 * _cache or starts a coroutine that ends in FinishDownload. A cache entry has three states: absent
 * means never loaded or failed, present but empty means on its way, and filled means ready.
 * _lastSelected decides whether a late reply may still reach the screen.
 */
#include "english/review/RecognitionFailsOperationViewController.h"

#include "base/Base64.h"
#include "base/DateTime.h"
#include "base/Errors.h"
#include "base/Format.h"
#include "english/review/RecognitionFailsViewContext.h"
#include "english/review/ReviewRequest.h"
#include "english/speech/AudioClipUtil.h"
#include "english/speech/GoogleRecognitionManager.h"
#include "english/speech/RecognitionRequest.h"
#include "english/speech/RecognitionResponse.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/net/Url.h"

namespace Velmoor::App::Wordvale {

RecognitionFailsOperationViewController::RecognitionFailsOperationViewController(
    Platform::Ref<RecognitionFailsOperationViewHierarchy> view,
    std::shared_ptr<RecognitionFailsViewContext> context,
    Platform::Ref<Platform::MonoBehaviour> runner)
    : view_(std::move(view)), context_(std::move(context)), runner_(std::move(runner)) {}

RecognitionFailsOperationViewController::~RecognitionFailsOperationViewController() = default;

void RecognitionFailsOperationViewController::SetDetails(const std::string& text) {
  if (view_ && view_->Details) view_->Details->SetText(text);
}

void RecognitionFailsOperationViewController::ShowOperationInfo(const OperationRecord& record) {
  Select(record, false);
}

void RecognitionFailsOperationViewController::PlayOperation(const OperationRecord& record) {
  Select(record, true);
}

// The record passed in supplies only its Key; what is shown and played comes from the downloaded
// one.
void RecognitionFailsOperationViewController::Select(const OperationRecord& record, bool play) {
  // Set before the cache is looked at, so replies for earlier selections are recognised as
  // outdated from here on.
  _lastSelected = record.Key;
  const auto cached = _cache.find(record.Key);
  if (cached != _cache.end() && cached->second) {
    // A copy, so showing and playing don't depend on the cache entry staying as it is.
    const OperationRecord full = *cached->second;
    ShowInfo(full);
    if (play) Play(full);
    return;
  }
  SetDetails(LoadingText);
  if (cached != _cache.end()) return;  // still loading
  // The empty entry marks the download as running and keeps a second tap on the same row from
  // starting another.
  _cache.emplace(record.Key, std::nullopt);
  if (runner_)
    runner_->StartCoroutine(DownloadOperationDetails(weak_from_this(), record.Key, play));
}

// Holds the controller weakly while waiting, so the reply of a closed view is dropped. The key and
// the play flag are copied into the coroutine, as the caller's record may be gone by then.
Platform::Routine RecognitionFailsOperationViewController::DownloadOperationDetails(
    std::weak_ptr<RecognitionFailsOperationViewController> weak, std::string key, bool play) {
  std::shared_ptr<ReviewRequest> request;
  if (const auto self = weak.lock())
    request = ReviewRequest::Get(*self->context_, OperationPath + Platform::Net::Escape(key));
  if (!request) co_return;
  Platform::WaitUntil reply{[request] { return request->Done(); }};
  co_await reply;
  if (const auto self = weak.lock()) self->FinishDownload(key, play, *request);
}

void RecognitionFailsOperationViewController::FinishDownload(const std::string& key, bool play,
                                                             const ReviewRequest& request) {
  std::optional<OperationRecord> record;
  if (request.Succeeded()) {
    Quarn::LogUtil::LogWarning(request.Text());
    record = OperationRecord::Parse(request.Text());
    if (!record) Quarn::LogUtil::LogError("The outcome '" + key + "' is not JSON.");
  } else {
    Quarn::LogUtil::LogWarning(Base::Format("isNetworkError={0} {1}",
                                            request.IsNetworkError() ? "True" : "False",
                                            request.ErrorText()));
  }
  // Covers a failed request and an unreadable answer alike. Removing the empty entry lets the next
  // tap download again; left in place, it would look like a download that never ends.
  if (!record) {
    _cache.erase(key);
    if (_lastSelected == key) _lastSelected.reset();
    return;
  }
  _cache[key] = *record;
  // The record is cached even when the user has moved on. If A is tapped and then B, A's reply
  // fills the cache silently, and a later tap on A shows it at once.
  if (_lastSelected != key) return;
  ShowInfo(*record);
  if (play) Play(*record);
}

// The request and response bodies are JSON texts nested in the record. A missing body is read as
// an empty string, and when no request can be parsed its language fields stay blank while the rest
// is still shown.
std::string RecognitionFailsOperationViewController::DetailsText(const OperationRecord& record) {
  const RecognitionResultOperation& operation = record.Operation;
  const std::string requestBody = operation.Request.Body.value_or("");
  const std::string responseBody = operation.Response.Body.value_or("");
  const std::shared_ptr<RecognitionRequest> request = RecognitionRequest::Parse(requestBody);
  const std::shared_ptr<RecognitionResponse> response = RecognitionResponse::Parse(responseBody);
  std::string alternatives;
  if (request)
    for (const std::string& code : request->config.alternativeLanguageCodes)
      alternatives += (alternatives.empty() ? "" : ",") + code;
  return "Language: " + operation.Client.Language + "\r\n" +
         Base::Format("Time:{0:g}\r\n",
                      Base::DateTime::FromUnixTimeMilliseconds(operation.Request.Time)) +
         "Request.Language: " + (request ? request->config.languageCode : std::string()) +
         "\r\nRequest.Alternative " + alternatives +
         "\r\nWords: " + GoogleRecognitionManager::GetAllResults(response) +
         "Response:" + responseBody;
}

void RecognitionFailsOperationViewController::ShowInfo(const OperationRecord& record) {
  SetDetails(DetailsText(record));
}

// Unpacks the recording in steps: request JSON, Base64 text, WAV bytes, samples, clip. A step that
// fails gives a null clip, which Play takes as nothing to play.
Platform::Ref<Platform::AudioClip> RecognitionFailsOperationViewController::DecodeRecordedAudio(
    const std::string& requestBody) {
  const std::shared_ptr<RecognitionRequest> request = RecognitionRequest::Parse(requestBody);
  if (!request || request->audio.content.empty()) {
    Quarn::LogUtil::LogWarning("The outcome carries no recorded audio.");
    return {};
  }
  std::vector<std::uint8_t> wav;
  // Decode reports bad text by throwing; caught here, a damaged recording costs a log entry and
  // doesn't break the selection.
  try {
    wav = Base::Base64::Decode(request->audio.content);
  } catch (const Base::Exception& e) {
    Quarn::LogUtil::LogError("The recorded audio is not Base64: " + e.Message());
    return {};
  }
  const std::optional<AudioClipUtil::WAV> samples = AudioClipUtil::ReadWav(wav);
  if (!samples) return {};
  const Platform::Ref<Platform::AudioClip> clip = Platform::AudioClip::Create(
      "RecordedAnswer", samples->SampleCount, samples->ChannelCount, samples->Frequency);
  // The clip is created with its size and format alone; the samples are then written from offset
  // 0.
  clip->SetData(samples->Samples, 0);
  return clip;
}

void RecognitionFailsOperationViewController::Play(const OperationRecord& record) {
  // Assigned before the checks, so an outcome without audio also drops the clip of the previous
  // one.
  clip_ = DecodeRecordedAudio(record.Operation.Request.Body.value_or(""));
  if (!clip_ || !view_ || !view_->AudioSource) return;
  view_->AudioSource->SetClip(clip_);
  view_->AudioSource->Play();
}

}  // namespace Velmoor::App::Wordvale
