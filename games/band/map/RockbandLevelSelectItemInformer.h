#pragma once
// One location marker on the band map: its scene name, the sprites tinted while locked, its
// button and the skeletal graphic whose animations are named after the states ("Locked",
// "Available", ...) and transitions ("Locked -> Available"). A missing animation leaves the
// current one running.

#include <string>
#include <vector>

#include "framework/widgets/ui/AdvancedButton.h"
#include "games/common/levelmap/NumbersLevelSelectItemInformer.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/math/Color.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App::Rockband {

using MapLevelSelectItemIconState = Common::MapLevelSelectItemIconState;

class RockbandLevelSelectItemInformer final : public MonoInformerBase {
 public:
  static constexpr float QueueDelay = 1.5f;

  RockbandLevelSelectItemInformer() = default;

  Platform::Ref<::AdvancedButton> Button() const noexcept { return _button; }
  const std::string& SceneName() const noexcept { return _sceneName; }
  MapLevelSelectItemIconState State() const noexcept { return _state; }
  bool IsEnterable() const noexcept {
    return _state != MapLevelSelectItemIconState::Locked &&
           _state != MapLevelSelectItemIconState::ComingSoon;
  }

  void SetLocked();
  void SetCompleted(bool completed);
  void SetNew(bool isNew);
  void SetComingSoon(bool comingSoon);
  void PingAvailableFromLocked();
  void PingAvailableFromAvailable();
  void PingCompleted();
  bool SetAnimation(const std::string& name, bool loop);
  bool AddAnimation(const std::string& name, bool loop);
  // "{0} -> {1}".
  static std::string Transition(MapLevelSelectItemIconState from, MapLevelSelectItemIconState to);

  // The document's fields.
  std::string _sceneName;
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _sprites;
  Platform::Color _disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
  Platform::Ref<::AdvancedButton> _button;
  Platform::Ref<Platform::SkeletonGraphic> _skeletonGraphic;
  Platform::InspectorEvent<> _onSceneAvailable;

 private:
  bool HasAnimation(const std::string& name) const;

  MapLevelSelectItemIconState _state = MapLevelSelectItemIconState::Unknown;
};

}  // namespace Velmoor::App::Rockband
