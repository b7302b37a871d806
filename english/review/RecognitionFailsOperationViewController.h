#pragma once
// The review tool's detail of one outcome: its full record is fetched once ("Loading..." while
// it loads; a failed fetch leaves no trace, so the next choice fetches again) and shown as the
// request's languages, the heard words and the answer; playing decodes the recorded audio that
// travels in the request body and plays it on the view's audio source. An answer that arrives
// after another outcome was chosen is kept but not shown.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "english/review/RecognitionFailsView.h"
#include "english/review/RecognitionReviewRecords.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Routine.h"

namespace Velmoor::App::Wordvale {

class RecognitionFailsViewContext;
class ReviewRequest;

class RecognitionFailsOperationViewController
    : public std::enable_shared_from_this<RecognitionFailsOperationViewController> {
 public:
  static constexpr const char* OperationPath = "/operations/operation?operation_key=";
  static constexpr const char* LoadingText = "Loading...";

  RecognitionFailsOperationViewController(
      Platform::Ref<RecognitionFailsOperationViewHierarchy> view,
      std::shared_ptr<RecognitionFailsViewContext> context,
      Platform::Ref<Platform::MonoBehaviour> runner);
  ~RecognitionFailsOperationViewController();

  void ShowOperationInfo(const OperationRecord& record);
  void PlayOperation(const OperationRecord& record);
  void ShowInfo(const OperationRecord& record);
  void Play(const OperationRecord& record);

  // The text ShowInfo writes.
  static std::string DetailsText(const OperationRecord& record);
  // The WAV clip in the request body's audio content; none, logged, when there is none.
  static Platform::Ref<Platform::AudioClip> DecodeRecordedAudio(const std::string& requestBody);

  // Key -> the full record, or none while it loads.
  const std::map<std::string, std::optional<OperationRecord>>& Cache() const noexcept {
    return _cache;
  }
  const Platform::Ref<Platform::AudioClip>& Clip() const noexcept { return clip_; }

 private:
  void Select(const OperationRecord& record, bool play);
  static Platform::Routine DownloadOperationDetails(
      std::weak_ptr<RecognitionFailsOperationViewController> weak, std::string key, bool play);
  void FinishDownload(const std::string& key, bool play, const ReviewRequest& request);
  void SetDetails(const std::string& text);

  Platform::Ref<RecognitionFailsOperationViewHierarchy> view_;
  std::shared_ptr<RecognitionFailsViewContext> context_;
  Platform::Ref<Platform::MonoBehaviour> runner_;
  Platform::Ref<Platform::AudioClip> clip_;
  std::map<std::string, std::optional<OperationRecord>> _cache;
  std::optional<std::string> _lastSelected;
};

}  // namespace Velmoor::App::Wordvale
