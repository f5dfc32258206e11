#pragma once

// Each function prepares what it needs, and returns the seconds that the work itself took.

#include <string>

#include "bench/large_mill.h"

namespace bench {

double export_everything(large_mill& mill);
double import_into_empty(large_mill& mill);
double import_unchanged(large_mill& mill);
double import_changed(large_mill& mill);
double import_into_postgresql(large_mill& mill);
double confirm_half(large_mill& mill);

// The export window, each up to the finished repaint.
double grid_open(large_mill& mill);
double grid_select_all(large_mill& mill);
double grid_sort(large_mill& mill);
double grid_key(large_mill& mill);

// The references.
double sqlite3_select(large_mill& mill);
double sqlite3_import(large_mill& mill);
double psql_copy(large_mill& mill);

// The peak of a process of its own, with the import window open, that imports the changed file:
// the case that holds the most rows.
double import_peak_megabytes(large_mill& mill);

// That process's work. It prints its peak in kilobytes.
inline constexpr const char* import_once_option = "--import-once";
void import_once(const std::string& database_file, const std::string& update_file);

}  // namespace bench
