#pragma once

#include <string_view>

#include "common/columns.h"

namespace exchange {

// One of the five tables that an update file carries.
struct data_table {
  std::string_view name;  // also the name of its section in the file
  std::string_view list_definition;
};

namespace table {

inline constexpr data_table yingyangsu{"yingyangsu", "d_list_yingyangsu"};
inline constexpr data_table biaozhun{"biaozhun", "d_list_biaozhun"};
inline constexpr data_table biaozhun_yingyangsu{"biaozhun_yingyangsu",
                                                "d_list_biaozhun_yingyangsu"};
inline constexpr data_table yuanliao{"yuanliao", "d_list_yuanliao"};
inline constexpr data_table yuanliao_yingyangsu{"yuanliao_yingyangsu",
                                                "d_list_yuanliao_yingyangsu"};

}  // namespace table

// The two kinds of thing that a user ticks. Each item has a code, a name and nutrient rows.
struct item_kind {
  data_table items;
  data_table nutrient_rows;
  column::name code_column;
  column::name name_column;
  std::string_view library_items;
  std::string_view library_nutrient_rows;
};

inline constexpr item_kind feeding_standards{
    .items = table::biaozhun,
    .nutrient_rows = table::biaozhun_yingyangsu,
    .code_column = column::biaozhundaima,
    .name_column = column::biaozhunming,
    .library_items = "lib_biaozhun",
    .library_nutrient_rows = "lib_biaozhun_yingyangsu",
};

inline constexpr item_kind raw_materials{
    .items = table::yuanliao,
    .nutrient_rows = table::yuanliao_yingyangsu,
    .code_column = column::yuanliaodaima,
    .name_column = column::yuanliaoming,
    .library_items = "lib_yuanliao",
    .library_nutrient_rows = "lib_yuanliao_yingyangsu",
};

}  // namespace exchange
