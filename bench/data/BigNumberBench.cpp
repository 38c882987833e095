/*
 * Measures copying, arithmetic, comparison, parsing and formatting of BigNumber at 1, 5 and 20
 * groups. The replaced global operator new counts allocations; the benchmarks that report them
 * note the count after their setup and pass it to CountAllocations when the loop is done. The
 * arithmetic benchmarks copy a start value in every iteration, so their figures include that copy,
 * and BM_Copy shows its share alone.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "data/BigNumber.h"
#include "data/NumUtils.h"

// Every allocation of the program is counted, so each benchmark can report how many it makes.
namespace {
// A plain integer, so the count is exact only while allocations come from one thread. No benchmark
// here asks for more.
long long allocations = 0;
}  // namespace

// GCC takes the malloc/free pair inside a replaced operator new/delete for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++allocations;
  // malloc may return null for a size of 0, which would look like a failure here, so at least one
  // byte is requested.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Both the plain and the sized form must be replaced along with operator new, because memory from
// malloc has to go back through free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using Orvane::BigNumber;
using Orvane::NumUtils;

// A number of `groups` groups with every group in use.
BigNumber Sample(int groups) {
  std::vector<float> data(static_cast<std::size_t>(groups));
  // Five groups hold 123, 160, 197, 234 and 271. At twenty groups the last holds 123 + 37 × 19 =
  // 826, so each group is nonzero and below 1000.
  for (int i = 0; i < groups; ++i) data[static_cast<std::size_t>(i)] = 123.0f + 37.0f * i;
  BigNumber n;
  n.SetData(data);
  return n;
}

int Groups(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// Allocations per iteration since `before`.
void CountAllocations(benchmark::State& state, long long before) {
  // kAvgIterations divides the difference by the iteration count: 3000 allocations over 1000
  // iterations are reported as 3.
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations - before),
                                                benchmark::Counter::kAvgIterations);
}

void BM_Copy(benchmark::State& state) {
  const BigNumber start = Sample(Groups(state));
  for (auto _ : state) {
    BigNumber n = start;
    benchmark::DoNotOptimize(n);
  }
}

// Each iteration starts from the same value, so the size under test stays put.
void BM_Add(benchmark::State& state) {
  const BigNumber start = Sample(Groups(state));
  const BigNumber addend = Sample(Groups(state));
  // Read only after both samples exist, so that building them is not charged to the loop.
  const long long before = allocations;
  for (auto _ : state) {
    BigNumber n = start;
    n.Add(addend);
    benchmark::DoNotOptimize(n);
  }
  CountAllocations(state, before);
}

void BM_Subtract(benchmark::State& state) {
  const BigNumber start = Sample(Groups(state));
  const BigNumber cost = BigNumber(999);
  for (auto _ : state) {
    BigNumber n = start;
    n.Subtract(cost);
    benchmark::DoNotOptimize(n);
  }
}

void BM_Multiple(benchmark::State& state) {
  const BigNumber start = Sample(Groups(state));
  const long long before = allocations;
  for (auto _ : state) {
    BigNumber n = start;
    n.Multiple(1.15f);
    benchmark::DoNotOptimize(n);
  }
  CountAllocations(state, before);
}

// A new factor every time (more than the recently used ones that are remembered).
void BM_MultipleManyFactors(benchmark::State& state) {
  const BigNumber start = Sample(Groups(state));
  std::vector<float> factors;
  // The 256 factors run from 0.37 to about 3.51, so some shrink the number and others grow it.
  for (int i = 0; i < 256; ++i) factors.push_back(0.37f + 0.0123f * static_cast<float>(i));
  std::size_t next = 0;
  for (auto _ : state) {
    BigNumber n = start;
    n.Multiple(factors[next]);
    // Wraps from 255 to 0, so a factor comes back only after the 255 others have been used.
    next = (next + 1) % factors.size();
    benchmark::DoNotOptimize(n);
  }
}

void BM_CompareTo(benchmark::State& state) {
  const BigNumber a = Sample(Groups(state));
  BigNumber b = a;
  // b is a copy of a plus one, so the two values are close instead of being plainly different in
  // size.
  b.Add(BigNumber(1));
  for (auto _ : state) benchmark::DoNotOptimize(a.CompareTo(b));
}

void BM_Parse(benchmark::State& state) {
  // The input comes from the formatter, so this measures parsing of the text that
  // ToStringWithoutUnit itself writes.
  const std::string text = Sample(Groups(state)).ToStringWithoutUnit();
  const long long before = allocations;
  for (auto _ : state) benchmark::DoNotOptimize(NumUtils::Parse(text));
  CountAllocations(state, before);
}

void BM_TryParse(benchmark::State& state) {
  const std::string text = Sample(Groups(state)).ToStringWithoutUnit();
  // One n receives every result, while BM_Parse gets a new value each time, so the two allocation
  // counts can be set side by side.
  BigNumber n;
  const long long before = allocations;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NumUtils::TryParse(text, n));
    benchmark::DoNotOptimize(n);
  }
  CountAllocations(state, before);
}

void BM_ToStringWithoutUnit(benchmark::State& state) {
  const BigNumber n = Sample(Groups(state));
  const long long before = allocations;
  for (auto _ : state) benchmark::DoNotOptimize(n.ToStringWithoutUnit());
  CountAllocations(state, before);
}

void BM_SimpleToNormalValue(benchmark::State& state) {
  const BigNumber n = Sample(Groups(state));
  const long long before = allocations;
  for (auto _ : state) benchmark::DoNotOptimize(NumUtils::SimpleToNormalValue(n));
  CountAllocations(state, before);
}

}  // namespace

BENCHMARK(BM_Copy)->Arg(1)->Arg(5)->Arg(20);
BENCHMARK(BM_Add)->Arg(1)->Arg(5)->Arg(20);
BENCHMARK(BM_Subtract)->Arg(1)->Arg(5)->Arg(20);
BENCHMARK(BM_Multiple)->Arg(1)->Arg(5)->Arg(20);
BENCHMARK(BM_MultipleManyFactors)->Arg(1)->Arg(5)->Arg(20);
BENCHMARK(BM_CompareTo)->Arg(1)->Arg(5)->Arg(20);
BENCHMARK(BM_Parse)->Arg(1)->Arg(5)->Arg(20);
BENCHMARK(BM_TryParse)->Arg(1)->Arg(5)->Arg(20);
BENCHMARK(BM_ToStringWithoutUnit)->Arg(1)->Arg(5)->Arg(20);
BENCHMARK(BM_SimpleToNormalValue)->Arg(1)->Arg(5)->Arg(20);
