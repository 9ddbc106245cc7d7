// Test projects and the deep comparison of buildings; see ProyectoPruebas.h.
#include "core/project/ProyectoPruebas.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/composicion.h"
#include "core/model/material.h"
#include "core/model/ModosTrabajo.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EsquemaProyecto.h"
#include "core/project/MarcaGuardado.h"

namespace pruebas {

namespace {

// "Ladrillo (11,5cm)": the name the reader gives a material, under the separator in force.
std::string NombreMaterial(const std::string& codigo, const std::string& cm) {
  // Only commas are replaced, one by one, with DecimalSeparator(). For example, codigo "Aislante"
  // and cm "4,0" under a point separator give "Aislante (4.0cm)".
  std::string texto = cm;
  for (char& c : texto)
    if (c == ',') c = DecimalSeparator();
  return codigo + " (" + texto + "cm)";
}

// Returns a new, heap-allocated material. The two fixed numbers (1000 and 10), the group text
// built from the code, "SI" and the empty text are the same for every material, so materials built
// here differ only in what the caller passes.
material* Material(const std::string& codigo, const std::string& cm, float espesor, float conductividad,
                   float densidad, const std::string& iniciales, float resistencia,
                   const std::string& aplicacion) {
  return new material(NombreMaterial(codigo, cm), espesor, conductividad, densidad, 1000.0f, iniciales,
                      resistencia, 10.0f, codigo, "Grupo de " + codigo, "SI", "", aplicacion);
}

// Appends the building's materials at the given indices to composition `slot`, in the order
// listed. The indices must already exist in the building, so materials are added before any call.
// A repeated index such as {3, 3} adds the same material twice.
void Capas(Edificio& e, int slot, const std::string& nombre, std::initializer_list<int> materiales) {
  composicion* c = e.GetComposicion(slot);
  c->Nombre = nombre;
  for (int m : materiales) c->AddMaterial(e.GetMaterial(m));
}

// Every area field of the element types in use gets a value written exactly by its format.
void Superficies(Edificio& e, Recinto& zona, std::span<const GrupoEnvolvente> grupos, const Construccion& c,
                 double base) {
  for (const GrupoEnvolvente& g : grupos) {
    // NumTipos holds the number of types minus one. A value of 4 gives five types, 0 gives one and
    // -1 gives none, so that group's fields stay as they were. The count is further capped by
    // MaxTipos.
    const int tipos = c.*g.NumTipos + 1;
    // k counts every field written in the group, across all rows and types, so no two fields of
    // one group get the same value.
    int k = 0;
    for (const FilaZona& f : g.Filas) {
      for (int t = 0; t < tipos && t < g.MaxTipos; ++t) {
        // Fijo1 keeps one decimal; General keeps five significant digits.
        // Computed in double and rounded once: the float nearest the decimal the file holds.
        const double v =
            g.FormatoArea == FormatoValor::Fijo1 ? base + 0.5 * k + 0.1 * t : base + 1.25 * k + 0.125 * t;
        // Worked values: a Fijo1 group with base 1.5, k = 2, t = 1 gets 1.5 + 1.0 + 0.1 = 2.6. A
        // General group with base 2.25, k = 1, t = 2 gets 2.25 + 1.25 + 0.25 = 3.75.
        zona.*f.Campo[t] = static_cast<float>(v);
        ++k;
      }
    }
    // Only items of class U set a U value. Each gets its composition slot as the value's source
    // under the same type limit as the areas: slot 15, for example, gets 0.25 + 0.15 = 0.40.
    for (const ItemTipo& item : g.Items) {
      if (item.Clase != ClaseItemTipo::U) continue;
      for (int t = 0; t < tipos && t < g.MaxTipos; ++t)
        e.GetComposicion(item.Slot[t])->U = static_cast<float>(0.25 + 0.01 * item.Slot[t]);
    }
  }
}

// Each text field listed in kTextosDatosGenerales gets "Dato n ñº", with n counting from 1 in
// table order. Every such field is therefore distinct and holds characters outside ASCII.
DatosGenerales Generales(const std::string& tipologia) {
  DatosGenerales d;
  int i = 0;
  for (const CampoTextoDatosGenerales& c : kTextosDatosGenerales)
    d.*c.Campo = "Dato " + std::to_string(++i) + " ñº";
  // These assignments come after the loop, so they override whatever the loop wrote to the same
  // fields.
  d.EdifDireccion = "Calle Mayor, 3 - València";
  d.PromotorNIF = "";
  d.Tipologia = tipologia;
  d.TipoCertificacion = "Existente";
  // Written through DateToStr(Fecha()) so that the text date matches the date the tests use
  // everywhere else.
  d.Fecha = DateToStr(Fecha());
  d.AporteSolar = 60.5f;
  return d;
}

// Every equipment record starts from InstalacionInicial(). Fields a record does not set keep their
// initial values, and reassigning `r = Registro()` before each record keeps one record's fields
// from leaking into the next.
Instalaciones Registro() { return InstalacionInicial(); }

// Sets the boiler's power, efficiency, type and fuel for water radiators and zeroes both heat-pump
// radiator fields.
void BoilerCalefaccion(Instalaciones& r) {
  r.PotCalorNRadiad = 20.5f;
  r.RendNRadiad = 89;
  r.CalorRadiaBC = 0;
  r.WeRadiaBC = 0;
  r.TipoCaldera = "Baja temperatura";
  r.CombustibleCaldera = "Gasoleo";
}

// Cooling powers in the BC fields; FrioSF fills the separate non-BC set. The Clima records choose
// one or the other per equipment kind.
void FrioBC(Instalaciones& r) {
  r.PotTotalFrioBC = 4.5f;
  r.PotSensibleFrioBC = 3.5f;
  r.PotConsumidaFrioBC = 1.4f;
}

void FrioSF(Instalaciones& r) {
  r.PotTotalFrio = 3.5f;
  r.PotSensibleFrio = 2.75f;
  r.PotConsumidaFrio = 1.25f;
}

// Adds six services in this order: hot water, mixed, heating, cooling, heating plus cooling, and
// one with no equipment. ConMejorado relies on this order: it deletes the last service, which is
// the one without equipment.
void Servicios(Edificio& e) {
  // Hot water: a boiler with a tank and a heat pump without one.
  auto* acs = new SistemaResidencial("Agua caliente", 120.5f, 0, 0, "ACS");
  Instalaciones r = Registro();
  r.NumEquiposACS = 1;
  r.ACS = "Si";
  r.NombreEquipo = "Caldera de gas";
  r.PotCalorNACS = 24.5f;
  r.RendNACS = 92.5f;
  r.TipoACS = "Convencional";
  r.CombustibleACS = "GasNatural";
  r.Acumulador = "Si";
  r.VolAcumulador = 150;
  r.UAAcumulador = 1.5f;
  r.TempConsignaBaja = 55;
  r.TempConsignaAlta = 65;
  acs->AddInstalaciones(r);
  // Reset before the second record, so none of the boiler and tank fields above carry over into
  // the heat pump.
  r = Registro();
  r.NumEquiposACS = 2;
  r.ACS = "Si";
  r.NombreEquipo = "Bomba de calor ACS";
  r.CalorACS = 3.25f;
  r.WeACS = 1.125f;
  r.TipoACS = "Bomba de calor";
  r.CombustibleACS = "Electricidad";
  acs->AddInstalaciones(r);
  e.AddSistemaResidencial(acs);

  // The mixed boiler carries both an ACS and a heating supply temperature, plus a tank. The ACS
  // boiler carries set points but no supply temperatures.
  auto* mixto = new SistemaResidencial("Mixto", 60, 60, 0, "ACS+Calefaccion");
  r = Registro();
  r.NumEquiposMixto = 2;
  r.Mixto = "Si";
  r.NombreEquipo = "Caldera mixta";
  r.PotCalorNMixto = 28;
  r.RendNMixto = 95.5f;
  r.TipoCaldera = "Condensacion";
  r.CombustibleCaldera = "GasNatural";
  r.TempImpulsionACS = 55;
  r.TempImpulsionCalefaccion = 70;
  r.Acumulador = "Si";
  r.VolAcumulador = 200;
  r.UAAcumulador = 2;
  r.TempConsignaBaja = 58;
  r.TempConsignaAlta = 68;
  mixto->AddInstalaciones(r);
  e.AddSistemaResidencial(mixto);

  auto* calefaccion = new SistemaResidencial("Calefacción", 0, 80.25f, 0, "Calefaccion");
  r = Registro();
  r.NumEquiposCalefaccion = 1;
  r.NombreEquipo = "Radiadores";
  r.Radiadores = "Si";
  BoilerCalefaccion(r);
  calefaccion->AddInstalaciones(r);
  r = Registro();
  r.NumEquiposCalefaccion = 3;
  r.NombreEquipo = "Emisores eléctricos";
  // A chained assignment: both Unizona and Joule become "Si".
  r.Unizona = r.Joule = "Si";
  r.PotCalorJoule = 1.5f;
  r.WeJoule = 1.5f;
  calefaccion->AddInstalaciones(r);
  r = Registro();
  r.NumEquiposCalefaccion = 1;
  r.NombreEquipo = "Estufa";
  r.Unizona = r.RendCte = "Si";
  r.RendCalefaccion = 0.85f;
  r.CombustibleRendCteCalef = "Biomasa";
  calefaccion->AddInstalaciones(r);
  e.AddSistemaResidencial(calefaccion);

  auto* frio = new SistemaResidencial("Refrigeración", 0, 0, 55.5f, "Refrigeracion");
  const char* nombresFrio[] = {"Split", "Conductos", "Expansión directa", "Rendimiento"};
  // Four cooling records: k = 0 split (SF), 1 ducts type "0", 2 direct expansion type "0", 3
  // constant efficiency. Only k < 3 take FrioSF powers. NumEquiposRefrigeracion runs 1 to 4, so no
  // two records carry the same count.
  for (int k = 0; k < 4; ++k) {
    r = Registro();
    r.NumEquiposRefrigeracion = k + 1;
    r.NombreEquipo = nombresFrio[k];
    if (k == 0) r.Unizona = r.SF = "Si";
    if (k == 1) {
      r.Conductos = "Si";
      r.ConductosTipo = "0";
    }
    if (k == 2) {
      r.ExpDirecta = "Si";
      r.ExpDirectaTipo = "0";
    }
    if (k < 3) FrioSF(r);
    if (k == 3) {
      r.Unizona = r.RendCte = "Si";
      r.RendRefrigeracion = 2.75f;
      r.CombustibleRendCteRefrig = "Electricidad";
    }
    frio->AddInstalaciones(r);
  }
  e.AddSistemaResidencial(frio);

  // Heating and cooling: one record per equipment text.
  auto* ambos = new SistemaResidencial("Clima", 0, 90, 90, "Calefaccion+Refrigeracion");
  // Eleven records, k = 0 to 10, each with its own equipment count 1 to 11. Cases 4, 6 and 8 take
  // FrioSF and every other case takes FrioBC; the default branch handles only k = 10.
  for (int k = 0; k < 11; ++k) {
    r = Registro();
    r.NumEquiposCalefRefrig = k + 1;
    r.NombreEquipo = "Equipo " + std::to_string(k + 1);
    switch (k) {
      case 0:  // Unizona Rend.est.calef.
        r.Unizona = r.RendCte = r.RendCteCalefaccion = "Si";
        r.RendCalefaccion = 0.92f;
        r.CombustibleRendCteCalef = "GasNatural";
        FrioBC(r);
        break;
      case 1:  // Unizona Rend.est.refrig.
        r.Unizona = r.RendCte = r.RendCteRefrigeracion = "Si";
        r.RendRefrigeracion = 3.125f;
        r.CombustibleRendCteRefrig = "Electricidad";
        FrioBC(r);
        break;
      case 2:  // Unizona Rend.est.calef.+refrig.
        r.Unizona = r.RendCte = r.RendCteCalefaccion = r.RendCteRefrigeracion = "Si";
        r.RendCalefaccion = 0.9f;
        r.CombustibleRendCteCalef = "GLP";
        r.RendRefrigeracion = 2.5f;
        r.CombustibleRendCteRefrig = "Electricidad";
        FrioBC(r);
        break;
      case 3:  // Unizona BC
        r.Unizona = r.BC = "Si";
        FrioBC(r);
        r.PotTotalCalorBC = 5;
        r.PotConsumidaCalorBC = 1.5f;
        break;
      case 4:  // Unizona SF
        r.Unizona = r.SF = "Si";
        FrioSF(r);
        break;
      case 5:  // Multizona Conductos BC
        r.Conductos = "Si";
        r.ConductosTipo = "1";
        FrioBC(r);
        r.PotTotalCalorBC = 7.5f;
        r.PotConsumidaCalorBC = 2.25f;
        break;
      case 6:  // Multizona Conductos SF
        r.Conductos = "Si";
        r.ConductosTipo = "0";
        FrioSF(r);
        break;
      case 7:  // Multizona Exp.Directa BC
        r.ExpDirecta = "Si";
        r.ExpDirectaTipo = "1";
        FrioBC(r);
        r.PotTotalCalorBC = 6;
        r.PotConsumidaCalorBC = 2;
        break;
      case 8:  // Multizona Exp.Directa SF
        r.ExpDirecta = "Si";
        r.ExpDirectaTipo = "0";
        FrioSF(r);
        break;
      case 9:  // Multizona Radiadores agua calef.
        r.Radiadores = "Si";
        BoilerCalefaccion(r);
        FrioBC(r);
        break;
      default:  // Unizona Efecto Joule
        r.Unizona = r.Joule = "Si";
        r.PotCalorJoule = 2;
        r.WeJoule = 2;
        FrioBC(r);
        break;
    }
    ambos->AddInstalaciones(r);
  }
  e.AddSistemaResidencial(ambos);

  // A service whose equipment is still to be entered.
  e.AddSistemaResidencial(new SistemaResidencial("Sin equipos", 0, 10, 0, "Calefaccion"));
}

// Values follow n; for example, n = 2 gives width 1.2 + 0.2 = 1.4, computed in double and rounded
// once to float. With n = 1: TipoHueco 1, CajaPersiana 1, TipoUCaja 1, TipoVinfCaja 0. With n = 2:
// 2, 0, 2, 1.
void DatosGrupo(Huecos& g, int n) {
  g.Nombre = "Ventanas del grupo " + std::to_string(n);
  g.Ancho = static_cast<float>(1.2 + 0.1 * n);
  g.Alto = 1.5f;
  // Every opening kind and shutter-box choice appears over the groups.
  g.TipoHueco = n % 3;
  g.DistanciaAlero = 0.3f;
  g.LongitudAlero = 0.8f;
  g.Retranqueo = 0.15f;
  g.IndiceTipoCristal = 2;
  g.IndiceCristal = 3;
  g.IndiceMarco = 4;
  g.IndiceJunta = 5;
  g.IndiceSombraFija = 6;
  g.UCristal = 2.8f;
  g.FSCristal = 0.75f;
  g.UMarco = 3.2f;
  g.FraccionMarco = 25;
  g.MultFSVerano = 0.9f;
  g.MultFSInvierno = 1.1f;
  g.MultUVerano = 0.95f;
  g.MultUInvierno = 1.05f;
  g.Permeabilidad = 27;
  g.CajaPersiana = n % 2;
  g.TipoUCaja = n % 4;
  g.UCaja = 1.8f;
  g.TipoVinfCaja = (n + 3) % 4;
  g.VinfCaja = 2.5f;
  g.AlturaCaja = 0.3f;
  // Separation and the obstacles the file carries; north and skylights have none.
  for (const ColumnaFichero& cf : kColumnasFichero) {
    ColumnaHuecos* c = g.GetColumna(cf.Columna);
    // Separation is set only on columns whose separation label is not Ninguna: column 3, for
    // example, gets 2.5 + 0.75 = 3.25.
    if (cf.EtiquetaSeparacion != Et::Ninguna) c->Separacion = 2.5f + 0.25f * cf.Columna;
    // The ternary picks which array gets written at o.Slot. A height is 4 + column + 0.5 * slot,
    // and a distance is the same plus 10, so column 2, slot 1 gives height 6.5 or distance 16.5.
    for (const ObstaculoColumna& o : cf.Obstaculos)
      (o.Altura ? c->AlturaObstaculo : c->DistanciaObstaculo)[o.Slot] =
          4.0f + cf.Columna + 0.5f * o.Slot + (o.Altura ? 0 : 10);
  }
}

}  // namespace

// A fixed constant, so files and comparisons do not depend on the day the tests run.
TDate Fecha() { return TDate{2024, 3, 15}; }

// The returned building owns everything added below. The construction data `c` is filled
// completely before Superficies runs, because Superficies reads its type counts.
std::unique_ptr<Edificio> Residencial() {
  auto e = std::make_unique<Edificio>();
  e->SetDatosGenerales(Generales("1"));
  e->SetLocalizacion(Localizacion{47, 3, "Valencia", 8, 39.48f, "B3", 3});
  e->SetObstaculosRemotos(ObstaculosRemotos{10.25f, 20.5f, 0, 0, 12, 35.75f, 5.5f, 8, 0, 0});

  Ventilacion v;
  v.Tipologia1 = {4, 2, 1, 1, 1, 5.5f};
  v.Tipologia2 = {2, 1, 0, 1, 1, 7.5f};
  v.Tipologia3 = {1, 3, 1, 1, 2, 10};
  v.UltimaTipologia = 2;
  v.RenovacionesHora = 0.63f;
  v.CalcularRenovHS3 = "Si";
  e->SetVentilacion(v);

  Construccion c;
  c.MarcaConstruccion = "Si";
  c.EspesorForjado = 0.25f;
  c.AnchuraPilar = 0.35f;
  c.ModoPuentes = 4;
  c.PuentesPilares = 1;
  c.ExistenPilares = 0;
  c.PuentesVentanas = 2;
  int k = 0;
  // Each bridge coefficient listed in kCoeficientesPuentes gets its own value in table order:
  // 0.41, 0.44, 0.47 and so on, each rounded to float.
  for (const CampoPuente& p : kCoeficientesPuentes) c.*p.Campo = static_cast<float>(0.41 + 0.03 * k++);
  c.Higrometria = 1;
  c.ModoLongitudPilares = "Facilitados";
  const float longitudes[6] = {10.5f, 8.25f, 0, 12, 3.75f, 6};
  for (int i = 0; i < 6; ++i) c.LongitudPilares[i] = longitudes[i];
  c.RenovBuhardilla1 = 1;
  c.RenovBuhardilla2 = 4;
  c.RenovSueloOtroLocal1 = 2;
  c.RenovSueloOtroLocal2 = 3;
  c.ProfundidadSueloTerreno1 = 1.5f;
  c.ProfundidadSueloTerreno2 = 0.75f;
  c.ProfundidadSueloTerreno3 = 2;
  c.AislamientoSueloTerreno1 = "Continuo";
  c.AislamientoSueloTerreno2 = "Periferico";
  c.AislamientoSueloTerreno3 = "SinAislamiento";
  c.LongitudAislamientoSuelo1 = 0.6f;
  c.LongitudAislamientoSuelo2 = 1.2f;
  c.LongitudAislamientoSuelo3 = 0;
  c.ResistenciaAislanteSuelo1 = 1.25f;
  c.ResistenciaAislanteSuelo2 = 0.85f;
  c.ResistenciaAislanteSuelo3 = 0;
  c.OrientacionOtroLocal1 = 2;
  c.OrientacionOtroLocal2 = 4;
  c.RenovOtroLocal1 = 0;
  c.RenovOtroLocal2 = 4;
  c.ProfundidadMuroTerreno1 = 2.5f;
  c.ProfundidadMuroTerreno2 = 1.2f;
  // These counts are type numbers minus one. Superficies writes NumTiposMurosExt + 1 = 5 exterior
  // wall types, capped by the group's MaxTipos.
  c.NumTiposMurosExt = 4;
  c.NumTiposMurosOtros = 1;
  c.NumTiposSuelosTerreno = 2;
  c.NumTiposSuelosOtros = 1;
  c.NumTiposCubiertasHz = 2;
  c.NumTiposCubiertasInc = 2;
  c.NumTiposCubiertasOtras = 1;
  e->SetConstruccion(c);

  // A fresh Edificio already holds a zone at index 0, which this builder reuses. Terciario deletes
  // it instead.
  Recinto& zona = *e->GetRecinto(0);
  zona.Superficie = 120.5f;
  zona.Volumen = 325.4f;
  // Different bases for roofs (1.5), walls (2.25) and floors (3.5) keep the three families' values
  // apart.
  Superficies(*e, zona, kGruposCubiertas, c, 1.5f);
  Superficies(*e, zona, kGruposMuros, c, 2.25f);
  Superficies(*e, zona, kGruposSuelos, c, 3.5f);

  // Materials: two bricks of one name and thickness but different conductivity, a mortar that
  // appears twice under one name (the second with the reader's suffix), one material shared by
  // two compositions, one used twice in one composition and one used by none.
  e->AddMaterial(Material("Ladrillo perforado", "11,5", 0.115f, 0.49f, 1200, "LP", 0.235f, "M"), nullptr);
  e->AddMaterial(Material("Enlucido de yeso", "1,5", 0.015f, 0.57f, 1150, "EY", 0.026f, "M"), nullptr);
  e->AddMaterial(Material("Ladrillo perforado", "11,5", 0.115f, 0.35f, 1020, "LP", 0.329f, "M"), nullptr);
  e->AddMaterial(Material("Mortero", "2,0", 0.02f, 1.3f, 1900, "MC", 0.015f, "F"), nullptr);
  auto* repetido = Material("Mortero", "2,0", 0.02f, 1.3f, 1900, "MC", 0.015f, "F");
  // The suffix is appended after NombreMaterial has built the name, so it follows the "(2.0cm)"
  // part.
  repetido->Nombre += "duplicado-1";
  e->AddMaterial(repetido, nullptr);
  e->AddMaterial(Material("Aislante", "4,0", 0.04f, 0.035f, 30, "AI", 1.143f, "M"), nullptr);
  Capas(*e, 0, "Fachada de ladrillo", {0, 3, 1});
  Capas(*e, 1, "Fachada ventilada", {2, 4, 1});
  Capas(*e, 15, "Cubierta plana", {3, 3});
  Capas(*e, 31, "Solera", {1});

  // Removes the group a fresh building starts with, so the two groups built below are indices 0
  // and 1.
  e->DeleteHuecos(0);
  for (int n = 1; n <= 2; ++n) {
    // The group is given the building when it is constructed. No other add call follows, and the
    // overrides below reach the second group through GetHuecos(1).
    auto* g = new Huecos(e.get());
    DatosGrupo(*g, n);
    // Eight columns per group, all placed in zone 0. Columns 2 and 6 stay empty, and the last
    // column holds n openings, so the two groups differ there.
    const int cuentas[8] = {2, 1, 0, 3, 1, 2, 0, n};
    for (int k = 0; k < 8; ++k) g->GetColumna(k)->AddHuecos(cuentas[k], e->GetRecinto(0));
  }
  // Overrides on the second group (n = 2) after DatosGrupo: CajaPersiana becomes 1 where n % 2
  // gave 0, and TipoUCaja becomes 0 where n % 4 gave 2.
  e->GetHuecos(1)->IndiceTipoCristal = 5;  // "Otros": no glazing list
  e->GetHuecos(1)->IndiceCristal = 0;
  e->GetHuecos(1)->CajaPersiana = 1;
  e->GetHuecos(1)->TipoUCaja = 0;
  e->GetHuecos(1)->TipoVinfCaja = 1;

  Servicios(*e);
  return e;
}

// `zonas` must be positive whenever any opening is placed, because each opening's zone index is
// taken modulo `zonas`.
std::unique_ptr<Edificio> Terciario(int zonas, int grupos) {
  auto e = std::make_unique<Edificio>();
  DatosGenerales d = Generales("2");
  d.AporteSolar = 30;
  e->SetDatosGenerales(d);
  e->SetLocalizacion(Localizacion{31, 0, "Madrid", 657, 40.42f, "D3", 4});
  e->SetVentilacion(Ventilacion{});

  Construccion c;
  c.MarcaConstruccion = "Si";
  c.EspesorForjado = 0.3f;
  c.AnchuraPilar = 0.3f;
  c.ModoPuentes = 5;
  c.PuentesPilares = 3;
  c.ExistenPilares = 1;
  c.ModoLongitudPilares = "Estimados";
  c.Higrometria = 2;
  c.NumTiposCubiertasHz = 0;
  // A count of -1 means no inclined roof types, so Superficies leaves those areas untouched. A
  // count of 0 still writes one type.
  c.NumTiposCubiertasInc = -1;
  c.NumTiposCubiertasOtras = 0;
  c.RenovBuhardilla1 = 3;
  c.NumTiposMurosExt = 1;
  c.NumTiposMurosOtros = 0;
  c.RenovOtroLocal1 = 2;
  c.OrientacionOtroLocal1 = 5;
  c.ProfundidadMuroTerreno1 = 3;
  c.NumTiposSuelosTerreno = 0;
  c.NumTiposSuelosOtros = -1;
  c.AislamientoSueloTerreno1 = "SinAislamiento";
  c.ProfundidadSueloTerreno1 = 0.5f;
  e->SetConstruccion(c);

  // Both the default group and the default zone are removed, so zone 0 is "Aula 1" and every group
  // is built here.
  e->DeleteHuecos(0);
  e->DeleteRecinto(0);
  for (int z = 0; z < zonas; ++z) {
    auto* zona = new Recinto();
    zona->Nombre = "Aula " + std::to_string(z + 1);
    // Zone z shifts every value by z: with z = 2 the volume is 252.75 and the area is 87.25.
    zona->Volumen = 250.75f + static_cast<float>(z);
    zona->Superficie = 85.25f + static_cast<float>(z);
    zona->Uso = z % 2 == 0 ? "Alta" : "Baja";
    zona->Control = "12 h";
    zona->CaudalAireExterior = 450 + 10.0f * z;
    zona->EficienciaIluminacion = 3.5f;
    zona->EficienciaIluminacionHE3 = 8.25f;
    zona->CargaIluminacion = 12.5f;
    e->AddRecinto(zona);
    // Bases 10 + z, 20 + z and 30 + z keep each zone's element areas distinct: zone 1's roofs
    // start at 11.
    Superficies(*e, *zona, kGruposCubiertas, c, 10.0 + z);
    Superficies(*e, *zona, kGruposMuros, c, 20.0 + z);
    Superficies(*e, *zona, kGruposSuelos, c, 30.0 + z);
  }
  for (int n = 0; n < grupos; ++n) {
    auto* g = new Huecos(e.get());
    DatosGrupo(*g, n + 1);
    for (int k = 0; k < 8; ++k) {
      if (k == 6) continue;  // column 6 is not carried by the file
      // Openings are added one at a time so each can lie in its own zone. With three zones, n = 1
      // and k = 1, two openings go to zones (0+1+1) % 3 = 2 and (1+1+1) % 3 = 0.
      const int cuenta = (n + k) % 3;
      for (int j = 0; j < cuenta; ++j) g->GetColumna(k)->AddHuecos(1, e->GetRecinto((j + n + k) % zonas));
    }
  }
  // The only material, at index 0, is used by composition 15.
  e->AddMaterial(Material("Hormigón armado", "25,0", 0.25f, 2.3f, 2500, "HA", 0.109f, "F"), nullptr);
  Capas(*e, 15, "Forjado", {0});

  auto* acs = new SistemaResidencial("ACS", 300, 0, 0, "ACS");
  Instalaciones r = Registro();
  r.NumEquiposACS = 1;
  r.ACS = "Si";
  r.NombreEquipo = "Termo";
  r.TipoACS = "Electrica";
  r.CombustibleACS = "Electricidad";
  r.PotCalorNACS = 3;
  r.RendNACS = 100;
  acs->AddInstalaciones(r);
  e->AddSistemaResidencial(acs);
  return e;
}

// DeleteAll empties the manager first. release() hands the residential building to the manager as
// both base and active building. CreateNuevo must run before m_nuevo is used, and every change
// below touches only the improved building.
void ConMejorado(GestorEdifActivo& gestor) {
  gestor.DeleteAll();
  gestor.m_viejo = gestor.m_activo = Residencial().release();
  gestor.CreateNuevo();
  Edificio& m = *gestor.m_nuevo;
  // Better walls: a new composition with an insulation layer.
  m.ResetComposicion(0);
  // These materials are added with composition 0 as the second argument, whereas the builders pass
  // nullptr.
  m.AddMaterial(Material("XPS", "6,0", 0.06f, 0.034f, 35, "XP", 1.765f, "M"), m.GetComposicion(0));
  m.AddMaterial(Material("Enlucido de yeso", "1,5", 0.015f, 0.57f, 1150, "EY", 0.026f, "M"),
                m.GetComposicion(0));
  m.GetComposicion(0)->Nombre = "Fachada aislada";
  m.GetComposicion(0)->U = 0.42f;
  m.GetHuecos(0)->UCristal = 1.6f;
  m.GetHuecos(0)->FSCristal = 0.55f;
  // Deletes the last service, the one Servicios adds without equipment.
  m.DeleteSistemaResidencial(m.GetNumSistemasResidenciales() - 1);
  // Data is taken as a copy, changed and written back through SetDatosGenerales.
  DatosGenerales d = m.GetDatosGenerales();
  d.CertificadorNombre = "Certificadora del mejorado";
  m.SetDatosGenerales(d);
  // Leaves the base building selected when the function returns.
  gestor.SelectViejo();
}

void Marca(GestorEdifActivo& gestor, const std::string& marca) {
  // Walks the base and improved buildings and skips a null one, so a project without an improved
  // building gets only its base marked.
  for (Edificio* e : {gestor.m_viejo, gestor.m_nuevo}) {
    if (e == nullptr) continue;
    DatosGenerales d = e->GetDatosGenerales();
    d.PromotorNombre = marca;
    e->SetDatosGenerales(d);
  }
}

// ---- comparison ---------------------------------------------------------------------------

namespace {

// Exact float equality on purpose: the builders use values the file holds exactly, so any rounding
// on save or open fails here. `donde` labels which material or layer failed.
void MismoMaterial(const material& a, const material& b, const std::string& donde) {
  EXPECT_EQ(a.Nombre, b.Nombre) << donde;
  EXPECT_EQ(a.Espesor, b.Espesor) << donde;
  EXPECT_EQ(a.Conductividad, b.Conductividad) << donde;
  EXPECT_EQ(a.Densidad, b.Densidad) << donde;
  EXPECT_EQ(a.CalorEspecifico, b.CalorEspecifico) << donde;
  EXPECT_EQ(a.Iniciales, b.Iniciales) << donde;
  EXPECT_EQ(a.Resistencia, b.Resistencia) << donde;
  EXPECT_EQ(a.ResistividadVapor, b.ResistividadVapor) << donde;
  EXPECT_EQ(a.Codigo, b.Codigo) << donde;
  EXPECT_EQ(a.Grupo, b.Grupo) << donde;
  EXPECT_EQ(a.BaseDatosCTE, b.BaseDatosCTE) << donde;
  EXPECT_EQ(a.InicialesORV, b.InicialesORV) << donde;
  EXPECT_EQ(a.Aplicacion, b.Aplicacion) << donde;
}

void MismaZona(const Recinto& a, const Recinto& b, int z) {
  const std::string donde = "recinto " + std::to_string(z);
  EXPECT_EQ(a.Nombre, b.Nombre) << donde;
  EXPECT_EQ(a.Volumen, b.Volumen) << donde;
  EXPECT_EQ(a.Superficie, b.Superficie) << donde;
  EXPECT_EQ(a.CaudalAireExterior, b.CaudalAireExterior) << donde;
  EXPECT_EQ(a.Uso, b.Uso) << donde;
  EXPECT_EQ(a.Control, b.Control) << donde;
  EXPECT_EQ(a.EficienciaIluminacion, b.EficienciaIluminacion) << donde;
  EXPECT_EQ(a.EficienciaIluminacionHE3, b.EficienciaIluminacionHE3) << donde;
  EXPECT_EQ(a.CargaIluminacion, b.CargaIluminacion) << donde;
  for (auto grupos :
       {std::span<const GrupoEnvolvente>(kGruposCubiertas), std::span<const GrupoEnvolvente>(kGruposMuros),
        std::span<const GrupoEnvolvente>(kGruposSuelos)}) {
    // Every type up to MaxTipos is compared, not only the types in use, so unused area fields must
    // also come back unchanged.
    for (const GrupoEnvolvente& g : grupos)
      for (const FilaZona& f : g.Filas)
        for (int t = 0; t < g.MaxTipos; ++t)
          EXPECT_EQ(a.*f.Campo[t], b.*f.Campo[t])
              << donde << ", " << TextoEtiqueta(f.Etiqueta) << " tipo " << t + 1;
  }
  // The whole block of element areas, those the file does not carry included.
  const size_t bytes = reinterpret_cast<const char*>(&a.ACUBIERTAE13Sombra + 1) -
                       reinterpret_cast<const char*>(&a.ACUBIERTAH1);
  // memcmp compares bit patterns rather than float values, so 0.0f and -0.0f count as different
  // and a NaN equals itself.
  EXPECT_EQ(std::memcmp(&a.ACUBIERTAH1, &b.ACUBIERTAH1, bytes), 0) << donde << ": superficies";
}

}  // namespace

void ExpectMismoEdificio(const Edificio& e, const Edificio& l) {
  EXPECT_EQ(e.GetDatosGenerales(), l.GetDatosGenerales());
  EXPECT_EQ(e.GetLocalizacion(), l.GetLocalizacion());
  EXPECT_EQ(e.GetObstaculosRemotos(), l.GetObstaculosRemotos());
  EXPECT_EQ(e.GetVentilacion(), l.GetVentilacion());
  EXPECT_EQ(e.GetConstruccion(), l.GetConstruccion());

  // ASSERT on each count stops this function before the loops index past the shorter list; it
  // returns from this function only.
  ASSERT_EQ(e.GetNumRecintos(), l.GetNumRecintos());
  for (int z = 0; z < e.GetNumRecintos(); ++z) MismaZona(*e.GetRecinto(z), *l.GetRecinto(z), z);

  ASSERT_EQ(e.GetNumMateriales(), l.GetNumMateriales());
  for (int i = 0; i < e.GetNumMateriales(); ++i) {
    MismoMaterial(*e.GetMaterial(i), *l.GetMaterial(i), "material " + std::to_string(i));
    // Usage counts are compared as well, so a material attached to a different number of
    // compositions fails even when its fields match.
    EXPECT_EQ(e.GetMaterial(i)->GetUsos(), l.GetMaterial(i)->GetUsos()) << "material " << i;
  }
  for (int s = 0; s < Edificio::kNumComposiciones; ++s) {
    const composicion* a = e.GetComposicion(s);
    const composicion* b = l.GetComposicion(s);
    const std::string donde = "composición " + std::to_string(s);
    EXPECT_EQ(a->Nombre, b->Nombre) << donde;
    EXPECT_EQ(a->U, b->U) << donde;
    EXPECT_EQ(a->he, b->he) << donde;
    EXPECT_EQ(a->hi, b->hi) << donde;
    EXPECT_EQ(a->Identificador, b->Identificador) << donde;
    EXPECT_EQ(a->Subtipo, b->Subtipo) << donde;
    ASSERT_EQ(a->GetNumMateriales(), b->GetNumMateriales()) << donde;
    for (int j = 0; j < a->GetNumMateriales(); ++j) {
      // Each layer is compared by its index in its own building's material list. A layer pointing
      // at the other brick, which has the same name and thickness, fails here even though its name
      // matches.
      EXPECT_EQ(e.IndexOfMaterial(a->GetMaterial(j)), l.IndexOfMaterial(b->GetMaterial(j)))
          << donde << " capa " << j;
      MismoMaterial(*a->GetMaterial(j), *b->GetMaterial(j), donde + " capa " + std::to_string(j));
    }
  }

  ASSERT_EQ(e.GetNumHuecos(), l.GetNumHuecos());
  for (int g = 0; g < e.GetNumHuecos(); ++g) {
    const Huecos* a = e.GetHuecos(g);
    const Huecos* b = l.GetHuecos(g);
    const std::string donde = "grupo " + std::to_string(g);
    EXPECT_EQ(a->Nombre, b->Nombre) << donde;
    for (const CampoHueco& c : kCamposHueco) {
      // Each kCamposHueco entry has either a real or an integer member; a null Real pointer
      // selects the integer.
      if (c.Real != nullptr) {
        EXPECT_EQ(a->*c.Real, b->*c.Real) << donde << ", " << TextoEtiqueta(c.Etiqueta);
      } else {
        EXPECT_EQ(a->*c.Entero, b->*c.Entero) << donde << ", " << TextoEtiqueta(c.Etiqueta);
      }
    }
    EXPECT_EQ(a->UHueco, b->UHueco) << donde;
    EXPECT_EQ(a->FSHueco, b->FSHueco) << donde;
    for (int k = 0; k < Huecos::kNumColumnas; ++k) {
      const ColumnaHuecos* ca = a->GetColumna(k);
      const ColumnaHuecos* cb = b->GetColumna(k);
      const std::string col = donde + " columna " + std::to_string(k);
      ASSERT_EQ(ca->GetNumHuecos(), cb->GetNumHuecos()) << col;
      for (int j = 0; j < ca->GetNumHuecos(); ++j)
        EXPECT_EQ(e.IndexOfRecinto(ca->GetRecinto(j)), l.IndexOfRecinto(cb->GetRecinto(j)))
            << col << " hueco " << j;
      for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(ca->DistanciaObstaculo[s], cb->DistanciaObstaculo[s]) << col;
        EXPECT_EQ(ca->AlturaObstaculo[s], cb->AlturaObstaculo[s]) << col;
      }
      EXPECT_EQ(ca->Separacion, cb->Separacion) << col;
      EXPECT_EQ(ca->Orientacion, cb->Orientacion) << col;
      EXPECT_EQ(ca->FactorU, cb->FactorU) << col;
      EXPECT_EQ(ca->FactorFS, cb->FactorFS) << col;
    }
  }

  ASSERT_EQ(e.GetNumSistemasResidenciales(), l.GetNumSistemasResidenciales());
  for (int s = 0; s < e.GetNumSistemasResidenciales(); ++s) {
    const SistemaResidencial* a = e.GetSistemaResidencial(s);
    const SistemaResidencial* b = l.GetSistemaResidencial(s);
    const std::string donde = "servicio " + std::to_string(s);
    EXPECT_EQ(a->GetNombre(), b->GetNombre()) << donde;
    EXPECT_EQ(a->GetTipo(), b->GetTipo()) << donde;
    EXPECT_EQ(a->GetSupACS(), b->GetSupACS()) << donde;
    EXPECT_EQ(a->GetSupCalefaccion(), b->GetSupCalefaccion()) << donde;
    EXPECT_EQ(a->GetSupRefrigeracion(), b->GetSupRefrigeracion()) << donde;
    ASSERT_EQ(a->GetNumInstalaciones(), b->GetNumInstalaciones()) << donde;
    for (int r = 0; r < a->GetNumInstalaciones(); ++r)
      EXPECT_EQ(*a->GetInstalaciones(r), *b->GetInstalaciones(r)) << donde << " registro " << r;
  }
}

// ---- files --------------------------------------------------------------------------------

CarpetaTemporal::CarpetaTemporal() {
  // The static counter separates folders made within one process, and the pid separates processes,
  // for example "/tmp/talvo_proyecto_1234_0". An unset or empty TMPDIR falls back to /tmp.
  static std::atomic<int> contador{0};
  const char* base = std::getenv("TMPDIR");
  ruta_ = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/talvo_proyecto_" +
          std::to_string(::getpid()) + "_" + std::to_string(contador++);
  // Clears a leftover folder with the same name first. These overloads throw
  // std::filesystem::filesystem_error on failure.
  std::filesystem::remove_all(ruta_);
  std::filesystem::create_directories(ruta_);
}

CarpetaTemporal::~CarpetaTemporal() {
  std::error_code ec;
  // Adds owner read, write and execute permissions to the folder itself so that its entries can be
  // removed. Both calls take an error_code, so failures are ignored rather than thrown from a
  // destructor.
  std::filesystem::permissions(ruta_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                               ec);
  std::filesystem::remove_all(ruta_, ec);
}

std::string LeeBytes(const std::string& ruta) {
  // Binary mode keeps every byte unchanged, line endings included. A file that cannot be opened
  // leaves `s` empty.
  std::ifstream in(ruta, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string AntesDeLaMarca(const std::string& bytes) {
  // Files without the mark get a prefix, so they never compare equal to a writer's bytes.
  if (!LeeMarca(bytes).Hay) return "(sin marca de guardado)" + bytes;
  return std::string(SinMarca(bytes));
}

void EscribeBytes(const std::string& ruta, const std::string& bytes) {
  // Truncates any previous content and writes in binary mode, so no newline translation takes
  // place.
  std::ofstream out(ruta, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string Fixture(const std::string& nombre) {
  // Built from TALVO_SOURCE_DIR, so fixtures are read from the source tree wherever the tests run.
  return std::string(TALVO_SOURCE_DIR) + "/tests/fixtures/proyectos/" + nombre;
}

std::vector<std::string> FixturesDeProyecto() {
  std::vector<std::string> lista;
  // The empty folder name stands for the fixtures folder itself. Each folder is listed without
  // recursion, so files in "antiguos" and "reales" come only from their own pass and keep their
  // folder prefix.
  for (const char* carpeta : {"", "antiguos", "reales"})
    for (const auto& e : std::filesystem::directory_iterator(Fixture(carpeta)))
      if (e.path().extension() == ".txt" && !e.path().stem().string().ends_with("_M"))
        lista.push_back((std::filesystem::path(carpeta) / e.path().filename()).string());
  // Directory listing order is unspecified, so the list is sorted to give the tests a stable
  // order.
  std::sort(lista.begin(), lista.end());
  return lista;
}

Abierto AbreEn(const std::string& ruta, GestorEdifActivo& gestor, bool bateria) {
  // NewEdificio resets the manager before the open, so nothing from an earlier project remains.
  gestor.NewEdificio();
  ModosTrabajo modos;
  std::string version;
  TDate fecha;
  // The work modes, version and date are locals that live until this function returns and are used
  // only during AbreProyecto.
  ContextoApertura contexto{modos, false, version, fecha, ContextoCalculo{.Modos = &modos}, bateria};
  ScopedMessageRecorder mensajes;
  Abierto a;
  a.Abre = AbreProyecto(ruta, gestor, contexto).Abierto;
  // Messages are read right after the open, while the recorder is still alive.
  a.Avisos = mensajes.Messages();
  // A failed open returns with only Abre and Avisos set.
  if (!a.Abre) return a;
  // Promoter names are the fields Marca writes, so they tell which save produced each file.
  a.Base = gestor.m_viejo->GetDatosGenerales().PromotorNombre;
  a.Mejorado = gestor.m_nuevo == nullptr ? "" : gestor.m_nuevo->GetDatosGenerales().PromotorNombre;
  // Assumes the base building has at least one zone.
  a.Volumen = gestor.m_viejo->GetRecinto(0)->Volumen;
  a.Proyecto = gestor.RutaProyecto;
  return a;
}

Abierto Abre(const std::string& ruta, bool bateria) {
  GestorEdifActivo gestor;
  // The manager is destroyed at return, so only the copied result survives.
  return AbreEn(ruta, gestor, bateria);
}

}  // namespace pruebas
