/*
 * Switches a sticker between a download offer and a progress bar, and polls the query in a
 * coroutine until the bundles are there. Each update replaces the stored query with a fresh one,
 * which the polling loop then tests.
 */
#include "shell/menu/ContentDownloadProgressSticker.h"

#include <cmath>

#include "base/Format.h"
#include "base/TimeSpan.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::MainMenu {

// 0.125 is 12.5 percent and shows 12, while 0.375 is 37.5 and shows 38.
std::string ContentDownloadProgressSticker::ProgressText(float progress) {
  const double percent = std::nearbyint(static_cast<double>(progress) * 100.0);  // halves to even
  return Base::Format("<b>{0}</b>%", static_cast<std::int32_t>(percent));
}

std::int32_t ContentDownloadProgressSticker::WholeSeconds(const Base::DateTime& start,
                                                          const Base::DateTime& end) {
  return static_cast<std::int32_t>((end - start).TotalSeconds());
}

void ContentDownloadProgressSticker::ShowDownloadPanel(const Query& query, bool showProgress,
                                                       float checkingProgressDelay) {
  _queryState = query;
  GameObject()->SetActive(true);
  if (_downloadPanel) _downloadPanel->SetActive(true);
  if (_downloadingProgressBar) _downloadingProgressBar->SetActive(false);
  _checkingProgressDelay = checkingProgressDelay;
  // SetActive(true) above does not make the object active in the hierarchy while a parent is
  // inactive; then the offer stays up and no polling begins.
  if (showProgress && GameObject()->ActiveInHierarchy()) {
    UpdateProgress();
    StartDownload();
  }
}

void ContentDownloadProgressSticker::StartDownload() {
  // A second call must not reset the start time or run a second polling coroutine beside the
  // first.
  if (_isDownloading) return;
  if (_downloadPanel) _downloadPanel->SetActive(false);
  if (_downloadingProgressBar) _downloadingProgressBar->SetActive(true);
  _downloadStartTime = Base::DateTime::UtcNow();
  _isDownloading = true;
  _polling = StartCoroutine(Polling());
}

Platform::Routine ContentDownloadProgressSticker::Polling() {
  while (!_queryState.IsDownloaded()) {
    // The delay is read anew on each turn, so a later ShowDownloadPanel with another delay changes
    // the pace from the next wait on.
    co_await Platform::WaitSeconds{_checkingProgressDelay};
    UpdateProgress();
  }
}

void ContentDownloadProgressSticker::UpdateProgress() {
  _queryState = _queryState.GetUpdated();
  if (_queryState.IsDownloaded()) {
    // Cleared before the event is raised, so handlers already see IsDownloading() as false.
    _isDownloading = false;
    onBundleDownloaded_.Raise(WholeSeconds(_downloadStartTime, Base::DateTime::UtcNow()));
    Hide();
    return;
  }
  const float progress = _queryState.State.Progress;
  if (_progressBar && _progressBarMaskTransform) {
    // The offset is taken from the bar's own position, not the mask's last one, so updates do not
    // add up. For a bar 4 wide at x 0, progress 0.25 puts the mask at -3 and progress 1 at 0.
    const float offset = _progressBar->Bounds().Size().x * (1.0f - progress);
    Platform::Vector3 position = _progressBar->Transform()->LocalPosition();
    position.x -= offset;
    _progressBarMaskTransform->SetLocalPosition(position);
  }
  if (_text) _text->SetText(ProgressText(progress));
}

void ContentDownloadProgressSticker::Hide() { GameObject()->SetActive(false); }

}  // namespace Velmoor::App::MainMenu
