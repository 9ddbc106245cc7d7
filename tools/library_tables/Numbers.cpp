// Number texts for the library tables (see Numbers.h).
#include "Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string NumberText(double value) {
  if (value == 0) return "0";  // no "-0"
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

bool ReadNumber(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

double RoundShown(double value, int decimals) {
  // One rounding, at the fewer of `decimals` decimals and five significant digits (rounding
  // first to five digits and then to the decimals would round some values twice: 1.17647 to
  // 1.1765 and then to 1.177 instead of 1.176).
  char buffer[64];
  if (value == 0) return 0;
  const int wholeDigits = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
  if (wholeDigits > 5) {
    std::snprintf(buffer, sizeof buffer, "%.4e", value);
    return std::strtod(buffer, nullptr);
  }
  const int places = std::min(decimals, 5 - wholeDigits);
  std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
  return std::strtod(buffer, nullptr);
}

std::string CommaFixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}
