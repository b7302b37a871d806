#pragma once
// The search lessons' fixture: hidden numbers built like their view template (a box collider, an
// inactive "Found" marker holding the number's text), a NumberSounds set "number_0".."number_12"
// (half-second phrases), a help-hand template, a mascot, and a recorder that steps the fake clock
// and writes what a child would see and hear: phrases as they start, the help hand as it shows
// and hides (with the hidden number it points at), the accept-button hand, and the level screen
// (its FAQ and accept buttons, the accept glow, the FAQ hand, the touch blocker) as it changes.

#include <string>
#include <utility>
#include <vector>

#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/placement/HiddenObject.h"
#include "platform/engine/math/Vector3.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Velmoor::App::Classroom::Testing {

class SearchLessonsTest : public ActivityTest {
 protected:
  static constexpr float kFrame = 0.05f;

  void SetUp() override;

  // A hidden number at x = 2 × index, its text under its found marker.
  template <class T>
  Platform::Ref<T> MakeHidden(const Platform::Ref<Platform::Transform>& parent,
                              const std::string& text, int index) {
    auto object = CreateObject("Hidden" + std::to_string(index), parent);
    object->Transform()->SetPosition({2.0f * static_cast<float>(index), 1.0f, 0.0f});
    auto hidden = object->template AddComponent<T>();
    AddMarker(*hidden, text);
    return hidden;
  }
  void AddMarker(HiddenObject& hidden, const std::string& text);

  // Steps the clock for `seconds`, writing to the record.
  void Run(float seconds);
  // The level screen as the record writes it: "faq accept glow faq-hand locked" (those shown).
  std::string ScreenState() const;
  // The record since the last call, emptied.
  std::vector<std::string> TakeRecord();
  // Where the help hand the lesson cloned is, when it shows.
  Platform::Ref<Platform::GameObject> HelpHandClone(
      const Platform::Ref<Platform::Component>& lesson) const;

  // What the lesson under test points at; set by the test.
  std::vector<Platform::Ref<HiddenObject>> watched;
  Platform::Ref<Platform::Component> lesson;

  Platform::Ref<NumberSounds> numberSounds;
  Platform::Ref<Platform::GameObject> helpHandTemplate;
  Platform::Ref<Platform::Animator> mascot;

 private:
  void Observe();
  std::string PointedAt(const Platform::Vector3& position) const;

  std::vector<std::string> record_;
  std::string speaking_;
  std::string hand_;
  std::string screen_;
  bool nextHand_ = false;
};

}  // namespace Velmoor::App::Classroom::Testing
