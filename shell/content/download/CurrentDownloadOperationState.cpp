/*
 * Runs one transfer and turns its reply into a file and a final status. DownloadAsync sends the
 * request, and OnCompleted either writes the body and ends in Done or goes through Fail; both call
 * EndDownload last. Cancelling sets its status directly, without EndDownload.
 */
#include "shell/content/download/CurrentDownloadOperationState.h"

#include "base/Errors.h"
#include "framework/storage/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace Velmoor::Rarerar::Download {

CurrentDownloadOperationState::~CurrentDownloadOperationState() {
  if (client_) client_->Abort();
}

void CurrentDownloadOperationState::DownloadAsync() {
  status_ = OperationStatus::Downloading;
  const float start = Platform::Time::RealtimeSinceStartup();
  Platform::Net::HttpRequest request;
  request.url = url_;
  // The weak pointer keeps a pending transfer from holding this object alive. The object must be
  // owned by a shared_ptr, otherwise lock gives null and the reply is dropped.
  std::weak_ptr<CurrentDownloadOperationState> weak = weak_from_this();
  client_ = Platform::Net::HttpClient::Current().Send(
      std::move(request), [weak, start](Platform::Net::HttpResponse response) {
        if (auto self = weak.lock()) {
          self->downloadTime_ = Platform::Time::RealtimeSinceStartup() - start;
          self->OnCompleted(std::move(response));
        }
      });
}

void CurrentDownloadOperationState::CancelDownloadAsync() {
  // With nothing under way, progress and status stay as they are.
  if (!client_ || client_->IsDone()) return;
  client_->Abort();
  client_.reset();
  Platform::Debug::Log("DownloadAsync.Canceled = True");
  progress_ = 0.0f;
  status_ = OperationStatus::Canceled;
}

void CurrentDownloadOperationState::OnCompleted(Platform::Net::HttpResponse response) {
  // The transfer is released first, so a cancel made from a callback further down finds nothing to
  // abort.
  client_.reset();
  if (!response.Finished()) {
    Fail(response.errorText.empty() ? std::string(Platform::Net::ToString(response.state))
                                    : response.errorText);
    return;
  }
  if (!response.IsSuccess()) {
    Fail("The server answered " + std::to_string(response.status) + " " + response.reason);
    return;
  }
  try {
    // Size, progress and Done are set only after the write succeeded; a write error takes the Fail
    // path.
    Quarn::Storage::AtomicFile::WriteAllText(FilePath, response.body);
  } catch (const Base::Exception& e) {
    Fail(e.Message());
    return;
  }
  downloadedBites_ = static_cast<std::int64_t>(response.body.size());
  progress_ = 1.0f;
  progressChanged_.Raise(progress_);
  status_ = OperationStatus::Done;
  EndDownload(std::nullopt);
}

void CurrentDownloadOperationState::Fail(const std::string& error) {
  Platform::Debug::Log("DownloadAsync.Error = " + error);
  progress_ = 0.0f;
  error_ = error;
  // The status and error text are set before EndDownload, so whatever it notifies sees the final
  // state.
  status_ = OperationStatus::Error;
  EndDownload(error_);
}

}  // namespace Velmoor::Rarerar::Download
