#pragma once

#include "common/host_services.h"
#include "runtime/data/datastore.h"

namespace exchange {

// The rows that one import works on. All start empty.
struct working_set {
  explicit working_set(database_services& database);

  // The current rows: what the database holds for the file's codes.
  runtime::datastore ids_1;  // nutrients
  runtime::datastore ids_2;  // feeding standards
  runtime::datastore ids_3;  // their nutrient rows
  runtime::datastore ids_4;  // raw materials
  runtime::datastore ids_5;  // their nutrient rows

  // The file rows, on the same five definitions.
  runtime::datastore ids_a;
  runtime::datastore ids_b;
  runtime::datastore ids_c;
  runtime::datastore ids_d;
  runtime::datastore ids_e;
};

}  // namespace exchange
