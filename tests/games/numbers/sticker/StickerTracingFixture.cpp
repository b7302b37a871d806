/*
 * Sets up a number sticker in memory and drives it with made-up pointer events, so tracing can be
 * tested without a scene. SetUp prepares the screen, services, camera, templates, clips and level
 * data. A test then passes the result of BuildView to Start, which keeps the view and controller
 * that the pointer helpers, Mark and TearDown work on. Languages and level flags are changed
 * before Start, because it hands them to the controller. Input enters through the view's event
 * trigger, and results are read from the controller, the saved record, the completion counters and
 * the audio mix.
 */
#include "tests/games/numbers/sticker/StickerTracingFixture.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Numbers::TracingTesting {

namespace {

// These strings tie the two halves of SetUp together: an object or clip is stored in the
// provider's map under its path, and the configuration refers to it by the same path.
constexpr const char* kStroke = "Assets/AssetBundle/Numbers/Common/DrawLine.prefab";
constexpr const char* kDot = "Assets/AssetBundle/Numbers/Common/ControlPoint.prefab";
constexpr const char* kHand = "Assets/AssetBundle/Numbers/Common/MoveHand.prefab";
constexpr const char* kLine = "Assets/AssetBundle/Numbers/Common/ContourLine.prefab";
constexpr const char* kDotSound = "Assets/AssetBundle/Numbers/Common/Dot.wav";
constexpr const char* kEnglish = "Assets/AssetBundle/Numbers/English/Number.wav";
constexpr const char* kGerman = "Assets/AssetBundle/Numbers/Deutsch/Number.wav";
// Entries per language. Every entry of a language points to the same clip, so the tests can tell
// which language is spoken but not which number.
constexpr int kNumberSounds = 40;

}  // namespace

void StickerTracingTest::SetUpTestSuite() {
  ::Velmoor::App::Testing::RegisterTestModules();
  Velmoor::Testing::RegisterMapAssetProvider();
}

// Repeats one sample value at 1000 frames per second. The frame count is cut to a whole number:
// 0.5 s gives 500 frames and 0.1 s gives 100.
Ref<Platform::AudioClip> StickerTracingTest::ConstantClip(float seconds, float value) {
  constexpr int kRate = 1000;
  const int frames = static_cast<int>(seconds * kRate);
  Ref<Platform::AudioClip> clip = Platform::AudioClip::Create("Constant", frames, 1, kRate);
  clip->SetData(std::vector<float>(static_cast<std::size_t>(frames), value), 0);
  return clip;
}

float StickerTracingTest::Heard() {
  // Starting at -1 keeps a mix that wrote nothing apart from real silence, which reads 0.
  std::vector<float> out(1, -1.0f);
  Platform::AudioEngine::Mix(out, 1, 1, 1000);
  return out[0];
}

void StickerTracingTest::SetUp() {
  EngineTest::SetUp();
  // A fixed resolution keeps the world-to-screen conversion in Event repeatable: a half-height of
  // 5 spreads 1080 pixels over 10 units, so 108 pixels per unit.
  Platform::Screen::SetResolution(1920, 1080, false);
  using Quarn::Service::ServiceContainer;
  // The provider must be registered before Start creates a controller. TearDown disposes this
  // layer, so the next test can add a fresh provider.
  assets = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                 std::make_shared<TracingStickerAssets>());
  records = std::make_shared<NumbersControllerInitArgs::DataController>();
  records->Initialize((TempFolder() / "numbers.json").string(), nullptr);

  camera = CreateWith<Platform::Camera>("NumbersCamera");
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5.0f);
  camera->Transform()->SetPosition({0.0f, 0.0f, -10.0f});
  camera->GameObject()->AddComponent<Platform::AudioListener>();

  root = CreateWith<NumbersRootInformer>("NumbersRoot");
  root->NumbersCamera = camera;
  numbersAudio = CreateWith<Platform::AudioSource>("NumbersAudio", root->Transform());
  // No sound may start by itself, because tests read IsPlaying and the mixed value as signs that a
  // number was spoken.
  numbersAudio->SetPlayOnAwake(false);
  root->NumbersAudioSource = numbersAudio;
  root->DrawingAudioSource = CreateWith<Platform::AudioSource>("DrawingAudio", root->Transform());

  // Templates parked off screen.
  auto stroke = CreateWith<Platform::ParticleSystem>("DrawLine");
  // With emission off as well, the template produces no particles of its own that could be
  // mistaken for stroke points.
  stroke->Main().playOnAwake = false;
  stroke->Emission().enabled = false;
  stroke->Transform()->SetPosition({100.0f, 100.0f, 0.0f});
  assets->Assets[kStroke] = stroke->GameObject();
  auto dot = CreateObject("ControlPoint");
  dot->Transform()->SetPosition({100.0f, 100.0f, 0.0f});
  assets->Assets[kDot] = dot;
  auto hand = CreateObject("MoveHand");
  CreateObject("Hand", hand->Transform());
  assets->Assets[kHand] = hand;
  general.DrawingParticlesPrefab = TemplateReference(kStroke);
  general.ControlPointPrefab = TemplateReference(kDot);
  general.MoveHandPrefab = TemplateReference(kHand);
  // The contour and highlight lines share one template.
  auto line = CreateWith<Platform::LineRenderer>("ContourLine");
  line->Transform()->SetPosition({100.0f, 100.0f, 0.0f});
  assets->Assets[kLine] = line->GameObject();
  general.CountourLinePrefab = TemplateReference(kLine);
  general.HighlightLinePrefab = TemplateReference(kLine);

  // The three levels are powers of two, so sums are exact and tests can compare with EXPECT_EQ:
  // the dot with English gives 0.125 + 0.25 = 0.375, and the dot with German would give 0.625.
  assets->Assets[kDotSound] = ConstantClip(0.1f, 0.125f);
  assets->Assets[kEnglish] = ConstantClip(0.5f, 0.25f);
  assets->Assets[kGerman] = ConstantClip(0.5f, 0.5f);
  bundle = Platform::Object::CreateAsset<NumbersContentBundleConfig>();
  bundle->ControlPointCompletedSound = AudioReference(kDotSound);
  NumbersContentLocalizedSounds english{"English", {}}, german{"Deutsch", {}};
  for (int i = 0; i < kNumberSounds; ++i) {
    english.NumberSounds.emplace_back(kEnglish);
    german.NumberSounds.emplace_back(kGerman);
  }
  bundle->NumberSounds = {english, german};

  level = Platform::Object::CreateAsset<NumbersLevel>();
  level->_id = kLevelId;
  level->ShowMarkerArrowTip = false;
  level->ShowHandTip = false;
  // Strokes are pure blue, so the red expected of a broken stroke can't be the normal drawing
  // colour.
  level->LevelSettings.DrawingColor = {0.0f, 0.0f, 1.0f, 1.0f};
  level->LevelSettings.DrawCountourColor = {0.0f, 1.0f, 0.0f, 1.0f};
  NumbersLevelObject object;
  object.ID = kStickerId;
  level->Objects.push_back(object);
}

void StickerTracingTest::TearDown() {
  // Checked before the teardown steps, so it covers the errors logged by the test itself.
  EXPECT_TRUE(ExpectNoErrors());
  // The controller is closed while its services still exist. Only the current one is known here; a
  // test that starts several must close the earlier ones itself.
  if (sticker) sticker->Close();
  sticker.reset();
  using Quarn::Service::ServiceContainer;
  if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  assets.reset();
  EngineTest::TearDown();
}

// Builds the view with its parts wired by hand into the informer's fields. All outlines share the
// one contour and differ in their dot offsets and direction, so several outlines lie on top of
// each other.
Ref<NumbersStickerInformer> StickerTracingTest::BuildView(std::vector<OutlineSpec> outlines,
                                                          float side) {
  // Stroke points are taken at z = 1, where the sticker lies.
  auto object = CreateObject("Sticker");
  object->Transform()->SetPosition({0.0f, 0.0f, 1.0f});
  auto informer = object->AddComponent<NumbersStickerInformer>();
  informer->_eventTrigger = object->AddComponent<Platform::EventTrigger>();
  const float h = side / 2.0f;
  auto contour = CreateWith<Platform::BezierCurve>("Contour", object->Transform());
  // Corners run counter-clockwise from the bottom left. With side 4, h is 2 and the closed length
  // 16, so offset 0.25 falls on (2, -2), or on (-2, 2) when the direction is inverted.
  contour->SetPoints(
      {{{-h, -h, 0}, {}, {}}, {{h, -h, 0}, {}, {}}, {{h, h, 0}, {}, {}}, {{-h, h, 0}, {}, {}}});
  contour->SetClosed(true);
  informer->_contour = contour;
  informer->_drawingPanel = CreateObject("DrawingPanel", object->Transform())->Transform();
  informer->_visualGameObject = CreateObject("Visual", object->Transform());
  informer->_background = CreateObject("Background", object->Transform());
  auto silhouette = CreateWith<Platform::PolygonCollider2D>("Silhouette", object->Transform());
  silhouette->SetPoints({{-h, -h}, {h, -h}, {h, h}, {-h, h}});
  informer->_silhouetteCollider2D = silhouette;
  informer->_backgroundLinesSpriteRenderer =
      CreateWith<Platform::SpriteRenderer>("BackgroundLines", object->Transform());
  informer->_backgroundConfig._linesMaterial = Platform::Object::CreateAsset<Platform::Material>();
  // An empty list would leave the sticker without outlines; each spec adds one, in the order they
  // are traced.
  for (const OutlineSpec& spec : outlines) {
    StickerOutlineConfig outline;
    outline._controlPointOffsets = spec.offsets;
    outline._invertDrawingDirection = spec.inverted;
    informer->_stickerOulines.push_back(outline);
  }
  return informer;
}

// Creates and initialises a controller for the view and replaces the fixture's current pair. It
// doesn't close a previous controller, so a test that needs a clean restart closes the old one
// first. Saved marks must already be in the record, since restoring happens during this call.
std::shared_ptr<NumbersStickerController> StickerTracingTest::Start(
    const Ref<NumbersStickerInformer>& stickerView) {
  view = stickerView;
  NumbersControllerInitArgs args(nullptr, root, level, general, {}, nullptr, {}, records, bundle,
                                 difficulty, languages);
  sticker = std::make_shared<NumbersStickerController>(view);
  const auto data = records->Get(kLevelId);
  sticker->Init(
      args, level->Objects.front(), root, [](NumbersStickerController&) {},
      [this](NumbersStickerController&, bool animated) {
        // The counter and the list grow together, one entry per completion, so the flag of the nth
        // completion is at index n - 1.
        ++completions;
        completionsAnimated.push_back(animated);
      },
      [data](NumbersStickerController& s, const std::vector<std::int32_t>& list) {
        // Marks reach the level data through this callback, and Record reads them back from the
        // same item.
        data->UpdateStickerControlPointList(s.LevelObjectId(), list);
      },
      [] { return false; });
  sticker->SetMaximized(true);
  sticker->SetEnableDrawing(true);
  return sticker;
}

// Returns a reference into the level data, so a test can also write saved state through it before
// Start. Fetch it again after the sticker data list is reset.
NumbersLevelStickerData& StickerTracingTest::Record() const {
  return records->Get(kLevelId)->Item(kStickerId);
}

namespace {

// Converts a world point to the screen position a pointer would report. Depth 0 is fine although
// the sticker lies at z = 1, because an orthographic camera shows both at the same screen x and y.
std::shared_ptr<Platform::PointerEventData> Event(const Ref<Platform::Camera>& camera,
                                                  const Vector2& world, int pointerId) {
  auto data = std::make_shared<Platform::PointerEventData>(nullptr);
  data->SetPointerId(pointerId);
  const auto screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
  data->SetPosition({screen.x, screen.y});
  return data;
}

}  // namespace

// Needs a view from Start. The pointer helpers call the trigger directly, so no hit test decides
// whether the point lies on the sticker.
void StickerTracingTest::Press(const Vector2& world, int pointerId) {
  view->_eventTrigger->OnPointerDown(*Event(camera, world, pointerId));
}
void StickerTracingTest::MoveTo(const Vector2& world, int pointerId) {
  view->_eventTrigger->OnDrag(*Event(camera, world, pointerId));
}
void StickerTracingTest::Release(const Vector2& world, int pointerId) {
  view->_eventTrigger->OnPointerUp(*Event(camera, world, pointerId));
}

// Starts 4 units to the right of the default square's edge at x = 2. With release false the stroke
// stays open, so a test can look at the counting done before the pointer goes up.
void StickerTracingTest::StrokeAway(bool release) {
  Press({6.0f, 4.0f});
  MoveTo({6.5f, 4.0f});
  if (release) Release({6.5f, 4.0f});
}

// Both ends are included, and a range with last below first marks nothing. This changes only the
// points' states; tests follow it with a stroke so that the controller counts them.
void StickerTracingTest::Mark(int first, int last) {
  for (int i = first; i <= last; ++i)
    sticker->ControlPoints()[static_cast<std::size_t>(i)]->SetState(DrawPointState::Marked);
}

}  // namespace Velmoor::App::Numbers::TracingTesting
