/*
 * Builds the surroundings of a search lesson and turns what happens on screen into a list of timed
 * lines. Run steps the clock frame by frame and calls Observe after each step; Observe compares
 * the present speech, hands and level screen with the values it kept from last time and writes a
 * line on a change. SetUp has to run before a test shows its lesson, since it takes the first
 * screen state as the baseline.
 */
#include "tests/classroom/activities/placement/SearchLessonsFixture.h"

#include <cmath>

#include "base/Format.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"

namespace Velmoor::App::Classroom::Testing {

using Platform::Ref;

void SearchLessonsTest::SetUp() {
  ActivityTest::SetUp();
  numberSounds = Platform::ScriptableObject::CreateInstance<NumberSounds>();
  // A name's position in the list equals its number, so number_7 sits at index 7.
  for (int n = 0; n <= 12; ++n) {
    const std::string name = "number_" + std::to_string(n);
    numberSounds->_sounds.push_back(name);
    Phrase(name, 0.5f);
  }
  helpHandTemplate = CreateObject("HelpHand");
  helpHandTemplate->SetActive(false);
  mascot = Animated(CreateObject("Mossel"), kNumberMascotController, "Mossel");
  for (auto* button :
       {&screenView->_faqButton, &screenView->_acceptButton, &screenView->_acceptButtonGlowStyle,
        &screenView->_acceptButtonNormalStyle}) {
    *button = CreateObject("Button", screenView->Transform());
  }
  screenView->_acceptButtonGlowStyle->SetActive(false);
  screen_ = ScreenState();
}

std::string SearchLessonsTest::ScreenState() const {
  std::string state;
  const auto add = [&state](bool shown, const char* name) {
    if (!shown) return;
    if (!state.empty()) state += ' ';
    state += name;
  };
  add(screenView->_faqButton->ActiveSelf(), "faq");
  add(screenView->_acceptButton->ActiveSelf(), "accept");
  add(screenView->_acceptButtonGlowStyle->ActiveSelf(), "glow");
  add(FaqHandShown(), "faq-hand");
  add(ScreenLocked(), "locked");
  return state.empty() ? "-" : state;
}

void SearchLessonsTest::AddMarker(HiddenObject& hidden, const std::string& text) {
  hidden.GameObject()->AddComponent<Platform::BoxCollider2D>();
  auto marker = CreateObject("Found", hidden.Transform());
  marker->SetActive(false);
  auto label = CreateObject("Text", marker->Transform())->AddComponent<Platform::RichTextWorld>();
  label->SetText(text);
  hidden._found = marker;
}

// Searches the direct children for the template's exact name. The template was created outside the
// lesson, so it is not taken for the clone.
Ref<Platform::GameObject> SearchLessonsTest::HelpHandClone(
    const Ref<Platform::Component>& owner) const {
  if (!owner) return {};
  const auto transform = owner->Transform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    const auto child = transform->GetChild(i);
    if (child->GameObject()->Name() == "HelpHand") return child->GameObject();
  }
  return {};
}

// Just x and y are compared, within 0.01, so a hand at another depth still matches its number.
std::string SearchLessonsTest::PointedAt(const Platform::Vector3& position) const {
  for (const auto& hidden : watched) {
    if (!hidden) continue;
    const auto at = hidden->Transform()->Position();
    if (std::abs(at.x - position.x) < 0.01f && std::abs(at.y - position.y) < 0.01f)
      return hidden->GameObject()->Name();
  }
  return Base::Format("({0}, {1})", position.x, position.y);
}

void SearchLessonsTest::Observe() {
  const std::string time = Base::Format("{0:0.0#} ", Platform::Time::Time());
  const std::string speaking = Speaking();
  if (speaking != speaking_) {
    // Silence is remembered but not written. A phrase said twice with a pause therefore gives two
    // lines, while a repeat with no silent frame between gives one.
    speaking_ = speaking;
    if (!speaking.empty()) record_.push_back(time + "say " + speaking);
  }
  const auto clone = HelpHandClone(lesson);
  const std::string hand =
      clone && clone->ActiveSelf() ? PointedAt(clone->Transform()->Position()) : std::string();
  if (hand != hand_) {
    record_.push_back(time + (hand.empty() ? "hand off" : "hand at " + hand));
    hand_ = hand;
  }
  if (const std::string state = ScreenState(); state != screen_) {
    screen_ = state;
    record_.push_back(time + "screen " + state);
  }
  if (NextHandShown() != nextHand_) {
    nextHand_ = NextHandShown();
    record_.push_back(time + (nextHand_ ? "accept hand on" : "accept hand off"));
  }
}

void SearchLessonsTest::Run(float seconds) {
  // Rounded, since a float quotient such as 0.6 / 0.05 can fall just under 12 and truncation would
  // lose a frame.
  const int frames = static_cast<int>(std::lround(seconds / kFrame));
  for (int i = 0; i < frames; ++i) {
    Step(1, kFrame);
    Observe();
  }
}

std::vector<std::string> SearchLessonsTest::TakeRecord() {
  // Observing first catches changes made since the last frame. The remembered states stay, so the
  // next record again holds changes alone.
  Observe();
  return std::exchange(record_, {});
}

}  // namespace Velmoor::App::Classroom::Testing
