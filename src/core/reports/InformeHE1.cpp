// The HE1 simplified-method report and the copier of the justification forms.
#include "core/reports/InformeHE1.h"

#include <stdexcept>
#include <string>

#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/platform/db/DBTables.h"
#include "core/reports/Impresor.h"
#include "core/reports/SeccionesComunes.h"
#include "core/reports/SeccionesHE1.h"

namespace {

// Printed under the first form when a row's compliance field matches that form's Nota text.
const char* const kNota =
    "(*) aunque es mayor del 60% es aplicable por que esta superficie supone menos del 10% del conjunto "
    "total "
    "de fachadas";

}  // namespace

// Writes the title in the subtitle font, switches back to the body font, and then writes the
// table. cumple and nota are passed through to WriteFichaHE1.
void TImpresor::WriteFichaConTituloHE1(const CopiaFicha& copia, unsigned char* cumple, unsigned char* nota) {
  FuenteCuerpo(*this);
  FuenteSubtitulo(*this);
  WriteParagraph(copia.Titulo);
  FuenteCuerpo(*this);
  WriteParagraph("");
  MoveBelowTable(WriteFichaHE1(copia, cumple, nota));
}

// The step k as a percentage of grupos + 19 steps, with integer division. For example, with 3
// groups, step 11 gives 1100 / 22 = 50.
int ProgresoHE1Simplificado(int k, int grupos) { return 100 * k / (grupos + 19); }

// Gives grupos + 18 percentages: steps 1 to 5, one per window group from step 7, then steps grupos
// + 7 to grupos + 19. The last one is always 100. For example, with no groups the list ends with
// 100 × 19 / 19.
std::vector<int> PasosGaugeHE1Simplificado(int grupos) {
  std::vector<int> pasos;
  for (int k = 1; k <= 5; ++k) pasos.push_back(ProgresoHE1Simplificado(k, grupos));
  for (int i = 1; i <= grupos; ++i) pasos.push_back(ProgresoHE1Simplificado(6 + i, grupos));
  for (int k = 7; k <= 19; ++k) pasos.push_back(ProgresoHE1Simplificado(grupos + k, grupos));
  return pasos;
}

// Built once, on the first call, and shared after that. Each column names the table field it
// shows, so a form can print a subset of fields in any order, as the skylight form does with
// fields 1, 2, 4, 6 and 8. The condensation form adds 5 to the row count it returns.
const std::vector<CopiaFicha>& CopiasFichasHE1() {
  // A window failure is either its mean U or its mean solar factor; the maximum-values form marks a
  // failure "No Cumple", as the check writes it.
  static const std::vector<CopiaFicha> copias = {
      {"Limites de aplicación",
       Ficha::FichaSuper,
       8,
       {{"Orientación", 30, 0},
        {"Sup. muros (m2)", 80, 1},
        {"Sup. caja persianas (m2) ", 80, 2},
        {"Sup. huecos (m2)  ", 80, 3},
        {"Porcentaje huecos (%)  ", 45, 4},
        {"Aplicación ", 55, 5}},
       {5},
       "No Aplicable",
       "Aplicable(*)",
       0},
      {"Ficha 1. Valores medios de opacos",
       Ficha::Ficha2,
       10,
       {{"Ori", 55, 0},
        {"Tipo ", 160, 1},
        {"Area m2 ", 40, 2},
        {"U         W/m2K ", 48, 3},
        {"AU ", 40, 4},
        {"U medio ", 33, 5}},
       {},
       nullptr,
       nullptr,
       0},
      {"Ficha 1. Valores medios de lucernarios",
       Ficha::Ficha2Luce,
       10,
       {{"Grupo ", 130, 1}, {"Area m2 ", 40, 2}, {"F ", 27, 4}, {"AF ", 35, 6}, {"F medio ", 40, 8}},
       {},
       nullptr,
       nullptr,
       0},
      {"Ficha 1. Valores medios de huecos (excepto lucernarios)",
       Ficha::Ficha2Huecos,
       10,
       {{"Ori", 20, 0},
        {"Grupo ", 130, 1},
        {"Area m2 ", 35, 2},
        {"U         W/m2K ", 48, 3},
        {"F ", 27, 4},
        {"AU ", 40, 5},
        {"AF ", 30, 6},
        {"U medio ", 33, 7},
        {"F medio ", 33, 8}},
       {},
       nullptr,
       nullptr,
       0},
      {"Ficha 2. Valores máximos",
       Ficha::Ficha1,
       10,
       {{"Cerramiento ", 260, 0},
        {"U max proyecto W/m2K ", 50, 1},
        {"U max W/m2K ", 50, 2},
        {"Cumplimiento ", 65, 3}},
       {3},
       "No Cumple",
       nullptr,
       0},
      {"Ficha 2. Valores medios Muros",
       Ficha::Ficha2MF,
       10,
       {{"Orientación ", 60, 0},
        {"U medio proyecto W/m2K ", 60, 1},
        {"U limite W/m2K ", 60, 2},
        {"Cumplimiento ", 65, 3}},
       {3},
       "No Cumple",
       nullptr,
       0},
      {"Ficha 2. Valores medios Huecos",
       Ficha::Ficha2HU,
       10,
       {{"Orientación", 60, 0},
        {"U medio proyecto W/m2K ", 60, 1},
        {"U limite W/m2K ", 60, 2},
        {"Cumplimiento ", 50, 3},
        {"F medio proyecto", 60, 4},
        {"F limite", 60, 5},
        {"Cumplimiento ", 65, 6}},
       {3, 6},
       "No Cumple",
       nullptr,
       0},
      {"Ficha 2. Valores medios Ceramientos contacto terreno",
       Ficha::Ficha2CT,
       10,
       {{"U medio proyecto W/m2K ", 60, 0}, {"U limite W/m2K ", 60, 1}, {"Cumplimiento ", 65, 2}},
       {2},
       "No Cumple",
       nullptr,
       0},
      {"Ficha 2. Valores medios Suelos",
       Ficha::Ficha2SU,
       10,
       {{"U medio proyecto W/m2K ", 60, 0}, {"U limite W/m2K ", 60, 1}, {"Cumplimiento ", 65, 2}},
       {2},
       "No Cumple",
       nullptr,
       0},
      {"Ficha 2. Valores medios Cubiertas y lucernarios",
       Ficha::Ficha2CU,
       10,
       {{"U medio proyecto W/m2K ", 60, 0}, {"U limite W/m2K ", 60, 1}, {"Cumplimiento ", 65, 2}},
       {2},
       "No Cumple",
       nullptr,
       0},
      {"Ficha 2. Valores medios Lucernarios",
       Ficha::Ficha2LU,
       10,
       {{"F medio proyecto ", 60, 0}, {"Flimite  ", 60, 1}, {"Cumplimiento ", 65, 2}},
       {2},
       "No Cumple",
       nullptr,
       0},
      {"Ficha 3. Condensación Cerramientos",
       Ficha::Ficha3Cerra,
       8,
       {{"Tipo ", 54, 1},
        {"F1 ", 24, 2},
        {"F2 ", 24, 3},
        {"Pres.", 28, 4},
        {"CAPA 0 ", 24, 5},
        {"CAPA 1 ", 24, 6},
        {"CAPA 2 ", 24, 7},
        {"CAPA 3 ", 24, 8},
        {"CAPA 4 ", 24, 9},
        {"CAPA 5 ", 24, 10},
        {"CAPA 6 ", 24, 11},
        {"CAPA 7 ", 24, 12},
        {"CAPA 8 ", 24, 13},
        {"CAPA 9 ", 24, 14},
        {"CAPA 10", 24, 15},
        {"Cumplimiento", 55, 16}},
       {16},
       "No Cumple",
       nullptr,
       5},
      {"Ficha 3. Condensación Puentes Térmicos",
       Ficha::Ficha3PTermicos,
       8,
       {{"Tipo ", 120, 0},
        {"Nombre  ", 80, 1},
        {"fsi ", 30, 2},
        {"frsimin ", 40, 3},
        {"Cumplimiento ", 55, 4}},
       {4},
       "No Cumple",
       nullptr,
       0},
  };
  return copias;
}

// Opens the form's table if needed and writes a header row followed by one row per record, which
// is n + 1 rows. Each compliance field is compared with the form's texts. *cumple is only ever set
// to 0, so one failing row in any form decides the final verdict, while *nota is reset to 0 first.
// For example, 4 records return 5, or 10 for the condensation form.
int TImpresor::WriteFichaHE1(const CopiaFicha& c, unsigned char* cumple, unsigned char* nota) {
  TTable* t = TablasHE1[static_cast<size_t>(c.Tabla)];
  if (t == nullptr) throw std::runtime_error("Faltan las tablas de las fichas de la comprobación HE1");
  if (!t->Active()) t->Open();
  const int n = t->RecordCount();
  const int columnas = static_cast<int>(c.Columnas.size());
  SetFont("TimesRoman", "Bold", 0, c.Tamano, "Negro");
  AddTable(n + 1, columnas);
  for (int k = 0; k < columnas; ++k)
    WriteHeaderCell(c.Columnas[k].Cabecera, "Centrado", 1, 1, k + 1, c.Columnas[k].Ancho);
  if (nota != nullptr) *nota = 0;
  t->First();
  int fila = 1;
  for (int i = 1; i <= n; ++i) {
    ++fila;
    for (int k = 0; k < columnas; ++k)
      WriteCell(t->Fields(c.Columnas[k].Posicion)->AsString(), "Centrado", 1, fila, k + 1, 1);
    for (int p : c.Cumplimiento) {
      const std::string texto = t->Fields(p)->AsString();
      if (c.Nota != nullptr && nota != nullptr && texto == c.Nota) *nota = 1;
      if (c.NoCumple != nullptr && cumple != nullptr && texto == c.NoCumple) *cumple = 0;
    }
    // Next is not called after the last record, and with no records the loop does not run.
    if (i != n) t->Next();
  }
  // Restores the 10-point font when the form used another size.
  if (c.Tamano != 10) SetFont("TimesRoman", "Bold", 0, 10, "Negro");
  return fila + c.FilasExtra;
}

// Opens the document without showing the gauge first. paso turns a step into a percentage and
// multiplies by 16, so SetGauge shows that percentage: with 3 groups, step 2 shows 100 × 2 / 22 =
// 9.
bool TImpresor::WriteInformeHE1Simplificado() {
  return EscribeInforme(
      [this] {
        Edificio* e = Activo();
        const int grupos = e->GetNumHuecos();
        auto paso = [&](int k) { SetGauge(ProgresoHE1Simplificado(k, grupos) * 16); };
        const TextosHE1& textos = TextosHE1Simplificado();
        const CopiasHE1 copiasEdificio = CopiasInformeHE1(*e);
        paso(1);
        WriteTituloHE1(*this, textos);
        WriteSeccion1HE1(*this, copiasEdificio);
        WriteSeccion2HE1(*this, textos, copiasEdificio, *e);
        paso(2);
        WriteSeccion3HE1(*this, textos, copiasEdificio, *e, paso);

        // The justification forms.
        FuenteSeccion(*this);
        WriteParagraph("4.     Fichas de cumplimiento del CT-HE1");
        WriteParagraph(" ");
        FuenteCuerpo(*this);
        WriteParagraph("");
        WriteParagraph("    Zona climática HE1: " + copiasEdificio.Lugar.ZonaClimatica);
        WriteParagraph("    Zona de baja carga interna");
        WriteParagraph("");
        const std::vector<CopiaFicha>& copias = CopiasFichasHE1();
        // cumple starts as 1, and any form can clear it. nota is gathered from the first form
        // only, because the others get nullptr.
        unsigned char cumple = 1;
        unsigned char nota = 0;
        WriteFichaConTituloHE1(copias[0], &cumple, &nota);
        SetFont("TimesRoman", "Normal", 0, 8, "Negro");
        if (nota == 1) WriteParagraph(kNota);
        paso(grupos + 7);
        WriteParagraph("");
        for (size_t k = 1; k < copias.size(); ++k) {
          WriteFichaConTituloHE1(copias[k], &cumple, nullptr);
          // The twelve remaining forms take steps grupos + 8 to grupos + 19, so the last form
          // brings the gauge to 100.
          paso(grupos + 6 + static_cast<int>(k) + 1);
          WriteParagraph("");
        }

        FuenteSeccion(*this);
        WriteParagraph("5.     Valoración final");
        WriteParagraph("");
        // Shows "NO CUMPLE" when any form's compliance field matched its failure text.
        WriteParagraph(cumple == 1 ? "              CUMPLE" : "              NO CUMPLE");
      },
      false);
}
