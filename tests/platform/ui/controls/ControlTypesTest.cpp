/*
 * Checks the control types as the reflection registry knows them, then as a JSON document uses
 * them. The suite setup registers the types, which the first test looks up by name to compare base
 * types. The second test loads a template whose button and event trigger hold calls to sibling
 * controls, instantiates it and sends events to the copy. Its result shows whether the calls were
 * bound to the copy's objects or still to the template's.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ControlTypes.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "tests/platform/ui/controls/ControlsFixture.h"

namespace Platform::Testing {
namespace {

using Base::Reflection::Registry;

class ControlTypesTest : public ControlsTest {
 protected:
  // Runs once, before the first test of the suite, and fills the same global registry that the
  // lookups below read.
  static void SetUpTestSuite() {
    RegisterControlTypes(Registry::Global());
    RegisterControlTypes(Registry::Global());  // again: nothing happens
  }
};

TEST_F(ControlTypesTest, ControlsAndEventComponentsAreRegisteredWithTheirBases) {
  struct Case {
    const char* type;
    const char* base;
  };
  // Each row names the direct base. A type further up the chain would not match, because only
  // BaseType() of the type itself is compared.
  const Case cases[] = {
      {"Platform.Button", "Platform.Selectable"},
      {"Platform.Toggle", "Platform.Selectable"},
      {"Platform.RichTextInputField", "Platform.InputFieldBase"},
      {"Platform.RichTextDropdown", "Platform.DropdownBase"},
      {"Platform.ScrollRect", "Platform.UIBehaviour"},
      {"Platform.StandaloneInputModule", "Platform.PointerInputModule"},
      {"Platform.Physics2DRaycaster", "Platform.PhysicsRaycaster"},
      {"Platform.GraphicRaycaster", "Platform.BaseRaycaster"},
      {"Platform.EventTrigger", "Platform.MonoBehaviour"},
  };
  for (const Case& c : cases) {
    // Adds the type name to any failure message, since all rows share the same assertions.
    SCOPED_TRACE(c.type);
    const auto* type = Registry::Global().FindType(c.type);
    // A missing type ends the whole test, leaving later rows unchecked, because the next lines
    // dereference the pointer.
    ASSERT_NE(type, nullptr);
    ASSERT_NE(type->BaseType(), nullptr);
    EXPECT_EQ(type->BaseType()->FullName(), c.base);
  }
}

// A template with a toggle, a slider, a button whose click switches the toggle on, and an event
// trigger whose press moves the slider; the copy must call its own toggle and slider.
constexpr const char* kPanel = R"({
  "name": "Panel",
  "rectTransform": {"sizeDelta": [1000, 1000]},
  "children": [
    {"name": "Toggle", "rectTransform": {}, "components": [{"type": "Platform.Toggle"}]},
    {"name": "Slider", "rectTransform": {},
     "components": [{"type": "Platform.Slider", "fields": {"maxValue": 10, "wholeNumbers": true}}]},
    {"name": "Button", "rectTransform": {}, "components": [
      {"type": "Platform.Button", "fields": {"transition": "None", "onClick": [
        {"target": {"ref": "Toggle", "component": "Platform.Toggle"}, "method": "SetIsOn",
         "bool": true}]}},
      {"type": "Platform.EventTrigger", "fields": {"triggers": [
        {"eventID": "PointerDown", "callback": [
          {"target": {"ref": "Slider", "component": "Platform.Slider"}, "method": "SetValue",
           "float": 4}]}]}}]}
  ]
})";

TEST_F(ControlTypesTest, DocumentsWireControlsAndCopiesCallTheirOwn) {
  // In the document a listener names its target by object name and component type, the method by
  // name, and the argument under a key for its type, such as "bool" or "float".
  Ref<GameObject> templ = DocumentLoader::LoadTemplate(kPanel, "Panel.prefab.json", "Panel");
  ASSERT_TRUE(templ);
  // Instantiating has to redirect the listeners' targets from the template's toggle and slider to
  // the new ones.
  Ref<GameObject> copy = Object::Instantiate(templ);
  Ref<Transform> button = copy->Transform()->Find("Button");
  Ref<Toggle> toggle = copy->Transform()->Find("Toggle")->GetComponent<Toggle>();
  Ref<Slider> slider = copy->Transform()->Find("Slider")->GetComponent<Slider>();
  EXPECT_EQ(button->GetComponent<Button>()->GetTransition(), Selectable::Transition::None);

  auto data = std::make_shared<PointerEventData>(system);
  // Events are executed on the object directly, so no hit box or pointer script is needed. The
  // click reaches the button's onClick, which calls SetIsOn(true); the press reaches the trigger's
  // PointerDown entry, which calls SetValue(4).
  ExecuteEvents::Execute(button->GameObject(), *data, ExecuteEvents::PointerClickHandler);
  ExecuteEvents::Execute(button->GameObject(), *data, ExecuteEvents::PointerDownHandler);
  EXPECT_TRUE(toggle->IsOn());
  // 4 is whole and below the maximum of 10, so neither wholeNumbers nor the upper limit alters it.
  EXPECT_FLOAT_EQ(slider->Value(), 4.0f);
  // Had the copy kept the template's targets, this toggle would be on and the copy's would still
  // be off.
  EXPECT_FALSE(templ->Transform()->Find("Toggle")->GetComponent<Toggle>()->IsOn());
}

}  // namespace
}  // namespace Platform::Testing
