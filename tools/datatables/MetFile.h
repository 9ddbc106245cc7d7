// The hourly reference climate years of the building code's climate zones (".met" files).
//
// Layout of a file: line 1 the file name; line 2 latitude (deg N), longitude (deg, east
// positive), altitude (m) and the longitude of the time meridian (deg); then 8760 lines of 13
// numbers separated by tabs and blanks, one per hour of a non-leap year in order: month, day,
// hour (1..24, hour h covers h-1 to h in solar time), dry bulb (degC), effective sky temperature
// (degC), direct and diffuse irradiance on the horizontal (W/m2, the mean of the hour), humidity
// ratio (kg/kg), relative humidity (%), wind speed (m/s) and direction (deg), and the sun's
// azimuth (deg, south 0, east negative, west positive) and zenith (deg, 90 when the sun is below
// the horizon) at the middle of the hour.
//
// Pitfalls: the lines end with CR LF; the header of every peninsular file holds the same generic
// location, not the place the data stand for. A file with fewer or more hours, or whose dates do
// not follow the calendar, is refused with a message.
#pragma once

#include <string>
#include <vector>

struct MetRecord {
  int Mes = 0;                   // 1..12
  int Dia = 0;                   // 1..31
  int Hora = 0;                  // 1..24
  double Temperatura = 0;        // dry bulb, degC
  double TemperaturaCielo = 0;   // effective sky temperature, degC
  double DirectaHorizontal = 0;  // W/m2
  double DifusaHorizontal = 0;   // W/m2
  double HumedadAbsoluta = 0;    // kg water / kg dry air
  double HumedadRelativa = 0;    // %
  double AzimutSolar = 0;        // deg, south 0, west positive
  double CenitSolar = 90;        // deg, 90 = below the horizon
};

struct MetFile {
  double Latitud = 0;                // deg N
  double Longitud = 0;               // deg, east positive
  double Altitud = 0;                // m
  std::vector<MetRecord> Registros;  // 8760, hour order
};

// Reads a file; false with a message (file and line) when it cannot be read or is not a full year.
bool ReadMetFile(const std::string& path, MetFile& met, std::string* error);
bool ParseMet(const std::string& bytes, MetFile& met, std::string* error);

// Day of the year 1..365 of a month and day in a non-leap year.
int DayOfYear(int month, int day);
// Month 1..12 of an hour of the year 1..8760.
int MonthOfHour(int hour);
