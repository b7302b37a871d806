// A headless frame of a game-sized scene on the default renderer off-screen (OpenGL ES on Mesa's
// software rasteriser): 2,000 sprites over four sorting layers, 1,000 UI images in panels (half
// of them in grid layouts), 300 tweens moving sprites and images, 50 physics bodies falling onto
// a floor and one pointer dragging an image across the screen. The frame's time is reported in
// two parts: what the frame does before it draws (input, events, physics, scripts, tweens,
// layout) as "update_ms", and the render phase (gathering, batching and drawing) as "draw_ms".

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/backend/sdl/Backend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "platform/ui/events/StandaloneInputModule.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace {

using namespace Platform;
using Clock = std::chrono::steady_clock;

// Builds one scene on an engine with an off-screen backend and ticks it at a fixed step, splitting
// each frame's time in two. The GameScene constructor creates all the objects, runs ten warm-up
// frames and then hooks the Layout and Render phases. Each Frame call moves the scripted pointer
// and ticks the engine, during which the hooks write drawStart and drawEnd. The benchmark reads
// those two times after Frame returns, counts the gap between them as drawing and the rest of the
// frame as update.
constexpr int kSceneWidth = 1280;
constexpr int kSceneHeight = 720;
constexpr int kSceneSprites = 2000;
// Shared out over ten panels by integer division, so the total is exact only for a multiple of
// ten.
constexpr int kSceneImages = 1000;
// Half of these move sprites and half recolour images. Each half is an integer division, so an odd
// count would lose one tween.
constexpr int kSceneTweens = 300;
constexpr int kSceneBodies = 50;

// Follows the pointer while it is dragged.
class Draggable : public MonoBehaviour, public IDragHandler {
 public:
  // Adds the pointer's movement to the anchored position unscaled. That keeps the handle under the
  // pointer as long as one canvas unit is one pixel; the canvas below gets no scaling component.
  void OnDrag(PointerEventData& data) override {
    Ref<RectTransform> rect = Transform().As<RectTransform>();
    rect->SetAnchoredPosition(rect->AnchoredPosition() + data.Delta());
  }
};

// Owns the engine, the backend and references to the objects that the tweens pick from. The engine
// is the first member, so it exists before the constructor's body creates objects and is destroyed
// after every other member has let go of its references.
struct GameScene {
  GameScene() {
    App::RegisterModules();
    // The two pictures below are loaded by paths relative to this root, so it has to be set before
    // them.
    Resources::SetRoot(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources");
    Sdl::BackendOptions options;
    options.offscreen = true;
    options.width = kSceneWidth;
    options.height = kSceneHeight;
    backend = std::make_unique<Sdl::Backend>(options);
    SortingLayer::Define({"Background", "Default", "Characters", "Foreground"});
    const Ref<Sprite> pictures[] = {Resources::Load<Sprite>("Sampler/Star"),
                                    Resources::Load<Sprite>("Sampler/Circle")};

    Ref<GameObject> cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    Ref<Camera> camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // Half the view's height: 10 units show from top to bottom and, at 1280 by 720, about 17.8
    // across. The sprites' centres start within 8 units sideways and 4.5 up or down, so they start
    // in view.
    camera->SetOrthographicSize(5);
    cameraObject->Transform()->SetPosition({0, 0, -10});

    const char* layers[] = {"Background", "Default", "Characters", "Foreground"};
    for (int i = 0; i < kSceneSprites; ++i) {
      Ref<GameObject> object = GameObject::Create("Sprite");
      Ref<SpriteRenderer> sprite = object->AddComponent<SpriteRenderer>();
      sprite->SetSprite(pictures[i % 2]);
      // The layer index also fixes the picture, as i % 4 decides i % 2: the first and third layers
      // hold only stars, the second and fourth only circles, 500 sprites each. Within a layer the
      // seven sorting orders are mixed.
      sprite->SetSortingLayerName(layers[i % 4]);
      sprite->SetSortingOrder(i % 7);
      sprite->SetColor(Color(0.5f + 0.5f * std::sin(i * 0.37f), 0.6f, 0.9f, 0.8f));
      object->Transform()->SetLocalScale({0.3f, 0.3f, 1});
      object->Transform()->SetPosition({8.0f * std::sin(i * 1.3f), 4.5f * std::cos(i * 0.7f), 0});
      sprites.push_back(object->Transform());
    }

    Ref<GameObject> floor = GameObject::Create("Floor");
    floor->Transform()->SetPosition({0, -5, 0});
    // The floor's centre is at y -5 and it is 1 high, so its top lies at -4.5. It gets no
    // Rigidbody2D, so it stays put while the balls land on it.
    floor->AddComponent<BoxCollider2D>()->SetSize({40, 1});
    for (int i = 0; i < kSceneBodies; ++i) {
      Ref<GameObject> ball = GameObject::Create("Ball");
      // Balls start from x -6 to 6.25 at five heights between 2 and 4, so they don't all land at
      // once. For i = 7 the place is (-4.25, 3).
      ball->Transform()->SetPosition({-6.0f + 0.25f * i, 2.0f + 0.5f * (i % 5), 0});
      ball->AddComponent<CircleCollider2D>();
      ball->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
      ball->AddComponent<SpriteRenderer>()->SetSprite(pictures[1]);
    }

    Ref<GameObject> events = GameObject::Create("EventSystem");
    events->AddComponent<EventSystem>();
    events->AddComponent<StandaloneInputModule>();
    // Shared between Input, which reads it, and this scene, whose Frame moves it. It must be set
    // before the first Frame call.
    pointer = std::make_shared<ScriptedPointerInput>();
    Input::SetSource(pointer);

    Ref<GameObject> canvasObject = GameObject::Create("Canvas", true);
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<GraphicRaycaster>();
    constexpr int kPanels = 10;
    for (int p = 0; p < kPanels; ++p) {
      Ref<GameObject> panel = GameObject::Create("Panel", true);
      panel->Transform()->SetParent(canvasObject->Transform(), false);
      Ref<RectTransform> panelRect = panel->Transform().As<RectTransform>();
      panelRect->SetSizeDelta({240, 300});
      // Even panels go to the lower row and odd ones to the upper: p = 3 gives x -175 and y 150.
      // Neighbours in a row are 230 apart but 240 wide, so they overlap by 10.
      panelRect->SetAnchoredPosition({-520.0f + 115.0f * p, 150.0f * ((p % 2) * 2 - 1)});
      if (p % 2 == 0) panel->AddComponent<GridLayoutGroup>()->SetCellSize({22, 28});
      for (int i = 0; i < kSceneImages / kPanels; ++i) {
        Ref<GameObject> object = GameObject::Create("Image", true);
        object->Transform()->SetParent(panel->Transform(), false);
        Ref<RectTransform> rect = object->Transform().As<RectTransform>();
        rect->SetSizeDelta({20, 20});
        // Ten columns by ten rows, placed by hand for the panels without a layout group. Image 37
        // is in column 7 of row 3, at (44, -56).
        rect->SetAnchoredPosition({-110.0f + 22.0f * (i % 10), -140.0f + 28.0f * (i / 10)});
        Ref<Image> image = object->AddComponent<Image>();
        // Every third image keeps no sprite, 34 of the 100 in a panel, so plain and textured
        // images alternate in drawing order.
        if (i % 3 != 0) image->SetSprite(pictures[i % 2]);
        images.push_back(rect);
      }
    }
    // Parented after the panels, which makes it the canvas's last sibling, above their images. The
    // press at the centre has to reach it for the drag to begin.
    Ref<GameObject> handle = GameObject::Create("Handle", true);
    handle->Transform()->SetParent(canvasObject->Transform(), false);
    handle->Transform().As<RectTransform>()->SetSizeDelta({120, 120});
    handle->AddComponent<Image>();
    handle->AddComponent<Draggable>();

    // Room for all 300 tweens and 50 more, reserved before the first is created.
    Tweens::SetTweensCapacity(kSceneTweens + 50, 50);
    for (int i = 0; i < kSceneTweens / 2; ++i) {
      // The largest product is 149 * 13 = 1937, below 2000, so the indices don't wrap and no
      // sprite gets two tweens.
      Ref<Transform> t = sprites[static_cast<std::size_t>(i * 13 % kSceneSprites)];
      // Read once, before the tween moves the sprite, so that the target is a fixed point. The
      // endless yoyo then swings between the two points, and the durations from 1 to 2.49 seconds
      // keep the sprites out of step.
      const Vector3 from = t->Position();
      Tweens::To([t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); },
                 from + Vector3(1.5f, 0.5f, 0), 1.0f + 0.01f * i)
          .SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < kSceneTweens / 2; ++i) {
      // Here the index does wrap, for example 143 * 7 = 1001 to image 1, but 7 and 1000 share no
      // factor, so the 150 images still differ.
      Ref<Image> image = images[static_cast<std::size_t>(i * 7 % kSceneImages)]->GetComponent<Image>();
      Tweens::To([image] { return image->Color(); }, [image](Color c) { image->SetColor(c); },
                 Color(1, 0.4f, 0.2f, 0.6f), 0.8f + 0.01f * i)
          .SetLoops(-1, LoopType::Yoyo);
    }

    // The drag starts on the handle at the screen's centre and circles from there.
    for (int i = 0; i < 5; ++i) Frame();
    // The warm-up frames have already moved the pointer about 49 pixels to the right, so the press
    // names the centre itself.
    pointer->Press({kSceneWidth / 2.0f, kSceneHeight / 2.0f});
    for (int i = 0; i < 5; ++i) Frame();

    Engine& engine = Engine::Current();
    // Hooked after the warm-up, so only later frames write the times. Both hooks capture this
    // scene and must be disposed before it goes.
    layoutDone = engine.AddPhaseHook(Phase::Layout, "bench", [this] { drawStart = Clock::now(); });
    drawn = engine.AddPhaseHook(Phase::Render, "bench", [this] { drawEnd = Clock::now(); });
  }
  // The hooks go first because they write into this object. The backend follows while the engine,
  // destroyed last as a member, is still there.
  ~GameScene() {
    drawn.Dispose();
    layoutDone.Dispose();
    backend.reset();
  }

  // A frame with the pointer a step further along its circle.
  void Frame() {
    ++frame;
    // Angle 0 is the screen's centre, and a full circle takes about 126 frames. Halfway round, the
    // pointer's y is 240 more than at the start.
    const float angle = frame * 0.05f;
    pointer->MoveTo({kSceneWidth / 2.0f + 200.0f * std::sin(angle),
                     kSceneHeight / 2.0f + 120.0f * (1.0f - std::cos(angle))});
    // The step is the same however long a frame really takes, so a slow machine simulates the same
    // motion per frame as a fast one.
    engine.Tick(1.0f / 60.0f);
  }

  Engine engine{
      {.persistentDataPath = std::filesystem::temp_directory_path() / "funvale-game-bench",
       .extensions = App::PlatformExtensions().Without({"Preferences"})}};
  std::unique_ptr<Sdl::Backend> backend;
  std::shared_ptr<ScriptedPointerInput> pointer;
  std::vector<Ref<Transform>> sprites;
  std::vector<Ref<RectTransform>> images;
  Base::Subscription layoutDone, drawn;
  Clock::time_point drawStart, drawEnd;
  int frame = 0;
};

// The scene is built outside the timed loop, so loading and warm-up don't count.
void BM_GameSceneFrame(benchmark::State& state) {
  GameScene scene;
  // The backend may be running another renderer than the one measured here, whose figures would be
  // misleading under this name.
  if (scene.backend->ActiveRenderer() != Sdl::RendererKind::Gl) {
    state.SkipWithError("OpenGL ES cannot start here");
    return;
  }
  double update = 0, draw = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    scene.Frame();
    const Clock::time_point end = Clock::now();
    const double drawing =
        std::chrono::duration<double, std::milli>(scene.drawEnd - scene.drawStart).count();
    draw += drawing;
    // All that isn't between the two hooks counts as update, including the pointer's move and
    // anything after the Render hook. A frame of 20 ms with 12 ms between the hooks adds 8 here.
    update += std::chrono::duration<double, std::milli>(end - start).count() - drawing;
  }
  // The sums are divided by the number of iterations, which makes both counters milliseconds per
  // frame.
  state.counters["update_ms"] = benchmark::Counter(update, benchmark::Counter::kAvgIterations);
  state.counters["draw_ms"] = benchmark::Counter(draw, benchmark::Counter::kAvgIterations);
  state.counters["items"] = scene.backend->LastFrameItems();
  state.counters["tweens"] = Tweens::TotalActiveTweens();
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
