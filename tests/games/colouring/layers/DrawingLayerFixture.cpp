/*
 * Builds the scene, input and sound that the colouring layer tests run in, and moves a scripted
 * finger through it. Types are registered per suite; after that each test gets a fresh camera,
 * sound player, picture and fake view, and the layers it adds hang under that picture and share
 * the view and the materials. Finger calls take world points, turn them into screen points through
 * the camera and step the engine after each pointer change. The pointer source is set globally, so
 * tear-down has to take it away again.
 */
#include "tests/games/colouring/layers/DrawingLayerFixture.h"

#include <algorithm>
#include <cmath>

#include "base/BaseTypes.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "games/colouring/ArtgameGameTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/assets/AssetTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Shader.h"
#include "platform/testing/SetField.h"
#include "platform/ui/events/Input.h"

namespace Velmoor::App::Artgame::Testing {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Testing::SetField;

// Fills the coverage lists once and returns early when they already hold points. The 6 long
// contour of the fixture gives 24 steps and so 25 points, where index 4 lies at x = -2.
void ContourLayer::CreateDrawingSiloutte() {
  if (!ContourPoints2DWorld().empty()) return;
  int total = 0;
  for (const Polyline& contour : contours) {
    // Points every 0.25 along each straight piece.
    Polyline points;
    for (std::size_t i = 1; i < contour.size(); ++i) {
      const Vector2 from = contour[i - 1], to = contour[i];
      const int n = static_cast<int>(std::round((to - from).Magnitude() / 0.25f));
      // Only the first piece adds its start point. Later pieces begin at step 1, because their
      // start is the end of the piece before and would be counted twice.
      for (int k = i == 1 ? 0 : 1; k <= n; ++k)
        points.push_back(from + (to - from) * (static_cast<float>(k) / static_cast<float>(n)));
    }
    total += static_cast<int>(points.size());
    // One unpainted flag per point, at the same indexes as the points. The size has to be read
    // before the points are moved away on the next line.
    ContourPoints2DWorldPainted().emplace_back(points.size(), false);
    ContourPoints2DWorld().push_back(std::move(points));
  }
  SetContourPointsTotalCount(total);
}

void DrawingLayerTest::SetUpTestSuite() {
  using namespace Base::Reflection;
  Registry& registry = Registry::Global();
  // The clones of the sound player's sources and of the contour template need the platform's
  // own declarations, which the module's registration does not make.
  Base::RegisterBaseTypes(registry);
  Platform::RegisterPlatformTypes(registry);
  Platform::RegisterAssetTypes(registry);
  Platform::RegisterRenderTypes(registry);
  Platform::RegisterAudioTypes(registry);
  Platform::RegisterPhysicsTypes(registry);
  RegisterArtgameGameTypes(registry);
  // The registry is global and outlives a suite, so a second suite in the same process must not
  // add the module again.
  if (registry.FindModule("Velmoor.Tests.ArtgameLayers") != nullptr) return;
  ModuleBuilder m =
      registry.AddModule({.fullName = "Velmoor.Tests.ArtgameLayers",
                          .references = {"Base", "Platform", "Artgame_Game_Assembly"}});
  m.Class<ContourLayer>("Velmoor.Tests.ArtgameLayers.ContourLayer")
      .Base<ArtgameDrawingLayerComponent>()
      .DefaultConstructor();
}

void DrawingLayerTest::SetUp() {
  EngineTest::SetUp();
  pointer = std::make_shared<Platform::ScriptedPointerInput>();
  Platform::Input::SetSource(pointer);

  auto cameraObject = CreateObject("GameCamera");
  cameraObject->SetTag("MainCamera");
  // This position and the size 5 below match the fake view's cameraPosition and cameraSize, which
  // a layer asks for when it zooms back.
  cameraObject->Transform()->SetPosition({0, 0, -10});
  camera = cameraObject->AddComponent<Platform::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5.0f);

  // The instance plays of the app's sound player.
  auto player = CreateObject("SoundPlayer");
  // Kept inactive until both source fields are set, so the player does not start up with them
  // empty.
  player->SetActive(false);
  auto prefab =
      CreateObject("Instance", player->Transform())->AddComponent<Platform::AudioSource>();
  prefab->SetPlayOnAwake(false);
  // Switched off on its own, so it stays inactive when the player above it is activated.
  prefab->GameObject()->SetActive(false);
  auto source = CreateObject("Default", player->Transform())->AddComponent<Platform::AudioSource>();
  source->SetPlayOnAwake(false);
  auto soundPlayer = player->AddComponent<Quarn::Sound::SoundPlayer>();
  SetField(soundPlayer, "_defaultAudioSource", source);
  SetField(soundPlayer, "_defaultAudioInstancePrefab", prefab);
  player->SetActive(true);

  maskMaterial = Platform::Material::Create(Platform::Shader::Find("Stencil/Fill"));
  pointMaterial = Platform::Material::Create(Platform::Shader::Find("Stencil/Stroke"));
  eraseMaterial = Platform::Material::Create(Platform::Shader::Find("Stencil/Stroke"));

  picture = CreateObject("Drawing");
  auto bounds =
      CreateObject("Bounds", picture->Transform())->AddComponent<Platform::BoxCollider2D>();
  // Centred on the origin, so its lower left corner is (-4, -3.5).
  bounds->SetSize({8, 7});
  // The view switches its drawing box off while a picture is coloured.
  bounds->SetEnabled(false);
  view.camera = camera;
  view.bounds = bounds;
  view.settings.MeshPointStep = 1.0f;
  view.drawSound = SoundOf(5.0f, "draw");
}

void DrawingLayerTest::TearDown() {
  // Checked while the engine is still up, and with EXPECT so that a failure does not skip the
  // clean-up below.
  EXPECT_TRUE(ExpectNoErrors());
  Platform::Input::SetSource(nullptr);
  EngineTest::TearDown();
}

// Everything the layer reads from its fields and contours is put in place before Initialize hands
// it the view. The layer gets a pointer to the fixture's own view, so later changes to that view
// reach it.
Ref<ContourLayer> DrawingLayerTest::AddLayer(const LayerSpec& spec) {
  auto object = CreateObject("Layer" + std::to_string(spec.layerIndex), picture->Transform());
  auto band = CreateObject("Contour", object->Transform());
  // The band's physics layer and the collision mask set below must name the same layer: number 8
  // here, bit 8 in the mask.
  band->SetLayer(kContourLayer);
  band->Transform()->SetPosition({0, 1, 0});
  band->AddComponent<Platform::BoxCollider2D>()->SetSize({6, 1});
  auto layer = object->AddComponent<ContourLayer>();
  layer->contours = {kContour};
  SetField(layer, "_pointMaterial", pointMaterial);
  SetField(layer, "_maskMaterial", maskMaterial);
  SetField(layer, "_eraseLineMaterial", eraseMaterial);
  SetField(layer, "_width", 0.5f);
  SetField(layer, "_contourCollisionLayerMask", std::int32_t{1 << kContourLayer});
  SetField(layer, "_delayAfterCompletion", spec.delay);
  SetField(layer, "_drawingCompleteLengthCoef", spec.coef);
  // The fades between the two orders last one second, so tests step 1.1 seconds to get past their
  // end.
  SetField(layer, "_toCompleteDuration", 1.0f);
  SetField(layer, "_toDrawingDuration", 1.0f);
  layer->Initialize(&view, spec.layerIndex, spec.indexAfterCompletion);
  return layer;
}

Ref<ContourLayer> DrawingLayerTest::StartLayer(const LayerSpec& spec) {
  auto layer = AddLayer(spec);
  layer->SetCurrentDrawColor({1, 0, 0, 1});
  // Null means that no layer was active before this one. The colour is set first, and one frame
  // passes before the test goes on.
  layer->ActivateDrawingMode(nullptr);
  Step();
  return layer;
}

// Goes through the camera as it stands now, so the same world point gives another screen point
// once the camera has moved or zoomed.
Vector2 DrawingLayerTest::Screen(const Vector2& world) const {
  const Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
  return {screen.x, screen.y};
}

void DrawingLayerTest::Press(const Vector2& world) {
  pointer->Press(Screen(world));
  Step();
}

void DrawingLayerTest::MoveTo(const Vector2& world) {
  pointer->MoveTo(Screen(world));
  Step();
}

void DrawingLayerTest::Release() {
  pointer->Release();
  Step();
}

// Takes two frames, one with the finger down and one with it lifted.
void DrawingLayerTest::Tap(const Vector2& world) {
  Press(world);
  Release();
}

// Each piece is split into equal moves no longer than the step: 1.5 at a step of 0.2 is 7.5, so 8
// moves of 0.1875. A repeated point still takes one frame. The polyline must hold at least one
// point.
void DrawingLayerTest::Drag(const Polyline& points, float step, bool release) {
  Press(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vector2 from = points[i - 1], to = points[i];
    const int moves = std::max(1, static_cast<int>(std::ceil((to - from).Magnitude() / step)));
    for (int m = 1; m <= moves; ++m)
      MoveTo(from + (to - from) * (static_cast<float>(m) / static_cast<float>(moves)));
  }
  if (release) Release();
}

// At 1000 samples a second, 5 seconds become 5000 samples, and anything under a millisecond is cut
// off.
Ref<Quarn::Sound::AudioClipSound> DrawingLayerTest::SoundOf(float seconds, std::string name) {
  auto sound = Platform::ScriptableObject::CreateInstance<Quarn::Sound::AudioClipSound>();
  sound->Data = {
      Platform::AudioClip::Create(std::move(name), static_cast<int>(seconds * 1000.0f), 1, 1000),
      1.0f, 0.0f, false};
  return sound;
}

// Each stamp is a quad with four vertices of its own, so 1896 vertices are 474 stamps. The
// renderer needs a mesh filter that already has its mesh.
int DrawingLayerTest::QuadCount(const Ref<Platform::MeshRenderer>& renderer) {
  return renderer->GetComponent<Platform::MeshFilter>()->SharedMesh()->VertexCount() / 4;
}

}  // namespace Velmoor::App::Artgame::Testing
