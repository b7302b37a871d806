/*
 * Describes the mask struct and the base drawing layer to the reflection module, tying string
 * names to members so that they can be reached by name. One function does this on the builder it
 * is given, then passes the same builder on for the area and line layer types.
 */
#include "base/reflection/Builder.h"
#include "framework/engine/sound/Sound.h"
#include "games/colouring/detail/ArtgameTypeParts.h"
#include "games/colouring/layers/ArtgameDrawingLayerComponent.h"
#include "games/colouring/layers/LineMask.h"
#include "games/colouring/layers/detail/ArtgameAreaLayerTypes.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"

namespace Velmoor::App::Artgame::detail {

void RegisterArtgameLayerTypes(Base::Reflection::ModuleBuilder& module) {
  module.Struct<LineMask>("Velmoor.App.Artgame.LineMask")
      .DefaultConstructor()
      .Field("Start", &LineMask::Start)
      .Field("Length", &LineMask::Length);

  using Layer = ArtgameDrawingLayerComponent;
  // Renaming a member in C++ does not change its registered name: the string is a separate
  // literal, and whatever looks a field up by name depends on it.
  module.Class<Layer>("Velmoor.App.Artgame.ArtgameDrawingLayerComponent")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_startSound", &Layer::_startSound)
      .Field("_completeSound", &Layer::_completeSound)
      .Field("_pointMaterial", &Layer::_pointMaterial)
      .Field("_maskMaterial", &Layer::_maskMaterial)
      .Field("_eraseLineMaterial", &Layer::_eraseLineMaterial)
      .Field("_width", &Layer::_width)
      .Field("_countourLinePrefab", &Layer::_countourLinePrefab)
      .Field("_contourCollisionLayerMask", &Layer::_contourCollisionLayerMask)
      .Field("_cameraBounds", &Layer::_cameraBounds)
      .Field("_delayAfterCompletion", &Layer::_delayAfterCompletion)
      .Field("_skeletonBone", &Layer::_skeletonBone)
      .Field("_areaOutlineWidth", &Layer::_areaOutlineWidth)
      .Field("_drawingCompleteLengthCoef", &Layer::_drawingCompleteLengthCoef)
      .Field("_drawingFingerWidth", &Layer::_drawingFingerWidth)
      .Field("_toCompleteDuration", &Layer::_toCompleteDuration)
      .Field("_toDrawingDuration", &Layer::_toDrawingDuration)
      .Field("_onCompleted", &Layer::_onCompleted);
  // By this point the base layer is already in the module, ahead of the line layer that derives
  // from it.
  RegisterArtgameAreaAndLineLayerTypes(module);
}

}  // namespace Velmoor::App::Artgame::detail
