// The improvement report: the starting situation, then the value of every study case for one
// result kind in 27 tables, a "(*)" after every value worse than the starting situation (case 1).
// The tables are one writer over a table of descriptions.
#include <string>
#include <vector>

#include "core/engine/Calificable.h"
#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/SysUtils.h"
#include "core/reports/Impresor.h"
#include "core/reports/InformeMejoras.h"
#include "core/reports/TextosInforme.h"

namespace {

// ---- result kinds

struct TipoResultado {
  // Key passed to TextosValorMejora to pick the value array and the formatting.
  const char* Clave;
  // Heading typed as the report title.
  const char* Titulo;
};
// Indexed by TipoResultadoMejora. Entry 8, the rating, is used when that index is out of range.
const TipoResultado kTipos[9] = {
    {"Demanda", "Analisis de mejoras estudiadas en Demanda (kWh/ m2 año)"},
    {"PorDemanda", "Analisis de mejoras estudiadas en porcentaje de Demanda (%)"},
    {"EnergiaFinal", "Analisis de mejoras estudiadas en Energía Final (kWh/ m2 año)"},
    {"PorEnergiaFinal", "Analisis de mejoras estudiadas en porcentaje de Energía Final (%)"},
    {"EnergiaPrimaria", "Analisis de mejoras estudiadas en Energía Primaria (kWh/ m2 año)"},
    {"PorEnergiaPrimaria", "Analisis de mejoras estudiadas en porcentaje de Energía Primaria (%)"},
    {"Emisiones", "Analisis de mejoras estudiadas en Emisiones (kgCO2/ m2 año)"},
    {"PorEmisiones", "Analisis de mejoras estudiadas en porcentaje de Emisiones (%)"},
    {"Calificacion", "Analisis de mejoras estudiadas en la Calificación Energética"}};

// Fixed notation, precision 5, with the given number of decimals.
std::string Fijo(float v, int decimales) { return FloatToStrF(v, ffFixed, 5, decimales); }

// ---- the 27 tables

// One body row. Value cells take consecutive cases from `Primero` (the `Valores` columns right
// of the label); a second label (column 4 of the six-column tables) takes two more from
// `Primero2`. A row with `Paquete` >= 0 instead takes, in columns 2..7, the case of each envelope
// package's first case plus `Paquete`.
struct FilaMejora {
  const char* Rotulo;
  // Index in Textos2 of the value shown in column 2; the following cells take the consecutive
  // indices after it.
  int Primero = 0;
  // How many value cells the first block fills. A row with fewer values than the table has columns
  // leaves the rest blank, as the single Biomasa row of the boiler tables does.
  int Valores = 0;
  // Label of the second block, written in column 4; only the six-column tables use it.
  const char* Rotulo2 = nullptr;
  // Index of the first of the two values written in columns 5 and 6.
  int Primero2 = 0;
  // Offset added to each kPaquetes entry; -1 means the row uses Primero and Valores instead.
  int Paquete = -1;
};

struct TablaMejora {
  // The same text is also remembered for every following table until the next one, and it decides
  // the blank line before each table.
  const char* Seccion;  // the section title typed before it; null inside a section
  const char* Encabezado;
  // Filas counts the header row: "Aislamiento" has 5 rows, which is 1 header plus 4 body rows.
  int Filas, Columnas;
  // Widths in the header cells: AnchoRotulo for the label columns, AnchoValor for every value
  // column.
  int AnchoRotulo, AnchoValor;
  std::vector<const char*> Cabeceras;
  // Value columns are always centred; only the label columns take this alignment.
  const char* AlineaRotulo;  // the label columns' header alignment
  std::vector<FilaMejora> Cuerpo;
};

// First case of each envelope package (columns 2..7) of the demand-and-system tables.
constexpr int kPaquetes[6] = {96, 252, 113, 130, 269, 147};

// Header row of the boiler tables; entry 0 heads the label column.
const char* const kRendimientos[] = {"Rendimiento estacional", "80% ", "85% ", "90% ", "95% "};
// The three glazing-plus-permeability combinations heading the value columns of section 3.
const char* const kCombinadas[] = {"3.3 W/m2K  4.0 W/m2K  27 m3/hm2 ", "2.5 W/m2K  2.2 W/m2K  9 m3/hm2 ",
                                   "1.8 W/m2K  1.8 W/m2K  3 m3/hm2 "};
// Seven headers for the seven-column tables of section 6: the label header and one per envelope
// package, in the order of kPaquetes.
const char* const kPaqueteCabeceras[] = {"Cristal+Marco    Permeabilidad            Aisl.Cub+Muros",
                                         "3.3 W/m2K  4.0 W/m2K  27 m3/hm2   +20mm",
                                         "3.3 W/m2K  4.0 W/m2K  27 m3/hm2   +40mm",
                                         "3.3 W/m2K  4.0 W/m2K  27 m3/hm2   +60mm",
                                         "2.5 W/m2K  2.2 W/m2K  27 m3/hm2   +20mm",
                                         "2.5 W/m2K  2.2 W/m2K  27 m3/hm2   +40mm",
                                         "2.5 W/m2K  2.2 W/m2K  27 m3/hm2   +60mm"};

// Four headers: the given label header followed by the three combinations.
std::vector<const char*> Combinada(const char* primera) {
  return {primera, kCombinadas[0], kCombinadas[1], kCombinadas[2]};
}
std::vector<const char*> Paquetes() {
  return std::vector<const char*>(std::begin(kPaqueteCabeceras), std::end(kPaqueteCabeceras));
}
std::vector<const char*> Rendimientos() {
  return std::vector<const char*>(std::begin(kRendimientos), std::end(kRendimientos));
}

// Built once on first use. Its 27 entries are in print order (7, 4, 5, 7 and 4 tables in sections
// 2 to 6), and ProgresoMejoras divides by the same 27.
const std::vector<TablaMejora>& Tablas() {
  static const std::vector<TablaMejora> tablas = {
      // ---- envelope measures
      {"2.     Mejoras de demanda",
       "Aislamiento",
       5,
       7,
       130,
       50,
       {"landa=0,04 W/m2K", "+ 10mm ", "+ 20mm ", "+ 30mm ", "+ 40mm ", "+ 60mm ", "+ 80mm "},
       "Centrado",
       {{"Cubiertas", 2, 6}, {"Muros", 8, 6}, {"Suelos", 14, 6}, {"Cub+Muros+Suelos", 20, 6}}},
      {nullptr,
       "Puentes térmicos",
       2,
       5,
       130,
       75,
       {"", "Aisl.continuo", "Pilares aisl.", "Aisl.hasta marco", "Pilares aisl. y Aisl.hasta marco"},
       "Centrado",
       {{"Puentes térmicos", 26, 4}}},
      {nullptr,
       "Tipo de huecos",
       4,
       4,
       130,
       60,
       {"", "3.3 W/m2K  4.0 W/m2K ", "2.5 W/m2K  2.2 W/m2K  ", "1.8 W/m2K  1.8 W/m2K  "},
       "Centrado",
       {{"U vidrio", 30, 3}, {"U marco", 33, 3}, {"U vidrio+marco", 36, 3}}},
      {nullptr,
       "Factor solar",
       3,
       4,
       130,
       55,
       {"", "0.75 ", "0.5 ", "0.25 "},
       "Centrado",
       {{"FS vidrio", 39, 3}, {"FS vidrio (sólo verano)", 42, 3}}},
      {nullptr,
       "Permeabilidad",
       2,
       4,
       130,
       55,
       {"", "27 m3/hm2 ", "9 m3/hm2 ", "3 m3/hm2 "},
       "Centrado",
       {{"Permeabilidad", 45, 3}}},
      {nullptr,
       "Reducción superficie",
       3,
       5,
       130,
       55,
       {"", "-5% ", "-10% ", "-15% ", "-20% "},
       "Centrado",
       {{"Huecos", 48, 4}, {"Muros", 52, 4}}},
      {nullptr,
       "Reducción nº de renovaciones",
       2,
       5,
       130,
       55,
       {"", "-5% ", "-10% ", "-15% ", "-20% "},
       "Centrado",
       {{"nº renovaciones", 56, 4}}},
      {"3.     Mejoras de demanda combinada",
       "Aislamiento sólo en muros",
       4,
       4,
       130,
       60,
       Combinada("Cristal+Marco          Permeabilidad"),
       "Centrado",
       {{"Muro +20mm aisl.", 60, 3}, {"Muro +40mm aisl.", 63, 3}, {"Muro +60mm aisl.", 66, 3}}},
      {nullptr,
       "Aislamiento en muros y cubiertas",
       4,
       4,
       130,
       60,
       Combinada("Cristal+Marco    Permeabilidad"),
       "Centrado",
       {{"Muro+Cub +20mm aisl.", 69, 3}, {"Muro+Cub +40mm aisl.", 72, 3}, {"Muro+Cub +60mm aisl.", 75, 3}}},
      {nullptr,
       "Aislamiento en muros y cubiertas y P.T. pilares aislados + aislamiento hasta el marco",
       4,
       4,
       130,
       60,
       Combinada("Cristal+Marco                               Permeabilidad"),
       "Centrado",
       {{"Muro+Cub +20mm aisl.", 78, 3}, {"Muro+Cub +40mm aisl.", 81, 3}, {"Muro+Cub +60mm aisl.", 84, 3}}},
      {nullptr,
       "Aislamiento en muros y cubiertas y P.T. aislamiento contínuo",
       4,
       4,
       130,
       60,
       Combinada("Cristal+Marco                     Permeabilidad"),
       "Centrado",
       {{"Muro+Cub +20mm aisl.", 87, 3}, {"Muro+Cub +40mm aisl.", 90, 3}, {"Muro+Cub +60mm aisl.", 93, 3}}},
      // ---- system measures
      {"4.     Mejoras de sistemas",
       "Mejoras en Calefacción, (Calderas)",
       5,
       5,
       120,
       55,
       Rendimientos(),
       "Derecha",
       {{"Gas Natural", 164, 4}, {"Gasóleo C", 168, 4}, {"GLP", 172, 4}, {"Biomasa", 176, 1}}},
      {nullptr,
       "Mejoras en Calefacción, (Bomba de calor)",
       2,
       5,
       120,
       55,
       {"COP estacional", "2 ", "2.33 ", "2.66 ", "3 "},
       "Derecha",
       {{"Bomba Calor", 177, 4}}},
      {nullptr,
       "Mejoras en Refrigeración, (Sólo frío)",
       2,
       5,
       120,
       55,
       {"EER (sensible) estacional", "1.7 ", "2 ", "2.33 ", "2.66 "},
       "Derecha",
       {{"Equipo frío", 181, 4}}},
      {nullptr,
       "Mejoras en ACS, (Calderas)",
       5,
       5,
       120,
       55,
       Rendimientos(),
       "Derecha",
       {{"Gas Natural", 185, 4}, {"GLP", 189, 4}, {"Biomasa", 193, 1}, {"Efecto Joule (rend 100%)", 194, 1}}},
      {nullptr,
       "Mejoras en ACS, (Bomba de calor)",
       2,
       5,
       120,
       55,
       {"COP estacional", "2 ", "2.33 ", "2.66 ", "3 "},
       "Derecha",
       {{"Bomba Calor", 195, 4}}},
      {"5.     Mejoras de sistemas combinadas",
       "Mejoras en ACS+Calefacción (Calderas)",
       5,
       5,
       120,
       55,
       Rendimientos(),
       "Derecha",
       {{"Gas Natural", 199, 4}, {"Gasóleo C", 203, 4}, {"GLP", 207, 4}, {"Biomasa", 211, 1}}},
      {nullptr,
       "Mejoras en ACS+Calefacción, (Bomba de calor)",
       2,
       5,
       120,
       55,
       {"COP estacional", "2 ", "2.33 ", "2.66 ", "3 "},
       "Derecha",
       {{"Bomba Calor", 212, 4}}},
      {nullptr,
       "Mejoras en ACS+Calefacción (Calderas) y Refrigeración (sólo frío)",
       5,
       6,
       120,
       55,
       {"EER (sensible) estacional", "2 ", "2.33 ", "EER (sensible) estacional", "2 ", "2.33 "},
       "Derecha",
       {{"Gas Natural 85%", 216, 2, "Gas Natural 95%", 218},
        {"Gasóleo C 85%", 220, 2, "Gasóleo C 95%", 222},
        {"GLP 85%", 224, 2, "GLP 95%", 226},
        {"Biomasa 70%", 228, 2, "Biomasa 80%", 230}}},
      {nullptr,
       "Mejoras en ACS+Calefacción (Bomba de calor) y Refrigeración (sólo frío)",
       2,
       6,
       120,
       55,
       {"EER (sensible) estacional", "2 ", "2.33 ", "EER (sensible) estacional", "2 ", "2.33 "},
       "Derecha",
       {{"COP estacional 2.33 ", 232, 2, "COP estacional 3 ", 234}}},
      {nullptr,
       "Mejoras Calefacción+Refrigeración, Bomba calor COP/EER estacional",
       2,
       5,
       120,
       55,
       {"COP/EER(sen) estacional", "2/1.4 ", "2.33/1.7 ", "2.66/2 ", "3/2.33 "},
       "Derecha",
       {{"Bomba Calor", 236, 4}}},
      {nullptr,
       "Mejoras en ACS (Calderas) y Calefacción+Refrigeración (Bomba calor)",
       3,
       6,
       120,
       55,
       {"COP/EER(sen) estacional", "2.33/1.7 ", "3/2.33 ", "COP/EER(sen) estacional", "2.33/1.7 ", "3/2.33 "},
       "Derecha",
       {{"Gas Natural 85%", 240, 2, "Gas Natural 95%", 242}, {"GLP 85%", 244, 2, "GLP 95%", 246}}},
      {nullptr,
       "Mejoras en ACS (Bomba calor) y Calefacción+Refrigeración (Bomba calor)",
       2,
       6,
       120,
       55,
       {"COP/EER(sen) estacional", "2.33/1.7 ", "3/2.33 ", "COP/EER(sen) estacional", "2.33/1.7 ", "3/2.33 "},
       "Derecha",
       {{"COP estacional 2.33 (ACS)", 248, 2, "COP estacional 3 (ACS)", 250}}},
      // ---- envelope and system measures
      {"6.     Mejoras de demanda y sistemas combinadas",
       "Mejoras en ACS+Calefacción",
       6,
       7,
       120,
       56,
       Paquetes(),
       "Centrado",
       {{"Gas Natural 85%", 0, 0, nullptr, 0, 0},
        {"Gasóleo C 85%", 0, 0, nullptr, 0, 1},
        {"GLP 85%", 0, 0, nullptr, 0, 2},
        {"Biomasa 70%", 0, 0, nullptr, 0, 3},
        {"Bomba Calor COP 3", 0, 0, nullptr, 0, 4}}},
      {nullptr,
       "Mejoras en ACS+Calefacción y Refrigeración (EER=1.7 sensible)",
       6,
       7,
       114,
       56,
       Paquetes(),
       "Centrado",
       {{"Gas Natural 95%", 0, 0, nullptr, 0, 5},
        {"Gasóleo C 95%", 0, 0, nullptr, 0, 6},
        {"GLP 95%", 0, 0, nullptr, 0, 7},
        {"Biomasa 70%", 0, 0, nullptr, 0, 8},
        {"Bomba Calor COP 3", 0, 0, nullptr, 0, 9}}},
      {nullptr,
       "Mejoras en ACS+Calefacción y Refrigeración (EER=2.33 sensible)",
       6,
       7,
       114,
       56,
       Paquetes(),
       "Centrado",
       {{"Gas Natural 90%", 0, 0, nullptr, 0, 10},
        {"Gasóleo C 90%", 0, 0, nullptr, 0, 11},
        {"GLP 90%", 0, 0, nullptr, 0, 12},
        {"Biomasa 70%", 0, 0, nullptr, 0, 13},
        {"Bomba Calor COP 3", 0, 0, nullptr, 0, 14}}},
      {nullptr,
       "Mejoras en Calefacción y Refrigeración, Bomba calor con COP/EER estacional",
       3,
       7,
       114,
       56,
       Paquetes(),
       "Centrado",
       {{"EER=1.7(sen)  COP=2.33", 0, 0, nullptr, 0, 15}, {"EER=2.33(sen)  COP=3", 0, 0, nullptr, 0, 16}}},
  };
  // The printer and NumTablasMejora both read this one vector, so adding a table changes the table
  // count.
  return tablas;
}

}  // namespace

// An out-of-range index gives an empty key, for which TextosValorMejora does nothing.
std::string ClaveResultadoMejora(int tipo) { return tipo >= 0 && tipo < 9 ? kTipos[tipo].Clave : ""; }

// An out-of-range index gives an empty title.
std::string TituloResultadoMejora(int tipo) { return tipo >= 0 && tipo < 9 ? kTipos[tipo].Titulo : ""; }

// Case 1 is the starting situation. Cases 1 to kNumCasos - 1 get a text in Textos2; index 0 is
// left untouched.
void TextosValorMejora(EstudioModificaciones& r, const std::string& clave) {
  const float* a = nullptr;
  bool porcentaje = false;
  if (clave == "Calificacion" || clave == "Emisiones" || clave == "PorEmisiones" ||
      clave == "SoloValorCalificacion" || clave == "SoloLetraCalificacion") {
    // The rating, the emissions and the two rating-only keys all read Valores4.
    a = r.Valores4;
  } else if (clave == "Demanda" || clave == "PorDemanda") {
    a = r.Valores1;
  } else if (clave == "EnergiaFinal" || clave == "PorEnergiaFinal") {
    a = r.Valores2;
  } else if (clave == "EnergiaPrimaria" || clave == "PorEnergiaPrimaria") {
    a = r.Valores3;
  }
  // An unknown key leaves the texts as they were.
  if (a == nullptr) return;
  // Only the keys starting with "Por" are shown as a percentage change from case 1.
  // "SoloValorCalificacion" is not one of them.
  porcentaje = clave.rfind("Por", 0) == 0;
  const float ref = a[1];
  // Without a starting value nothing can be compared: the texts are cleared, so that no earlier
  // kind's values stand under this kind's title.
  if (ref == 0.0f) {
    for (std::string& t : r.Textos2) t.clear();
    return;
  }
  // Case 1 is compared with itself: it shows 0.00 as a percentage, or its own value otherwise, and
  // never gets the mark.
  for (int i = 1; i < EstudioModificaciones::kNumCasos; ++i) {
    std::string marca;
    float v = a[i];
    if (porcentaje) {
      // Worked in long double. With ref = 100, a value of 110 gives 10.00 and is marked, while 90
      // gives -10.00 and is not.
      v = static_cast<float>((static_cast<long double>(a[i]) - ref) * 100.0L / ref);
      if (v > 0) marca = "(*)";
    } else if (v > ref) {
      marca = "(*)";
    }
    if (clave == "Calificacion") {
      // The case's letter from Textos1, a space, the value with one decimal and the mark, if any.
      r.Textos2[i] = r.Textos1[i] + " " + Fijo(a[i], 1) + marca;
    } else if (clave == "SoloValorCalificacion") {
      r.Textos2[i] = Fijo(a[i], 1);
    } else if (clave == "SoloLetraCalificacion") {
      r.Textos2[i] = r.Textos1[i];
    } else {
      // Two decimals; for the "Por" keys this is the percentage, not the raw value.
      r.Textos2[i] = Fijo(v, 2) + marca;
    }
  }
}

int NumTablasMejora() { return static_cast<int>(Tablas().size()); }

// Integer division over the 27 tables: after 13 tables, 1300 / 27 gives 48.
int ProgresoMejoras(int tablasEscritas) { return tablasEscritas * 100 / 27; }

std::vector<int> PasosGaugeMejoras() {
  // Step 1 is pushed for the starting situation, and again after the first table, matching the two
  // SetGauge calls in the report.
  std::vector<int> pasos{ProgresoMejoras(1)};
  for (int k = 0; k < NumTablasMejora(); ++k) pasos.push_back(ProgresoMejoras(k + 1));
  return pasos;
}

// Fills Textos2 on a copy of the study and stores it back, so WriteInformeMejoras must call this
// before reading the study for its tables.
void TImpresor::GetTextoValorMejora(const std::string& clave) {
  Edificio* e = Activo();
  EstudioModificaciones r = e->GetEstudioModificaciones();
  TextosValorMejora(r, clave);
  e->SetEstudioModificaciones(r);
}

int TImpresor::WriteTablaMejora(int k, const EstudioModificaciones& r) {
  // at() throws std::out_of_range for an index outside the 27 tables.
  const TablaMejora& t = Tablas().at(k);
  SetFont("TimesRoman", "Bold", 0, 10, "Negro");
  AddTable(t.Filas, t.Columnas);
  // Six-column tables hold two label-and-value blocks, with labels in columns 1 and 4.
  const bool dosBloques = t.Columnas == 6;
  auto esRotulo = [&](int c) { return c == 1 || (dosBloques && c == 4); };
  for (int c = 1; c <= t.Columnas; ++c) {
    // Row 1 is the header. Cabeceras must hold at least Columnas entries.
    WriteHeaderCell(t.Cabeceras[c - 1], esRotulo(c) ? t.AlineaRotulo : "Centrado", 1, 1, c,
                    esRotulo(c) ? t.AnchoRotulo : t.AnchoValor);
  }
  // Counts the header row. The returned value is the last row written, which the report passes to
  // MoveBelowTable.
  int fila = 1;
  for (const FilaMejora& f : t.Cuerpo) {
    ++fila;
    WriteCell(f.Rotulo, "Izquierda", 1, fila, 1, 1);
    // With Paquete = 2, the cells read cases 98, 254, 115, 132, 271 and 149 in columns 2 to 7.
    if (f.Paquete >= 0) {
      for (int j = 0; j < 6; ++j)
        WriteCell(r.Textos2[kPaquetes[j] + f.Paquete], "Centrado", 1, fila, j + 2, 1);
      continue;
    }
    // The "Cubiertas" row (2, 6) writes cases 2 to 7 into columns 2 to 7.
    for (int j = 0; j < f.Valores; ++j) WriteCell(r.Textos2[f.Primero + j], "Centrado", 1, fila, j + 2, 1);
    if (f.Rotulo2 != nullptr) {
      WriteCell(f.Rotulo2, "Izquierda", 1, fila, 4, 1);
      // The "Gas Natural 85%" row writes cases 216 and 217 into columns 2 and 3, then 218 and 219
      // into columns 5 and 6.
      for (int j = 0; j < 2; ++j) WriteCell(r.Textos2[f.Primero2 + j], "Centrado", 1, fila, 5 + j, 1);
    }
  }
  return fila;
}

bool TImpresor::WriteInformeMejoras() {
  Edificio* e = Activo();
  // Without a calculation the run is an empty BaseCalculo, which MotivoSinCalificacion judges like
  // any other.
  auto ultimaCorrida = [e] {
    return e->GetCalculo() != nullptr ? e->GetCalculo()->GetBaseCalculo() : BaseCalculo{};
  };
  // The report prints the building's class and its figures per m2: none of a building that cannot
  // be rated, the reason said as the certificate says it.
  auto rechaza = [e](const BaseCalculo& corrida) {
    const std::string motivo = MotivoSinCalificacion(*e, corrida);
    if (!motivo.empty()) ::MessageBox(motivo, "Impresor", MB_OK | MB_ICONWARNING);
    return !motivo.empty();
  };
  BaseCalculo b = ultimaCorrida();
  if (rechaza(b)) return false;
  // The starting situation prints the last run beside the study's case 1, and the tables the
  // study's cases: all of them of the building as it is now, or the study runs again.
  const EstudioModificaciones estudiado = e->GetEstudioModificaciones();
  // The study is run again when it no longer matches the building, or when its case 1 is not the
  // last run.
  if (!estudio::EstudioAlDia(*e, estudiado) || !estudio::CasoDeCorrida(estudiado, 1, b)) {
    // The study runs on the climate of the building's location as it is now (every run reloads a
    // place changed since the last one); loaded here first, a place whose data cannot be read is
    // said before the study starts rather than as the failure of its first case.
    if (e->GetCalculo() != nullptr) {
      try {
        e->GetCalculo()->ReloadLocalizacion();
      } catch (const std::exception& error) {
        ::MessageBox(std::string("No se puede hacer el análisis de mejoras: ") + error.what(),
                     "Análisis de mejoras", MB_OK | MB_ICONWARNING);
        return false;
      }
    }
    const estudio::ResultadoEstudio hecho = EstudiaMejoras(*e);
    // Anything short of a complete study writes no report.
    if (hecho.Fin != estudio::FinEstudio::Completo) {
      // A study stopped by the user's close needs no word.
      if (hecho.Fin == estudio::FinEstudio::Error)
        ::MessageBox(hecho.Mensaje, "Análisis de mejoras", MB_OK | MB_ICONWARNING);
      return false;
    }
    // The summary is read again after the study, since the starting figures come from it.
    b = ultimaCorrida();  // the study leaves the building calculated without measures
    if (rechaza(b)) return false;
  }
  return EscribeInforme(
      [this, e, &b] {
        const std::string& impreso = e->GetDatosGenerales().TipoImpreso;
        const std::string edificio = impreso == "Existente"      ? "Edificio existente"
                                     : impreso == "Rehabilitado" ? "Edificio rehabilitado"
                                     : impreso == "Nuevo"        ? "Edificio nuevo"
                                                                 : "";
        // An out-of-range type falls back to 8, the rating.
        const int tipo = TipoResultadoMejora >= 0 && TipoResultadoMejora < 9 ? TipoResultadoMejora : 8;
        auto titulo = [this] { SetFont("TimesRoman", "Bold", 1, 13, "Negro"); };
        auto seccion = [this] { SetFont("TimesRoman", "Bold", 1, 12, "Negro"); };
        auto cuerpo = [this] { SetFont("TimesRoman", "Normal", 0, 12, "Negro"); };
        titulo();
        WriteParagraph(kTipos[tipo].Titulo);
        WriteParagraph(edificio);
        WriteParagraph(" ");
        // Must run before the study is read on the next lines, or the tables would show the texts
        // of an earlier kind.
        GetTextoValorMejora(kTipos[tipo].Clave);
        cuerpo();
        for (const char* p : textos_informe::kIntroduccionMejoras) WriteParagraph(p);
        const EstudioModificaciones r = e->GetEstudioModificaciones();
        SetGauge(ProgresoMejoras(1) * 16);  // the starting situation shows the first step
        seccion();
        WriteParagraph("1.     Datos de partida");
        cuerpo();
        WriteParagraph(" ");
        WriteParagraph("Calificación energética: " + r.Textos1[1] + " " + Fijo(r.Valores4[1], 1));
        // Annual values: hot water, heating, cooling of emissions, demand, final and primary energy.
        struct Linea {
          const char* Nombre;
          int Filas[3];
          const char* Unidad;
        };
        // Rows of b.Mensual in the order hot water, heating, cooling. Demand uses rows 34, 33 and
        // 32, the last two the same rows the HE1 comparison reads.
        const Linea lineas[4] = {{"Emisiones", {2, 1, 0}, " kgCO2/m2 año"},
                                 {"Demanda", {34, 33, 32}, " kWh/m2 año"},
                                 {"Energía Final", {8, 7, 6}, " kWh/m2 año"},
                                 {"Energía Primaria", {5, 4, 3}, " kWh/m2 año"}};
        for (const Linea& l : lineas) {
          WriteParagraph(std::string(l.Nombre) + ":  ACS = " + Fijo(b.Mensual(l.Filas[0])[0], 1) +
                         "  Calefacción = " + Fijo(b.Mensual(l.Filas[1])[0], 1) +
                         "  Refrigeración = " + Fijo(b.Mensual(l.Filas[2])[0], 1) + l.Unidad);
        }
        WriteParagraph(" ");
        WriteParagraph(" ");
        WriteParagraph(std::string(textos_informe::kProcedimiento) + ".");
        WriteParagraph(" ");
        WriteParagraph(textos_informe::kVersion);
        WriteParagraph(" ");
        SetFont("TimesRoman", "Normal", 1, 12, "Negro");
        WriteParagraph(textos_informe::kNotaExistentes1);
        WriteParagraph("LA DIVISION ENTRE LA F/G y LA E/F ES SUPUESTA Y ESTA PENDIENTE DE APROBACION");
        WriteParagraph(" ");
        SetFont("TimesRoman", "Italic", 0, 12, "Negro");
        WriteParagraph("");
        WriteParagraph("");
        const std::vector<TablaMejora>& tablas = Tablas();
        std::string actual;
        // Each table starts with the section title when it opens one, then the blank or empty
        // line, its heading and its table.
        for (int k = 0; k < static_cast<int>(tablas.size()); ++k) {
          const TablaMejora& t = tablas[k];
          if (t.Seccion != nullptr) {
            actual = t.Seccion;
            seccion();
            WriteParagraph(actual);
          }
          cuerpo();
          // The tables of the combined envelope measures are led by a blank, the others by nothing.
          WriteParagraph(actual.rfind("3.", 0) == 0 ? " " : "");
          WriteParagraph(t.Encabezado);
          // The next paragraph starts below the last row WriteTablaMejora wrote.
          MoveBelowTable(WriteTablaMejora(k, r));
          // After table k the gauge shows k + 1 of 27; after the last table it shows 100.
          SetGauge(ProgresoMejoras(k + 1) * 16);
          // An empty paragraph follows the last table of a section and the last table of the
          // report.
          const bool ultimaDeSeccion =
              k + 1 == static_cast<int>(tablas.size()) || tablas[k + 1].Seccion != nullptr;
          if (ultimaDeSeccion) WriteParagraph("");
        }
        // Explains the "(*)" mark that TextosValorMejora appended.
        WriteParagraph("Los valores acabados en (*) empeoran la situación inicial");
      },
      false);
}
