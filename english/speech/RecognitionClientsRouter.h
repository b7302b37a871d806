#pragma once
// The English game's two speech clients for one run of the game: at each end of talk the V2
// client gets the silence-trimmed clip and the capture component's V1 call the clip as recorded;
// their answers are merged (both clients on) or forwarded as they come (one client on) to the
// recognition manager. A client that fails while the other has not answered forwards what is
// there at once; the other's later answer for that utterance is kept but not forwarded.
//
//   auto router = std::make_shared<RecognitionClientsRouter>(capture, v2, manager, models);
//   router->Connect();   // before the layer initialises the manager: these handlers run first
//
// Per utterance: no answer -> one answer stored -> both -> merged, forwarded, both forgotten. An
// end of talk forgets any stored answer. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "english/speech/RecognitionResponse.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Wordvale {

class GCSpeechRecognition;
class GoogleRecognitionManager;
class GoogleSpeechToTextV2;
struct EndTalkEventArgs;
struct NetworkResponse;

// The merge of a V1 and a V2 answer and its helpers, on the service's duration texts ("1.5s").
struct RecognitionResponseMerge {
  static constexpr float TrimThreshold = 0.01f;

  // Result by result: the alternatives of both (V1's first), one per transcript (the highest
  // confidence, the earlier on a tie), the later end time, both language codes; the billed times
  // added. An absent answer counts as one without results.
  static std::shared_ptr<RecognitionResponse> MergeRecognitionResponses(
      const std::shared_ptr<RecognitionResponse>& response1,
      const std::shared_ptr<RecognitionResponse>& response2);
  // Seconds of "<number>s" (trailing "s" removed); none when the rest is no number.
  static std::optional<double> TryParseTime(const std::string& text);
  static std::string MergeTimes(const std::optional<std::string>& time1,
                                const std::optional<std::string>& time2);
  static std::string MergeLanguageCodes(const std::optional<std::string>& code1,
                                        const std::optional<std::string>& code2);
  // "hh:mm:ss" of the sum (fractions and whole days dropped); "00:00:00" for neither.
  static std::string AddBilledTimes(const std::optional<std::string>& time1,
                                    const std::optional<std::string>& time2);
};

// Which clients run, read at each use (the debug menu switches them during a run).
struct RecognitionClientModels {
  // The V1 model (the recognition settings' OldModels entry); none: V1 off.
  Base::Func<std::optional<std::string>> V1Model;
  // The V2 recognizer (the Models entry); none: V2 off.
  Base::Func<std::optional<std::string>> V2Recognizer;
  // The recognition settings' Credentials (a content path; the setting may replace it).
  Base::Func<std::string> Credentials;
};

class RecognitionClientsRouter final
    : public std::enable_shared_from_this<RecognitionClientsRouter> {
 public:
  RecognitionClientsRouter(Platform::Ref<GCSpeechRecognition> capture,
                           std::shared_ptr<GoogleSpeechToTextV2> v2,
                           std::shared_ptr<GoogleRecognitionManager> manager,
                           RecognitionClientModels models);
  ~RecognitionClientsRouter();
  RecognitionClientsRouter(const RecognitionClientsRouter&) = delete;
  RecognitionClientsRouter& operator=(const RecognitionClientsRouter&) = delete;

  // Subscribes, in this order: the capture component's end of talk, the manager's retry, the V1
  // answer and failure, the V2 answer and failure.
  void Connect();
  void Disconnect();

  // The handlers, public for the game's debug paths and tests.
  void HandleEndTalking(const std::shared_ptr<EndTalkEventArgs>& args);
  void HandleRetry();
  void HandleV1Answer(const std::shared_ptr<RecognitionResponse>& response,
                      const std::shared_ptr<NetworkResponse>& network, std::int64_t requestId);
  void HandleV1Failure();
  void HandleV2Answer(const std::shared_ptr<RecognitionResponse>& response);
  void HandleV2Failure();
  void HandleResponse(bool any);

  const Platform::Ref<Platform::AudioClip>& LastClip() const noexcept { return lastClip_; }
  const std::shared_ptr<RecognitionResponse>& ResponseV1() const noexcept { return responseV1_; }
  const std::shared_ptr<RecognitionResponse>& ResponseV2() const noexcept { return responseV2_; }

 private:
  void Forward(const std::shared_ptr<RecognitionResponse>& response);
  void StartV2(const std::string& recognizer,
               const std::optional<std::vector<std::string>>& phrases);
  void StartV1(const std::string& model);

  Platform::Ref<GCSpeechRecognition> capture_;
  std::shared_ptr<GoogleSpeechToTextV2> v2_;
  std::weak_ptr<GoogleRecognitionManager> manager_;
  RecognitionClientModels models_;
  Platform::Ref<Platform::AudioClip> lastClip_;
  std::shared_ptr<RecognitionResponse> responseV1_;
  std::shared_ptr<RecognitionResponse> responseV2_;
  std::vector<Base::Subscription> subscriptions_;
};

}  // namespace Velmoor::App::Wordvale
