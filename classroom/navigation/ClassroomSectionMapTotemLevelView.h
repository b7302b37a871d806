#pragma once
// The totem level marker: an animator drives a skeleton whose skin tells the level's kind and
// whose states show locked, ready, downloading, completed (with stars) and unlocking. A disabled
// state swaps the totem's materials for the skin's disabled ones one frame after it was set (so
// the skeleton has been rebuilt with the new skin first).
//
// Animator parameters (content): integers "Skin", "Status", "Stars_count", float "Loading", bools
// "StarsShowAnimated", "NoMove", "Glow", triggers "Tap", "Tap_open"; state reactors tagged
// "StarsShowEnded", "UnlockedCompleted", "TapEnded".

#include <cstdint>
#include <vector>

#include "base/Event.h"
#include "classroom/navigation/ClassroomSectionMapLevelBaseView.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class Animator;
class GameObject;
class Material;
class SkeletonRenderer;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class ClassroomSectionMapTotemLevelView : public ClassroomSectionMapLevelBaseView {
 public:
  struct Skin {
    SkinType Type = SkinType::Task1;
    Platform::Ref<Platform::Sprite> Icon;
    Platform::Color IconColor;
    bool ShowStarts = false;
    // One per entry of TotemMaterials.
    std::vector<Platform::Ref<Platform::Material>> DisableMaterials;

    std::int32_t SkinId() const noexcept { return static_cast<std::int32_t>(Type); }
  };

  struct State {
    StateType Type = StateType::Completed;
    Platform::Ref<Platform::Sprite> Icon;
    bool ShowTitle = false;
    bool ShowStarts = false;
    bool UseSkinIcon = false;
    bool UseDisabledMaterials = false;
    bool UseStateIconColor = false;
    Platform::Color StateIconColor;

    std::int32_t StateId() const noexcept { return static_cast<std::int32_t>(Type); }
  };

  ClassroomSectionMapTotemLevelView() = default;

  std::vector<Platform::Ref<Platform::Transform>> Stars;
  std::vector<Platform::Ref<Platform::Transform>> StarsMasks;
  Platform::Ref<Platform::Animator> TotemAnimator;
  Platform::Ref<Platform::SkeletonRenderer> TotemMecanim;
  Platform::Ref<Platform::SpriteRenderer> Icon;
  Platform::Ref<Platform::GameObject> DownloadProgress;
  std::vector<State> States;
  std::vector<Skin> Skins;
  std::vector<Platform::Ref<Platform::Material>> TotemMaterials;

  void LoadData(std::shared_ptr<ClassroomLevelData> data) override;
  void SetSkin(SkinType type) override;
  void SetState(StateType type) override;
  void TurnOnStarsEffect(std::int32_t lastResult) override;
  void TurnOnOpenEffect() override;
  void TurnOnNotCompleteEffect() override;
  void UpdateDownloadingState() override;
  void PlayLockedAnimation(Base::Action<> completion) override;
  void PlayClickAnimation() override;
  void Dispose() override;

  // The first record of that type; none when absent.
  const Skin* GetSkin(SkinType type) const;
  const State* GetState(StateType type) const;
  // Whole stars for a result: 0 below 1, all of them for 100, else by equal shares, truncated.
  std::int32_t GetStarsCount(std::int32_t percent) const;
  void SetProgress(float progress);
  void SetStars(std::int32_t percent);

  const Skin* CurrentSkin() const noexcept { return _skin; }
  const State* CurrentState() const noexcept { return _state; }

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // Handlers go on every reactor of the animator carrying `tag`.
  void OnReactors(const char* tag, Base::Action<> handler);

  Platform::Tween _notCompletedTween;
  // Reactor handlers stay for the marker's life (the animator controller may be shared).
  std::vector<Base::Subscription> _reactorSubscriptions;
  const Skin* _skin = nullptr;
  const State* _state = nullptr;
  bool _overrideMaterials = false;
  std::int32_t _overrideTickCounts = 0;
};

}  // namespace Velmoor::App::Classroom
