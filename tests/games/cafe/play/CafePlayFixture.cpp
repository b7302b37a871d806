/*
 * Builds a small cafe out of code-made objects and runs the game over it, with helpers that act as
 * the player and read back what happens. SetUp hangs the templates under one switched-off holder,
 * fills the configuration and primes its asset references with the finished objects. StartGame
 * then writes the save, opens the storage on it and hands both to a new game state. The lookups go
 * through that game state on each call, so they follow the turn as it changes. ChooseMeal, Tap and
 * PutInPot drive the live cooking view, and TearDown takes the controller down before the shell.
 */
#include "tests/games/cafe/play/CafePlayFixture.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "framework/storage/serialization/JsonSerializer.h"
#include "games/cafe/CafeCharacterDescriptor.h"
#include "games/cafe/CafeCutleryItem.h"
#include "games/cafe/CafeSceneProps.h"
#include "games/cafe/CookingIngredient.h"
#include "games/cafe/ItemOnConveyor.h"
#include "games/cafe/MealFilling.h"
#include "games/cafe/PlateOnConveyor.h"
#include "games/cafe/flow/CafeController.h"
#include "games/cafe/flow/CafeInformer.h"
#include "games/cafe/flow/CafeViewController.h"
#include "games/cafe/flow/CafeViewInformer.h"
#include "games/cafe/flow/CookingCafeState.h"
#include "games/cafe/flow/FeedingCafeState.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/TextAsset.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PathComponent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/widgets/mentor/BubbleMentorController.h"

namespace Velmoor::Cafe::Testing {

using Platform::GameObject;
using Platform::ScriptableObject;
using Platform::Transform;
using Platform::Vector3;

namespace {

// Points the reference at a made-up path, then asks it to load with a loader that just hands back
// the given asset. The assignment has to come first, because it replaces the whole reference and
// would throw away an object loaded before it.
template <class T>
void Resolve(Quarn::Engine::AssetReference<T>& reference, const std::string& path,
             const Ref<Platform::Object>& asset) {
  reference = Quarn::Engine::AssetReference<T>("Assets/Tests/Cafe/" + path);
  // The loader captures the asset by value, so it stays valid however long the reference keeps the
  // callback. The empty Any takes the place of a loading handle, as nothing is really loaded.
  reference.GetCachedOrLoadObject([asset](auto&, const auto&) {
    return std::pair<Base::Any, Ref<Platform::Object>>(Base::Any(), asset);
  });
}

// The parameters are pasted into the JSON as text, so they must be a complete array with its
// brackets, either from Triggers or written by hand. Malformed text makes the parse throw. The
// controller has one layer with the single state Idle, so tests observe parameters rather than
// state changes.
Ref<Platform::Animator> MakeAnimator(const Ref<GameObject>& object, const std::string& parameters) {
  const auto animator = object->AddComponent<Platform::Animator>();
  animator->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(
      nlohmann::json::parse(R"({"parameters": )" + parameters +
                            R"(, "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})"),
      object->Name()));
  return animator;
}

// Writes the names as a JSON array of trigger parameters, with `more` appended as raw JSON objects
// without outer brackets. Triggers({"Show", "Tap"}, X) gives both trigger objects, then X,
// separated by commas. Names are not escaped, so they must hold no quotes or backslashes.
std::string Triggers(const std::vector<std::string>& triggers, const std::string& more = {}) {
  std::string text = "[";
  for (const auto& name : triggers) {
    // The text already holds the opening bracket, so a size above 1 means an element has been
    // written and a comma is due.
    if (text.size() > 1) text += ", ";
    text += R"({"name": ")" + name + R"(", "type": "Trigger"})";
  }
  if (!more.empty()) text += (text.size() > 1 ? ", " : "") + more;
  return text + "]";
}

// Attaches before placing: the position is local to the parent, so setting it first and attaching
// afterwards would leave its meaning to the attach call.
Ref<GameObject> Child(const std::string& name, const Ref<Transform>& parent,
                      Vector3 position = Vector3::Zero()) {
  const auto object = GameObject::Create(name);
  object->Transform()->SetParent(parent, false);
  object->Transform()->SetLocalPosition(position);
  return object;
}

}  // namespace

// The order matters. The holder and config come first because the builders below write into them,
// the meals come before the time-of-day lists that index them, and both view templates are built
// before the states that point at them.
void CafePlayTest::SetUp() {
  ShellAppTest::SetUp();
  LoadEntry();
  // Called on the class and not on an object, so it has to run before each test to keep one test's
  // guest from influencing the next.
  CookingMiniGameCafeInformer::ForgetPreviousGuest();
  holder = CreateObject("Templates");
  // Switched off before the first child is attached, so the templates built below it are inactive
  // in the scene from the start.
  holder->SetActive(false);
  config = ScriptableObject::CreateInstance<CafeConfig>();

  auto collector = ScriptableObject::CreateInstance<IngredientFolderCollector>();
  // AssetsField gives a pointer to member, and this binds a reference to that field of the
  // collector. With a plain `auto` the loop would fill a copy and the collector would stay empty.
  auto& references = (*collector).*IngredientFolderCollector::AssetsField();
  for (const std::string name :
       {"Oats", "Carrot", "Apple", "Milk", "Candy", "Cake", "Cheese", "Honey"}) {
    const auto ingredient = ScriptableObject::CreateInstance<CookingIngredient>();
    // The object name and the Name field are set separately; Ingredient and ItemOf search by the
    // field.
    ingredient->SetName(name);
    ingredient->Name = name;
    const auto item = Child("Item" + std::string(name), holder->Transform());
    item->AddComponent<Platform::BoxCollider2D>()->SetSize({0.8f, 0.8f});
    item->AddComponent<Lib::Util::DraggableObject>();
    const auto food = item->AddComponent<FoodItemOnConveyor>();
    Child("Image", item->Transform())->AddComponent<Platform::SpriteRenderer>();
    food->_baseMark = Child("BaseMark", item->Transform());
    food->_baseMark->SetActive(false);
    ingredient->ItemOnConveyor = item;
    ingredient->BubbleSprite = Child("Bubble" + std::string(name), holder->Transform())
                                   ->AddComponent<Platform::SpriteRenderer>();
    // Only Apple and Milk get tips, three each, such as AppleTip0 to AppleTip2. The other
    // ingredients keep an empty list, so both situations occur in the test data.
    if (std::string(name) == "Apple" || std::string(name) == "Milk") {
      for (int i = 0; i < 3; ++i)
        ingredient->TipSounds.push_back(MakeSound(name + std::string("Tip") + std::to_string(i)));
    }
    // The slot is made first and resolved in place, so the primed reference is the one the
    // collector holds.
    references.emplace_back();
    Resolve(references.back(), "Ingredients/" + std::string(name), ingredient);
    ingredients.push_back(ingredient);
  }
  config->Ingredients = collector;
  SetTable(kTable);

  AddMeal("Porridge", "Oat porridge", Meal::Spoon);
  AddMeal("Salad", "Carrot salad", Meal::Fork | Meal::Paw);
  const Ref<Meal> pie = AddMeal("Pie", "Apple pie", Meal::Paw);
  // Pie has no column in kTable either, so a test that wants to cook it has to supply its own
  // table through SetTable.
  pie->IsAvailableOnStart = false;
  for (const std::string set : {"Breakfast", "Lunch", "Dinner"}) {
    CafeConfig::TimeOfDayMeals entry{set, {}};
    // Pie, locked, only at dinner.
    std::vector<Ref<Meal>> list{meals[0], meals[1]};
    // The indexes rely on the order of the AddMeal calls above: 0 is Porridge, 1 Salad, 2 Pie.
    // Breakfast and Lunch therefore offer two meals and Dinner three.
    if (set == "Dinner") list.push_back(meals[2]);
    for (const auto& meal : list) {
      entry.Meals.emplace_back();
      // The qualified call is needed because Meal has its own Name member, which hides the
      // object's. The path thus uses the asset name, as in Meals/Porridge, and not the display
      // text "Oat porridge".
      Resolve(entry.Meals.back(), "Meals/" + meal->Platform::Object::Name(), meal);
    }
    // Pushed only once its references are resolved, since each of the two lists takes its own
    // copy. The demo list and the full list offer the same meals.
    config->Meals.push_back(entry);
    config->TimeOfDayDemoMeals.push_back(entry);
  }
  AddGuest("Bunny");

  const auto root = Child("CafeRoot", holder->Transform());
  root->AddComponent<CafeInformer>();
  Resolve(config->CafeGame, "CafeRoot", root);
  BuildScreen();
  BuildCookingView();
  BuildFeedingView();
  const auto cooking = ScriptableObject::CreateInstance<CookingCafeState>();
  cooking->CookingDuration = 1.0f;
  cooking->_cookingView = cookingTemplate;
  config->CookingCafeState = cooking;
  const auto feeding = ScriptableObject::CreateInstance<FeedingCafeState>();
  feeding->_feedingView = feedingTemplate;
  config->FeedingCafeState = feeding;
}

// `game` is null when a test never started one or has already taken it down itself. Otherwise the
// controller is destroyed first, while its game state and the shell's services still exist.
void CafePlayTest::TearDown() {
  if (game) {
    if (const auto controller = game->CafeController()) controller->Destroy();
    game.reset();
  }
  ShellAppTest::TearDown();
}

// Sound and clip share one name, which is what lets MentorLine report a line by its clip. The clip
// has 8000 * 4 samples in one channel at 8000 per second, so it lasts four seconds; a test that
// steps further than that finds it finished.
Ref<Quarn::Sound::Sound> CafePlayTest::MakeSound(const std::string& name) {
  const auto sound = ScriptableObject::CreateInstance<Quarn::Sound::AudioClipSound>();
  sound->SetName(name);
  // Long enough to be still playing while a test looks at it.
  sound->Data.Clip = Platform::AudioClip::Create(name, 8000 * 4, 1, 8000);
  return sound;
}

// Resolve assigns a fresh reference, so a later call replaces the table from SetUp and does not
// add rows to it.
void CafePlayTest::SetTable(const std::string& text) {
  Resolve(config->IngredientsTable, "Table",
          Ref<Platform::Object>(Platform::Object::CreateAsset<Platform::TextAsset>(text)));
}

// `assetName` is the key for lookups, paths and sound names, while `display` only fills the Name
// field. `cutlery` is a bit mask: Fork | Paw accepts both tools. The plate and filling go under
// the holder, so it must exist already.
Ref<Meal> CafePlayTest::AddMeal(const std::string& assetName, const std::string& display,
                                std::uint8_t cutlery) {
  const auto meal = ScriptableObject::CreateInstance<Meal>();
  meal->SetName(assetName);
  meal->Name = display;
  meal->AllowedCutlery = cutlery;
  meal->Style = Meal::EatStyle::Pastalike;
  meal->IsAvailableOnStart = true;
  // The sound names are built from the asset name, so Porridge announces itself as PorridgeName
  // and refuses a fork with PorridgeForkWrong.
  meal->MenuClickedMessage = MakeSound(assetName + "Name");
  meal->RequireMessage = MakeSound(assetName + "Require");
  meal->OnSpoonWrongMessage = MakeSound(assetName + "SpoonWrong");
  meal->OnForkWrongMessage = MakeSound(assetName + "ForkWrong");
  meal->OnPawWrongMessage = MakeSound(assetName + "PawWrong");
  const auto plate = Child("Plate" + assetName, holder->Transform());
  plate->AddComponent<Platform::BoxCollider2D>()->SetSize({1.5f, 1.0f});
  plate->AddComponent<Lib::Util::DraggableObject>();
  const auto item = plate->AddComponent<PlateOnConveyor>();
  item->_filler = Child("Filler", plate->Transform())->Transform();
  item->_baseMask = Child("BaseMask", plate->Transform())->Transform();
  item->_upperMask = Child("UpperMask", plate->Transform())->Transform();
  const auto plateAsset = ScriptableObject::CreateInstance<PlateInCafe>();
  plateAsset->Plate = plate;
  meal->Plates.push_back(plateAsset);
  // Five levels of a bite filling, each switching on its own piece.
  const auto filling = Child("Filling" + assetName, holder->Transform());
  const auto bite = filling->AddComponent<BiteMealFilling>();
  for (int level = 0; level < 5; ++level) {
    BiteMealFilling::FillSet set;
    set.ObjectsOn.push_back(Child("Level" + std::to_string(level), filling->Transform()));
    bite->_fillSets.push_back(set);
  }
  const auto collider = filling->AddComponent<Platform::BoxCollider2D>();
  collider->SetSize({1.5f, 1.0f});
  bite->_collider = collider;
  // All five quality levels resolve to the same filling object under different paths, such as
  // Fillings/Salad0 to Fillings/Salad4. A test can tell the levels apart by path but not by the
  // object.
  for (int quality = 0; quality < 5; ++quality) {
    meal->QualitySpriteSets.emplace_back();
    Resolve(meal->QualitySpriteSets.back().FillingReference,
            "Fillings/" + assetName + std::to_string(quality), filling);
  }
  // SetUp picks meals by their position here, so a new AddMeal call belongs after the existing
  // ones.
  meals.push_back(meal);
  return meal;
}

// Appends to the guest list, so a call from a test adds a second guest beside Bunny. The trigger
// list has to contain each reaction name used further down.
Ref<CafeCharacterDescriptor> CafePlayTest::AddGuest(const std::string& name) {
  const auto guest = ScriptableObject::CreateInstance<CafeCharacterDescriptor>();
  guest->SetName(name);
  const auto body = Child(name + "Animator", holder->Transform(), {4.0f, 0.0f, 0.0f});
  MakeAnimator(body, Triggers({"Coming", "Hello", "Tap", "Boring", "Agree", "Disagree", "Clap",
                               "DishFinished", "GoodAppetit", "Eat", "ThankYou", "GoAway", "Yummy",
                               "Happy", "Yuck", "Sad"},
                              R"({"name": "IsMouthOpen", "type": "Bool"},
                                 {"name": "Action", "type": "Int"},
                                 {"name": "dirty", "type": "Float"})"));
  body->AddComponent<CafeCharacterAnimationTriggersHandler>();
  Child("Mouth", body->Transform(), {0.0f, 1.0f, 0.0f})
      ->AddComponent<Platform::CircleCollider2D>()
      ->SetRadius(0.5f);
  guest->Animator = body;
  // The reaction text is both a trigger of the animator above and the ending of the sound's name:
  // Bunny's Yummy plays BunnyYummy.
  for (const std::string reaction : {"Yummy", "Happy"})
    guest->PositiveFeedReactions.push_back({reaction, MakeSound(name + reaction)});
  for (const std::string reaction : {"Yuck", "Sad"})
    guest->NegativeFeedReactions.push_back({reaction, MakeSound(name + reaction)});
  guest->RightSound = MakeSound(name + "Right");
  guest->WrongSound = MakeSound(name + "Wrong");
  guest->EatSound = MakeSound(name + "Eat");
  guest->ApplauseSound = MakeSound(name + "Applause");
  config->CharacterDescriptors.emplace_back();
  Resolve(config->CharacterDescriptors.back(), "Guests/" + name, guest);
  return guest;
}

// The tip container hangs inside the tip bubble, so the bubble has to be assigned before it can
// serve as the parent.
void CafePlayTest::BuildScreen() {
  const auto screen = Child("Screen", holder->Transform());
  const auto view = screen->AddComponent<CafeViewInformer>();
  view->_mentor = Child("Mentor", screen->Transform())->AddComponent<App::BubbleMentorController>();
  view->_exitButton = Child("Exit", screen->Transform());
  view->_backButton = Child("Back", screen->Transform());
  view->_tipBubble = Child("TipBubble", screen->Transform())->Transform();
  view->_tipContainer = Child("TipContainer", view->_tipBubble)->Transform();
  Resolve(config->CafeView, "Screen", screen);
}

// Builds the template that the cooking state receives in SetUp. Positions are local to the
// template, and changing them shifts what the tests can reach.
void CafePlayTest::BuildCookingView() {
  cookingTemplate = Child("CookingView", holder->Transform());
  const auto t = cookingTemplate->Transform();
  const auto view = cookingTemplate->AddComponent<CookingMiniGameCafeInformer>();
  view->_handTemplate = Child("Hand", t);
  view->_mealHand = Child("MealHand", t);
  const auto pot = Child("Pot", t);
  const auto potCollider = pot->AddComponent<Platform::CircleCollider2D>();
  potCollider->SetRadius(1.0f);
  potCollider->SetIsTrigger(true);
  // The same collider is given to the oil shaker below, so the pot and the shaker's working area
  // cannot drift apart.
  view->_pot = potCollider;
  view->_potAnimator =
      MakeAnimator(pot, Triggers({"Work"}, R"({"name": "ButtonSwitch", "type": "Bool"})"));
  view->_potButton = Child("PotButton", pot->Transform());
  view->_mealBase = Child("MealBase", t)->AddComponent<Platform::MeshRenderer>();
  view->_badFoodEffect = Child("BadFood", t);
  view->_badFoodEffect->SetActive(false);
  view->_platePosition = Child("PlatePosition", t, {2.0f, -1.0f, 0.0f})->Transform();
  const auto ingredientPopUp = Child("IngredientPopUp", t);
  view->_ingredientPopUp = MakeAnimator(ingredientPopUp, Triggers({"Hide"}));
  view->_newIngredientContainer = Child("Content", ingredientPopUp->Transform())->Transform();
  const auto mealPopUp = Child("MealPopUp", t);
  view->_mealPopUp = MakeAnimator(mealPopUp, Triggers({"Hide"}));
  view->_newMealContainer = Child("Content", mealPopUp->Transform())->Transform();
  // Both ends are equal, so a value picked from this range can only be 100 and the tests meet no
  // variation here.
  view->_idleRange = {100.0f, 100.0f};
  view->_scaleAnimator = MakeAnimator(
      Child("Scale", t),
      Triggers(
          {"Flash"},
          R"({"name": "ClosedCells", "type": "Int"}, {"name": "PointerPosition", "type": "Int"})"));
  view->_smileTemplate = Child("Smile", t)->AddComponent<Platform::SpriteRenderer>();
  view->_smileTemplate->GameObject()->SetActive(false);
  const auto happy = Child("HappyTarget", t, {-6.0f, 3.0f, 0.0f})->Transform();
  const auto sad = Child("SadTarget", t, {-6.0f, -3.0f, 0.0f})->Transform();
  // The entries carry no sprite, only a target. The first two lead to the sad spot at y -3 and the
  // last to the happy one at y 3, so the order decides where a smile flies.
  view->_smiles = {{nullptr, sad}, {nullptr, sad}, {nullptr, happy}};
  const auto menu = Child("Menu", t);
  // Three stands are enough for Dinner, the longest menu. Their x positions are -4, -1.5 and 1.
  // The push order matters, because ChooseMeal uses one index for both the menu's meals and these
  // stands.
  for (int i = 0; i < 3; ++i) {
    const auto object =
        Child("Stand" + std::to_string(i), menu->Transform(), {-4.0f + 2.5f * i, 3.0f, 0.0f});
    const auto stand = object->AddComponent<MenuStand>();
    // The returned animator is not kept; it stays on the stand's object as a component.
    MakeAnimator(object, Triggers({"Show", "Tap"}, R"({"name": "Locked", "type": "Bool"})"));
    stand->_mealIcon = Child("Icon", object->Transform())->AddComponent<Platform::SpriteRenderer>();
    stand->_lock = Child("Lock", object->Transform())->AddComponent<Platform::SpriteRenderer>();
    view->_menuStands.push_back(stand);
  }
  // One oil shaker beside the pot, working over the pot.
  const auto oil = Child("Oil", t, {-3.0f, 0.0f, 0.0f});
  // With no triggers among the parameters, the whole array is written out here, brackets included.
  const auto oilAnimator = MakeAnimator(oil, R"([{"name": "Drag", "type": "Bool"},
      {"name": "Work_area", "type": "Bool"}])");
  oil->AddComponent<Platform::BoxCollider2D>()->SetSize({0.5f, 1.0f});
  const auto shaker = oil->AddComponent<CafeSpice>();
  shaker->_dragPoint = Child("Center", oil->Transform(), {0.0f, 0.5f, 0.0f})->Transform();
  shaker->_collider = potCollider;
  view->_liquidSpices = {oilAnimator};
  view->_liquidSpicesSound = MakeSound("Oil");
  view->_conveyorPath = Child("ConveyorPath", t)->AddComponent<Platform::PathComponent>();
  // The belt runs from right to left, from x 9 to x -9 at y -4, a straight length of 18.
  view->_conveyorPath->SetPoints(
      {{9.0f, -4.0f, 0.0f}, {3.0f, -4.0f, 0.0f}, {-3.0f, -4.0f, 0.0f}, {-9.0f, -4.0f, 0.0f}});
  // The fast speed is five times the normal one. Tests that count frames or arriving items depend
  // on these values.
  view->_conveyorSpeed = 0.1f;
  view->_fastConveyorSpeed = 0.5f;
  // Each speech list below holds exactly one sound, so whichever entry the view picks, MentorLine
  // has one possible name for it.
  view->_welcomeSpeech = MakeSound("Welcome");
  view->_breakfastSpeeches = {MakeSound("Breakfast")};
  view->_lunchSpeeches = {MakeSound("Lunch")};
  view->_dinnerSpeeches = {MakeSound("Dinner")};
  view->_dishSpoiledSpeeches = {MakeSound("Spoiled")};
  view->_goodIngredientSpeeches = {MakeSound("Good")};
  view->_neutralIngredientSpeeches = {MakeSound("Neutral")};
  view->_badIngredientSpeeches = {MakeSound("Bad")};
}

// Builds the template that the feeding state receives in SetUp, with three tools, their buttons,
// the napkin and the request bubble.
void CafePlayTest::BuildFeedingView() {
  feedingTemplate = Child("FeedingView", holder->Transform());
  const auto t = feedingTemplate->Transform();
  const auto view = feedingTemplate->AddComponent<FeedingMiniGameCafeInformer>();
  view->_tutorialHand = Child("TutorialHand", t);
  view->_characterPosition = Child("CharacterPosition", t, {3.0f, 0.0f, 0.0f})->Transform();
  view->_mealPosition = Child("MealPosition", t, {0.0f, -2.0f, 0.0f})->Transform();
  // Placed at the same local point as the meal position above, so the trigger area, 2 by 1, is
  // centred on the served meal. Move both together.
  const auto plateArea = Child("PlateArea", t, {0.0f, -2.0f, 0.0f});
  const auto plateCollider = plateArea->AddComponent<Platform::BoxCollider2D>();
  plateCollider->SetSize({2.0f, 1.0f});
  plateCollider->SetIsTrigger(true);
  view->_plateCollider = plateCollider;
  // Makes one tool at the given x. Its animator sits on the child Body and not on the tool itself,
  // and its three sounds take the tool's name: SpoonScoop, SpoonWrongSoup and SpoonWrong.
  auto cutlery = [&](const std::string& name, float x) {
    const auto object = Child(name, t, {x, -3.5f, 0.0f});
    const auto item = object->AddComponent<CafeCutleryItem>();
    MakeAnimator(Child("Body", object->Transform()),
                 Triggers({"good", "bad"}, R"({"name": "Drag", "type": "Bool"},
                   {"name": "UseCrumbs", "type": "Bool"}, {"name": "dish_num", "type": "Int"})"));
    item->ScoopCorrect = MakeSound(name + "Scoop");
    item->ScoopWrongInSoup = MakeSound(name + "WrongSoup");
    item->ScoopWrongInNonSoup = MakeSound(name + "Wrong");
    return item;
  };
  // The tools lie one unit apart on the same line, at x -5, -6 and -7.
  view->_spoon = cutlery("Spoon", -5.0f);
  view->_fork = cutlery("Fork", -6.0f);
  view->_paw = cutlery("Paw", -7.0f);
  auto button = [&](const std::string& name) {
    const auto object = Child(name, t);
    const auto result = object->AddComponent<CutleryButton>();
    result->_activeSprite =
        Child("Active", object->Transform())->AddComponent<Platform::SpriteRenderer>();
    result->_baseSprite =
        Child("Base", object->Transform())->AddComponent<Platform::SpriteRenderer>();
    return result;
  };
  view->_spoonButton = button("SpoonButton");
  view->_forkButton = button("ForkButton");
  view->_pawButton = button("PawButton");
  const auto napkins = Child("Napkins", t);
  view->_napkinAnimator = MakeAnimator(napkins, R"([{"name": "Show", "type": "Bool"}])");
  const auto napkin = Child("Napkin", napkins->Transform(), {-7.0f, 2.0f, 0.0f});
  napkin->AddComponent<Platform::BoxCollider2D>()->SetSize({1.0f, 1.0f});
  napkin->AddComponent<Lib::Util::DraggableObject>();
  view->_napkin = napkin->AddComponent<Napkin>();
  // The Blend animator belongs to the picture below the napkin, which leaves the dragged object
  // itself without one.
  MakeAnimator(Child("Picture", napkin->Transform()), R"([{"name": "Blend", "type": "Float"}])");
  view->_hand = Child("PawHand", t);
  const auto bubble = Child("Bubble", t);
  view->_bubbleAnimator = MakeAnimator(bubble, Triggers({"Show", "Hide"}));
  view->_bubbleRightPicture =
      Child("Usage", bubble->Transform())->AddComponent<Platform::SpriteRenderer>();
  view->_bubbleLeftContainer = Child("Ingredient", bubble->Transform())->Transform();
  view->_napkinTakeSound = MakeSound("NapkinTake");
  view->_napkinWipeSound = MakeSound("NapkinWipe");
}

// The save has to be on disk before the storage is initialized with its path. An empty `save`
// neither writes nor removes anything, so a file left by an earlier start in the same test is
// still there.
void CafePlayTest::StartGame(const std::string& save) {
  const auto file =
      std::filesystem::path(Platform::Application::PersistentDataPath()) / "cafe.json";
  std::filesystem::create_directories(file.parent_path());
  if (!save.empty()) {
    // Opening this way truncates the file, so a second start replaces the earlier save. The stream
    // closes at the end of the block, before the storage opens the path.
    std::ofstream out(file, std::ios::binary);
    out << save;
  }
  storage = std::make_shared<CafeStorage>();
  storage->Initialize(file.string(), std::make_shared<Quarn::Serialization::JsonSerializer>());
  game = std::make_shared<CafeGameState>();
  // Set before UseGame so that the game starts with the flag already true. A test about the
  // bundles arriving has to clear it after this method returns.
  game->IsAllPremiumLoaded = true;
  game->UseGame(config, storage);
  Step(2);
}

// Null without a game and also during any other turn, when the cast fails. Fetch the view again
// after a turn changes, because a kept one belongs to the old turn.
Ref<CookingMiniGameCafeInformer> CafePlayTest::Cooking() const {
  const auto state =
      game ? std::dynamic_pointer_cast<CookingCafeState>(game->CafeState()) : nullptr;
  return state ? state->View() : nullptr;
}

// The counterpart of Cooking: at most one of the two returns a view at a time, unless one state
// class is both.
Ref<FeedingMiniGameCafeInformer> CafePlayTest::Feeding() const {
  const auto state =
      game ? std::dynamic_pointer_cast<FeedingCafeState>(game->CafeState()) : nullptr;
  return state ? state->View() : nullptr;
}

// Having no game, no view, a silent mentor and a line without a clip all give the same empty text,
// so "" alone does not tell which it was.
std::string CafePlayTest::MentorLine() const {
  if (!game || !game->ViewController()) return {};
  const auto view = game->ViewController()->Informer();
  if (!view || !view->_mentor || !view->_mentor->IsPlayingMentorSpeech()) return {};
  const auto& clip = view->_mentor->MentorInfo().Clip();
  return clip ? clip->Name() : std::string();
}

// Goes through the cooking view, so it gives null during feeding even if a guest is present.
Ref<Platform::Animator> CafePlayTest::GuestAnimator() const {
  const auto view = Cooking();
  return view && view->Guest() ? view->Guest()->GetComponent<Platform::Animator>() : nullptr;
}

Ref<CookingIngredient> CafePlayTest::Ingredient(const std::string& name) const {
  for (const auto& ingredient : ingredients)
    if (ingredient->Name == name) return ingredient;
  return {};
}

// Expects the asset name: "Salad" finds the meal, "Carrot salad" does not.
Ref<Meal> CafePlayTest::MealNamed(const std::string& assetName) const {
  for (const auto& meal : meals)
    if (meal->Platform::Object::Name() == assetName) return meal;
  return {};
}

// A failed assertion only leaves this helper, and the calling test runs on. Callers that need the
// meal should check the state afterwards.
void CafePlayTest::ChooseMeal(const std::string& assetName) {
  const auto view = Cooking();
  ASSERT_TRUE(view);
  for (std::size_t i = 0; i < view->MenuMeals().size(); ++i) {
    if (view->MenuMeals()[i].first == MealNamed(assetName)) {
      view->OnPlateMenuClicked(view->_menuStands[i]);
      return;
    }
  }
  ADD_FAILURE() << assetName << " is not on the menu";
}

// Looks only at the belt, in its order, and gives the first match. An item already flying to the
// pot is not found.
Ref<FoodItemOnConveyor> CafePlayTest::ItemOf(const std::string& name) const {
  const auto view = Cooking();
  if (!view) return {};
  for (const auto& item : view->ItemsOnConveyor())
    if (item && item->Ingredient && item->Ingredient->Name == name) return item;
  return {};
}

// Press and release happen in the same frame at the same point, so neither time nor distance can
// turn the tap into a drag. The pointer data is set before the drag begins so that both events can
// read it.
void CafePlayTest::Tap(const Ref<FoodItemOnConveyor>& item) {
  ASSERT_TRUE(item);
  const auto draggable = item->DraggableObject();
  ASSERT_TRUE(draggable);
  auto data = std::make_shared<Platform::PointerEventData>(nullptr);
  data->SetPosition({100.0f, 100.0f});
  draggable->SetLastPointerData(data);
  draggable->SendBeginDrag();
  draggable->SendEndDrag();
}

void CafePlayTest::PutInPot(const std::string& name) {
  const auto view = Cooking();
  ASSERT_TRUE(view);
  // Adds the item by hand when none is riding, so the caller need not wait for the belt to bring
  // it.
  if (!ItemOf(name)) view->AddFoodItem(Ingredient(name));
  Tap(ItemOf(name));
  // The flight to the pot.
  StepSeconds(view->_ingredientFlyArcSpeed + 0.05f);
}

}  // namespace Velmoor::Cafe::Testing
