// The digit-tracing lesson, its digit templates' components and the fields their view templates
// set.

#include "base/reflection/Builder.h"
#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/tracing/ClassroomActivityDrawingConfig.h"
#include "classroom/activities/tracing/MathDrawingNumberActivity.h"
#include "classroom/activities/tracing/MathDrawingNumberDescriptor.h"
#include "classroom/activities/tracing/MathDrawingNumberLayerComponent.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom::detail {

// Each call ties a text name to a pointer to member. The two are independent: renaming a C++
// member leaves the registered name as it was, while changing the string changes the name under
// which the field is found. The member pointers are taken from a free function, so the activity
// keeps these fields public despite their underscore names.
void RegisterClassroomTracingTypes(Base::Reflection::ModuleBuilder& module) {
  using Config = ClassroomActivityDrawingConfig;
  // Registered as a plain struct, with neither base nor constructor entry; the activity holds one
  // by value in _drawingConfig.
  module.Struct<Config>("Velmoor.App.Classroom.ClassroomActivityDrawingConfig")
      .Field("MeshPointStep", &Config::MeshPointStep)
      .Field("MaxLinesCountPerLayer", &Config::MaxLinesCountPerLayer);

  using Layer = MathDrawingNumberLayerComponent;
  // The fields here include _lines, the stroke curves that the activity's demonstrations read
  // directly from the layer.
  module.Class<Layer>("Velmoor.App.Classroom.MathDrawingNumberLayerComponent")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_lines", &Layer::_lines)
      .Field("_width", &Layer::_width)
      .Field("_drawingFingerWidth", &Layer::_drawingFingerWidth)
      .Field("_lineSegmentation", &Layer::_lineSegmentation)
      .Field("_contourCollisionLayerMask", &Layer::_contourCollisionLayerMask)
      .Field("_drawingCompleteLengthCoef", &Layer::_drawingCompleteLengthCoef)
      .Field("_maskMaterial", &Layer::_maskMaterial)
      .Field("_filledSprite", &Layer::_filledSprite)
      .Field("_startSound", &Layer::_startSound)
      .Field("_completeSound", &Layer::_completeSound)
      .Field("_onCompleted", &Layer::_onCompleted);

  using Descriptor = MathDrawingNumberDescriptor;
  // The descriptor is the root component of a digit template. Its _drawingLayer leads the activity
  // from a digit to its strokes.
  module.Class<Descriptor>("Velmoor.App.Classroom.MathDrawingNumberDescriptor")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_drawingLayer", &Descriptor::_drawingLayer)
      .Field("_animator", &Descriptor::_animator)
      .Field("_showAllMask", &Descriptor::_showAllMask)
      .Field("_bubblePosition", &Descriptor::_bubblePosition)
      .Field("_completeSound", &Descriptor::_completeSound);

  using Activity = MathDrawingNumberActivity;
  // Only the template's fields are listed; running state such as _currentNumber, _apples and
  // _drawingDescriptors stays out. The order inside the lists matters: _numberDescriptors is
  // indexed by digit, 0 to 9, _numberTids by the whole number, so 42 reads entry 42, and
  // _appleTemplates by kind, entry 0 for the first five apples and entry 1 for the rest.
  module.Class<Activity>("Velmoor.App.Classroom.MathDrawingNumberActivity")
      .Base<ClassroomActivityBase>()
      .DefaultConstructor()
      .Field("_numberDescriptors", &Activity::_numberDescriptors)
      .Field("_drawingConfig", &Activity::_drawingConfig)
      .Field("_paintBrush", &Activity::_paintBrush)
      .Field("_drawSound", &Activity::_drawSound)
      .Field("_boundsCollider", &Activity::_boundsCollider)
      .Field("_appleTemplates", &Activity::_appleTemplates)
      .Field("_appleCenterPosition", &Activity::_appleCenterPosition)
      .Field("_appleFlyDuration", &Activity::_appleFlyDuration)
      .Field("_appleDelay", &Activity::_appleDelay)
      .Field("_appleGap", &Activity::_appleGap)
      .Field("_numberTids", &Activity::_numberTids)
      .Field("_helpingFilledColor", &Activity::_helpingFilledColor)
      .Field("_letsLookTogetherHowToAudioName", &Activity::_letsLookTogetherHowToAudioName)
      .Field("_letsLookTogetherAgainHowToAudioName",
             &Activity::_letsLookTogetherAgainHowToAudioName);
}

}  // namespace Velmoor::App::Classroom::detail
