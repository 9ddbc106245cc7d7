// The detail sections of the building description: for every roof, wall and floor kind of the
// whole building (its zones' areas summed, ZonaDelEdificio), a heading, its areas, its
// construction (layers or the given U) and, for elements beside a non-habitable space or against
// the ground, the steps to the equivalent U-value with the values of the last calculation.
// Paragraphs only, numbers fixed with two decimals.
#include <string>

#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/composicion.h"
#include "core/model/material.h"
#include "core/platform/text/SysUtils.h"
#include "core/reports/AreasZona.h"
#include "core/reports/Impresor.h"
#include "core/reports/SeccionesDetalle.h"

namespace {

// Indents: twelve blanks for the lines under an element heading, twenty-nine for the film
// coefficients and layers of a composition.
const std::string k12 = "            ";
const std::string k29 = "                             ";

std::string F(float v) { return FloatToStrF(v, ffFixed, 5, 2); }

// With no calculation attached the sections are still typed, from a value-initialised
// BaseCalculo{} instead of a null dereference. Their U, b and equivalent values then come from
// that default object.
BaseCalculo Resumen(Edificio* e) {
  return e->GetCalculo() != nullptr ? e->GetCalculo()->GetBaseCalculo() : BaseCalculo{};
}

// Orientation names in the index order of the area tables from AreasInclinadas and AreasMuros, and
// of the other-space orientation 0..5.
const char* const kOrientaciones[6] = {"Norte", "Oeste", "SurOeste", "Sur", "SurEste", "Este"};

// The air-change lines of a non-habitable space by its class 0..4.
const char* const kRenovacionesTexto[5] = {"0", "0.5", "1", "5", "10"};
// Classes 0..2 read "Poco" and case 1; classes 3 and 4 read "Muy" and case 2. Class 3 with
// "Ventilado el local no habitable" gives "Renov/h = 5:  Muy Ventilado el local no habitable. CASO
// 2" after twelve blanks. Any other class returns "", which every caller tests so that no empty
// paragraph is typed.
std::string Renovaciones(int clase, const char* local) {
  if (clase < 0 || clase > 4) return "";
  return k12 + "Renov/h = " + kRenovacionesTexto[clase] + ":  " + (clase <= 2 ? "Poco " : "Muy ") + local +
         (clase <= 2 ? ". CASO 1" : ". CASO 2");
}

// An element given by its area: its title, area and composition, when it has an area.
void DetalleConArea(TImpresor& w, const BaseCalculo& b, const std::string& titulo, float area, int slot) {
  // An area of exactly zero marks the element as absent, so neither heading nor composition is
  // typed.
  if (area == 0.0f) return;
  w.WriteParagraph("    - " + titulo);
  w.WriteParagraph(k12 + "Area total (m2) = " + F(area));
  w.WriteDetalleComposicion(slot, b.UComposicion(slot));
  w.WriteParagraph("");
}

// The two interior partitions of an element kind, from its first slot: written when their U is set.
void DetalleParticiones(TImpresor& w, const BaseCalculo& b, const std::string& elemento, int primerSlot) {
  // Slots primerSlot and primerSlot + 1: 25 and 26 for roofs, 9 and 10 for walls, 44 and 45 for
  // floors. A partition whose U in the summary is zero is skipped, whatever its composition.
  for (int k = 0; k < 2; ++k) {
    const int slot = primerSlot + k;
    if (b.UComposicion(slot) == 0.0f) continue;
    w.WriteParagraph("    - " + elemento + " Partición interior " + std::to_string(k + 1));
    w.WriteDetalleComposicion(slot, b.UComposicion(slot));
    w.WriteParagraph("");
  }
}

}  // namespace

// An exterior area of zero gives "---" rather than dividing; otherwise the quotient is typed, e.g.
// 20 over 40 gives "0.50".
std::string RelacionAreas(float interior, float exterior) {
  if (exterior == 0.0f) return "---";
  return F(interior / exterior);
}

// A lower U means better insulation, and one side must beat the other by more than 20% to count.
// ui 0.5 and ue 1.0 give 0.6 < 1.0, the first case. ui 1.0 and ue 1.1 fail both tests (1.2 is not
// below 1.1, 1.32 is not below 1.0) and fall to the similar case, as do two zero values.
std::string CasoAislamiento(float ui, float ue) {
  if (ui * 1.2 < ue) return k12 + "Bastante mas aislado nuestro local:   Caso No aislado - aislado";
  if (ue * 1.2 < ui) return k12 + "Bastante menos aislado nuestro local:   Caso Aislado - No aislado";
  return k12 + "Parecido aislamiento que nuestro local:   Caso No aislado - No aislado";
}

// A composition with no layers types only the given U. With layers, the closing line types the
// composition's own U rather than the parameter, so u matters only in the first case. The layers
// are set in 8 point, then the font is set to Normal 10 whatever the caller had; every detail
// section sets that same font first. A film coefficient of 9999 is typed as "Terreno" instead of a
// value.
void TImpresor::WriteDetalleComposicion(unsigned char slot, float u) {
  const composicion& c = *Activo()->GetComposicion(slot);
  if (c.GetNumMateriales() == 0) {
    WriteParagraph(k12 + "Se facilita el Coef. global de transferencia de calor (W/m2K) = " + F(u));
    return;
  }
  WriteParagraph(k12 + "Se facilita la composición del cerramiento de nombre : " + c.Nombre);
  SetFont("TimesRoman", "Normal", 0, 8, "Negro");
  WriteParagraph(c.he == 9999.0f ? k29 + "Terreno" : k29 + "he= " + F(c.he) + " W/m2K");
  for (int i = 0; i < c.GetNumMateriales(); ++i) {
    const material& m = *c.GetMaterial(i);
    WriteParagraph(k29 + m.Nombre + "  k (" + F(m.Conductividad) + " W/mK)");
  }
  WriteParagraph(c.hi == 9999.0f ? k29 + "Terreno" : k29 + "hi= " + F(c.hi) + " W/m2K");
  SetFont("TimesRoman", "Normal", 0, 10, "Negro");
  WriteParagraph(k12 + "Que tiene un Coef. global de transferencia de calor (W/m2K) = " + F(c.U));
}

// Roof slots: horizontal 15..17, inclined 18..20, buried 21 and 22, adiabatic 23 and 24,
// partitions 25 and 26. The two attic pairs are 27/28 and 29/30, each interior slot followed by
// its exterior one. Kinds are typed in this fixed order, each only when it has area.
void TImpresor::WriteDetalleCubiertas() {
  Edificio* e = Activo();
  const std::unique_ptr<DatosRecinto> zona = ZonaDelEdificio(*e);
  const DatosRecinto& z = *zona;
  const Construccion obra = e->GetConstruccion();
  const BaseCalculo b = Resumen(e);
  SetFont("TimesRoman", "Normal", 0, 10, "Negro");
  auto simple = [&](const std::string& titulo, float area, int slot) {
    DetalleConArea(*this, b, titulo, area, slot);
  };
  const float horizontales[3] = {z.ACUBIERTAH1, z.ACUBIERTAH12, z.ACUBIERTAH13};
  for (int k = 0; k < 3; ++k)
    simple("Cubierta Exterior Horizontal " + std::to_string(k + 1), horizontales[k], 15 + k);
  const AreasCubiertasInclinadas inclinadas = AreasInclinadas(z);
  for (int k = 0; k < 3; ++k) {
    bool hay = false;
    // A kind is typed when any orientation has a total or a shaded area, but only nonzero totals
    // get an area line. A kind with shaded area alone therefore shows its heading and composition
    // with no area line.
    for (const AreaCubiertaInclinada& a : inclinadas[k]) hay = hay || a.Total != 0.0f || a.Sombra != 0.0f;
    if (!hay) continue;
    WriteParagraph("    - Cubierta Exterior Inclinada " + std::to_string(k + 1));
    for (int o = 0; o < 6; ++o) {
      if (inclinadas[k][o].Total != 0.0f) {
        WriteParagraph(k12 + "Area total " + kOrientaciones[o] + " (m2) = " + F(inclinadas[k][o].Total));
      }
    }
    WriteDetalleComposicion(18 + k, b.UComposicion(18 + k));
    WriteParagraph("");
  }
  struct Buhardilla {
    float Interior, Exterior;
    int Slot, Renov;
    float B, BU;
  };
  const Buhardilla buhardillas[2] = {
      {z.ACUBIERTAOL1, z.ACUBIERTAOL3, 27, obra.RenovBuhardilla1, b.bTechoVent1, b.UEqTechoVent1},
      {z.ACUBIERTAOL12, z.ACUBIERTAOL32, 29, obra.RenovBuhardilla2, b.bTechoVent3, b.UEqTechoVent3}};
  for (int k = 0; k < 2; ++k) {
    const Buhardilla& s = buhardillas[k];
    // The pair is skipped only when both areas are zero. With either one set both halves are
    // typed, and an exterior area of zero makes the ratio "---".
    if (s.Interior == 0.0f && s.Exterior == 0.0f) continue;
    WriteParagraph("    - Cubierta local acond/buhardilla y Cubierta buhardilla/exterior " +
                   std::to_string(k + 1));
    WriteParagraph(k12 + "Area local acond/buhardilla (m2) = " + F(s.Interior));
    const float ua = b.UComposicion(s.Slot);
    const float ub = b.UComposicion(s.Slot + 1);
    WriteDetalleComposicion(s.Slot, ua);
    WriteParagraph("");
    WriteParagraph(k12 + "Area buhardilla/exterior (m2) = " + F(s.Exterior));
    WriteDetalleComposicion(s.Slot + 1, ub);
    WriteParagraph("");
    WriteParagraph(k12 + "Relación áreas AiuT/AueT = " + RelacionAreas(s.Interior, s.Exterior));
    WriteParagraph(CasoAislamiento(ua, ub));
    const std::string renov = Renovaciones(s.Renov, "Ventilada la buhardilla");
    if (!renov.empty()) WriteParagraph(renov);
    WriteParagraph(k12 + "Se obtiene de la tabla E7 un factor b = " + F(s.B));
    WriteParagraph(
        k12 + "Por lo que finalmente obtenemos un Coef. Global equivalente HE1 (W/m2K) b*U = " + F(s.BU));
    WriteParagraph("");
  }
  simple("Cubierta Enterrada 1", z.ACUBIERTATER, 21);
  simple("Cubierta Enterrada 2", z.ACUBIERTATER2, 22);
  simple("Cubierta Medianera (adiabática 1)", z.ACUBIERTAADI, 23);
  simple("Cubierta Medianera (adiabática 2)", z.ACUBIERTAADI2, 24);
  DetalleParticiones(*this, b, "Cubierta", 25);
}

// Wall slots: exterior kinds 0..4, ground 5 and 6, adiabatic 7 and 8, partitions 9 and 10, and the
// non-habitable pairs 11/12 and 13/14.
void TImpresor::WriteDetalleMuros() {
  Edificio* e = Activo();
  const std::unique_ptr<DatosRecinto> zona = ZonaDelEdificio(*e);
  const DatosRecinto& z = *zona;
  const Construccion obra = e->GetConstruccion();
  const BaseCalculo b = Resumen(e);
  SetFont("TimesRoman", "Normal", 0, 10, "Negro");
  const AreasMurosExteriores exteriores = AreasMuros(z);
  for (int k = 0; k < 5; ++k) {
    bool hay = false;
    // A wall kind is typed when any of its six orientations has area, and only those orientations
    // get a line.
    for (float a : exteriores[k]) hay = hay || a != 0.0f;
    if (!hay) continue;
    WriteParagraph("    - Muro Exterior " + std::to_string(k + 1));
    for (int o = 0; o < 6; ++o) {
      if (exteriores[k][o] != 0.0f) {
        WriteParagraph(k12 + "Area total " + kOrientaciones[o] + " (m2) = " + F(exteriores[k][o]));
      }
    }
    WriteDetalleComposicion(k, b.UComposicion(k));
    WriteParagraph("");
  }
  struct Local {
    float Interior, Exterior;
    int SlotInterior, SlotExterior, Orientacion, Renov;
    float B, BU;
  };
  const Local locales[2] = {{z.AMUROOL1, z.AMUROOL3, 11, 12, obra.OrientacionOtroLocal1, obra.RenovOtroLocal1,
                             b.bMuroOtro3, b.UEqMuroOtro3},
                            {z.AMUROOL12, z.AMUROOL32, 13, 14, obra.OrientacionOtroLocal2,
                             obra.RenovOtroLocal2, b.bMuroOtro7, b.UEqMuroOtro7}};
  for (int k = 0; k < 2; ++k) {
    const Local& s = locales[k];
    if (s.Interior == 0.0f && s.Exterior == 0.0f) continue;
    WriteParagraph("    - Muro local acond/no habitable y Local no habitable/exterior " +
                   std::to_string(k + 1));
    // An orientation outside 0..5 types no orientation line instead of indexing past
    // kOrientaciones.
    if (s.Orientacion >= 0 && s.Orientacion <= 5) {
      WriteParagraph(k12 + "Orientación : " + kOrientaciones[s.Orientacion]);
    }
    const float ui = b.UComposicion(s.SlotInterior);
    const float ue = b.UComposicion(s.SlotExterior);
    WriteParagraph(k12 + "Area muro local acond/no habitable (m2) = " + F(s.Interior));
    WriteDetalleComposicion(s.SlotInterior, ui);
    WriteParagraph(k12 + "Area muro local no habitable/exterior (m2) = " + F(s.Exterior));
    WriteDetalleComposicion(s.SlotExterior, ue);
    WriteParagraph(k12 + "Relación áreas AiuM/AueM = " + RelacionAreas(s.Interior, s.Exterior));
    WriteParagraph(CasoAislamiento(ui, ue));
    const std::string renov = Renovaciones(s.Renov, "Ventilado el local no habitable");
    if (!renov.empty()) WriteParagraph(renov);
    WriteParagraph(k12 + "Se obtiene de la tabla E7 un factor b = " + F(s.B));
    WriteParagraph(
        k12 + "Por lo que finalmente obtenemos un Coef. Global equivalente HE1 (W/m2K) b*U = " + F(s.BU));
    WriteParagraph("");
  }
  struct Terreno {
    float Area, Profundidad, Rm, Uz, U1m;
  };
  const Terreno terrenos[2] = {
      {z.AMUROTE1, obra.ProfundidadMuroTerreno1, b.RMuroTerr1, b.UzMuroTerr1, b.U1mMuroTerr1},
      {z.AMUROTE12, obra.ProfundidadMuroTerreno2, b.RMuroTerr2, b.UzMuroTerr2, b.U1mMuroTerr2}};
  for (int k = 0; k < 2; ++k) {
    const Terreno& t = terrenos[k];
    // The depth is typed as entered in the construction data, while Rm, Uz and U1m come from the
    // calculation summary.
    if (t.Area == 0.0f) continue;
    WriteParagraph("    - Muro terreno " + std::to_string(k + 1) +
                   " (Cerramiento en contacto con el terreno)");
    WriteParagraph(k12 + "Area muro terreno (m2) = " + F(t.Area));
    WriteParagraph(k12 + "Profundidad (m) z = " + F(t.Profundidad));
    WriteDetalleComposicion(5 + k, b.UComposicion(5 + k));
    WriteParagraph("");
    WriteParagraph(k12 +
                   "Por lo que la resistencia sin contar la convección interior (m2K/W) Rm = " + F(t.Rm));
    WriteParagraph(k12 +
                   "De la tabla E5 obtenemos un valor de U (W/m2K) para muro al terreno de = " + F(t.Uz));
    WriteParagraph(k12 + "De la tabla E5 obtenemos un valor de U (W/m2K) para el 1º metro de = " + F(t.U1m));
    WriteParagraph("");
  }
  DetalleConArea(*this, b, "Muro Medianera (adiabático 1)", z.AMUROADI, 7);
  DetalleConArea(*this, b, "Muro Medianera (adiabático 2)", z.AMUROADI2, 8);
  DetalleParticiones(*this, b, "Muro", 9);
}

// Floor slots: ground 31..33, exterior 34 and 35, non-habitable pairs 36/37 and 38/39, crawl
// spaces 40 and 41, adiabatic 42 and 43, partitions 44 and 45.
void TImpresor::WriteDetalleSuelos() {
  Edificio* e = Activo();
  const std::unique_ptr<DatosRecinto> zona = ZonaDelEdificio(*e);
  const DatosRecinto& z = *zona;
  const Construccion obra = e->GetConstruccion();
  const BaseCalculo b = Resumen(e);
  SetFont("TimesRoman", "Normal", 0, 10, "Negro");
  const float exteriores[2] = {z.ASUELOEX1, z.ASUELOEX12};
  for (int k = 0; k < 2; ++k) {
    if (exteriores[k] == 0.0f) continue;
    WriteParagraph("    - Suelo Exterior " + std::to_string(k + 1));
    WriteParagraph(k12 + "Area total (m2) = " + F(exteriores[k]));
    WriteDetalleComposicion(34 + k, b.UComposicion(34 + k));
    WriteParagraph("");
  }
  struct Local {
    float Interior, Exterior;
    int Slot, Renov;
    float B, BU;
    const char* LineaBU;
  };
  // The final-line text is held per entry, so each pair types its own wording as it stands.
  const Local locales[2] = {
      {z.ASUELOOL1, z.ASUELOOL3, 36, obra.RenovSueloOtroLocal1, b.bSueloVent1, b.UEqSueloVent1,
       "Por lo que finalmente obtenemos un Coef. Global equivalente HE1 (W/m2K) b*U ="},
      {z.ASUELOOL12, z.ASUELOOL32, 38, obra.RenovSueloOtroLocal2, b.bSueloVent3, b.UEqSueloVent3,
       "Por lo que finalmente obtenemos un Coef. Global equivalente HE1 (W/m2K) b*U = "}};
  for (int k = 0; k < 2; ++k) {
    const Local& s = locales[k];
    if (s.Interior == 0.0f && s.Exterior == 0.0f) continue;
    WriteParagraph("    - Suelo local acond/no habitable y Local no habitable/exterior " +
                   std::to_string(k + 1));
    const float ui = b.UComposicion(s.Slot);
    const float ue = b.UComposicion(s.Slot + 1);
    WriteParagraph(k12 + "Area suelo local acond/no habitable (m2) = " + F(s.Interior));
    WriteDetalleComposicion(s.Slot, ui);
    WriteParagraph("");
    WriteParagraph(k12 + "Area suelo local no habitable/exterior (m2) = " + F(s.Exterior));
    WriteDetalleComposicion(s.Slot + 1, ue);
    WriteParagraph("");
    WriteParagraph(k12 + "Relación áreas AiuS/AueS = " + RelacionAreas(s.Interior, s.Exterior));
    WriteParagraph(CasoAislamiento(ui, ue));
    const std::string renov = Renovaciones(s.Renov, "Ventilado el local no habitable");
    if (!renov.empty()) WriteParagraph(renov);
    WriteParagraph(k12 + "Se obtiene de la tabla E7 un factor b = " + F(s.B));
    WriteParagraph(k12 + s.LineaBU + F(s.BU));
    WriteParagraph("");
  }
  struct Sanitario {
    float Area, Perimetro, BP, Rf, B, BU;
  };
  const Sanitario sanitarios[2] = {
      {z.ASUELOOL2, z.PerimetroVacioSani, b.BPSueloOtro1, b.RfSueloOtro1, b.bSueloOtro1, b.UEqSueloOtro1},
      {z.ASUELOOL22, z.PerimetroVacioSani2, b.BPSueloOtro3, b.RfSueloOtro3, b.bSueloOtro3, b.UEqSueloOtro3}};
  for (int k = 0; k < 2; ++k) {
    const Sanitario& s = sanitarios[k];
    // Only the area and perimeter come from the zone data; BP, Rf, b and b*U come from the
    // calculation summary.
    if (s.Area == 0.0f) continue;
    WriteParagraph("    - Suelo a vacio sanitario " + std::to_string(k + 1));
    WriteParagraph(k12 + "Area suelo a vacio sanitario (m2) = " + F(s.Area));
    WriteParagraph(k12 + "Perímetro del vacio sanitario al exterior (m) = " + F(s.Perimetro));
    WriteParagraph(k12 + "Factor BP = 2 A / P = " + F(s.BP));
    WriteDetalleComposicion(40 + k, b.UComposicion(40 + k));
    WriteParagraph(k12 +
                   "Por lo que la resistencia térmica (sin contar coeficientes convección) Rf = " + F(s.Rf));
    WriteParagraph(k12 + "De la tabla E9 con BP y Rf se obtiene un factor b = " + F(s.B));
    WriteParagraph(
        k12 + "Por lo que finalmente obtenemos un Coef. Global equivalente HE1 (W/m2K) b*U = " + F(s.BU));
    WriteParagraph("");
  }
  struct Terreno {
    float Area, Perimetro;
    // Aislamiento is a reference into obra, the local copy of the construction data, which lives
    // until the function returns, as long as the entries do.
    const std::string& Aislamiento;
    float Profundidad, D, Ra, BP, Rf, UEq, U1m;
    const char* TextoRa;
    const char* TextoE4;
  };
  const char* const kE4 =
      "De la tabla E4 con Rf, z y BP se obtiene un Coef. Global equivalente HE1 (W/m2K) = ";
  // Ra and D come from the construction data; BP, Rf, UEq and U1m come from the summary. The Ra
  // and E4 wording is held per floor, so each is typed as it stands.
  const Terreno terrenos[3] = {
      {z.ASUELOTE1, z.PerimetroSueloTerreno, obra.AislamientoSueloTerreno1, obra.ProfundidadSueloTerreno1,
       obra.LongitudAislamientoSuelo1, obra.ResistenciaAislanteSuelo1, b.BPSueloTerr1, b.RaSueloTerr1,
       b.UEqSueloTerr1, b.UBP1SueloTerr1, " y la resistencia térmica Ra (m2K/W) = ", kE4},
      {z.ASUELOTE12, z.PerimetroSueloTerreno2, obra.AislamientoSueloTerreno2, obra.ProfundidadSueloTerreno2,
       obra.LongitudAislamientoSuelo2, obra.ResistenciaAislanteSuelo2, b.BPSueloTerr2, b.RaSueloTerr2,
       b.UEqSueloTerr2, b.UBP1SueloTerr2, " y la resistencia térmica Ra (m2k/W) = ", kE4},
      {z.ASUELOTE13, z.PerimetroSueloTerreno3, obra.AislamientoSueloTerreno3, obra.ProfundidadSueloTerreno3,
       obra.LongitudAislamientoSuelo3, obra.ResistenciaAislanteSuelo3, b.BPSueloTerr3, b.RaSueloTerr3,
       b.UEqSueloTerr3, b.UBP1SueloTerr3, " y la resistencia térmica Ra (m2K/W) = ",
       "De la tabla E4 con Rf, z y BP se obtiene un un Coef. Global equivalente HE1 (W/m2K) = "}};
  for (int k = 0; k < 3; ++k) {
    const Terreno& t = terrenos[k];
    if (t.Area == 0.0f) continue;
    // A depth above 0.5 m selects case 2 and the E4 lines, while exactly 0.5 stays in case 1: 0.5
    // gives case 1, 0.8 gives case 2. The heading gains the ground-contact suffix only in case 2.
    const bool caso2 = t.Profundidad > 0.5f;
    WriteParagraph("    - Suelo terreno " + std::to_string(k + 1) +
                   (caso2 ? " (Cerramiento en contacto con el terreno)" : ""));
    WriteParagraph(k12 + "Area suelo terreno (m2) = " + F(t.Area));
    WriteParagraph(k12 + "Profundidad sobre el nivel del terreno (m) = " + F(t.Profundidad));
    WriteParagraph(k12 + "Perímetro exterior (m) = " + F(t.Perimetro));
    WriteDetalleComposicion(31 + k, b.UComposicion(31 + k));
    if (!caso2) {
      WriteParagraph(k12 + "Como la profundidad es menor o igual a 0.5 m estamos en el caso 1");
      WriteParagraph(k12 + "Factor BP = 2 A / P = " + F(t.BP));
      // The insulation kind is matched against three exact texts. Any other text types no
      // insulation line, but the two E3 lines still follow.
      if (t.Aislamiento == "SinAislamiento") {
        WriteParagraph(k12 + "Estamos en el caso Sin aislamiento");
      } else if (t.Aislamiento == "Continuo") {
        WriteParagraph(k12 + "Aislamiento contínuo, (D>=1.5 m) y la resistencia térmica Ra = " + F(t.Ra));
      } else if (t.Aislamiento == "Periferico") {
        WriteParagraph(k12 + "Aislamiento periferico, D (m) = " + F(t.D) + t.TextoRa + F(t.Ra));
      }
      WriteParagraph(
          k12 +
          "De la tabla E3 con BP, Ra y D se obtiene un Coef. Global equivalente HE1 (W/m2K) = " + F(t.UEq));
      WriteParagraph(k12 +
                     "De la tabla E3 con BP=1, Ra y D se obtiene un U (W/m2K) para el 1º metro= " + F(t.U1m));
    } else {
      WriteParagraph(k12 + "Como la profundidad es mayor a 0.5 m estamos en el caso 2");
      WriteParagraph(k12 + "Factor BP = 2 A / P = " + F(t.BP));
      WriteParagraph(k12 +
                     "La resistencia térmica, (sin contar coeficientes convección) (m2K/W) Rf = " + F(t.Rf));
      WriteParagraph(k12 + "La profundidad z (m) = " + F(t.Profundidad));
      WriteParagraph(k12 + t.TextoE4 + F(t.UEq));
    }
    WriteParagraph("");
  }
  DetalleConArea(*this, b, "Suelo Medianera (adiabático 1)", z.ASUELOADI, 42);
  DetalleConArea(*this, b, "Suelo Medianera (adiabático 2)", z.ASUELOADI2, 43);
  DetalleParticiones(*this, b, "Suelo", 44);
}
