// Reading a 10 MB scene document: Base::Json::Parse (what documents, stored settings, saves and
// server replies go through) beside nlohmann's plain parse and simdjson's DOM parse of the same
// text, so that one run prints the ratios (bytes_per_second).

#include <benchmark/benchmark.h>

#include <simdjson.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/Json.h"

namespace {

// The sampler scene's objects repeated (with their names numbered) until the document holds
// 10 MB, written as the scene files are (one-space indent).
const std::string& SceneDocument() {
  static const std::string text = [] {
    std::ifstream file(std::string(FUNVALE_CONTENT_DIR) + "/Scenes/Sampler.scene.json");
    std::stringstream buffer;
    buffer << file.rdbuf();
    const nlohmann::json scene = nlohmann::json::parse(buffer.str());
    const nlohmann::json& roots = scene.at("roots");
    const std::size_t perCopy = roots.dump(1).size();
    nlohmann::json document = scene;
    nlohmann::json& all = document["roots"];
    all = nlohmann::json::array();
    for (std::size_t copy = 0; copy * perCopy < 10u << 20; ++copy) {
      for (nlohmann::json root : roots) {
        root["name"] = root.value("name", std::string()) + " " + std::to_string(copy);
        all.push_back(std::move(root));
      }
    }
    return document.dump(1);
  }();
  return text;
}

// Each figure is the reading alone: the document read last is dropped outside the timing (a
// nlohmann document takes about as long to free as to build), and simdjson reuses its parser.
template <class F>
void ReadScene(benchmark::State& state, F&& parse) {
  const std::string& text = SceneDocument();
  nlohmann::json read;
  for (auto _ : state) {
    state.PauseTiming();
    read = nullptr;
    state.ResumeTiming();
    read = parse(text);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_BaseJsonParse(benchmark::State& state) {
  ReadScene(state, [](const std::string& text) { return Base::Json::Parse(text); });
}
BENCHMARK(BM_BaseJsonParse)->Unit(benchmark::kMillisecond);

void BM_NlohmannParse(benchmark::State& state) {
  ReadScene(state, [](const std::string& text) { return nlohmann::json::parse(text); });
}
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);

void BM_SimdjsonDomParse(benchmark::State& state) {
  const simdjson::padded_string text(SceneDocument());
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    if (parser.parse(text).get(root) != simdjson::SUCCESS) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_SimdjsonDomParse)->Unit(benchmark::kMillisecond);

// What the read path costs when the text is malformed at its very end: the fast path refuses
// it and the tracked parse words the error.
void BM_BaseJsonParseMalformed(benchmark::State& state) {
  const std::string text = SceneDocument() + ",";
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(Base::Json::Parse(text));
    } catch (const Base::FormatException&) {
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_BaseJsonParseMalformed)->Unit(benchmark::kMillisecond);

}  // namespace
