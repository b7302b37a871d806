// The video call's stages on a call screen built in code: the call button's activation message,
// taps before it, the zoom's camera move, and leaving during the zoom putting the camera back.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/learning/GameCountersProvider.h"
#include "english/learning/PlayerModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/locations/videocall/VideoCallController.h"
#include "english/services/MainCamera.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/storage/FileStorageService.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/english/speech/FakeRecognitionManager.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Quarn::Service::ServiceContainer;
using namespace VideoCall;

// One asset, whatever is asked.
class OneAssetProvider final : public Quarn::Service::ServiceBase,
                               public virtual Quarn::Engine::IAssetProviderService {
 public:
  explicit OneAssetProvider(Platform::Ref<Platform::Object> asset) : asset_(std::move(asset)) {}
  Platform::Ref<Platform::Object> Get(const Quarn::Engine::AssetReference<>&) override {
    return asset_;
  }
  Platform::Ref<Platform::Object> GetAsset(Quarn::Engine::AssetReference<>&,
                                           const Base::Reflection::Type*) override {
    return asset_;
  }
  Platform::Ref<Platform::Object> GetAssetOrNull(Quarn::Engine::AssetReference<>&,
                                                 const Base::Reflection::Type*) override {
    return asset_;
  }
  Platform::Ref<Platform::Object> GetFromPath(std::string_view,
                                              const Base::Reflection::Type*) override {
    return asset_;
  }

 private:
  Platform::Ref<Platform::Object> asset_;
};

class VideoCallStagesTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
    ServiceContainer::Add("WQK", std::make_shared<Code::Lib::Quarn::Storage::FileStorageService>(
                                     "wordvale-settings.json"));
    counters =
        ServiceContainer::Add("WQK", std::make_shared<GameCountersProvider>("WQK.GameCounters"));
    ServiceContainer::Add("WQK", std::make_shared<WordStatisticProvider>());
    ServiceContainer::Add<IRecognitionManager>("WQK", std::make_shared<FakeRecognitionManager>());
    ServiceContainer::Add("WQK", std::make_shared<PlayerModel>());
    ServiceContainer::Add(
        "WQK", std::make_shared<RecognitionAvailabilityService>([] { return std::string(); }));
    cameraObject = CreateObject("Main Camera");
    cameraObject->Transform()->SetPosition(Platform::Vector3(0, 0, -10));
    auto camera = cameraObject->AddComponent<Platform::Camera>();
    camera->SetOrthographicSize(5);
    mainCamera = ServiceContainer::Add("WQK", std::make_shared<MainCamera>(camera));
    ServiceContainer::InitializeLayer("WQK");

    context = std::make_shared<VideoCallContext>();
    context->MainCamera = mainCamera;
    auto location = CreateObject("Location");
    context->LocationHierarchy = location->AddComponent<VideoCallLocationHierarchy>();
    auto ui = CreateObject("Ui", location->Transform());
    auto h = ui->AddComponent<VideoCallUiHierarchy>();
    h->DisabledCallButton = CreateWith<Platform::SpriteRenderer>("Cover", ui->Transform());
    h->DisabledCallButton->SetColor(Platform::Color(0, 0, 0, 1));
    h->CallButton = CreateWith<Quarn::Components::Events::PointerEventProxyComponent>(
        "CallButton", ui->Transform());
    h->HintHand = CreateObject("Hand", ui->Transform());
    context->LocationHierarchy->Ui = h;
  }
  void TearDown() override {
    // The context and its stage hold each other until the stage is let go.
    if (context && context->Stage) context->Stage->Dispose();
    if (context) context->Stage = nullptr;
    context.reset();
    if (ServiceContainer::HasLayer("WQK")) ServiceContainer::Dispose("WQK");
    EngineTest::TearDown();
  }
  std::shared_ptr<IntroVideoCallStage> StartIntro() {
    auto intro = std::make_shared<IntroVideoCallStage>(context);
    context->Stage = intro;
    intro->Start();
    return intro;
  }
  void TapCall() {
    Platform::PointerEventData data({});
    context->LocationHierarchy->Ui->CallButton->PointerUp.Raise(data);
  }
  float CoverAlpha() const { return context->LocationHierarchy->Ui->DisabledCallButton->Color().a; }

  std::shared_ptr<GameCountersProvider> counters;
  Platform::Ref<Platform::GameObject> cameraObject;
  std::shared_ptr<MainCamera> mainCamera;
  std::shared_ptr<VideoCallContext> context;
};

TEST_F(VideoCallStagesTest,
       TheActivationMessageFadesTheCoverOverItsDurationAndOnlyThenTheButtonCalls) {
  const auto intro = StartIntro();
  EXPECT_FALSE(context->LocationHierarchy->Ui->HintHand->ActiveSelf());
  TapCall();
  EXPECT_EQ(context->Stage, intro);  // before the message a tap does nothing

  intro->HandleMessageSent("ShowHint");
  EXPECT_TRUE(context->LocationHierarchy->Ui->HintHand->ActiveSelf());
  intro->HandleMessageSent("ActivateCallButton:2.5");
  StepSeconds(1.25f);
  EXPECT_GT(CoverAlpha(), 0.0f);
  EXPECT_LT(CoverAlpha(), 1.0f);
  EXPECT_FALSE(intro->CallButtonActivated());
  TapCall();
  EXPECT_EQ(context->Stage, intro);
  StepSeconds(1.3f);
  EXPECT_TRUE(intro->CallButtonActivated());
  EXPECT_FALSE(context->LocationHierarchy->Ui->DisabledCallButton->Enabled());
  TapCall();
  EXPECT_TRUE(std::dynamic_pointer_cast<ZoomVideoCallStage>(context->Stage));
  EXPECT_FALSE(context->LocationHierarchy->Ui->HintHand->ActiveSelf());
}

TEST_F(VideoCallStagesTest, ZeroActivatesAtOnceAndAMessageWithoutANumberDoesNothing) {
  auto intro = StartIntro();
  for (const char* message : {"ActivateCallButton", "ActivateCallButton:", "ActivateCallButton:x"})
    intro->HandleMessageSent(message);
  StepSeconds(3.0f);
  EXPECT_FALSE(intro->CallButtonActivated());
  EXPECT_EQ(CoverAlpha(), 1.0f);
  intro->HandleMessageSent("ActivateCallButton:0");
  EXPECT_TRUE(intro->CallButtonActivated());
}

TEST_F(VideoCallStagesTest, TheZoomMovesTheCameraInOneSecondAndLeavingDuringItPutsItBack) {
  auto header = Platform::ScriptableObject::CreateInstance<MiniGameHeaderDescription>();
  header->miniGameType = MiniGameType::VideoCall;
  header->MiniGameName = "VideoCall";
  auto controller = std::make_shared<VideoCallController>(header);
  int exits = 0;
  auto exit = controller->Exit().Subscribe([&exits] { ++exits; });
  controller->Initialize();  // no description: logged, back to the hub
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(ExpectLog("The video call has no description", Platform::LogType::Error));
  EXPECT_EQ(counters->GetCounterValue("VideoCall", "Start"), 0);

  // The zoom on the controller's own context, left half way.
  const auto ctx = controller->Context();
  ASSERT_TRUE(ctx);
  ctx->LocationHierarchy = context->LocationHierarchy;
  auto zoom = std::make_shared<ZoomVideoCallStage>(ctx);
  ctx->Stage = zoom;
  zoom->Start();
  StepSeconds(1.05f);
  EXPECT_NEAR(mainCamera->GetOrthographicSize(), 2.0f, 1e-3f);
  const auto at = cameraObject->Transform()->Position();
  EXPECT_NEAR(at.x, 2.88f, 1e-3f);
  EXPECT_NEAR(at.y, 0.45f, 1e-3f);
  EXPECT_NEAR(at.z, -15.0f, 1e-3f);

  auto again = std::make_shared<ZoomVideoCallStage>(ctx);
  zoom->StartStage(again);
  mainCamera->Reset();
  mainCamera->SetOrthographicSize(5);
  StepSeconds(0.5f);
  EXPECT_LT(mainCamera->GetOrthographicSize(), 5.0f);
  controller->Dispose();
  StepSeconds(0.6f);
  EXPECT_EQ(mainCamera->GetOrthographicSize(), 5.0f);
  EXPECT_EQ(cameraObject->Transform()->Position(), Platform::Vector3(0, 0, -10));
}

TEST_F(VideoCallStagesTest, ADescriptionWithoutAPlayableIntroLeadsBackToTheHubUnplayed) {
  auto description = Platform::ScriptableObject::CreateInstance<VideoCallDescription>();
  description->SetName("VideoCallDescription");
  ServiceContainer::Add<Quarn::Engine::IAssetProviderService>(
      "Permanent", std::make_shared<OneAssetProvider>(description));
  auto header = Platform::ScriptableObject::CreateInstance<MiniGameHeaderDescription>();
  header->miniGameType = MiniGameType::VideoCall;
  header->MiniGameName = "VideoCall";
  header->MiniGameDescription = Quarn::Engine::AssetReference<MiniGameDescription>(
      "Assets/AssetBundle/Wordvale/VideoCall/VideoCallDescription.asset", "", "wqk-videocall");
  auto controller = std::make_shared<VideoCallController>(header);
  int exits = 0;
  auto exit = controller->Exit().Subscribe([&exits] { ++exits; });
  controller->Initialize();
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(ExpectLog("The video call has no intro conversation (VideoCallDescription",
                        Platform::LogType::Error));
  EXPECT_EQ(counters->GetCounterValue("VideoCall", "Start"), 0);
  EXPECT_FALSE(controller->Context()->Stage);
  controller->Dispose();
  ServiceContainer::Dispose("Permanent");
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
