#pragma once
// The store's in-app review: a request for a review flow, then its launch with what the request
// gave; each is an operation that ends with an error code (0 for none) and is polled once per
// frame. Whether the store then shows its prompt is the store's decision. This platform has no
// store, so the stand-in (LocalStoreReview) ends both at once with the codes of its settings and
// logs every call:
//   FUNVALE_STORE_REVIEW_REQUEST_ERROR  the request's error code (missing: 0)
//   FUNVALE_STORE_REVIEW_LAUNCH_ERROR   the launch's error code (missing: 0)
// Tests install a RecordingStoreReview. Main thread only.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Device {

// What a request hands to the launch.
struct ReviewInfo {
  std::int32_t Id = 0;

  bool operator==(const ReviewInfo&) const = default;
};

struct ReviewOperation {
  bool IsDone = false;
  std::int32_t Error = 0;
  // A finished request without error carries it.
  std::optional<ReviewInfo> Info;
};

class IStoreReview {
 public:
  virtual ~IStoreReview() = default;
  virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
  virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

class LocalStoreReview final : public IStoreReview {
 public:
  static constexpr const char* RequestErrorSettingName = "FUNVALE_STORE_REVIEW_REQUEST_ERROR";
  static constexpr const char* LaunchErrorSettingName = "FUNVALE_STORE_REVIEW_LAUNCH_ERROR";

  std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;

  // A setting's text as an error code; text that is no whole number logs an error and gives 0.
  static std::int32_t ParseErrorCode(const char* name, const char* text);

 private:
  std::int32_t nextId_ = 1;
};

// A fake for tests: ends each call with the next scripted code (0 once they run out), or leaves
// it running while Hold is set; records the calls ("request", "launch <id>").
class RecordingStoreReview final : public IStoreReview {
 public:
  std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;

  std::deque<std::int32_t> RequestErrors;
  std::deque<std::int32_t> LaunchErrors;
  bool Hold = false;
  std::vector<std::string> Calls;
  std::vector<std::shared_ptr<ReviewOperation>> Operations;

 private:
  std::int32_t nextId_ = 1;
};

// The store the app asks: a LocalStoreReview until replaced.
IStoreReview& StoreReview();
// Installs `review` (none installs a fresh LocalStoreReview) and returns the one it replaces.
std::shared_ptr<IStoreReview> SetStoreReview(std::shared_ptr<IStoreReview> review);

}  // namespace Platform::Device
