/*
 * Parses the command line, answers help or version at once, and otherwise hands the options to a
 * Runner whose result becomes the exit code. Help is tested first, so it wins when both are asked
 * for.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Runner.h"
#include "base/Errors.h"

int main(int argc, char** argv) {
  App::AppOptions options;
  try {
    options = App::ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const Base::ArgumentException& e) {
    std::cerr << "funvale: " << e.Message() << "\nTry 'funvale --help'.\n";
    return App::Runner::kBadOptions;
  }
  if (options.help) {
    std::cout << App::AppUsage();
    return App::Runner::kOk;
  }
  if (options.version) {
    std::cout << "funvale " << FUNVALE_VERSION << "\n";
    return App::Runner::kOk;
  }
  App::Runner runner(std::move(options), FUNVALE_CONTENT_DIR, FUNVALE_PACKED_CONTENT_DIR);
  return runner.Run(std::cout, std::cerr);
}
