#pragma once
// The fixture of the backend tests: a fresh engine with every module registered and an
// off-screen backend of 320 x 240 pixels drawing with SDL's renderer (a fixture for another
// renderer overrides RendererUnderTest), and builders for cameras, sprites and UI.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/backend/sdl/Backend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/canvas/Canvas.h"

namespace Platform::Testing {

class BackendTest : public EngineTest {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

  static void SetUpTestSuite() { App::RegisterModules(); }

  void SetUp() override {
    EngineTest::SetUp();
    Sdl::BackendOptions options;
    options.offscreen = true;
    options.width = kWidth;
    options.height = kHeight;
    options.renderer = RendererUnderTest();
    options.drawOnDemand = DrawOnDemand();
    backend_ = std::make_unique<Sdl::Backend>(options);
  }

  virtual Sdl::RendererKind RendererUnderTest() const { return Sdl::RendererKind::Sdl; }
  virtual bool DrawOnDemand() const { return false; }

  void TearDown() override {
    backend_.reset();
    EngineTest::TearDown();
  }

  Sdl::Backend& Backend() { return *backend_; }

  // Draws a frame and keeps its pixels.
  void Draw(int frames = 1) {
    Step(frames);
    KeepLastFrame();
  }
  // Keeps the pixels of the last frame drawn.
  void KeepLastFrame() {
    frame_ = backend_->ReadFrame();
    ASSERT_EQ(frame_.size(), static_cast<std::size_t>(kWidth * kHeight));
  }
  // A pixel of the last frame drawn, from the bottom-left as the engine counts.
  Color32 At(int x, int y) const {
    return frame_[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
  }
  // Pixels inside [x0, x1) x [y0, y1) that differ from `background`.
  int CountNot(Color32 background, int x0, int y0, int x1, int y1) const {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (!(At(x, y) == background)) ++count;
    return count;
  }

  // An orthographic camera showing 100 pixels a unit, cleared to `background`.
  Ref<Camera> MakeCamera(Color background = Color::Black()) {
    Ref<Camera> camera = CreateWith<Camera>("Camera");
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kHeight / 200.0f);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(background);
    camera->Transform()->SetPosition({0, 0, -10});
    return camera;
  }

  // A texture of one colour; `border` pixels around it in `edge` when given.
  static Ref<Texture2D> MakeTexture(int width, int height, Color fill, int border = 0,
                                    Color edge = Color::Black()) {
    Ref<Texture2D> texture = Object::CreateAsset<Texture2D>(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const bool inBorder =
            x < border || y < border || x >= width - border || y >= height - border;
        texture->SetPixel(x, y, inBorder ? edge : fill);
      }
    texture->Apply();
    return texture;
  }

  static Ref<Sprite> MakeSprite(const Ref<Texture2D>& texture, Vector4 border = {}) {
    return Sprite::Create(
        texture,
        Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
        {0.5f, 0.5f}, 100.0f, 0, SpriteMeshType::FullRect, border);
  }

  // A root overlay canvas over the whole screen.
  Ref<Canvas> MakeCanvas() { return CreateObject("Canvas", {}, true)->AddComponent<Canvas>(); }

  // A rect of `size` under `parent`, its centre `offset` from the parent's centre.
  Ref<RectTransform> MakeRect(std::string name, const Ref<Transform>& parent, Vector2 size,
                              Vector2 offset = {}) {
    Ref<RectTransform> rect =
        CreateObject(std::move(name), parent, true)->Transform().As<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
  }

 private:
  std::unique_ptr<Sdl::Backend> backend_;
  std::vector<Color32> frame_;
};

}  // namespace Platform::Testing
