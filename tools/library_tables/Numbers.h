// The number texts of the library tables and the numbers read from the public materials file.
//
// Numbers are written with a decimal point in the shortest text that reads back to the same
// double (0.015, 2850, 1e+30), so a rerun writes the same bytes. The tables themselves are
// written and read with the data tools' CSV helpers (DataCsv.h).
#pragma once

#include <string>

// Shortest round-trip text of a number, decimal point, no locale.
std::string NumberText(double value);
// Reads a whole text as a number; false when it is empty or holds anything else.
bool ReadNumber(const std::string& text, double& value);

// The value as the program shows it with FloatToStrF in fixed notation with precision 5 and
// `decimals` decimals, read back as a number: rounded once, to the decimals or to five
// significant digits where these are fewer (a value of more than five whole digits keeps five
// significant digits).
double RoundShown(double value, int decimals);
// The value in fixed notation with `decimals` decimals and a decimal comma, as the program
// writes labels under the Spanish settings ("11,5").
std::string CommaFixed(double value, int decimals);
