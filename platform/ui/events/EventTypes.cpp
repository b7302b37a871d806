/*
 * Builds the reflection description of the event types by chaining builder calls on one module.
 * RegisterEventTypes is the entry point: it checks whether the work is already done, has the
 * platform types registered, then declares enums and values, interfaces, event data and components
 * in that order. The key codes are split off into a helper because most of their names are written
 * out and the rest are generated. The names given here are plain strings, tied to the C++ members
 * only by the pointer or enumerator beside them, so a new serialized field or enumerator has to be
 * added here by hand.
 */
#include "platform/ui/events/EventTypes.h"

#include <string>
#include <string_view>

#include "base/reflection/Builder.h"
#include "platform/PlatformTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/events/BaseEventData.h"
#include "platform/ui/events/BaseInputModule.h"
#include "platform/ui/events/BaseRaycaster.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/KeyCode.h"
#include "platform/ui/events/Physics2DRaycaster.h"
#include "platform/ui/events/PhysicsRaycaster.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/PointerInputModule.h"
#include "platform/ui/events/StandaloneInputModule.h"
#include "platform/ui/events/Touch.h"

namespace Platform {

namespace {

// Adds the key names in two ways: keys with a name of their own are listed one by one, while
// digits, function keys and letters are generated from the first key of each run. Generated names
// rely on the enumerators of a run having consecutive values in KeyCode.
void RegisterKeyCodes(Base::Reflection::ModuleBuilder& m) {
  auto keys = m.Enum<KeyCode>("Platform.KeyCode");
  // The string is the registered name and does not follow the identifier: renaming an enumerator
  // in C++ leaves the name known to the registry unchanged until the string is edited too.
  keys.Value(KeyCode::None, "None")
      .Value(KeyCode::Backspace, "Backspace")
      .Value(KeyCode::Tab, "Tab")
      .Value(KeyCode::Clear, "Clear")
      .Value(KeyCode::Return, "Return")
      .Value(KeyCode::Pause, "Pause")
      .Value(KeyCode::Escape, "Escape")
      .Value(KeyCode::Space, "Space")
      .Value(KeyCode::Quote, "Quote")
      .Value(KeyCode::Comma, "Comma")
      .Value(KeyCode::Minus, "Minus")
      .Value(KeyCode::Period, "Period")
      .Value(KeyCode::Slash, "Slash")
      .Value(KeyCode::Semicolon, "Semicolon")
      .Value(KeyCode::Equals, "Equals")
      .Value(KeyCode::LeftBracket, "LeftBracket")
      .Value(KeyCode::Backslash, "Backslash")
      .Value(KeyCode::RightBracket, "RightBracket")
      .Value(KeyCode::BackQuote, "BackQuote")
      .Value(KeyCode::Delete, "Delete")
      .Value(KeyCode::KeypadPeriod, "KeypadPeriod")
      .Value(KeyCode::KeypadDivide, "KeypadDivide")
      .Value(KeyCode::KeypadMultiply, "KeypadMultiply")
      .Value(KeyCode::KeypadMinus, "KeypadMinus")
      .Value(KeyCode::KeypadPlus, "KeypadPlus")
      .Value(KeyCode::KeypadEnter, "KeypadEnter")
      .Value(KeyCode::KeypadEquals, "KeypadEquals")
      .Value(KeyCode::UpArrow, "UpArrow")
      .Value(KeyCode::DownArrow, "DownArrow")
      .Value(KeyCode::RightArrow, "RightArrow")
      .Value(KeyCode::LeftArrow, "LeftArrow")
      .Value(KeyCode::Insert, "Insert")
      .Value(KeyCode::Home, "Home")
      .Value(KeyCode::End, "End")
      .Value(KeyCode::PageUp, "PageUp")
      .Value(KeyCode::PageDown, "PageDown")
      .Value(KeyCode::RightShift, "RightShift")
      .Value(KeyCode::LeftShift, "LeftShift")
      .Value(KeyCode::RightControl, "RightControl")
      .Value(KeyCode::LeftControl, "LeftControl")
      .Value(KeyCode::RightAlt, "RightAlt")
      .Value(KeyCode::LeftAlt, "LeftAlt")
      .Value(KeyCode::RightCommand, "RightCommand")
      .Value(KeyCode::LeftCommand, "LeftCommand")
      .Value(KeyCode::Mouse0, "Mouse0")
      .Value(KeyCode::Mouse1, "Mouse1")
      .Value(KeyCode::Mouse2, "Mouse2");
  // Numbered keys: Alpha0..9, Keypad0..9, A..Z, F1..F12.
  auto numbered = [&keys](KeyCode first, int count, std::string_view prefix, int base) {
    // The offset i moves the key value and the number in the name together. For first = Keypad0
    // and base = 0, i = 7 gives the value Keypad0 + 7 under the name "Keypad7".
    for (int i = 0; i < count; ++i) {
      std::string name(prefix);
      name += std::to_string(base + i);
      // The value is computed, not looked up, so the compiler cannot notice a gap. If an
      // enumerator were inserted inside a run, the keys after it would be registered under the
      // wrong names.
      keys.Value(static_cast<KeyCode>(static_cast<int>(first) + i), std::move(name));
    }
  };
  numbered(KeyCode::Alpha0, 10, "Alpha", 0);
  numbered(KeyCode::Keypad0, 10, "Keypad", 0);
  // Function keys count from 1, hence base 1: i = 0 gives "F1" and i = 11 gives "F12". With base 0
  // the names would lag one behind their keys.
  numbered(KeyCode::F1, 12, "F", 1);
  // Letters need their own loop because the name is a single character instead of a prefix and a
  // number: i = 2 gives 'A' + 2, the name "C", with the value KeyCode::A + 2.
  for (int i = 0; i < 26; ++i) {
    std::string name(1, static_cast<char>('A' + i));
    keys.Value(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i), std::move(name));
  }
}

}  // namespace

void RegisterEventTypes(Base::Reflection::Registry& registry) {
  using namespace Base::Reflection;
  // EventSystem stands for the whole set: once it is found, nothing below runs again. The text
  // must stay equal to the name given to the EventSystem class further down, or a second call
  // would declare everything twice.
  if (registry.FindType("Platform.EventSystem") != nullptr) return;
  // Comes after the check and before the first declaration, since the components below name
  // MonoBehaviour as their base and this function does not declare that type itself.
  RegisterPlatformTypes(registry);
  // An inspector event type is known to the document loader once one has been made.
  (void)EventTrigger::TriggerEvent();
  ModuleBuilder m = registry.AddModule({.fullName = "Platform", .references = {"Base"}});

  // ---- enumerations and values ----
  RegisterKeyCodes(m);
  // Declared ahead of the Touch struct, as is TouchType, so the enums are in place before the
  // struct's fields are described.
  m.Enum<TouchPhase>("Platform.TouchPhase")
      .Value(TouchPhase::Began, "Began")
      .Value(TouchPhase::Moved, "Moved")
      .Value(TouchPhase::Stationary, "Stationary")
      .Value(TouchPhase::Ended, "Ended")
      .Value(TouchPhase::Canceled, "Canceled");
  m.Enum<TouchType>("Platform.TouchType")
      .Value(TouchType::Direct, "Direct")
      .Value(TouchType::Indirect, "Indirect")
      .Value(TouchType::Stylus, "Stylus");
  // Fields are given as member pointers, so removing or renaming a member of Touch breaks the
  // build here, while a member added to Touch stays unknown to the registry until it gets a line.
  m.Struct<Touch>("Platform.Touch")
      .Field("fingerId", &Touch::fingerId)
      .Field("position", &Touch::position)
      .Field("rawPosition", &Touch::rawPosition)
      .Field("deltaPosition", &Touch::deltaPosition)
      .Field("deltaTime", &Touch::deltaTime)
      .Field("tapCount", &Touch::tapCount)
      .Field("phase", &Touch::phase)
      .Field("type", &Touch::type)
      .Field("pressure", &Touch::pressure);
  // The full name spells out the outer class and NestedIn links to it as well; the two have to
  // agree. PointerEventData itself is declared further down, so here the nested type comes first.
  m.Enum<PointerEventData::InputButton>("Platform.PointerEventData.InputButton")
      .NestedIn<PointerEventData>()
      .Value(PointerEventData::InputButton::Left, "Left")
      .Value(PointerEventData::InputButton::Right, "Right")
      .Value(PointerEventData::InputButton::Middle, "Middle");
  m.Enum<PointerEventData::FramePressState>("Platform.PointerEventData.FramePressState")
      .NestedIn<PointerEventData>()
      .Value(PointerEventData::FramePressState::Pressed, "Pressed")
      .Value(PointerEventData::FramePressState::Released, "Released")
      .Value(PointerEventData::FramePressState::PressedAndReleased, "PressedAndReleased")
      .Value(PointerEventData::FramePressState::NotChanged, "NotChanged");
  // These are the choices for the raycaster's blockingObjects field. In GraphicRaycaster::Raycast,
  // None skips the physics queries, TwoD and ThreeD run one of them, and All runs both.
  m.Enum<GraphicRaycaster::BlockingObjects>("Platform.GraphicRaycaster.BlockingObjects")
      .NestedIn<GraphicRaycaster>()
      .Value(GraphicRaycaster::BlockingObjects::None, "None")
      .Value(GraphicRaycaster::BlockingObjects::TwoD, "TwoD")
      .Value(GraphicRaycaster::BlockingObjects::ThreeD, "ThreeD")
      .Value(GraphicRaycaster::BlockingObjects::All, "All");
  // Kinds an EventTrigger entry can select through its eventID. The numbers are fixed in the enum,
  // so the order of these lines does not set them: InitializePotentialDrag is 12 wherever it is
  // listed.
  m.Enum<EventTriggerType>("Platform.EventTriggerType")
      .Value(EventTriggerType::PointerEnter, "PointerEnter")
      .Value(EventTriggerType::PointerExit, "PointerExit")
      .Value(EventTriggerType::PointerDown, "PointerDown")
      .Value(EventTriggerType::PointerUp, "PointerUp")
      .Value(EventTriggerType::PointerClick, "PointerClick")
      .Value(EventTriggerType::Drag, "Drag")
      .Value(EventTriggerType::Drop, "Drop")
      .Value(EventTriggerType::Scroll, "Scroll")
      .Value(EventTriggerType::UpdateSelected, "UpdateSelected")
      .Value(EventTriggerType::Select, "Select")
      .Value(EventTriggerType::Deselect, "Deselect")
      .Value(EventTriggerType::Move, "Move")
      .Value(EventTriggerType::InitializePotentialDrag, "InitializePotentialDrag")
      .Value(EventTriggerType::BeginDrag, "BeginDrag")
      .Value(EventTriggerType::EndDrag, "EndDrag")
      .Value(EventTriggerType::Submit, "Submit")
      .Value(EventTriggerType::Cancel, "Cancel");

  // ---- handler interfaces ----
  m.Interface<IEventSystemHandler>("Platform.IEventSystemHandler");
  // The handler interfaces from here on each name IEventSystemHandler as their parent, which is
  // why that one is declared first. A new handler interface needs the same link to count as an
  // event handler in the registry.
  m.Interface<IPointerEnterHandler>("Platform.IPointerEnterHandler")
      .Interface<IEventSystemHandler>();
  m.Interface<IPointerExitHandler>("Platform.IPointerExitHandler").Interface<IEventSystemHandler>();
  m.Interface<IPointerDownHandler>("Platform.IPointerDownHandler").Interface<IEventSystemHandler>();
  m.Interface<IPointerUpHandler>("Platform.IPointerUpHandler").Interface<IEventSystemHandler>();
  m.Interface<IPointerClickHandler>("Platform.IPointerClickHandler")
      .Interface<IEventSystemHandler>();
  m.Interface<IInitializePotentialDragHandler>("Platform.IInitializePotentialDragHandler")
      .Interface<IEventSystemHandler>();
  m.Interface<IBeginDragHandler>("Platform.IBeginDragHandler").Interface<IEventSystemHandler>();
  m.Interface<IDragHandler>("Platform.IDragHandler").Interface<IEventSystemHandler>();
  m.Interface<IEndDragHandler>("Platform.IEndDragHandler").Interface<IEventSystemHandler>();
  m.Interface<IDropHandler>("Platform.IDropHandler").Interface<IEventSystemHandler>();
  m.Interface<IScrollHandler>("Platform.IScrollHandler").Interface<IEventSystemHandler>();
  m.Interface<IUpdateSelectedHandler>("Platform.IUpdateSelectedHandler")
      .Interface<IEventSystemHandler>();
  m.Interface<ISelectHandler>("Platform.ISelectHandler").Interface<IEventSystemHandler>();
  m.Interface<IDeselectHandler>("Platform.IDeselectHandler").Interface<IEventSystemHandler>();
  m.Interface<ISubmitHandler>("Platform.ISubmitHandler").Interface<IEventSystemHandler>();
  m.Interface<ICancelHandler>("Platform.ICancelHandler").Interface<IEventSystemHandler>();

  // ---- event data ----
  m.Class<BaseEventData>("Platform.BaseEventData");
  // The Base link repeats the C++ inheritance for the registry. Neither event data class gets a
  // default constructor or fields here, unlike the components below.
  m.Class<PointerEventData>("Platform.PointerEventData").Base<BaseEventData>();

  // ---- components ----
  m.Class<EventSystem>("Platform.EventSystem")
      .Base<MonoBehaviour>()
      .DefaultConstructor()
      .Field("firstSelectedGameObject", &EventSystem::firstSelected_)
      .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents_)
      .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold_);
  // Abstract takes the place of DefaultConstructor: the type can serve as a base in the registry
  // but is not offered for creation. PointerInputModule and BaseRaycaster are declared the same
  // way.
  m.Class<BaseInputModule>("Platform.BaseInputModule").Base<MonoBehaviour>().Abstract();
  m.Class<PointerInputModule>("Platform.PointerInputModule").Base<BaseInputModule>().Abstract();
  // The registered field name drops the trailing underscore of the member. The same holds for the
  // other components' private-style members, so the two spellings must be kept paired by hand.
  m.Class<StandaloneInputModule>("Platform.StandaloneInputModule")
      .Base<PointerInputModule>()
      .DefaultConstructor()
      .Field("forceModuleActive", &StandaloneInputModule::forceModuleActive_);
  m.Class<BaseRaycaster>("Platform.BaseRaycaster").Base<MonoBehaviour>().Abstract();
  m.Class<PhysicsRaycaster>("Platform.PhysicsRaycaster")
      .Base<BaseRaycaster>()
      .DefaultConstructor()
      .Field("eventMask", &PhysicsRaycaster::eventMask_);
  // Adds no field of its own: eventMask is declared on its base, PhysicsRaycaster.
  m.Class<Physics2DRaycaster>("Platform.Physics2DRaycaster")
      .Base<PhysicsRaycaster>()
      .DefaultConstructor();
  // Raycast reads all three fields: ignoreReversedGraphics drops graphics facing away,
  // blockingObjects picks the physics queries that can hide graphics, and blockingMask is the
  // layer mask handed to those queries.
  m.Class<GraphicRaycaster>("Platform.GraphicRaycaster")
      .Base<BaseRaycaster>()
      .DefaultConstructor()
      .Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics_)
      .Field("blockingObjects", &GraphicRaycaster::blockingObjects_)
      .Field("blockingMask", &GraphicRaycaster::blockingMask_);
  // Describes the element type of the trigger list before the class whose triggers field holds a
  // vector of it. A default Entry has the kind PointerClick.
  m.Struct<EventTrigger::Entry>("Platform.EventTrigger.Entry")
      .NestedIn<EventTrigger>()
      .Field("eventID", &EventTrigger::Entry::eventID)
      .Field("callback", &EventTrigger::Entry::callback);
  // The interface list repeats the C++ base list of EventTrigger, sixteen handlers in the same
  // order, and has to be extended together with it. The triggers_ member is private; the friend
  // declaration in the class is what lets this function take its address.
  m.Class<EventTrigger>("Platform.EventTrigger")
      .Base<MonoBehaviour>()
      .Interface<IPointerEnterHandler>()
      .Interface<IPointerExitHandler>()
      .Interface<IPointerDownHandler>()
      .Interface<IPointerUpHandler>()
      .Interface<IPointerClickHandler>()
      .Interface<IInitializePotentialDragHandler>()
      .Interface<IBeginDragHandler>()
      .Interface<IDragHandler>()
      .Interface<IEndDragHandler>()
      .Interface<IDropHandler>()
      .Interface<IScrollHandler>()
      .Interface<IUpdateSelectedHandler>()
      .Interface<ISelectHandler>()
      .Interface<IDeselectHandler>()
      .Interface<ISubmitHandler>()
      .Interface<ICancelHandler>()
      .DefaultConstructor()
      .Field("triggers", &EventTrigger::triggers_);
}

}  // namespace Platform
