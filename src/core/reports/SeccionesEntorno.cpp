// The tables of the building's surroundings and use: the remote obstacles and, for a block of
// dwellings, the dwelling typologies. Both are sized by fixed numbers and always typed.
#include <algorithm>
#include <string>

#include "core/model/Edificio.h"
#include "core/platform/text/SysUtils.h"
#include "core/reports/Impresor.h"

int TImpresor::WriteTablaTipologias() {
  const Ventilacion v = Activo()->GetVentilacion();
  // The editor offers one to six typologies; a stored index outside 0..5 is taken as the nearest
  // one, so the table has the columns its cells address.
  const int n = std::clamp(v.UltimaTipologia, 0, 5);
  SetFont("TimesRoman", "Bold", 0, 10, "Negro");
  AddTable(7, n + 2);
  const char* const cabeceras[7] = {"", "Tipo A", "Tipo B ", "Tipo C ", "Tipo D ", "Tipo E ", "Tipo F "};
  for (int c = 0; c < n + 2; ++c) WriteHeaderCell(cabeceras[c], "Centrado", 1, 1, c + 1, c == 0 ? 170 : 40);
  const char* const rotulos[6] = {"nº viviendas ",
                                  "nº dormitorios dobles por vivienda: ",
                                  "nº dormitorios sencillos por vivienda: ",
                                  "nº de estar-comedor por vivienda: ",
                                  "nº cuartos de baño: ",
                                  "nº superficie cocina por vivienda: "};
  for (int r = 0; r < 6; ++r) WriteCell(rotulos[r], "Izquierda", 1, r + 2, 1, 1);
  for (int k = 0; k <= n; ++k) {
    const TipologiaVivienda& t = v.Tipologia(k + 1);
    const std::string valores[6] = {std::to_string(t.NumViviendas),  std::to_string(t.NumDormitoriosDobles),
                                    std::to_string(t.NumDormitoriosSimples), std::to_string(t.NumSalasEstar),
                                    std::to_string(t.NumBanos), FloatToStrF(t.SuperficieCocinas, ffGeneral, 5, 0)};
    for (int r = 0; r < 6; ++r) WriteCell(valores[r], "Izquierda", 1, r + 2, k + 2, 1);
  }
  return 7;
}

int TImpresor::WriteTablaObstaculos() {
  const ObstaculosRemotos o = Activo()->GetObstaculosRemotos();
  SetFont("TimesRoman", "Bold", 0, 10, "Negro");
  AddTable(2, 10);
  const struct {
    const char* Cabecera;
    int Ancho;
    float Valor;
  } columnas[10] = {{"H_O(m)", 42, o.SombraOh},   {"D_O(m)", 42, o.SombraOd},   {"H_SO(m)", 48, o.SombraSOh},
                    {"D_SO(m)", 48, o.SombraSOd}, {"H_S(m)", 40, o.SombraSh},   {"D_S(m)", 40, o.SombraSd},
                    {"H_SE(m)", 46, o.SombraSEh}, {"D_SE(m)", 46, o.SombraSEd}, {"H_E(m)", 40, o.SombraEh},
                    {"D_E(m)", 40, o.SombraEd}};
  for (int c = 0; c < 10; ++c) {
    WriteHeaderCell(columnas[c].Cabecera, "Centrado", 1, 1, c + 1, columnas[c].Ancho);
    WriteCell(FloatToStrF(columnas[c].Valor, ffFixed, 5, 1), "Centrado", 1, 2, c + 1, 1);
  }
  return 2;
}
