#pragma once
// A colouring layer on the headless engine, as a picture holds it: a picture root with its
// drawing box, a layer whose contour is a 2D band on the contour physics layer with coverage
// points along its middle line (as the derived layers fill theirs), a fake picture view, an
// orthographic camera, a sound player, and a scripted finger that drags along world points.

#include <memory>
#include <string>
#include <vector>

#include "framework/engine/sound/AudioInfo.h"
#include "games/colouring/data/ArtgameLevelData.h"
#include "games/colouring/layers/ArtgameDrawingLayerComponent.h"
#include "games/colouring/layers/IArtgameDrawingLayerHost.h"
#include "platform/engine/math/Vector2.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/events/ScriptedPointerInput.h"

namespace Platform {
class AudioClip;
class BoxCollider2D;
class Camera;
class MeshRenderer;
}  // namespace Platform
namespace Quarn::Sound {
class AudioClipSound;
}

namespace Velmoor::App::Artgame::Testing {

using Polyline = std::vector<Platform::Vector2>;

// A saved stroke.
inline LineData SavedLine(const ColorSerializer& color,
                          std::vector<Vector2ShortSerializer> points = {}) {
  LineData line;
  line.Color = color;
  line.Points = std::move(points);
  return line;
}

// The picture view as the layers see it; it records the camera moves asked of it.
class FakeDrawingView final : public IArtgameDrawingLayerHost {
 public:
  struct Zoom {
    bool toRectangle = false;
    Platform::Vector2 bottomLeft, topRight;
    float orthoSize = 0.0f;
    Platform::Vector3 position;
    float duration = 0.0f;
  };

  Platform::Ref<Platform::Camera> Camera() const override { return camera; }
  Common::StrokeSettings Settings() const override { return settings; }
  Platform::Ref<Quarn::Sound::Sound> DrawSound() const override { return drawSound; }
  Platform::Ref<Platform::BoxCollider2D> BoundsCollider() const override { return bounds; }
  bool IsEraseMode() const override { return eraseMode; }
  float StartDelay() const override { return startDelay; }
  const Quarn::Sound::AudioInfo& StartSoundInfo() const override { return startSoundInfo; }
  Platform::Vector2 Position() const override { return position; }
  Platform::Vector3 CameraInitialPosition() const override { return cameraPosition; }
  float CameraOrthoSize() const override { return cameraSize; }
  void StartZoom(const Platform::Vector2& bottomLeft, const Platform::Vector2& topRight,
                 float duration, std::function<void()>) override {
    Zoom zoom;
    zoom.toRectangle = true;
    zoom.bottomLeft = bottomLeft;
    zoom.topRight = topRight;
    zoom.duration = duration;
    zooms.push_back(zoom);
  }
  void StartZoom(float orthoSize, const Platform::Vector3& at, float duration,
                 std::function<void()>) override {
    Zoom zoom;
    zoom.orthoSize = orthoSize;
    zoom.position = at;
    zoom.duration = duration;
    zooms.push_back(zoom);
  }

  Platform::Ref<Platform::Camera> camera;
  Common::StrokeSettings settings;
  Platform::Ref<Quarn::Sound::Sound> drawSound;
  Platform::Ref<Platform::BoxCollider2D> bounds;
  bool eraseMode = false;
  float startDelay = 0.0f;
  Quarn::Sound::AudioInfo startSoundInfo;
  Platform::Vector2 position;
  Platform::Vector3 cameraPosition{0.0f, 0.0f, -10.0f};
  float cameraSize = 5.0f;
  std::vector<Zoom> zooms;
};

// The base layer with straight contours, filled the way the line layer fills its coverage.
class ContourLayer : public ArtgameDrawingLayerComponent {
 public:
  using ArtgameDrawingLayerComponent::CreatePointsFromCurve;
  using ArtgameDrawingLayerComponent::ErasingLayersOf;
  using ArtgameDrawingLayerComponent::GenerateDrawedLines;
  using ArtgameDrawingLayerComponent::GetLineSegments;

  std::vector<Polyline> contours;

 protected:
  void CreateDrawingSiloutte() override;
};

class DrawingLayerTest : public Platform::Testing::EngineTest {
 protected:
  static constexpr int kContourLayer = 8;
  // The contour band: y from 0.5 to 1.5, x from -3 to 3; 25 coverage points along y = 1.
  static inline const Polyline kContour{{-3, 1}, {3, 1}};

  struct LayerSpec {
    float coef = 0.5f;
    float delay = 0.5f;
    int layerIndex = 0;
    int indexAfterCompletion = 0;
  };

  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // A layer under the picture, initialised with the fake view (not active yet).
  Platform::Ref<ContourLayer> AddLayer(const LayerSpec& spec);
  Platform::Ref<ContourLayer> AddLayer() { return AddLayer(LayerSpec{}); }
  // AddLayer, a red pencil and drawing mode.
  Platform::Ref<ContourLayer> StartLayer(const LayerSpec& spec);
  Platform::Ref<ContourLayer> StartLayer() { return StartLayer(LayerSpec{}); }

  Platform::Vector2 Screen(const Platform::Vector2& world) const;
  void Press(const Platform::Vector2& world);
  void MoveTo(const Platform::Vector2& world);
  void Release();
  void Tap(const Platform::Vector2& world);
  // Press at the first point, one frame per `step` world units along the polyline, release at the
  // last one unless `release` is false.
  void Drag(const Polyline& points, float step = 0.2f, bool release = true);

  // A silent clip of that length and a sound asset playing it.
  static Platform::Ref<Quarn::Sound::AudioClipSound> SoundOf(float seconds, std::string name);
  static int QuadCount(const Platform::Ref<Platform::MeshRenderer>& renderer);

  FakeDrawingView view;
  std::shared_ptr<Platform::ScriptedPointerInput> pointer;
  Platform::Ref<Platform::Camera> camera;
  Platform::Ref<Platform::GameObject> picture;
  Platform::Ref<Platform::Material> maskMaterial, pointMaterial, eraseMaterial;
};

}  // namespace Velmoor::App::Artgame::Testing
