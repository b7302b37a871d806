#pragma once
// Follows the engine video player on its object and writes the current subtitle line into a
// rich-text label, at once (Instant) or letter by letter (CharacterByCharacter).
//
//   Play(subtitles, mode, player)  starts following (logs "Start playing"); the shorter forms
//                                  keep the player, the subtitles, the mode given before
//                                  (Play(mode) without subtitles logs "No subtitles assigned").
//   Stop()                         stops the engine player, stops following, empties the label.
//
// Each frame while following (and the player prepared, not paused): within 0.1 s of the video's
// end it stops; else the line at the player's time is written, letter by letter. Enabling the
// component writes it at once, also while paused. A line is written only when it is another
// record than the one written last; its margins go to the label. A letter-by-letter reveal
// takes 0.3 of the line's duration, one step per UTF-16 unit of its text, and shows the revealed
// part with every open tag closed; a reveal still running when the next line comes runs on to
// its own end.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Platform {
class RichTextUI;
class VideoPlayer;
}  // namespace Platform

namespace Velmoor::Onboarding {
void RegisterOnboardingTypes(Base::Reflection::ModuleBuilder& m);
}

namespace Velmoor::Video {

class Subtitle;
class Subtitles;

class SubtitlePlayer final : public Platform::MonoBehaviour {
 public:
  enum class Mode : std::int32_t { Instant = 0, CharacterByCharacter = 1 };

  static constexpr float EndMargin = 0.1f;
  static constexpr float RevealShare = 0.3f;

  SubtitlePlayer() = default;

  void Play(std::shared_ptr<const Subtitles> subtitles, Mode mode,
            Platform::Ref<Platform::VideoPlayer> videoPlayer);
  void Play(std::shared_ptr<const Subtitles> subtitles, Mode mode);
  void Play(Mode mode);
  void Play();
  void Stop();

  bool IsPlaying() const noexcept { return isPlaying_; }
  const std::shared_ptr<const Subtitles>& ParsedSubtitles() const noexcept {
    return parsedSubtitles_;
  }
  const std::shared_ptr<const Subtitle>& CurrentSubtitle() const noexcept {
    return currentSubtitle_;
  }
  Mode CurrentMode() const noexcept { return _mode; }

  // ---- configuration ----
  Mode _mode = Mode::Instant;
  Platform::Ref<Platform::RichTextUI> _text;
  Platform::Ref<Platform::VideoPlayer> _videoPlayer;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  friend void Onboarding::RegisterOnboardingTypes(Base::Reflection::ModuleBuilder& m);

  void Follow(bool forced);
  void Write(const std::shared_ptr<const Subtitle>& line, Mode mode);
  Platform::Routine Reveal(std::shared_ptr<const Subtitle> line);

  bool isPlaying_ = false;
  std::shared_ptr<const Subtitles> parsedSubtitles_;
  std::shared_ptr<const Subtitle> currentSubtitle_;
};

}  // namespace Velmoor::Video
