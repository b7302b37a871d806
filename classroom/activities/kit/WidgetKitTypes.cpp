// The 2D widget kit and the fields its view templates set. Glide speeds and thresholds keep their
// defaults: templates do not set them.

#include "classroom/activities/kit/WidgetKitTypes.h"

#include "base/reflection/Builder.h"
#include "classroom/activities/kit/AnimationEventRelay.h"
#include "classroom/activities/kit/BaseLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Button2D.h"
#include "classroom/activities/kit/HorizontalLayoutGroup2D.h"
#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/HorizontalSlider2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/kit/VerticalLoopLayoutGroup2D.h"
#include "framework/engine/sound/Sound.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace Velmoor::App::Classroom::detail {

// Each string is the name a type, field or method is registered under and stands apart from the
// member pointer beside it: renaming a member in C++ leaves its registered name as it is, while a
// changed string is a new name for whatever looks it up. The handler interfaces are also listed by
// hand, next to the C++ base list, and the two must agree.
void RegisterWidgetKitTypes(Base::Reflection::ModuleBuilder& module) {
  module.Class<AnimationEventRelay>("Velmoor.App.Classroom.AnimationEventRelay")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_target", &AnimationEventRelay::_target)
      .Method("Relay", &AnimationEventRelay::Relay);
  // A transition added to the enum needs its own line here, or it has no registered name.
  module.Enum<Button2D::Transition>("Velmoor.App.Classroom.Button2D.Transition")
      .Value(Button2D::Transition::None, "None")
      .Value(Button2D::Transition::SpriteColorTint, "SpriteColorTint")
      .Value(Button2D::Transition::Animation, "Animation")
      .Value(Button2D::Transition::Moving, "Moving");
  module.Class<Button2D>("Velmoor.App.Classroom.Button2D")
      .Base<Platform::MonoBehaviour>()
      .Interface<Platform::IPointerDownHandler>()
      .Interface<Platform::IPointerUpHandler>()
      .Interface<Platform::IPointerClickHandler>()
      .DefaultConstructor()
      .Field("_transition", &Button2D::_transition)
      .Field("_draggable", &Button2D::_draggable)
      .Field("_onButtonClick", &Button2D::_onButtonClick)
      .Field("_childOffsetOnPress", &Button2D::_childOffsetOnPress)
      .Field("_child", &Button2D::_child)
      .Field("_pointerDownSound", &Button2D::_pointerDownSound)
      .Field("_pointerClickSound", &Button2D::_pointerClickSound)
      .Method("CallClicked", &Button2D::CallClicked);

  // Registered as abstract and without a constructor, so an instance is made through one of the
  // two strips below. The shared fields are listed here once; the strips add only where child 0
  // starts. This _maxDelta belongs to the strip: the scroller's field of that name is not
  // registered.
  module.Class<BaseLoopLayoutGroup2D>("Velmoor.App.Classroom.BaseLoopLayoutGroup2D")
      .Base<Platform::MonoBehaviour>()
      .Abstract()
      .Field("_step", &BaseLoopLayoutGroup2D::_step)
      .Field("_maxDelta", &BaseLoopLayoutGroup2D::_maxDelta)
      .Field("_scroll", &BaseLoopLayoutGroup2D::_scroll)
      .Field("_scrollMoveSound", &BaseLoopLayoutGroup2D::_scrollMoveSound)
      .Field("_scrollStopSound", &BaseLoopLayoutGroup2D::_scrollStopSound);
  module.Class<HorizontalLoopLayoutGroup2D>("Velmoor.App.Classroom.HorizontalLoopLayoutGroup2D")
      .Base<BaseLoopLayoutGroup2D>()
      .DefaultConstructor()
      .Field("_startX", &HorizontalLoopLayoutGroup2D::_startX);
  // With _startY −4 and _step 2, child 2 stands at −4 + 2 × 2 = 0, the centre while the strip
  // itself is at local y 0.
  module.Class<VerticalLoopLayoutGroup2D>("Velmoor.App.Classroom.VerticalLoopLayoutGroup2D")
      .Base<BaseLoopLayoutGroup2D>()
      .DefaultConstructor()
      .Field("_startY", &VerticalLoopLayoutGroup2D::_startY);

  // Derives from MonoBehaviour directly, so its _maxDelta is a field of its own, apart from that
  // of the endless strips.
  module.Class<HorizontalLayoutGroup2D>("Velmoor.App.Classroom.HorizontalLayoutGroup2D")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_defaultStep", &HorizontalLayoutGroup2D::_defaultStep)
      .Field("_minStep", &HorizontalLayoutGroup2D::_minStep)
      .Field("_maxDelta", &HorizontalLayoutGroup2D::_maxDelta)
      .Field("_childScale", &HorizontalLayoutGroup2D::_childScale);

  // Takes pointer down and up where the scroller takes the begin and end of a drag, so a press
  // without any drag reaches it too.
  module.Class<HorizontalSlider2D>("Velmoor.App.Classroom.HorizontalSlider2D")
      .Base<Platform::MonoBehaviour>()
      .Interface<Platform::IPointerDownHandler>()
      .Interface<Platform::IDragHandler>()
      .Interface<Platform::IPointerUpHandler>()
      .DefaultConstructor()
      .Field("_handle", &HorizontalSlider2D::_handle)
      .Field("_minHandlePositionX", &HorizontalSlider2D::_minHandlePositionX)
      .Field("_maxHandlePositionX", &HorizontalSlider2D::_maxHandlePositionX)
      .Field("_minValue", &HorizontalSlider2D::_minValue)
      .Field("_maxValue", &HorizontalSlider2D::_maxValue)
      .Field("_wholeNumbers", &HorizontalSlider2D::_wholeNumbers)
      .Field("_onValueChanged", &HorizontalSlider2D::_onValueChanged)
      .Field("_sliderMoveSound", &HorizontalSlider2D::_sliderMoveSound)
      .Field("_eventCamera", &HorizontalSlider2D::_eventCamera)
      .Method("SetValue", &HorizontalSlider2D::SetValue);

  // _horizontal and _vertical default to false, so a template that sets neither gets a scroller
  // that drags do not move; a _minSwipeDelta left at 0 turns the short swipe off. The glide's
  // tuning stays at _smoothTime 0.1, _maxSpeed 15 and minDelta 0.02. Scrolling and ScrollEnd are
  // left to code; templates have OnScroll and OnEndScroll.
  module.Class<Scroll2D>("Velmoor.App.Classroom.Scroll2D")
      .Base<Platform::MonoBehaviour>()
      .Interface<Platform::IBeginDragHandler>()
      .Interface<Platform::IDragHandler>()
      .Interface<Platform::IEndDragHandler>()
      .DefaultConstructor()
      .Field("_content", &Scroll2D::_content)
      .Field("_horizontal", &Scroll2D::_horizontal)
      .Field("_vertical", &Scroll2D::_vertical)
      .Field("_centering", &Scroll2D::_centering)
      .Field("_minSwipeDelta", &Scroll2D::_minSwipeDelta)
      .Field("OnScroll", &Scroll2D::OnScroll)
      .Field("OnEndScroll", &Scroll2D::OnEndScroll)
      .Field("_eventCamera", &Scroll2D::_eventCamera);
}

}  // namespace Velmoor::App::Classroom::detail
