// The builder's working composition; see ComposicionTrabajo.h.
#include "core/library/ComposicionTrabajo.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/library/Catalogos.h"
#include "core/platform/text/SysUtils.h"

namespace biblioteca {

// A row counts as an air gap by its catalogue initials or by a conductivity of exactly 0, so a row
// made by CapaDeCamara, whose K is 0, is treated as an air gap whatever its initials are.
bool EsCapaCamara(const CapaTrabajo& capa) { return EsInicialesCamara(capa.Ini) || capa.K == 0; }

// The caller must make sure K is not 0, as Anade does. For example, 0.115 m at K 0.5 with density
// 1000 gives Resist = ResistT = 0.23 and Peso = 115.0. Path is cleared because the working row
// carries it but never writes it.
CapaTrabajo CapaDeMaterial(const CapaTrabajo& fila) {
  CapaTrabajo capa = fila;
  capa.Path.clear();
  capa.Resist = Redondea(fila.Espesor / fila.K, 3);
  capa.ResistT = capa.Resist;
  capa.ResisvT = Redondea(fila.Resisv * fila.Espesor, 3);
  capa.Peso = Redondea(fila.Den * fila.Espesor, 1);
  return capa;
}

// Only the stored Resist and the thickness describe an air gap. Setting K to 0 lets EsCapaCamara
// recognise the row even when its initials are not catalogue ones, and Peso 0 keeps it out of the
// weight.
CapaTrabajo CapaDeCamara(const CapaTrabajo& fila) {
  CapaTrabajo capa = fila;
  capa.Path.clear();
  capa.K = 0;
  capa.Den = 0;
  capa.Cp = 0;
  capa.Resisv = 1;
  capa.ResistT = fila.Resist;
  capa.ResisvT = 1;
  capa.Peso = 0;
  return capa;
}

// The stored values are kept and only the derived columns are worked out. The soil test comes
// first because the soil row has K 2 and is not an air gap. The air-gap test comes before the
// division, so a K of 0 is never divided by.
CapaTrabajo CapaDePlantilla(const CapaTrabajo& fila) {
  CapaTrabajo capa = fila;
  capa.Path.clear();
  if (capa.Ini == "TT") {
    // The soil row: its resistance, weight and vapour resistance follow its thickness.
    capa.ResistT = Redondea(fila.Espesor * 0.5, 3);
    capa.ResisvT = Redondea(fila.Espesor, 3);
    capa.Peso = Redondea(fila.Espesor * 1885, 1);
  } else if (EsCapaCamara(fila)) {
    capa.ResistT = fila.Resist;
    capa.ResisvT = 1;
    capa.Peso = 0;
  } else {
    capa.ResistT = Redondea(fila.Espesor / fila.K, 3);
    capa.ResisvT = Redondea(fila.Resisv * fila.Espesor, 3);
    capa.Peso = Redondea(fila.Den * fila.Espesor, 1);
  }
  return capa;
}

// The thickness is stored rounded to two decimals, but the resistance, vapour resistance and
// weight come from the unrounded t. For example, t = 0.5 gives Resist 0.25 and Peso 942.5.
CapaTrabajo CapaSuelo(float t) {
  CapaTrabajo capa;
  capa.Capa = EtiquetaSuelo(t);
  capa.Espesor = Redondea(t, 2);
  capa.K = 2;
  capa.Den = 1885;
  capa.Cp = 1000;
  capa.Ini = "TT";
  capa.Resisv = 1;
  capa.Resist = Redondea(static_cast<double>(t) * 0.5, 3);
  capa.Material = "Tierra Terreno";
  capa.Grupo = "Petreos y suelos";
  capa.CTE = "SI";
  capa.Aplicacion = "F";
  capa.ResistT = capa.Resist;
  capa.ResisvT = Redondea(t, 3);
  capa.Peso = Redondea(static_cast<double>(t) * 1885, 1);
  return capa;
}

// The first-row test runs before the count test, so an air gap offered to an empty list always
// gets the first-row message. Filas() >= 9 refuses a tenth row, while AnadeTal and PonSuelo can
// still reach ten or more rows.
std::string ComposicionTrabajo::Anade(const CapaTrabajo& fila, bool camara) {
  if (camara && capas_.empty()) return "No se permite que la primera capa sea una cámara de aire";
  if (Filas() >= kMaxCapasAnadidas) return "Sólo se permiten hasta 9 capas diferentes de material";
  if (camara) {
    capas_.push_back(CapaDeCamara(fila));
    return "";
  }
  // !(K > 0) is true for 0, for negative values and for NaN. isfinite also refuses infinity, which
  // would give the layer a resistance of 0.
  if (!(fila.K > 0) || !std::isfinite(fila.K)) {
    return "El material \"" + fila.Capa +
           "\" no tiene conductividad térmica y no se puede añadir como capa. Corrija su conductividad o "
           "elija otro material.";
  }
  capas_.push_back(CapaDeMaterial(fila));
  return "";
}

// In a buried roof, deleting the soil row itself, or deleting the last row, rebuilds a soil row of
// thickness `suelo` in front. So the soil row can be reset this way but never removed.
void ComposicionTrabajo::Borra(int i, const std::string& familia, float suelo) {
  if (i < 0 || i >= Filas()) return;
  capas_.erase(capas_.begin() + i);
  if (familia == "TechoTerr" && (capas_.empty() || capas_.front().Ini != "TT")) {
    capas_.insert(capas_.begin(), CapaSuelo(suelo));
  }
}

int ComposicionTrabajo::Mueve(int i, const std::string& direccion, const std::string& familia) {
  if (i < 0 || i >= Filas()) return i;
  // Any direction text other than "abajo" or "arriba" gives j == i, so nothing moves. For example,
  // i = 2 with "arriba" gives j = 1, and 1 is returned.
  const int j = direccion == "abajo" ? i + 1 : direccion == "arriba" ? i - 1 : i;
  if (j == i || j < 0 || j >= Filas()) return i;
  // A buried roof's soil row keeps the first place.
  if (SueloProtegido(familia) && (i == 0 || j == 0)) return i;
  std::swap(capas_[i], capas_[j]);
  return j;
}

void ComposicionTrabajo::PonSuelo(float t) {
  if (!capas_.empty() && capas_.front().Ini == "TT") {
    capas_.front() = CapaSuelo(t);
  } else {
    // Inserting makes no count check, so this can bring the list to ten rows.
    capas_.insert(capas_.begin(), CapaSuelo(t));
  }
}

bool ComposicionTrabajo::AcabaEnCamara() const {
  // Only the catalogue initials count here, unlike EsCapaCamara, so a last row of K 0 with other
  // initials does not end the composition in an air gap.
  return !capas_.empty() && EsInicialesCamara(capas_.back().Ini);
}

void ComposicionTrabajo::Textos(CapasTexto& ini, CapasTexto& espesor, CapasTexto& k, CapasTexto& resist,
                                CapasTexto& den, CapasTexto& resisv) const {
  // Slots past the list get "" initials and "0" values, so the basic functions see them as empty.
  // Rows past the tenth are not passed on.
  for (int i = 0; i < kMaxCapas; ++i) {
    if (i < Filas()) {
      const CapaTrabajo& c = capas_[i];
      ini[i] = c.Ini;
      espesor[i] = FloatToStr(c.Espesor);
      k[i] = FloatToStr(c.K);
      resist[i] = FloatToStr(c.Resist);
      den[i] = FloatToStr(c.Den);
      resisv[i] = FloatToStr(c.Resisv);
    } else {
      ini[i] = "";
      espesor[i] = k[i] = resist[i] = den[i] = resisv[i] = "0";
    }
  }
}

TotalesComposicion ComposicionTrabajo::Totales(float he, float hi) const {
  CapasTexto ini, espesor, k, resist, den, resisv;
  Textos(ini, espesor, k, resist, den, resisv);
  TotalesComposicion t;
  // The coefficients reach the U formula as fixed two-decimal texts, so 7.692 counts as 7.69. This
  // is the same figure LineaLado shows.
  const std::string textoHe = FloatToStrF(he, ffFixed, 5, 2);
  const std::string textoHi = FloatToStrF(hi, ffFixed, 5, 2);
  t.U = TFunBas::CalcUComposicion(ini, textoHi, espesor, textoHe, k, resist);
  t.Peso = TFunBas::CalcPesoComposicion(ini, espesor, den);
  t.Espesor = TFunBas::CalcEspesorComposicion(ini, espesor);
  t.Resisvapor = TFunBas::CalcResisvaporComposicion(ini, espesor, resisv);
  t.LabelK = FloatToStrF(t.U, ffFixed, 5, 2);
  t.LabelPeso = FloatToStrF(t.Peso, ffFixed, 5, 0);
  // The thickness label is in centimetres: 0.25 m gives 25.0.
  t.LabelEsp = FloatToStrF(static_cast<double>(t.Espesor) * 100, ffFixed, 5, 1);
  t.LabelRV = FloatToStrF(t.Resisvapor, ffFixed, 5, 1);
  return t;
}

std::string ComposicionTrabajo::ParteCapas() const {
  std::string texto;
  for (const CapaTrabajo& c : capas_)
    texto += TFunBas::GetNombreCapa(c.Ini, static_cast<float>(c.Espesor)) + c.CTE;
  return texto;
}

std::string ComposicionTrabajo::NombreStandard() const {
  std::string texto;
  for (const CapaTrabajo& c : capas_) texto += TFunBas::GetNombreCapa(c.Ini, static_cast<float>(c.Espesor));
  return texto;
}

std::string ComposicionTrabajo::McTv() const {
  for (const CapaTrabajo& c : capas_)
    if (c.Ini == "CM" || c.Ini == "CX") return "SI";
  return "NO";
}

bool LadoExteriorMostrado(const std::string& familia) { return familia != "MuroTerr"; }
bool LadoInteriorMostrado(const std::string& familia) { return familia != "SueloTerr"; }

std::string Identificador(const ComposicionTrabajo& composicion, const std::string& familia, float he,
                          float hi, const TotalesComposicion& totales, const std::string& clase,
                          const std::string& absortividad) {
  std::string texto = ParteCoeficiente(he, LadoExteriorMostrado(familia));
  texto += composicion.ParteCapas();
  texto += ParteCoeficiente(hi, LadoInteriorMostrado(familia));
  // The hundredths the U label shows: "0,29" gives 29 (a truncated product could give 28).
  texto += IntToStr(std::llround(static_cast<double>(TFunBas::ParseReal(totales.LabelK)) * 100));
  texto += IntToStr(static_cast<long long>(std::trunc(TFunBas::ParseReal(totales.LabelPeso))));
  if (FamiliaConColor(familia)) texto += ParteColor(clase, absortividad);
  return texto;
}

}  // namespace biblioteca
