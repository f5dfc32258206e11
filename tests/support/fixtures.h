#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/road.h"
#include "tests/support/scratch_database.h"

namespace support {

// Two nutrients, two standards and two raw materials, the first of each also in the library.
void fill_small_mill(scratch_database& database);

// Changes Ca, S01 and Y01 of the small mill, and adds a row to each of the five tables.
inline constexpr std::string_view small_update = R"(###' yingyangsu
Ca|钙|%|g/d|2||常量元素
Lys|赖氨酸|%|g/d|3||氨基酸
###' biaozhun
S01|仔猪|猪|2||0.9
S03|母猪|猪|1||5.25
###' biaozhun_yingyangsu
S01|Ca|0.8|0.7|0.9|1|0.5|1|
S03|Lys|0.91|0.9|1.1|1|0.5|1|
###' yuanliao
Y01|玉米|能量|谷实|二级|2||2.5|87.5|999|0|70
Y03|鱼粉|蛋白|动物性||1||13.5|90|8|0|6
###' yuanliao_yingyangsu
Y01|Lys|0.23
Y03|Ca|3.81
Y03|Lys|5.22
###' 全文结束
)";

class with_database {
 protected:
  explicit with_database(runtime::engine engine = runtime::engine::sqlite) : db(engine) {}

  // Writes the short form of an update file, and returns its path.
  std::string file(std::string_view text) const {
    auto path = db.path("update.txt");
    write_bytes(path, update_file(text));
    return path;
  }

  scratch_database db;
};

class sqlite_test : public testing::Test, protected with_database {};

class engine_test : public testing::TestWithParam<runtime::engine>, protected with_database {
 protected:
  engine_test() : with_database(GetParam()) {}
};

inline std::string engine_name(const testing::TestParamInfo<runtime::engine>& info) {
  return std::string(runtime::dialect_of(info.param).dbms);
}

MATCHER(IsOk, "") {
  *result_listener << arg.message();
  return arg.ok();
}

}  // namespace support

#define ON_BOTH_ENGINES(suite)                                                                    \
  INSTANTIATE_TEST_SUITE_P(, suite,                                                               \
                           testing::Values(runtime::engine::sqlite, runtime::engine::postgresql), \
                           support::engine_name)
