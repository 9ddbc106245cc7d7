// Numbers and dates as text, the way the program has always shown and read them.
//
// Every conversion between a number or a date and its text goes through here, under one
// program-wide decimal separator (a comma by default, as on the Spanish systems the program was
// made for; the environment variable TALVO_DECIMAL overrides it, and tests set it directly) and
// one short date format "dd/mm/yyyy".
//
// Representation: values arrive as double; a single-precision value is widened exactly, so the
// texts are those of the float's exact binary value ("7.69f" in the general format with 15
// digits is "7,69000005722046").
//
// Rounding: every rounding to a number of significant digits or of decimals is done once, on
// the exact decimal expansion of the value, half away from zero (0.125 with 2 decimals is
// "0,13"; 0.45f, which is 0.4499999881..., with 2 decimals is "0,45").
//
// Pitfalls: StrToFloat accepts only the current separator; code
// that must accept both (the project readers, the value checker) tries both itself. StrToInt and
// StrToFloat throw EConvertError with a message naming the text.
#pragma once

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>

// The error the conversions throw; its message names the text that did not convert.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum TFloatFormat { ffGeneral, ffExponent, ffFixed };

// The separator's store: 0 until it is first read or set; the first read stores TALVO_DECIMAL's
// separator (or ',').
extern std::atomic<char> g_decimalSeparator;
char InitialDecimalSeparator();

// The program-wide decimal separator (',' or '.'). Inline: the table readers compare it for every
// field they read as text.
inline char DecimalSeparator() {
  const char separator = g_decimalSeparator.load(std::memory_order_relaxed);
  return separator != 0 ? separator : InitialDecimalSeparator();
}
void SetDecimalSeparator(char separator);

// Text to real. Leading and trailing blanks are allowed; a sign, digits, at most one decimal
// separator (the current one) and an exponent "E"/"e" with optional sign; "INF", "-INF", "NAN"
// (any case) read as infinity and not-a-number. Anything else throws EConvertError.
double StrToFloat(const std::string& text);
// As StrToFloat, but returns false instead of throwing.
bool TryStrToFloat(const std::string& text, double& value);

// The text with every "." made "," and every "," made ".", in one pass: how code that accepts
// both separators reads a number written with the other one.
std::string SwapDecimalSeparators(std::string text);

// Text to integer: leading blanks, a sign, then decimal digits, or hexadecimal digits after
// "$", "0x", "0X", "x" or "X". The value must fit 32 bits. Anything else throws EConvertError.
int StrToInt(const std::string& text);
bool TryStrToInt(const std::string& text, int& value);
// Whether the text would be read by StrToInt only through its hexadecimal form.
bool IsHexIntegerText(const std::string& text);

// Integer to text: decimal digits, "-" for a negative value.
std::string IntToStr(long long value);

// Real to text.
//  ffGeneral: rounded to `precision` significant digits; scientific ("1,2346E5", "1,5E-6") when
//    the value is 10^precision or more or below 0.0001, else plain digits without trailing zeros;
//    `digits` is the minimum number of exponent digits (0 or 1 for none).
//  ffFixed: rounded to at most `precision` significant digits and at most `digits` decimals,
//    whichever keeps fewer; then written with exactly `digits` decimals, zero-filled; when the
//    value has more than `precision` integer digits it is written as in ffGeneral.
//  ffExponent: "d,dddE+xx" with precision significant digits and at least `digits` exponent
//    digits, sign always written.
// Infinities are "INF" / "-INF", not-a-number "NAN".
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);
// The general format with 15 significant digits.
std::string FloatToStr(double value);

// A calendar date.
struct TDate {
  int Year = 1899;
  int Month = 12;
  int Day = 30;
  friend bool operator==(const TDate&, const TDate&) = default;
};
TDate Date();  // today, local time
bool IsValidDate(int year, int month, int day);
// "dd/mm/yyyy".
std::string DateToStr(const TDate& date);
// Reads the short date "d/m/yyyy" and also "d-m-yyyy", "d.m.yyyy" and ISO "yyyy-mm-dd"; a
// two-digit year is taken in 1950..2049. Throws EConvertError when the text is no valid date.
TDate StrToDate(const std::string& text);
bool TryStrToDate(const std::string& text, TDate& date);

// Blanks (space, tab, CR, LF) removed at both ends.
std::string Trim(const std::string& text);
std::string UpperCase(const std::string& text);  // ASCII letters only
std::string LowerCase(const std::string& text);  // ASCII letters only

// Sets the decimal separator for the lifetime of the object and restores the previous one.
class ScopedDecimalSeparator {
 public:
  explicit ScopedDecimalSeparator(char separator) : previous_(DecimalSeparator()) {
    SetDecimalSeparator(separator);
  }
  ~ScopedDecimalSeparator() { SetDecimalSeparator(previous_); }
  ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
  ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

 private:
  char previous_;
};
