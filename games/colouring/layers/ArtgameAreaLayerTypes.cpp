/*
 * Registers the region component and the area and line layer components with the reflection
 * module: their type names, base classes, default constructors and serialized fields. All of it
 * happens in one function that takes the module builder and keeps no state of its own.
 */
#include "games/colouring/layers/detail/ArtgameAreaLayerTypes.h"
#include "base/reflection/Builder.h"
#include "games/colouring/layers/ArtgameAreaDrawingLayerComponent.h"
#include "games/colouring/layers/ArtgameLineDrawingLayerComponent.h"
#include "games/colouring/layers/SubAreaLayerComponent.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Material.h"

namespace Velmoor::App::Artgame::detail {

// The fields are private, so each class has to name this function as a friend for the member
// pointers to compile. Renaming a member means changing the pointer and, separately, deciding
// about the string beside it.
void RegisterArtgameAreaAndLineLayerTypes(Base::Reflection::ModuleBuilder& module) {
  using SubArea = SubAreaLayerComponent;
  module.Class<SubArea>("Velmoor.App.Artgame.SubAreaLayerComponent")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_outlineContour", &SubArea::_outlineContour)
      .Field("_outlineContourMasks", &SubArea::_outlineContourMasks)
      .Field("_additionalContours", &SubArea::_additionalContours)
      .Field("_areaCollider", &SubArea::_areaCollider)
      .Field("_skeletonBone", &SubArea::_skeletonBone);

  using Area = ArtgameAreaDrawingLayerComponent;
  // The alphas, the tweens and the current region are runtime state and stay out of this list;
  // they start from their in-class initialisers.
  module.Class<Area>("Velmoor.App.Artgame.ArtgameAreaDrawingLayerComponent")
      .Base<ArtgameDrawingLayerComponent>()
      .DefaultConstructor()
      .Field("_areas", &Area::_areas)
      .Field("_areaSilhouetteMaterial", &Area::_areaSilhouetteMaterial)
      .Field("_areaOutlineMaterial", &Area::_areaOutlineMaterial)
      .Field("_drawingModeBackTransparency", &Area::_drawingModeBackTransparency);

  using Lines = ArtgameLineDrawingLayerComponent;
  module.Class<Lines>("Velmoor.App.Artgame.ArtgameLineDrawingLayerComponent")
      .Base<ArtgameDrawingLayerComponent>()
      .DefaultConstructor()
      .Field("_lines", &Lines::_lines)
      .Field("_areaOutlineMaterial", &Lines::_areaOutlineMaterial);
}

}  // namespace Velmoor::App::Artgame::detail
