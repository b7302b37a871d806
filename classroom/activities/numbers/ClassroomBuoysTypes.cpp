// The buoys in number order and the fields their view template sets.

#include "base/reflection/Builder.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/numbers/Buoy.h"
#include "classroom/activities/numbers/MathMoveBuoysRightPlaceActivity.h"
#include "classroom/activities/numbers/MathNumberActivity.h"
#include "classroom/activities/numbers/PathBuoy.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/numbers/TextNumber.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom::detail {

// Each chain below opens a type on the module, and the Field and Method calls after it belong to
// that type. The string is the name a view template uses and the member pointer is what it
// reaches, so a member can be renamed in C++ alone, while a changed string would break the
// templates that hold the old one.
void RegisterClassroomBuoysTypes(Base::Reflection::ModuleBuilder& module) {
  // _text has no entry here because it belongs to TextNumber. _isActive and _defaultSortingOrder
  // are running state, set by SetIsActive and Awake, so they stay out too. Dropping the _animator
  // entry would still compile, but a template could no longer fill it through this list and
  // SetIsActive would skip the animation.
  module.Class<Buoy>("Velmoor.App.Classroom.Buoy")
      .Base<TextNumber>()
      .DefaultConstructor()
      .Field("_buoy", &Buoy::_buoy)
      .Field("_animator", &Buoy::_animator)
      .Field("_outline", &Buoy::_outline);
  // Lists just the two points; _buoy, _animator and _outline are entered on Buoy, its base.
  module.Class<PathBuoy>("Velmoor.App.Classroom.PathBuoy")
      .Base<Buoy>()
      .DefaultConstructor()
      .Field("_dropPoint", &PathBuoy::_dropPoint)
      .Field("_standPoint", &PathBuoy::_standPoint);
  module.Struct<BuoysRowData>("Velmoor.App.Classroom.BuoysRowData")
      .DefaultConstructor()
      .Field("MosselFallSortingOrder", &BuoysRowData::MosselFallSortingOrder)
      .Field("FallHeightPoint", &BuoysRowData::FallHeightPoint);
  using Buoys = MathMoveBuoysRightPlaceActivity;
  // The four handlers are entered without argument names. Their plain addresses work while each
  // name has one overload; a second would need a cast to pick one.
  module.Class<Buoys>("Velmoor.App.Classroom.MathMoveBuoysRightPlaceActivity")
      .Base<MathNumberActivity>()
      .DefaultConstructor()
      .Field("_draggableBuoys", &Buoys::_draggableBuoys)
      .Field("_pathBuoys", &Buoys::_pathBuoys)
      .Field("_buoysRows", &Buoys::_buoysRows)
      .Field("_gull", &Buoys::_gull)
      .Field("_galago", &Buoys::_galago)
      .Field("_mosselRenderer", &Buoys::_mosselRenderer)
      .Field("_mathpath", &Buoys::_mathpath)
      .Field("_finishPoint", &Buoys::_finishPoint)
      .Field("_jumpSound", &Buoys::_jumpSound)
      .Field("_jumpWrongSound", &Buoys::_jumpWrongSound)
      .Field("_gullSound", &Buoys::_gullSound)
      .Field("_buoyTapSound", &Buoys::_buoyTapSound)
      .Field("_buoyMoveSound", &Buoys::_buoyMoveSound)
      .Field("_letsLookAtNumbersAudioName", &Buoys::_letsLookAtNumbersAudioName)
      .Field("_whatBuoysShouldBeBetweenAudioName", &Buoys::_whatBuoysShouldBeBetweenAudioName)
      .Field("_allNumbersGoInOrderAudioName", &Buoys::_allNumbersGoInOrderAudioName)
      .Field("_nowPlaceBuoysWithCorrectNumbersAudioName",
             &Buoys::_nowPlaceBuoysWithCorrectNumbersAudioName)
      .Method("BuoyTapHandler", &Buoys::BuoyTapHandler)
      .Method("JumpHandler", &Buoys::JumpHandler)
      .Method("JumpWrongHandler", &Buoys::JumpWrongHandler)
      .Method("HappyHandler", &Buoys::HappyHandler);
}

}  // namespace Velmoor::App::Classroom::detail
