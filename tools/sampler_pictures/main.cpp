// funvale_sampler_pictures <folder>: draws the sampler scene's small pictures (a nine-slice
// panel, a tile, a circle, a star and the digits 0 to 9) as PNGs, with the sprite settings
// beside them, and the digits' sprite asset, which number labels inline with <sprite=N>. The
// results are kept in content/Resources/Sampler/; run this again only to change them.

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct Rgba {
  std::uint8_t r, g, b, a;
};

using Shader = std::function<Rgba(float x, float y)>;

// Four samples a pixel along each axis smooth the edges.
bool Write(const std::filesystem::path& file, int width, int height, const Shader& shade) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  constexpr int kSamples = 4;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const Rgba c = shade(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples);
          const float alpha = c.a / 255.0f;
          r += c.r * alpha;
          g += c.g * alpha;
          b += c.b * alpha;
          a += alpha;
        }
      }
      std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
      p[0] = static_cast<std::uint8_t>(a > 0 ? std::lround(r / a) : 0);
      p[1] = static_cast<std::uint8_t>(a > 0 ? std::lround(g / a) : 0);
      p[2] = static_cast<std::uint8_t>(a > 0 ? std::lround(b / a) : 0);
      p[3] = static_cast<std::uint8_t>(std::lround(a / (kSamples * kSamples) * 255.0f));
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  const bool ok = png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr) != 0;
  if (!ok) std::fprintf(stderr, "cannot write %s: %s\n", file.c_str(), image.message);
  return ok;
}

bool WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// Inside a rounded rectangle of `size` with corner radius `radius`.
bool InRounded(float x, float y, float w, float h, float radius) {
  const float cx = std::clamp(x, radius, w - radius), cy = std::clamp(y, radius, h - radius);
  return std::hypot(x - cx, y - cy) <= radius;
}

// A digit of seven segments in a 40 x 64 picture (white, tinted by the label that inlines it):
// segments a (top), b, c (right, top to bottom), d (bottom), e, f (left, bottom to top), g.
bool InDigit(int digit, float x, float y) {
  static constexpr const char* kLit[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                           "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
  constexpr float kLeft = 5, kRight = 35, kTop = 5, kMiddle = 32, kBottom = 59, kHalf = 3.5f;
  auto bar = [&](float x0, float y0, float x1, float y1) {
    return InRounded(x - (x0 - kHalf), y - (y0 - kHalf), x1 - x0 + 2 * kHalf, y1 - y0 + 2 * kHalf,
                     kHalf);
  };
  for (const char* segment = kLit[digit]; *segment; ++segment) {
    const bool lit = [&] {
      switch (*segment) {
        case 'a':
          return bar(kLeft, kTop, kRight, kTop);
        case 'b':
          return bar(kRight, kTop, kRight, kMiddle);
        case 'c':
          return bar(kRight, kMiddle, kRight, kBottom);
        case 'd':
          return bar(kLeft, kBottom, kRight, kBottom);
        case 'e':
          return bar(kLeft, kMiddle, kLeft, kBottom);
        case 'f':
          return bar(kLeft, kTop, kLeft, kMiddle);
        default:
          return bar(kLeft, kMiddle, kRight, kMiddle);
      }
    }();
    if (lit) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: funvale_sampler_pictures <folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  bool ok = true;

  // A 48 x 48 panel: a dark blue frame around a pale centre, slices of 16 pixels.
  ok &= Write(folder / "Panel.png", 48, 48, [](float x, float y) -> Rgba {
    if (!InRounded(x, y, 48, 48, 12)) return {0, 0, 0, 0};
    if (!InRounded(x - 5, y - 5, 38, 38, 7)) return {40, 60, 140, 255};
    return {240, 244, 255, 255};
  });
  ok &= WriteText(folder / "Panel.sprite.json",
                  "{\"pixelsPerUnit\": 100, \"border\": {\"x\": 16, \"y\": 16, \"z\": 16, "
                  "\"w\": 16}}\n");

  // A 32 x 32 tile: an orange square with a yellow dot, repeated by tiled images.
  ok &= Write(folder / "Tile.png", 32, 32, [](float x, float y) -> Rgba {
    if (std::hypot(x - 16, y - 16) <= 8) return {255, 220, 60, 255};
    return {240, 130, 40, 255};
  });

  // A 64 x 64 white disc, tinted by whoever draws it.
  ok &= Write(folder / "Circle.png", 64, 64, [](float x, float y) -> Rgba {
    return std::hypot(x - 32, y - 32) <= 31 ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 0};
  });

  // A 64 x 64 five-pointed star.
  ok &= Write(folder / "Star.png", 64, 64, [](float x, float y) -> Rgba {
    const float dx = x - 32, dy = 32 - y;
    const float angle = std::atan2(dy, dx) - std::numbers::pi_v<float> / 2;
    const float sector = std::numbers::pi_v<float> * 2 / 5;
    const float t = std::fabs(std::remainder(angle, sector)) / (sector / 2);  // 0 at a point
    const float radius = 30 - 17 * t;
    return std::hypot(dx, dy) <= radius ? Rgba{255, 200, 40, 255} : Rgba{0, 0, 0, 0};
  });

  // The digits, and their sprite asset: sprite N is the digit N, named after it.
  std::string names, sprites;
  for (int digit = 0; digit <= 9; ++digit) {
    const std::string name = "Digit" + std::to_string(digit);
    ok &= Write(folder / (name + ".png"), 40, 64, [digit](float x, float y) -> Rgba {
      return InDigit(digit, x, y) ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 0};
    });
    names += (digit ? ", \"" : "\"") + std::to_string(digit) + "\"";
    sprites += std::string(digit ? ", " : "") + "{\"asset\": \"Sampler/" + name + "\"}";
  }
  ok &= WriteText(folder / "Digits.asset.json",
                  "{\"type\": \"Platform.SpriteAsset\", \"fields\": {\"m_Names\": [" + names +
                      "], \"m_Sprites\": [" + sprites + "]}}\n");
  return ok ? 0 : 1;
}
