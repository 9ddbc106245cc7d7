// Number formats of chart labels and marks, written as patterns: "0" (whole number), "#" (whole
// number, nothing for zero), "#,##0.##" (thousands grouped, up to two decimals), "0.0" (always one
// decimal), "##0.## %" (text around the digits is kept as it stands).
//
// In a pattern, '0' is a digit always written, '#' a digit written only when it counts, '.' the
// place of the decimal separator and ',' anywhere before it asks for thousands groups. The
// separators written are the program's: DecimalSeparator() for decimals and the other of '.' and
// ',' for thousands. The value is rounded half away from zero to the decimals the pattern has.
// An empty pattern writes the value with up to four decimals.
#pragma once

#include <string>

std::string FormatFloat(const std::string& pattern, double value);
