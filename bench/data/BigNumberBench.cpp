#include <benchmark/benchmark.h>

#include <vector>

#include "data/BigNumber.h"
#include "data/NumUtils.h"

namespace {

using Orvane::BigNumber;
using Orvane::NumUtils;

// A number of `groups` groups with every group in use.
BigNumber Sample(int groups) {
  std::vector<float> data(static_cast<std::size_t>(groups));
  for (int i = 0; i < groups; ++i) data[static_cast<std::size_t>(i)] = 123.0f + 37.0f * i;
  BigNumber n;
  n.SetData(data);
  return n;
}

// Each iteration starts from the same value, so the size under test stays put.
void BM_Add(benchmark::State& state) {
  const BigNumber start = Sample(static_cast<int>(state.range(0)));
  const BigNumber addend = Sample(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    BigNumber n = start;
    n.Add(addend);
    benchmark::DoNotOptimize(n);
  }
}

void BM_Subtract(benchmark::State& state) {
  const BigNumber start = Sample(static_cast<int>(state.range(0)));
  const BigNumber cost = BigNumber(999);
  for (auto _ : state) {
    BigNumber n = start;
    n.Subtract(cost);
    benchmark::DoNotOptimize(n);
  }
}

void BM_Multiple(benchmark::State& state) {
  const BigNumber start = Sample(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    BigNumber n = start;
    n.Multiple(1.15f);
    benchmark::DoNotOptimize(n);
  }
}

void BM_CompareTo(benchmark::State& state) {
  const BigNumber a = Sample(static_cast<int>(state.range(0)));
  BigNumber b = a;
  b.Add(BigNumber(1));
  for (auto _ : state) benchmark::DoNotOptimize(a.CompareTo(b));
}

void BM_Parse(benchmark::State& state) {
  const std::string text = Sample(static_cast<int>(state.range(0))).ToStringWithoutUnit();
  for (auto _ : state) benchmark::DoNotOptimize(NumUtils::Parse(text));
}

void BM_ToStringWithoutUnit(benchmark::State& state) {
  const BigNumber n = Sample(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(n.ToStringWithoutUnit());
}

void BM_SimpleToNormalValue(benchmark::State& state) {
  const BigNumber n = Sample(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(NumUtils::SimpleToNormalValue(n));
}

}  // namespace

BENCHMARK(BM_Add)->Arg(1)->Arg(5)->Arg(20);
BENCHMARK(BM_Subtract)->Arg(1)->Arg(5)->Arg(20);
BENCHMARK(BM_Multiple)->Arg(1)->Arg(5)->Arg(20);
BENCHMARK(BM_CompareTo)->Arg(1)->Arg(5)->Arg(20);
BENCHMARK(BM_Parse)->Arg(1)->Arg(5)->Arg(20);
BENCHMARK(BM_ToStringWithoutUnit)->Arg(1)->Arg(5)->Arg(20);
BENCHMARK(BM_SimpleToNormalValue)->Arg(1)->Arg(5)->Arg(20);
