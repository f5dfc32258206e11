-- Lets PostgreSQL read schema.sql. A code column there is "citext collate nocase": PostgreSQL
-- ignores letter case because of the type, SQLite because of the collation.
create extension if not exists citext;
create collation if not exists nocase from "C";
