/*
 * Builds the scenes of the car lesson and the animal lesson in code and plays the child's part in
 * them. Build wires a lesson under an inactive root, registers the phrases it may speak and
 * activates the root last; Show then hands it the number and steps one frame. The taps and drags
 * call the lesson or its draggable objects directly and step until the pieces have had time to
 * land, so they belong after Build and Show. Taken and Cells turn the lesson's state into short
 * strings for comparison, and Listen gathers the phrases heard while frames pass.
 */
#include "tests/classroom/activities/manipulatives/RodShapesFixture.h"

#include "base/DateTime.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/numbers/Dice.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "platform/animation/Animator.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"

namespace Velmoor::App::Classroom::Testing {

using Platform::Ref;
using Platform::Vector3;
using Velmoor::Lib::Util::BaseDraggableObject;

namespace rod_shapes_fixture {

// No transition uses the three triggers, so the monkey stays in Idle_1 whichever of them the
// lesson sets.
constexpr const char* kRodCarMonkey = R"({
  "parameters": [{"name": "Fun", "type": "Trigger"}, {"name": "Sad", "type": "Trigger"},
                 {"name": "Tap", "type": "Trigger"}],
  "clips": [{"name": "Idle_1", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle_1", "motion": "Idle_1"}]}]})";

// Battery_type is a float while the other two parameters are triggers. With no transitions the
// battery stays in Off, whatever the lesson sets.
constexpr const char* kRodCarBattery = R"({
  "parameters": [{"name": "Battery_type", "type": "Float"}, {"name": "Switcher", "type": "Trigger"},
                 {"name": "Idle", "type": "Trigger"}],
  "clips": [{"name": "Off", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Off", "motion": "Off"}]}]})";

// Start leads from the looping Wait to Action, which lasts one second. Action has no way back, so
// the animal does not return to Wait by itself.
constexpr const char* kRodAnimalWithAction = R"({
  "parameters": [{"name": "Start", "type": "Trigger"}],
  "clips": [{"name": "Wait", "length": 1, "wrapMode": "Loop"}, {"name": "Action", "length": 1}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Wait", "motion": "Wait", "transitions": [
      {"to": "Action", "conditions": [{"mode": "If", "parameter": "Start"}]}]},
    {"name": "Action", "motion": "Action"}]}]})";

// Start is declared here too, so the lesson can set it as usual, but there is no Action state to
// go to and the animal keeps waiting.
constexpr const char* kRodAnimalWithoutAction = R"({
  "parameters": [{"name": "Start", "type": "Trigger"}],
  "clips": [{"name": "Wait", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Wait", "motion": "Wait"}]}]})";

// The names count from 1 and the indexes from 0: for the kind "Rod", index 0 holds "Rod1" and
// index 4 holds "Rod5".
std::vector<Ref<Platform::Sprite>> RodShapePictures(const std::string& kind) {
  std::vector<Ref<Platform::Sprite>> pictures;
  for (int i = 1; i <= 5; ++i) {
    auto sprite =
        Platform::Sprite::Create(Platform::Object::CreateAsset<Platform::Texture2D>(2, 2),
                                 Platform::Rect(0, 0, 2, 2), Platform::Vector2(0.5f, 0.5f));
    sprite->SetName(kind + std::to_string(i));
    pictures.push_back(sprite);
  }
  return pictures;
}

}  // namespace rod_shapes_fixture

// ---- shared ------------------------------------------------------------------------------------

std::vector<std::string> RodShapesTest::Listen(float seconds, const std::function<bool()>& until) {
  std::vector<std::string> heard;
  // Counts 60 frames to a second and drops any fraction of a frame, so 0.5 seconds gives 30
  // frames.
  for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
    const std::string now = Speaking();
    // A phrase is noted when it differs from the last one noted, and silence is skipped. Frames
    // with A, A, silence, B, A give A, B, A; the same phrase spoken twice in a row counts once,
    // even with a pause between.
    if (!now.empty() && (heard.empty() || heard.back() != now)) heard.push_back(now);
    // Checked after listening and before stepping, so the phrase of the final frame is in the list
    // and the scene stays at the frame that met the condition.
    if (until && until()) break;
    Step();
  }
  return heard;
}

// ---- the car -----------------------------------------------------------------------------------

void RodCarTest::Build(int places) {
  using namespace rod_shapes_fixture;
  // Drops the cubes of an earlier Build, since an index in this list is used as the place number.
  cubes.clear();
  root = CreateObject("Rod car lesson");
  // The root is inactive while the fields are filled, so the lesson is not running half wired; the
  // last line of Build switches it on.
  root->SetActive(false);
  lesson = root->AddComponent<Lesson>();
  lesson->_camera = camera;
  lesson->_mossel =
      Animated(CreateObject("Mossel", root->Transform()), kNumberMascotController, "Mossel");
  auto hand = CreateObject("MovingHand");
  hand->SetActive(false);
  lesson->_movingHelpHand = hand;

  car = CreateObject("Car", root->Transform())->Transform();
  // The dice are children of the car, so their dots move along with it. The dot each one uses as
  // its prefab is parked at (50, 50), away from the car, the cubes and the bag.
  const auto makeDice = [&](const std::string& name) {
    auto dice = CreateWith<Dice>(name, car);
    dice->Transform()->SetLocalPosition({0.0f, 2.0f, 0.0f});
    auto dot = CreateObject(name + "Dot");
    dot->Transform()->SetPosition({50.0f, 50.0f, 0.0f});
    dice->_prefab = dot;
    dice->_spacing = 6.0f;
    return dice;
  };
  lesson->_wagonCubeShadows = makeDice("Shadows");
  lesson->_wagonCubeOutlines = makeDice("Outlines");
  // One cube for each place, with its index as the place number. They wait apart from the car in a
  // row: cube 3 stands at (23, 20).
  for (int i = 0; i < places; ++i) {
    auto cube = CreateObject("Cube" + std::to_string(i), root->Transform());
    cube->Transform()->SetPosition({20.0f + static_cast<float>(i), 20.0f, 0.0f});
    cube->AddComponent<Platform::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    cubes.push_back(cube->AddComponent<Velmoor::Lib::Util::DraggableObject>());
  }
  bag = CreateObject("Bag", root->Transform())->Transform();
  bag->SetPosition({-8.0f, -4.0f, 0.0f});
  auto bagCube = CreateObject("BagCube", bag);
  bagCube->AddComponent<Platform::BoxCollider2D>()->SetSize({1.0f, 1.0f});
  lesson->_inventoryCube = bagCube->AddComponent<Velmoor::Lib::Util::DraggableObjectForButton>();
  bagOutline = CreateWith<Platform::SpriteRenderer>("BagOutline", bag);
  bagOutline->GameObject()->SetActive(false);
  monkey = Animated(CreateObject("Monkey", root->Transform()), kRodCarMonkey, "Monkey");
  battery = Animated(CreateObject("Battery", car), kRodCarBattery, "Battery");
  text = CreateWith<Platform::RichTextWorld>("Text", root->Transform());
  auto monkeySounds = Platform::ScriptableObject::CreateInstance<MonkeySounds>();
  monkeySounds->_interactionSound = ClipSound("MonkeyTap");

  lesson->_wagonCubes = cubes;
  // The field takes the base label type; the only text component added to this object is the
  // RichTextWorld, so that is what the lookup finds.
  lesson->_currentNumberText = text->GameObject()->GetComponent<Platform::RichTextLabel>();
  lesson->_monkey = monkey;
  lesson->_wagon = car;
  lesson->_battery = battery;
  lesson->_cubeTakeSound = ClipSound("CubeTake");
  lesson->_cubePutSound = ClipSound("CubePut");
  lesson->_backlight = ClipSound("Backlight");
  lesson->_monkeySounds = monkeySounds;
  lesson->_bagOutline = bagOutline;
  // The ids are read from the lesson's own fields, so the clips registered here follow any change
  // of its defaults.
  for (const std::string& id :
       {lesson->_firstFailExplanationPhrase,
        lesson->_classroom_Math_Block2_Cuisenaire_Rods_Car_PutWhiteRods_Mis2,
        lesson->_classroom_Math_Block2_Cuisenaire_Rods_Car_PutWhiteRods_Mis2_1}) {
    Phrase(id, kPhraseSeconds);
  }
  // Covers 0 to 10 inclusive, matching the maxNumber of 10 that Show passes.
  for (int i = 0; i <= 10; ++i) Phrase("classroom_number_" + std::to_string(i), kPhraseSeconds);
  Phrase("classroom_nowTryToSolveItYourself", kPhraseSeconds);
  root->SetActive(true);
}

void RodCarTest::Show(int number) {
  lesson->Show(screen, {}, DataWith({{"number", std::to_string(number)}, {"maxNumber", "10"}}));
  Step();
}

// Lists the taken places in rising order, separated by commas: places 0 and 2 give "0,2", and an
// empty car gives an empty string.
std::string RodCarTest::Taken() const {
  std::string taken;
  for (int i = 0; i < static_cast<int>(cubes.size()); ++i) {
    if (!lesson->IsPlaceTaken(i)) continue;
    if (!taken.empty()) taken += ',';
    taken += std::to_string(i);
  }
  return taken;
}

// Turns a place number into a drop point: −1 is the bag, anything lower is a spot far from
// everything, and 0 or more is a place on the car. The shift of 0.2 keeps the drop off the exact
// centre, so a cube that ends up centred was moved there by the lesson. For the bag at (−8, −4)
// the point is (−7.8, −3.8).
Vector3 RodCarTest::PlacePoint(int place) const {
  if (place == -1) return bag->Position() + Vector3{0.2f, 0.2f, 0.0f};
  if (place < -1) return {-30.0f, 30.0f, 0.0f};
  const auto& dots = lesson->_wagonCubeShadows->Items();
  // The dots exist only for the places the shadows show. With three dots, place 3 has none, so the
  // current position of cube 3 is used instead.
  const Vector3 at = static_cast<std::size_t>(place) < dots.size()
                         ? dots[static_cast<std::size_t>(place)]->Position()
                         : cubes[static_cast<std::size_t>(place)]->Transform()->Position();
  return at + Vector3{0.2f, 0.2f, 0.0f};
}

void RodCarTest::TapBag() {
  // Calls the lesson directly and sends no pointer input, then waits slightly longer than a drop
  // takes.
  lesson->PutInventoryCube();
  StepSeconds(kDropSeconds + 0.1f);
}

void RodCarTest::TapCube(int place) {
  lesson->ReturnWagonCube(place);
  StepSeconds(kDropSeconds + 0.1f);
}

void RodCarTest::DragBagCubeTo(int place) {
  const Ref<BaseDraggableObject> cube = lesson->_inventoryCube;
  // Taken before the drag begins, so nothing the lesson moves in answer to the drag can shift the
  // target.
  const Vector3 point = PlacePoint(place);
  cube->CallBeginDrag(::Base::DateTime::Now());
  // The cube is moved between the two calls, within a single frame, so the lesson sees it at the
  // target when the drag ends.
  cube->Transform()->SetPosition(point);
  cube->CallEndDrag(::Base::DateTime::Now());
  StepSeconds(kDropSeconds + 0.3f);
}

// The target follows the rules of PlacePoint, so −1 returns the cube to the bag and −2 drops it
// nowhere. The source has no such special values and must be a valid index into the cubes.
void RodCarTest::DragCube(int from, int to) {
  const Ref<BaseDraggableObject> cube = cubes[static_cast<std::size_t>(from)];
  const Vector3 point = PlacePoint(to);
  cube->CallBeginDrag(::Base::DateTime::Now());
  cube->Transform()->SetPosition(point);
  cube->CallEndDrag(::Base::DateTime::Now());
  StepSeconds(kDropSeconds + 0.3f);
}

// ---- the animal --------------------------------------------------------------------------------

Ref<Platform::Texture2D> RodAnimalTest::Picture(const std::vector<std::string>& rows) {
  const int height = static_cast<int>(rows.size());
  // The first row sets the width for the whole picture, so there must be at least one row and the
  // others must be at least as long.
  const int width = static_cast<int>(rows.front().size());
  auto picture = Platform::Object::CreateAsset<Platform::Texture2D>(width, height);
  picture->SetName("Animal");
  for (int row = 0; row < height; ++row) {
    for (int x = 0; x < width; ++x) {
      // '#' becomes a cyan pixel and any other character a white one. In the rows "#." and "##",
      // the '#' of the first row lands at x 0, y 1.
      const bool cell = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)] == '#';
      // The first row written is the top one; pixel rows count from the bottom.
      picture->SetPixel(
          x, height - 1 - row,
          cell ? Platform::Color(0.0f, 1.0f, 1.0f, 1.0f) : Platform::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
  }
  picture->Apply();
  return picture;
}

void RodAnimalTest::Build(const Ref<Platform::Texture2D>& picture, bool animalHasAction) {
  using namespace rod_shapes_fixture;
  // Empties the list from an earlier Build, because Drop finds a rod of length n at index n − 1.
  inventory.clear();
  root = CreateObject("Rod animal lesson");
  root->SetActive(false);
  lesson = root->AddComponent<Lesson>();
  lesson->_camera = camera;
  lesson->_mossel =
      Animated(CreateObject("Mossel", root->Transform()), kNumberMascotController, "Mossel");
  gatesAnimator =
      Animated(CreateObject("Gates", root->Transform()), kNumberGatesController, "Gates");
  lesson->_gates = gatesAnimator;
  auto hand = CreateObject("MovingHand");
  hand->SetActive(false);
  lesson->_movingHelpHand = hand;

  auto grid = CreateObject("Grid", root->Transform());
  // The area reaches from −20 to 20 on both axes, so a drop beside the animal is still inside it,
  // and so is the shelf at y −6.
  grid->AddComponent<Platform::BoxCollider2D>()->SetSize({40.0f, 40.0f});
  lesson->_grid = grid;
  // With the start at the origin and a step of 1, one cell is one world unit, which keeps the
  // coordinates given to Drop easy to read.
  lesson->_gridStartPosition = {0.0f, 0.0f};
  lesson->_gridStep = 1.0f;
  lesson->_animalPuzzle = picture;

  // The plate is a template kept outside the root at (60, 60), with its Highlight child hidden
  // from the start.
  auto plate = CreateObject("Plate");
  plate->Transform()->SetPosition({60.0f, 60.0f, 0.0f});
  CreateWith<Platform::SpriteRenderer>("Highlight", plate->Transform())
      ->GameObject()
      ->SetActive(false);
  lesson->_platePrefab = plate;

  const auto pictures = RodShapePictures("Rod");
  // Builds the shelf rods and the template alike, all sharing one set of pictures. An empty parent
  // leaves the rod at the top level of the scene.
  const auto makeStick = [&](const std::string& name, const Ref<Platform::Transform>& parent,
                             int length) {
    auto object = CreateObject(name, parent);
    auto stick = object->AddComponent<Stick>();
    stick->_numbers = pictures;
    stick->_sprite = object->AddComponent<Platform::SpriteRenderer>();
    stick->_collider = object->AddComponent<Platform::BoxCollider2D>();
    stick->_collider->SetSize({1.0f, 1.0f});
    stick->_draggableObject = object->AddComponent<Velmoor::Lib::Util::DraggableObject>();
    stick->_defaultNumber = length;
    return stick;
  };
  auto shelf = CreateObject("Inventory", root->Transform());
  shelf->Transform()->SetPosition({0.0f, -6.0f, 0.0f});
  lesson->_inventory = shelf->Transform();
  // Lengths 1 to 4 stand at x 0, 3, 6 and 9 on the shelf. Each rod lies at the origin of its own
  // place object, so its local position at home is zero.
  for (int i = 0; i < 4; ++i) {
    auto place = CreateObject("RodPlace" + std::to_string(i + 1), shelf->Transform());
    place->Transform()->SetLocalPosition({3.0f * static_cast<float>(i), 0.0f, 0.0f});
    inventory.push_back(makeStick("Rod" + std::to_string(i + 1), place->Transform(), i + 1));
  }
  lesson->_inventorySticks = inventory;
  // The template has length 0 and no parent, and is parked at (70, 70), clear of the grid's area.
  lesson->_stickPrefab = makeStick("RodTemplate", {}, 0);
  lesson->_stickPrefab->Transform()->SetPosition({70.0f, 70.0f, 0.0f});

  animal = Animated(CreateObject("Animal", root->Transform()),
                    animalHasAction ? kRodAnimalWithAction : kRodAnimalWithoutAction, "Animal");
  lesson->_animal = animal;
  lesson->_stickTakeSound = ClipSound("RodTake");
  lesson->_stickPutSound = ClipSound("RodPut");
  lesson->_animalSound = ClipSound("AnimalSound");
  // Set before the loop below reads the field, so the clip is registered under the id the lesson
  // will ask for.
  lesson->_firstFailExplanationPhrase = "Animal_Mis1";
  for (const std::string& id :
       {lesson->_firstFailExplanationPhrase,
        lesson->_classroom_Math_Block2_Cuisenaire_Rods_MakeAnimal_1_5_Mis2,
        lesson->_classroom_Math_Block2_Cuisenaire_Rods_MakeAnimal_1_5_Mis2_1}) {
    Phrase(id, kPhraseSeconds);
  }
  Phrase("classroom_nowTryToSolveItYourself", kPhraseSeconds);
  root->SetActive(true);
}

void RodAnimalTest::Show() {
  lesson->Show(screen, {}, DataWith({{"number", "1"}, {"maxNumber", "5"}}));
  Step();
}

// Takes a length from 1 to 4 and a point in world units. The whole drag happens in one frame, then
// a second passes for the rod to settle.
void RodAnimalTest::Drop(int length, float x, float y) {
  const Ref<Stick> stick = inventory[static_cast<std::size_t>(length - 1)];
  const Ref<BaseDraggableObject> handle = stick->DraggableObject();
  handle->CallBeginDrag(::Base::DateTime::Now());
  handle->Transform()->SetPosition({x, y, 0.0f});
  handle->CallEndDrag(::Base::DateTime::Now());
  StepSeconds(1.0f);
}

std::string RodAnimalTest::Cells() const {
  std::string cells;
  // Starts from the highest y, so the string reads top row first, in the order in which Picture
  // takes its rows. A result of "o./##" means an empty cell beside a spot outside the animal,
  // above two covered cells.
  for (int y = lesson->GridHeight() - 1; y >= 0; --y) {
    if (!cells.empty()) cells += '/';
    for (int x = 0; x < lesson->GridWidth(); ++x) {
      // There is no default case: a new Cell value would add no character and shorten its row, so
      // it needs a sign of its own here.
      switch (lesson->GetCell(x, y)) {
        case Cell::None:
          cells += '.';
          break;
        case Cell::Empty:
          cells += 'o';
          break;
        case Cell::Stick:
          cells += '#';
          break;
      }
    }
  }
  return cells;
}

}  // namespace Velmoor::App::Classroom::Testing
