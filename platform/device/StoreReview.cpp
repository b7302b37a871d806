/*
 * Produces review operations for a request and for the launch that follows it, either finished on
 * return or, in the recording fake, left running. Both implementations build finished operations
 * through Finished, so an Info is present only when the error is 0. The local one takes its codes
 * from the environment at each call, the fake from its queues.
 */
#include "platform/device/StoreReview.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "platform/engine/Debug.h"

namespace Platform::Device {

namespace {

std::shared_ptr<IStoreReview>& InstalledStoreReview() {
  static std::shared_ptr<IStoreReview> review;
  return review;
}

std::shared_ptr<ReviewOperation> Finished(std::int32_t error, std::optional<ReviewInfo> info) {
  auto operation = std::make_shared<ReviewOperation>();
  operation->IsDone = true;
  operation->Error = error;
  if (error == 0) operation->Info = info;
  return operation;
}

// Takes the code off the queue, so {5, 0} gives 5, then 0, then 0 for every later call.
std::int32_t Next(std::deque<std::int32_t>& codes) {
  if (codes.empty()) return 0;
  const std::int32_t code = codes.front();
  codes.pop_front();
  return code;
}

}  // namespace

// The whole text must be a number that fits 32 bits: "-3" gives -3, while "", "12x", " 5" and "+5"
// are logged and give 0. An unset variable arrives as null and gives 0 silently.
std::int32_t LocalStoreReview::ParseErrorCode(const char* name, const char* text) {
  if (text == nullptr) return 0;
  std::int32_t code = 0;
  const char* end = text + std::strlen(text);
  const auto [last, error] = std::from_chars(text, end, code);
  if (error != std::errc() || last != end) {
    Debug::LogError(std::string(name) + " must be a whole number; the store answers 0");
    return 0;
  }
  return code;
}

std::shared_ptr<ReviewOperation> LocalStoreReview::RequestReviewFlow() {
  const std::int32_t error =
      ParseErrorCode(RequestErrorSettingName, std::getenv(RequestErrorSettingName));
  Debug::Log("Device: a store review flow was requested; error " + std::to_string(error));
  // The id is used up even when the error drops the info, so a failed first request leaves 2 for
  // the next.
  return Finished(error, ReviewInfo{nextId_++});
}

std::shared_ptr<ReviewOperation> LocalStoreReview::LaunchReviewFlow(const ReviewInfo& info) {
  const std::int32_t error =
      ParseErrorCode(LaunchErrorSettingName, std::getenv(LaunchErrorSettingName));
  Debug::Log("Device: store review flow " + std::to_string(info.Id) +
             " was launched; this platform shows no prompt; error " + std::to_string(error));
  return Finished(error, std::nullopt);
}

std::shared_ptr<ReviewOperation> RecordingStoreReview::RequestReviewFlow() {
  Calls.emplace_back("request");
  // While Hold is set no scripted code is consumed, and the operation stays without Info. The
  // caller and Operations share the same object, so a test can finish it later by filling in its
  // fields.
  auto operation = Hold ? std::make_shared<ReviewOperation>()
                        : Finished(Next(RequestErrors), ReviewInfo{nextId_});
  ++nextId_;
  Operations.push_back(operation);
  return operation;
}

std::shared_ptr<ReviewOperation> RecordingStoreReview::LaunchReviewFlow(const ReviewInfo& info) {
  Calls.push_back("launch " + std::to_string(info.Id));
  auto operation =
      Hold ? std::make_shared<ReviewOperation>() : Finished(Next(LaunchErrors), std::nullopt);
  Operations.push_back(operation);
  return operation;
}

IStoreReview& StoreReview() {
  std::shared_ptr<IStoreReview>& review = InstalledStoreReview();
  if (!review) review = std::make_shared<LocalStoreReview>();
  return *review;
}

// The previous pointer is moved out before the slot is refilled; it is null if no store was
// installed or asked for yet.
std::shared_ptr<IStoreReview> SetStoreReview(std::shared_ptr<IStoreReview> review) {
  std::shared_ptr<IStoreReview> previous = std::move(InstalledStoreReview());
  InstalledStoreReview() = review ? std::move(review) : std::make_shared<LocalStoreReview>();
  return previous;
}

}  // namespace Platform::Device
