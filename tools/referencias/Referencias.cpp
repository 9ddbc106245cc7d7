// The two reference buildings and their calculation; see Referencias.h and data/README.md.
#include "Referencias.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "Provinces.h"
#include "ZoneTable.h"
#include "core/engine/calculo.h"
#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"
#include "core/model/Registros.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/composicion.h"
#include "core/platform/db/DB.h"
#include "core/platform/db/DBTables.h"

namespace referencias {

namespace {

// Geometry of a building: floor area (m2), volume (m3), opaque exterior wall by orientation
// N, O, SO, S, SE, E (m2), windows of 1.5 x 1.2 m by orientation, flat roof and floor (m2).
struct Geometria {
  float superficie, volumen;
  float muros[6];
  int ventanas[6];
  float cubierta, suelo;
  bool pilares;  // a concrete frame with pillars in the facades
};

// Detached house: two storeys of 10 x 6 m (long facades north and south), 2.7 m a storey.
constexpr Geometria kUnifamiliar = {.superficie = 120,
                                    .volumen = 324,
                                    .muros = {50.4f, 28.8f, 0, 43.2f, 0, 28.8f},
                                    .ventanas = {2, 2, 0, 6, 0, 2},
                                    .cubierta = 60,
                                    .suelo = 60,
                                    .pilares = false};
// Block: four storeys of 20 x 12 m (long facades north and south), 2.7 m a storey.
constexpr Geometria kBloque = {.superficie = 960,
                               .volumen = 2592,
                               .muros = {187.2f, 115.2f, 0, 172.8f, 0, 115.2f},
                               .ventanas = {16, 8, 0, 24, 0, 8},
                               .cubierta = 240,
                               .suelo = 240,
                               .pilares = true};
constexpr float kAnchoVentana = 1.5f, kAltoVentana = 1.2f;

// Slots of the compositions that carry the envelope.
constexpr int kMuroExt1 = 0, kTechoExt1 = 15, kSueloExt1 = 34;

int ZonaRadiacion(const std::string& texto) {
  static const char* const kZonas[5] = {"I", "II", "III", "IV", "V"};
  for (int i = 0; i < 5; ++i) {
    if (texto == kZonas[i]) return i;
  }
  return 0;
}

// Moves to the library row of table `t` whose subtype is `subtipo` or begins with it and a blank.
bool BuscaSolucion(TTable& t, const std::string& subtipo, std::string* error) {
  t.Open();
  t.First();
  for (int i = 1; i <= t.RecordCount(); ++i) {
    const std::string s = t.FieldByName("Subtipo")->AsString();
    if (s == subtipo || s.rfind(subtipo + " ", 0) == 0) return true;
    t.Next();
  }
  if (error) *error = "la tabla " + t.TableName() + " no tiene la solución " + subtipo;
  return false;
}

// The rating asks for a hot-water service that serves the building's floor. The reference
// buildings are rated for their scales, and only their heating and cooling demand is read: theirs
// is an electric water heater, large enough for any hour's draw, that serves their whole floor. It
// takes no part in the demand.
void DeclaraServicioACS(Edificio& e) {
  Instalaciones termo;
  termo.ACS = "Si";
  termo.TipoACS = "Electrica";
  termo.NumEquiposACS = 1;
  termo.PotCalorNACS = 50;  // kW
  termo.RendNACS = 100;     // %
  termo.Acumulador = "No";
  auto* servicio = new SistemaResidencial("ACS", SuperficieEdificio(e), 0, 0, "ACS");
  servicio->AddInstalaciones(termo);
  e.AddSistemaResidencial(servicio);
}

}  // namespace

Tablas::Tablas(const std::string& alias)
    : clima(std::make_unique<TTable>()), usos(std::make_unique<TTable>()), zonas(std::make_unique<TTable>()) {
  for (TTable* t : {clima.get(), usos.get(), zonas.get()}) t->SetDatabaseName(alias);
  usos->SetTableName("NuevoUsoControlM.DBF");
  zonas->SetTableName("zonaclimaticaM.DBF");
}

Tablas::~Tablas() = default;

bool LocalizacionCapital(TTable& zonas, int provincia, Localizacion& l, std::string* error) {
  if (provincia < 0 || provincia >= kProvinceCount) {
    if (error) *error = "provincia fuera de la lista: " + std::to_string(provincia);
    return false;
  }
  const ProvinceInfo& p = kProvinces[provincia];
  if (!zonas.Active()) zonas.Open();
  zonas.SetFiltered(false);
  zonas.SetFilter("PROVINCIA=" + QuotedStr(p.Provincia));
  zonas.SetFiltered(true);
  zonas.First();
  for (int i = 1; i <= zonas.RecordCount(); ++i) {
    if (zonas.FieldByName("CAPITAL")->AsString() == "S") {
      l = Localizacion();
      l.IndiceProvincia = provincia;
      l.IndiceCiudad = i - 1;
      l.Localidad = zonas.FieldByName("CIUDAD")->AsString();
      l.Altitud = zonas.FieldByName("COTA")->AsInteger();
      l.Latitud = static_cast<float>(zonas.FieldByName("LATITUD")->AsFloat());
      l.ZonaClimatica = zonas.FieldByName("ZONACLIM")->AsString();
      l.ZonaRadiacion = ZonaRadiacion(zonas.FieldByName("ZONARAD")->AsString());
      zonas.SetFiltered(false);
      return true;
    }
    zonas.Next();
  }
  zonas.SetFiltered(false);
  if (error) *error = std::string("la tabla de zonas no tiene la capital de ") + p.Provincia;
  return false;
}

bool LeeEnvolventeAntigua(const std::string& alias, EnvolventeAntigua& envolvente, std::string* error) {
  TTable muros, techos, suelos;
  for (TTable* t : {&muros, &techos, &suelos}) t->SetDatabaseName(alias);
  muros.SetTableName("MuroExt");
  techos.SetTableName("TechoExt");
  suelos.SetTableName("SueloExt");
  if (!BuscaSolucion(muros, "F9", error) || !BuscaSolucion(suelos, "SE2", error) ||
      !BuscaSolucion(techos, "C1", error)) {
    return false;
  }
  envolvente.muro = static_cast<float>(muros.FieldByName("U")->AsFloat());
  envolvente.nombreMuro = muros.FieldByName("Nombre")->AsString();
  envolvente.suelo = static_cast<float>(suelos.FieldByName("U")->AsFloat());
  envolvente.nombreSuelo = suelos.FieldByName("Nombre")->AsString();

  // The roof without its insulation layers (initials of the insulating materials).
  double r = 1.0 / techos.FieldByName("He")->AsFloat() + 1.0 / techos.FieldByName("Hi")->AsFloat();
  const int capas = techos.FieldByName("NumeroC")->AsInteger();
  std::string quitadas;
  for (int i = 0; i < capas; ++i) {
    const std::string n = std::to_string(i);
    const std::string ini = techos.FieldByName("Ini" + n)->AsString();
    if (ini == "XP" || ini == "EP" || ini == "MW" || ini == "PU") {
      quitadas += (quitadas.empty() ? "" : ", ") + techos.FieldByName("Capa" + n)->AsString();
      continue;
    }
    const double k = techos.FieldByName("K" + n)->AsFloat();
    r += k != 0 ? techos.FieldByName("Espesor" + n)->AsFloat() / k
                : techos.FieldByName("Resist" + n)->AsFloat();
  }
  envolvente.cubierta = static_cast<float>(std::round(100.0 / r) / 100.0);
  envolvente.nombreCubierta = techos.FieldByName("Nombre")->AsString() + " sin " + quitadas;
  return true;
}

std::unique_ptr<Edificio> EdificioReferencia(Tipo tipo, Escala escala, const Localizacion& l,
                                             const EnvolventeAntigua& antigua) {
  const Geometria& g = tipo == Tipo::Unifamiliar ? kUnifamiliar : kBloque;
  auto e = std::make_unique<Edificio>();
  DatosGenerales generales = e->GetDatosGenerales();
  generales.Tipologia = tipo == Tipo::Unifamiliar ? "0" : "1";
  generales.TipoCertificacion = escala == Escala::Nuevos ? "Nuevo" : "Existente";
  e->SetDatosGenerales(generales);
  e->SetLocalizacion(l);

  Recinto& z = *e->GetRecinto(0);
  z.Superficie = g.superficie;
  z.Volumen = g.volumen;
  DeclaraServicioACS(*e);
  float* const muros[6] = {&z.AMURON1, &z.AMUROO1, &z.AMUROSO1, &z.AMUROS1, &z.AMUROSE1, &z.AMUROE1};
  for (int o = 0; o < 6; ++o) *muros[o] = g.muros[o];
  z.ACUBIERTAH1 = g.cubierta;
  z.ASUELOEX1 = g.suelo;

  Huecos* h = e->GetHuecos(0);
  h->Nombre = "Ventanas";
  h->Ancho = kAnchoVentana;
  h->Alto = kAltoVentana;
  for (int o = 0; o < 6; ++o) h->GetColumna(o)->AddHuecos(g.ventanas[o], &z);
  h->FraccionMarco = 20;
  if (escala == Escala::Nuevos) {
    // Glass and frame alike, so that the reference factors bring the window exactly to its limit.
    h->UCristal = h->UMarco = 3.3f;
    h->FSCristal = 0.75f;
  } else {
    h->UCristal = h->UMarco = 5.7f;  // single glazing, metal frame without thermal break
    h->FSCristal = 0.85f;
  }

  Construccion c = e->GetConstruccion();
  c.ExistenPilares = g.pilares ? 0 : 1;
  c.PuentesPilares = g.pilares ? 0 : 3;
  c.PuentesVentanas = 0;
  if (escala == Escala::Existentes) {
    // The program's "No aislado" defaults of the zone: uninsulated slab fronts, window jambs
    // without insulation, the block's pillars uninsulated.
    c.ModoPuentes = 0;
    TFunBas::AplicaPuentesTermicosDefecto(l.ZonaClimatica, c);
    const struct {
      int slot;
      float u;
      const std::string& nombre;
    } capas[3] = {{kMuroExt1, antigua.muro, antigua.nombreMuro},
                  {kTechoExt1, antigua.cubierta, antigua.nombreCubierta},
                  {kSueloExt1, antigua.suelo, antigua.nombreSuelo}};
    for (const auto& k : capas) {
      e->GetComposicion(k.slot)->U = k.u;
      e->GetComposicion(k.slot)->Nombre = k.nombre;
    }
  }
  e->SetConstruccion(c);
  return e;
}

Demanda CalculaDemanda(Edificio& e, Escala escala, Tablas& tablas) {
  // The configured work modes (existing buildings: both rating scales); owned by e.
  auto* c = new calculo(&e, ContextoCalculo{.TablaClima = tablas.clima.get(),
                                            .TablaUsos = tablas.usos.get(),
                                            .TablaZonas = tablas.zonas.get()});
  Registrador registro;
  c->Run(registro, escala == Escala::Nuevos ? "Referencia" : "Todo");
  const BaseCalculo b = c->GetBaseCalculo();
  return {b.DemandaCalef[0], b.DemandaRefrig[0]};
}

Escalas EscalasDe(const Localizacion& l, Tipo tipo, const float demandas[12]) {
  Edificio e;
  Localizacion sinSolar = l;
  sinSolar.ZonaRadiacion = -1;  // no minimum solar share: the hot water's largest first scale
  e.SetLocalizacion(sinSolar);
  DatosGenerales g = e.GetDatosGenerales();
  g.Tipologia = tipo == Tipo::Unifamiliar ? "0" : "1";
  g.TipoCertificacion = "Existente";
  e.SetDatosGenerales(g);
  DeclaraServicioACS(e);
  ModosTrabajo modos;                 // existing buildings: both scales
  auto* c = new calculo(&e, &modos);  // owned by e
  std::copy_n(demandas, 12, c->DemandasReferencia);
  c->CalcCalificacionResidencial();
  const BaseCalculo b = c->GetBaseCalculo();
  Escalas r;
  const std::string* letras[6] = {&b.LetraEmisionesTotales, &b.LetraDemandaCalef,    &b.LetraDemandaRefrig,
                                  &b.LetraEmisionesCalef,   &b.LetraEmisionesRefrig, &b.LetraEmisionesACS};
  for (int i = 0; i < 6; ++i) {
    r.calificado[i] = *letras[i] != "( - )" && *letras[i] != "-";
    for (int f = 0; f < 6; ++f) r.limites[i][f] = b.LimiteClase(f, i);
  }
  return r;
}

bool EscalasCrecientes(const Escalas& e, std::string* fallo) {
  static const char* const kIndicadores[6] = {"EmisionesTotales", "DemandaCalef",    "DemandaRefrig",
                                              "EmisionesCalef",   "EmisionesRefrig", "EmisionesACS"};
  static const char* const kFronteras[6] = {"A-B", "B-C", "C-D", "D-E", "E-F", "F-G"};
  for (int i = 0; i < 6; ++i) {
    if (!e.calificado[i]) continue;
    for (int f = 1; f < 6; ++f) {
      if (e.limites[i][f] > e.limites[i][f - 1]) continue;
      if (fallo) *fallo = std::string(kIndicadores[i]) + " " + kFronteras[f];
      return false;
    }
  }
  return true;
}

bool ElevaReferenciasExistentes(const Localizacion& l, Tipo tipo, float demandas[12], std::string* error) {
  float& calef = demandas[tipo == Tipo::Unifamiliar ? 6 : 9];
  float& refrig = demandas[tipo == Tipo::Unifamiliar ? 7 : 10];
  // Heating enters the total and the two heating indicators, cooling the two cooling ones.
  static constexpr bool kCalef[6] = {true, true, false, true, false, false};
  static constexpr bool kRefrig[6] = {false, false, true, false, true, false};
  for (int paso = 0; paso < 100000; ++paso) {
    const Escalas e = EscalasDe(l, tipo, demandas);
    std::string fallo;
    if (EscalasCrecientes(e, &fallo)) return true;
    bool subeCalef = false, subeRefrig = false, otra = false;
    for (int i = 0; i < 6; ++i) {
      if (!e.calificado[i] || e.limites[i][4] > e.limites[i][3]) continue;
      subeCalef = subeCalef || kCalef[i];
      subeRefrig = subeRefrig || kRefrig[i];
      otra = otra || (!kCalef[i] && !kRefrig[i]);
    }
    if (otra || (!subeCalef && !subeRefrig)) {
      if (error)
        *error = "la escala no crece (" + fallo +
                 ") y no depende de las referencias de calefacción ni de refrigeración";
      return false;
    }
    // In tenths, as the table keeps them.
    if (subeCalef) calef = std::round(calef * 10 + 1) / 10;
    if (subeRefrig) refrig = std::round(refrig * 10 + 1) / 10;
  }
  if (error) *error = "la escala no crece tras subir las referencias";
  return false;
}

bool CalculaReferencias(const std::string& alias, Tablas& tablas, CsvTable& tabla, std::string* error) {
  EnvolventeAntigua antigua;
  if (!LeeEnvolventeAntigua(alias, antigua, error)) return false;
  tabla = CsvTable();
  tabla.header = {"PROVINCIA"};
  for (const char* f : kReferenceDemandFields) tabla.header.push_back(f);
  for (int p = 0; p < kProvinceCount; ++p) {
    Localizacion l;
    if (!LocalizacionCapital(*tablas.zonas, p, l, error)) return false;
    // The twelve values of the calculation's order (DemandasReferencia): the hot water of the zone
    // table, heating and cooling computed here, each rounded to the table's tenth.
    float demandas[12] = {};
    try {
      Edificio e;
      e.SetLocalizacion(l);
      auto* c = new calculo(&e);  // owned by e
      c->TablaZonas = tablas.zonas.get();
      c->LoadDemandasReferencia(c->GetNombreClima());
      std::copy_n(c->DemandasReferencia, 12, demandas);
      demandas[8] = static_cast<float>(ReferenciaACSExistentes(demandas[2]));
      demandas[11] = static_cast<float>(ReferenciaACSExistentes(demandas[5]));
      // Field order: U new, B new, U existing, B existing; heating then cooling of each.
      static constexpr int kPosicion[2][2] = {{0, 3}, {6, 9}};  // [scale][kind]
      for (const Escala escala : {Escala::Nuevos, Escala::Existentes}) {
        for (const Tipo tipo : {Tipo::Unifamiliar, Tipo::Bloque}) {
          auto edificio = EdificioReferencia(tipo, escala, l, antigua);
          const Demanda d = CalculaDemanda(*edificio, escala, tablas);
          const int k = kPosicion[escala == Escala::Nuevos ? 0 : 1][tipo == Tipo::Unifamiliar ? 0 : 1];
          demandas[k] = std::round(d.calefaccion * 10) / 10;
          demandas[k + 1] = std::round(d.refrigeracion * 10) / 10;
        }
      }
    } catch (const std::exception& x) {
      if (error) *error = std::string(kProvinces[p].Provincia) + ": " + x.what();
      return false;
    }
    for (const Tipo tipo : {Tipo::Unifamiliar, Tipo::Bloque}) {
      std::string fallo;
      if (!ElevaReferenciasExistentes(l, tipo, demandas, &fallo)) {
        if (error) *error = std::string(kProvinces[p].Provincia) + ": " + fallo;
        return false;
      }
    }
    std::vector<std::string> fila = {kProvinces[p].Provincia};
    for (const int k : {0, 1, 3, 4, 6, 7, 9, 10}) fila.push_back(FormatNumber(demandas[k], 1));
    tabla.rows.push_back(fila);
  }
  return true;
}

}  // namespace referencias
