#include "import/working_set.h"

#include "common/tables.h"

namespace exchange {

working_set::working_set(database_services& database)
    : ids_1(database.list_definition(table::yingyangsu.list_definition)),
      ids_2(database.list_definition(table::biaozhun.list_definition)),
      ids_3(database.list_definition(table::biaozhun_yingyangsu.list_definition)),
      ids_4(database.list_definition(table::yuanliao.list_definition)),
      ids_5(database.list_definition(table::yuanliao_yingyangsu.list_definition)),
      ids_a(ids_1.definition()),
      ids_b(ids_2.definition()),
      ids_c(ids_3.definition()),
      ids_d(ids_4.definition()),
      ids_e(ids_5.definition()) {
  for (runtime::datastore* rows :
       {&ids_1, &ids_2, &ids_3, &ids_4, &ids_5, &ids_a, &ids_b, &ids_c, &ids_d, &ids_e}) {
    rows->settransobject(database.sqlca());
  }
}

}  // namespace exchange
