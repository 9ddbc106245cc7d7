// Number and date texts; see SysUtils.h for the rules.
#include "core/platform/text/SysUtils.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// Only these four bytes count as blank: a form feed or vertical tab stays part of the text, both
// for Trim and for ParseInteger's leading skip.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The decimal expansion of |value|: significant digits (no leading zero, at least one digit)
// and the decimal exponent of the first one, so that |value| = d.ddd x 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
  bool negative = false;
  // Empty digits stands for zero. Expand leaves them empty for 0.0, and RoundTo clears them when
  // the rounding position lies more than one place left of the first digit.
  bool IsZero() const { return digits.empty(); }
};

// Works on the magnitude, so to_chars writes no sign. signbit keeps the sign, so -0.0 is negative
// too. Example: 1234.5 is written as "1.2345000…e+03"; the loop gathers every digit up to the 'e'
// (skipping the point), and the exponent reads as 3.
Decimal Expand(double value) {
  Decimal d;
  d.negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  if (magnitude == 0.0) return d;
  // 60 digits after the point: far more than a double can carry, so the digit that decides a
  // rounding below 20 significant digits is the exact one. (std::to_chars gives the same exact
  // digits as printf's "%.60e", several times faster.)
  char buffer[128];
  // 128 bytes hold one leading digit, the point, 60 decimals, 'e', a sign and an exponent of up to
  // three digits.
  const std::to_chars_result r =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 60);
  const char* p = buffer;
  d.digits.reserve(61);
  for (; p != r.ptr && *p != 'e'; ++p) {
    if (std::isdigit(static_cast<unsigned char>(*p))) d.digits.push_back(*p);
  }
  // p stops at the 'e'. The text after it, such as "+03" or "-05", goes to atoi, which takes the
  // sign.
  d.exponent =
      std::atoi(std::string(static_cast<const char*>(p + 1), static_cast<const char*>(r.ptr)).c_str());
  return d;
}

// Keeps `keep` significant digits, rounding half away from zero. keep <= 0 rounds at a position
// left of the first digit.
void RoundTo(Decimal& d, int keep) {
  if (d.IsZero()) return;
  if (keep >= static_cast<int>(d.digits.size())) return;
  // Only keep == 0 goes on to the rounding below, because the digit that decides it is then the
  // first one.
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  // Only the one digit after the cut decides, and it is a digit of the exact binary value. So
  // 0.15, stored just below 0.15, rounds to 0.1 at one digit.
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    for (; i >= 0; --i) {
      if (d.digits[i] == '9') {
        d.digits[i] = '0';
      } else {
        ++d.digits[i];
        break;
      }
    }
    // Every kept digit was 9, for example "996" at keep 2 giving "00". The result becomes "1", one
    // exponent higher. For keep 0, a first digit of 5 or more gives "1" one place up, so 6 becomes
    // 10.
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.digits.resize(keep == 0 ? 1 : keep);
      ++d.exponent;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// Called only for values that are not finite, so anything other than NaN is an infinity and the
// sign chooses "-INF".
std::string Special(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

// The sign comes before the zero padding. Exponent -5 with minDigits 2 gives "E-05"; exponent 3
// with plusSign and minDigits 0 gives "E+3".
std::string ExponentText(int exponent, int minDigits, bool plusSign) {
  std::string text;
  if (exponent < 0) {
    text.push_back('-');
  } else if (plusSign) {
    text.push_back('+');
  }
  std::string number = std::to_string(exponent < 0 ? -exponent : exponent);
  while (static_cast<int>(number.size()) < minDigits) number.insert(number.begin(), '0');
  return "E" + text + number;
}

// Reads digits[0], so d must hold at least one digit; General and ffExponent make sure of it. A
// positive mantissaDigits pads with zeros: "15" at 4 becomes "1.500".
std::string Scientific(const Decimal& d, int minExponentDigits, bool plusSign, int mantissaDigits) {
  std::string text = d.negative ? "-" : "";
  std::string digits = d.digits;
  if (mantissaDigits > 0) {
    while (static_cast<int>(digits.size()) < mantissaDigits) digits.push_back('0');
  }
  text.push_back(digits[0]);
  if (digits.size() > 1) {
    text.push_back(DecimalSeparator());
    text.append(digits, 1, std::string::npos);
  }
  return text + ExponentText(d.exponent, minExponentDigits, plusSign);
}

// Plain positional form with exactly `decimals` decimals (-1: as many as the digits need).
std::string Positional(const Decimal& d, int decimals) {
  std::string integer;
  std::string fraction;
  // Digits "12345" with exponent 2 give "123" and "45". Exponent -3 with digits "5" gives "0" and
  // "005". Digits "12" with exponent 3 give "1200" and no fraction.
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent >= 0) {
    for (int i = 0; i <= d.exponent; ++i) integer.push_back(i < n ? d.digits[i] : '0');
    for (int i = d.exponent + 1; i < n; ++i) fraction.push_back(d.digits[i]);
  } else {
    integer = "0";
    fraction.assign(-d.exponent - 1, '0');
    fraction += d.digits;
  }
  // Extra decimals are cut, not rounded, so the caller rounds first.
  if (decimals >= 0) {
    if (static_cast<int>(fraction.size()) < decimals) fraction.append(decimals - fraction.size(), '0');
    fraction.resize(decimals);
  }
  std::string text = d.negative ? "-" : "";
  text += integer;
  if (!fraction.empty()) {
    text.push_back(DecimalSeparator());
    text += fraction;
  }
  return text;
}

// Scientific only for exponents of precision or more, or below -4. At precision 15, 1e15 becomes
// "1E15"; 0.0001 stays positional while 0.00001 becomes "1E-5".
std::string General(Decimal d, int precision, int digits) {
  RoundTo(d, precision);
  if (d.IsZero()) return "0";
  if (d.exponent >= precision || d.exponent < -4) return Scientific(d, digits, false, 0);
  return Positional(d, -1);
}

}  // namespace

// Zero means no separator has been chosen yet.
std::atomic<char> g_decimalSeparator{0};

// The environment value counts only when it is exactly "." or ","; otherwise the comma is used.
char InitialDecimalSeparator() {
  const char* env = std::getenv("TALVO_DECIMAL");
  const char fromEnvironment =
      env != nullptr && (env[0] == '.' || env[0] == ',') && env[1] == '\0' ? env[0] : ',';
  char stored = 0;
  // A separator stored meanwhile wins; `stored` then receives it.
  if (g_decimalSeparator.compare_exchange_strong(stored, fromEnvironment)) return fromEnvironment;
  return stored;
}

// Anything other than '.' stores a comma.
void SetDecimalSeparator(char separator) { g_decimalSeparator.store(separator == '.' ? '.' : ','); }

// One pass swaps both characters, so "1.234,5" becomes "1,234.5".
std::string SwapDecimalSeparators(std::string text) {
  for (char& c : text) {
    if (c == '.') {
      c = ',';
    } else if (c == ',') {
      c = '.';
    }
  }
  return text;
}

std::string Trim(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// Only ASCII bytes change, so bytes of 0x80 or more (parts of UTF-8 or Windows-1252 letters) pass
// through untouched. LowerCase follows the same rule.
std::string UpperCase(const std::string& text) {
  std::string result = text;
  for (char& c : result) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x80) c = static_cast<char>(std::toupper(u));
  }
  return result;
}

std::string LowerCase(const std::string& text) {
  std::string result = text;
  for (char& c : result) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x80) c = static_cast<char>(std::tolower(u));
  }
  return result;
}

// The words INF, +INF, -INF and NAN are taken in any case after trimming; "+NAN" is not. With ','
// as separator, "1.5" fails because the point is left over at the end.
bool TryStrToFloat(const std::string& text, double& value) {
  const std::string t = Trim(text);
  if (t.empty()) return false;
  const std::string upper = UpperCase(t);
  if (upper == "INF" || upper == "+INF") {
    value = HUGE_VAL;
    return true;
  }
  if (upper == "-INF") {
    value = -HUGE_VAL;
    return true;
  }
  if (upper == "NAN") {
    value = std::nan("");
    return true;
  }
  // Rebuild the number with a point for strtod, checking the grammar on the way.
  const char separator = DecimalSeparator();
  std::string c;
  size_t i = 0;
  if (t[i] == '+' || t[i] == '-') c.push_back(t[i++]);
  int mantissaDigits = 0;
  for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i, ++mantissaDigits)
    c.push_back(t[i]);
  if (i < t.size() && t[i] == separator) {
    c.push_back('.');
    ++i;
    for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i, ++mantissaDigits)
      c.push_back(t[i]);
  }
  // At least one digit is needed before or after the separator, so ",5" reads as 0.5 with a comma
  // separator, while a separator alone fails.
  if (mantissaDigits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    c.push_back('e');
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) c.push_back(t[i++]);
    int exponentDigits = 0;
    for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i, ++exponentDigits)
      c.push_back(t[i]);
    if (exponentDigits == 0) return false;
  }
  if (i != t.size()) return false;
  // strtod sets errno only on failure, so a leftover ERANGE would otherwise refuse a good number.
  errno = 0;
  value = std::strtod(c.c_str(), nullptr);
  // Overflow to infinity is refused with a conversion error; underflow reads as 0.
  return !(errno == ERANGE && std::isinf(value));
}

double StrToFloat(const std::string& text) {
  double value = 0;
  // The message quotes the text as given, before trimming.
  if (!TryStrToFloat(text, value)) throw EConvertError("'" + text + "' is not a valid floating point value");
  return value;
}

namespace {

// Parses the integer grammar; `hex` tells whether the hexadecimal form was used.
bool ParseInteger(const std::string& text, long long& value, bool& hex) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  // The sign comes before any hex prefix, so "-$10" reads as -16.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  hex = false;
  if (i < text.size() && text[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  } else if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  }
  // A sign or prefix with nothing after it fails, and so does an empty text. Trailing blanks are
  // not skipped, so "12 " fails.
  if (i == text.size()) return false;
  long long magnitude = 0;
  for (; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    int digit;
    if (std::isdigit(c)) {
      digit = c - '0';
    } else if (hex && std::isxdigit(c)) {
      digit = std::toupper(c) - 'A' + 10;
    } else {
      return false;
    }
    magnitude = magnitude * (hex ? 16 : 10) + digit;
    // Stopping once the value passes both later limits keeps long digit strings from overflowing
    // long long.
    if (magnitude > 0x100000000LL) return false;
  }
  if (hex) {
    // A hexadecimal text is a 32-bit pattern: $FFFFFFFF is -1.
    if (magnitude > 0xFFFFFFFFLL) return false;
    // The 32-bit pattern is read as signed: $FFFFFFFF gives -1 and $80000000 gives INT_MIN.
    value = static_cast<int32_t>(static_cast<uint32_t>(magnitude));
    if (negative) value = -value;
    return true;
  }
  value = negative ? -magnitude : magnitude;
  // "-2147483648" is accepted; "2147483648" fails.
  return value >= INT_MIN && value <= INT_MAX;
}

}  // namespace

// value is written only on success.
bool TryStrToInt(const std::string& text, int& value) {
  long long v = 0;
  bool hex = false;
  if (!ParseInteger(text, v, hex)) return false;
  value = static_cast<int>(v);
  return true;
}

int StrToInt(const std::string& text) {
  int value = 0;
  if (!TryStrToInt(text, value)) throw EConvertError("'" + text + "' is not a valid integer value");
  return value;
}

// True only when the whole text parses and used one of the hexadecimal prefixes.
bool IsHexIntegerText(const std::string& text) {
  long long v = 0;
  bool hex = false;
  return ParseInteger(text, v, hex) && hex;
}

std::string IntToStr(long long value) { return std::to_string(value); }

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
  if (!std::isfinite(value)) return Special(value);
  // precision is kept within 1 to 18 and digits at 0 or more before any format uses them.
  if (precision < 1) precision = 1;
  if (precision > 18) precision = 18;
  if (digits < 0) digits = 0;
  Decimal d = Expand(value);
  switch (format) {
    case ffGeneral:
      return General(d, precision, digits);
    case ffExponent: {
      RoundTo(d, precision);
      // Zero shows as a padded "0" mantissa with no sign, so -0.0 at precision 4 gives "0.000E+0".
      if (d.IsZero()) {
        d.digits = "0";
        d.exponent = 0;
        d.negative = false;
      }
      return Scientific(d, digits, true, precision);
    }
    case ffFixed: {
      if (digits > 18) digits = 18;
      const Decimal original = d;
      // Rounds at the `digits`-th decimal unless that needs more than `precision` digits. Example:
      // 3.14159 with digits 2 keeps 3 digits, giving "3.14". For 0.006, keep is 0 and the result
      // is 0.01; for 0.004 it is zero, giving "0.00".
      RoundTo(d, std::min(precision, d.exponent + 1 + digits));
      if (d.IsZero()) {
        d.negative = false;
        return Positional(d, digits);
      }
      // The integer part alone needs more than precision digits, so the unrounded value goes to
      // General: 1e20 at 15 gives "1E20".
      if (d.exponent + 1 > precision) return General(original, precision, 0);
      return Positional(d, digits);
    }
  }
  // Reached only for a format value outside the three cases.
  return General(d, precision, digits);
}

std::string FloatToStr(double value) { return FloatToStrF(value, ffGeneral, 15, 0); }

// ---- dates ------------------------------------------------------------------------------

bool IsValidDate(int year, int month, int day) {
  // Years run from 1 to 9999. Under the Gregorian leap rule, 1900 has no 29 February and 2000 has
  // one.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const int last = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
  return day <= last;
}

TDate Date() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0.
  return TDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string DateToStr(const TDate& date) {
  char buffer[32];
  // Always day/month/year, zero-padded: day 5, month 3, year 7 gives "05/03/0007".
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", date.Day, date.Month, date.Year);
  return buffer;
}

bool TryStrToDate(const std::string& text, TDate& date) {
  const std::string t = Trim(text);
  int parts[3] = {0, 0, 0};
  int lengths[3] = {0, 0, 0};
  int count = 0;
  char separator = 0;
  size_t i = 0;
  while (count < 3) {
    if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
      // Each group holds at most four digits, which keeps parts from overflowing.
      if (lengths[count] >= 4) return false;
      parts[count] = parts[count] * 10 + (t[i] - '0');
      ++lengths[count];
      ++i;
    }
    ++count;
    if (count == 3) break;
    if (i >= t.size()) return false;
    const char c = t[i];
    if (c != '/' && c != '-' && c != '.') return false;
    // All separators must be the same character, one of '/', '-' or '.'.
    if (separator != 0 && c != separator) return false;
    separator = c;
    ++i;
  }
  if (i != t.size()) return false;
  int year;
  int month;
  int day;
  // Only a four-digit first group means year first. A three-digit last year is taken as written.
  if (lengths[0] == 4) {  // yyyy-mm-dd
    year = parts[0];
    month = parts[1];
    day = parts[2];
  } else {
    day = parts[0];
    month = parts[1];
    year = parts[2];
    // One or two year digits pivot at 50: 49 becomes 2049 and 50 becomes 1950.
    if (lengths[2] <= 2) year += year < 50 ? 2000 : 1900;
  }
  if (!IsValidDate(year, month, day)) return false;
  date = TDate{year, month, day};
  return true;
}

TDate StrToDate(const std::string& text) {
  TDate date;
  // Throws for the same texts TryStrToDate refuses.
  if (!TryStrToDate(text, date)) throw EConvertError("'" + text + "' is not a valid date");
  return date;
}
