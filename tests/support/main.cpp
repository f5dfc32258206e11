/*
 * Lets GoogleTest take its flags, then runs the tests under one headless QApplication.
 */
#include <gtest/gtest.h>

#include "tests/support/headless_application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const support::headless_application application(argc, argv);
  return RUN_ALL_TESTS();
}
