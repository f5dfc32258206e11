#pragma once

// The columns of the formulation database. Their names are pinyin.

#include <string_view>

namespace exchange::column {

using name = std::string_view;

// In several tables
inline constexpr name fenlei = "fenlei";      // category
inline constexpr name paixuhao = "paixuhao";  // sort number
inline constexpr name beizhu = "beizhu";      // remark
inline constexpr name selected = "selected";  // a flag of a standard's nutrient row; a grid's tick

// Nutrients
inline constexpr name yingyangsudaima = "yingyangsudaima";  // code
inline constexpr name yingyangsuming = "yingyangsuming";    // name
inline constexpr name danwei = "danwei";                    // unit
inline constexpr name danwei1 = "danwei1";                  // second unit

// Feeding standards
inline constexpr name biaozhundaima = "biaozhundaima";  // code
inline constexpr name biaozhunming = "biaozhunming";    // name
inline constexpr name caishiliang = "caishiliang";      // feed intake

// Raw materials
inline constexpr name yuanliaodaima = "yuanliaodaima";    // code
inline constexpr name yuanliaoming = "yuanliaoming";      // name
inline constexpr name leibie = "leibie";                  // class
inline constexpr name yuanliaoguige = "yuanliaoguige";    // description
inline constexpr name danjia = "danjia";                  // unit price
inline constexpr name ganwuzhi = "ganwuzhi";              // dry matter
inline constexpr name kucun = "kucun";                    // stock
inline constexpr name peibixiaxian = "peibixiaxian";      // lower inclusion limit
inline constexpr name peibishangxian = "peibishangxian";  // upper inclusion limit

// Nutrient rows
inline constexpr name hanliang = "hanliang";                  // content
inline constexpr name xiaxian = "xiaxian";                    // lower limit
inline constexpr name shangxian = "shangxian";                // upper limit
inline constexpr name fupianquanzhi = "fupianquanzhi";        // weight of a shortfall
inline constexpr name zhengpianquanzhi = "zhengpianquanzhi";  // weight of an excess

// Settings
inline constexpr name regcode = "regcode";
inline constexpr name regname = "regname";
inline constexpr name regvalue = "regvalue";

}  // namespace exchange::column
