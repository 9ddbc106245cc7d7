// Number and date texts: the gold cases of the project-file writer and the reports, on a comma
// system unless a case says otherwise.
#include "core/platform/text/SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One formatting expectation, checked twice: the same value, format, precision and digits must
// give the comma text under a ',' separator and the point text under '.'.
struct FormatCase {
  double value;
  TFloatFormat format;
  // Significant digits kept. For example, 1234.56 with 5 keeps 1234.6, and ffFixed then pads it to
  // "1234,60".
  int precision;
  // Decimals written in ffFixed. In ffGeneral and ffExponent it pads the exponent instead: 123456
  // with 2 gives "1,2346E05", against "1,2346E5" with 0.
  int digits;
  const char* comma;
  const char* point;
};

// Fixed falls back to exponent form once the integer part needs more digits than the precision.
// 99999.4 to five digits is 99999 and prints "99999,0", but 99999.9 rounds to 100000, six integer
// digits, so it prints "1E5".
TEST(FloatToStrF, WritesFixedAndGeneralFormatsUnderEitherSeparator) {
  const FormatCase cases[] = {
      {21.5, ffFixed, 5, 2, "21,50", "21.50"},
      {123.456, ffFixed, 5, 3, "123,460", "123.460"},  // five significant digits, then zeros
      {0, ffFixed, 5, 2, "0,00", "0.00"},
      {0.07, ffFixed, 5, 1, "0,1", "0.1"},
      {100000, ffFixed, 5, 2, "1E5", "1E5"},
      {123456, ffFixed, 5, 2, "1,2346E5", "1.2346E5"},
      {123456, ffGeneral, 5, 0, "1,2346E5", "1.2346E5"},
      {100000, ffGeneral, 5, 0, "1E5", "1E5"},
      {1234.56, ffFixed, 5, 2, "1234,60", "1234.60"},
      {123.5, ffFixed, 5, 2, "123,50", "123.50"},
      {12.3, ffGeneral, 5, 0, "12,3", "12.3"},
      {8.0, ffFixed, 5, 1, "8,0", "8.0"},
      {0.2, ffGeneral, 5, 0, "0,2", "0.2"},
      {12, ffGeneral, 5, 0, "12", "12"},
      {123.456, ffGeneral, 5, 0, "123,46", "123.46"},
      {1.5e-6, ffGeneral, 5, 0, "1,5E-6", "1.5E-6"},
      {static_cast<float>(1e-4), ffGeneral, 5, 0, "0,0001", "0.0001"},
      {0.00009, ffGeneral, 5, 0, "9E-5", "9E-5"},
      {2.5, ffGeneral, 5, 0, "2,5", "2.5"},
      {0, ffGeneral, 5, 0, "0", "0"},
      {-3.2, ffGeneral, 5, 0, "-3,2", "-3.2"},
      {-3.2, ffFixed, 5, 2, "-3,20", "-3.20"},
      {static_cast<float>(0.45), ffFixed, 5, 2, "0,45", "0.45"},  // 0.44999998... rounds once
      {0.125, ffFixed, 5, 2, "0,13", "0.13"},                      // exact tie: away from zero
      {-0.125, ffFixed, 5, 2, "-0,13", "-0.13"},
      {-0.001, ffFixed, 5, 2, "0,00", "0.00"},  // no "-0,00"
      {99999.4, ffFixed, 5, 1, "99999,0", "99999.0"},
      {99999.9, ffFixed, 5, 1, "1E5", "1E5"},
      {0.0125, ffFixed, 5, 3, "0,013", "0.013"},
      {0.006, ffFixed, 5, 2, "0,01", "0.01"},
      {0.004, ffFixed, 5, 2, "0,00", "0.00"},
      {9.9999, ffFixed, 5, 2, "10,00", "10.00"},
      {-1e9, ffFixed, 15, 2, "-1000000000,00", "-1000000000.00"},
      {900000, ffFixed, 15, 2, "900000,00", "900000.00"},
      {std::numeric_limits<double>::infinity(), ffFixed, 5, 2, "INF", "INF"},
      {-std::numeric_limits<double>::infinity(), ffGeneral, 5, 0, "-INF", "-INF"},
      {std::nan(""), ffGeneral, 5, 0, "NAN", "NAN"},
      {123456, ffGeneral, 5, 2, "1,2346E05", "1.2346E05"},
      {1234.5, ffExponent, 4, 2, "1,235E+03", "1.235E+03"},
  };
  for (const FormatCase& c : cases) {
    {
      // Each separator lives in its own block, so the comma one is destroyed before the point one
      // is made. The streamed text names the failing case.
      ScopedDecimalSeparator comma(',');
      EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.comma)
          << "value " << c.value << " format " << c.format << " p" << c.precision << " d" << c.digits;
    }
    {
      ScopedDecimalSeparator point('.');
      EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.point)
          << "value " << c.value << " format " << c.format << " p" << c.precision << " d" << c.digits;
    }
  }
}

// The float 7.69 widened to double is 7.6900000572..., and fifteen significant digits of it print
// "7,69000005722046". The double 0.1 gives "0,1" because its trailing zeros are dropped.
TEST(FloatToStr, UsesFifteenDigitsOfTheExactValue) {
  ScopedDecimalSeparator comma(',');
  EXPECT_EQ(FloatToStr(static_cast<float>(7.69)), "7,69000005722046");
  EXPECT_EQ(FloatToStr(0.1), "0,1");
  EXPECT_EQ(FloatToStr(1e20), "1E20");
  EXPECT_EQ(FloatToStr(-2.5e-7), "-2,5E-7");
  EXPECT_EQ(FloatToStr(54.5), "54,5");
}

// For every text TryStrToFloat refuses, StrToFloat must throw EConvertError, so both reject the
// same texts. Surrounding blanks are accepted but blanks alone are not. "1e999" overflows and is
// refused, while "INF" reads as HUGE_VAL.
TEST(StrToFloat, ReadsOnlyTheCurrentSeparator) {
  ScopedDecimalSeparator comma(',');
  struct Case {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {"21,5", true, 21.5},  {" 21,5 ", true, 21.5}, {"-0,5", true, -0.5}, {"+3", true, 3},
      {",5", true, 0.5},     {"5,", true, 5},        {"1E5", true, 1e5},   {"1,2346E5", true, 123460},
      {"1e-3", true, 0.001}, {"INF", true, HUGE_VAL}, {"-inf", true, -HUGE_VAL},
      {"21.5", false, 0},    {"1.000", false, 0},    {"", false, 0},       {"  ", false, 0},
      {"abc", false, 0},     {"1,2,3", false, 0},    {"1E", false, 0},     {"E5", false, 0},
      {",", false, 0},       {"1e999", false, 0},    {"12abc", false, 0},
  };
  for (const Case& c : cases) {
    // Seeded with -1 so that a true result must write the parsed number; on false the value is not
    // checked.
    double value = -1;
    EXPECT_EQ(TryStrToFloat(c.text, value), c.ok) << "'" << c.text << "'";
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value) << "'" << c.text << "'";
    } else {
      EXPECT_THROW(StrToFloat(c.text), EConvertError) << "'" << c.text << "'";
    }
  }
  // NAN is checked apart because NaN never compares equal, so EXPECT_DOUBLE_EQ could not pass.
  double nan = 0;
  ASSERT_TRUE(TryStrToFloat("NAN", nan));
  EXPECT_TRUE(std::isnan(nan));
}

TEST(StrToFloat, PointSystemReadsPoint) {
  ScopedDecimalSeparator point('.');
  EXPECT_DOUBLE_EQ(StrToFloat("21.5"), 21.5);
  EXPECT_THROW(StrToFloat("21,5"), EConvertError);
}

// Hex is read after "$", "0x" or "x". "$FFFFFFFF" comes back as -1 as a 32-bit pattern, while
// decimal "2147483648", one past the int maximum, fails. Leading blanks pass but a trailing blank
// ("12 ") fails.
TEST(StrToInt, ReadsDecimalAndHexadecimal) {
  struct Case {
    const char* text;
    bool ok;
    int value;
    bool hex;
  } cases[] = {
      {"42", true, 42, false},        {"-7", true, -7, false},     {"  12", true, 12, false},
      {"+5", true, 5, false},         {"$1F", true, 31, true},     {"0x10", true, 16, true},
      {"x0A", true, 10, true},        {"$FFFFFFFF", true, -1, true}, {"2147483647", true, 2147483647, false},
      {"-2147483648", true, -2147483647 - 1, false},
      {"2147483648", false, 0, false}, {"12 ", false, 0, false},   {"7,5", false, 0, false},
      {"abc", false, 0, false},       {"", false, 0, false},       {"$", false, 0, false},
      {"$1G", false, 0, false},       {"1e3", false, 0, false},
  };
  for (const Case& c : cases) {
    int value = -99;
    EXPECT_EQ(TryStrToInt(c.text, value), c.ok) << "'" << c.text << "'";
    if (c.ok) {
      EXPECT_EQ(value, c.value) << "'" << c.text << "'";
      // IsHexIntegerText is only checked on texts that parse.
      EXPECT_EQ(IsHexIntegerText(c.text), c.hex) << "'" << c.text << "'";
    } else {
      EXPECT_THROW(StrToInt(c.text), EConvertError) << "'" << c.text << "'";
    }
  }
}

// DateToStr writes day/month/year, zero-padded, with a four-digit year. Reading accepts '/', '-'
// or '.' used the same throughout (so "05/03-2007" fails), the year-first form, and two-digit
// years: 07 becomes 2007 and 99 becomes 1999.
TEST(Dates, ShortDateAndTheOtherFormsAFileMayHold) {
  EXPECT_EQ(DateToStr({2007, 3, 5}), "05/03/2007");
  struct Case {
    const char* text;
    bool ok;
    TDate date;
  } cases[] = {
      {"05/03/2007", true, {2007, 3, 5}}, {"5/3/2007", true, {2007, 3, 5}},
      {"05-03-2007", true, {2007, 3, 5}}, {"05.03.2007", true, {2007, 3, 5}},
      {"2007-03-05", true, {2007, 3, 5}}, {"29/02/2008", true, {2008, 2, 29}},
      {"05/03/07", true, {2007, 3, 5}},   {"05/03/99", true, {1999, 3, 5}},
      {"29/02/2007", false, {}},          {"32/01/2007", false, {}},
      {"05/13/2007", false, {}},          {"05/03-2007", false, {}},
      {"", false, {}},                    {"hoy", false, {}},
      {"05/03/2007x", false, {}},         {"2007-03", false, {}},
  };
  for (const Case& c : cases) {
    // Read only when the parse succeeds.
    TDate date;
    EXPECT_EQ(TryStrToDate(c.text, date), c.ok) << "'" << c.text << "'";
    if (c.ok) {
      EXPECT_EQ(date, c.date) << "'" << c.text << "'";
    }
  }
  // Days are checked against the month: April has 30 days, so the 31st throws.
  EXPECT_THROW(StrToDate("31/04/2020"), EConvertError);
}

}  // namespace
