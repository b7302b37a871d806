/*
 * Describes the tracing layer and its informer to the reflection system, tying the names used in
 * authored data to C++ members. The function fills the module builder it is given and keeps no
 * state of its own. The engine headers are here because the layer's own header only
 * forward-declares the types its references point to.
 */
#include "base/reflection/Builder.h"
#include "games/alphabet/detail/AlphabetTypeParts.h"
#include "games/alphabet/drawing/AlphabetDrawingController.h"
#include "games/alphabet/drawing/AlphabetDrawingInformer.h"
#include "games/alphabet/drawing/AlphabetDrawingLayerComponent.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Velmoor::App::Alphabet::detail {

// The layer names this function as a friend, which is what lets it take pointers to private
// fields.
void RegisterAlphabetDrawingTypes(Base::Reflection::ModuleBuilder& module) {
  using Layer = AlphabetDrawingLayerComponent;
  // Just the authored fields are listed. Runtime state such as the coverage, the strokes and the
  // tweens stays out, so it starts from its member defaults. Each string has to match the name in
  // the saved data: renaming a C++ member is harmless as long as its string stays.
  module.Class<Layer>("Velmoor.App.Alphabet.AlphabetDrawingLayerComponent")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_startSound", &Layer::_startSound)
      .Field("_completeSound", &Layer::_completeSound)
      .Field("_pointMaterial", &Layer::_pointMaterial)
      .Field("_maskMaterial", &Layer::_maskMaterial)
      .Field("_shapeMaterial", &Layer::_shapeMaterial)
      .Field("_width", &Layer::_width)
      .Field("_lineSegmentation", &Layer::_lineSegmentation)
      .Field("_contourLinePrefab", &Layer::_contourLinePrefab)
      .Field("_contourCollisionLayerMask", &Layer::_contourCollisionLayerMask)
      .Field("_cameraBounds", &Layer::_cameraBounds)
      .Field("_delayAfterCompletion", &Layer::_delayAfterCompletion)
      .Field("_areaOutlineWidth", &Layer::_areaOutlineWidth)
      .Field("_drawingCompleteLengthCoef", &Layer::_drawingCompleteLengthCoef)
      .Field("_drawingFingerWidth", &Layer::_drawingFingerWidth)
      .Field("_toDrawingDuration", &Layer::_toDrawingDuration)
      .Field("_onCompleted", &Layer::_onCompleted)
      .Field("_stencilFill255", &Layer::_stencilFill255)
      .Field("_lines", &Layer::_lines)
      .Field("_additionalShapes", &Layer::_additionalShapes);

  using Informer = AlphabetDrawingInformer;
  // The informer's sounds are separate from the layer's, although _startSound and _completeSound
  // appear in both lists.
  module.Class<Informer>("Velmoor.App.Alphabet.AlphabetDrawingInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_winTubesRoot", &Informer::_winTubesRoot)
      .Field("_pencilColors", &Informer::_pencilColors)
      .Field("_startDelay", &Informer::_startDelay)
      .Field("_startSound", &Informer::_startSound)
      .Field("_drawSound", &Informer::_drawSound)
      .Field("_completeSound", &Informer::_completeSound)
      .Field("_boundsCollider", &Informer::_boundsCollider)
      .Field("_onStartState", &Informer::_onStartState)
      .Field("_onCompletedState", &Informer::_onCompletedState)
      .Field("_layerOrder", &Informer::_layerOrder);
}

}  // namespace Velmoor::App::Alphabet::detail
