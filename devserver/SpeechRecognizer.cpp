/*
 * Turns PCM into a transcript with PocketSphinx. Recognize brings the audio to the model's rate,
 * trims its quiet ends, loads the model if needed, and then decodes twice: a phone loop first
 * decides whether there is speech at all, and a grammar of the expected phrases or the general
 * language model then finds the words. The decoder holds one active search and one utterance at a
 * time, so the mutex is held from loading until the result has been read. Resample, TrimQuietEnds
 * and Grammar touch no shared state and need no lock.
 */
#include "devserver/SpeechRecognizer.h"

#include <pocketsphinx.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>

namespace Devserver {

namespace {

constexpr const char* kDebianModelDir = "/usr/share/pocketsphinx/model/en-us";
// The decoder keeps its searches under these names, and ps_set_search picks the one that the next
// utterance uses.
constexpr const char* kGrammarSearch = "answers";
constexpr const char* kGeneralSearch = "general";
constexpr const char* kPhoneSearch = "phones";

// Heard besides the expected phrases, so that a wrong answer is heard as a word, not as nothing.
constexpr const char* kEverydayWords[] = {
    "yes",   "no",    "hello", "hi",    "bye",  "please", "thank", "you",   "i",     "me",
    "my",    "a",     "the",   "it",    "is",   "this",   "that",  "what",  "cat",   "dog",
    "ball",  "car",   "house", "tree",  "sun",  "water",  "milk",  "bread", "red",   "blue",
    "green", "yellow", "one",  "two",   "three", "four",  "five",  "mom",   "dad",   "good"};

// Splits at whatever is neither a letter nor an apostrophe, and lowers the case: "Don't stop, 2
// cats!" gives "don't", "stop", "cats". Digits are dropped, so a phrase of digits alone gives no
// words.
std::vector<std::string> WordsOf(const std::string& phrase) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : phrase) {
    // The ctype functions are undefined for negative values, which a plain char may hold.
    const auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u) || c == '\'') {
      word.push_back(static_cast<char>(std::tolower(u)));
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      // A moved-from string has no promised content, so it is emptied before the next word.
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// Silence and the noise fillers ("SIL", "+NSN+", "+SPN+", ...) are not speech.
bool IsSpeechPhone(const std::string& phone) {
  return !phone.empty() && phone != "SIL" && phone.front() != '+' && phone.front() != '<' &&
         phone.front() != '[';
}

// Runs a full utterance of its own and leaves the phone search selected; the caller must select
// its search again before decoding words.
bool HasSpeechPhone(ps_decoder_t* ps, const std::vector<std::int16_t>& audio) {
  if (ps_set_search(ps, kPhoneSearch) != 0 || ps_start_utt(ps) != 0) return false;
  // The last argument says that this one call holds the whole utterance.
  ps_process_raw(ps, audio.data(), audio.size(), FALSE, TRUE);
  ps_end_utt(ps);
  std::int32_t score = 0;
  const char* phones = ps_get_hyp(ps, &score);
  if (phones == nullptr) return false;
  std::istringstream list(phones);
  std::string phone;
  while (list >> phone)
    if (IsSpeechPhone(phone)) return true;
  return false;
}

}  // namespace

// Owns the decoder from ps_init on, so the early returns of LoadLocked free a half-prepared one.
struct SpeechRecognizer::Decoder {
  ps_decoder_t* ps = nullptr;
  ~Decoder() {
    if (ps != nullptr) ps_free(ps);
  }
};

SpeechRecognizer::SpeechRecognizer(std::string modelDir)
    : modelDir_(modelDir.empty() ? kDebianModelDir : std::move(modelDir)) {}

// Defined here because the unique_ptr can destroy a Decoder only where its type is complete.
SpeechRecognizer::~SpeechRecognizer() = default;

std::string SpeechRecognizer::Problem() const {
  std::lock_guard lock(mutex_);
  return problem_;
}

// The caller must hold mutex_. Either outcome is final: a loaded decoder is kept, and a recorded
// problem makes later calls fail at once without trying the files again.
bool SpeechRecognizer::LoadLocked() {
  if (decoder_) return true;
  if (!problem_.empty()) return false;
  const std::filesystem::path dir = modelDir_;
  const std::string hmm = (dir / "en-us").string();
  const std::string lm = (dir / "en-us.lm.bin").string();
  const std::string dict = (dir / "cmudict-en-us.dict").string();
  const std::string phones = (dir / "en-us-phone.lm.bin").string();
  for (const std::string& file : {hmm, lm, dict, phones}) {
    if (!std::filesystem::exists(file)) {
      problem_ = "the speech model is missing: " + file;
      return false;
    }
  }
  // No language model is named here; the searches are added by name below. The log goes to
  // /dev/null to keep the library's output off the server's.
  cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.c_str(), "-dict",
                                 dict.c_str(), "-logfn", "/dev/null", nullptr);
  if (config == nullptr) {
    problem_ = "the speech model's configuration was refused";
    return false;
  }
  auto decoder = std::make_unique<Decoder>();
  decoder->ps = ps_init(config);
  cmd_ln_free_r(config);  // the decoder keeps its own reference
  if (decoder->ps == nullptr) {
    problem_ = "the speech model could not be loaded";
    return false;
  }
  // The model is read with the decoder's own log-math table, so that its scores are in the same
  // log base as the decoder's.
  ngram_model_t* general =
      ngram_model_read(ps_get_config(decoder->ps), lm.c_str(), NGRAM_AUTO,
                       ps_get_logmath(decoder->ps));
  if (general == nullptr || ps_set_lm(decoder->ps, kGeneralSearch, general) != 0) {
    if (general != nullptr) ngram_model_free(general);
    problem_ = "the general language model could not be loaded";
    return false;
  }
  ngram_model_free(general);  // the search keeps its own reference
  if (ps_set_allphone_file(decoder->ps, kPhoneSearch, phones.c_str()) != 0) {
    problem_ = "the phone model could not be loaded";
    return false;
  }
  // Published last, so decoder_ is set only when the general and the phone search are both in
  // place.
  decoder_ = std::move(decoder);
  return true;
}

std::string SpeechRecognizer::Grammar(const std::vector<std::string>& phrases,
                                      const std::function<bool(const std::string&)>& known) {
  std::set<std::string> seen;
  std::vector<std::string> alternatives;
  // A phrase with a single unknown word is left out whole, because the decoder refuses a grammar
  // with a word it cannot pronounce.
  const auto add = [&](const std::vector<std::string>& words) {
    if (words.empty()) return;
    std::string text;
    for (const std::string& word : words) {
      if (!known(word)) return;
      text += (text.empty() ? "" : " ") + word;
    }
    // Phrases go first and repeats are skipped: "Red apple" and "red!" give "red apple | red | yes
    // | no ...", and the everyday "red" is not added again.
    if (seen.insert(text).second) alternatives.push_back(text);
  };
  for (const std::string& phrase : phrases) add(WordsOf(phrase));
  for (const char* word : kEverydayWords) add({word});
  std::ostringstream grammar;
  grammar << "#JSGF V1.0;\ngrammar answers;\npublic <answer> = ";
  for (std::size_t i = 0; i < alternatives.size(); ++i)
    grammar << (i == 0 ? "" : " | ") << alternatives[i];
  grammar << ";\n";
  return grammar.str();
}

std::vector<std::int16_t> SpeechRecognizer::TrimQuietEnds(std::span<const std::int16_t> pcm,
                                                          int sampleRate, double keepSeconds) {
  // Widened to int before abs, since 32768 does not fit a 16-bit sample.
  const auto loud = [](std::int16_t s) { return std::abs(int{s}) > kQuietLevel; };
  const auto first = std::find_if(pcm.begin(), pcm.end(), loud);
  if (first == pcm.end()) return {};
  // base() of the reverse iterator points one past the last loud sample, which is the end the
  // range needs.
  const auto last = std::find_if(pcm.rbegin(), pcm.rend(), loud).base();
  const auto keep = static_cast<std::ptrdiff_t>(std::max(0.0, keepSeconds) * sampleRate);
  // Both ends are held inside the recording. At 16000 Hz, 0.25 s keeps 4000 samples: with the
  // first loud sample at 1000 the cut starts at 0, with it at 9000 at 5000.
  const auto begin = pcm.begin() + std::max<std::ptrdiff_t>(0, (first - pcm.begin()) - keep);
  const auto end = pcm.begin() + std::min<std::ptrdiff_t>(
                                     static_cast<std::ptrdiff_t>(pcm.size()),
                                     (last - pcm.begin()) + keep);
  return {begin, end};
}

std::vector<std::int16_t> SpeechRecognizer::Resample(std::span<const std::int16_t> pcm, int from,
                                                     int to) {
  if (from == to || from <= 0 || to <= 0 || pcm.empty()) return {pcm.begin(), pcm.end()};
  // Windowed sinc, low-passed below the lower rate's half: a plain interpolation folds the high
  // band of a 22 kHz voice into the model's and the words are heard wrong.
  const auto count = static_cast<std::size_t>(static_cast<double>(pcm.size()) * to / from);
  // Going from 22050 to 16000 Hz this is 0.475 * 16000 / 22050, about 0.345; going up in rate it
  // is 0.475.
  const double cutoff = 0.475 * std::min(from, to) / from;  // cycles per input sample
  constexpr long kHalfWidth = 16;
  const auto size = static_cast<long>(pcm.size());
  std::vector<std::int16_t> out(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double at = static_cast<double>(i) * from / to;
    const auto centre = static_cast<long>(std::floor(at));
    double sum = 0;
    double weights = 0;
    // For a position of 100.5 these are the samples 85 to 116; at the ends of the recording the
    // range is cut short.
    for (long k = std::max(0L, centre - kHalfWidth + 1); k <= std::min(size - 1, centre + kHalfWidth);
         ++k) {
      const double x = at - static_cast<double>(k);
      // At x = 0 the quotient would be 0/0, so its limit is used.
      const double sinc = x == 0 ? 2 * cutoff : std::sin(2 * M_PI * cutoff * x) / (M_PI * x);
      const double weight = sinc * (0.5 + 0.5 * std::cos(M_PI * x / kHalfWidth));
      sum += pcm[static_cast<std::size_t>(k)] * weight;
      weights += weight;
    }
    // Dividing by the weights used keeps the level even, also at the ends where fewer samples take
    // part.
    const double value = weights == 0 ? 0 : sum / weights;
    // The filter can overshoot a loud peak, which would wrap around in 16 bits without the clamp.
    out[i] = static_cast<std::int16_t>(std::clamp(std::lround(value), -32768L, 32767L));
  }
  return out;
}

std::optional<SpeechRecognizer::Heard> SpeechRecognizer::Recognize(
    std::span<const std::int16_t> pcm, int sampleRate, const std::vector<std::string>& phrases) {
  // Resampled first, so the quiet is measured and cut at the model's rate.
  std::vector<std::int16_t> audio = TrimQuietEnds(Resample(pcm, sampleRate, kModelRate),
                                                  kModelRate);
  // Silent audio returns before the lock and does not cause the model to load.
  if (audio.empty()) return std::nullopt;
  std::lock_guard lock(mutex_);
  if (!LoadLocked()) return std::nullopt;
  ps_decoder_t* ps = decoder_->ps;
  // A grammar always finds its best phrase, even in a hum or a whistle: heard is only what a
  // free phone loop hears as at least one phone of speech.
  if (!HasSpeechPhone(ps, audio)) return std::nullopt;
  const char* search = kGeneralSearch;
  if (!phrases.empty()) {
    const std::string grammar = Grammar(
        phrases, [ps](const std::string& word) {
          // The lookup returns an allocated pronunciation that the caller must free; freeing null
          // does nothing.
          char* found = ps_lookup_word(ps, word.c_str());
          const bool known = found != nullptr;
          ckd_free(found);
          return known;
        });
    // Setting the grammar under the same name replaces that of the previous request. If it is
    // refused, the general search stays chosen.
    if (ps_set_jsgf_string(ps, kGrammarSearch, grammar.c_str()) == 0) search = kGrammarSearch;
  }
  if (ps_set_search(ps, search) != 0 || ps_start_utt(ps) != 0) return std::nullopt;
  ps_process_raw(ps, audio.data(), audio.size(), FALSE, TRUE);
  ps_end_utt(ps);
  std::int32_t score = 0;
  const char* hypothesis = ps_get_hyp(ps, &score);
  if (hypothesis == nullptr) return std::nullopt;
  std::string transcript;
  // WordsOf gives the transcript the same form as the phrases: lower-case words with one space
  // between them.
  for (const std::string& word : WordsOf(hypothesis))
    transcript += (transcript.empty() ? "" : " ") + word;
  if (transcript.empty()) return std::nullopt;
  Heard heard;
  heard.transcript = std::move(transcript);
  // The decoder gives the probability as a logarithm in its own base; logmath_exp brings it back
  // to 0 to 1.
  const double probability = logmath_exp(ps_get_logmath(ps), ps_get_prob(ps));
  heard.confidence = std::isfinite(probability) ? std::clamp(probability, 0.0, 1.0) : 0.0;
  // This is the length of the trimmed audio, so it includes the quiet kept at its ends.
  heard.endSeconds = static_cast<double>(audio.size()) / kModelRate;
  return heard;
}

}  // namespace Devserver
