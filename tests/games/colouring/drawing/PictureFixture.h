#pragma once
// The picture view's fixture: the colouring state running as a learning-plan sub-state over the
// real asset manager, account and save, its game bundle packed by the test (the configuration
// and the game root, whose orthographic camera looks from depth -10), a picture template built
// here as the content authors one, the toolbar view, and a scripted pointer.
//
// The picture's drawing box is 10 x 8 around the origin; its layers stand side by side, each a
// PaintSpotLayer: a 2 x 2 contour square whose centre is the layer's only contour point, so a
// tap on the square paints the layer and it completes 0.25 s after the finger is lifted. The
// frame (_completeBounds) is 6 x 4 around (1, 1). The character's animator has the "Complete"
// and "Idle" triggers and no state that consumes them; the completed background holds one
// sprite, the picture one particle system.

#include <memory>
#include <string>
#include <vector>

#include "games/colouring/drawing/ArtgameDrawingController.h"
#include "games/colouring/drawing/ArtgameDrawingInformer.h"
#include "games/colouring/drawing/ArtgameDrawingView.h"
#include "games/colouring/layers/ArtgameDrawingLayerComponent.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "shell/app/states/AppStateBase.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Platform {
class Animator;
class BoxCollider2D;
class Camera;
class ParticleSystem;
class RectTransform;
class ScrollRect;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::App::Artgame {
class ArtgameController;
class ArtgameGameState;
class ArtgameInformer;
}  // namespace Velmoor::App::Artgame

namespace Velmoor::App::Artgame::Testing {

using Platform::Ref;
using Platform::Vector2;

// A layer whose contour is the centre of its square: painting it there completes the layer.
class PaintSpotLayer final : public ArtgameDrawingLayerComponent {
 public:
  void Initialize(IArtgameDrawingLayerHost* drawingInformer, int layerIndex,
                  int indexAfterCompletion) override;
};

struct PictureSpec {
  int layers = 2;
  // Indexes into the layers, in completed order; empty: the hierarchy order.
  std::vector<int> layerOrder{};
  float startDelay = 0.0f;
  bool character = true;
  bool completeBounds = true;
};

class ArtgamePictureTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 protected:
  static constexpr int kContourLayer = 9;
  static constexpr const char* kPicture = "Cat";

  void SetUp() override;
  void TearDown() override;

  // The app's root UI, as its entry scene holds it.
  void AddRootUi();
  // The colouring state started on its real save, with the game root and its controller.
  void StartGame();
  void StopGame();
  // The picture template, cloned for one use (inactive until built).
  void BuildPicture(const PictureSpec& spec = {});
  // The visit as the gallery opens it: the controller, the toolbar with `colors`, StartDrawing.
  void Enter(bool fromStart, std::vector<Platform::Color> colors = DefaultColors());
  static std::vector<Platform::Color> DefaultColors();

  // Until the toolbar's routine has added every pencil and chosen the one drawn for layer 0.
  void WaitForPencils();
  // The centre of layer i's contour square.
  static Vector2 Spot(int layer);
  Vector2 Screen(const Vector2& world) const;
  // A tap at the world point (press, a frame, release, a frame).
  void Tap(const Vector2& world);
  // A tap on the layer's square, then the completion delay.
  void Paint(int layer);
  // The picture's record in the save, created when missing.
  std::shared_ptr<ArtgameLevelData> Record() const;
  // The save as stored in the file, read back into a fresh record of the picture.
  std::shared_ptr<ArtgameLevelData> StoredRecord() const;
  // A saved drawing: two blue strokes on the spot of each of the first `layers` layers.
  void SaveDrawing(int layers, bool completed);
  Ref<ArtgameDrawingLayerComponent> Layer(int index) const { return layers_.at(index); }

  std::shared_ptr<Platform::ScriptedPointerInput> pointer;
  std::shared_ptr<AppStateMachine> machine;
  std::shared_ptr<ArtgameGameState> state;
  Ref<Platform::Camera> camera;
  Ref<ArtgameInformer> gameRoot;
  std::shared_ptr<ArtgameController> game;

  Ref<Platform::GameObject> picture;
  Ref<ArtgameDrawingInformer> informer;
  Ref<Platform::BoxCollider2D> bounds;
  Ref<Platform::BoxCollider2D> frame;
  Ref<Platform::GameObject> completedBackground;
  Ref<Platform::SpriteRenderer> completedSprite;
  Ref<Platform::SpriteRenderer> thumbnailBackground;
  Ref<Platform::Animator> character;
  Ref<Platform::ParticleSystem> sparkles;

  // Set before Enter: the toolbar gets a scrolling column 200 high whose items, 100 high and
  // each with a bump, are made as the pencils are added (as the template's list binding does).
  bool withPencilList = false;
  Ref<Platform::ScrollRect> pencilScroll;
  std::vector<Ref<Platform::RectTransform>> pencilItems;

  std::shared_ptr<ArtgameDrawingController> controller;
  Ref<ArtgameDrawingView> toolbar;
  int completeCalls = 0;
  int exitCalls = 0;

 private:
  void AddPencilList(const Ref<Platform::GameObject>& viewObject);

  std::vector<Ref<ArtgameDrawingLayerComponent>> layers_;
  Base::Subscription pencilAdded_;
};

}  // namespace Velmoor::App::Artgame::Testing
