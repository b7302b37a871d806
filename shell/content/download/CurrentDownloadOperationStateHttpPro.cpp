/*
 * Runs one HTTP request and turns its replies into a status, progress and an end callback.
 * DownloadAsync clears the counters and sends; the replies come to OnRequest, which branches on
 * the request's state and has the length checked before a batch is written. GetWriteStream and
 * ReleaseStream, supplied by the derived kinds, bracket each batch. status_ is the gate: once it
 * is final, OnRequest drops whatever still arrives.
 */
#include "shell/content/download/CurrentDownloadOperationStateHttpPro.h"

#include <charconv>

#include "base/Format.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace Velmoor::Rarerar::Download {

using Platform::Net::HttpRequestState;
using Platform::Net::HttpResponse;

CurrentDownloadOperationStateHttpPro::~CurrentDownloadOperationStateHttpPro() {
  if (webClient_) webClient_->Abort();
}

void CurrentDownloadOperationStateHttpPro::DownloadAsync() {
  status_ = OperationStatus::Downloading;
  startTime_ = Platform::Time::RealtimeSinceStartup();
  received_ = 0;
  // Cleared for each run: a length left from an earlier one would make ReadContentLength accept
  // the new reply without looking at its header.
  contentLength_ = 0;
  Platform::Net::HttpRequest request;
  request.url = url_;
  request.timeout = kTimeout;
  // The request holds the operation only weakly, so a reply that comes after its destruction finds
  // nothing to lock and is dropped.
  std::weak_ptr<CurrentDownloadOperationStateHttpPro> weak = weak_from_this();
  webClient_ = Platform::Net::HttpClient::Current().SendStreamed(
      std::move(request), kFragmentSize, [weak](HttpResponse response) {
        if (auto self = weak.lock()) self->OnRequest(std::move(response));
      });
}

void CurrentDownloadOperationStateHttpPro::CancelDownloadAsync() {
  if (webClient_ && !webClient_->IsDone()) webClient_->Abort();
}

void CurrentDownloadOperationStateHttpPro::OnRequest(HttpResponse response) {
  if (Ended()) return;
  switch (response.state) {
    case HttpRequestState::Processing:
      // On false the operation has already ended with its error, so there is nothing left to do
      // here.
      if (!ReadContentLength(response)) return;
      WriteFragments(response.fragments);
      return;
    case HttpRequestState::Finished:
      // Finished says only that the exchange completed; a 404 arrives here too and is turned into
      // an error with its status and body.
      if (!response.IsSuccess()) {
        EndWithError(Base::Format(
            "Request finished Successfully, but the server sent an error. Status Code: {0}-{1} "
            "Message: {2}",
            response.status, response.reason, response.body));
        return;
      }
      // A reply whose head came with its end is checked as one that streamed.
      if (!ReadContentLength(response)) return;
      WriteFragments(response.fragments);
      // The transfer, time and status are settled before EndDownload, so the callback sees the
      // final values.
      webClient_.reset();
      downloadTime_ = Platform::Time::RealtimeSinceStartup() - startTime_;
      status_ = OperationStatus::Done;
      EndDownload(std::nullopt);
      return;
    case HttpRequestState::Error:
      EndWithError("Request Finished with Error! " +
                   (response.errorText.empty()
                        ? std::string("No Exception")
                        : response.errorText + "\n" + response.errorKind));
      return;
    case HttpRequestState::Aborted:
      webClient_.reset();
      status_ = OperationStatus::Canceled;
      return;
    case HttpRequestState::ConnectionTimedOut:
      EndWithError("Connection Timed Out!");
      return;
    case HttpRequestState::TimedOut:
      EndWithError("Processing the request Timed Out!");
      return;
  }
}

bool CurrentDownloadOperationStateHttpPro::ReadContentLength(const HttpResponse& response) {
  // 0 doubles as "not known yet": a reply that declares a length of 0 is simply parsed again at
  // the next batch, with the same result.
  if (contentLength_ != 0) return true;
  const std::optional<std::string> header = response.headers.Get("content-length");
  std::int64_t length = 0;
  // A missing or non-numeric value and one too large for 64 bits fail here; "-5" parses but is
  // refused by the last test.
  const bool parsed =
      header && std::from_chars(header->data(), header->data() + header->size(), length).ec ==
                    std::errc() &&
      length >= 0;
  if (!parsed) {
    EndWithError("DownloadError: Url doesn't contain content-length URl: " + Url());
    return false;
  }
  contentLength_ = length;
  return true;
}

void CurrentDownloadOperationStateHttpPro::WriteFragments(const std::vector<std::string>& fragments) {
  std::ostream* stream = GetWriteStream();
  if (stream != nullptr && !fragments.empty()) {
    for (const std::string& fragment : fragments)
      stream->write(fragment.data(), static_cast<std::streamsize>(fragment.size()));
    for (const std::string& fragment : fragments)
      received_ += static_cast<std::int64_t>(fragment.size());
    downloadedBites_ = received_;
    // Two fragments of 131072 bytes out of 1048576 give 0.25. A declared length of 0 leaves
    // progress at 0 instead of dividing by it.
    progress_ = contentLength_ > 0 ? static_cast<float>(static_cast<double>(received_) /
                                                        static_cast<double>(contentLength_))
                                   : 0.0f;
    progressChanged_.Raise(progress_);
  }
  // Released even when the batch was empty, because the file kind opens its file in
  // GetWriteStream.
  if (stream != nullptr) ReleaseStream(*stream);
}

void CurrentDownloadOperationStateHttpPro::EndWithError(const std::string& error) {
  Platform::Debug::LogError("DownloadAsync.Error = " + error + " URl: " + Url());
  // Nothing listens to the rest of the reply.
  if (webClient_) webClient_->Abort();
  webClient_.reset();
  // Text and status are set before the callback runs, so a caller that reads Error() or Status()
  // inside it finds them in place.
  error_ = error;
  status_ = OperationStatus::Error;
  EndDownload(error_);
}

}  // namespace Velmoor::Rarerar::Download
