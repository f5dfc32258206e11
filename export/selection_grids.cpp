#include "export/selection_grids.h"

#include "common/columns.h"
#include "runtime/text/number.h"

namespace exchange {
namespace {

using enum runtime::column_type;

std::string tick_mark(const runtime::value& tick) {
  return tick == runtime::value(ticked) ? "√" : " ";
}

runtime::color tick_background(const runtime::value& tick) {
  return tick == runtime::value(ticked) ? runtime::rgb(0, 255, 0) : runtime::rgb(200, 202, 193);
}

runtime::grid_column tick_column(runtime::units width) {
  return {.name = column::selected,
          .heading = "选择",
          .width = width,
          .display = tick_mark,
          .background = tick_background,
          .pointer = runtime::pointer::select,
          .centred = true};
}

// The display format "#.#".
std::string at_most_one_place(const runtime::value& item) {
  const auto* number = std::get_if<double>(&item);
  return number != nullptr ? runtime::number_text(runtime::round_decimal(*number, 1)) : "";
}

}  // namespace

const runtime::grid_definition& d_exchange_export_1() {
  static const runtime::grid_definition definition{
      .data = {.select = "  SELECT selected = '0', \r\n"
                         "\t\t\tbiaozhun.biaozhundaima,   \r\n"
                         "         biaozhun.biaozhunming, \r\n"
                         "\t\t\tbiaozhun.fenlei, \r\n"
                         "         biaozhun.paixuhao\r\n"
                         "    FROM biaozhun\r\n",
               .columns = {{column::selected},
                           {column::biaozhundaima},
                           {column::biaozhunming},
                           {column::fenlei},
                           {column::paixuhao, whole}},
               .sort = runtime::sort_order{column::paixuhao}},
      .left_margin = 105,
      .columns = {tick_column(96),
                  {column::biaozhundaima, "代码", 233},
                  {column::biaozhunming, "饲养标准名称", 1673},
                  {column::fenlei, "分类", 151},
                  {column::paixuhao, "排序号", 165}},
      .heading_pointer = runtime::pointer::hand,
  };
  return definition;
}

const runtime::grid_definition& d_exchange_export_2() {
  static const runtime::grid_definition definition{
      .data = {.select = "  SELECT selected = '0',   \r\n"
                         "         yuanliao.yuanliaodaima,   \r\n"
                         "         yuanliao.yuanliaoming,   \r\n"
                         "         yuanliao.leibie,   \r\n"
                         "\t\t\tyuanliao.fenlei, \r\n"
                         "         yuanliao.yuanliaoguige,   \r\n"
                         "         yuanliao.danjia,   \r\n"
                         "         yuanliao.ganwuzhi,   \r\n"
                         "         yuanliao.kucun,   \r\n"
                         "         yuanliao.paixuhao,   \r\n"
                         "         yuanliao.peibixiaxian,   \r\n"
                         "         yuanliao.peibishangxian,   \r\n"
                         "         yuanliao.beizhu  \r\n"
                         "    FROM yuanliao   \r\n",
               .columns = {{column::selected},
                           {column::yuanliaodaima},
                           {column::yuanliaoming},
                           {column::leibie},
                           {column::fenlei},
                           {column::yuanliaoguige},
                           {column::danjia, decimal},
                           {column::ganwuzhi, decimal},
                           {column::kucun, decimal},
                           {column::paixuhao, whole},
                           {column::peibixiaxian, decimal},
                           {column::peibishangxian, decimal},
                           {column::beizhu}},
               .sort = runtime::sort_order{column::paixuhao}},
      .left_margin = 110,
      .columns = {tick_column(87),
                  {column::yuanliaodaima, "代码", 251},
                  {column::yuanliaoming, "原料名", 443},
                  {column::leibie, "类别", 206},
                  {column::fenlei, "分类", 206},
                  {column::yuanliaoguige, "原料描述", 773},
                  {column::kucun, "库存", 155},
                  {column::ganwuzhi, "干物质", 165, at_most_one_place},
                  {column::danjia, "单价", 151},
                  {column::paixuhao, "排序号", 229},
                  {column::peibixiaxian, "配比下限", 219},
                  {column::peibishangxian, "配比上限", 238},
                  {column::beizhu, "备注", 809}},
      .heading_pointer = runtime::pointer::hand,
  };
  return definition;
}

}  // namespace exchange
