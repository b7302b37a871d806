// The wagon: a tap that is no drag, drags forwarded only for the first pointer, the sticker's
// look and its one report per finished download, and the caption clouds.

#include <gtest/gtest.h>

#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/menu/ContentDownloadProgressSticker.h"
#include "shell/menu/ContentSelectionItem.h"
#include "shell/menu/MainMenuConfig.h"
#include "tests/shell/menu/MenuTest.h"

namespace Velmoor::App::MainMenu::Testing {
namespace {

using Brisola::Funvale::AssetBundles::AssetBundleCacheState;
using Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry;
using Brisola::Funvale::AssetBundles::AssetsManager;
using Brisola::Funvale::AssetBundles::BundleQueryState;

// Templates by path.
class TemplateProvider final : public Quarn::Service::ServiceBase,
                               public Quarn::Engine::IAssetProviderService {
 public:
  std::map<std::string, Platform::Ref<Platform::Object>> Assets;
  // Looks up with find, so an unknown path gives null and adds no entry. Both reference overloads
  // below end here, which lets a test stage a missing prefab just by naming a path it never
  // stored.
  Platform::Ref<Platform::Object> Get(const Quarn::Engine::AssetReference<>& reference) override {
    auto found = Assets.find(reference.Path());
    return found == Assets.end() ? nullptr : found->second;
  }
  Platform::Ref<Platform::Object> GetAsset(Quarn::Engine::AssetReference<>& reference,
                                           const Base::Reflection::Type*) override {
    return Get(reference);
  }
  Platform::Ref<Platform::Object> GetAssetOrNull(Quarn::Engine::AssetReference<>& reference,
                                                 const Base::Reflection::Type*) override {
    return Get(reference);
  }
  Platform::Ref<Platform::Object> GetFromPath(std::string_view,
                                              const Base::Reflection::Type*) override {
    return nullptr;
  }
};

// One wagon on a bare scene with a draggable camera, a sticker template and a single bundle entry.
// Tests call the wagon's handlers directly and read the counters, the recorded events and the log.
class MenuWagonTest : public MenuTest {
 protected:
  void SetUp() override {
    // Has to come first: the base disposes the permanent layer, which would take the services
    // added below with it.
    MenuTest::SetUp();
    auto layer = Quarn::Service::ServiceContainer::PermanentServices();
    layer->Add(std::make_shared<AssetsManager>());  // answers queries over the entries given
    provider_ = std::make_shared<TemplateProvider>();
    // Registered under the interface, as code that asks for the asset provider does not know the
    // fake's type.
    layer->Add<Quarn::Engine::IAssetProviderService>(provider_);

    auto cameraObject = CreateObject("MenuCamera");
    cameraObject->AddComponent<Platform::Camera>();
    camera_ = cameraObject->AddComponent<Lib::Cameras::DraggableCamera>();
    // Counts the drags that reach the camera, so a test can tell a forwarded drag from one the
    // wagon kept.
    camera_->BeginDrag().Subscribe([this](Platform::PointerEventData&) { ++cameraDrags_; });

    auto wagonObject = CreateObject("Wagon");
    wagon_ = wagonObject->AddComponent<ContentSelectionItem>();
    wagon_->_stickerAnchor = CreateObject("StickerAnchor", wagonObject->Transform())->Transform();
    wagon_->InitWagon(camera_);
    wagon_->OnClick = [this] { ++clicks_; };

    auto sticker = CreateObject("StickerTemplate");
    auto component = sticker->AddComponent<ContentDownloadProgressSticker>();
    component->_downloadPanel = CreateObject("Offer", sticker->Transform());
    component->_downloadingProgressBar = CreateObject("Progress", sticker->Transform());
    // The key must equal the path in the config's reference below, or the lookup gives null and no
    // sticker is made.
    provider_->Assets["Menu/Sticker.prefab"] = sticker;
    config_ = Platform::ScriptableObject::CreateInstance<MainMenuConfig>();
    config_->WagonSticker = MainMenuConfig::TemplateReference("Menu/Sticker.prefab");

    entry_ = std::make_shared<AssetBundleStorageDataEntry>();
    entry_->CacheState = AssetBundleCacheState::Unknown;
  }
  // Builds a pointer event tied to no event system, with just the two values these tests vary: the
  // pointer's id, 0 being the first finger, and whether it is dragging.
  static std::unique_ptr<Platform::PointerEventData> Pointer(int id, bool dragging = false) {
    auto data =
        std::make_unique<Platform::PointerEventData>(Platform::Ref<Platform::EventSystem>());
    data->SetPointerId(id);
    data->SetDragging(dragging);
    return data;
  }
  // The query is built over the shared entry, not a copy, so a test moves a running download along
  // by changing entry_.
  BundleQueryState Query() const { return BundleQueryState::Create({entry_}).GetUpdated(); }

  std::shared_ptr<TemplateProvider> provider_;
  Platform::Ref<Lib::Cameras::DraggableCamera> camera_;
  Platform::Ref<ContentSelectionItem> wagon_;
  Platform::Ref<MainMenuConfig> config_;
  std::shared_ptr<AssetBundleStorageDataEntry> entry_;
  int clicks_ = 0, cameraDrags_ = 0;
};

// Two clicks are sent and one is counted, as the second carries the dragging flag. The drag of
// pointer 1 goes first, while the camera's count is still 0, so a wrongly forwarded one shows up
// at once.
TEST_F(MenuWagonTest, ADragIsNoTapAndOnlyTheFirstPointerMovesTheCamera) {
  wagon_->OnPointerClick(*Pointer(0));
  wagon_->OnPointerClick(*Pointer(0, true));
  EXPECT_EQ(clicks_, 1);

  wagon_->OnBeginDrag(*Pointer(1));
  EXPECT_EQ(cameraDrags_, 0) << "a second finger never moves the camera";
  wagon_->OnBeginDrag(*Pointer(0));
  EXPECT_EQ(cameraDrags_, 1);
}

TEST_F(MenuWagonTest, ADownloadReportsOnceHoweverOftenThePanelWasShown) {
  int callbacks = 0;
  // The flag before the callback tells an offer (false) from a started download (true). The three
  // calls go offer, download, offer, and just the first brings a callback, so the later empty ones
  // must not replace it.
  wagon_->ShowDownloadPanel(GameContentId::Dino, Query(), config_.Get(), false,
                            [&] { ++callbacks; });
  ASSERT_TRUE(wagon_->ItemSticker());
  EXPECT_FALSE(wagon_->IsDownloading());
  wagon_->ShowDownloadPanel(GameContentId::Dino, Query(), config_.Get(), true, {});
  wagon_->ShowDownloadPanel(GameContentId::Dino, Query(), config_.Get(), false, {});
  EXPECT_TRUE(wagon_->IsDownloading()) << "the offer again leaves the download running";
  ASSERT_TRUE(wagon_->ItemSticker()->_downloadPanel->ActiveSelf());

  entry_->DownloadingProgress = 0.135f;
  StepSeconds(0.4f);
  // The finish is noticed while time steps on, not at the assignment, hence the wait after it. The
  // earlier wait lets the sticker run with the download still partly done.
  entry_->CacheState = AssetBundleCacheState::Cached;
  StepSeconds(0.4f);
  EXPECT_EQ(Events("game_section_download_finished"), (std::vector<std::string>{"Dino"}));
  EXPECT_EQ(callbacks, 1) << "the first callback given still runs";
  EXPECT_FALSE(wagon_->ItemSticker()->GameObject()->ActiveSelf()) << "the sticker hides";
  EXPECT_FALSE(wagon_->IsDownloading());
}

TEST_F(MenuWagonTest, AWagonWithoutAnchorOrTemplateGetsNoSticker) {
  wagon_->_stickerAnchor = {};
  wagon_->ShowDownloadPanel(GameContentId::Dino, Query(), config_.Get(), true, {});
  EXPECT_FALSE(wagon_->ItemSticker());
  // With the anchor back in place, the template path is the one thing left that can stop the
  // sticker.
  wagon_->_stickerAnchor = CreateObject("Anchor")->Transform();
  config_->WagonSticker = MainMenuConfig::TemplateReference("Menu/Missing.prefab");
  wagon_->ShowDownloadPanel(GameContentId::Dino, Query(), config_.Get(), true, {});
  EXPECT_FALSE(wagon_->ItemSticker());
  EXPECT_GE(CountLog("Prefab doesn't exist Menu/Missing.prefab"), 1);
}

// Passing false picks the plain cloud rather than the localized one. With two sprite parts the
// wagon holds 1 sequence + 2 bobs = 3 tweens.
TEST_F(MenuWagonTest, ThePlainCloudFadesInAndBobsUntilTheWagonGoes) {
  auto cloud = CreateObject("Cloud", wagon_->Transform());
  for (int i = 0; i < 2; ++i) {
    auto part = CreateObject("Part", cloud->Transform());
    part->Transform()->SetPosition({static_cast<float>(i), 0, 0});
    part->AddComponent<Platform::SpriteRenderer>();
  }
  wagon_->_cloudHint = cloud;
  wagon_->ShowCloudHint(false);
  EXPECT_TRUE(cloud->ActiveSelf());
  EXPECT_EQ(wagon_->CloudHints().size(), 3u) << "one sequence and a bob per part";
  // Compared with a count taken while the cloud moves, not with zero, so tweens from elsewhere do
  // not matter. The step after Destroy gives the removal a frame to take effect.
  const int before = Platform::Tweens::TotalActiveTweens();
  Platform::Object::Destroy(wagon_->GameObject());
  Step();
  EXPECT_LT(Platform::Tweens::TotalActiveTweens(), before);
  // Drops the fixture's reference to the destroyed wagon.
  wagon_ = {};
}

// Each row gives the icon, which bubbles the wagon has, which of them must show and what
// IfWagonNotificationShowed must answer. Row two has the default icon but no game bubble: nothing
// shows, yet the answer is true. Row four has icon 257 without a Dino bubble: the game bubble
// stays hidden rather than standing in, and the answer is false.
TEST_F(MenuWagonTest, ANotificationTakesTheBubbleOfItsKindOrHidesTheOther) {
  struct Case {
    std::int32_t icon;
    bool dinoBubble, gameBubble;
    bool dinoShown, gameShown, wagonNotification;
  };
  const Case cases[] = {
      {WagonNotice::DefaultIcon, true, true, false, true, true},
      {WagonNotice::DefaultIcon, true, false, false, false, true},
      {257, true, true, true, false, false},
      {257, false, true, false, false, false},
  };
  for (const Case& c : cases) {
    // A new wagon for each row, so no bubble or notification state carries over from the row
    // before.
    auto object = CreateObject("NotifiedWagon");
    auto wagon = object->AddComponent<ContentSelectionItem>();
    // Fills the wagon's renderer field through the reference and returns the object for the bubble
    // field, so the two belong together.
    auto bubble = [&](const char* name, Platform::Ref<Platform::SpriteRenderer>& renderer) {
      auto made = CreateObject(name, object->Transform());
      renderer = made->AddComponent<Platform::SpriteRenderer>();
      return made;
    };
    if (c.dinoBubble)
      wagon->_notificationBubbleDino = bubble("Dino", wagon->_notificationBubbleSpriteRendererDino);
    if (c.gameBubble)
      wagon->_notificationBubble = bubble("Game", wagon->_notificationBubbleSpriteRenderer);
    wagon->InitWagon(camera_);
    WagonNotice notice;
    notice.GameID = GameContentId::Dino;
    notice.MenuNotificationIcon = c.icon;
    // The sprite is empty on purpose: which bubble shows must follow from the icon and the bubbles
    // present, not from having a picture.
    wagon->ShowNotification(notice, Platform::Ref<Platform::Sprite>());
    // A bubble the row leaves out is a null reference, so its flag is tested first and a missing
    // bubble counts as not shown.
    EXPECT_EQ(c.dinoBubble && wagon->_notificationBubbleDino->ActiveSelf(), c.dinoShown);
    EXPECT_EQ(c.gameBubble && wagon->_notificationBubble->ActiveSelf(), c.gameShown);
    EXPECT_EQ(wagon->IfWagonNotificationShowed(), c.wagonNotification);
  }
  EXPECT_GE(CountLog("Showing notification Dino DinoBall"), 1);
}

}  // namespace
}  // namespace Velmoor::App::MainMenu::Testing
