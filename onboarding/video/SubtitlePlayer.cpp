/*
 * Keeps a label in step with a video by polling the player's clock each frame and looking up the
 * line for that time. Play sets the state, Follow decides whether there is anything to do, Write
 * filters out repeats and Reveal spreads a line over several frames. Clearing the shared playing
 * flag ends both the polling and a running reveal.
 */
#include "onboarding/video/SubtitlePlayer.h"

#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "onboarding/video/Subtitles.h"
#include "platform/engine/ComponentQueries.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector4.h"
#include "platform/ui/text/RichTextUI.h"
#include "platform/video/VideoPlayer.h"

namespace Velmoor::Video {

void SubtitlePlayer::Awake() { _videoPlayer = GetComponent<Platform::VideoPlayer>(); }

void SubtitlePlayer::OnEnable() { Follow(true); }

void SubtitlePlayer::Update() { Follow(false); }

void SubtitlePlayer::Play(std::shared_ptr<const Subtitles> subtitles, Mode mode,
                          Platform::Ref<Platform::VideoPlayer> videoPlayer) {
  parsedSubtitles_ = std::move(subtitles);
  _mode = mode;
  _videoPlayer = std::move(videoPlayer);
  isPlaying_ = true;
  Quarn::LogUtil::Log(*this, "Start playing");
}

void SubtitlePlayer::Play(std::shared_ptr<const Subtitles> subtitles, Mode mode) {
  Play(std::move(subtitles), mode, _videoPlayer);
}

void SubtitlePlayer::Play(Mode mode) {
  if (!parsedSubtitles_) {
    Quarn::LogUtil::LogError(*this, "No subtitles assigned");
    return;
  }
  Play(parsedSubtitles_, mode);
}

void SubtitlePlayer::Play() { Play(_mode); }

void SubtitlePlayer::Stop() {
  if (_videoPlayer) _videoPlayer->Stop();
  isPlaying_ = false;
  if (_text) _text->SetText("");
}

void SubtitlePlayer::Follow(bool forced) {
  if (!isPlaying_ || !parsedSubtitles_ || parsedSubtitles_->Empty() || !_videoPlayer ||
      !_videoPlayer->IsPrepared())
    return;
  if (!forced && _videoPlayer->IsPaused()) return;
  const double time = _videoPlayer->Time();
  if (_videoPlayer->Length() - time < EndMargin) {
    Stop();
    return;
  }
  Write(parsedSubtitles_->GetSubtitleAt(static_cast<float>(time)), forced ? Mode::Instant : _mode);
}

void SubtitlePlayer::Write(const std::shared_ptr<const Subtitle>& line, Mode mode) {
  // Compares records, not texts: each line is one shared object and gaps share the one empty
  // record, so a line is written once however many frames it lasts.
  if (line == currentSubtitle_) return;
  currentSubtitle_ = line;
  if (!_text) return;
  // The margins go in as left, top, right, bottom, while the record's own order is X1, X2, Y1, Y2.
  _text->SetMargin(Platform::Vector4(static_cast<float>(line->X1()), static_cast<float>(line->Y1()),
                                     static_cast<float>(line->X2()),
                                     static_cast<float>(line->Y2())));
  // The empty text of a gap must take this way, as Reveal divides by the text's length.
  if (mode == Mode::Instant || line->Text().empty()) {
    _text->SetText(line->Text());
    return;
  }
  StartCoroutine(Reveal(line));
}

Platform::Routine SubtitlePlayer::Reveal(std::shared_ptr<const Subtitle> line) {
  // The routine holds the line by value, which keeps this reference valid across the waits.
  const std::string& text = line->Text();
  _text->SetText("");
  // A 2 s line of 10 units waits 2 * 0.3 / 10 = 0.06 s per step.
  const float delay =
      line->Duration() * RevealShare / static_cast<float>(Base::Text::Utf16Length(text));
  bool complete = false;
  for (std::size_t visible = 1; !complete && isPlaying_; ++visible) {
    if (!_text) co_return;
    _text->SetText(Subtitles::RevealPrefix(text, visible, &complete));
    co_await Platform::WaitSeconds{delay};
  }
}

}  // namespace Velmoor::Video
