-- The formulation database, for SQLite and (after postgresql_prelude.sql) for PostgreSQL.
--
-- Lengths and ranges are checks because SQLite enforces none that a type declares. Codes compare
-- without regard to letter case: otherwise an import would not retrieve CP for a file's cp, and
-- would add it a second time. SQLite and the merge fold A to Z only. PostgreSQL also folds other
-- letters, such as Greek, as its locale says.

-- Nutrients
create table yingyangsu (
  yingyangsudaima citext collate nocase not null check (length(yingyangsudaima) <= 20),
  yingyangsuming text unique check (length(yingyangsuming) <= 200),
  danwei text check (length(danwei) <= 20),
  danwei1 text check (length(danwei1) <= 20),
  paixuhao integer
    check (paixuhao between -2147483648 and 2147483647 and paixuhao = cast(paixuhao as integer)),
  beizhu text check (length(beizhu) <= 200),
  fenlei text check (length(fenlei) <= 20),
  primary key (yingyangsudaima)
);

-- Feeding standards
create table biaozhun (
  biaozhundaima citext collate nocase not null check (length(biaozhundaima) <= 10),
  biaozhunming text check (length(biaozhunming) <= 200),
  fenlei text check (length(fenlei) <= 20),
  paixuhao integer
    check (paixuhao between -2147483648 and 2147483647 and paixuhao = cast(paixuhao as integer)),
  beizhu text check (length(beizhu) <= 200),
  caishiliang decimal(10,3) check (caishiliang between -9999999.999 and 9999999.999),
  primary key (biaozhundaima)
);

create table biaozhun_yingyangsu (
  biaozhundaima citext collate nocase not null check (length(biaozhundaima) <= 10),
  yingyangsudaima citext collate nocase not null check (length(yingyangsudaima) <= 20),
  hanliang decimal(10,3) check (hanliang between -9999999.999 and 9999999.999),
  xiaxian decimal(10,3) check (xiaxian between -9999999.999 and 9999999.999),
  shangxian decimal(10,3) check (shangxian between -9999999.999 and 9999999.999),
  fupianquanzhi decimal(10,3) check (fupianquanzhi between -9999999.999 and 9999999.999),
  zhengpianquanzhi decimal(10,3) check (zhengpianquanzhi between -9999999.999 and 9999999.999),
  selected text check (length(selected) <= 1),
  beizhu text check (length(beizhu) <= 200),
  primary key (biaozhundaima, yingyangsudaima),
  foreign key (biaozhundaima) references biaozhun,
  foreign key (yingyangsudaima) references yingyangsu
);

-- Raw materials
create table yuanliao (
  yuanliaodaima citext collate nocase not null check (length(yuanliaodaima) <= 10),
  yuanliaoming text check (length(yuanliaoming) <= 200),
  leibie text check (length(leibie) <= 20),
  fenlei text check (length(fenlei) <= 20),
  yuanliaoguige text check (length(yuanliaoguige) <= 100),
  paixuhao integer
    check (paixuhao between -2147483648 and 2147483647 and paixuhao = cast(paixuhao as integer)),
  beizhu text check (length(beizhu) <= 60),
  danjia decimal(10,3) check (danjia between -9999999.999 and 9999999.999),
  ganwuzhi decimal(10,3) check (ganwuzhi between -9999999.999 and 9999999.999),
  kucun decimal(10,3) check (kucun between -9999999.999 and 9999999.999),
  peibixiaxian decimal(10,3) check (peibixiaxian between -9999999.999 and 9999999.999),
  peibishangxian decimal(10,3) check (peibishangxian between -9999999.999 and 9999999.999),
  primary key (yuanliaodaima)
);

create table yuanliao_yingyangsu (
  yuanliaodaima citext collate nocase not null check (length(yuanliaodaima) <= 10),
  yingyangsudaima citext collate nocase not null check (length(yingyangsudaima) <= 20),
  hanliang decimal(10,3) check (hanliang between -9999999.999 and 9999999.999),
  primary key (yuanliaodaima, yingyangsudaima),
  foreign key (yuanliaodaima) references yuanliao,
  foreign key (yingyangsudaima) references yingyangsu
);

-- The system library. Rows are copied into it whole, so each table must keep the columns of its
-- source in the same order.
create table lib_biaozhun (
  biaozhundaima citext collate nocase not null check (length(biaozhundaima) <= 10),
  biaozhunming text check (length(biaozhunming) <= 200),
  fenlei text check (length(fenlei) <= 20),
  paixuhao integer
    check (paixuhao between -2147483648 and 2147483647 and paixuhao = cast(paixuhao as integer)),
  beizhu text check (length(beizhu) <= 200),
  caishiliang decimal(10,3) check (caishiliang between -9999999.999 and 9999999.999),
  primary key (biaozhundaima)
);

create table lib_biaozhun_yingyangsu (
  biaozhundaima citext collate nocase not null check (length(biaozhundaima) <= 10),
  yingyangsudaima citext collate nocase not null check (length(yingyangsudaima) <= 20),
  hanliang decimal(10,3) check (hanliang between -9999999.999 and 9999999.999),
  xiaxian decimal(10,3) check (xiaxian between -9999999.999 and 9999999.999),
  shangxian decimal(10,3) check (shangxian between -9999999.999 and 9999999.999),
  fupianquanzhi decimal(10,3) check (fupianquanzhi between -9999999.999 and 9999999.999),
  zhengpianquanzhi decimal(10,3) check (zhengpianquanzhi between -9999999.999 and 9999999.999),
  selected text check (length(selected) <= 1),
  beizhu text check (length(beizhu) <= 200),
  primary key (biaozhundaima, yingyangsudaima),
  foreign key (biaozhundaima) references lib_biaozhun
);

create table lib_yuanliao (
  yuanliaodaima citext collate nocase not null check (length(yuanliaodaima) <= 10),
  yuanliaoming text check (length(yuanliaoming) <= 200),
  leibie text check (length(leibie) <= 20),
  fenlei text check (length(fenlei) <= 20),
  yuanliaoguige text check (length(yuanliaoguige) <= 100),
  paixuhao integer
    check (paixuhao between -2147483648 and 2147483647 and paixuhao = cast(paixuhao as integer)),
  beizhu text check (length(beizhu) <= 60),
  danjia decimal(10,3) check (danjia between -9999999.999 and 9999999.999),
  ganwuzhi decimal(10,3) check (ganwuzhi between -9999999.999 and 9999999.999),
  kucun decimal(10,3) check (kucun between -9999999.999 and 9999999.999),
  peibixiaxian decimal(10,3) check (peibixiaxian between -9999999.999 and 9999999.999),
  peibishangxian decimal(10,3) check (peibishangxian between -9999999.999 and 9999999.999),
  primary key (yuanliaodaima)
);

create table lib_yuanliao_yingyangsu (
  yuanliaodaima citext collate nocase not null check (length(yuanliaodaima) <= 10),
  yingyangsudaima citext collate nocase not null check (length(yingyangsudaima) <= 20),
  hanliang decimal(10,3) check (hanliang between -9999999.999 and 9999999.999),
  primary key (yuanliaodaima, yingyangsudaima),
  foreign key (yuanliaodaima) references lib_yuanliao
);

-- Unit ratios
create table danwei_huansuan (
  danwei citext collate nocase not null check (length(danwei) <= 20),
  danwei_new citext collate nocase not null check (length(danwei_new) <= 20),
  bilv double precision,
  primary key (danwei, danwei_new)
);

-- Settings
create table sys_reg (
  regcode citext collate nocase not null check (length(regcode) <= 10),
  regname text check (length(regname) <= 200),
  regvalue text check (length(regvalue) <= 200),
  primary key (regcode)
);
