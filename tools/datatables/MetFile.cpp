// Reading the climate-zone years; see MetFile.h.
#include "MetFile.h"

#include <sstream>

#include "DataCsv.h"

namespace {
// Days per month of a non-leap year. February is always 28, so DayOfYear and MonthOfHour only
// cover 365 days.
const int kDaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Splits on spaces, tabs and CR. The CR of a CR LF line and runs of blanks never give empty
// fields, and an all-blank line gives no parts.
std::vector<std::string> SplitBlanks(const std::string& line) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : line) {
    if (c == ' ' || c == '\t' || c == '\r') {
      if (!current.empty()) parts.push_back(current);
      current.clear();
      continue;
    }
    current += c;
  }
  if (!current.empty()) parts.push_back(current);
  return parts;
}
}  // namespace

// Adds the lengths of the months before `month` to `day`: 1 March gives 31 + 28 + 1 = 60. A month
// above 12 stops the sum at 365 + day.
int DayOfYear(int month, int day) {
  int total = day;
  for (int m = 1; m < month && m <= 12; ++m) total += kDaysInMonth[m - 1];
  return total;
}

// Subtracts month lengths from the hour's day until it fits: hour 744 is day 31 and gives 1, hour
// 745 is day 32 and gives 2. Hours past 8760 give 12.
int MonthOfHour(int hour) {
  int day = (hour - 1) / 24 + 1;
  for (int m = 1; m <= 12; ++m) {
    if (day <= kDaysInMonth[m - 1]) return m;
    day -= kDaysInMonth[m - 1];
  }
  return 12;
}

bool ParseMet(const std::string& bytes, MetFile& met, std::string* error) {
  met = MetFile();
  std::istringstream in(bytes);
  std::string line;
  int lineNumber = 0;
  auto fail = [&](const std::string& message) {
    if (error) *error = "línea " + std::to_string(lineNumber) + ": " + message;
    return false;
  };
  while (std::getline(in, line)) {
    ++lineNumber;
    if (lineNumber == 1) continue;  // the file's own name
    std::vector<std::string> parts = SplitBlanks(line);
    if (parts.empty()) continue;
    std::vector<double> values(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
      if (!ParseNumber(parts[i], values[i])) return fail("\"" + parts[i] + "\" no es un número");
    }
    // The header needs four numbers. The fourth, the time meridian, is checked as a number but not
    // kept.
    if (lineNumber == 2) {
      if (values.size() != 4) return fail("la cabecera debe tener 4 números");
      met.Latitud = values[0];
      met.Longitud = values[1];
      met.Altitud = values[2];
      continue;
    }
    if (values.size() != 13) return fail("se esperaban 13 números");
    size_t index = met.Registros.size();
    // The record's position fixes the hour and day it must carry: index 24 must be hour 1 of day
    // 2.
    if (index >= 8760) return fail("más de 8760 horas");
    int expectedHour = static_cast<int>(index % 24) + 1;
    int dayOfYear = static_cast<int>(index / 24) + 1;
    MetRecord r;
    r.Mes = static_cast<int>(values[0]);
    r.Dia = static_cast<int>(values[1]);
    r.Hora = static_cast<int>(values[2]);
    // The month range is tested before kDaysInMonth is indexed, so a month of 0 or 13 fails
    // without reading outside the array.
    if (r.Hora != expectedHour || r.Mes < 1 || r.Mes > 12 || DayOfYear(r.Mes, r.Dia) != dayOfYear ||
        r.Dia < 1 || r.Dia > kDaysInMonth[r.Mes - 1]) {
      return fail("la fecha no sigue el calendario de un año de 365 días");
    }
    r.Temperatura = values[3];
    r.TemperaturaCielo = values[4];
    r.DirectaHorizontal = values[5];
    r.DifusaHorizontal = values[6];
    r.HumedadAbsoluta = values[7];
    r.HumedadRelativa = values[8];
    // Values 9 and 10, wind speed and direction, are not kept.
    r.AzimutSolar = values[11];
    r.CenitSolar = values[12];
    met.Registros.push_back(r);
  }
  // Blank lines are skipped but still counted, so messages name the file's own lines. A short file
  // is caught only here, and its message has no line.
  if (met.Registros.size() != 8760) {
    lineNumber = 0;
    if (error) *error = "se esperaban 8760 horas y hay " + std::to_string(met.Registros.size());
    return false;
  }
  return true;
}

// Puts the path in front of the parser's message. Read errors come from ReadFileBytes unchanged.
bool ReadMetFile(const std::string& path, MetFile& met, std::string* error) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes, error)) return false;
  std::string message;
  if (!ParseMet(bytes, met, &message)) {
    if (error) *error = path + ": " + message;
    return false;
  }
  return true;
}
