/*
 * Finishes asynchronous asset requests on the main thread, in a frame after the one that asked;
 * without an engine the work runs at once inside Schedule. Schedule wraps the work so that
 * Complete follows even when it throws, and RunWhenLater posts it again until the frame has moved
 * on.
 */
#include "platform/assets/AssetRequest.h"

#include "platform/assets/AssetBundle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/Time.h"

namespace Platform {

namespace {

void RunWhenLater(int frame, std::shared_ptr<AssetAsyncOperation> operation,
                  std::function<void(AssetAsyncOperation&)> work) {
  MainThread::Post([frame, operation = std::move(operation), work = std::move(work)]() mutable {
    // Asked in frame 10, the work is posted again while FrameCount() is 10 and runs from 11 on; if
    // the engine is gone by then, it runs without waiting.
    if (Engine::CurrentOrNull() != nullptr && Time::FrameCount() <= frame) {
      RunWhenLater(frame, std::move(operation), std::move(work));  // asked during this frame
      return;
    }
    work(*operation);
  });
}

}  // namespace

void AssetAsyncOperation::Schedule(std::shared_ptr<AssetAsyncOperation> operation,
                                   std::function<void(AssetAsyncOperation&)> work) {
  auto finish = [work = std::move(work)](AssetAsyncOperation& op) {
    try {
      work(op);
    } catch (...) {
      Debug::LogException(std::current_exception());
    }
    op.Complete();
  };
  if (Engine::CurrentOrNull() == nullptr) {
    finish(*operation);
    return;
  }
  RunWhenLater(Time::FrameCount(), std::move(operation), std::move(finish));
}

void AssetAsyncOperation::Complete() {
  if (done_) return;
  // Set before the event is raised, so a handler that calls Complete again returns at once.
  done_ = true;
  try {
    completed_.Raise(*this);
  } catch (...) {
    Debug::LogException(std::current_exception());
  }
}

Ref<Platform::AssetBundle> AssetBundleCreateRequest::AssetBundle() const noexcept {
  return *bundle_;
}

}  // namespace Platform
