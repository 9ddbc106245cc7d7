/*
 * Formats a double by a pattern: the pattern is split into literal prefix, digit part and literal
 * suffix. The digit part gives the minimum whole digits, the minimum and maximum decimals and
 * whether to group thousands. The value is rounded, printed with snprintf, then trimmed, padded
 * and grouped with the program's separators.
 */
#include "gui/platform/chart/ChartFormat.h"

#include <cmath>
#include <cstdio>

#include "core/platform/text/SysUtils.h"

namespace {

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

}  // namespace

std::string FormatFloat(const std::string& pattern, double value) {
  if (pattern.empty()) return FormatFloat("0.####", value);
  // NaN and infinities bypass the pattern, prefix and suffix included.
  if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");

  // The digits part runs from the first placeholder to the last; the rest is literal text.
  const size_t first = pattern.find_first_of("0#");
  if (first == std::string::npos) return pattern;
  // The digit part ends at the last placeholder or separator, so in "0." the point belongs to the
  // digits (no decimals) rather than to the suffix.
  const size_t last = pattern.find_last_of("0#.,");
  const std::string prefix = pattern.substr(0, first);
  const std::string suffix = pattern.substr(last + 1);
  const std::string digits = pattern.substr(first, last - first + 1);

  const size_t point = digits.find('.');
  const std::string whole = digits.substr(0, point);
  const std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
  int minWhole = 0;
  for (char c : whole) minWhole += c == '0';
  // Zeros after a '#' in the whole part still fix the digits from there on ("#0" = at least one).
  const size_t firstZero = whole.find('0');
  if (firstZero != std::string::npos) {
    minWhole = 0;
    for (size_t i = firstZero; i < whole.size(); ++i) minWhole += IsPlaceholder(whole[i]);
  }
  const bool grouped = whole.find(',') != std::string::npos;
  int minDecimals = 0;
  int maxDecimals = 0;
  for (char c : fraction) {
    if (!IsPlaceholder(c)) continue;
    ++maxDecimals;
    // minDecimals becomes the position of the last '0', so "#0" after the point asks for two
    // decimals, just as "00" does.
    if (c == '0') minDecimals = maxDecimals;
  }

  // Half away from zero at maxDecimals: printf rounds half to even on exact binary halves.
  const double scale = std::pow(10.0, maxDecimals);
  // With "#,##0.##" and 1234.567: one whole digit at least, grouped, 0 to 2 decimals; rounded is
  // 1234.57, printed "1234.57", then grouped to "1,234.57" when the decimal separator is '.'.
  double rounded = std::round(std::fabs(value) * scale) / scale;
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", maxDecimals, rounded);
  std::string text = buffer;
  std::string intPart = text.substr(0, text.find('.'));
  std::string fracPart = maxDecimals > 0 ? text.substr(text.find('.') + 1) : std::string();
  while (static_cast<int>(fracPart.size()) > minDecimals && fracPart.back() == '0') fracPart.pop_back();
  // With no required whole digit a zero whole part is dropped: "#" writes nothing for 0, and
  // "#.##" writes 0.5 as ".5".
  if (intPart == "0" && minWhole == 0) intPart.clear();
  while (static_cast<int>(intPart.size()) < minWhole) intPart.insert(0, "0");

  const char decimal = DecimalSeparator();
  if (grouped && intPart.size() > 3) {
    const char thousands = decimal == ',' ? '.' : ',';
    for (int i = static_cast<int>(intPart.size()) - 3; i > 0; i -= 3) {
      intPart.insert(static_cast<size_t>(i), 1, thousands);
    }
  }
  std::string number = intPart;
  if (!fracPart.empty()) number += decimal + fracPart;
  // The sign follows the rounded value, so -0.001 with "0" gives "0", not "-0".
  const bool negative = value < 0 && rounded != 0.0;
  if (negative) number.insert(0, "-");
  return prefix + number + suffix;
}
