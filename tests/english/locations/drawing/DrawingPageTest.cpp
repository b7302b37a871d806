/*
 * Runs a whole drawing page, from loading its prefab and line picture by path to filling zones,
 * erasing, reopening a stored picture and taking a photo. SetUp registers the services and
 * describes a level, Open makes the controller from them, and the helpers then act as the player
 * by sending pointer events to the page's view. Results are read from the controller, the view,
 * the log and a recording photo gallery. Anything a test changes in the level or description has
 * to be set before the controller that should see it is made.
 */
#include "english/locations/drawing/DrawingLevelController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "english/locations/drawing/DrawingDescription.h"
#include "english/locations/drawing/DrawingLevelPencilController.h"
#include "english/locations/drawing/DrawingPencilHierarchies.h"
#include "english/locations/drawing/PencilPanelSlider.h"
#include "english/locations/drawing/TakePhotoController.h"
#include "english/locations/drawing/WQKFillPainter.h"
#include "english/services/MainCamera.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/device/DeviceGallery.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "tests/english/avatar/AvatarFixture.h"
#include "tests/english/locations/drawing/DrawingFixture.h"

namespace Velmoor::App::Wordvale {
namespace {

using Platform::Ref;
using Platform::Vector3;
using Quarn::Components::Events::PointerEventProxyComponent;
using Quarn::Service::ServiceContainer;
using Velmoor::Wordvale::Drawing::DrawingPencil;
using Velmoor::Wordvale::Drawing::DrawingPencilSetDescription;

// 200 × 80: ten boxes in a row (x 20 + 16 k .. 34 + 16 k, y 30..50); their insides are the
// zones 2 to 11 in order, everything else the background.
bool Boxes(int x, int y) {
  // Walls stand at x 20, 36, ... 180, eleven in all, so the ten insides are 15 pixels wide (21..35
  // for the first) and 19 high (31..49).
  if (y < 30 || y > 50 || x < 20 || x > 180) return false;
  return y == 30 || y == 50 || (x - 20) % 16 == 0;
}

class DrawingPageTest : public Testing::DrawingFixture {
 protected:
  // The base class goes first because it makes the camera that MainCamera wraps. The picture and
  // the page prefab are stored under the same paths that the asset references name, and that is
  // how the controller finds them.
  void SetUp() override {
    DrawingFixture::SetUp();
    assets = std::make_shared<Testing::PathAssetProvider>();
    ServiceContainer::Add<Quarn::Engine::IAssetProviderService>("Permanent", assets);
    ServiceContainer::Add(WordvaleGameState::WordvaleLayerName,
                          std::make_shared<MainCamera>(camera));
    assets->Assets["Drawing/Boxes.png"] =
        Testing::WholeSprite(Testing::LinePicture(200, 80, Boxes));
    assets->Assets["Drawing/Page.prefab"] = PageTemplate();

    description = Platform::ScriptableObject::CreateInstance<DrawingDescription>();
    description->Location =
        Quarn::Engine::AssetReference<Platform::GameObject>("Drawing/Page.prefab");
    // Two sets of one red pencil each, plain first and sparkling second; UsePencil relies on this
    // order, with 0 for the plain one and 1 for the sparkling one.
    for (bool sparkles : {false, true}) {
      auto set = Platform::ScriptableObject::CreateInstance<DrawingPencilSetDescription>();
      DrawingPencil pencil;
      pencil.Color = Platform::Color(1, 0, 0, 1);
      pencil.HasSparkles = sparkles;
      set->Pencils.push_back(pencil);
      description->PencilSets.push_back(set);
    }
    level = Platform::ScriptableObject::CreateInstance<DrawingLevelDescription>();
    level->Id = "boxes";
    // Three zones out of ten, so the tests can pass the minimum and still have empty boxes left to
    // fill.
    level->MinimalZonesDrawen = 3;
    level->BorderSprite = Quarn::Engine::AssetReference<Platform::Sprite>("Drawing/Boxes.png");
  }
  // The page goes first, while the services it was made with are still registered; the service
  // layers follow in the reverse order of SetUp, and the engine goes last. The device gallery is
  // global, so a recording one must be taken out again or it would stay set for later tests.
  void TearDown() override {
    page.reset();
    if (gallery) Platform::Device::SetGallery(nullptr);
    ServiceContainer::Dispose(WordvaleGameState::WordvaleLayerName);
    ServiceContainer::Dispose("Permanent");
    DrawingFixture::TearDown();
  }

  // Builds by hand the prefab that the controller instantiates: the view component with its
  // buttons, particle systems, hint animator and pencil panel. A reference the controller uses has
  // to be filled in here, as no real scene stands behind it.
  Ref<Platform::GameObject> PageTemplate() {
    auto root = CreateObject("PageTemplate");
    auto hierarchy = root->AddComponent<DrawingLevelHierarchy>();
    hierarchy->Borders = CreateWith<Platform::SpriteRenderer>("Borders", root->Transform());
    hierarchy->DrawingZone = CreateWith<PointerEventProxyComponent>("Zone", root->Transform());
    hierarchy->EraserButton = CreateWith<PointerEventProxyComponent>("Eraser", root->Transform());
    hierarchy->CloseButton = CreateWith<PointerEventProxyComponent>("Close", root->Transform());
    hierarchy->TakePhotoButton = CreateWith<PointerEventProxyComponent>("Photo", root->Transform());
    hierarchy->SparklesParticleSystem =
        CreateWith<Platform::ParticleSystem>("Sparkles", root->Transform());
    hierarchy->DisappearParticleSystem =
        CreateWith<Platform::ParticleSystem>("Burst", root->Transform());
    // The limit of 10 sets the step with which a burst thins out its points. With a lifetime of
    // 100 seconds and the system's own emission off, the particles counted by the tests are those
    // of the bursts, and none has died before the count.
    hierarchy->DisappearParticleSystem->Main().maxParticles = 10;
    hierarchy->DisappearParticleSystem->Main().startLifetime = 100.0f;
    hierarchy->DisappearParticleSystem->Main().playOnAwake = false;
    hierarchy->DisappearParticleSystem->Emission().enabled = false;
    auto animator = CreateWith<Platform::Animator>("PhotoHint", root->Transform());
    // The smallest controller that will do: one layer with one state, and the bool parameter that
    // the page sets and Hint reads back.
    const nlohmann::json controller = {
        {"name", "PhotoHint"},
        {"parameters", {{{"name", "ShowButtonHint"}, {"type", "Bool"}}}},
        {"layers",
         {{{"name", "Base Layer"}, {"defaultState", "Idle"}, {"states", {{{"name", "Idle"}}}}}}}};
    animator->SetRuntimeAnimatorController(
        Platform::AnimatorController::FromJson(controller, "PhotoHint"));
    hierarchy->TakePhotoButtonHintAnimator = animator;
    auto panel = CreateWith<DrawingPencilPanelHierarchy>("Panel", root->Transform());
    panel->PencilRoot = CreateObject("Pencils", panel->Transform())->Transform();
    auto pencil = CreateWith<DrawingLevelPencilHierarchy>("Pencil", panel->PencilRoot);
    pencil->PencilRoot = CreateObject("Inner", pencil->Transform())->Transform();
    pencil->Button = pencil->GameObject()->AddComponent<PointerEventProxyComponent>();
    panel->PencilPrefab = pencil;
    hierarchy->PencilPanel = panel;
    // The template is kept inactive, which is why Open switches on the page's own object.
    root->SetActive(false);
    return root;
  }

  // Makes the page, optionally from a stored picture and its sparkle data, and starts counting
  // MinimalAreaDrawn. The subscription comes after the constructor, so an event raised during
  // construction would not be counted. A failed assertion here ends this helper, not the test that
  // called it.
  void Open(const Ref<Platform::Texture2D>& stored = nullptr, DrawingLevelCustomData data = {}) {
    page = std::make_unique<DrawingLevelController>(level, description, stored, data);
    ASSERT_FALSE(page->IsBroken());
    page->Hierarchy()->GameObject()->SetActive(true);
    page->MinimalAreaDrawn().Subscribe([this] { ++minimalRaised; });
    // Borders is not used for a page, so the picture's size is set by hand; ScreenOfPixel would
    // otherwise work with 0 × 0 and the taps would miss their boxes.
    pictureWidth = 200;
    pictureHeight = 80;
  }
  // A tap inside box k (zone k + 2).
  void FillBox(int k) {
    // The middle between the walls at 20 + 16 k and 36 + 16 k is 28 + 16 k: box 2 is tapped at x
    // 60. The zone fills on pointer down, unlike the buttons, which answer to pointer up.
    Platform::PointerEventData data({});
    data.SetPosition(ScreenOfPixel(28.0f + 16.0f * static_cast<float>(k), 40));
    page->Hierarchy()->DrawingZone->OnPointerDown(data);
  }
  bool Hint() const {
    return page->Hierarchy()->TakePhotoButtonHintAnimator->GetBool("ShowButtonHint");
  }
  void UsePencil(int index) {
    page->SelectColor(*page->PencilPanel()->Pencils()[static_cast<std::size_t>(index)]);
  }

  // The photo view as the template is made: the card (inactive) with the picture, the outlines
  // and the word, the buttons, the flash and the camera (disabled).
  Ref<Platform::GameObject> PhotoTemplate() {
    // Builds the photo view that the page instantiates when its photo button is tapped. The flash
    // object and the root are inactive and the camera is disabled, so whatever a test later finds
    // switched on was switched on by the controller.
    auto root = CreateObject("PhotoTemplate");
    auto view = root->AddComponent<TakePhotoHierarchy>();
    const auto panel = CreateObject("Panel", root->Transform());
    view->TakePhotoPanel = panel;
    view->PhotoPanelTransform = panel->Transform();
    view->ImageRenderer = CreateWith<Platform::SpriteRenderer>("Image", panel->Transform());
    view->BorderRenderer = CreateWith<Platform::SpriteRenderer>("Border", panel->Transform());
    view->BackButton = CreateWith<PointerEventProxyComponent>("Back", root->Transform());
    view->ShareButton = CreateWith<PointerEventProxyComponent>("Share", root->Transform());
    view->ShareButtonTransform = view->ShareButton->Transform();
    view->ShareButtonIcon =
        CreateWith<Platform::SpriteRenderer>("Icon", view->ShareButtonTransform);
    view->EffectRenderer = CreateWith<Platform::SpriteRenderer>("Flash", root->Transform());
    view->EffectRenderer->GameObject()->SetActive(false);
    view->TakePhotoCamera = CreateWith<Platform::Camera>("PhotoCamera", root->Transform());
    // The photo is rendered on a solid white ground.
    view->TakePhotoCamera->SetClearFlags(Platform::CameraClearFlags::SolidColor);
    view->TakePhotoCamera->SetBackgroundColor(Platform::Color(1, 1, 1, 1));
    view->TakePhotoCamera->SetEnabled(false);
    root->SetActive(false);
    return root;
  }
  // Gives the level what a photo needs and SetUp leaves out: the view's prefab and a word, whose
  // English name becomes the file name. It also puts in a new recording gallery, so the count of
  // saved images starts again from zero with each call.
  void UsePhotoView(const std::string& englishName) {
    assets->Assets["Drawing/Photo.prefab"] = PhotoTemplate();
    level->TakePhotoGameObject =
        Quarn::Engine::AssetReference<Platform::GameObject>("Drawing/Photo.prefab");
    level->Word = Platform::ScriptableObject::CreateInstance<WordDescription>();
    level->Word->EnglishName = englishName;
    gallery = std::make_shared<Platform::Device::RecordingDeviceGallery>();
    Platform::Device::SetGallery(gallery);
  }
  void Tap(const Ref<PointerEventProxyComponent>& button) {
    Platform::PointerEventData data({});
    button->OnPointerUp(data);
  }

  std::shared_ptr<Platform::Device::RecordingDeviceGallery> gallery;
  std::shared_ptr<Testing::PathAssetProvider> assets;
  Ref<DrawingDescription> description;
  Ref<DrawingLevelDescription> level;
  std::unique_ptr<DrawingLevelController> page;
  int minimalRaised = 0;
};

TEST_F(DrawingPageTest, TheMinimumOfThreeIsReachedOnceWithTheThirdDistinctZone) {
  Open();
  EXPECT_EQ(CountLog("Drawn 0/3"), 1);
  // Filling box 2 twice counts once, so after three taps there are two distinct zones and the
  // minimum is still one short.
  for (int box : {2, 2, 5}) FillBox(box);  // zones 4, 4, 7
  EXPECT_EQ(minimalRaised, 0);
  EXPECT_FALSE(Hint());
  FillBox(7);  // zone 9
  EXPECT_EQ(minimalRaised, 1);
  EXPECT_TRUE(Hint());
  EXPECT_EQ(CountLog("Drawn 3/3"), 1);
  EXPECT_EQ(page->DrawnZones(), (std::vector<int>{4, 7, 9}));
  // A fourth zone and a repeated one, both beyond the minimum: neither may raise the event again.
  FillBox(8);
  FillBox(2);
  EXPECT_EQ(minimalRaised, 1) << "once";
  EXPECT_GT(page->Hierarchy()->DisappearParticleSystem->ParticleCount(), 0) << "bursts go on";
}

TEST_F(DrawingPageTest, TheEraserStopsTheHintAndTheCountRestarts) {
  Open();
  for (int box : {0, 1, 2}) FillBox(box);
  ASSERT_EQ(minimalRaised, 1);
  Platform::PointerEventData up({});
  // Erasing also makes the minimum reachable again, so three new boxes raise the event a second
  // time.
  page->Hierarchy()->EraserButton->OnPointerUp(up);
  EXPECT_FALSE(Hint());
  EXPECT_TRUE(page->DrawnZones().empty());
  EXPECT_TRUE(page->Painter()->GetDrawnZones().empty()) << "the canvas is cleared";
  for (int box : {3, 4, 5}) FillBox(box);
  EXPECT_EQ(minimalRaised, 2) << "reached again";
}

TEST_F(DrawingPageTest, ASparklePencilThenAPlainOneLeavesTheZoneUnsparkling) {
  Open();
  UsePencil(1);
  FillBox(2);
  FillBox(4);
  EXPECT_EQ(page->GetZonesWithSparkle(), (std::vector<std::int32_t>{4, 6}));
  UsePencil(0);
  // The last pencil used on a zone decides: zone 4 loses its sparkle while zone 6, not touched
  // again, keeps it.
  FillBox(2);
  EXPECT_EQ(page->GetZonesWithSparkle(), std::vector<std::int32_t>{6});
}

TEST_F(DrawingPageTest, AStoredPageAtItsMinimumStartsReachedWithItsSparkles) {
  Open();
  UsePencil(1);
  for (int box : {0, 1, 2}) FillBox(box);
  // Gives the fills time to fade in before the picture is taken, so that the copy holds finished
  // colours.
  StepSeconds(0.6f);
  // A copy is taken because the page that made the picture is destroyed on the next line.
  const auto stored = Platform::Object::Instantiate(page->GetDrawingImage());
  page.reset();
  minimalRaised = 0;
  // The first page has already logged "Drawn 3/3"; without clearing, the count below would include
  // that line too.
  ClearLog();
  // The picture holds zones 2, 3 and 4, all painted with sparkles, but the data names 3, 4 and 99.
  // Zone 2 therefore stays plain, as the sparkles come from the data, and 99 is dropped because
  // the picture has no such zone.
  Open(stored, {{3, 4, 99}});
  EXPECT_EQ(CountLog("Drawn 3/3"), 1) << "the stored zones count";
  EXPECT_EQ(page->GetZonesWithSparkle(), (std::vector<std::int32_t>{3, 4})) << "no zone 99";
  FillBox(6);
  EXPECT_EQ(minimalRaised, 0) << "no praise for a page already reached";
}

TEST_F(DrawingPageTest, ABurstEmitsEverySthPointAndCloseAndPhotoRaiseTheirEvents) {
  Open();
  std::vector<Vector3> points(25, Vector3(1, 2, 0));
  page->Spawn(points);  // m = 10: every third point
  // A step of 3 takes the points 0, 3, ... 24, which makes 9 and stays within the limit of 10; a
  // step of 2 would need 13.
  EXPECT_EQ(page->Hierarchy()->DisappearParticleSystem->ParticleCount(), 9);
  int exits = 0, photos = 0;
  page->Exit().Subscribe([&] { ++exits; });
  page->TakePhotoClicked().Subscribe([&] { ++photos; });
  Platform::PointerEventData data({});
  page->Hierarchy()->CloseButton->OnPointerUp(data);
  page->Hierarchy()->TakePhotoButton->OnPointerUp(data);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(photos, 1);
}

TEST_F(DrawingPageTest, APhotoFlashesSavesOnceIntoTheAlbumAndFliesAway) {
  UsePhotoView("boxes");
  Open();
  FillBox(0);
  Tap(page->Hierarchy()->TakePhotoButton);
  const auto photo = page->Photo();
  ASSERT_TRUE(photo);
  const auto view = photo->Hierarchy();
  EXPECT_FALSE(view->TakePhotoPanel->ActiveSelf()) << "shown at the flash's peak";
  Tap(page->Hierarchy()->TakePhotoButton);
  EXPECT_EQ(page->Photo(), photo) << "a second photo tap while one is open is ignored";
  // Long enough for the whole flash: the card is now shown and the flash object is off again.
  StepSeconds(0.7f);
  EXPECT_TRUE(view->TakePhotoPanel->ActiveSelf());
  EXPECT_FALSE(view->EffectRenderer->GameObject()->ActiveSelf());
  EXPECT_TRUE(view->ImageRenderer->Sprite());
  EXPECT_EQ(view->BorderRenderer->Sprite(), page->Hierarchy()->Borders->Sprite());

  Tap(view->ShareButton);
  // An assertion rather than an expectation, since the lines below read the first saved image.
  ASSERT_EQ(gallery->SavedImages.size(), 1u);
  EXPECT_EQ(gallery->SavedImages[0].album, "PemmoPhotos");
  EXPECT_EQ(gallery->SavedImages[0].file, "boxes.png");
  EXPECT_GT(gallery->SavedImages[0].bytes, 0u);
  EXPECT_FALSE(view->TakePhotoCamera->Enabled()) << "the camera renders only the photo";
  Tap(view->ShareButton);
  EXPECT_EQ(gallery->SavedImages.size(), 1u) << "the share button no longer answers";
  // Time for the flight to end. The view reference was taken before, and it turns false once its
  // object is destroyed.
  StepSeconds(1.4f);
  EXPECT_FALSE(page->Photo()) << "the photo flew into the share button and closed";
  EXPECT_FALSE(view) << "its view is destroyed";

  // Another photo of the same page opens anew.
  Tap(page->Hierarchy()->TakePhotoButton);
  ASSERT_TRUE(page->Photo());
  Tap(page->Photo()->Hierarchy()->BackButton);
  // Closing by the back button is checked one frame after the tap.
  Step(1);
  EXPECT_FALSE(page->Photo()) << "back closes it";
}

// Each round makes its own photo view, gallery and page. A refused save leaves the photo open and
// unsaved, which is why Photo can still be asked for Saved after the tap.
TEST_F(DrawingPageTest, AnEnglishNameThatIsNotAPlainFileNameIsRefused) {
  for (const char* name : {"../boxes", "a/b", "..", ""}) {
    UsePhotoView(name);
    Open();
    Tap(page->Hierarchy()->TakePhotoButton);
    ASSERT_TRUE(page->Photo());
    Tap(page->Photo()->Hierarchy()->ShareButton);
    EXPECT_TRUE(gallery->SavedImages.empty()) << name;
    EXPECT_FALSE(page->Photo()->Saved()) << name;
    page.reset();
  }
  // The log is not cleared between the rounds, so the four names add up to four errors.
  EXPECT_EQ(CountLog("Photo refused (the English name is not a plain file name)",
                     Platform::LogType::Error),
            4);
}

TEST_F(DrawingPageTest, ABrokenPageSceneIsLoggedAndLeavesTheControllerBroken) {
  description->Location =
      Quarn::Engine::AssetReference<Platform::GameObject>("Drawing/None.prefab");
  // Made directly and not through Open, which asserts that the page is not broken. The path has no
  // entry in the asset provider, and the constructor must return normally after logging the error
  // once.
  DrawingLevelController broken(level, description, nullptr, {});
  EXPECT_TRUE(broken.IsBroken());
  EXPECT_EQ(CountLog("Drawing/None.prefab", Platform::LogType::Error), 1);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale
