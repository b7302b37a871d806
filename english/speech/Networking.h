#pragma once
// The speech capture component's request queue: each request gets the next packet index and its
// send time; Update reports every finished one once, with its finish time; Abort forgets them
// all, and none of them is reported afterwards. No time limit of its own beyond the HTTP
// client's. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"
#include "english/speech/SpeechRecognitionConfig.h"
#include "platform/net/HttpClient.h"

namespace Velmoor::App::Wordvale {

struct NetworkRequest {
  std::int64_t netPacketIndex = 0;
  Base::DateTime StartTimeUtc;
  Base::DateTime FinishTimeUtc;
  GoogleNetworkType recognitionType = GoogleNetworkType::SPEECH_RECOGNIZE;
  std::string body;  // what was sent
  std::shared_ptr<Platform::Net::HttpTransfer> transfer;
  std::optional<Platform::Net::HttpResponse> reply;  // once done
};

// A finished request as its listeners see it.
struct NetworkResponse {
  std::shared_ptr<NetworkRequest> request;

  // The transfer's failure or the error status as text; none for a 2xx answer.
  std::optional<std::string> error() const;
  // The answer's text; none when nothing arrived.
  std::optional<std::string> response() const;
  // The request failed at connection level (an error status is not a network error).
  bool IsNetworkError() const;
  std::int64_t netPacketIndex() const { return request ? request->netPacketIndex : -1; }
  GoogleNetworkType recognitionType() const {
    return request ? request->recognitionType : GoogleNetworkType::SPEECH_RECOGNIZE;
  }
};

class Networking {
 public:
  Base::Event<const std::shared_ptr<NetworkResponse>&> NetworkResponseEvent;

  // Sends `data` (UTF-8 JSON) and gives the request's packet index. `headers` are added after
  // "Content-Type".
  std::int64_t SendRequest(const std::string& url, const std::string& data,
                           GoogleNetworkType type,
                           const std::vector<std::pair<std::string, std::string>>& headers = {});
  void Update();
  void Abort();
  std::size_t PendingCount() const { return pending_.size(); }

 private:
  std::vector<std::shared_ptr<NetworkRequest>> pending_;
  std::int64_t packetCounter_ = 0;
};

}  // namespace Velmoor::App::Wordvale
