#pragma once
// Shows on a menu item whether its content is not downloaded, downloading (with a progress bar)
// or ready to play, with a skeletal animation: one base animation per stage ("NotStarted",
// "Loading", "ReadyToPlay") on track 0, its overlay "add_<stage>" on track 1, and on a stage
// change the transition "add_<old> -> <new>" first when the skeleton has one. The base animation
// repeats while the item is focused, and always while loading.

#include <cstdint>
#include <string>

#include "platform/animation/SkeletonGraphic.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/graphics/Image.h"

namespace Velmoor::Rarerar::AssetBundles {

enum class ReadyStage : std::int32_t {
  Undefined = 0,
  NotStarted = 1,
  Loading = 2,
  ReadyToPlay = 3
};
const char* ToString(ReadyStage stage) noexcept;

class IBundleReadyStageVisualizer {
 public:
  virtual ~IBundleReadyStageVisualizer() = default;
  virtual void SetState(ReadyStage stage) = 0;
  virtual void SetProgress(float progress) = 0;
};

class BundleReadyStageVisualizer final : public Platform::MonoBehaviour,
                                         public IBundleReadyStageVisualizer {
 public:
  void SetState(ReadyStage stage) override;
  void SetProgress(float progress) override;
  ReadyStage CurrentReadyStage() const noexcept { return _currentReadyStage; }
  void SetInFocus(bool inFocus) { _inFocus = inFocus; }
  void Reset();
  void ForceUpdate();

  Platform::Ref<Platform::SkeletonGraphic> _graphic;
  Platform::Ref<Platform::Image> _progressImage;

 protected:
  void Update() override { UpdateAnimation(); }

 private:
  void UpdateAnimation();
  void PlayStage();
  void OnBaseComplete();

  ReadyStage _currentReadyStage = ReadyStage::NotStarted;
  bool _inFocus = true;
  ReadyStage _lastPlayed = ReadyStage::Undefined;
  bool _lastInFocus = true;
};

}  // namespace Velmoor::Rarerar::AssetBundles
