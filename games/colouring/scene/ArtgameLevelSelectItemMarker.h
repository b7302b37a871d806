#pragma once
// Components of the colouring game's level map that only its templates use: the marker that
// places a level's item on the map's curve and reports a tap on it, and the figure that shows
// where the child is, standing or walking.

#include <cstdint>

#include "base/Event.h"
#include "games/colouring/detail/ArtgameTypeParts.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/events/EventInterfaces.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App::Artgame {

class ArtgameLevelSelectItemMarker : public MonoInformerBase,
                                     public Platform::IPointerClickHandler {
 public:
  ArtgameLevelSelectItemMarker() = default;

  std::int32_t LevelId() const noexcept { return _levelId; }
  std::int32_t BezierPointIndex() const noexcept { return _bezierPointIndex; }
  void SetBezierPointIndex(std::int32_t index) noexcept { _bezierPointIndex = index; }

  // Raised with the click's own pointer data.
  Base::Event<Platform::PointerEventData&> PointerClick;
  void OnPointerClick(Platform::PointerEventData& eventData) override;

 private:
  friend void detail::RegisterArtgameSceneTypes(Base::Reflection::ModuleBuilder& module);

  std::int32_t _levelId = 0;
  std::int32_t _bezierPointIndex = 0;
};

class ArtgameLevelSelectPointer : public MonoInformerBase {
 public:
  ArtgameLevelSelectPointer() = default;

  // Only the walking figure shows.
  void SetWalk();
  // Only the standing figure shows.
  void SetStand();

 private:
  friend void detail::RegisterArtgameSceneTypes(Base::Reflection::ModuleBuilder& module);

  void ShowFigure(bool walking);

  Platform::Ref<Platform::GameObject> _stand;
  Platform::Ref<Platform::GameObject> _walk;
};

}  // namespace Velmoor::App::Artgame
