/*
 * Times turning numbers into text and parsing them back. Each iteration handles one input and
 * passes the result to DoNotOptimize, so the work cannot be dropped. Formatting steps its value
 * and parsing cycles through five strings, so consecutive iterations see different input.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "base/Format.h"
#include "base/Parse.h"

namespace {

void BM_FormatComposite(benchmark::State& state) {
  int frame = 0;
  for (auto _ : state) {
    // One call mixes padding to width 4, fixed decimals, optional decimals and zero padding, where
    // 7 becomes 007.
    std::string text = Base::Format("{0,4}: {1:F2} of {2:0.##} ({3:D3})", frame, 12.345, 0.5, 7);
    benchmark::DoNotOptimize(text);
    ++frame;
  }
}
BENCHMARK(BM_FormatComposite);

void BM_FormatNumberFixed2(benchmark::State& state) {
  double value = 1234.5678;
  for (auto _ : state) {
    std::string text = Base::FormatNumber(value, "F2");
    benchmark::DoNotOptimize(text);
    value += 0.01;
  }
}
BENCHMARK(BM_FormatNumberFixed2);

void BM_FormatNumberCustom(benchmark::State& state) {
  double value = 1234567.891;
  for (auto _ : state) {
    std::string text = Base::FormatNumber(value, "#,##0.00");
    benchmark::DoNotOptimize(text);
    value += 0.01;
  }
}
BENCHMARK(BM_FormatNumberCustom);

void BM_FormatDoubleShortest(benchmark::State& state) {
  double value = 0.1;
  for (auto _ : state) {
    std::string text = Base::FormatNumber(value);
    benchmark::DoNotOptimize(text);
    // Repeated addition gathers binary rounding error, so the number of digits needed varies
    // between iterations.
    value += 0.37;
  }
}
BENCHMARK(BM_FormatDoubleShortest);

void BM_FormatInt(benchmark::State& state) {
  std::int64_t value = 123456;
  for (auto _ : state) {
    std::string text = Base::FormatNumber(value);
    benchmark::DoNotOptimize(text);
    ++value;
  }
}
BENCHMARK(BM_FormatInt);

void BM_ParseDouble(benchmark::State& state) {
  // The inputs range from two digits to seventeen significant ones, plus an exponent form. The
  // modulus below must match their count.
  const std::string texts[] = {"1.5", "-1234.5678", "3.14159265358979", "1e-7",
                               "0.30000000000000004"};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Base::ParseDouble(texts[i++ % 5]));
  }
}
BENCHMARK(BM_ParseDouble);

void BM_ParseInt32(benchmark::State& state) {
  // Includes the smallest 32-bit value and a number with blanks around it.
  const std::string texts[] = {"42", "-2147483648", " 123456 ", "7", "99999"};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Base::ParseInt32(texts[i++ % 5]));
  }
}
BENCHMARK(BM_ParseInt32);

}  // namespace
