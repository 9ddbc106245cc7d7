// Reading and writing the CSV files of the data tools, and the climate-year reader.
#include <gtest/gtest.h>

#include "DataCsv.h"
#include "MetFile.h"

namespace {

// The input mixes a CRLF header end with LF record ends, a quoted comma, doubled quotes that stand
// for one quote, an empty field and a newline inside quotes; that newline stays in the field
// instead of starting a new record, so exactly two rows come out.
TEST(DataCsv, ReadsQuotedFieldsAndBothLineEnds) {
  CsvTable t;
  std::string error;
  ASSERT_TRUE(ParseCsv("A,B,C\r\n1,\"x, y\",\"say \"\"hi\"\"\"\n2,,\"two\nlines\"", t, &error)) << error;
  ASSERT_EQ(t.rows.size(), 2u);
  EXPECT_EQ(t.rows[0][1], "x, y");
  EXPECT_EQ(t.rows[0][2], "say \"hi\"");
  EXPECT_EQ(t.rows[1][1], "");
  EXPECT_EQ(t.rows[1][2], "two\nlines");
  // Column finds a header name and gives its zero-based index, or -1 when the name is not in the
  // header.
  EXPECT_EQ(t.Column("C"), 2);
  EXPECT_EQ(t.Column("D"), -1);
}

TEST(DataCsv, RefusesDamagedText) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"A,B\n1,2,3\n", "el registro 2 tiene 3 campos y la cabecera 2"},
      {"A,B\n1,\"open\n", "comillas sin cerrar en la línea 3"},
      {"", "fichero vacío, sin cabecera"},
  };
  // The messages are compared word for word, so rewording one in the parser breaks this test.
  for (const auto& c : cases) {
    CsvTable t;
    std::string error;
    EXPECT_FALSE(ParseCsv(c.text, t, &error)) << c.text;
    EXPECT_EQ(error, c.message);
  }
}

// A field holding a comma or a quote is written in quotes with its inner quotes doubled, while the
// accented field goes out bare; the empty last field leaves a trailing comma, and each record ends
// in LF only. Reading that text back must give the same rows.
TEST(DataCsv, WritesWhatItReads) {
  CsvTable t;
  t.header = {"NOMBRE", "TABLA"};
  t.rows = {{"CORUÑA_(A)M", "climaC1"}, {"L'Hospitalet, de \"Llobregat\"", ""}};
  const std::string text = CsvText(t);
  EXPECT_EQ(text, "NOMBRE,TABLA\nCORUÑA_(A)M,climaC1\n\"L'Hospitalet, de \"\"Llobregat\"\"\",\n");
  CsvTable back;
  ASSERT_TRUE(ParseCsv(text, back, nullptr));
  EXPECT_EQ(back.rows, t.rows);
}

TEST(DataCsv, NumbersHaveAPointAndNoNeedlessDigits) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {{15.0, 1, "15"},   {-8.43, 1, "-8.4"},  {-0.04, 1, "0"},       {17.999, 3, "17.999"},
               {0.44, 3, "0.44"}, {1234.6, 0, "1235"}, {39.4753, 2, "39.48"}, {-22.5, 1, "-22.5"}};
  // FormatNumber rounds to the given decimals and drops trailing zeros and a bare point: 15.0 at
  // one decimal gives "15", 0.44 at three gives "0.44", and -0.04 rounds to "0" with no minus
  // sign.
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.decimals), c.text) << c.value;
  double v = 0;
  // Spaces around the number are accepted, but an empty text, a decimal comma and a second point
  // are all refused.
  EXPECT_TRUE(ParseNumber(" -3.5 ", v));
  EXPECT_DOUBLE_EQ(v, -3.5);
  EXPECT_FALSE(ParseNumber("", v));
  EXPECT_FALSE(ParseNumber("3,5", v));
  EXPECT_FALSE(ParseNumber("2.5.1", v));
}

// One tab-separated hourly record ending in CRLF: month, day and hour from 1 to 24, then ten fixed
// values whose fifth is checked as HumedadAbsoluta.
std::string MetLine(int month, int day, int hour) {
  return std::to_string(month) + "\t" + std::to_string(day) + "\t" + std::to_string(hour) +
         "\t10.0\t-2.9\t0\t0\t0.00572\t75\t1.1\t218\t0.0\t90.0\r\n";
}

TEST(MetFile, ReadsAFullYearAndRefusesABrokenOne) {
  // A name line, then a line of four numbers whose third is read as Altitud, then 365 days of 24
  // hours, 8760 records in calendar order.
  std::string text = "zonaX.met\r\n40.683331 -4.133333 667.000000 15.000000\r\n";
  const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) {
    for (int d = 1; d <= days[m - 1]; ++d) {
      for (int h = 1; h <= 24; ++h) text += MetLine(m, d, h);
    }
  }
  MetFile met;
  std::string error;
  ASSERT_TRUE(ParseMet(text, met, &error)) << error;
  ASSERT_EQ(met.Registros.size(), 8760u);
  EXPECT_DOUBLE_EQ(met.Altitud, 667.0);
  EXPECT_DOUBLE_EQ(met.Registros[8759].HumedadAbsoluta, 0.00572);
  EXPECT_EQ(met.Registros[8759].Mes, 12);

  // The last hour missing.
  std::string shortYear = text.substr(0, text.size() - MetLine(12, 31, 24).size());
  // Cutting the last record's text leaves 8759 hours, and the message gives both counts.
  EXPECT_FALSE(ParseMet(shortYear, met, &error));
  EXPECT_EQ(error, "se esperaban 8760 horas y hay 8759");
  // 29 February in place of 1 March.
  std::string leap = text;
  // The first match of "3\t1\t1\t" is the record for 1 March, hour 1. Putting 29 February there
  // keeps the count at 8760, so only the calendar check can refuse the file.
  leap.replace(leap.find("3\t1\t1\t"), 6, "2\t29\t1\t");
  EXPECT_FALSE(ParseMet(leap, met, &error));
  EXPECT_NE(error.find("calendario"), std::string::npos) << error;
  // A letter in a value.
  std::string letter = text;
  letter.replace(letter.find("10.0"), 4, "1O.0");
  EXPECT_FALSE(ParseMet(letter, met, &error));
  EXPECT_EQ(error, "línea 3: \"1O.0\" no es un número");
}

TEST(MetFile, HoursAndDaysOfTheYear) {
  // Days count from 1 on 1 January in a 365-day year: 1 March is 31 + 28 + 1 = 60. For hours, 744
  // = 31 × 24 is the last hour of January, and 3625 is the first hour of June, since the 151 days
  // before June hold 3624 hours.
  EXPECT_EQ(DayOfYear(1, 1), 1);
  EXPECT_EQ(DayOfYear(3, 1), 60);
  EXPECT_EQ(DayOfYear(12, 31), 365);
  EXPECT_EQ(MonthOfHour(1), 1);
  EXPECT_EQ(MonthOfHour(744), 1);
  EXPECT_EQ(MonthOfHour(745), 2);
  EXPECT_EQ(MonthOfHour(3625), 6);
  EXPECT_EQ(MonthOfHour(8760), 12);
}

}  // namespace
