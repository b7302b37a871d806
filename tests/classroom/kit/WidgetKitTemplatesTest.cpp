// View templates carry the widgets' fields: a counter with a number drum and a button loads
// from a document, and its copy scrolls its own strip.

#include <gtest/gtest.h>

#include "classroom/activities/kit/Button2D.h"
#include "classroom/activities/kit/HorizontalLayoutGroup2D.h"
#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/HorizontalSlider2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/classroom/kit/WidgetKitFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace widget_templates_tests {

// References are written as object paths below the counter's root, with a component type where the
// field wants a component instead of an object. Renaming a child here therefore breaks both the
// references and the Find calls in the test.
constexpr const char* kCounterTemplate = R"({
  "name": "Counter",
  "children": [
    {"name": "Drum", "components": [{"type": "Velmoor.App.Classroom.Scroll2D", "fields": {
       "_content": {"ref": "Drum/Strip"}, "_horizontal": true, "_vertical": false,
       "_centering": true, "_minSwipeDelta": 0.5}}],
     "children": [{"name": "Strip", "components": [
       {"type": "Velmoor.App.Classroom.HorizontalLoopLayoutGroup2D", "fields": {
         "_step": 1.5, "_maxDelta": 3.5, "_startX": -3,
         "_scroll": {"ref": "Drum", "component": "Velmoor.App.Classroom.Scroll2D"}}}]}]},
    {"name": "Plus", "components": [{"type": "Velmoor.App.Classroom.Button2D", "fields": {
       "_transition": "Moving", "_draggable": true, "_childOffsetOnPress": [0, -0.1, 0]}}],
     "children": [{"name": "Face"}]},
    {"name": "Crystals", "components": [
       {"type": "Velmoor.App.Classroom.HorizontalLayoutGroup2D", "fields": {
         "_defaultStep": 2, "_minStep": 1, "_maxDelta": 6, "_childScale": [1, 1, 1]}}]},
    {"name": "Slider", "components": [{"type": "Velmoor.App.Classroom.HorizontalSlider2D",
       "fields": {"_handle": {"ref": "Slider/Handle"}, "_minHandlePositionX": -2,
         "_maxHandlePositionX": 2, "_minValue": 1, "_maxValue": 9, "_wholeNumbers": true}}],
     "children": [{"name": "Handle"}]}]
})";

using WidgetKitTemplatesTest = WidgetKitTest;

TEST_F(WidgetKitTemplatesTest, ACounterTemplateCarriesItsDrumButtonRowAndSlider) {
  // The loaded holder is only the source; the checks below run on an instantiated copy, so they
  // cover loading and copying together.
  const auto holder =
      Platform::DocumentLoader::LoadTemplate(kCounterTemplate, "Counter.prefab.json", "Counter");
  ASSERT_TRUE(holder);
  const auto counter = Platform::Object::Instantiate(holder);
  ASSERT_TRUE(counter);
  const auto drum = counter->Transform()->Find("Drum")->GetComponent<Scroll2D>();
  const auto strip = counter->Transform()->Find("Drum/Strip")->GetComponent<HorizontalLoopLayoutGroup2D>();
  ASSERT_TRUE(drum && strip);
  // Both sides come from the copy. A reference still pointing into the holder would be a different
  // object and fail here and on the next line.
  EXPECT_EQ(drum->Content(), strip->Transform());
  EXPECT_EQ(strip->_scroll, drum);
  EXPECT_FLOAT_EQ(strip->Step(), 1.5f);
  EXPECT_FLOAT_EQ(strip->StartX(), -3.0f);
  EXPECT_FLOAT_EQ(drum->_minSwipeDelta, 0.5f);

  // The copy's strip listens to the copy's scroller.
  const auto tile = CreateObject("Tile");
  // The five entries share one tile object and differ by index. Read as positions from _startX in
  // strides of _step, they stand at -3, -1.5, 0, 1.5 and 3. A move of 1 takes the last to 4, past
  // the _maxDelta of 3.5, while its neighbour reaches 2.5, which agrees with the single event
  // expected.
  for (int i = 0; i < 5; ++i) strip->AddChild(i, tile);
  int wraps = 0;
  strip->OnPositionChanged.Subscribe([&](int, bool) { ++wraps; });
  drum->MoveImmediate({1.0f, 0, 0});
  EXPECT_EQ(wraps, 1);

  const auto button = counter->Transform()->Find("Plus")->GetComponent<Button2D>();
  ASSERT_TRUE(button);
  // The template gives the transition as text, so this checks the conversion to the enum value as
  // well as the field.
  EXPECT_EQ(button->_transition, Button2D::Transition::Moving);
  EXPECT_TRUE(button->_draggable);
  // The template sets no `_child`, yet the button must end up with the child under it; adding
  // another child to Plus could change which one it finds.
  EXPECT_EQ(button->_child, counter->Transform()->Find("Plus/Face"));
  EXPECT_EQ(button->_childOffsetOnPress, Vector3(0, -0.1f, 0));

  const auto row = counter->Transform()->Find("Crystals")->GetComponent<HorizontalLayoutGroup2D>();
  ASSERT_TRUE(row);
  EXPECT_FLOAT_EQ(row->_maxDelta, 6.0f);

  const auto slider = counter->Transform()->Find("Slider")->GetComponent<HorizontalSlider2D>();
  ASSERT_TRUE(slider);
  EXPECT_EQ(slider->_handle, counter->Transform()->Find("Slider/Handle"));
  // Values 1 to 9 map onto positions -2 to 2, so 5 is halfway: -2 + 4 * (5 - 1) / (9 - 1) = 0.
  EXPECT_FLOAT_EQ(slider->CalculatePositionX(5.0f), 0.0f);
  // Placed last so that it covers errors logged during the load, the copy and the move.
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace widget_templates_tests
}  // namespace Velmoor::App::Classroom::Testing
