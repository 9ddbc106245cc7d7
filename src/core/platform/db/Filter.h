// Filter expressions of the tables: the texts the windows build, such as
//   PROVINCIA='CORUÑA (A)'
//   Grupo='Fábricas de ladrillo' and Aplicacion='M' and CTE='SI'
//   (CAPITAL='S' or CIUDAD<>'') and COTA=100
// Grammar: expression = term {"or" term}; term = factor {"and" factor}; factor = "(" expression
// ")" | field ("=" | "<>") value; value = 'text' (a quote inside written '') | number. Keywords
// and field names are matched without regard to case; blanks between tokens are free.
//
// A comparison is exact on the field's text (letter case and blanks count; an empty field is
// ''); a number field holding a number compares as a number when the value reads as one ("2,5"
// or "2.5"). Parsing checks the field names against the table and throws EDatabaseError naming
// the table and the point of the text where it went wrong.
//
// Internal to src/core/platform/db: callers use TTable::SetFilter.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/platform/db/TableStore.h"

class FilterExpression {
 public:
  static std::unique_ptr<FilterExpression> Parse(const std::string& text, const TableData& data);
  bool Matches(const TableData& data, int row) const;
  // The comparison "field = value" of a filter, for one value.
  static bool Equal(const DBValue& cell, TFieldType type, const std::string& value, bool quoted);

 private:
  struct Node {
    enum Kind { And, Or, Compare } kind = Compare;
    int left = -1;
    int right = -1;
    int field = -1;
    bool notEqual = false;
    bool quoted = true;
    std::string value;
  };
  bool Evaluate(int node, const TableData& data, int row) const;

  std::vector<Node> nodes_;
  int root_ = -1;
  friend class FilterParser;
};
