// The envelope pages' rules without windows: the three views, the sums of the building view, the
// type counts and the emptying of dropped types per family, the part-within-total rule and the
// control tables.
#include "core/editor/Envolvente.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/editor/RecintosEdificio.h"
#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/composicion.h"

namespace {

using F = FamiliaTipos;
using P = PaginaEnvolvente;

TEST(Envolvente, TheThreeViewsFollowTheTypologyAndTheDatosDeChoice) {
  struct Caso {
    std::string tipologia;
    int item;
    VistaEnvolvente vista;
  };
  // Each typology and item pair maps to one of three fixed views; the last field chooses where the
  // areas come from: the first zone, the sum of the zones or the chosen zone.
  const VistaEnvolvente residencial{false, false, true, true, true, FuenteAreas::PrimerRecinto};
  const VistaEnvolvente edificio{true, false, false, true, false, FuenteAreas::SumaRecintos};
  const VistaEnvolvente zona{true, true, true, false, true, FuenteAreas::RecintoElegido};
  const Caso casos[] = {
      {"0", 0, residencial}, {"0", 1, residencial},  // a stale "Zonas Térmicas" is ignored
      {"1", 0, residencial}, {"1", 1, residencial}, {"2", 0, edificio},
      {"2", 1, zona},        {"2", -1, edificio},  // no item counts as "Edificio"
      {"", 1, zona},                               // any text but "0" and "1" is tertiary
  };
  for (const Caso& c : casos)
    EXPECT_EQ(VistaDeEnvolvente(c.tipologia, c.item), c.vista) << c.tipologia << " / " << c.item;
}

TEST(Envolvente, AreasComeFromTheFirstZoneTheChosenZoneOrTheSingleSumInZoneOrder) {
  Edificio e;
  // A new building has one zone, so after two additions there are three, indexes 0 to 2.
  AnadeRecinto(e);
  AnadeRecinto(e);
  const float valores[3] = {10.2f, 20.5f, 4.2f};
  for (int z = 0; z < 3; ++z) e.GetRecinto(z)->ACUBIERTAH1 = valores[z];
  // The expected sum is added in zone order, as a float, so the exact comparison holds: another
  // order could round differently.
  float suma = 0;
  for (float v : valores) suma += v;
  EXPECT_EQ(AreaMostrada(e, &DatosRecinto::ACUBIERTAH1, FuenteAreas::SumaRecintos, 2), suma);
  EXPECT_EQ(AreaMostrada(e, &DatosRecinto::ACUBIERTAH1, FuenteAreas::PrimerRecinto, 2), 10.2f);
  EXPECT_EQ(AreaMostrada(e, &DatosRecinto::ACUBIERTAH1, FuenteAreas::RecintoElegido, 1), 20.5f);
  // A zone the building lacks (an empty zone list gives -1) falls back to the first zone.
  for (int fuera : {-1, 3}) {
    // Both an index below 0 and one past the last zone read zone 0, and RecintoDeAreas reports 0
    // for them.
    EXPECT_EQ(AreaMostrada(e, &DatosRecinto::ACUBIERTAH1, FuenteAreas::RecintoElegido, fuera), 10.2f);
    EXPECT_EQ(RecintoDeAreas(e, FuenteAreas::RecintoElegido, fuera), 0);
  }
}

TEST(Envolvente, TypesInUseFollowTheCountOfTheirFamily) {
  const F familias[] = {F::MurosExt,       F::MurosOtros,    F::CubiertasHz, F::CubiertasIncl,
                        F::CubiertasOtras, F::SuelosTerreno, F::SuelosOtros};
  // The largest number of types of each family, in the order of familias.
  const int maximos[] = {5, 2, 3, 3, 2, 3, 2};
  for (size_t i = 0; i < std::size(familias); ++i) {
    EXPECT_EQ(NumeroTiposMaximo(familias[i]), maximos[i]);
    for (int cuenta = 0; cuenta < maximos[i]; ++cuenta) {
      Construccion c;
      PonCuentaTipos(c, familias[i], cuenta);
      for (int tipo = 1; tipo <= maximos[i]; ++tipo)
        EXPECT_EQ(TipoEnUso(c, familias[i], tipo), tipo <= cuenta + 1) << i << " " << cuenta << " " << tipo;
    }
  }
}

// Fills every area of every zone, every slot and the building data of type 2 and 3 families.
void Llena(Edificio& e) {
  // Each value is distinct from the emptied ones: areas 7, parts 3, slots U 1.5 named "Solución",
  // airtightness 4, ground walls 3 facing 4, ground floors 0.4, 1.2, 2.5 and "Periferico", so any
  // field touched by the emptying shows.
  for (int z = 0; z < e.GetNumRecintos(); ++z)
    for (P p : {P::Muros, P::Cubiertas, P::Suelos})
      for (const FilaArea& a : FilasArea(p)) {
        e.GetRecinto(z)->*a.Campo = 7;
        if (a.CampoParte != nullptr) e.GetRecinto(z)->*a.CampoParte = 3;
      }
  for (int s = 0; s < Edificio::kNumComposiciones; ++s) {
    e.GetComposicion(s)->U = 1.5f;
    e.GetComposicion(s)->Nombre = "Solución";
  }
  Construccion c = e.GetConstruccion();
  for (const GrupoEstanquidad& g : GruposEstanquidad()) c.*g.Campo = 4;
  for (const SueloTerrenoConstruccion& s : SuelosTerrenoConstruccion()) {
    c.*s.CampoProfundidad = 0.4f;
    c.*s.CampoD = 1.2f;
    c.*s.CampoRa = 2.5f;
    c.*s.CampoAislamiento = "Periferico";
  }
  for (const MuroTerrenoConstruccion& m : MurosTerrenoConstruccion()) {
    c.*m.Campo = 3;
    c.*m.Orientacion = 4;
  }
  e.SetConstruccion(c);
}

TEST(Envolvente, LoweringACountEmptiesTheDroppedTypesInEveryZoneAndNothingElse) {
  const F familias[] = {F::MurosExt,       F::MurosOtros,    F::CubiertasHz, F::CubiertasIncl,
                        F::CubiertasOtras, F::SuelosTerreno, F::SuelosOtros};
  const P paginas[] = {P::Muros, P::Muros, P::Cubiertas, P::Cubiertas, P::Cubiertas, P::Suelos, P::Suelos};
  for (size_t i = 0; i < std::size(familias); ++i) {
    const F f = familias[i];
    Edificio e;
    AnadeRecinto(e);
    AnadeRecinto(e);
    Llena(e);
    const Construccion antes = e.GetConstruccion();
    // Count 0 keeps only type 1 of the family, so every type above 1 is emptied.
    CambiaCuentaTipos(e, f, 0);
    const Construccion c = e.GetConstruccion();
    EXPECT_EQ(CuentaTipos(c, f), 0);
    for (const FilaCerramiento& s : FilasCerramiento()) {
      const bool vacio = s.Familia == f && s.Tipo > 1;
      // Emptied slots get U 0 and the name "No definido"; slots of other families, and type 1 of
      // this one, keep their values.
      EXPECT_EQ(e.GetComposicion(s.Slot)->U, vacio ? 0.0f : 1.5f) << s.Codigo;
      EXPECT_EQ(e.GetComposicion(s.Slot)->Nombre, vacio ? "No definido" : "Solución") << s.Codigo;
    }
    for (int z = 0; z < 3; ++z)
      for (P p : {P::Muros, P::Cubiertas, P::Suelos})
        for (const FilaArea& a : FilasArea(p)) {
          // A family's area rows exist only on its own page, so an area is emptied only there, in
          // all three zones.
          const bool vacio = p == paginas[i] && a.Familia == f && a.Tipo > 1;
          EXPECT_EQ(e.GetRecinto(z)->*a.Campo, vacio ? 0.0f : 7.0f) << a.Edit << " zona " << z;
          if (a.CampoParte != nullptr) {
            EXPECT_EQ(e.GetRecinto(z)->*a.CampoParte, vacio ? 0.0f : 3.0f) << a.EditParte << " zona " << z;
          }
        }
    for (const GrupoEstanquidad& g : GruposEstanquidad())
      EXPECT_EQ(c.*g.Campo, g.Familia == f && g.Tipo > 1 ? 0 : 4) << g.Radio;
    for (int t = 1; t <= 2; ++t) {
      const MuroTerrenoConstruccion& m = MurosTerrenoConstruccion()[static_cast<size_t>(t - 1)];
      const bool vacio = f == F::MurosOtros && t == 2;
      // An emptied ground wall's field goes back to 1, not 0, and its orientation to 0; only the
      // second ground wall belongs to MurosOtros.
      EXPECT_EQ(c.*m.Campo, vacio ? 1.0f : 3.0f);
      EXPECT_EQ(c.*m.Orientacion, vacio ? 0 : 4);
    }
    for (int t = 1; t <= 3; ++t) {
      const SueloTerrenoConstruccion& s = SuelosTerrenoConstruccion()[static_cast<size_t>(t - 1)];
      // Ground floors 2 and 3 belong to SuelosTerreno; emptied ones get zeros and
      // "SinAislamiento".
      const bool vacio = f == F::SuelosTerreno && t > 1;
      EXPECT_EQ(c.*s.CampoProfundidad, vacio ? 0.0f : 0.4f);
      EXPECT_EQ(c.*s.CampoD, vacio ? 0.0f : 1.2f);
      EXPECT_EQ(c.*s.CampoRa, vacio ? 0.0f : 2.5f);
      EXPECT_EQ(c.*s.CampoAislamiento, vacio ? "SinAislamiento" : "Periferico");
    }
    // Nothing else of the record changes.
    Construccion esperado = c;
    // The count and every field checked above are put back from the old record; if the rest then
    // equals the old record, nothing else was changed.
    PonCuentaTipos(esperado, f, CuentaTipos(antes, f));
    for (const GrupoEstanquidad& g : GruposEstanquidad()) esperado.*g.Campo = antes.*g.Campo;
    for (const MuroTerrenoConstruccion& m : MurosTerrenoConstruccion()) {
      esperado.*m.Campo = antes.*m.Campo;
      esperado.*m.Orientacion = antes.*m.Orientacion;
    }
    for (const SueloTerrenoConstruccion& s : SuelosTerrenoConstruccion()) {
      esperado.*s.CampoProfundidad = antes.*s.CampoProfundidad;
      esperado.*s.CampoD = antes.*s.CampoD;
      esperado.*s.CampoRa = antes.*s.CampoRa;
      esperado.*s.CampoAislamiento = antes.*s.CampoAislamiento;
    }
    EXPECT_EQ(esperado, antes);
  }
}

TEST(Envolvente, ACountOfTwoKeepsTypeTwoAndCountsStayInTheirRange) {
  Edificio e;
  Llena(e);
  // Count 2 keeps types 1 to 3 of the outer walls: slot 2 (type 3) keeps its values, slot 3 (type
  // 4) is emptied, as are its areas.
  CambiaCuentaTipos(e, F::MurosExt, 2);
  EXPECT_EQ(e.GetConstruccion().NumTiposMurosExt, 2);
  EXPECT_EQ(e.GetComposicion(2)->U, 1.5f) << "type 3 kept";
  EXPECT_EQ(e.GetComposicion(3)->U, 0.0f) << "type 4 emptied";
  EXPECT_EQ(e.GetRecinto(0)->AMUROO3, 7.0f);
  EXPECT_EQ(e.GetRecinto(0)->AMUROO4Var, 0.0f);
  // Raising the count again empties nothing and revives nothing.
  CambiaCuentaTipos(e, F::MurosExt, 4);
  EXPECT_EQ(e.GetComposicion(3)->Nombre, "No definido");
  EXPECT_EQ(e.GetRecinto(0)->AMUROS4, 0.0f);
  EXPECT_EQ(e.GetComposicion(2)->U, 1.5f);
  // Out-of-range counts (a selector without an item gives -1) are held to the family's range.
  CambiaCuentaTipos(e, F::CubiertasOtras, -1);
  EXPECT_EQ(e.GetConstruccion().NumTiposCubiertasOtras, 0);
  CambiaCuentaTipos(e, F::CubiertasOtras, 7);
  EXPECT_EQ(e.GetConstruccion().NumTiposCubiertasOtras, 1);
}

TEST(Envolvente, APartAboveItsTotalIsFoundAsTheStoreReadsTheTexts) {
  struct Caso {
    const char* total;
    const char* parte;
    bool excede;
  };
  // Both texts are read with either ',' or '.' as the separator, so "50,0" equals "50.0"; only a
  // part strictly above its total exceeds, so equal values, and 0 with 0, do not.
  const Caso casos[] = {
      {"50", "60", true}, {"50", "50", false},    {"50,0", "50.0", false}, {"100", "120", true},
      {"0", "5", true},   {"12,5", "12.6", true}, {"0", "0", false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ParteExcedeTotal(c.total, c.parte), c.excede) << c.total << " " << c.parte;
  // Each page has its own message; the walls' text and the roofs' title are checked here.
  EXPECT_STREQ(MensajeParteExcedida(P::Muros).Texto,
               "El area total es inferior al area fuera del 1º plano de fachada");
  EXPECT_STREQ(MensajeParteExcedida(P::Cubiertas).Titulo,
               "Atención. Se pone como area a la sombra la area total");
}

TEST(Envolvente, TheTablesNameEveryControlOnceAndTheSlotsAsTheElementCodesDo) {
  std::set<std::string> nombres;
  size_t areas[3] = {};
  for (P p : {P::Muros, P::Cubiertas, P::Suelos})
    for (const FilaArea& a : FilasArea(p)) {
      // Every edit name, of an area or its part, is unique across all three pages; the counts per
      // page include the part edits.
      EXPECT_TRUE(nombres.insert(a.Edit).second) << a.Edit;
      ++areas[static_cast<int>(p)];
      if (a.EditParte != nullptr) {
        EXPECT_TRUE(nombres.insert(a.EditParte).second) << a.EditParte;
        ++areas[static_cast<int>(p)];
      }
    }
  EXPECT_EQ(areas[0], 63u);
  EXPECT_EQ(areas[1], 50u);
  EXPECT_EQ(areas[2], 18u);
  int muros = 0, cubiertas = 0, suelos = 0;
  for (size_t i = 0; i < FilasCerramiento().size(); ++i) {
    const FilaCerramiento& f = FilasCerramiento()[i];
    // A row's position equals its slot, and the element code maps back to that same slot.
    EXPECT_EQ(f.Slot, static_cast<int>(i));
    EXPECT_EQ(TFunBas::GetIndiceCerramiento(f.Codigo), f.Slot) << f.Codigo;
    // The button and the two edits of every slot are unique as well, among themselves and with the
    // area edits.
    for (const char* n : {f.Boton, f.EditU, f.EditNombre}) EXPECT_TRUE(nombres.insert(n).second) << n;
    (f.Pagina == P::Muros ? muros : f.Pagina == P::Cubiertas ? cubiertas : suelos)++;
  }
  // Every slot stands in the group box of its own type, once.
  std::set<int> enGrupos;
  for (const FilaCerramiento& f : FilasCerramiento())
    for (int s : SlotsDeGrupo(f.Familia, f.Tipo))
      if (s == f.Slot) {
        // A slot found twice in its own group would fail the insertion.
        EXPECT_TRUE(enGrupos.insert(s).second) << s;
      }
  // 46 slots, one per row: 15 walls, 16 roofs and 15 floors.
  EXPECT_EQ(enGrupos.size(), 46u);
  EXPECT_EQ(muros, 15);
  EXPECT_EQ(cubiertas, 16);
  EXPECT_EQ(suelos, 15);
}

}  // namespace
