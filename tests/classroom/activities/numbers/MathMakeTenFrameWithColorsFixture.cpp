/*
 * Builds the coloured ten-frame lesson in code and plays it by basket and plate index, so that
 * tests can read the outcome as short strings. Build comes first: it assembles the scene under a
 * root object and hands the lesson the same apples, dots, monkeys and sounds that the fixture
 * keeps. Show then starts the lesson, the tap and drop helpers act on it and let frames pass, and
 * Accept asks for the verdict. Because the fixture and the lesson refer to the same apples, Plates
 * reads the lesson's own state and not a copy.
 */
#include "tests/classroom/activities/numbers/MathMakeTenFrameWithColorsFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>
#include <utility>

#include "base/DateTime.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom::Testing {

using Platform::Ref;
using Platform::Vector3;

namespace colours_fixture {

// The one state plays the looping clip and has no transitions, so setting any of the four
// parameters leaves a monkey in "Waiting_loop".
constexpr const char* kMonkey = R"({
  "parameters": [{"name": "Tap", "type": "Trigger"}, {"name": "Result", "type": "Trigger"},
                 {"name": "Idle", "type": "Trigger"}, {"name": "Right", "type": "Bool"}],
  "clips": [{"name": "Waiting", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Waiting_loop", "motion": "Waiting"}]}]})";

// "Fun" and "Sad" start only from "Idle", and each returns there once its clip has played through.
// The sad state is called "Sad_no_cycle" while its clip is "Sad", so a check on the state must use
// the longer name. "Hello" and the two "Thinking" triggers exist but lead nowhere.
constexpr const char* kMascot = R"({
  "parameters": [{"name": "Fun", "type": "Trigger"}, {"name": "Sad", "type": "Trigger"},
                 {"name": "Hello", "type": "Trigger"}, {"name": "Thinking_1", "type": "Trigger"},
                 {"name": "Thinking_2", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}, {"name": "Fun", "length": 0.5},
            {"name": "Sad", "length": 0.5}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle", "motion": "Idle", "transitions": [
      {"to": "Fun", "conditions": [{"mode": "If", "parameter": "Fun"}]},
      {"to": "Sad_no_cycle", "conditions": [{"mode": "If", "parameter": "Sad"}]}]},
    {"name": "Fun", "motion": "Fun", "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Sad_no_cycle", "motion": "Sad", "transitions": [{"to": "Idle", "exitTime": 1}]}]}]})";

// Each call parses the document again and gives the animator a controller of its own, so the two
// monkeys don't share one. A malformed document throws from the parse.
Ref<Platform::Animator> Animated(const Ref<Platform::GameObject>& object, const char* document,
                                 const char* name) {
  auto animator = object->AddComponent<Platform::Animator>();
  animator->SetRuntimeAnimatorController(
      Platform::AnimatorController::FromJson(nlohmann::json::parse(document), name));
  return animator;
}

Ref<Platform::Sprite> Picture(const std::string& name) {
  auto sprite = Platform::Sprite::Create(Platform::Object::CreateAsset<Platform::Texture2D>(2, 2),
                                         Platform::Rect(0, 0, 2, 2), Platform::Vector2(0.5f, 0.5f));
  // The name is what tells these pictures apart, as all are made with the same size and pivot.
  sprite->SetName(name);
  return sprite;
}

// The sound and its clip get the same name, which is the name to pass to Playing.
Ref<Quarn::Sound::AudioClipSound> ClipSound(const std::string& name) {
  auto sound = Platform::ScriptableObject::CreateInstance<Quarn::Sound::AudioClipSound>();
  sound->SetName(name);
  sound->Data.Clip = Platform::AudioClip::Create(name, 1000, 1, 1000);
  return sound;
}

char Letter(AppleColor color) {
  switch (color) {
    case AppleColor::Red:
      return 'R';
    case AppleColor::Green:
      return 'G';
    case AppleColor::Yellow:
      return 'Y';
  }
  // Reached only for a value outside the three colours. Plates uses the same character for a
  // missing plate, so a '?' there can have either cause.
  return '?';
}

}  // namespace colours_fixture

void TenFrameWithColorsTest::Build(int basketCount, int plateCount,
                                   std::vector<int> missingPlates) {
  using namespace colours_fixture;
  // A test may call Build again: the earlier scene is destroyed and a frame passes before the new
  // one is made.
  if (root) {
    Platform::Object::Destroy(root);
    Step();
  }
  monkeys.clear();
  root = CreateObject("Colours lesson");
  // The root stays inactive until every field below is set, so whatever runs on activation finds
  // the lesson complete.
  root->SetActive(false);
  lesson = root->AddComponent<Lesson>();
  lesson->_camera = camera;
  lesson->_mossel = Animated(CreateObject("Mossel", root->Transform()), kMascot, "Mossel");
  // The hand template is created without the root as its parent, which keeps it out of the search
  // in MovingHand.
  auto hand = CreateObject("MovingHand");
  hand->SetActive(false);
  lesson->_movingHelpHand = hand;

  const std::vector<Ref<Platform::Sprite>> pictures = {Picture("RedApple"), Picture("GreenApple"),
                                                       Picture("YellowApple")};
  const auto makeApple = [&](const std::string& name, const Vector3& at, AppleColor color) {
    auto object = CreateObject(name, root->Transform());
    object->Transform()->SetPosition(at);
    auto apple = object->AddComponent<Apple>();
    apple->_spriteRenderer = object->AddComponent<Platform::SpriteRenderer>();
    apple->_apples = pictures;
    apple->_appleColor = color;
    apple->_collider = object->AddComponent<Platform::BoxCollider2D>();
    // The glow needs a child object because the apple's own object already carries the renderer
    // for its picture.
    apple->_light =
        CreateObject("Light", object->Transform())->AddComponent<Platform::SpriteRenderer>();
    // Plate apples get a drag handle as well as basket apples; DropPlateApple depends on it.
    apple->_draggableObject = object->AddComponent<Velmoor::Lib::Util::DraggableObject>();
    return apple;
  };

  std::vector<AppleColor> colours =
      basketCount == 3 ? std::vector{AppleColor::Red, AppleColor::Green, AppleColor::Yellow}
                       : std::vector{AppleColor::Red, AppleColor::Yellow};
  // Two or three baskets leave the list as it is. Other counts are cut or padded with red: one
  // basket gives red, four give red, yellow, red, red.
  colours.resize(static_cast<std::size_t>(basketCount), AppleColor::Red);
  dotColours = {Platform::Color(1.0f, 0.0f, 0.0f), Platform::Color(0.0f, 1.0f, 0.0f),
                Platform::Color(1.0f, 1.0f, 0.0f)};
  // Dot colours go by basket index: the three entries are cut to the basket count or padded with
  // white, so two baskets keep the first two.
  dotColours.resize(static_cast<std::size_t>(basketCount), Platform::Color(1.0f, 1.0f, 1.0f));
  baskets.clear();
  for (int i = 0; i < basketCount; ++i) {
    // The basket apple sits at its basket's local zero.
    auto basket = CreateObject("Basket" + std::to_string(i), root->Transform());
    basket->Transform()->SetPosition({static_cast<float>(i) * 4.0f, kBasketsY, 0.0f});
    auto apple = makeApple("BasketApple", {}, colours[static_cast<std::size_t>(i)]);
    // The apple was created under the root, so it is moved to its basket and then zeroed. Basket 1
    // stands at (4, -3, 0), and its apple ends up there too.
    apple->Transform()->SetParent(basket->Transform(), false);
    apple->Transform()->SetLocalPosition(Vector3::Zero());
    baskets.push_back(apple);
  }
  tutorial = CreateObject("Tutorial", root->Transform());
  tutorialText = CreateWith<Platform::RichTextWorld>("TutorialText", tutorial->Transform());
  text = CreateWith<Platform::RichTextWorld>("Text", root->Transform());
  plates.clear();
  dots.clear();
  for (int i = 0; i < plateCount; ++i) {
    const Vector3 at{static_cast<float>(i) * kPlateSpacing, kPlatesY, 0.0f};
    auto dot =
        CreateWith<Platform::SpriteRenderer>("Dot" + std::to_string(i), tutorial->Transform());
    // The dot sits one unit above its plate: plate 3 is at (6, 3, 0) and its dot at (6, 4, 0).
    dot->Transform()->SetPosition(at + Vector3{0.0f, 1.0f, 0.0f});
    dots.push_back(dot);
    if (std::find(missingPlates.begin(), missingPlates.end(), i) != missingPlates.end()) {
      // The empty entry keeps later plates at their own index, in step with the dots and with the
      // numbers passed to TapPlate. The dot of a missing plate is still made.
      plates.emplace_back();
      continue;
    }
    plates.push_back(makeApple("PlateApple" + std::to_string(i), at, AppleColor::Red));
  }
  for (int i = 0; i < 2; ++i) {
    monkeys.push_back(
        Animated(CreateObject("Monkey" + std::to_string(i), root->Transform()), kMonkey, "Monkey"));
  }
  takeSound = ClipSound("AppleTake");
  putSound = ClipSound("ApplePut");
  auto monkeySounds = Platform::ScriptableObject::CreateInstance<MonkeySounds>();
  monkeySounds->_happySound = ClipSound("MonkeyHappy");
  monkeySounds->_sadSound = ClipSound("MonkeySad");
  monkeySounds->_interactionSound = ClipSound("MonkeyTap");

  lesson->_draggableApples = baskets;
  lesson->_dropPointApples = plates;
  lesson->_text = text->GameObject()->GetComponent<Platform::RichTextLabel>();
  lesson->_tutorialText = tutorialText->GameObject()->GetComponent<Platform::RichTextLabel>();
  lesson->_tutorial = tutorial;
  lesson->_tutorialPoints = dots;
  lesson->_tutorialPointColors = dotColours;
  lesson->_monkeys = monkeys;
  lesson->_appleTakeSound = takeSound;
  lesson->_applePutSound = putSound;
  lesson->_monkeySounds = monkeySounds;
  lesson->_firstFailExplanationPhrase = "Colours_Mis1";
  Phrase("Colours_Mis1", kPhraseSeconds);
  // The two lists grow with the baskets: two baskets give five and three phrases, three baskets
  // give six and four. Each id is also registered as a phrase, so the lesson finds a length for
  // it.
  for (int i = 0; i < basketCount + 3; ++i) {
    const std::string id = "Colours_Mis2_1_" + std::to_string(i);
    lesson->_secondFailExplanationPhrase1.push_back(id);
    Phrase(id, kPhraseSeconds);
  }
  for (int i = 0; i < basketCount + 1; ++i) {
    const std::string id = "Colours_Mis2_2_" + std::to_string(i);
    lesson->_secondFailExplanationPhrase2.push_back(id);
    Phrase(id, kPhraseSeconds);
  }
  root->SetActive(true);
}

void TenFrameWithColorsTest::Show() {
  // The data is the same whatever plate count Build was given.
  lesson->Show(screen, {}, DataWith({{"number", "4"}, {"maxNumber", "10"}}));
  Step();
}

void TenFrameWithColorsTest::TapBasket(int basket) {
  // Calls the lesson's handler directly, so no button or collider takes part; the template test
  // covers the button.
  lesson->BasketClickHandler(basket);
  StepSeconds(0.3f);
}

void TenFrameWithColorsTest::TapPlate(int plate) {
  lesson->PlateClickHandler(plate);
  StepSeconds(0.3f);
}

void TenFrameWithColorsTest::DropBasketApple(int basket, int plate) {
  // By value: the drop moves the apple.
  const Ref<Velmoor::Lib::Util::BaseDraggableObject> handle =
      baskets[static_cast<std::size_t>(basket)]->DraggableObject();
  handle->CallBeginDrag(::Base::DateTime::Now());
  // The apple is let go 0.2 off the plate's centre on both axes, so the drop has to be matched to
  // a plate and not just to an exact point. For plate 1 that is (2.2, 2.8, 0), far nearer to it
  // than to its neighbours two units apart.
  handle->Transform()->SetPosition(
      {static_cast<float>(plate) * kPlateSpacing + 0.2f, kPlatesY - 0.2f, 0.0f});
  handle->CallEndDrag(::Base::DateTime::Now());
  StepSeconds(kDropSeconds);
}

void TenFrameWithColorsTest::DropPlateApple(int from, int to) {
  // The plate at `from` must not be a missing one, since its apple is used here. `to` only gives a
  // position, so it may name a missing plate.
  const Ref<Velmoor::Lib::Util::BaseDraggableObject> handle =
      plates[static_cast<std::size_t>(from)]->DraggableObject();
  handle->CallBeginDrag(::Base::DateTime::Now());
  handle->Transform()->SetPosition(
      {static_cast<float>(to) * kPlateSpacing + 0.2f, kPlatesY - 0.2f, 0.0f});
  handle->CallEndDrag(::Base::DateTime::Now());
  StepSeconds(kDropSeconds);
}

void TenFrameWithColorsTest::FillWith(const std::vector<int>& basketsInOrder) {
  // One tap per entry, with no look at the plates: {0, 1, 1, 0} is four taps, and the list's
  // length decides how many plates can fill.
  for (int basket : basketsInOrder) TapBasket(basket);
}

// A red apple, an empty plate and a missing plate read as "R_?". The null check has to come first,
// as a missing plate has no apple to ask.
std::string TenFrameWithColorsTest::Plates() const {
  std::string letters;
  for (const Ref<Apple>& plate : plates) {
    if (!plate) {
      letters += '?';
    } else if (!plate->Visible()) {
      letters += '_';
    } else {
      letters += colours_fixture::Letter(plate->CurrentAppleColor());
    }
  }
  return letters;
}

std::vector<std::string> TenFrameWithColorsTest::TermAlphas(const std::string& richText) {
  // Needs eight upper-case hex digits and captures the last two:
  // "<color=#FF0000FF>2</color>+<color=#FFFF0040>2</color>" gives "FF" and "40". Tags without an
  // alpha, with lower-case digits, or closing ones are passed over.
  static const std::regex tag("<color=#[0-9A-F]{6}([0-9A-F]{2})>");
  std::vector<std::string> alphas;
  for (auto it = std::sregex_iterator(richText.begin(), richText.end(), tag);
       it != std::sregex_iterator(); ++it) {
    alphas.push_back((*it)[1].str());
  }
  return alphas;
}

std::string TenFrameWithColorsTest::Numbers(const std::string& richText) {
  // Drops everything between angle brackets, so "<color=#FF0000FF>2</color>+2" becomes "2+2".
  static const std::regex tags("<[^>]*>");
  return std::regex_replace(richText, tags, "");
}

TenFrameWithColorsTest::ResultType TenFrameWithColorsTest::Accept() {
  bool ended = false;
  lesson->UpdateResult([&] { ended = true; });
  // Gives the lesson at most 1200 frames to call back, so a verdict that never comes fails the
  // test instead of hanging it. The check below is an EXPECT because ASSERT can't be used in a
  // function that returns a value.
  for (int i = 0; i < 60 * 20 && !ended; ++i) Step();
  EXPECT_TRUE(ended);
  // Taken before the restart, so the caller gets the verdict on the attempt just made.
  const ResultType result = lesson->Result().Result;
  if (result == ResultType::Failed && !lesson->CanBeFailedComplete()) {
    lesson->ResetState(ResultType::Passed);
    Step();
  }
  return result;
}

bool TenFrameWithColorsTest::Playing(const std::string& clipName) {
  for (const auto& source : Platform::Object::FindObjectsOfType<Platform::AudioSource>()) {
    // A source may have no clip, so that is checked before the name is read.
    if (source->Clip() && source->Clip()->Name() == clipName && source->IsPlaying()) return true;
  }
  return false;
}

bool TenFrameWithColorsTest::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
  // The condition is tested before each frame and once more after the last: 0.5 seconds means up
  // to 30 frames and 31 tests. With a time of zero it is tested once and no frame runs.
  for (int frame = 0; frame < static_cast<int>(maxSeconds * 60.0f); ++frame) {
    if (condition()) return true;
    Step();
  }
  return condition();
}

// Finds a hand that was placed under the root after Build, and returns an empty ref while there is
// none.
Ref<Platform::GameObject> TenFrameWithColorsTest::MovingHand() const {
  for (const auto& child : root->GetComponentsInChildren<Platform::Transform>(true)) {
    if (child->GameObject()->Name() == "MovingHand") return child->GameObject();
  }
  return {};
}

}  // namespace Velmoor::App::Classroom::Testing
