#pragma once

#include "runtime/data/transaction.h"

namespace runtime {

// Rolls back whatever has not been committed by the end of its scope.
class unit_of_work {
 public:
  explicit unit_of_work(transaction& database) : database_(database) {}
  ~unit_of_work() { database_.rollback(); }
  unit_of_work(const unit_of_work&) = delete;
  unit_of_work& operator=(const unit_of_work&) = delete;

 private:
  transaction& database_;
};

}  // namespace runtime
