/*
 * Turns the command line into an AppOptions value, and provides the usage text, the escaping of
 * user text for messages and the choice of content folder. ParseAppOptions walks the arguments
 * once, and small readers check each number's form and range before it is stored. A bad argument
 * goes to Fail, which throws, so the caller gets either complete options or an exception. Values
 * quoted through Quoted pass through Printable first, so control characters do not reach the
 * terminal raw.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "base/Errors.h"
#include "base/Text.h"

namespace App {

namespace {

constexpr int kMaxSize = 16384;
// 1 << 30 is 1073741824, well inside an int. The division for kMaxSeconds is done in integers and
// gives 17895697; at 60 frames a second that is 1073741820 frames, just under this limit.
constexpr int kMaxFrames = 1 << 30;
// Off-screen a second is 60 frames, so that a time limit stays within the frame limit.
constexpr double kMaxSeconds = kMaxFrames / 60;

// Being noreturn lets callers carry on below a failed check without a return or an else, as when
// value() dereferences its pointer after testing it for null.
[[noreturn]] void Fail(const std::string& message) { throw Base::ArgumentException(message); }

// The whole text as a decimal number, or false.
template <class N>
bool ReadNumber(std::string_view text, N& number) {
  // from_chars skips no spaces and takes no leading plus sign. It stops at the first character
  // that does not fit, so "30x" reads 30 but ends early and is refused. Empty text and a number
  // too large for the type come back as errors.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

// A value as the message quotes it.
std::string Quoted(std::string_view value) { return "'" + Printable(value) + "'"; }

// Covers a malformed number, an overflow and a value out of range with one message, so "0", "-5"
// and "12a" are all answered with the permitted range.
int PositiveInt(std::string_view option, const std::string& value, int max = kMaxFrames) {
  int number = 0;
  if (!ReadNumber(value, number) || number < 1 || number > max)
    Fail(std::string(option) + " needs a whole number from 1 to " + std::to_string(max) + ", not " +
         Quoted(value));
  return number;
}

// Any int will do, including 0 and negative numbers; only malformed or overflowing text is
// refused.
int Seed(const std::string& value) {
  int number = 0;
  if (!ReadNumber(value, number)) Fail("--seed needs a whole number, not " + Quoted(value));
  return number;
}

// Tells two failures apart: text that is not a positive number, and a number that is too large.
// "1e999" overflows, strtod gives infinity, and the user is told the upper limit. "1e-999" is out
// of range too, but strtod gives 0, so it gets the first message.
double PositiveSeconds(std::string_view option, const std::string& value) {
  double number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  const bool whole = end == value.data() + value.size();
  // A finite spelling beyond the range of a double: too large, or so small that it is 0.
  const bool huge =
      whole && error == std::errc::result_out_of_range && std::strtod(value.c_str(), nullptr) > 0;
  // The isfinite test is needed because from_chars accepts "inf" and "nan" without an error.
  if (!huge && (!whole || error != std::errc() || !std::isfinite(number) || number <= 0))
    Fail(std::string(option) + " needs a number of seconds above 0, not " + Quoted(value));
  if (huge || number > kMaxSeconds)
    Fail(std::string(option) + " runs up to " + std::to_string(static_cast<int>(kMaxSeconds)) +
         " seconds, not " + Quoted(value));
  return number;
}

// Splits at the first x, so "1280x720x2" leaves "720x2" as the height and fails as malformed. The
// options are written only after both numbers have passed, never just one of them.
void WindowSize(const std::string& value, AppOptions& options) {
  const std::size_t x = value.find('x');
  const std::string form = "--window needs <width>x<height> (e.g. 1280x720), not " + Quoted(value);
  if (x == std::string::npos) Fail(form);
  int w = 0, h = 0;
  const std::string_view width(value.data(), x), height(value.data() + x + 1, value.size() - x - 1);
  if (!ReadNumber(width, w) || !ReadNumber(height, h)) Fail(form);
  if (w < 1 || h < 1 || w > kMaxSize || h > kMaxSize)
    Fail("--window sizes run from 1 to " + std::to_string(kMaxSize) + " pixels, not " +
         Quoted(value));
  options.width = w;
  options.height = h;
}

}  // namespace

// Options are handled from left to right, and a repeated one overwrites the earlier value. The
// first error throws, and --help or --version does not end the parsing, so a mistake after them is
// still reported.
AppOptions ParseAppOptions(const std::vector<std::string>& args) {
  AppOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> joined;
    // Only the first '=' splits, so a link or address may contain more of them. An argument
    // without the leading "--" is left whole, which makes "-h=1" an unknown option.
    if (const std::size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
      joined = name.substr(eq + 1);
      name.resize(eq);
    }
    // The next argument, unless it is missing or is itself an option.
    auto next = [&]() -> const std::string* {
      // Only a double dash marks an option, so "--seed -5" reads -5 as its value. Taking a value
      // moves i forward, which keeps the outer loop from seeing it as an option.
      if (i + 1 >= args.size() || args[i + 1].starts_with("--")) return nullptr;
      return &args[++i];
    };
    auto value = [&](const char* what) -> std::string {
      // A joined value wins and leaves the next argument alone. It may be empty, as in
      // "--script=", so options that cannot work with empty text test for it themselves.
      if (joined) return *joined;
      const std::string* text = next();
      if (text == nullptr) Fail(name + " needs " + what);
      return *text;
    };
    auto noValue = [&] {
      if (joined) Fail(name + " takes no value");
    };
    if (name == "--headless") {
      noValue();
      options.headless = true;
    } else if (name == "--draw-screenshots-only") {
      noValue();
      options.drawScreenshotsOnly = true;
    } else if (name == "--paced") {
      noValue();
      options.paced = true;
    } else if (name == "--frames") {
      options.frames = PositiveInt(name, value("a number of frames"));
    } else if (name == "--seconds") {
      options.seconds = PositiveSeconds(name, value("a number of seconds"));
    } else if (name == "--screenshot") {
      options.screenshot = value("a file name");
      if (options.screenshot.empty()) Fail("--screenshot needs a file name");
    } else if (name == "--screenshot-every") {
      if (joined) Fail("--screenshot-every takes two values: N DIR");
      const std::string* every = next();
      const std::string* folder = every != nullptr ? next() : nullptr;
      // One test covers both values: the folder is asked for only if the count was there, so it is
      // null when either is missing.
      if (folder == nullptr) Fail("--screenshot-every needs a number of frames and a folder");
      options.screenshotEvery = PositiveInt(name, *every);
      options.screenshotDir = *folder;
      if (options.screenshotDir.empty()) Fail("--screenshot-every needs a folder");
    } else if (name == "--script") {
      options.script = value("a file name");
    } else if (name == "--seed") {
      options.seed = Seed(value("a number"));
    } else if (name == "--data-dir") {
      options.dataDir = value("a folder");
    } else if (name == "--content-dir") {
      options.contentDir = value("a folder");
    } else if (name == "--scene") {
      options.scene = value("a scene name");
    } else if (name == "--backend") {
      options.backend = value("a server address");
      if (!options.backend.starts_with("http://") && !options.backend.starts_with("https://"))
        Fail("--backend needs an http:// or https:// address, not " + Quoted(options.backend));
    } else if (name == "--deep-link") {
      options.deepLink = value("a link");
    } else if (name == "--window") {
      WindowSize(value("a size like 1280x720"), options);
    } else if (name == "--renderer") {
      const std::string renderer = value("gl or sdl");
      if (renderer != "gl" && renderer != "sdl")
        Fail("--renderer needs gl or sdl, not '" + renderer + "'");
      // Assigned for both choices, so a later "--renderer gl" undoes an earlier "--renderer sdl".
      options.sdlRenderer = renderer == "sdl";
    } else if (name == "--version") {
      noValue();
      options.version = true;
    } else if (name == "--help" || name == "-h") {
      noValue();
      options.help = true;
    } else {
      // Quotes the argument as typed, with any "=value" part; i still points at it because no
      // value was taken.
      Fail("unknown option " + Quoted(args[i]));
    }
  }
  // Checked after the loop so that the order of the two options does not matter.
  if (options.frames && options.seconds) Fail("use --frames or --seconds, not both");
  return options;
}

std::string Printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The first byte tells how long the sequence should be. A stray continuation byte such as 0x82
    // is given 2 here and then fails the validity check below.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
    const std::string_view sequence = text.substr(at, length);
    // substr shortens at the end of the text, so the size test catches a cut-off sequence.
    // Decoding comes last because it needs valid input.
    if (sequence.size() == length && Base::Text::IsValidUtf8(sequence) &&
        !Base::Text::IsControl(Base::Text::DecodeUtf8(sequence)[0])) {
      out += sequence;
      at += length;
      continue;
    }
    // One byte at a time, so that a broken sequence shows every byte it holds.
    out += "\\x";
    // High half first, then low: the escape character 0x1b becomes the four characters "\x1b".
    out += kHex[lead >> 4];
    out += kHex[lead & 15];
    ++at;
  }
  return out;
}

std::string AppUsage() {
  // Kept by hand beside ParseAppOptions and the defaults in AppOptions, so a new option or a
  // changed window size has to be entered here too.
  return "Usage: funvale [options]\n"
         "  --headless                draw off-screen (also when there is no display)\n"
         "  --draw-screenshots-only   off-screen, draw only the frames saved as screenshots\n"
         "  --paced                   off-screen, run no faster than real time\n"
         "  --frames N                stop after N frames\n"
         "  --seconds S               stop after S seconds\n"
         "  --screenshot FILE         save the last frame as a PNG\n"
         "  --screenshot-every N DIR  save every Nth frame in DIR\n"
         "  --script FILE             play timed taps and drags (\"<t> tap <x> <y>\", ...) and\n"
         "                            save frames (\"<t> screenshot <file>\")\n"
         "  --seed N                  start the random numbers from N, and again whenever a\n"
         "                            state starts, so a scripted run repeats\n"
         "  --data-dir DIR            the persistent data folder\n"
         "  --content-dir DIR         the content folder (default: FUNVALE_CONTENT_DIR or the\n"
         "                            source tree's content/)\n"
         "  --scene NAME              start with this scene (default: Scenes/first-scene.txt's)\n"
         "  --window WxH              the window size (default 1280x720)\n"
         "  --renderer gl|sdl         draw with OpenGL ES 3 (default) or SDL's 2D renderer\n"
         "  --backend URL             the backend server for every address of the configured\n"
         "                            one: sign-in, probes, test gateway, files and pictures\n"
         "                            (make run starts the development backend)\n"
         "  --deep-link URL           open the app through this link "
         "(\"brisola-fv://params?...\")\n"
         "  --version                 print the version\n"
         "  --help                    print this help\n";
}

std::filesystem::path ContentDir(const AppOptions& options, const std::filesystem::path& builtIn) {
  if (!options.contentDir.empty()) return options.contentDir;
  // A variable that is set but empty counts as unset. An empty "--content-dir=" likewise falls
  // through to this step.
  if (const char* fromEnvironment = std::getenv("FUNVALE_CONTENT_DIR");
      fromEnvironment != nullptr && fromEnvironment[0] != '\0')
    return fromEnvironment;
  return builtIn;
}

}  // namespace App
