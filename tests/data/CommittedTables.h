// The committed run-time tables (data/tables/<Table>.csv in the source tree), read once per test
// program with the tests' own CSV reader (TableCsv.h, written apart from the tools that make the
// files) and shared by the data tests. A table that cannot be read fails the test that asks for
// it, with the reader's message.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "data/TableCsv.h"

// The table, or an empty one after a failed assertion.
inline const TableCsv& CommittedTable(const std::string& name) {
  static std::map<std::string, TableCsv> cache;
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  TableCsv table;
  std::string error;
  EXPECT_TRUE(ReadTableCsv(TablePath(name), table, error)) << error;
  return cache.emplace(name, std::move(table)).first->second;
}

// A field of a row as a number; a text that is no number fails the test and gives NaN.
inline double NumberAt(const TableCsv& table, size_t row, const std::string& field) {
  const int column = table.Field(field);
  EXPECT_GE(column, 0) << "falta el campo " << field;
  if (column < 0 || row >= table.rows.size()) return std::nan("");
  double value = 0;
  EXPECT_TRUE(CsvNumber(table.rows[row][column], value))
      << field << " del registro " << row + 1 << " = \"" << table.rows[row][column] << "\"";
  return value;
}

inline std::string TextAt(const TableCsv& table, size_t row, const std::string& field) {
  const int column = table.Field(field);
  EXPECT_GE(column, 0) << "falta el campo " << field;
  if (column < 0 || row >= table.rows.size()) return std::string();
  return table.rows[row][column];
}
