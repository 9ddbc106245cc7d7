// Conversions of the old thermal-bridge codes and of the old installation record; see
// Migraciones.h.
#include "core/project/legacy/Migraciones.h"

#include <algorithm>
#include <array>

#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/composicion.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/EsquemaProyecto.h"

namespace {

// The thirteen markers whose files number thermal bridges the old way. UsaPuentesAntiguos compares
// the marker text exactly, so a marker not listed keeps its codes as read.
constexpr std::array<const char*, 13> kMarcasPuentesAntiguos = {
    "vpQMV 1.0", "vpQMV 1.1", "vpQMV 1.2", "TALVO 1.0",  "TALVO_1.0",  "vpQMV 2.0",  "vpQMV 2.1",
    "vpQMV 2.2", "TALVO v1.0", "TALVO v1.1", "TALVO v1.2", "TALVO v1.3", "TALVO v2.0",
};

// Composition slot of the first horizontal exterior roof type. The table reader fills it with the
// first roof U, and the second roof U read after it may move to slot 16 (see
// ConvertPuentesAntiguos).
constexpr int kSlotTechoExt1 = 15;
constexpr int kSlotTechoExt2 = 16;

// The word of the entry that `valor` names, or the empty text.
std::string CodigoOVacio(ListaCodigos lista, const std::string& valor) {
  // When TextoCodigo finds no entry it gives null, which becomes the empty text here. For a
  // boiler, an empty kind then falls through NombreCaldera to an empty equipment name.
  const char* t = TextoCodigo(lista, valor);
  return t != nullptr ? t : "";
}

// Exact comparison: only "Si" counts as yes, so "si", "SI" or an empty flag count as no.
bool Si(const std::string& flag) { return flag == "Si"; }

// A power or efficiency in an equipment name: fixed, two decimals.
std::string P(float v) { return FloatToStrF(v, ffFixed, 5, 2); }

// Name of a combined or heating boiler by its generator kind; empty for an unknown kind.
std::string NombreCaldera(const std::string& generador, float potCaldera, float potBomba, const std::string& comb) {
  // The kind is the word TextoCodigo gave for the old code. Most kinds name the boiler power, but
  // a heat pump names `potBomba` instead. Only low-temperature, condensing and conventional
  // boilers add the fuel.
  if (generador == "Baja temperatura") return "1 Cal.baja.temp." + P(potCaldera) + " kW " + comb;
  if (generador == "Condensacion") return "1 Cal.condensa." + P(potCaldera) + " kW" + comb;
  if (generador == "Biomasa") return "1 Cal biomasa" + P(potCaldera) + " kW";
  if (generador == "Convencional") return "1 Cal.conven." + P(potCaldera) + " kW" + comb;
  if (generador == "Bomba de calor") return "1 BC aire-agua" + P(potBomba) + " kW";
  if (generador == "Electrica") return "1 Cal.eléctr." + P(potCaldera) + " kW";
  return "";
}

// Copies one power set from the old record into a fresh service record, so each service carries
// the values its own kind needs.
void CopiaSF(Instalaciones& w, const Instalaciones& a) {
  w.PotTotalFrio = a.PotTotalFrio;
  w.PotSensibleFrio = a.PotSensibleFrio;
  w.PotConsumidaFrio = a.PotConsumidaFrio;
}
void CopiaBC(Instalaciones& w, const Instalaciones& a) {
  w.PotTotalFrioBC = a.PotTotalFrioBC;
  w.PotSensibleFrioBC = a.PotSensibleFrioBC;
  w.PotConsumidaFrioBC = a.PotConsumidaFrioBC;
  w.PotTotalCalorBC = a.PotTotalCalorBC;
  w.PotConsumidaCalorBC = a.PotConsumidaCalorBC;
}
void CopiaAcumulador(Instalaciones& w, const Instalaciones& a) {
  w.TempImpulsionACS = a.TempImpulsionACS;
  w.TempImpulsionCalefaccion = a.TempImpulsionCalefaccion;
  w.Acumulador = a.Acumulador;
  w.VolAcumulador = a.VolAcumulador;
  w.UAAcumulador = a.UAAcumulador;
  w.TempConsignaBaja = a.TempConsignaBaja;
  w.TempConsignaAlta = a.TempConsignaAlta;
}

// A multi-zone unit (ducted or direct expansion, declared by the flag at `bandera`): cooling only for
// mode "0", heat pump for "1".
void Multizona(std::vector<ServicioMigrado>& out, const Instalaciones& a, const std::string& modo,
               std::string Instalaciones::*flag, std::string Instalaciones::*tipo, const char* prefijo,
               const char* servicio, int bandera, float supCal, float supRef) {
  // Each unit starts from a fresh record holding both the cooling-only and the heat-pump powers,
  // whatever the mode. A mode other than "0" or "1" adds no service, even though the unit's flag
  // is yes.
  Instalaciones w = InstalacionMigradaInicial();
  w.*flag = "Si";
  w.*tipo = modo;
  CopiaSF(w, a);
  CopiaBC(w, a);
  if (modo == "0") {
    w.NombreEquipo = std::string(prefijo) + "Solo Frio " + P(a.PotTotalFrio) + " kW";
    w.NumEquiposRefrigeracion = 1;
    // Cooling only: no hot-water or heated area, just the cooled area.
    out.push_back({servicio, "Refrigeracion", 0, 0, supRef, w, bandera});
  } else if (modo == "1") {
    w.NombreEquipo = std::string(prefijo) + "Bomba Calor " + P(a.PotTotalFrioBC) + "/" + P(a.PotTotalCalorBC) + " kW";
    w.NumEquiposCalefRefrig = 1;
    out.push_back({servicio, "Calefaccion+Refrigeracion", 0, supCal, supRef, w, bandera});
  }
}

}  // namespace

// True only for an exact match with one of the listed markers.
bool UsaPuentesAntiguos(const std::string& marca) {
  return std::ranges::find(kMarcasPuentesAntiguos, marca) != kMarcasPuentesAntiguos.end();
}

// Renumbers in place and is meant to run once on values read in the old numbering. Bridge mode 3
// becomes 4. Pillar codes 0 and 1 swap and 2 becomes 3. The pillar flag 0/1 is inverted, and
// window codes 0 and 1 become 1 and 2. A second call would swap pillars and flags back (0→1→0) and
// shift window code 1 to 2.
void RemapPuentesAntiguos(Construccion& c) {
  if (c.ModoPuentes == 3) c.ModoPuentes = 4;
  switch (c.PuentesPilares) {
    case 0: c.PuentesPilares = 1; break;
    case 1: c.PuentesPilares = 0; break;
    case 2: c.PuentesPilares = 3; break;
    default: break;
  }
  if (c.ExistenPilares == 0 || c.ExistenPilares == 1) c.ExistenPilares = 1 - c.ExistenPilares;
  if (c.PuentesVentanas == 0 || c.PuentesVentanas == 1) c.PuentesVentanas += 1;
}

// `segundaU` is the second roof U of the file. It is ignored when it is 0 or less, equal to slot
// 15's U, or when there is no zone; then only renumbering happens. Example: slot 15 U 0.4, second
// U 0.6, shaded area 20 → ACUBIERTAH12 = ACUBIERTAH22 = 20, ACUBIERTAH2 = 0, slot 16 U = 0.6, one
// more horizontal roof type.
void ConvertPuentesAntiguos(const std::string& marca, float segundaU, Edificio& edificio) {
  if (!UsaPuentesAntiguos(marca)) return;
  Construccion c = edificio.GetConstruccion();
  RemapPuentesAntiguos(c);
  composicion* techo1 = edificio.GetComposicion(kSlotTechoExt1);
  if (segundaU > 0 && segundaU != techo1->U && edificio.GetNumRecintos() > 0) {
    Recinto& z = *edificio.GetRecinto(0);
    // With no first U, the second U takes slot 15, and the shaded area replaces the first area
    // rather than adding to it.
    if (techo1->U == 0) {
      techo1->U = segundaU;
      z.ACUBIERTAH1 = z.ACUBIERTAH2;
    } else {
      // A second U different from the first: the shaded part becomes a roof type of its own.
      z.ACUBIERTAH22 = z.ACUBIERTAH2;
      z.ACUBIERTAH12 = z.ACUBIERTAH2;
      z.ACUBIERTAH2 = 0;
      edificio.GetComposicion(kSlotTechoExt2)->U = segundaU;
      c.NumTiposCubiertasHz = 1;
    }
  }
  // Written in every case where the marker is listed, so the renumbered codes are stored even when
  // the roof is left alone.
  edificio.SetConstruccion(c);
}

Instalaciones InstalacionMigradaInicial() {
  // The equipment record the current reader starts from, with the fuels and modes the older
  // records name by default.
  Instalaciones w = InstalacionInicial();
  w.CombustibleACS = "Gasoleo";
  w.CombustibleCaldera = "Gasoleo";
  // Kept as a code, not a word. The constant-efficiency service below turns it into its word when
  // the old record's own fuel code names no entry.
  w.CombustibleRendCteRefrig = "0";
  w.ConductosTipo = "0";
  w.ExpDirectaTipo = "0";
  return w;
}

// Adds one service per yes flag, in a fixed order: hot water, combined, radiators, the single-zone
// units, ducts, direct expansion. Each service starts from its own fresh record, so no two share
// settings. It returns an empty list when no flag is "Si". The last number of each service is the
// old record's position of its flag (2, 16, 23, 29–32, 41, 46).
std::vector<ServicioMigrado> MigraInstalaciones(const Instalaciones& a, float supCal, float supRef,
                                                float supZona0) {
  std::vector<ServicioMigrado> out;

  if (Si(a.ACS)) {
    Instalaciones w = InstalacionMigradaInicial();
    w.ACS = "Si";
    w.NumEquiposACS = 1;
    w.PotCalorNACS = a.PotCalorNACS;
    w.RendNACS = a.RendNACS;
    w.CalorACS = a.CalorACS;
    w.WeACS = a.WeACS;
    CopiaAcumulador(w, a);
    w.CombustibleACS = CodigoOVacio(ListaCodigos::CombustibleACS, a.CombustibleACS);
    // For an unknown generator code, the kind and the equipment name stay those of the fresh
    // record. Any known kind other than conventional or heat pump is named as electric.
    if (const char* g = TextoCodigo(ListaCodigos::GeneradorACS, a.TipoACS)) {
      w.TipoACS = g;
      if (w.TipoACS == "Convencional")
        w.NombreEquipo = "1 Caldera conven." + P(a.PotCalorNACS) + " kW " + w.CombustibleACS;
      else if (w.TipoACS == "Bomba de calor")
        w.NombreEquipo = "1 BC aire-agua " + P(a.CalorACS) + " kW";
      else
        w.NombreEquipo = "1 Caldera eléctr." + P(a.PotCalorNACS) + " kW";
    }
    out.push_back({"ACS", "ACS", supZona0, 0, 0, w, 2});
  }

  if (Si(a.Mixto)) {
    Instalaciones w = InstalacionMigradaInicial();
    w.Mixto = "Si";
    w.NumEquiposMixto = 1;
    w.PotCalorNMixto = a.PotCalorNMixto;
    w.RendNMixto = a.RendNMixto;
    w.CalorMixto = a.CalorMixto;
    w.WeMixto = a.WeMixto;
    CopiaAcumulador(w, a);
    w.CombustibleCaldera = CodigoOVacio(ListaCodigos::CombustibleCalefaccion, a.CombustibleCaldera);
    w.TipoCaldera = CodigoOVacio(ListaCodigos::GeneradorCalefaccion, a.TipoCaldera);
    w.NombreEquipo = NombreCaldera(w.TipoCaldera, a.PotCalorNMixto, a.CalorMixto, w.CombustibleCaldera);
    out.push_back({"Mixto", "ACS+Calefaccion", supZona0, supCal, 0, w, 16});
  }

  if (Si(a.Radiadores)) {
    Instalaciones w = InstalacionMigradaInicial();
    w.Radiadores = "Si";
    w.NumEquiposCalefaccion = 1;
    w.PotCalorNRadiad = a.PotCalorNRadiad;
    w.RendNRadiad = a.RendNRadiad;
    w.CalorRadiaBC = a.CalorRadiaBC;
    w.WeRadiaBC = a.WeRadiaBC;
    w.CombustibleCaldera = CodigoOVacio(ListaCodigos::CombustibleCalefaccion, a.CombustibleCaldera);
    w.TipoCaldera = CodigoOVacio(ListaCodigos::GeneradorCalefaccion, a.TipoCaldera);
    w.NombreEquipo = NombreCaldera(w.TipoCaldera, a.PotCalorNRadiad, a.CalorRadiaBC, w.CombustibleCaldera);
    out.push_back({"Radiadores agua", "Calefaccion", 0, supCal, 0, w, 23});
  }

  // The four single-zone kinds are read only under the Unizona flag. Joule, cooling-only and
  // heat-pump units each add their own service named "Unizona".
  if (Si(a.Unizona)) {
    auto unizona = [] {
      Instalaciones w = InstalacionMigradaInicial();
      w.Unizona = "Si";
      return w;
    };
    if (Si(a.Joule)) {
      Instalaciones w = unizona();
      w.NumEquiposCalefaccion = 1;
      w.Joule = "Si";
      w.PotCalorJoule = a.PotCalorJoule;
      w.WeJoule = a.WeJoule;
      w.NombreEquipo = "1 Resist.eléctr." + P(a.PotCalorJoule) + " kW";
      out.push_back({"Unizona", "Calefaccion", 0, supCal, 0, w, 29});
    }
    if (Si(a.SF)) {
      Instalaciones w = unizona();
      w.NumEquiposRefrigeracion = 1;
      w.SF = "Si";
      CopiaSF(w, a);
      w.NombreEquipo = "1 Solo Frio " + P(a.PotTotalFrio) + " kW";
      out.push_back({"Unizona", "Refrigeracion", 0, 0, supRef, w, 30});
    }
    if (Si(a.BC)) {
      Instalaciones w = unizona();
      w.NumEquiposCalefRefrig = 1;
      w.BC = "Si";
      CopiaBC(w, a);
      w.NombreEquipo = "1 Bomba Calor " + P(a.PotTotalFrioBC) + "/" + P(a.PotTotalCalorBC) + " kW";
      out.push_back({"Unizona", "Calefaccion+Refrigeracion", 0, supCal, supRef, w, 31});
    }
    if (Si(a.RendCte)) {
      Instalaciones w = unizona();
      w.RendCte = "Si";
      w.RendCteCalefaccion = a.RendCteCalefaccion;
      w.RendCteRefrigeracion = a.RendCteRefrigeracion;
      w.RendCalefaccion = a.RendCalefaccion;
      w.RendRefrigeracion = a.RendRefrigeracion;
      // A fuel that names no entry keeps the record's own, a code of the same list: it is kept as
      // the fuel that code names, which the calculation and the current format know.
      for (std::string Instalaciones::*f :
           {&Instalaciones::CombustibleRendCteCalef, &Instalaciones::CombustibleRendCteRefrig}) {
        const char* texto = TextoCodigo(ListaCodigos::CombustibleRendCte, a.*f);
        if (texto == nullptr) texto = TextoCodigo(ListaCodigos::CombustibleRendCte, w.*f);
        if (texto != nullptr) w.*f = texto;
      }
      // These two fields are yes/no flags. With RendCte yes but neither flag yes, no service is
      // added.
      const bool calor = Si(a.RendCteCalefaccion);
      const bool frio = Si(a.RendCteRefrigeracion);
      if (calor && frio) {
        w.NombreEquipo = "1 Rend.Cte.Frio/Calor " + P(a.RendRefrigeracion) + "/" + P(a.RendCalefaccion);
        w.NumEquiposCalefRefrig = 1;
        out.push_back({"Rend.Cte.", "Calefaccion+Refrigeracion", 0, supCal, supRef, w, 32});
      } else if (calor) {
        w.NombreEquipo = "1 Rend.Cte.Calor. " + P(a.RendCalefaccion);
        w.NumEquiposCalefaccion = 1;
        out.push_back({"Rend.Cte.", "Calefaccion", 0, supCal, 0, w, 32});
      } else if (frio) {
        w.NombreEquipo = "1 Rend.Cte.Frio. " + P(a.RendRefrigeracion);
        w.NumEquiposRefrigeracion = 1;
        out.push_back({"Rend.Cte.", "Refrigeracion", 0, 0, supRef, w, 32});
      }
    }
  }

  // Ducts and direct expansion use the same builder, with their own flag and mode fields and old
  // positions 41 and 46.
  if (Si(a.Conductos))
    Multizona(out, a, a.ConductosTipo, &Instalaciones::Conductos, &Instalaciones::ConductosTipo,
              "1 Conductos ", "Conductos", 41, supCal, supRef);
  if (Si(a.ExpDirecta))
    Multizona(out, a, a.ExpDirectaTipo, &Instalaciones::ExpDirecta, &Instalaciones::ExpDirectaTipo,
              "1 Exp.Dir. ", "Exp.Directa", 46, supCal, supRef);
  return out;
}

ServiciosConvertidos ConvertInstalacionesAntiguas(const DatosGenerales& datos, const Instalaciones& antiguo,
                                                  Edificio& edificio) {
  // Without a zone, the hot-water area is 0.
  const float supZona0 = edificio.GetNumRecintos() > 0 ? edificio.GetRecinto(0)->Superficie : 0.0f;
  ServiciosConvertidos hechos;
  // Reservado1 and Reservado2 are taken as the heated and the cooled floor.
  hechos.Servicios = MigraInstalaciones(antiguo, datos.Reservado1, datos.Reservado2, supZona0);
  for (const ServicioMigrado& s : hechos.Servicios) {
    // Hot water alone sets neither flag. A combined hot-water and heating service counts as
    // heating.
    hechos.Calefaccion |=
        s.Tipo == kServicioACSCalefaccion || s.Tipo == kServicioCalefaccion || s.Tipo == kServicioCalefRefrig;
    hechos.Refrigeracion |= s.Tipo == kServicioRefrigeracion || s.Tipo == kServicioCalefRefrig;
    auto* sistema = new SistemaResidencial(s.Nombre, s.SupACS, s.SupCalefaccion, s.SupRefrigeracion, s.Tipo);
    sistema->AddInstalaciones(s.Equipo);
    edificio.AddSistemaResidencial(sistema);
  }
  float calefaccion = 0;
  float refrigeracion = 0;
  float acs = 0;
  // Sums every residential system in the building, including any it held before this call.
  // Example: combined (hot water 90, heat 80) plus a heat pump (heat 80, cool 60) → heated 160,
  // cooled 60, hot water 90.
  for (int i = 0; i < edificio.GetNumSistemasResidenciales(); ++i) {
    const SistemaResidencial* s = edificio.GetSistemaResidencial(i);
    calefaccion += s->GetSupCalefaccion();
    refrigeracion += s->GetSupRefrigeracion();
    acs += s->GetSupACS();
  }
  // Reads the building's current general data and overwrites only the three areas. A caller that
  // stores its own general data after this call would replace the sums, which is why the table
  // reader stores its data first.
  DatosGenerales d = edificio.GetDatosGenerales();
  d.Reservado1 = calefaccion;
  d.Reservado2 = refrigeracion;
  d.Reservado3 = acs;
  edificio.SetDatosGenerales(d);
  return hechos;
}
