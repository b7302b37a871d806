/*
 * Checks that the command line parser picks OpenGL unless SDL is asked for, as one argument or
 * two, and that a wrong or missing value raises an exception whose message names the accepted
 * ones.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "base/Errors.h"

namespace {

TEST(RendererOption, OpenGlByDefaultAndSdlWhenAsked) {
  EXPECT_FALSE(App::ParseAppOptions({}).sdlRenderer);
  EXPECT_TRUE(App::ParseAppOptions({"--renderer", "sdl"}).sdlRenderer);
  EXPECT_TRUE(App::ParseAppOptions({"--renderer=sdl"}).sdlRenderer);
  EXPECT_FALSE(App::ParseAppOptions({"--renderer", "gl"}).sdlRenderer);
  EXPECT_NE(App::AppUsage().find("--renderer gl|sdl"), std::string::npos);
}

TEST(RendererOption, OtherValuesSayWhatIsWrong) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--renderer", "vulkan"}, {"--renderer"}, {"--renderer="}}) {
    try {
      App::ParseAppOptions(args);
      // Reached only when the parser returns without throwing; otherwise an accepted bad value
      // would pass unnoticed.
      ADD_FAILURE() << "accepted " << args.back();
    } catch (const Base::ArgumentException& e) {
      EXPECT_NE(e.Message().find("--renderer needs gl or sdl"), std::string::npos) << e.Message();
    }
  }
}

}  // namespace
