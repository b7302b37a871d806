#pragma once
// The download sticker over a wagon whose game bundles are missing: a download offer, or a
// progress bar with the percentage "<b>12</b>%" (halves to even). While downloading it polls the
// query every `_checkingProgressDelay` seconds of game time, not every frame; when the query is
// downloaded it raises OnBundleDownloaded with the whole seconds the download took and hides
// (which also stops the polling). A later ShowDownloadPanel without progress shows the offer
// again but leaves a running download and its polling alone.

#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Platform {
class GameObject;
class RichTextWorld;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::App::MainMenu {

class ContentDownloadProgressSticker : public Platform::MonoBehaviour {
 public:
  using Query = Brisola::Funvale::AssetBundles::BundleQueryState;

  void ShowDownloadPanel(const Query& query, bool showProgress, float checkingProgressDelay);
  void StartDownload();
  void UpdateProgress();
  void Hide();

  bool IsDownloading() const noexcept { return _isDownloading; }
  Base::Event<std::int32_t>& OnBundleDownloaded() { return onBundleDownloaded_; }
  const Query& QueryState() const noexcept { return _queryState; }

  // "<b>{0}</b>%" of the progress × 100, rounded halves to even.
  static std::string ProgressText(float progress);
  // Whole seconds, the fraction dropped.
  static std::int32_t WholeSeconds(const Base::DateTime& start, const Base::DateTime& end);

  // The document's fields.
  Platform::Ref<Platform::GameObject> _downloadPanel;
  Platform::Ref<Platform::GameObject> _downloadingProgressBar;
  Platform::Ref<Platform::SpriteRenderer> _progressBar;
  Platform::Ref<Platform::RichTextWorld> _text;
  Platform::Ref<Platform::Transform> _progressBarMaskTransform;
  float _checkingProgressDelay = 0.3f;

 private:
  Platform::Routine Polling();

  bool _isDownloading = false;
  Base::DateTime _downloadStartTime;
  Query _queryState;
  Platform::Coroutine _polling;
  Base::Event<std::int32_t> onBundleDownloaded_;
};

}  // namespace Velmoor::App::MainMenu
