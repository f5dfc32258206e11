/*
 * Times each piece of work on a large mill, and some also on one a tenth the size, then holds the
 * means against limits. `add` registers the work, `mean_reporter` collects the means by name, and
 * `print_ratio` compares two of them. With the import option the program instead does a single
 * import, as the child process that `import_peak_megabytes` starts.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/measurements.h"
#include "tests/support/headless_application.h"

namespace {

// `run` returns seconds. `must_reach` is an upper limit: with 0.25 the work may take at most a
// quarter of the reference's time.
struct measurement {
  std::string name;
  double (*run)(bench::large_mill&);
  std::string reference = {};
  double must_reach = 0;  // times the reference
  bool also_at_a_tenth = false;
};

// clang-format off
const measurement measurements[] = {
    {"sqlite3_select",         bench::sqlite3_select},
    {"sqlite3_import",         bench::sqlite3_import},
    {"psql_copy",              bench::psql_copy},
    {"export_everything",      bench::export_everything,      "sqlite3_select", 2,    true},
    {"import_into_empty",      bench::import_into_empty,      "sqlite3_import", 1.5,  true},
    {"import_unchanged",       bench::import_unchanged,       "sqlite3_import", 1.5,  true},
    {"import_changed",         bench::import_changed,         "sqlite3_import", 3,    true},
    {"import_into_postgresql", bench::import_into_postgresql, "psql_copy",      1.5},
    {"confirm_half",           bench::confirm_half,           "sqlite3_import", 0.25, true},
    {"grid_open",              bench::grid_open},
    {"grid_select_all",        bench::grid_select_all},
    {"grid_sort",              bench::grid_sort},
    {"grid_key",               bench::grid_key},
};
// clang-format on

constexpr int full_size = 5000;
// The full mill has ten times the rows of the small one, so linear work gives a ratio near 10. The
// rest is slack; quadratic work would come near 100.
constexpr double most_growth = 13;
constexpr double most_megabytes = 300;
const std::string tenth = "_at_a_tenth";

// Shows and keeps the means only. Where a machine switches between two speeds, a median jumps.
class mean_reporter : public benchmark::ConsoleReporter {
 public:
  mean_reporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // The library also reports the single runs and other aggregates, which are dropped here.
      if (run.aggregate_name != "mean") continue;
      // `function_name` is the name as registered, without the suffixes for iterations and
      // repetitions, so `print_ratio` can look it up.
      milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
      ConsoleReporter::ReportRuns({run});
    }
  }

  std::map<std::string, double> milliseconds;
};

void add(const std::string& name, const measurement& work, bench::large_mill& mill) {
  // The lambda keeps references, so the measurement and the mill must last until the benchmarks
  // have run. Manual time counts only the seconds that `run` returns, not its preparation.
  benchmark::RegisterBenchmark(name.c_str(),
                               [&work, &mill](benchmark::State& state) {
                                 while (state.KeepRunning()) state.SetIterationTime(work.run(mill));
                               })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(12);
}

const char* verdict(double figure, double most) { return figure <= most ? "" : "  MISSED"; }

void print_ratio(const std::map<std::string, double>& milliseconds, const std::string& name,
                 const std::string& reference, double most) {
  // Leaves out work that has no reference, wasn't registered at a tenth or was filtered out on the
  // command line.
  if (!milliseconds.contains(name) || !milliseconds.contains(reference)) return;
  const double ratio = milliseconds.at(name) / milliseconds.at(reference);
  std::printf("%-23s %7.0f ms   %-29s %7.0f ms   %5.2f x (at most %g)%s\n", name.c_str(),
              milliseconds.at(name), reference.c_str(), milliseconds.at(reference), ratio, most,
              verdict(ratio, most));
}

void measure() {
  bench::large_mill full(full_size);
  bench::large_mill small(full_size / 10);
  for (const auto& work : measurements) {
    add(work.name, work, full);
    if (work.also_at_a_tenth) add(work.name + tenth, work, small);
  }
  mean_reporter means;
  benchmark::RunSpecifiedBenchmarks(&means);

  std::printf("\n");
  for (const auto& work : measurements) {
    print_ratio(means.milliseconds, work.name, work.reference, work.must_reach);
  }
  std::printf("\n");
  for (const auto& work : measurements) {
    print_ratio(means.milliseconds, work.name, work.name + tenth, most_growth);
  }
  const double megabytes = bench::import_peak_megabytes(full);
  std::printf("\npeak memory of the import: %.0f MB (at most %g)%s\n", megabytes, most_megabytes,
              verdict(megabytes, most_megabytes));
}

}  // namespace

int main(int argc, char** argv) {
  // This takes the library's own flags out of `argv`, so the count below sees only what is left:
  // the program, the option and two paths.
  benchmark::Initialize(&argc, argv);
  const support::headless_application application(argc, argv);

  if (argc == 4 && std::string(argv[1]) == bench::import_once_option) {
    bench::import_once(argv[2], argv[3]);
  } else {
    measure();
  }
}
