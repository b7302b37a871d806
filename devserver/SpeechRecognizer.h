#pragma once
// What the development backend "hears" in posted speech: PocketSphinx with its US English model
// on 16-bit mono PCM. With phrases the decoder listens for a grammar of those phrases and a few
// everyday words (so a wrong answer can still be heard as something); without, for anything the
// general language model knows. The model is loaded once, on the first recognition, and kept;
// one recognition runs at a time.
//
//   SpeechRecognizer recognizer;
//   std::optional<SpeechRecognizer::Heard> heard = recognizer.Recognize(pcm, 16000, {"apple"});

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Devserver {

class SpeechRecognizer {
 public:
  struct Heard {
    std::string transcript;
    double confidence = 0;
    double endSeconds = 0;  // where the speech ends in the trimmed audio
  };
  // Quiet at either end is cut to at most this much.
  static constexpr double kKeptQuietSeconds = 0.25;
  // A sample at most this loud (of 32767) is quiet.
  static constexpr int kQuietLevel = 600;
  static constexpr int kModelRate = 16000;

  // `modelDir` holds "en-us/" (acoustic model), "en-us.lm.bin" and "cmudict-en-us.dict"; empty:
  // the Debian package's folder.
  explicit SpeechRecognizer(std::string modelDir = {});
  ~SpeechRecognizer();
  SpeechRecognizer(const SpeechRecognizer&) = delete;
  SpeechRecognizer& operator=(const SpeechRecognizer&) = delete;

  // None when nothing was heard, or the model cannot be loaded (logged once through `problem`).
  std::optional<Heard> Recognize(std::span<const std::int16_t> pcm, int sampleRate,
                                 const std::vector<std::string>& phrases);
  // The reason the model could not be loaded; empty while it loads or works.
  std::string Problem() const;

  // The samples without quiet ends beyond `keepSeconds` each; empty when all are quiet.
  static std::vector<std::int16_t> TrimQuietEnds(std::span<const std::int16_t> pcm, int sampleRate,
                                                 double keepSeconds = kKeptQuietSeconds);
  // Linear resampling to `to` Hz.
  static std::vector<std::int16_t> Resample(std::span<const std::int16_t> pcm, int from, int to);
  // A JSGF grammar of the phrases the dictionary can spell (lower case, one alternative each)
  // and the everyday words; `known` says whether a word is in the dictionary.
  static std::string Grammar(const std::vector<std::string>& phrases,
                             const std::function<bool(const std::string&)>& known);

 private:
  struct Decoder;
  bool LoadLocked();

  mutable std::mutex mutex_;
  std::string modelDir_;
  std::unique_ptr<Decoder> decoder_;
  std::string problem_;
};

}  // namespace Devserver
