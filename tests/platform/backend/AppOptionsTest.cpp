/*
 * Checks how a command line becomes an AppOptions: the defaults, every option's value, the exact
 * message for each bad command line, and where the content folder comes from. Good command lines
 * go through Parse and are read back field by field. Bad ones sit in a table whose rows each run
 * as a test of their own and must throw an ArgumentException.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/AppOptions.h"
#include "base/Errors.h"

namespace App {
namespace {

// Taking the vector by value lets tests write the arguments as a braced list.
AppOptions Parse(std::vector<std::string> args) { return ParseAppOptions(args); }

TEST(AppOptions, DefaultsWithoutArguments) {
  const AppOptions options = Parse({});
  EXPECT_FALSE(options.headless);
  EXPECT_FALSE(options.frames);
  // The frame count, seconds and seed are optional values, so these checks ask whether one was
  // given, not whether it is 0.
  EXPECT_FALSE(options.seconds);
  EXPECT_EQ(options.width, 1280);
  EXPECT_EQ(options.height, 720);
  EXPECT_TRUE(options.screenshot.empty());
  // Here 0 itself means that no regular screenshots are taken.
  EXPECT_EQ(options.screenshotEvery, 0);
  EXPECT_FALSE(options.seed);
}

TEST(AppOptions, ReadsEveryOption) {
  // Mixes both ways of giving a value, "--data-dir data" and "--content-dir=content".
  // --screenshot-every takes two arguments, the frame count and the folder.
  const AppOptions options = Parse(
      {"--headless", "--draw-screenshots-only", "--paced", "--frames", "30", "--screenshot", "out/last.png", "--screenshot-every", "60",
       "out", "--script", "taps.txt", "--data-dir", "data", "--content-dir=content", "--window",
       "640x360", "--scene", "ShellWidgets", "--backend", "http://127.0.0.1:8480"});
  EXPECT_TRUE(options.headless);
  EXPECT_TRUE(options.drawScreenshotsOnly);
  EXPECT_TRUE(options.paced);
  EXPECT_EQ(options.frames, 30);
  EXPECT_EQ(options.screenshot, "out/last.png");
  EXPECT_EQ(options.screenshotEvery, 60);
  EXPECT_EQ(options.screenshotDir, "out");
  EXPECT_EQ(options.script, "taps.txt");
  EXPECT_EQ(options.dataDir, "data");
  EXPECT_EQ(options.contentDir, "content");
  EXPECT_EQ(options.scene, "ShellWidgets");
  EXPECT_EQ(options.width, 640);
  EXPECT_EQ(options.height, 360);
  EXPECT_EQ(options.backend, "http://127.0.0.1:8480");
  // Parsed on its own because --seconds is refused together with --frames.
  EXPECT_DOUBLE_EQ(*Parse({"--seconds=2.5"}).seconds, 2.5);
  EXPECT_EQ(Parse({"--seed", "42"}).seed, 42);
  // A seed of 0 counts as given: an empty optional would not compare equal to 0.
  EXPECT_EQ(Parse({"--seed", "0"}).seed, 0);
  // A single leading dash does not make "-7" an option.
  EXPECT_EQ(Parse({"--seed", "-7"}).seed, -7);
  EXPECT_TRUE(Parse({"--version"}).version);
  EXPECT_TRUE(Parse({"--help"}).help);
}

// One bad command line and the whole message it must give, not just a part of it.
struct BadArguments {
  std::vector<std::string> args;
  const char* message;
};

// Adds nothing to the base; TEST_P needs a class of its own to attach the table to.
class AppOptionErrors : public ::testing::TestWithParam<BadArguments> {};

TEST_P(AppOptionErrors, SayWhatIsWrong) {
  try {
    Parse(GetParam().args);
    // Reached only when Parse accepts the arguments. An exception of another type is not caught
    // here and fails the test as well.
    FAIL() << "parsed";
  } catch (const Base::ArgumentException& e) {
    EXPECT_EQ(e.Message(), GetParam().message);
  }
}

// The limits belong together: at 60 frames a second, 17895697 seconds are 1073741820 frames, just
// within the 1073741824 that --frames allows, and one second more would pass it. Numbers too large
// for a double are reported as too long, while 1e-999, too small for one, is reported as not above
// 0.
INSTANTIATE_TEST_SUITE_P(
    Arguments, AppOptionErrors,
    ::testing::Values(
        BadArguments{{"--fast"}, "unknown option '--fast'"},
        BadArguments{{"--frames"}, "--frames needs a number of frames"},
        BadArguments{{"--frames", "0"},
                     "--frames needs a whole number from 1 to 1073741824, not '0'"},
        BadArguments{{"--frames", "3x"},
                     "--frames needs a whole number from 1 to 1073741824, not '3x'"},
        BadArguments{{"--seconds", "-1"}, "--seconds needs a number of seconds above 0, not '-1'"},
        BadArguments{{"--seconds", "inf"},
                     "--seconds needs a number of seconds above 0, not 'inf'"},
        BadArguments{{"--frames", "2", "--seconds", "1"}, "use --frames or --seconds, not both"},
        BadArguments{{"--screenshot-every", "10"},
                     "--screenshot-every needs a number of frames and a folder"},
        BadArguments{{"--backend", "ftp://host"},
                     "--backend needs an http:// or https:// address, not 'ftp://host'"},
        BadArguments{{"--backend"}, "--backend needs a server address"},
        BadArguments{{"--window", "640"},
                     "--window needs <width>x<height> (e.g. 1280x720), not '640'"},
        BadArguments{{"--window", "0x480"},
                     "--window sizes run from 1 to 16384 pixels, not '0x480'"},
        BadArguments{{"--headless=yes"}, "--headless takes no value"},
        BadArguments{{"--paced=1"}, "--paced takes no value"},
        BadArguments{{"--seed"}, "--seed needs a number"},
        BadArguments{{"--seed", "4.5"}, "--seed needs a whole number, not '4.5'"},
        BadArguments{{"--seed", "99999999999"}, "--seed needs a whole number, not '99999999999'"},
        // Values that overflow the off-screen frame count.
        BadArguments{{"--seconds", "35791395"},
                     "--seconds runs up to 17895697 seconds, not '35791395'"},
        BadArguments{{"--seconds", "1e308"}, "--seconds runs up to 17895697 seconds, not '1e308'"},
        BadArguments{{"--seconds=1e999"}, "--seconds runs up to 17895697 seconds, not '1e999'"},
        BadArguments{{"--seconds", "1e-999"},
                     "--seconds needs a number of seconds above 0, not '1e-999'"},
        // An option is never taken as the value of the one before it.
        BadArguments{{"--content-dir", "--frames", "2"}, "--content-dir needs a folder"},
        BadArguments{{"--screenshot-every", "10", "--headless"},
                     "--screenshot-every needs a number of frames and a folder"},
        // What is not printable is escaped; other text stays as it is.
        BadArguments{{"--\x01\xff\xe2\x82"}, "unknown option '--\\x01\\xff\\xe2\\x82'"},
        BadArguments{
            {"--frames", "\xd1\x82\xd1\x80\xd0\xb8"},
            "--frames needs a whole number from 1 to 1073741824, not '\xd1\x82\xd1\x80\xd0\xb8'"}));

TEST(AppOptions, AValueThatLooksLikeAnOptionIsJoined) {
  // Joined with "=", a value may begin with two dashes; as a separate argument it would be read as
  // the next option.
  EXPECT_EQ(Parse({"--content-dir=--odd"}).contentDir, "--odd");
  // The longest run accepted, the limit that the messages above name.
  EXPECT_DOUBLE_EQ(*Parse({"--seconds", "17895697"}).seconds, 17895697.0);
}

TEST(AppOptions, ContentFolderComesFromTheOptionThenTheEnvironment) {
  AppOptions options;
  ::unsetenv("FUNVALE_CONTENT_DIR");
  // With neither the option nor the variable set, the second argument is the answer.
  EXPECT_EQ(ContentDir(options, "built-in"), "built-in");
  ::setenv("FUNVALE_CONTENT_DIR", "from-environment", 1);
  EXPECT_EQ(ContentDir(options, "built-in"), "from-environment");
  options.contentDir = "from-option";
  // The variable is still set here, so this shows that the option wins over it. The variable
  // belongs to the whole process and is cleared afterwards so that other tests do not see it.
  EXPECT_EQ(ContentDir(options, "built-in"), "from-option");
  ::unsetenv("FUNVALE_CONTENT_DIR");
}

}  // namespace
}  // namespace App
