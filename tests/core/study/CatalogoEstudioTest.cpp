// The study's catalogue: what every one of the 286 cases runs and changes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/study/CatalogoEstudio.h"

using namespace estudio;

namespace {

std::string Numero(float v) {
  // 32 bytes holds any %g rendering of a double, including a sign, six digits, a decimal point, an
  // exponent such as e+308 and the terminating zero.
  char b[32];
  // snprintf bounds its write by sizeof b. The explicit cast matches the promotion a float
  // undergoes anyway when it is passed through a variadic argument list.
  std::snprintf(b, sizeof b, "%g", static_cast<double>(v));
  // The char array is converted into the returned std::string, so nothing refers to the local
  // buffer after the call.
  return b;
}

// Renders one service slot of a case as either the word "propio" or the fuel name followed by its
// efficiency, for example "GasNatural 0.85" or "Electricidad 2.33".
std::string Servicio(const ServicioCaso& s) {
  // When Propio() is true, Combustible and Rendimiento are not printed at all, so kept services
  // compare equal in the table whatever those fields hold. Combustible is wrapped in std::string
  // first so that + joins text instead of doing pointer arithmetic on a C string. Numero supplies
  // the efficiency with the same spelling used for factors.
  return s.Propio() ? "propio" : std::string(s.Combustible) + " " + Numero(s.Rendimiento);
}

// One line per case: run kind (and group head), the factors that are not 0, the three services.
std::string Linea(const FilaEstudio& f) {
  static const char* const kTipos[] = {"Todo", "TodoDesdeBucle", "SoloConsumos"};
  // One name per slot of FilaEstudio::Factores, in index order. The combination test reads slots
  // 0, 1 and 3 as RCub, RMuros and UVidrio, which agrees with this list. The array is sized by
  // kNumFactores, so if that count drops below the twelve names given here, the initializer no
  // longer compiles.
  static const char* const kFactores[kNumFactores] = {"RCub",    "RMuros",    "RSuelos",  "UVidrio",
                                                      "UMarco",  "PT",        "FSVerano", "Perm",
                                                      "GVidrio", "RedHuecos", "RedMuros", "RedAire"};
  std::string s =
      std::to_string(f.Caso) + " " + kTipos[static_cast<int>(f.Tipo)] + (f.Cabeza ? " cabeza" : "") + ": ";
  // Walks the factor slots in fixed index order, so names always appear in slot order regardless
  // of which ones a case sets. Case 60 therefore reads RMuros before UVidrio, UMarco and Perm, and
  // case 78 puts PT between UMarco and Perm.
  for (int k = 0; k < kNumFactores; ++k) {
    // A value of exactly 0 counts as "left unchanged" and is skipped. Each printed factor carries
    // its own trailing space, which is why lines with factors read "... Perm=27 | ACS" and lines
    // without them read ": | ACS". A factor deliberately set to 0 could not be told apart from an
    // unchanged one in this text, while any nonzero value, negative ones included, is printed.
    if (f.Factores[k] != 0) s += std::string(kFactores[k]) + "=" + Numero(f.Factores[k]) + " ";
  }
  return s + "| ACS " + Servicio(f.ACS) + " | Cal " + Servicio(f.Calef) + " | Ref " + Servicio(f.Refrig);
}

// clang-format off
const char* const kEsperado[kUltimoCaso] = {
    "1 Todo: | ACS propio | Cal propio | Ref propio",
    "2 TodoDesdeBucle: RCub=0.25 | ACS propio | Cal propio | Ref propio",
    "3 TodoDesdeBucle: RCub=0.5 | ACS propio | Cal propio | Ref propio",
    "4 TodoDesdeBucle: RCub=0.75 | ACS propio | Cal propio | Ref propio",
    "5 TodoDesdeBucle: RCub=1 | ACS propio | Cal propio | Ref propio",
    "6 TodoDesdeBucle: RCub=1.5 | ACS propio | Cal propio | Ref propio",
    "7 TodoDesdeBucle: RCub=2 | ACS propio | Cal propio | Ref propio",
    "8 TodoDesdeBucle: RMuros=0.25 | ACS propio | Cal propio | Ref propio",
    "9 TodoDesdeBucle: RMuros=0.5 | ACS propio | Cal propio | Ref propio",
    "10 TodoDesdeBucle: RMuros=0.75 | ACS propio | Cal propio | Ref propio",
    "11 TodoDesdeBucle: RMuros=1 | ACS propio | Cal propio | Ref propio",
    "12 TodoDesdeBucle: RMuros=1.5 | ACS propio | Cal propio | Ref propio",
    "13 TodoDesdeBucle: RMuros=2 | ACS propio | Cal propio | Ref propio",
    "14 TodoDesdeBucle: RSuelos=0.25 | ACS propio | Cal propio | Ref propio",
    "15 TodoDesdeBucle: RSuelos=0.5 | ACS propio | Cal propio | Ref propio",
    "16 TodoDesdeBucle: RSuelos=0.75 | ACS propio | Cal propio | Ref propio",
    "17 TodoDesdeBucle: RSuelos=1 | ACS propio | Cal propio | Ref propio",
    "18 TodoDesdeBucle: RSuelos=1.5 | ACS propio | Cal propio | Ref propio",
    "19 TodoDesdeBucle: RSuelos=2 | ACS propio | Cal propio | Ref propio",
    "20 TodoDesdeBucle: RCub=0.25 RMuros=0.25 RSuelos=0.25 | ACS propio | Cal propio | Ref propio",
    "21 TodoDesdeBucle: RCub=0.5 RMuros=0.5 RSuelos=0.5 | ACS propio | Cal propio | Ref propio",
    "22 TodoDesdeBucle: RCub=0.75 RMuros=0.75 RSuelos=0.75 | ACS propio | Cal propio | Ref propio",
    "23 TodoDesdeBucle: RCub=1 RMuros=1 RSuelos=1 | ACS propio | Cal propio | Ref propio",
    "24 TodoDesdeBucle: RCub=1.5 RMuros=1.5 RSuelos=1.5 | ACS propio | Cal propio | Ref propio",
    "25 TodoDesdeBucle: RCub=2 RMuros=2 RSuelos=2 | ACS propio | Cal propio | Ref propio",
    "26 TodoDesdeBucle: PT=1 | ACS propio | Cal propio | Ref propio",
    "27 TodoDesdeBucle: PT=3 | ACS propio | Cal propio | Ref propio",
    "28 TodoDesdeBucle: PT=4 | ACS propio | Cal propio | Ref propio",
    "29 TodoDesdeBucle: PT=2 | ACS propio | Cal propio | Ref propio",
    "30 TodoDesdeBucle: UVidrio=3.3 | ACS propio | Cal propio | Ref propio",
    "31 TodoDesdeBucle: UVidrio=2.5 | ACS propio | Cal propio | Ref propio",
    "32 TodoDesdeBucle: UVidrio=1.8 | ACS propio | Cal propio | Ref propio",
    "33 TodoDesdeBucle: UMarco=4 | ACS propio | Cal propio | Ref propio",
    "34 TodoDesdeBucle: UMarco=2.2 | ACS propio | Cal propio | Ref propio",
    "35 TodoDesdeBucle: UMarco=1.8 | ACS propio | Cal propio | Ref propio",
    "36 TodoDesdeBucle: UVidrio=3.3 UMarco=4 | ACS propio | Cal propio | Ref propio",
    "37 TodoDesdeBucle: UVidrio=2.5 UMarco=2.2 | ACS propio | Cal propio | Ref propio",
    "38 TodoDesdeBucle: UVidrio=1.8 UMarco=1.8 | ACS propio | Cal propio | Ref propio",
    "39 TodoDesdeBucle: GVidrio=0.75 | ACS propio | Cal propio | Ref propio",
    "40 TodoDesdeBucle: GVidrio=0.5 | ACS propio | Cal propio | Ref propio",
    "41 TodoDesdeBucle: GVidrio=0.25 | ACS propio | Cal propio | Ref propio",
    "42 TodoDesdeBucle: FSVerano=0.75 | ACS propio | Cal propio | Ref propio",
    "43 TodoDesdeBucle: FSVerano=0.5 | ACS propio | Cal propio | Ref propio",
    "44 TodoDesdeBucle: FSVerano=0.25 | ACS propio | Cal propio | Ref propio",
    "45 TodoDesdeBucle: Perm=27 | ACS propio | Cal propio | Ref propio",
    "46 TodoDesdeBucle: Perm=9 | ACS propio | Cal propio | Ref propio",
    "47 TodoDesdeBucle: Perm=3 | ACS propio | Cal propio | Ref propio",
    "48 TodoDesdeBucle: RedHuecos=0.05 | ACS propio | Cal propio | Ref propio",
    "49 TodoDesdeBucle: RedHuecos=0.1 | ACS propio | Cal propio | Ref propio",
    "50 TodoDesdeBucle: RedHuecos=0.15 | ACS propio | Cal propio | Ref propio",
    "51 TodoDesdeBucle: RedHuecos=0.2 | ACS propio | Cal propio | Ref propio",
    "52 TodoDesdeBucle: RedMuros=0.05 | ACS propio | Cal propio | Ref propio",
    "53 TodoDesdeBucle: RedMuros=0.1 | ACS propio | Cal propio | Ref propio",
    "54 TodoDesdeBucle: RedMuros=0.15 | ACS propio | Cal propio | Ref propio",
    "55 TodoDesdeBucle: RedMuros=0.2 | ACS propio | Cal propio | Ref propio",
    "56 TodoDesdeBucle: RedAire=0.05 | ACS propio | Cal propio | Ref propio",
    "57 TodoDesdeBucle: RedAire=0.1 | ACS propio | Cal propio | Ref propio",
    "58 TodoDesdeBucle: RedAire=0.15 | ACS propio | Cal propio | Ref propio",
    "59 TodoDesdeBucle: RedAire=0.2 | ACS propio | Cal propio | Ref propio",
    "60 TodoDesdeBucle: RMuros=0.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS propio | Cal propio | Ref propio",
    "61 TodoDesdeBucle: RMuros=0.5 UVidrio=2.5 UMarco=2.2 Perm=9 | ACS propio | Cal propio | Ref propio",
    "62 TodoDesdeBucle: RMuros=0.5 UVidrio=1.8 UMarco=1.8 Perm=3 | ACS propio | Cal propio | Ref propio",
    "63 TodoDesdeBucle: RMuros=1 UVidrio=3.3 UMarco=4 Perm=27 | ACS propio | Cal propio | Ref propio",
    "64 TodoDesdeBucle: RMuros=1 UVidrio=2.5 UMarco=2.2 Perm=9 | ACS propio | Cal propio | Ref propio",
    "65 TodoDesdeBucle: RMuros=1 UVidrio=1.8 UMarco=1.8 Perm=3 | ACS propio | Cal propio | Ref propio",
    "66 TodoDesdeBucle: RMuros=1.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS propio | Cal propio | Ref propio",
    "67 TodoDesdeBucle: RMuros=1.5 UVidrio=2.5 UMarco=2.2 Perm=9 | ACS propio | Cal propio | Ref propio",
    "68 TodoDesdeBucle: RMuros=1.5 UVidrio=1.8 UMarco=1.8 Perm=3 | ACS propio | Cal propio | Ref propio",
    "69 TodoDesdeBucle: RCub=0.5 RMuros=0.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS propio | Cal propio | Ref propio",
    "70 TodoDesdeBucle: RCub=0.5 RMuros=0.5 UVidrio=2.5 UMarco=2.2 Perm=9 | ACS propio | Cal propio | Ref propio",
    "71 TodoDesdeBucle: RCub=0.5 RMuros=0.5 UVidrio=1.8 UMarco=1.8 Perm=3 | ACS propio | Cal propio | Ref propio",
    "72 TodoDesdeBucle: RCub=1 RMuros=1 UVidrio=3.3 UMarco=4 Perm=27 | ACS propio | Cal propio | Ref propio",
    "73 TodoDesdeBucle: RCub=1 RMuros=1 UVidrio=2.5 UMarco=2.2 Perm=9 | ACS propio | Cal propio | Ref propio",
    "74 TodoDesdeBucle: RCub=1 RMuros=1 UVidrio=1.8 UMarco=1.8 Perm=3 | ACS propio | Cal propio | Ref propio",
    "75 TodoDesdeBucle: RCub=1.5 RMuros=1.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS propio | Cal propio | Ref propio",
    "76 TodoDesdeBucle: RCub=1.5 RMuros=1.5 UVidrio=2.5 UMarco=2.2 Perm=9 | ACS propio | Cal propio | Ref propio",
    "77 TodoDesdeBucle: RCub=1.5 RMuros=1.5 UVidrio=1.8 UMarco=1.8 Perm=3 | ACS propio | Cal propio | Ref propio",
    "78 TodoDesdeBucle: RCub=0.5 RMuros=0.5 UVidrio=3.3 UMarco=4 PT=2 Perm=27 | ACS propio | Cal propio | Ref propio",
    "79 TodoDesdeBucle: RCub=0.5 RMuros=0.5 UVidrio=2.5 UMarco=2.2 PT=2 Perm=9 | ACS propio | Cal propio | Ref propio",
    "80 TodoDesdeBucle: RCub=0.5 RMuros=0.5 UVidrio=1.8 UMarco=1.8 PT=2 Perm=3 | ACS propio | Cal propio | Ref propio",
    "81 TodoDesdeBucle: RCub=1 RMuros=1 UVidrio=3.3 UMarco=4 PT=2 Perm=27 | ACS propio | Cal propio | Ref propio",
    "82 TodoDesdeBucle: RCub=1 RMuros=1 UVidrio=2.5 UMarco=2.2 PT=2 Perm=9 | ACS propio | Cal propio | Ref propio",
    "83 TodoDesdeBucle: RCub=1 RMuros=1 UVidrio=1.8 UMarco=1.8 PT=2 Perm=3 | ACS propio | Cal propio | Ref propio",
    "84 TodoDesdeBucle: RCub=1.5 RMuros=1.5 UVidrio=3.3 UMarco=4 PT=2 Perm=27 | ACS propio | Cal propio | Ref propio",
    "85 TodoDesdeBucle: RCub=1.5 RMuros=1.5 UVidrio=2.5 UMarco=2.2 PT=2 Perm=9 | ACS propio | Cal propio | Ref propio",
    "86 TodoDesdeBucle: RCub=1.5 RMuros=1.5 UVidrio=1.8 UMarco=1.8 PT=2 Perm=3 | ACS propio | Cal propio | Ref propio",
    "87 TodoDesdeBucle: RCub=0.5 RMuros=0.5 UVidrio=3.3 UMarco=4 PT=1 Perm=27 | ACS propio | Cal propio | Ref propio",
    "88 TodoDesdeBucle: RCub=0.5 RMuros=0.5 UVidrio=2.5 UMarco=2.2 PT=1 Perm=9 | ACS propio | Cal propio | Ref propio",
    "89 TodoDesdeBucle: RCub=0.5 RMuros=0.5 UVidrio=1.8 UMarco=1.8 PT=1 Perm=3 | ACS propio | Cal propio | Ref propio",
    "90 TodoDesdeBucle: RCub=1 RMuros=1 UVidrio=3.3 UMarco=4 PT=1 Perm=27 | ACS propio | Cal propio | Ref propio",
    "91 TodoDesdeBucle: RCub=1 RMuros=1 UVidrio=2.5 UMarco=2.2 PT=1 Perm=9 | ACS propio | Cal propio | Ref propio",
    "92 TodoDesdeBucle: RCub=1 RMuros=1 UVidrio=1.8 UMarco=1.8 PT=1 Perm=3 | ACS propio | Cal propio | Ref propio",
    "93 TodoDesdeBucle: RCub=1.5 RMuros=1.5 UVidrio=3.3 UMarco=4 PT=1 Perm=27 | ACS propio | Cal propio | Ref propio",
    "94 TodoDesdeBucle: RCub=1.5 RMuros=1.5 UVidrio=2.5 UMarco=2.2 PT=1 Perm=9 | ACS propio | Cal propio | Ref propio",
    "95 TodoDesdeBucle: RCub=1.5 RMuros=1.5 UVidrio=1.8 UMarco=1.8 PT=1 Perm=3 | ACS propio | Cal propio | Ref propio",
    "96 SoloConsumos cabeza: RCub=0.5 RMuros=0.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS GasNatural 0.85 | Cal GasNatural 0.85 | Ref propio",
    "97 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS Gasoleo 0.85 | Cal Gasoleo 0.85 | Ref propio",
    "98 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS GLP 0.85 | Cal GLP 0.85 | Ref propio",
    "99 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS Biomasa 0.7 | Cal Biomasa 0.7 | Ref propio",
    "100 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS Electricidad 3 | Cal Electricidad 3 | Ref propio",
    "101 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS GasNatural 0.95 | Cal GasNatural 0.95 | Ref Electricidad 1.7",
    "102 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS Gasoleo 0.95 | Cal Gasoleo 0.95 | Ref Electricidad 1.7",
    "103 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS GLP 0.95 | Cal GLP 0.95 | Ref Electricidad 1.7",
    "104 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS Biomasa 0.7 | Cal Biomasa 0.7 | Ref Electricidad 1.7",
    "105 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS Electricidad 3 | Cal Electricidad 3 | Ref Electricidad 1.7",
    "106 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS GasNatural 0.9 | Cal GasNatural 0.9 | Ref Electricidad 2.33",
    "107 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS Gasoleo 0.9 | Cal Gasoleo 0.9 | Ref Electricidad 2.33",
    "108 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS GLP 0.9 | Cal GLP 0.9 | Ref Electricidad 2.33",
    "109 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS Biomasa 0.7 | Cal Biomasa 0.7 | Ref Electricidad 2.33",
    "110 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS Electricidad 3 | Cal Electricidad 3 | Ref Electricidad 2.33",
    "111 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS propio | Cal Electricidad 2.33 | Ref Electricidad 1.7",
    "112 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS propio | Cal Electricidad 3 | Ref Electricidad 2.33",
    "113 SoloConsumos cabeza: RCub=1.5 RMuros=1.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS GasNatural 0.85 | Cal GasNatural 0.85 | Ref propio",
    "114 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS Gasoleo 0.85 | Cal Gasoleo 0.85 | Ref propio",
    "115 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS GLP 0.85 | Cal GLP 0.85 | Ref propio",
    "116 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS Biomasa 0.7 | Cal Biomasa 0.7 | Ref propio",
    "117 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS Electricidad 3 | Cal Electricidad 3 | Ref propio",
    "118 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS GasNatural 0.95 | Cal GasNatural 0.95 | Ref Electricidad 1.7",
    "119 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS Gasoleo 0.95 | Cal Gasoleo 0.95 | Ref Electricidad 1.7",
    "120 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS GLP 0.95 | Cal GLP 0.95 | Ref Electricidad 1.7",
    "121 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS Biomasa 0.7 | Cal Biomasa 0.7 | Ref Electricidad 1.7",
    "122 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS Electricidad 3 | Cal Electricidad 3 | Ref Electricidad 1.7",
    "123 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS GasNatural 0.9 | Cal GasNatural 0.9 | Ref Electricidad 2.33",
    "124 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS Gasoleo 0.9 | Cal Gasoleo 0.9 | Ref Electricidad 2.33",
    "125 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS GLP 0.9 | Cal GLP 0.9 | Ref Electricidad 2.33",
    "126 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS Biomasa 0.7 | Cal Biomasa 0.7 | Ref Electricidad 2.33",
    "127 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS Electricidad 3 | Cal Electricidad 3 | Ref Electricidad 2.33",
    "128 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS propio | Cal Electricidad 2.33 | Ref Electricidad 1.7",
    "129 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=3.3 UMarco=4 Perm=27 | ACS propio | Cal Electricidad 3 | Ref Electricidad 2.33",
    "130 SoloConsumos cabeza: RCub=0.5 RMuros=0.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS GasNatural 0.85 | Cal GasNatural 0.85 | Ref propio",
    "131 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Gasoleo 0.85 | Cal Gasoleo 0.85 | Ref propio",
    "132 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS GLP 0.85 | Cal GLP 0.85 | Ref propio",
    "133 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Biomasa 0.7 | Cal Biomasa 0.7 | Ref propio",
    "134 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Electricidad 3 | Cal Electricidad 3 | Ref propio",
    "135 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS GasNatural 0.95 | Cal GasNatural 0.95 | Ref Electricidad 1.7",
    "136 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Gasoleo 0.95 | Cal Gasoleo 0.95 | Ref Electricidad 1.7",
    "137 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS GLP 0.95 | Cal GLP 0.95 | Ref Electricidad 1.7",
    "138 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Biomasa 0.7 | Cal Biomasa 0.7 | Ref Electricidad 1.7",
    "139 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Electricidad 3 | Cal Electricidad 3 | Ref Electricidad 1.7",
    "140 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS GasNatural 0.9 | Cal GasNatural 0.9 | Ref Electricidad 2.33",
    "141 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Gasoleo 0.9 | Cal Gasoleo 0.9 | Ref Electricidad 2.33",
    "142 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS GLP 0.9 | Cal GLP 0.9 | Ref Electricidad 2.33",
    "143 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Biomasa 0.7 | Cal Biomasa 0.7 | Ref Electricidad 2.33",
    "144 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Electricidad 3 | Cal Electricidad 3 | Ref Electricidad 2.33",
    "145 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS propio | Cal Electricidad 2.33 | Ref Electricidad 1.7",
    "146 SoloConsumos: RCub=0.5 RMuros=0.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS propio | Cal Electricidad 3 | Ref Electricidad 2.33",
    "147 SoloConsumos cabeza: RCub=1.5 RMuros=1.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS GasNatural 0.85 | Cal GasNatural 0.85 | Ref propio",
    "148 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Gasoleo 0.85 | Cal Gasoleo 0.85 | Ref propio",
    "149 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS GLP 0.85 | Cal GLP 0.85 | Ref propio",
    "150 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Biomasa 0.7 | Cal Biomasa 0.7 | Ref propio",
    "151 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Electricidad 3 | Cal Electricidad 3 | Ref propio",
    "152 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS GasNatural 0.95 | Cal GasNatural 0.95 | Ref Electricidad 1.7",
    "153 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Gasoleo 0.95 | Cal Gasoleo 0.95 | Ref Electricidad 1.7",
    "154 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS GLP 0.95 | Cal GLP 0.95 | Ref Electricidad 1.7",
    "155 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Biomasa 0.7 | Cal Biomasa 0.7 | Ref Electricidad 1.7",
    "156 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Electricidad 3 | Cal Electricidad 3 | Ref Electricidad 1.7",
    "157 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS GasNatural 0.9 | Cal GasNatural 0.9 | Ref Electricidad 2.33",
    "158 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Gasoleo 0.9 | Cal Gasoleo 0.9 | Ref Electricidad 2.33",
    "159 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS GLP 0.9 | Cal GLP 0.9 | Ref Electricidad 2.33",
    "160 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Biomasa 0.7 | Cal Biomasa 0.7 | Ref Electricidad 2.33",
    "161 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Electricidad 3 | Cal Electricidad 3 | Ref Electricidad 2.33",
    "162 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS propio | Cal Electricidad 2.33 | Ref Electricidad 1.7",
    "163 SoloConsumos: RCub=1.5 RMuros=1.5 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS propio | Cal Electricidad 3 | Ref Electricidad 2.33",
    "164 SoloConsumos cabeza: | ACS propio | Cal GasNatural 0.8 | Ref propio",
    "165 SoloConsumos: | ACS propio | Cal GasNatural 0.85 | Ref propio",
    "166 SoloConsumos: | ACS propio | Cal GasNatural 0.9 | Ref propio",
    "167 SoloConsumos: | ACS propio | Cal GasNatural 0.95 | Ref propio",
    "168 SoloConsumos: | ACS propio | Cal Gasoleo 0.8 | Ref propio",
    "169 SoloConsumos: | ACS propio | Cal Gasoleo 0.85 | Ref propio",
    "170 SoloConsumos: | ACS propio | Cal Gasoleo 0.9 | Ref propio",
    "171 SoloConsumos: | ACS propio | Cal Gasoleo 0.95 | Ref propio",
    "172 SoloConsumos: | ACS propio | Cal GLP 0.8 | Ref propio",
    "173 SoloConsumos: | ACS propio | Cal GLP 0.85 | Ref propio",
    "174 SoloConsumos: | ACS propio | Cal GLP 0.9 | Ref propio",
    "175 SoloConsumos: | ACS propio | Cal GLP 0.95 | Ref propio",
    "176 SoloConsumos: | ACS propio | Cal Biomasa 0.8 | Ref propio",
    "177 SoloConsumos: | ACS propio | Cal Electricidad 2 | Ref propio",
    "178 SoloConsumos: | ACS propio | Cal Electricidad 2.33 | Ref propio",
    "179 SoloConsumos: | ACS propio | Cal Electricidad 2.66 | Ref propio",
    "180 SoloConsumos: | ACS propio | Cal Electricidad 3 | Ref propio",
    "181 SoloConsumos: | ACS propio | Cal propio | Ref Electricidad 1.7",
    "182 SoloConsumos: | ACS propio | Cal propio | Ref Electricidad 2",
    "183 SoloConsumos: | ACS propio | Cal propio | Ref Electricidad 2.33",
    "184 SoloConsumos: | ACS propio | Cal propio | Ref Electricidad 2.66",
    "185 SoloConsumos: | ACS GasNatural 0.8 | Cal propio | Ref propio",
    "186 SoloConsumos: | ACS GasNatural 0.85 | Cal propio | Ref propio",
    "187 SoloConsumos: | ACS GasNatural 0.9 | Cal propio | Ref propio",
    "188 SoloConsumos: | ACS GasNatural 0.95 | Cal propio | Ref propio",
    "189 SoloConsumos: | ACS GLP 0.8 | Cal propio | Ref propio",
    "190 SoloConsumos: | ACS GLP 0.85 | Cal propio | Ref propio",
    "191 SoloConsumos: | ACS GLP 0.9 | Cal propio | Ref propio",
    "192 SoloConsumos: | ACS GLP 0.95 | Cal propio | Ref propio",
    "193 SoloConsumos: | ACS Biomasa 0.8 | Cal propio | Ref propio",
    "194 SoloConsumos: | ACS Electricidad 1 | Cal propio | Ref propio",
    "195 SoloConsumos: | ACS Electricidad 2 | Cal propio | Ref propio",
    "196 SoloConsumos: | ACS Electricidad 2.33 | Cal propio | Ref propio",
    "197 SoloConsumos: | ACS Electricidad 2.66 | Cal propio | Ref propio",
    "198 SoloConsumos: | ACS Electricidad 3 | Cal propio | Ref propio",
    "199 SoloConsumos cabeza: | ACS GasNatural 0.8 | Cal GasNatural 0.8 | Ref propio",
    "200 SoloConsumos: | ACS GasNatural 0.85 | Cal GasNatural 0.85 | Ref propio",
    "201 SoloConsumos: | ACS GasNatural 0.9 | Cal GasNatural 0.9 | Ref propio",
    "202 SoloConsumos: | ACS GasNatural 0.95 | Cal GasNatural 0.95 | Ref propio",
    "203 SoloConsumos: | ACS Gasoleo 0.8 | Cal Gasoleo 0.8 | Ref propio",
    "204 SoloConsumos: | ACS Gasoleo 0.85 | Cal Gasoleo 0.85 | Ref propio",
    "205 SoloConsumos: | ACS Gasoleo 0.9 | Cal Gasoleo 0.9 | Ref propio",
    "206 SoloConsumos: | ACS Gasoleo 0.95 | Cal Gasoleo 0.95 | Ref propio",
    "207 SoloConsumos: | ACS GLP 0.8 | Cal GLP 0.8 | Ref propio",
    "208 SoloConsumos: | ACS GLP 0.85 | Cal GLP 0.85 | Ref propio",
    "209 SoloConsumos: | ACS GLP 0.9 | Cal GLP 0.9 | Ref propio",
    "210 SoloConsumos: | ACS GLP 0.95 | Cal GLP 0.95 | Ref propio",
    "211 SoloConsumos: | ACS Biomasa 0.8 | Cal Biomasa 0.8 | Ref propio",
    "212 SoloConsumos: | ACS Electricidad 2 | Cal Electricidad 2 | Ref propio",
    "213 SoloConsumos: | ACS Electricidad 2.33 | Cal Electricidad 2.33 | Ref propio",
    "214 SoloConsumos: | ACS Electricidad 2.66 | Cal Electricidad 2.66 | Ref propio",
    "215 SoloConsumos: | ACS Electricidad 3 | Cal Electricidad 3 | Ref propio",
    "216 SoloConsumos: | ACS GasNatural 0.85 | Cal GasNatural 0.85 | Ref Electricidad 2",
    "217 SoloConsumos: | ACS GasNatural 0.85 | Cal GasNatural 0.85 | Ref Electricidad 2.33",
    "218 SoloConsumos: | ACS GasNatural 0.95 | Cal GasNatural 0.95 | Ref Electricidad 2",
    "219 SoloConsumos: | ACS GasNatural 0.95 | Cal GasNatural 0.95 | Ref Electricidad 2.33",
    "220 SoloConsumos: | ACS Gasoleo 0.85 | Cal Gasoleo 0.85 | Ref Electricidad 2",
    "221 SoloConsumos: | ACS Gasoleo 0.85 | Cal Gasoleo 0.85 | Ref Electricidad 2.33",
    "222 SoloConsumos: | ACS Gasoleo 0.95 | Cal Gasoleo 0.95 | Ref Electricidad 2",
    "223 SoloConsumos: | ACS Gasoleo 0.95 | Cal Gasoleo 0.95 | Ref Electricidad 2.33",
    "224 SoloConsumos: | ACS GLP 0.85 | Cal GLP 0.85 | Ref Electricidad 2",
    "225 SoloConsumos: | ACS GLP 0.85 | Cal GLP 0.85 | Ref Electricidad 2.33",
    "226 SoloConsumos: | ACS GLP 0.95 | Cal GLP 0.95 | Ref Electricidad 2",
    "227 SoloConsumos: | ACS GLP 0.95 | Cal GLP 0.95 | Ref Electricidad 2.33",
    "228 SoloConsumos: | ACS Biomasa 0.7 | Cal Biomasa 0.7 | Ref Electricidad 2",
    "229 SoloConsumos: | ACS Biomasa 0.7 | Cal Biomasa 0.7 | Ref Electricidad 2.33",
    "230 SoloConsumos: | ACS Biomasa 0.8 | Cal Biomasa 0.8 | Ref Electricidad 2",
    "231 SoloConsumos: | ACS Biomasa 0.8 | Cal Biomasa 0.8 | Ref Electricidad 2.33",
    "232 SoloConsumos: | ACS Electricidad 2.33 | Cal Electricidad 2.33 | Ref Electricidad 2",
    "233 SoloConsumos: | ACS Electricidad 2.33 | Cal Electricidad 2.33 | Ref Electricidad 2.33",
    "234 SoloConsumos: | ACS Electricidad 3 | Cal Electricidad 3 | Ref Electricidad 2",
    "235 SoloConsumos: | ACS Electricidad 3 | Cal Electricidad 3 | Ref Electricidad 2.33",
    "236 SoloConsumos: | ACS propio | Cal Electricidad 2 | Ref Electricidad 1.4",
    "237 SoloConsumos: | ACS propio | Cal Electricidad 2.33 | Ref Electricidad 1.7",
    "238 SoloConsumos: | ACS propio | Cal Electricidad 2.66 | Ref Electricidad 2",
    "239 SoloConsumos: | ACS propio | Cal Electricidad 3 | Ref Electricidad 2.33",
    "240 SoloConsumos: | ACS GasNatural 0.85 | Cal Electricidad 2.33 | Ref Electricidad 1.7",
    "241 SoloConsumos: | ACS GasNatural 0.85 | Cal Electricidad 3 | Ref Electricidad 2.33",
    "242 SoloConsumos: | ACS GasNatural 0.95 | Cal Electricidad 2.33 | Ref Electricidad 1.7",
    "243 SoloConsumos: | ACS GasNatural 0.95 | Cal Electricidad 3 | Ref Electricidad 2.33",
    "244 SoloConsumos: | ACS GLP 0.85 | Cal Electricidad 2.33 | Ref Electricidad 1.7",
    "245 SoloConsumos: | ACS GLP 0.85 | Cal Electricidad 3 | Ref Electricidad 2.33",
    "246 SoloConsumos: | ACS GLP 0.95 | Cal Electricidad 2.33 | Ref Electricidad 1.7",
    "247 SoloConsumos: | ACS GLP 0.95 | Cal Electricidad 3 | Ref Electricidad 2.33",
    "248 SoloConsumos: | ACS Electricidad 2.33 | Cal Electricidad 2.33 | Ref Electricidad 1.7",
    "249 SoloConsumos: | ACS Electricidad 2.33 | Cal Electricidad 3 | Ref Electricidad 2.33",
    "250 SoloConsumos: | ACS Electricidad 3 | Cal Electricidad 2.33 | Ref Electricidad 1.7",
    "251 SoloConsumos: | ACS Electricidad 3 | Cal Electricidad 3 | Ref Electricidad 2.33",
    "252 SoloConsumos cabeza: RCub=1 RMuros=1 UVidrio=3.3 UMarco=4 Perm=27 | ACS GasNatural 0.85 | Cal GasNatural 0.85 | Ref propio",
    "253 SoloConsumos: RCub=1 RMuros=1 UVidrio=3.3 UMarco=4 Perm=27 | ACS Gasoleo 0.85 | Cal Gasoleo 0.85 | Ref propio",
    "254 SoloConsumos: RCub=1 RMuros=1 UVidrio=3.3 UMarco=4 Perm=27 | ACS GLP 0.85 | Cal GLP 0.85 | Ref propio",
    "255 SoloConsumos: RCub=1 RMuros=1 UVidrio=3.3 UMarco=4 Perm=27 | ACS Biomasa 0.7 | Cal Biomasa 0.7 | Ref propio",
    "256 SoloConsumos: RCub=1 RMuros=1 UVidrio=3.3 UMarco=4 Perm=27 | ACS Electricidad 3 | Cal Electricidad 3 | Ref propio",
    "257 SoloConsumos: RCub=1 RMuros=1 UVidrio=3.3 UMarco=4 Perm=27 | ACS GasNatural 0.95 | Cal GasNatural 0.95 | Ref Electricidad 1.7",
    "258 SoloConsumos: RCub=1 RMuros=1 UVidrio=3.3 UMarco=4 Perm=27 | ACS Gasoleo 0.95 | Cal Gasoleo 0.95 | Ref Electricidad 1.7",
    "259 SoloConsumos: RCub=1 RMuros=1 UVidrio=3.3 UMarco=4 Perm=27 | ACS GLP 0.95 | Cal GLP 0.95 | Ref Electricidad 1.7",
    "260 SoloConsumos: RCub=1 RMuros=1 UVidrio=3.3 UMarco=4 Perm=27 | ACS Biomasa 0.7 | Cal Biomasa 0.7 | Ref Electricidad 1.7",
    "261 SoloConsumos: RCub=1 RMuros=1 UVidrio=3.3 UMarco=4 Perm=27 | ACS Electricidad 3 | Cal Electricidad 3 | Ref Electricidad 1.7",
    "262 SoloConsumos: RCub=1 RMuros=1 UVidrio=3.3 UMarco=4 Perm=27 | ACS GasNatural 0.9 | Cal GasNatural 0.9 | Ref Electricidad 2.33",
    "263 SoloConsumos: RCub=1 RMuros=1 UVidrio=3.3 UMarco=4 Perm=27 | ACS Gasoleo 0.9 | Cal Gasoleo 0.9 | Ref Electricidad 2.33",
    "264 SoloConsumos: RCub=1 RMuros=1 UVidrio=3.3 UMarco=4 Perm=27 | ACS GLP 0.9 | Cal GLP 0.9 | Ref Electricidad 2.33",
    "265 SoloConsumos: RCub=1 RMuros=1 UVidrio=3.3 UMarco=4 Perm=27 | ACS Biomasa 0.7 | Cal Biomasa 0.7 | Ref Electricidad 2.33",
    "266 SoloConsumos: RCub=1 RMuros=1 UVidrio=3.3 UMarco=4 Perm=27 | ACS Electricidad 3 | Cal Electricidad 3 | Ref Electricidad 2.33",
    "267 SoloConsumos: RCub=1 RMuros=1 UVidrio=3.3 UMarco=4 Perm=27 | ACS propio | Cal Electricidad 2.33 | Ref Electricidad 1.7",
    "268 SoloConsumos: RCub=1 RMuros=1 UVidrio=3.3 UMarco=4 Perm=27 | ACS propio | Cal Electricidad 3 | Ref Electricidad 2.33",
    "269 SoloConsumos cabeza: RCub=1 RMuros=1 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS GasNatural 0.85 | Cal GasNatural 0.85 | Ref propio",
    "270 SoloConsumos: RCub=1 RMuros=1 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Gasoleo 0.85 | Cal Gasoleo 0.85 | Ref propio",
    "271 SoloConsumos: RCub=1 RMuros=1 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS GLP 0.85 | Cal GLP 0.85 | Ref propio",
    "272 SoloConsumos: RCub=1 RMuros=1 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Biomasa 0.7 | Cal Biomasa 0.7 | Ref propio",
    "273 SoloConsumos: RCub=1 RMuros=1 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Electricidad 3 | Cal Electricidad 3 | Ref propio",
    "274 SoloConsumos: RCub=1 RMuros=1 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS GasNatural 0.95 | Cal GasNatural 0.95 | Ref Electricidad 1.7",
    "275 SoloConsumos: RCub=1 RMuros=1 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Gasoleo 0.95 | Cal Gasoleo 0.95 | Ref Electricidad 1.7",
    "276 SoloConsumos: RCub=1 RMuros=1 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS GLP 0.95 | Cal GLP 0.95 | Ref Electricidad 1.7",
    "277 SoloConsumos: RCub=1 RMuros=1 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Biomasa 0.7 | Cal Biomasa 0.7 | Ref Electricidad 1.7",
    "278 SoloConsumos: RCub=1 RMuros=1 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Electricidad 3 | Cal Electricidad 3 | Ref Electricidad 1.7",
    "279 SoloConsumos: RCub=1 RMuros=1 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS GasNatural 0.9 | Cal GasNatural 0.9 | Ref Electricidad 2.33",
    "280 SoloConsumos: RCub=1 RMuros=1 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Gasoleo 0.9 | Cal Gasoleo 0.9 | Ref Electricidad 2.33",
    "281 SoloConsumos: RCub=1 RMuros=1 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS GLP 0.9 | Cal GLP 0.9 | Ref Electricidad 2.33",
    "282 SoloConsumos: RCub=1 RMuros=1 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Biomasa 0.7 | Cal Biomasa 0.7 | Ref Electricidad 2.33",
    "283 SoloConsumos: RCub=1 RMuros=1 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS Electricidad 3 | Cal Electricidad 3 | Ref Electricidad 2.33",
    "284 SoloConsumos: RCub=1 RMuros=1 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS propio | Cal Electricidad 2.33 | Ref Electricidad 1.7",
    "285 SoloConsumos: RCub=1 RMuros=1 UVidrio=2.5 UMarco=2.2 Perm=27 | ACS propio | Cal Electricidad 3 | Ref Electricidad 2.33",
    "286 Todo: | ACS propio | Cal propio | Ref propio",
};
// clang-format on

}  // namespace

// Golden-table check of the whole catalogue. Each case is rendered by Linea and compared with its
// line in kEsperado, so any change to a case's run kind, group-head flag, factors, fuels or
// efficiencies fails here. The matching line must then be edited. A change to the formatting
// helpers above would fail every line at once.
TEST(CatalogoEstudio, EveryCaseRunsAndChangesWhatItsLineSays) {
  // Runs from kPrimerCaso to kUltimoCaso inclusive. The out-of-range test pins the valid numbers
  // to 1 through 286, which matches the 286 entries of kEsperado.
  for (int caso = kPrimerCaso; caso <= kUltimoCaso; ++caso) {
    // The table is looked up by caso - 1, so entry order must follow case numbers. Because each
    // expected line begins with the number, a row whose Caso field differs from the number it was
    // requested with also fails, even if its contents are right.
    EXPECT_EQ(Linea(FilaCatalogo(caso)), kEsperado[caso - 1]);
  }
}

// Checks the arithmetic layout of two regions of the catalogue independently of the text table. A
// reordering inside them is then reported by which index formula broke, with the case number
// attached, rather than only as a string mismatch.
TEST(CatalogoEstudio, CombinationsFollowTheirIndexFormulas) {
  // 60-95: first + 3 x index of R + index of the window package.
  const float kR[3] = {0.5f, 1.0f, 1.5f};
  // Glazing values of the window packages in index order w = 0, 1, 2. Only the glazing U value is
  // checked here; the frame value and permeability that go with each package are left to the text
  // table.
  const float kVidrio[3] = {3.3f, 2.5f, 1.8f};
  // Four blocks of nine cases each. Cases 60 to 68 change walls only, 69 to 77 change roof and
  // walls, and 78 to 86 and 87 to 95 repeat the roof-and-wall pattern with PT set to 2 and 1
  // respectively. This loop does not check PT.
  for (int primero : {60, 69, 78, 87}) {
    // r picks the insulation level from kR; three levels times three window packages fill each
    // block of nine.
    for (int r = 0; r < 3; ++r) {
      // w varies fastest, so consecutive cases cycle through the three packages before the
      // insulation level steps up.
      for (int w = 0; w < 3; ++w) {
        // The case number is first + 3r + w. For first 60, r = 1 and w = 2 this is 65, whose line
        // reads RMuros=1 UVidrio=1.8 UMarco=1.8 Perm=3.
        const FilaEstudio& f = FilaCatalogo(primero + 3 * r + w);
        // Slot 1 is RMuros, set in all four blocks. EXPECT_EQ compares floats exactly, so the
        // catalogue must hold the very same float values as kR, not merely close ones. The
        // streamed f.Caso names the failing case.
        EXPECT_EQ(f.Factores[1], kR[r]) << f.Caso;
        // Slot 0 is RCub. It stays 0 in the walls-only block starting at 60 and equals the wall
        // value in the other three blocks, for example RCub=1 RMuros=1 in case 73.
        EXPECT_EQ(f.Factores[0], primero == 60 ? 0 : kR[r]) << f.Caso;
        // Slot 3 is UVidrio, also compared exactly, so the catalogue must use the same float
        // literals 3.3f, 2.5f and 1.8f.
        EXPECT_EQ(f.Factores[3], kVidrio[w]) << f.Caso;
      }
    }
  }
  // 216-235: i = 216 + 2r + c, cooling EER 2 or 2.33 by c; 240-251: i = 240 + 2d + p.
  for (int r = 0; r < 10; ++r) {
    // Even cases 216, 218, … 234 carry cooling efficiency 2. EXPECT_FLOAT_EQ tolerates a
    // difference of a few units in the last place, unlike the exact checks above.
    EXPECT_FLOAT_EQ(FilaCatalogo(216 + 2 * r).Refrig.Rendimiento, 2.0f);
    // The odd partner one case later carries 2.33. r = 9 gives the pair 234 and 235, the last pair
    // in the region.
    EXPECT_FLOAT_EQ(FilaCatalogo(217 + 2 * r).Refrig.Rendimiento, 2.33f);
    // Both members of a pair share the water-heating efficiency, so only the cooling value differs
    // between them. The fuels and the heating slot are not compared here.
    EXPECT_EQ(FilaCatalogo(216 + 2 * r).ACS.Rendimiento, FilaCatalogo(217 + 2 * r).ACS.Rendimiento);
  }
  // Six pairs, from 240 and 241 up to 250 and 251, twelve cases in all.
  for (int d = 0; d < 6; ++d) {
    // The even case of each pair heats with efficiency 2.33. Its cooling value of 1.7 is checked
    // only through the text table.
    EXPECT_FLOAT_EQ(FilaCatalogo(240 + 2 * d).Calef.Rendimiento, 2.33f);
    // The odd partner heats with 3; for example, d = 5 gives case 251, "Cal Electricidad 3".
    EXPECT_FLOAT_EQ(FilaCatalogo(241 + 2 * d).Calef.Rendimiento, 3.0f);
    // Each pair keeps one water-heating efficiency: 248 and 249 both use 2.33, while 250 and 251
    // both use 3.
    EXPECT_EQ(FilaCatalogo(240 + 2 * d).ACS.Rendimiento, FilaCatalogo(241 + 2 * d).ACS.Rendimiento);
  }
}

// Applies a rule to every case. Each service a case replaces must name one of five fuels and have
// an efficiency above zero, and cooling may be replaced only by an electric system. A new
// catalogue row breaking this fails here even if its text line was updated to match.
TEST(CatalogoEstudio, EveryReplacedServiceHasAPositiveEfficiencyAndAKnownFuel) {
  for (int caso = kPrimerCaso; caso <= kUltimoCaso; ++caso) {
    const FilaEstudio& f = FilaCatalogo(caso);
    // Iterates the three service slots through pointers, so the same checks run on water heating,
    // heating and cooling alike.
    for (const ServicioCaso* s : {&f.ACS, &f.Calef, &f.Refrig}) {
      // Kept services are skipped: their fuel and efficiency fields are outside the rule, just as
      // Servicio ignores them when printing.
      if (s->Propio()) continue;
      // Requires a strictly positive efficiency; a zero fails with the case number in the message.
      EXPECT_GT(s->Rendimiento, 0) << caso;
      // Copied into std::string so the == comparisons below compare text; comparing the raw char
      // pointers would compare addresses.
      const std::string c = s->Combustible;
      // The fuel list is closed: a fuel added to the catalogue fails here until it is added to
      // this condition as well.
      EXPECT_TRUE(c == "GasNatural" || c == "Gasoleo" || c == "GLP" || c == "Biomasa" || c == "Electricidad")
          << caso;
    }
    // Checked only when cooling is replaced. In the expected table, every such case reads "Ref
    // Electricidad", with efficiencies from 1.4 to 2.66.
    if (!f.Refrig.Propio()) {
      // EXPECT_STREQ compares the C strings by content, so a differently spelled or differently
      // cased name fails.
      EXPECT_STREQ(f.Refrig.Combustible, "Electricidad") << caso;
    }
  }
}

// Checks GaugeFinal for sampled cases of the system-replacement blocks, and checks that sampled
// runs outside those blocks report -1.
TEST(CatalogoEstudio, ClosingGaugeOfTheSystemBlocks) {
  // Local table of case numbers paired with expected gauges; both are integers, so the comparisons
  // are exact.
  const struct {
    int caso, gauge;
  } kCasos[] = {{96, 0},  {130, 33}, {163, 66}, {252, 66}, {269, 83}, {285, 99},
                {164, 0}, {165, 2},  {181, 50}, {197, 97}, {198, 100}};
  // In cases 164 to 198 the samples run from 0 at the head to 100 at the last case. In the sampled
  // ranges 96 to 163 and 252 to 285 they climb from 0 to 99. Cases 163 and 252 both expect 66, so
  // the gauge does not simply grow with the case number.
  for (const auto& c : kCasos) EXPECT_EQ(FilaCatalogo(c.caso).GaugeFinal, c.gauge) << c.caso;
  for (int caso : {1, 2, 59, 60, 95, 199, 200, 251, 286})
    EXPECT_EQ(FilaCatalogo(caso).GaugeFinal, -1) << caso;
}

// FilaCatalogo refuses numbers outside 1 to 286 by throwing std::out_of_range. The test probes
// just below the range, just above it, and the upper bound itself.
TEST(CatalogoEstudio, CaseNumbersOutsideTheCatalogueAreRefused) {
  // Zero lies just below the first case number.
  EXPECT_THROW(FilaCatalogo(0), std::out_of_range);
  // 287 is one past the last case.
  EXPECT_THROW(FilaCatalogo(287), std::out_of_range);
  // The upper bound itself is accepted and returns the row for that exact number, so the range is
  // inclusive at the top.
  EXPECT_EQ(FilaCatalogo(286).Caso, 286);
}

// ModoIncluye answers whether a mode name selects a given block of runs; these assertions sample
// that mapping, including an unrecognised name.
TEST(CatalogoEstudio, ModesSelectTheirBlocksAndTodoTodoAll) {
  EXPECT_TRUE(ModoIncluye("TodoDemanda", Bloque::Demanda));
  EXPECT_FALSE(ModoIncluye("TodoDemanda", Bloque::CombDemanda));
  // A combined mode name selects the block of the same name.
  EXPECT_TRUE(ModoIncluye("CombDemandaSistema", Bloque::CombDemandaSistema));
  EXPECT_TRUE(ModoIncluye("TodoTodo", Bloque::CombSistema));
  // The unrecognised name "Otro" does not select Bloque::Sistema.
  EXPECT_FALSE(ModoIncluye("Otro", Bloque::Sistema));
  // Base is selected even for the unrecognised name "Otro", so an unknown mode string still yields
  // the base block here.
  EXPECT_TRUE(ModoIncluye("Otro", Bloque::Base));
}
