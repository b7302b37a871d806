// The customization window as the generator ships it: opened once its bundle is there, the
// avatar dressed in the saved items, the item list per category with its marks, taps that put on
// and take off, the magic button, the spin, and the ways back to the hub when something is
// missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "english/avatar/AvatarController.h"
#include "english/avatar/AvatarCustomizerController.h"
#include "english/content/GeneralDescription.h"
#include "english/customization/AvatarCustomizerPartItem.h"
#include "english/customization/AvatarCustomizerWindow.h"
#include "english/customization/AvatarCustomizerWindowController.h"
#include "english/services/UiManager.h"
#include "framework/FrameworkTypes.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Bounds.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ControlTypes.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/EventTypes.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "platform/ui/events/StandaloneInputModule.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/ui/root/IUIController.h"
#include "tests/english/avatar/AvatarFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using WindowController = AvatarCustomizerWindowController;
// The window's controller has a layer of its own, so a test can dispose of it while the services
// in the fixture's layer live on.
constexpr std::string_view kCustomizerLayer = "CustomizerLayer";

// The content folder, beside the tests' voices (tests/english/speech/voices).
std::filesystem::path ContentFolder() {
  // Four steps up from tests/english/speech/voices lead through speech, english and tests to the
  // root that holds content. The define must not end in a slash, because the first step would then
  // remove only the slash.
  return std::filesystem::path(FUNVALE_TEST_VOICES_DIR)
             .parent_path()
             .parent_path()
             .parent_path()
             .parent_path() /
         "content";
}

// The app's root UI as far as the window asks: a screen-space canvas whose HUD panel takes the
// windows, and a count of uncoverings.
class HudOnlyUI final : public Quarn::Service::ServiceBase, public IUIController {
 public:
  explicit HudOnlyUI(Platform::Ref<Platform::Transform> hud) : hud_(std::move(hud)) {}

  Platform::Ref<Platform::Camera> UICamera() const override { return {}; }
  Platform::Ref<Platform::Transform> PanelOf(FormShowParams) const override { return hud_; }
  void ApplyShowParams(const Platform::Ref<Platform::Transform>& form, FormShowParams) override {
    form->SetParent(hud_, false);
  }
  void BeginShowModal(std::string, std::optional<std::string>,
                      const std::vector<ConfirmWindowButton>*, const ModalCreated&,
                      std::optional<std::string>, WindowIconType, const MessageParams*) override {}
  std::shared_ptr<ConfirmWindowController> ShowCheckConnection(const ModalCreated&,
                                                               const ModalCreated&) override {
    return nullptr;
  }
  // Both fades run their callback at once, so code that continues after a fade goes on in the same
  // call.
  void FadeInAll(Base::Action<> callback, bool) override {
    if (callback) callback();
  }
  void FadeOutAll(Base::Action<> callback, bool) override {
    // Tests read this count to tell a finished opening, which gives 1, from a failed one, which
    // leaves 0.
    ++Uncovered;
    if (callback) callback();
  }
  Platform::Bounds GetWorldBounds() const override { return {}; }
  Platform::Ref<Platform::CanvasScaler> CanvasScaler() const override { return {}; }
  void EnableBackgroundSound(float) override {}
  void DisableBackgroundSound() override {}

  int Uncovered = 0;

 protected:
  Platform::Ref<Platform::GameObject> InstantiateFormTemplate(const Base::Reflection::Type*,
                                                              const std::string&,
                                                              const std::optional<std::string>&,
                                                              FormShowParams) override {
    return {};
  }

 private:
  Platform::Ref<Platform::Transform> hud_;
};

// A bundle watch that the test completes or fails.
struct HeldBundle {
  // Both are empty until the controller has asked for its bundle, so Open has to run before a test
  // calls either.
  Base::Action<> ready, missing;
  std::string name;
};

// SetUp prepares the real packed content, the UI and the fixture's layer, but not the window. A
// test first changes the saved items or the template and then calls Open or OpenReady, because the
// avatar is dressed and the item list is built while the window opens.
class CustomizationWindowTest : public AvatarFixture {
 protected:
  void SetUp() override {
    AvatarFixture::SetUp();
    // The window's template holds UI, sounds and a camera; the module registers them as the app.
    Base::Reflection::Registry& registry = Base::Reflection::Registry::Global();
    // Registration comes before the bundles are loaded, as the objects in them are made of these
    // types.
    Platform::RegisterRenderTypes(registry);
    Platform::RegisterAudioTypes(registry);
    Platform::RegisterUiTypes(registry);
    Platform::RegisterEventTypes(registry);
    Platform::RegisterControlTypes(registry);
    Quarn::RegisterFrameworkTypes(registry);
    Platform::Resources::SetRoot(ContentFolder() / "Resources");
    gamePacked = Pack("wordvale-content");
    game = Platform::AssetBundle::LoadFromMemory(gamePacked);
    customizationPacked = Pack(WindowController::BundleName);
    customization = Platform::AssetBundle::LoadFromMemory(customizationPacked);
    // A failed assertion here skips the test body, but TearDown still runs; layerOpen is false by
    // then, so it doesn't dispose of a layer that was never made.
    ASSERT_TRUE(game && customization);
    assets->Bundle = game;
    windowTemplate = customization->LoadAsset<Platform::GameObject>(WindowController::WindowPath);
    ASSERT_TRUE(windowTemplate);
    // The controller finds its template under this path. Tests use that to remove the window or to
    // change the template before it is opened.
    assets->Assets[WindowController::WindowPath] = windowTemplate;
    description = game->LoadAsset<AvatarDescription>(
        "Assets/AssetBundle/Wordvale/Avatar/AvatarDescription.asset");
    ASSERT_TRUE(description);
    general = Platform::ScriptableObject::CreateInstance<GeneralDescription>();
    // The same description object serves the game state, the model's neighbours and the tests'
    // lookups, so a change to it reaches all three.
    general->AvatarDescription = description;
    WordvaleGameState::SetGeneralDescription(general);

    auto events = CreateObject("EventSystem");
    events->AddComponent<Platform::EventSystem>();
    events->AddComponent<Platform::StandaloneInputModule>();
    pointer = std::make_shared<Platform::ScriptedPointerInput>();
    // The input source is global, so TearDown has to take it away again.
    Platform::Input::SetSource(pointer);
    auto canvas = CreateObject("UI", {}, true);
    canvas->AddComponent<Platform::Canvas>();
    // As the app's root canvas scales.
    const auto scaler = canvas->AddComponent<Platform::CanvasScaler>();
    scaler->SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({4435, 2048});
    scaler->SetMatchWidthOrHeight(1.0f);
    canvas->AddComponent<Platform::GraphicRaycaster>();
    auto hud = CreateObject("HUD", canvas->Transform(), true);
    const auto hudRect = hud->Transform().As<Platform::RectTransform>();
    // Anchors at the two corners with no extra size stretch the panel over the whole canvas.
    hudRect->SetAnchorMin({0, 0});
    hudRect->SetAnchorMax({1, 1});
    hudRect->SetSizeDelta({0, 0});
    rootUi = std::make_shared<HudOnlyUI>(hud->Transform());
    // Added before the fixture's layer is initialised, so the root UI is already there for the
    // services in it.
    Quarn::Service::ServiceContainer::Add<IUIController>("Permanent", rootUi);

    MakeLayerWithUi();
  }

  // The fixture's "WQK" layer with the window maker in it.
  void MakeLayerWithUi() {
    using Quarn::Service::ServiceContainer;
    storage =
        std::make_shared<Code::Lib::Quarn::Storage::FileStorageService>("wordvale-settings.json");
    ServiceContainer::Add(kLayer, storage);
    ServiceContainer::Add(kLayer, std::make_shared<EngineEventProxy>());
    ui = ServiceContainer::Add(kLayer, std::make_shared<UiManager>());
    CustomizationModelNeighbours neighbours;
    // The callbacks read the fixture's fields at each call, so a test can change the description
    // or the level after the model is made.
    neighbours.Description = [this] { return description; };
    neighbours.PlayerLevel = [this] { return level; };
    neighbours.SubscribePlayerModelChanged = [this](Base::Action<> handler) {
      return playerChanged.Subscribe(std::move(handler));
    };
    neighbours.ResetPlayer = [] {};
    neighbours.UserProperties = [this] { return properties; };
    neighbours.ScheduleUserPropertiesUpdate = [] {};
    model =
        ServiceContainer::Add(kLayer, std::make_shared<CustomizationModel>(std::move(neighbours)));
    layerMade = true;
    // Initialised last, when all services of the layer have been added and can find each other.
    ServiceContainer::InitializeLayer(kLayer);
  }

  void TearDown() override {
    // The window's layer goes before the base fixture takes down what it was built on. The flag is
    // false when a test has already disposed of it, which avoids a second disposal.
    if (layerOpen) Quarn::Service::ServiceContainer::Dispose(kCustomizerLayer);
    Platform::Input::SetSource(nullptr);
    // Game state is global too, and would otherwise carry this test's description into the next
    // one.
    WordvaleGameState::SetGeneralDescription(nullptr);
    AvatarFixture::TearDown();
  }

  static std::vector<std::uint8_t> Pack(const std::string& name) {
    // The folder under Bundles has the same name as the bundle, so one name is enough for both.
    return Platform::BundleWriter::Pack(name, ContentFolder() / "Bundles" / name).bytes;
  }

  // The customization layer with its controller, its bundle watch held by the test.
  void Open(bool heldBundle = true) {
    AvatarCustomizerWindowNeighbours neighbours;
    // With false the neighbour stays unset and the controller has to look for the bundle in its
    // own way, which is the Catalogue case below.
    if (heldBundle)
      neighbours.WaitForBundle = [this](
                                     const std::string& name, Base::Action<> ready,
                                     Base::Action<> missing) -> std::shared_ptr<Base::IDisposable> {
        // The fields are filled in the struct's order, ready, missing, name, which differs from
        // the order of the callback's arguments.
        held = {std::move(ready), std::move(missing), name};
        return nullptr;
      };
    controller = std::make_shared<WindowController>(std::move(neighbours));
    exits = 0;
    // Subscribed before the layer is initialised, so an exit raised too early would be counted and
    // noticed.
    exitSubscription = controller->Exit().Subscribe([this] { ++exits; });
    Quarn::Service::ServiceContainer::Add(kCustomizerLayer, controller);
    // Set ahead of the initialisation, so TearDown disposes of the layer even if that call throws.
    layerOpen = true;
    Quarn::Service::ServiceContainer::InitializeLayer(kCustomizerLayer);
  }
  // Opened with the bundle there, one frame on (the window has started).
  void OpenReady() {
    Open();
    // Works only if the controller asked for its bundle during initialisation, as that is what
    // fills the callback.
    held.ready();
    Step(2);
  }

  Platform::Ref<AvatarCustomizerWindow> Window() const { return controller->Window(); }
  Platform::Ref<AvatarPartDescription> ItemNamed(const std::string& name) const {
    for (const auto& item : description->PartsCustomizations->Assets())
      if (item->PartName() == name) return item;
    return nullptr;
  }
  // Looks only among the buttons of the category shown now and gives null for an item of another
  // one, so a test has to switch the category first.
  Platform::Ref<AvatarCustomizerPartItem> Button(const std::string& name) const {
    for (const auto& button : Window()->Items())
      if (button->PartDescription()->PartName() == name) return button;
    return nullptr;
  }
  Platform::Ref<AvatarCustomizerCategoryHierarchy> Category(AvatarPart part) const {
    for (const auto& category : Window()->_categories)
      if (category->AvatarPart == part) return category;
    return nullptr;
  }
  // A tap on the object's rect centre (the overlay canvas lays out in screen pixels).
  void TapOn(const Platform::Ref<Platform::Component>& target) {
    const Platform::Vector3 at = target->Transform()->Position();
    pointer->Tap({at.x, at.y});
    // The extra frames let the press, the release and the resulting click go through before the
    // caller checks anything.
    Step(3);
  }
  // Reads what the avatar really wears, not what is saved. Tests compare this with the model's
  // assigned parts, so both sides have to change together.
  std::vector<std::string> Worn(AvatarPart part) {
    std::vector<std::string> names;
    for (const auto& record : controller->CustomizerController().GetCustomPartChangeInfos(part))
      names.push_back(record->PartDescription()->PartName());
    return names;
  }
  // A missing source counts as not played, so a false result alone doesn't prove that the sound
  // exists.
  static bool Played(const Platform::Ref<Platform::AudioSource>& source) {
    return source && source->IsPlaying();
  }

  // Hats: CapRed worn, Crown new; Head: HeadStriped locked; Body: BodyBlue worn before,
  // BodyGreen awarded but not presented; Items: Balloon new; Howerboard: BoardRocket locked.
  void GiveItems() {
    // Items left out of this list, such as HeadStriped and BoardRocket, count as locked. Call this
    // before opening the window, which puts on the saved hat.
    model->OpenedParts().AssignAndSave({{"CapRed", PartState::Opened},
                                        {"Crown", PartState::OpenedNew},
                                        {"BodyBlue", PartState::Opened},
                                        {"BodyGreen", PartState::Award},
                                        {"Balloon", PartState::OpenedNew}});
    model->AssignedParts().AssignAndSave({{"Hat", "CapRed"}});
  }

  // Members are destroyed in reverse order, so the packed bytes outlive the bundles that were
  // loaded from them.
  std::vector<std::uint8_t> gamePacked, customizationPacked;
  Platform::Ref<Platform::AssetBundle> game, customization;
  Platform::Ref<Platform::GameObject> windowTemplate;
  Platform::Ref<GeneralDescription> general;
  std::shared_ptr<Platform::ScriptedPointerInput> pointer;
  std::shared_ptr<HudOnlyUI> rootUi;
  std::shared_ptr<UiManager> ui;
  std::shared_ptr<WindowController> controller;
  // Held as a member so that the exit counter stays subscribed for the whole test.
  Base::Subscription exitSubscription;
  HeldBundle held;
  int exits = 0;
  bool layerOpen = false;
};

TEST_F(CustomizationWindowTest, OpensOnceItsBundleIsThereWithTheAvatarInTheSavedItems) {
  GiveItems();
  Open();
  // Written out instead of taken from the constant, so a changed bundle name is noticed here.
  EXPECT_EQ(held.name, "wqk-customization");
  Step(2);
  // Frames alone don't open the window; it waits for the ready callback, and the screen stays
  // covered until then.
  EXPECT_FALSE(Window()) << "nothing before the bundle is on the device";
  EXPECT_EQ(rootUi->Uncovered, 0);

  held.ready();
  Step(2);
  ASSERT_TRUE(Window());
  EXPECT_EQ(Window()->Controller(), controller.get());
  EXPECT_EQ(rootUi->Uncovered, 1);
  EXPECT_EQ(Window()->Transform()->Parent(), rootUi->PanelOf({}));

  // Placed under the view at the two offsets, scaled, with its model found.
  const auto avatar = controller->Root();
  ASSERT_TRUE(avatar);
  EXPECT_EQ(avatar->Parent(), Window()->_avatarView.As<Platform::Transform>());
  // The view's own offset and the avatar's offset are added together, so changing either one moves
  // the avatar.
  EXPECT_EQ(avatar->LocalPosition(), Window()->_avatarViewOffset + Window()->_avatarOffset);
  EXPECT_EQ(avatar->LocalScale().x, Window()->_avatarScale);
  ASSERT_TRUE(Window()->AvatarModel());
  EXPECT_EQ(Window()->AvatarModel()->Name(), "RobotModel");
  EXPECT_EQ(controller->ModelRoot()->GameObject(), Window()->AvatarModel());

  EXPECT_EQ(Worn(AvatarPart::Hat), std::vector<std::string>{"CapRed"}) << "the saved hat";
  for (const auto& part : controller->Avatar()->Parts())
    EXPECT_EQ(part->CurrentColor().a, 0.0f) << "no dirt here: " << part->Name();

  // Hats first, in collection order, with their states; the worn one selected.
  EXPECT_EQ(Window()->CurrentCategory(), AvatarPart::Hat);
  // Asserted, because the next line reads the list by index.
  ASSERT_EQ(Window()->Items().size(), 2u);
  EXPECT_EQ(Window()->Items()[0]->PartDescription()->PartName(), "CapRed");
  EXPECT_TRUE(Button("CapRed")->Selected());
  EXPECT_EQ(Button("Crown")->State(), PartState::OpenedNew);
  EXPECT_FALSE(Button("Crown")->Selected());
  EXPECT_EQ(Button("Crown")->_iconImage->Sprite(), ItemNamed("Crown")->ShopSprite());
  // A sign needs an item in the OpenedNew state: Crown lights Hat and Balloon lights Items.
  // BodyGreen is only awarded, so Body stays without one.
  for (const auto& [part, sign] :
       std::vector<std::pair<AvatarPart, bool>>{{AvatarPart::Hat, true},
                                                {AvatarPart::Head, false},
                                                {AvatarPart::Body, false},
                                                {AvatarPart::Items, true},
                                                {AvatarPart::Howerboard, false}})
    EXPECT_EQ(Category(part)->NewItemSign->ActiveSelf(), sign) << ToString(part);
  for (const char* name : {"Hat", "Head", "Body", "Items", "Howerboard"})
    EXPECT_TRUE(ExpectLog(std::string("Category ") + name));
  EXPECT_TRUE(ExpectNoErrors());
}

// One button goes through all six rows, so each row also has to undo the one before: the tint
// after Blocked and the mark after OpenedNew. Selection decides the background before the state
// does, while the mark follows the state alone, as the last row shows with both together.
TEST_F(CustomizationWindowTest, ItemButtonsDrawTheirState) {
  OpenReady();
  auto button = Window()->Items().at(0);
  struct Case {
    PartState state;
    bool selected;
    Platform::Ref<Platform::Sprite> background;
    bool mark;
    bool tinted;
  };
  for (const Case& c : std::vector<Case>{
           {PartState::Blocked, false, button->_blockItemSprite, false, true},
           {PartState::Award, false, button->_openNewItemSprite, false, false},
           {PartState::OpenedNew, false, button->_openNewItemSprite, true, false},
           {PartState::Opened, false, button->_openItemSprite, false, false},
           {PartState::Opened, true, button->_openSelectedItemSprite, false, false},
           {PartState::OpenedNew, true, button->_openSelectedItemSprite, true, false}}) {
    // Deselect is called as well, because the button keeps its selection from the previous row.
    if (c.selected)
      button->Select();
    else
      button->Deselect();
    button->SetState(c.state);
    const std::string what = ToString(c.state) + (c.selected ? " selected" : "");
    EXPECT_EQ(button->_backgroundImage->Sprite(), c.background) << what;
    EXPECT_EQ(button->_signMark->ActiveSelf(), c.mark) << what;
    // An icon that isn't blocked is drawn in plain white, which leaves the sprite's own colours.
    EXPECT_EQ(button->_iconImage->Color(),
              c.tinted ? button->_blockedIconColor : Platform::Color(1, 1, 1, 1))
        << what;
  }
}

TEST_F(CustomizationWindowTest, TappingTheWornItemTakesItOffAndTappingAgainPutsItBack) {
  GiveItems();
  OpenReady();
  TapOn(Button("CapRed"));
  EXPECT_TRUE(Worn(AvatarPart::Hat).empty());
  // Taking an item off removes the part's key from the saved map instead of storing an empty name.
  EXPECT_FALSE(model->AssignedParts().Value().contains("Hat")) << "stored: nothing worn";
  EXPECT_FALSE(Button("CapRed")->Selected());
  EXPECT_TRUE(Played(Window()->Sounds.ActiveItemClickSound));

  // The button is looked up again, so the test doesn't depend on the list keeping the same objects
  // after a tap.
  TapOn(Button("CapRed"));
  EXPECT_EQ(Worn(AvatarPart::Hat), std::vector<std::string>{"CapRed"});
  EXPECT_EQ(model->AssignedParts().Value().at("Hat"), "CapRed");
  EXPECT_TRUE(Button("CapRed")->Selected());
}

TEST_F(CustomizationWindowTest, PuttingOnANewItemClearsItsMarkAndTheCategorySign) {
  GiveItems();
  OpenReady();
  TapOn(Button("Crown"));
  EXPECT_EQ(Worn(AvatarPart::Hat), std::vector<std::string>{"Crown"}) << "the cap came off";
  // Putting an item on counts as having seen it: the model moves it from OpenedNew to Opened, and
  // the mark and the sign follow from that.
  EXPECT_EQ(model->GetPartState("Crown"), PartState::Opened);
  EXPECT_EQ(model->AssignedParts().Value().at("Hat"), "Crown");
  EXPECT_TRUE(Button("Crown")->Selected());
  EXPECT_EQ(Button("Crown")->State(), PartState::Opened);
  EXPECT_FALSE(Button("Crown")->_signMark->ActiveSelf());
  EXPECT_FALSE(Button("CapRed")->Selected());
  EXPECT_FALSE(Category(AvatarPart::Hat)->NewItemSign->ActiveSelf()) << "no other new hat";
  // The sign is worked out for each category by itself, so wearing the new hat leaves the one for
  // Balloon alone.
  EXPECT_TRUE(Category(AvatarPart::Items)->NewItemSign->ActiveSelf()) << "the balloon still is";
}

TEST_F(CustomizationWindowTest, LockedAndUnpresentedItemsOnlyPlayTheRefusal) {
  GiveItems();
  OpenReady();
  // The bodies have to be listed first, since Button finds nothing outside the current category.
  Category(AvatarPart::Body)->Toggle->SetIsOn(true);
  Step();
  // This is a copy, so the comparison after the tap is with the old contents and not with the live
  // map.
  const auto stored = model->AssignedParts().Value();
  TapOn(Button("BodyGreen"));  // awarded, not yet presented
  EXPECT_TRUE(Played(Window()->Sounds.NotActiveItemClickSound));
  EXPECT_FALSE(Played(Window()->Sounds.ActiveItemClickSound));
  EXPECT_TRUE(Worn(AvatarPart::Body).empty());
  EXPECT_EQ(model->AssignedParts().Value(), stored);
  // The window turns the tap away by itself, so the assignment that would log this line isn't
  // reached.
  EXPECT_EQ(CountLog("Try to assign not opened customization"), 0) << "never asked";
}

// The toggles are a group: turning one on turns the other off, which only dims it.
TEST_F(CustomizationWindowTest, ACategoryToggleListsItsItemsAndTurningOffOnlyDimsIt) {
  GiveItems();
  OpenReady();
  const auto hat = Category(AvatarPart::Hat);
  const auto body = Category(AvatarPart::Body);
  // A real tap on the toggle, so the group, the sound and the rebuilt list are all driven the way
  // a user would.
  TapOn(body->Toggle);
  EXPECT_EQ(Window()->CurrentCategory(), AvatarPart::Body);
  std::vector<std::string> shown;
  for (const auto& button : Window()->Items())
    shown.push_back(button->PartDescription()->PartName());
  EXPECT_EQ(shown, (std::vector<std::string>{"BodyBlue", "BodyGreen"}));
  // An awarded item is listed with its state, although it can't be put on yet.
  EXPECT_EQ(Button("BodyGreen")->State(), PartState::Award);
  EXPECT_TRUE(body->ToggledImage->Enabled());
  EXPECT_FALSE(hat->ToggledImage->Enabled()) << "the group turned the hats off";
  EXPECT_TRUE(Played(Window()->Sounds.CategoryClickSound));

  // The one entry comes from opening the window; a rebuild when the hats are turned off would add
  // a second.
  EXPECT_EQ(CountLog("Category Hat"), 1) << "turning off rebuilds nothing";
}

// Two hats, one body and one balloon are earned. The choice for a part is among its earned items
// and taking off, without what is worn now: with CapRed on, that leaves Crown or nothing.
TEST_F(CustomizationWindowTest, MagicNeverRepeatsTheWornItemAndPutsOnWhereNothingIsWorn) {
  model->OpenedParts().AssignAndSave({{"CapRed", PartState::Opened},
                                      {"Crown", PartState::Opened},
                                      {"BodyBlue", PartState::Opened},
                                      {"Balloon", PartState::OpenedNew}});
  model->AssignedParts().AssignAndSave({{"Hat", "CapRed"}});
  OpenReady();
  const auto magic = Window()->Transform()->Find("MagicButton");
  ASSERT_TRUE(magic);
  std::vector<std::string> hat = Worn(AvatarPart::Hat);
  bool tookHatOff = false;
  // The choice is random, so one round proves little. If both hat choices were equally likely,
  // twelve rounds would miss taking the hat off about once in 4096 runs.
  for (int round = 0; round < 12; ++round) {
    // Both are read before the tap, since the expected result depends on what was worn until then.
    const bool bodyWorn = !Worn(AvatarPart::Body).empty();
    const bool hatWorn = !hat.empty();
    TapOn(magic);
    const auto now = Worn(AvatarPart::Hat);
    if (hatWorn) {
      // The lists are compared whole, so an empty list is accepted here as a hat taken off.
      EXPECT_NE(now, hat) << "round " << round << ": never the worn hat";
      tookHatOff = tookHatOff || now.empty();
    } else {
      EXPECT_EQ(now.size(), 1u) << "round " << round << ": nothing worn: something goes on";
    }
    // One earned body: on where nothing is worn, off (the only other choice) where it is.
    EXPECT_EQ(Worn(AvatarPart::Body).empty(), bodyWorn) << "round " << round;
    EXPECT_TRUE(Worn(AvatarPart::Head).empty()) << "the striped head is locked";
    // Carried over so that the next round is compared with this round's result and not with the
    // first hat.
    hat = now;
  }
  EXPECT_TRUE(tookHatOff) << "taking off is one of the choices";
  // Items put on by magic lose their new state just as tapped ones do.
  EXPECT_EQ(model->GetPartState("Balloon"), PartState::Opened) << "worn, so seen";
  EXPECT_TRUE(Played(Window()->Sounds.MagicClickSound));
}

TEST_F(CustomizationWindowTest, MagicWithoutEarnedItemsChangesNothing) {
  OpenReady();
  const auto before = model->AssignedParts().Value();
  // Called directly, so the test covers the choice itself and not the button.
  Window()->OnMagicRandomize();
  for (const AvatarPart part : {AvatarPart::Hat, AvatarPart::Head, AvatarPart::Body,
                                AvatarPart::Items, AvatarPart::Howerboard})
    EXPECT_TRUE(Worn(part).empty()) << ToString(part);
  // With nothing to choose from, the saved parts stay as they were and no error is logged.
  EXPECT_EQ(model->AssignedParts().Value(), before);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(CustomizationWindowTest, AFlickSpinsOnAndSlowsByTheDampingAndANewDragStopsIt) {
  OpenReady();
  const auto view = Window()
                        ->_avatarView->GameObject()
                        ->GetComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
  ASSERT_TRUE(view) << "the avatar view reports drags";
  const auto model = Window()->AvatarModel()->Transform();
  // The drag events are raised by hand, so the movement per event is exact and doesn't depend on
  // pointer handling.
  Platform::PointerEventData data(Platform::EventSystem::Current());
  auto drag = [&](float dx) {
    // The vertical part is there to show that it doesn't affect the turn.
    data.SetDelta({dx, 3.0f});
    view->Drag.Raise(data);
  };
  const float dt = 1.0f / 60.0f;
  drag(10.0f);
  drag(-30.0f);
  // The model turns against the pointer: 10 gives -10 and -30 gives +30, together 20 degrees.
  EXPECT_NEAR(model->LocalEulerAngles().y, 20.0f, 1e-3f) << "minus the pointer's movement";
  // Dragging alone sets no velocity; that comes when the drag ends.
  EXPECT_EQ(Window()->AngularVelocity(), 0.0f);

  // A frame of known length has to pass, because the velocity is the last movement divided by the
  // frame time.
  Step(1, dt);
  data.SetDelta({-30.0f, 0.0f});
  view->EndDrag.Raise(data);
  // With 60 frames a second this is -30 times 60, or -1800 degrees a second.
  const float flick = -30.0f / dt;
  EXPECT_NEAR(Window()->AngularVelocity(), flick, 1.0f);

  const float damping = Window()->_avatarRotationDamping;
  const float before = model->LocalEulerAngles().y;
  Step(1, dt);
  // Each frame takes off the share damping times frame time, so a longer frame slows the spin
  // more.
  EXPECT_NEAR(Window()->AngularVelocity(), flick * (1.0f - damping * dt), 1.0f);
  // 1800 degrees a second over a sixtieth of a second is 30 degrees, so the turn uses the velocity
  // from before this frame's damping. Adding 360 and taking the remainder keeps the difference
  // right when the angle passes 360.
  EXPECT_NEAR(std::fmod(model->LocalEulerAngles().y - before + 360.0f, 360.0f), 30.0f, 0.05f)
      << "turned on by minus velocity times frame time";
  // One more second of damping brings the speed below 540, which is 30 percent of the flick,
  // without reaching zero.
  Step(60, dt);
  EXPECT_LT(std::abs(Window()->AngularVelocity()), std::abs(flick * 0.3f)) << "slowing down";
  EXPECT_GT(std::abs(Window()->AngularVelocity()), 0.0f);

  // Even a drag without sideways movement stops the spin, so a finger put down and held is enough.
  drag(0.0f);
  EXPECT_EQ(Window()->AngularVelocity(), 0.0f) << "a new drag stops the spin at once";
  const float held = model->LocalEulerAngles().y;
  Step(5, dt);
  // Exact equality is right here, because with no velocity nothing changes the angle.
  EXPECT_EQ(model->LocalEulerAngles().y, held);
}

// Here the drag comes from the scripted pointer through the event system, while the flick test
// raises the view's events directly. Together they cover both the path to the view and the
// arithmetic behind it.
TEST_F(CustomizationWindowTest, AFingerDraggedAcrossTheAvatarViewTurnsTheAvatar) {
  OpenReady();
  const auto model = Window()->AvatarModel()->Transform();
  const Platform::Vector3 at = Window()->_avatarView->Position();
  pointer->Press({at.x, at.y});
  Step();
  // Six moves of 10 pixels, one a frame, so that the movement is seen as a drag and not as a
  // single jump.
  for (int i = 1; i <= 6; ++i) {
    pointer->MoveTo({at.x + 10.0f * i, at.y});
    Step();
  }
  // The bound is loose on purpose of the check: it asks whether the drag arrives, not how far it
  // turns the model.
  EXPECT_GT(std::abs(model->LocalEulerAngles().y), 1.0f) << "the view reports the drag";
  // Released where the last move ended, so letting go adds no movement.
  pointer->Release({at.x + 60.0f, at.y});
  Step(3);
}

TEST_F(CustomizationWindowTest, TheBackButtonRaisesExitAndDisposalTakesTheWindowAndAvatar) {
  OpenReady();
  TapOn(Window()->Transform()->Find("BackButton"));
  // The button only raises the event. The window is still there on the next line and goes when its
  // layer is disposed of.
  EXPECT_EQ(exits, 1);
  const Platform::Ref<Platform::GameObject> window = Window()->GameObject();
  const auto avatar = controller->Root()->GameObject();
  Quarn::Service::ServiceContainer::Dispose(kCustomizerLayer);
  // Tells TearDown that the layer is already gone.
  layerOpen = false;
  // The objects are checked a frame later, when their destruction has been carried out.
  Step();
  // The reference was taken before the disposal and turns false once its object is destroyed,
  // which is how the test sees that nothing stays behind.
  EXPECT_FALSE(window);
  EXPECT_FALSE(avatar);
}

// What can be missing: each is logged by name, and the state goes back to the hub a frame later
// instead of leaving the screen covered.
enum class Missing { Download, Catalogue, Window, Avatar };

class CustomizationMissingTest : public CustomizationWindowTest,
                                 public ::testing::WithParamInterface<Missing> {};

TEST_P(CustomizationMissingTest, IsLoggedAndLeadsBackToTheHub) {
  // Shared by the first two cases: a failed download and an unknown bundle are logged with the
  // same text.
  std::string logged = "No content bundle wqk-customization";
  switch (GetParam()) {
    case Missing::Download:
      Open();
      held.missing();
      break;
    case Missing::Catalogue:  // no asset manager knows the bundle
      Open(false);
      break;
    case Missing::Window:
      // The bundle arrives but the path leads to nothing, so the failure shows up after ready and
      // not before.
      assets->Assets.erase(WindowController::WindowPath);
      Open();
      held.ready();
      logged = std::string("No customization window at ") + WindowController::WindowPath;
      break;
    case Missing::Avatar:
      // An empty reference in the description leaves the window without an avatar to create. SetUp
      // loads the description anew for each test, so the change stays here.
      description->AvatarGameObject = Quarn::Engine::AssetReference<Platform::GameObject>();
      Open();
      held.ready();
      logged = "No avatar template";
      break;
  }
  // The failure is already known at this point, but the exit waits for a later frame, so the layer
  // isn't torn down while it is still being initialised.
  EXPECT_EQ(exits, 0) << "not while the layer initialises";
  Step(2);
  EXPECT_TRUE(ExpectLog(logged, Platform::LogType::Error));
  // Exactly one exit, so the way back to the hub isn't taken twice.
  EXPECT_EQ(exits, 1);
  // A failed opening never lifts the cover itself; it leaves that to whoever handles the exit.
  EXPECT_EQ(rootUi->Uncovered, 0);
}

// Test names may hold only letters and digits here and must differ from each other, so each case
// has its own plain word.
std::string MissingName(const ::testing::TestParamInfo<Missing>& info) {
  switch (info.param) {
    case Missing::Download:
      return "Download";
    case Missing::Catalogue:
      return "Catalogue";
    case Missing::Window:
      return "Window";
    case Missing::Avatar:
      return "Avatar";
  }
  return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Customization, CustomizationMissingTest,
                         ::testing::Values(Missing::Download, Missing::Catalogue, Missing::Window,
                                           Missing::Avatar),
                         MissingName);

TEST_F(CustomizationWindowTest, APartKindWithoutItsToggleIsLoggedAndSkipped) {
  model->OpenedParts().AssignAndSave({{"BoardRocket", PartState::OpenedNew}});
  // A template without the hoverboard's toggle.
  auto& categories = windowTemplate->GetComponent<AvatarCustomizerWindow>()->_categories;
  // The template itself is changed, and before the window is opened, because the window gets its
  // categories from it.
  std::erase_if(categories, [](const auto& c) { return c->AvatarPart == AvatarPart::Howerboard; });
  OpenReady();
  // Called on the controller, since without a toggle there is no button to tap for this part.
  controller->ApplyCustomization(AvatarPart::Howerboard, ItemNamed("BoardRocket"));
  EXPECT_TRUE(ExpectLog("No category toggle for Howerboard", Platform::LogType::Error));
  // The missing toggle costs only the display of the category: the item is still worn and saved.
  EXPECT_EQ(Worn(AvatarPart::Howerboard), std::vector<std::string>{"BoardRocket"});
  EXPECT_EQ(model->AssignedParts().Value().at("Howerboard"), "BoardRocket");
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
