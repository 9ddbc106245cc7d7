// One value of a table record: empty (null), a number or a UTF-8 text.
//
// A number keeps the text it reads as (the general format with 15 significant digits in the
// program's decimal separator), made on the first read and made again only when the separator
// changed, so reading a table as text many times costs one formatting per value.
//
// Internal to src/core/platform/db (TTable hands out fields, not values).
#pragma once

#include <string>

struct DBValue {
  enum Kind : unsigned char { Null, Number, Text };
  Kind kind = Null;
  mutable char textSeparator = 0;  // Number: the separator `text` was made with; 0 none yet
  double number = 0;
  mutable std::string text;  // Text: the value; Number: its text

  static DBValue MakeNumber(double value) {
    DBValue v;
    v.kind = Number;
    v.number = value;
    return v;
  }
  static DBValue MakeText(std::string value) {
    DBValue v;
    v.kind = Text;
    v.text = std::move(value);
    return v;
  }
};

// What a field reads as text: "" for empty, a number in the program's format, the text.
std::string DBValueText(const DBValue& value);
// The general format with 15 significant digits, as FloatToStr, in the current separator.
std::string FormatNumberText(double value);
