#pragma once
// One level on a level map: a button whose skeleton graphic shows the level's state (locked,
// coming soon, new, available, completed), a "Loading" variant of each state while the level's
// bundles download, and a download-progress icon. The shell's download tracking drives the
// download display; the game sets the state. The colouring game's item derives from it.
//
// Animation names are the state names: "Completed", its download form "CompletedLoading", and
// transitions "Available -> Completed" (then the state's own, queued 1.5 s later).

#include <cstdint>
#include <string>

#include "framework/widgets/ui/AdvancedButton.h"
#include "games/common/levelmap/LevelMapTypes.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/levels/ITrackingItemInformer.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App::Common {

enum class MapLevelSelectItemIconState : std::int32_t {
  Unknown = 0,
  Locked = 1,
  ComingSoon = 2,
  New = 3,
  Available = 4,
  Completed = 5
};
const char* ToString(MapLevelSelectItemIconState state) noexcept;

class NumbersLevelSelectItemInformer : public MonoInformerBase, public ITrackingItemInformer {
 public:
  NumbersLevelSelectItemInformer() = default;

  Platform::Ref<::AdvancedButton> Button() const noexcept { return _button; }
  // Not while downloading, nor locked or coming soon.
  bool IsEnterable() const noexcept;
  MapLevelSelectItemIconState State() const noexcept { return _state; }
  bool Downloading() const noexcept { return _downloading; }

  void SetAvailable() { SetCompleted(false); }
  // Completed (true) or Available (false); a repeated target plays nothing.
  void SetCompleted(bool completed);
  // The argument is not read.
  void SetLocked(bool locked);
  void SetComingSoon(bool comingSoon);
  void SetNew(bool isNew);

  // The icon's fill is what is left to download; none while coming soon.
  void SetDownLoadFill(float progress) override;
  void SetDownloading(bool isDownloading) override;

  std::string GetAnimationName(MapLevelSelectItemIconState state) const;
  // Plays the animation on track 0 at once; false (nothing changes) when the skeleton has no
  // such animation.
  bool SetAnimation(const std::string& animationName, bool loop);
  // Queues the animation on track 0, 1.5 s after the current one started.
  bool AddAnimation(const std::string& animationName, bool loop);

 protected:
  friend void RegisterLevelMapTypes(Base::Reflection::ModuleBuilder& module);

  Platform::Ref<::AdvancedButton> _button;
  Platform::Ref<Platform::Image> _downloadingIcon;
  Platform::Ref<Platform::Transform> _body;
  Platform::Ref<Platform::SkeletonGraphic> _skeletonGraphic;

 private:
  bool HasAnimation(const std::string& animationName) const;
  void ShowDownloadingIcon(bool show);

  MapLevelSelectItemIconState _state = MapLevelSelectItemIconState::Unknown;
  bool _downloading = false;
};

}  // namespace Velmoor::App::Common
