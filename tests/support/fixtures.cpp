/*
 * Fills an empty database with a few linked rows whose values the tests know. The statements go
 * one by one through scratch_database::run, which commits each, so the product's connection meets
 * them as finished work of another user. A statement that fails throws and ends the setup.
 */
#include "tests/support/fixtures.h"

namespace support {

void fill_small_mill(scratch_database& database) {
  database.run(R"(insert into yingyangsu values
      ('CP', '粗蛋白', '%', 'g/d', 1, null, '常规'),
      ('Ca', '钙', '%', 'g/d', 2, null, '矿物质'))");
  database.run(R"(insert into biaozhun values
      ('S01', '仔猪', '猪', 2, null, 0.74),
      ('S02', '肉鸡', '禽', 1, null, 0.05))");
  database.run(R"(insert into biaozhun_yingyangsu values
      ('S01', 'Ca', 0.74, 0.7, 0.9, 1, 0.5, '1', null),
      ('S02', 'CP', 21.5, 21, null, 1, 0.5, '1', null))");
  database.run(R"(insert into yuanliao values
      ('Y01', '玉米', '能量', '谷实', '二级', 2, null, 2.42, 86.25, 320, 0, 70),
      ('Y02', '豆粕', '蛋白', '饼粕', null, 1, null, 3.18, 89, 150, 0, 35))");
  database.run(R"(insert into yuanliao_yingyangsu values
      ('Y01', 'Ca', 0.02), ('Y01', 'CP', 7.8), ('Y02', 'CP', 44.2))");
  // The library rows are copied from the data tables, so these inserts must come after the ones
  // above.
  database.run("insert into lib_biaozhun select * from biaozhun where biaozhundaima = 'S01'");
  database.run(R"(insert into lib_biaozhun_yingyangsu
      select * from biaozhun_yingyangsu where biaozhundaima = 'S01')");
  database.run("insert into lib_yuanliao select * from yuanliao where yuanliaodaima = 'Y01'");
  database.run(R"(insert into lib_yuanliao_yingyangsu
      select * from yuanliao_yingyangsu where yuanliaodaima = 'Y01')");
}

}  // namespace support
