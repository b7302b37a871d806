/*
 * Keeps each coloured page on disk as a picture, a thumbnail and a small JSON record, and the last
 * opened level in the game counters. SetData writes all three files and replaces the cached
 * thumbnail; the getters read them back, and a missing or broken file ends in a usable fallback
 * such as null, an empty record or a thumbnail of the outline alone. File names come from the page
 * id through FilePath, which answers a refused id with an empty path that callers test for.
 * Initialize has to run before the counters can be used.
 */
#include "english/locations/drawing/DrawingDataProvider.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "english/learning/GameCountersProvider.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/core/services/ServiceContainerLayer.h"
#include "framework/engine/assets/AssetProvider.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Application.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "shell/app/debug/DebugMenuController.h"

namespace Velmoor::App::Wordvale {

namespace fs = std::filesystem;
using Platform::Ref;
using Platform::Texture2D;

namespace {

// An empty optional means the file could not be opened; an existing file of zero bytes gives an
// empty vector instead.
std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // Stream buffer iterators copy raw bytes, where ordinary stream iterators would skip whitespace
  // and damage a picture.
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Through a temporary file and a rename, so that a failed write leaves the old file whole.
bool WriteBytes(const fs::path& path, const void* data, std::size_t size) {
  // The suffix is added to the full name, so cat.png is written as cat.png.tmp in the same
  // directory, which keeps the rename within one file system.
  fs::path temporary = path;
  temporary += ".tmp";
  {
    // The inner block closes the stream before the rename, since some platforms refuse to rename
    // an open file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Output is buffered, so a full disk may show only at the flush; testing here also catches an
    // error left by the write above.
    if (!out.flush()) return false;
  }
  std::error_code error;
  fs::rename(temporary, path, error);
  if (error) fs::remove(temporary, error);
  return !error;
}

// Returns null both for a file that cannot be opened and for one that cannot be decoded, but logs
// only the second. A texture that fails to decode is destroyed here because nobody else holds it
// yet.
Ref<Texture2D> Decode(const fs::path& path) {
  const auto bytes = ReadBytes(path);
  if (!bytes) return nullptr;
  Ref<Texture2D> texture = Platform::Object::CreateAsset<Texture2D>(2, 2);
  if (!texture->LoadImage(*bytes)) {
    Quarn::LogUtil::LogError("Cannot decode the picture " + path.string());
    Platform::Object::Destroy(texture);
    return nullptr;
  }
  return texture;
}

}  // namespace

// An id becomes part of a file name, so separators and double dots are refused: "cat_01" and
// "cat.big" pass, while "a/b", ".." and also "a..b" do not.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find("..") == std::string::npos;
}

// Only works out the directory path; the directory itself is created by the first SetData.
DrawingDataProvider::DrawingDataProvider()
    : _directory(Platform::Application::PersistentDataPath() / DirectoryName) {}

DrawingDataProvider::~DrawingDataProvider() = default;

// The button's callback needs weak_from_this, which is still empty in a constructor, so this work
// waits until a shared pointer owns the object. Counters that are already set are kept.
void DrawingDataProvider::Initialize() {
  _debugMenu = Quarn::Service::IService::GetOrNull<DebugMenuController>();
  if (_debugMenu)
    _resetButton = _debugMenu->AddButton(DebugMenuController::DebugResetGroup, ResetButtonTitle,
                                         [weak = weak_from_this()](DebugButtonController&) {
                                           if (const auto self = weak.lock())
                                             self->HandleResetDrawing();
                                         });
  if (!_gameCounters)
    if (const auto layer = WordvaleGameState::Services())
      _gameCounters = layer->TryGetService<GameCountersProvider>();
  if (!_gameCounters) Quarn::LogUtil::LogError("DrawingDataProvider: no game counters");
}

void DrawingDataProvider::OnDispose() {
  if (_debugMenu && _resetButton) _debugMenu->RemoveButton(_resetButton);
  _resetButton.reset();
}

// Without counters the answer is 0, and SetLastLevelOpened drops its value. A player at level 3
// would then see pages of levels 1 to 3 unlock again on each visit.
std::int32_t DrawingDataProvider::LastLevelOpened() const {
  return _gameCounters ? _gameCounters->GetCounterValue(GameCounterName, LastLevelOpenedCounter)
                       : 0;
}

void DrawingDataProvider::SetLastLevelOpened(std::int32_t value) {
  if (_gameCounters) _gameCounters->SetCounterValue(GameCounterName, LastLevelOpenedCounter, value);
}

// For the id "cat" the three endings give cat.png, cat_thumbnail.png and cat_custom.json. A
// refused id must give a wholly empty path, since callers recognise the refusal by that.
fs::path DrawingDataProvider::FilePath(const DrawingLevelDescription& level,
                                       const std::string& ending) const {
  if (!IsPlainFileName(level.Id)) {
    Quarn::LogUtil::LogError("Drawing page id refused (not a plain file name): \"" + level.Id +
                             "\"");
    return {};
  }
  return _directory / (level.Id + ending);
}

fs::path DrawingDataProvider::GetPath(const DrawingLevelDescription& level) const {
  return FilePath(level, ".png");
}
fs::path DrawingDataProvider::GetThumbnailPath(const DrawingLevelDescription& level) const {
  return FilePath(level, "_thumbnail.png");
}
fs::path DrawingDataProvider::GetCustomDataPath(const DrawingLevelDescription& level) const {
  return FilePath(level, "_custom.json");
}

// Takes the texture's size without a null test, so callers pass an existing texture. The sprite
// covers all of it.
Ref<Platform::Sprite> DrawingDataProvider::MakeSprite(const Ref<Texture2D>& texture,
                                                      const std::string& id) {
  Ref<Platform::Sprite> sprite =
      Platform::Sprite::Create(texture,
                               Platform::Rect(0, 0, static_cast<float>(texture->Width()),
                                              static_cast<float>(texture->Height())),
                               {0.5f, 0.5f}, 100.0f);
  // Named after its page, so that the gallery's log says which thumbnail it shows.
  if (sprite) sprite->SetName(id + "_thumbnail");
  return sprite;
}

// Reads the disk only until the page's cache entry is filled; after that the same sprite is
// returned until SetData replaces it. The key is the id, so two descriptions with equal ids share
// one thumbnail.
Ref<Platform::Sprite> DrawingDataProvider::GetThumbnail(const Ref<DrawingLevelDescription>& level) {
  if (!level) return nullptr;
  // Indexing adds an empty entry for a new id, so a set ThumbnailTexture, and not the presence of
  // the entry, shows that it is filled.
  DrawingData& entry = _cache[level->Id];
  if (entry.ThumbnailTexture) return entry.ThumbnailSprite;
  Ref<Texture2D> texture;
  const fs::path path = GetThumbnailPath(*level);
  std::error_code error;
  if (!path.empty() && fs::is_regular_file(path, error)) texture = Decode(path);
  // Reached for a page never coloured, a refused id and a file that does not decode alike. If
  // there is no border either, the result is a fully transparent picture, so a texture still
  // exists for MakeSprite.
  if (!texture) {
    const Ref<Platform::Sprite> border =
        Quarn::Engine::AssetProvider::GetOrNull(level->BorderSprite);
    texture = CreateThumbnailTexture(nullptr, border ? border->Texture() : nullptr, ThumbnailSize,
                                     ThumbnailSize);
  }
  entry.ThumbnailTexture = texture;
  entry.ThumbnailSprite = MakeSprite(texture, level->Id);
  return entry.ThumbnailSprite;
}

// Nothing is cached here: each successful call decodes a new texture. Null covers a page with no
// stored picture as well as one that cannot be read.
Ref<Texture2D> DrawingDataProvider::GetDrawingTexture(
    const Ref<DrawingLevelDescription>& level) const {
  if (!level) return nullptr;
  const fs::path path = GetPath(*level);
  std::error_code error;
  if (path.empty() || !fs::is_regular_file(path, error)) return nullptr;
  return Decode(path);
}

// A missing file is normal for a page not yet coloured and gives an empty record without a log
// entry. A file that exists but has the wrong form is logged.
DrawingLevelCustomData DrawingDataProvider::GetCustomData(
    const Ref<DrawingLevelDescription>& level) const {
  DrawingLevelCustomData data;
  if (!level) return data;
  const fs::path path = GetCustomDataPath(*level);
  std::error_code error;
  if (path.empty() || !fs::is_regular_file(path, error)) return data;
  const auto bytes = ReadBytes(path);
  const nlohmann::json json =
      bytes ? nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false)
            : nlohmann::json();
  const auto zones = json.is_object() ? json.find("ZonesWithSparkle") : json.end();
  bool valid = json.is_object() && zones != json.end() && zones->is_array();
  if (valid) {
    for (const auto& zone : *zones) {
      // One wrong element rejects the whole list: [3, 7] is read as it stands, while [3, "x"] has
      // already stored 3 when it fails, which is why the list is cleared below.
      if (!zone.is_number_integer()) {
        valid = false;
        break;
      }
      data.ZonesWithSparkle.push_back(zone.get<std::int32_t>());
    }
  }
  if (!valid) {
    Quarn::LogUtil::LogError("Broken drawing record " + path.string() + ": read as empty");
    data.ZonesWithSparkle.clear();
  }
  return data;
}

// Needs a page and a picture, while the border may be null. The three files are written one after
// another, and a failure in one does not stop the next.
bool DrawingDataProvider::SetData(const Ref<DrawingLevelDescription>& level,
                                  const Ref<Texture2D>& drawingImage,
                                  const Ref<Texture2D>& borderImage,
                                  const std::vector<std::int32_t>& zonesWithSparkle) {
  if (!level || !drawingImage) {
    Quarn::LogUtil::LogError("DrawingDataProvider.SetData: no page or no picture");
    return false;
  }
  const fs::path picture = GetPath(*level);
  if (picture.empty()) return false;
  std::error_code error;
  fs::create_directories(_directory, error);
  if (error) {
    Quarn::LogUtil::LogError("Cannot create " + _directory.string() + ": " + error.message());
    return false;
  }
  const std::vector<std::uint8_t> png = drawingImage->EncodeToPNG();
  bool written = WriteBytes(picture, png.data(), png.size());

  const Ref<Texture2D> thumbnail =
      CreateThumbnailTexture(drawingImage, borderImage, ThumbnailSize, ThumbnailSize);
  const std::vector<std::uint8_t> thumbnailPng = thumbnail->EncodeToPNG();
  // The write stands before "&& written" on purpose; the other way round, a failed picture would
  // skip the thumbnail through short-circuit evaluation.
  written =
      WriteBytes(GetThumbnailPath(*level), thumbnailPng.data(), thumbnailPng.size()) && written;

  // The cache takes the new thumbnail even if a file could not be written, so the gallery can
  // still show the current colouring during this run. Sprites handed out earlier are destroyed
  // here, and HandleLevelExit fetches the new one afterwards.
  DrawingData& entry = _cache[level->Id];
  if (entry.ThumbnailTexture) {
    Platform::Object::Destroy(entry.ThumbnailSprite);
    Platform::Object::Destroy(entry.ThumbnailTexture);
  }
  entry.ThumbnailTexture = thumbnail;
  entry.ThumbnailSprite = MakeSprite(thumbnail, level->Id);

  const std::string record = nlohmann::json{{"ZonesWithSparkle", zonesWithSparkle}}.dump();
  written = WriteBytes(GetCustomDataPath(*level), record.data(), record.size()) && written;
  if (!written) Quarn::LogUtil::LogError("Cannot store the drawing page " + level->Id);
  return written;
}

// Draws on the GPU and copies the result back into a texture that can be encoded. The colouring
// goes first and the border over it, so the outlines stay on top; either may be null.
Ref<Texture2D> DrawingDataProvider::CreateThumbnailTexture(const Ref<Texture2D>& source,
                                                           const Ref<Texture2D>& border, int width,
                                                           int height) {
  using Platform::RenderTexture;
  const Ref<RenderTexture> target = RenderTexture::GetTemporary(width, height);
  target->SetFilterMode(Platform::FilterMode::Point);
  // The active target is shared by all rendering, so it is remembered here and put back before the
  // temporary one is released.
  const Ref<RenderTexture> previous = RenderTexture::Active();
  RenderTexture::SetActive(target);
  // A temporary target may come with old contents, which would show through wherever the picture
  // is transparent.
  Platform::GL::Clear(true, true, Platform::Color(0, 0, 0, 0));
  if (source) {
    // This changes the texture that was passed in, not a copy, and the setting stays on it
    // afterwards.
    source->SetFilterMode(Platform::FilterMode::Bilinear);
    Platform::Graphics::Blit(source, target);
  }
  if (border) {
    const Ref<Platform::Material> black =
        Platform::Material::Create(Platform::Shader::Find("Sprites/Default"));
    // The tint multiplies the border's colours by black and keeps its transparency, so the outline
    // comes out black whatever colour it was drawn in.
    black->SetColor("_Color", Platform::Color(0, 0, 0, 1));
    Platform::Graphics::Blit(border, target, black);
    Platform::Object::Destroy(black);
  }
  Ref<Texture2D> texture = Platform::Object::CreateAsset<Texture2D>(width, height);
  // ReadPixels copies from the active target, so it must run before the previous one is restored.
  RenderTexture::ReadPixels(
      *texture, Platform::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
  texture->Apply();
  RenderTexture::SetActive(previous);
  RenderTexture::ReleaseTemporary(target);
  return texture;
}

// With the counter back at 0, pages above level 0 that the player has reached will unlock again
// when a gallery is next built. Only regular files directly in the directory are removed;
// subdirectories are left alone, and a directory that does not exist yet ends the work after the
// counter is reset.
void DrawingDataProvider::HandleResetDrawing() {
  SetLastLevelOpened(0);
  std::error_code error;
  if (!fs::is_directory(_directory, error)) return;
  for (const auto& file : fs::directory_iterator(_directory, error))
    if (file.is_regular_file(error)) fs::remove(file.path(), error);
}

}  // namespace Velmoor::App::Wordvale
