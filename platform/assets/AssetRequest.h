#pragma once
// Asynchronous asset work: the request objects of Resources::LoadAsync, UnloadUnusedAssets and
// the bundle loads. Each completes in a later frame than the one that asked (its work runs in
// the frame's main-thread phase), raises Completed once, and can be awaited in routines.

#include <functional>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Platform {

class AssetBundle;

class AssetAsyncOperation : public YieldInstruction {
 public:
  bool IsDone() const noexcept { return done_; }
  // 0 until done, then 1.
  float Progress() const noexcept { return done_ ? 1.0f : 0.0f; }
  int Priority() const noexcept { return priority_; }
  void SetPriority(int priority) noexcept { priority_ = priority; }
  Base::Event<AssetAsyncOperation&>& Completed() { return completed_; }
  bool KeepWaiting() override { return !done_; }

  // Asset code: runs `work` in the main-thread phase of a frame after this one, then completes
  // `operation` (an error thrown by `work` is logged). Without an engine it all happens at once.
  static void Schedule(std::shared_ptr<AssetAsyncOperation> operation,
                       std::function<void(AssetAsyncOperation&)> work);

 private:
  void Complete();

  bool done_ = false;
  int priority_ = 0;
  Base::Event<AssetAsyncOperation&> completed_;
};

class ResourceRequest final : public AssetAsyncOperation {
 public:
  // The loaded asset once done (none when nothing was found).
  Ref<Object> Asset() const noexcept { return asset_; }

 private:
  friend struct ResourcesAccess;
  Ref<Object> asset_;
};

// The asset of a bundle request.
class AssetBundleRequest final : public AssetAsyncOperation {
 public:
  Ref<Object> Asset() const noexcept { return all_.empty() ? Ref<Object>() : all_.front(); }
  const std::vector<Ref<Object>>& AllAssets() const noexcept { return all_; }

 private:
  friend class AssetBundle;
  std::vector<Ref<Object>> all_;
};

class AssetBundleCreateRequest final : public AssetAsyncOperation {
 public:
  // The bundle once done; none when it could not be loaded.
  Ref<Platform::AssetBundle> AssetBundle() const noexcept;

 private:
  friend class Platform::AssetBundle;
  std::shared_ptr<Ref<Platform::AssetBundle>> bundle_ =
      std::make_shared<Ref<Platform::AssetBundle>>();
};

}  // namespace Platform
