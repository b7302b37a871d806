/*
 * Drives a counting lesson through simulated frames and builds the scene pieces it needs. SetUp
 * prepares the camera, the input and a first phrase; the makers then hand back animators, a drum
 * or ten frames for a test to plug into its lesson. TapAt, DragAt and TurnDrumTo advance time
 * through Run, which compares the phrase heard on one frame with that of the frame before and logs
 * changes in `spoken`. Calling Step directly moves the scene on without that log. The drum readers
 * take tile positions as they are at that moment, so they are best read once the drum rests.
 */
#include "tests/classroom/activities/numbers/CountingLessonFixture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "classroom/activities/kit/Button2D.h"
#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "classroom/numbers/TenFrame.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/Physics2DRaycaster.h"
#include "platform/ui/events/StandaloneInputModule.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom::Testing {

using Platform::Ref;

namespace counting_fixture {

// The single state has no transitions, so nothing here consumes a trigger: once a lesson sets
// "Right" or "Wrong" it stays raised until code resets it, and a test can read it back.
constexpr const char* kGates = R"({
  "parameters": [{"name": "Idle", "type": "Trigger"}, {"name": "Right", "type": "Trigger"},
                 {"name": "Wrong", "type": "Trigger"}],
  "clips": [{"name": "Closed", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Closed", "motion": "Closed"}]}]})";

// The state is named "Sad_no_cycle" while its trigger and clip are both "Sad". Both reactions
// return to Idle at exit time 1, the end of their 0.5 s clip. The other four triggers are declared
// so that they can be set, but lead to no state.
constexpr const char* kMascot = R"({
  "parameters": [{"name": "Fun", "type": "Trigger"}, {"name": "Sad", "type": "Trigger"},
                 {"name": "Hello", "type": "Trigger"}, {"name": "Thinking_1", "type": "Trigger"},
                 {"name": "Thinking_2", "type": "Trigger"}, {"name": "Nonono", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}, {"name": "Fun", "length": 0.5},
            {"name": "Sad", "length": 0.5}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle", "motion": "Idle", "transitions": [
      {"to": "Fun", "conditions": [{"mode": "If", "parameter": "Fun"}]},
      {"to": "Sad_no_cycle", "conditions": [{"mode": "If", "parameter": "Sad"}]}]},
    {"name": "Fun", "motion": "Fun", "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Sad_no_cycle", "motion": "Sad", "transitions": [{"to": "Idle", "exitTime": 1}]}]}]})";

Ref<Platform::Animator> Animated(const Ref<Platform::GameObject>& object, const char* document,
                                 const char* name) {
  auto animator = object->AddComponent<Platform::Animator>();
  // The controller is parsed anew on each call, so two animators built from one document do not
  // share it. Malformed JSON makes parse throw, which ends the test at once.
  animator->SetRuntimeAnimatorController(
      Platform::AnimatorController::FromJson(nlohmann::json::parse(document), name));
  return animator;
}

}  // namespace counting_fixture

void CountingLessonTest::SetUp() {
  ActivityTest::SetUp();
  // An orthographic size is half the visible height, so 5 gives 10 units; over 1080 pixels that is
  // the 108 pixels a unit which Screen() relies on. Change one and the other must follow.
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5.0f);
  camera->GameObject()->SetTag("MainCamera");
  camera->Transform()->SetPosition({0.0f, 0.0f, -10.0f});
  camera->GameObject()->AddComponent<Platform::Physics2DRaycaster>();
  auto events = CreateObject("EventSystem");
  events->AddComponent<Platform::EventSystem>();
  events->AddComponent<Platform::StandaloneInputModule>();
  Phrases({service->config->NowTryToSolveItYourselfAudioName()});
  // One frame lets the new camera, raycaster and event system start before a test sends its first
  // pointer input.
  Step();
}

void CountingLessonTest::TapAt(const Vector3& world) {
  pointer->Tap(Screen(world));
  Run(2.0f / 60.0f);
}

// Takes eight frames: one for the press, six for the moves and one for the release. A drag of 3
// units moves 0.5 units, or 54 pixels, per frame.
void CountingLessonTest::DragAt(const Vector3& from, const Vector3& to) {
  constexpr int kSteps = 6;
  pointer->Press(Screen(from));
  Run(1.0f / 60.0f);
  for (int i = 1; i <= kSteps; ++i) {
    pointer->MoveTo(Screen(from + (to - from) * (static_cast<float>(i) / kSteps)));
    Run(1.0f / 60.0f);
  }
  // The sixth move has already reached `to`, so the release adds no jump of its own.
  pointer->Release(Screen(to));
  Run(1.0f / 60.0f);
}

void CountingLessonTest::Run(float seconds) {
  // Rounding keeps 2/60 s at two frames despite float error, and the lower bound of one means that
  // even Run(0) steps a frame.
  const int frames = std::max(1, static_cast<int>(std::lround(seconds * 60.0f)));
  for (int i = 0; i < frames; ++i) {
    Step();
    const std::string now = Speaking();
    // A 0.5 s phrase fills some thirty frames but is logged once, on the frame where the reading
    // changes. Silence is remembered too, so the same phrase counts again after a pause. Clearing
    // `spoken` in the middle of a phrase does not log that phrase a second time.
    if (!now.empty() && now != lastSpoken_) spoken.push_back(now);
    lastSpoken_ = now;
  }
}

void CountingLessonTest::Phrases(std::initializer_list<std::string> names) {
  // An empty name registers nothing, so a lesson's unset phrase fields can be passed in as they
  // are.
  for (const std::string& name : names)
    if (!name.empty()) Phrase(name, kPhraseSeconds);
}

void CountingLessonTest::NumberPhrases(int upTo) {
  // The upper bound is included: 10 registers eleven phrases, and a negative bound none.
  for (int i = 0; i <= upTo; ++i) Phrase(NumberPhrase(i), kPhraseSeconds);
}

int CountingLessonTest::SpokenCount(const std::string& phrase) const {
  return static_cast<int>(std::count(spoken.begin(), spoken.end(), phrase));
}

Ref<Platform::Animator> CountingLessonTest::Gates(const Ref<Platform::Transform>& parent) {
  return counting_fixture::Animated(CreateObject("Gates", parent), counting_fixture::kGates,
                                    "Gates");
}

Ref<Platform::Animator> CountingLessonTest::Mascot(const Ref<Platform::Transform>& parent) {
  return counting_fixture::Animated(CreateObject("Mossel", parent), counting_fixture::kMascot,
                                    "Mossel");
}

CountingLessonTest::DrumParts CountingLessonTest::MakeDrum(const Ref<Platform::Transform>& parent,
                                                           const Vector3& at) {
  DrumParts parts;
  auto drum = CreateObject("Drum", parent);
  // The drum stays off while its scroller and strip are pointed at each other, so neither starts
  // with half of its fields filled; it is switched on below when both are complete.
  drum->SetActive(false);
  drum->Transform()->SetPosition(at);
  drum->AddComponent<Platform::BoxCollider2D>()->SetSize({6.0f, 2.0f});
  parts.scroll = drum->AddComponent<Scroll2D>();
  parts.scroll->_horizontal = true;
  parts.scroll->_centering = true;
  parts.scroll->_eventCamera = camera;
  auto strip = CreateObject("Strip", drum->Transform());
  parts.layout = strip->AddComponent<HorizontalLoopLayoutGroup2D>();
  parts.layout->_scroll = parts.scroll;
  parts.layout->_step = kTileStep;
  parts.layout->_maxDelta = 3.0f;
  // The strip begins one step left of the centre, so the first three places are at -2, 0 and 2.
  parts.layout->_startX = -kTileStep;
  parts.scroll->_content = strip->Transform();
  drum->SetActive(true);

  // Far away, so the pointer never finds the template itself.
  parts.tile = CreateObject("NumberTile", parent);
  parts.tile->Transform()->SetPosition({100.0f, -100.0f, 0.0f});
  // At 1.5 units wide on a 2 unit step, neighbouring tiles leave a gap of 0.5, so a tap cannot hit
  // two of them.
  parts.tile->AddComponent<Platform::BoxCollider2D>()->SetSize({1.5f, 1.5f});
  auto number = parts.tile->AddComponent<LightableTextNumber>();
  number->_text = CreateWith<Platform::RichTextWorld>("Text", parts.tile->Transform());
  auto button = parts.tile->AddComponent<Button2D>();
  // The handler is bound by name and takes no argument, so renaming ButtonClickHandler would break
  // the tile's taps without a compile error here.
  button->_onButtonClick.AddPersistentCall(number, "ButtonClickHandler",
                                           Platform::PersistentListenerMode::Void);
  return parts;
}

Ref<TenFrame> CountingLessonTest::MakeTenFrame(const Ref<Platform::Transform>& parent,
                                               const std::string& name, int cells, float y) {
  auto frame = CreateObject(name, parent);
  frame->Transform()->SetPosition({0.0f, y, 0.0f});
  auto tenFrame = frame->AddComponent<TenFrame>();
  for (int i = 0; i < cells; ++i) {
    auto cell = CreateWith<Platform::SpriteRenderer>(name + " cell " + std::to_string(i),
                                                     frame->Transform());
    // Positions are in world space, so y is given again rather than 0. Ten cells run from -4.5 to
    // 4.5 around the centre; five would fill the left half, -4.5 to -0.5.
    cell->Transform()->SetPosition({static_cast<float>(i) - 4.5f, y, 0.0f});
    // Just the renderer is off; the cell object stays active, so enabling the renderer is enough
    // to show it.
    cell->SetEnabled(false);
    tenFrame->_items.push_back(cell);
  }
  return tenFrame;
}

Ref<Platform::Sprite> CountingLessonTest::Picture(const std::string& name) {
  auto sprite = Platform::Sprite::Create(Platform::Object::CreateAsset<Platform::Texture2D>(2, 2),
                                         Platform::Rect(0, 0, 2, 2), Platform::Vector2(0.5f, 0.5f));
  sprite->SetName(name);
  return sprite;
}

Ref<Platform::GameObject> CountingLessonTest::HelpHandTemplate(
    const Ref<Platform::Transform>& parent, const std::string& name) {
  auto hand = CreateObject(name, parent);
  hand->SetActive(false);
  return hand;
}

Ref<Platform::GameObject> CountingLessonTest::ShownHelpHand(const Ref<Platform::Transform>& lesson,
                                                            const std::string& name) {
  for (int i = 0; i < lesson->ChildCount(); ++i) {
    const Ref<Platform::Transform> child = lesson->GetChild(i);
    // The hidden template may sit under the same lesson with the same name, so being active is
    // what marks a shown hand. The search covers direct children and does not go deeper.
    if (child->Name() == name && child->GameObject()->ActiveSelf()) {
      return child->GameObject();
    }
  }
  return {};
}

std::vector<int> CountingLessonTest::DrumReading(
    const std::vector<Ref<LightableTextNumber>>& tiles) {
  std::vector<Ref<LightableTextNumber>> sorted;
  for (const auto& tile : tiles)
    if (tile) sorted.push_back(tile);
  // List order says nothing about place once the strip has looped, so tiles are ordered by x.
  // Tiles at 2, -2 and 0 showing 5, 3 and 4 read as 3, 4, 5.
  std::sort(sorted.begin(), sorted.end(),
            [](const auto& a, const auto& b) { return a->Position().x < b->Position().x; });
  std::vector<int> numbers;
  for (const auto& tile : sorted) numbers.push_back(tile->CurrentNumber());
  return numbers;
}

int CountingLessonTest::CentredNumber(const std::vector<Ref<LightableTextNumber>>& tiles,
                                      const Ref<Scroll2D>& scroll) {
  int number = -1;
  float best = std::numeric_limits<float>::max();
  for (const auto& tile : tiles) {
    if (!tile) continue;
    const float distance = std::abs(tile->Position().x - scroll->Transform()->Position().x);
    // The strict comparison keeps the earlier tile in the list when two are equally near.
    if (distance < best) {
      best = distance;
      number = tile->CurrentNumber();
    }
  }
  return number;
}

bool CountingLessonTest::TapTile(const std::vector<Ref<LightableTextNumber>>& tiles, int number) {
  for (const auto& tile : tiles) {
    if (tile && tile->CurrentNumber() == number) {
      // The button is called directly, without pointer or raycast, so this works for a tile
      // outside the camera's view. If two tiles show the number, the first in the list is tapped.
      tile->GetComponent<Button2D>()->CallClicked();
      return true;
    }
  }
  return false;
}

// Gives up after 40 rounds without reporting it, so a test should check CentredNumber afterwards.
// From 3, 4, 5 with 7 wanted, it taps 5, then 6, then 7.
void CountingLessonTest::TurnDrumTo(const std::vector<Ref<LightableTextNumber>>& tiles,
                                    const Ref<Scroll2D>& scroll, int number) {
  // A tap on a side tile brings it to the centre; walking one tile at a time reaches any number.
  for (int i = 0; i < 40 && CentredNumber(tiles, scroll) != number; ++i) {
    if (!TapTile(tiles, number)) {
      // Not on the drum yet: step towards it through the right-hand neighbour.
      const std::vector<int> reading = DrumReading(tiles);
      if (reading.empty()) return;
      TapTile(tiles, reading.back());
    }
    // Two frames let the tap start the glide; checked sooner, IsGliding could still be false and
    // the wait would end before the drum had moved.
    Run(2.0f / 60.0f);
    RunUntil([&] { return !scroll->IsGliding(); }, 3.0f);
  }
}

}  // namespace Velmoor::App::Classroom::Testing
