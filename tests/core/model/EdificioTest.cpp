// The building: its default contents and records, its lists, its deep copy and its ownership of
// the calculation object.
#include "core/model/Edificio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/composicion.h"
#include "core/model/MemoriaSucia.h"
#include "core/engine/calculo.h"
#include "core/model/material.h"
#include "core/platform/Assert.h"
#include "core/platform/text/SysUtils.h"

namespace {

// Collects the names of a model's input ports into a set, so the check ignores their order.
std::set<std::string> NombresEntradas(const Modelo& m) {
  std::set<std::string> nombres;
  for (const InputPort* p : m.GetEntradas()) nombres.insert(p->GetNombre());
  return nombres;
}

// Builds a heap material with fixed extra arguments; each one is handed to a building through
// AddMaterial.
material* NuevoMaterial(const std::string& nombre, float espesor, float conductividad,
                        float densidad = 1000) {
  return new material(nombre, espesor, conductividad, densidad, 1000, "LM", 0, 10, "cod", "grupo", "SI",
                      "ORV", "M");
}

// A new building lists one zone with one input and one output port and one group named Grupo_1. It
// also has 46 compositions without layers, and no materials, services or calculation object.
TEST(Edificio, DefaultBuildingHasOneZoneWithPortsOneGroupAnd46UndefinedCompositions) {
  Edificio b;
  ASSERT_EQ(b.GetNumRecintos(), 1);
  Recinto* zona = b.GetRecinto(0);
  EXPECT_EQ(zona->Nombre, "Zona_Térmica_1");
  EXPECT_EQ(zona->GetEdificio(), &b);
  EXPECT_EQ(NombresEntradas(*zona), std::set<std::string>{"Entrada"});
  ASSERT_EQ(zona->GetSalidas().size(), 1u);
  EXPECT_NE(zona->FindOutputPort("Salida"), nullptr);

  ASSERT_EQ(b.GetNumHuecos(), 1);  // the group lists itself and the second addition does nothing
  EXPECT_EQ(b.GetHuecos(0)->Nombre, "Grupo_1");
  EXPECT_EQ(b.GetHuecos(0)->GetEdificio(), &b);

  for (int slot = 0; slot < Edificio::kNumComposiciones; ++slot) {
    EXPECT_EQ(b.GetComposicion(slot)->Nombre, "No definido") << "slot " << slot;
    EXPECT_EQ(b.GetComposicion(slot)->U, 0.0f) << "slot " << slot;
    EXPECT_EQ(b.GetComposicion(slot)->GetNumMateriales(), 0) << "slot " << slot;
  }
  EXPECT_EQ(b.GetNumMateriales(), 0);
  EXPECT_EQ(b.GetNumSistemasResidenciales(), 0);
  EXPECT_EQ(b.GetCalculo(), nullptr);
}

TEST(Edificio, EachSlotGetsTheSurfaceCoefficientsOfItsKind) {
  struct Caso {
    int desde, hasta;
    float he, hi;
  };
  // Slot ranges with their expected he and hi; the ranges run from 0 to 45 without gaps or
  // overlaps.
  const Caso casos[] = {
      {0, 4, 25.0f, 7.69f},   {5, 6, 9999.0f, 7.69f}, {7, 11, 7.69f, 7.69f},  {12, 12, 25.0f, 7.69f},
      {13, 13, 7.69f, 7.69f}, {14, 14, 25.0f, 7.69f}, {15, 22, 25.0f, 10.0f}, {23, 27, 10.0f, 10.0f},
      {28, 28, 25.0f, 10.0f}, {29, 29, 10.0f, 10.0f}, {30, 30, 25.0f, 10.0f}, {31, 33, 5.88f, 9999.0f},
      {34, 35, 5.88f, 25.0f}, {36, 36, 10.0f, 10.0f}, {37, 37, 25.0f, 7.69f}, {38, 38, 10.0f, 10.0f},
      {39, 39, 25.0f, 7.69f}, {40, 45, 10.0f, 10.0f},
  };
  Edificio b;
  int vistos = 0;
  for (const Caso& c : casos) {
    for (int slot = c.desde; slot <= c.hasta; ++slot, ++vistos) {
      EXPECT_EQ(b.GetComposicion(slot)->he, c.he) << "slot " << slot;
      EXPECT_EQ(b.GetComposicion(slot)->hi, c.hi) << "slot " << slot;
    }
  }
  // Forty-six slots visited shows the table covered every slot exactly once.
  EXPECT_EQ(vistos, 46);
}

// Every member of a new building's records is set by the building: two buildings made over
// storage of different contents hold the same records (a member left uninitialised would differ).
TEST(Edificio, NewBuildingRecordsDoNotDependOnTheMemoryTheyAreMadeIn) {
  MemoriaSucia<Edificio> ceros(0x00), patron(0xA5);
  EXPECT_EQ(ceros->GetDatosGenerales(), patron->GetDatosGenerales());
  EXPECT_EQ(ceros->GetLocalizacion(), patron->GetLocalizacion());
  EXPECT_EQ(ceros->GetDatosClimaticos(), patron->GetDatosClimaticos());
  EXPECT_EQ(ceros->GetObstaculosRemotos(), patron->GetObstaculosRemotos());
  EXPECT_EQ(ceros->GetConstruccion(), patron->GetConstruccion());
  EXPECT_EQ(ceros->GetVentilacion(), patron->GetVentilacion());
  EXPECT_EQ(ceros->GetInstalaciones(), patron->GetInstalaciones());
  EXPECT_EQ(ceros->GetEstudioModificaciones(), patron->GetEstudioModificaciones());
  // The building's own equipment record is not the one the project reader starts from (70 degC,
  // 2.5): its tank high set point is 80 degC and its seasonal cooling efficiency 3.0.
  EXPECT_EQ(patron->GetInstalaciones().TempConsignaAlta, 80.0f);
  EXPECT_EQ(patron->GetInstalaciones().RendRefrigeracion, 3.0f);
}

// SetConstruccion replaces the whole record. Comparing with a fresh building's default record plus
// the one change shows that no other member moved.
TEST(Edificio, SettingBackAChangedRecordChangesThatMemberOnly) {
  Edificio b;
  Construccion c = b.GetConstruccion();
  c.ULPilares = 0.87f;
  b.SetConstruccion(c);
  Construccion esperado = Edificio().GetConstruccion();
  esperado.ULPilares = 0.87f;
  EXPECT_EQ(b.GetConstruccion(), esperado);

  // A copy taken before is independent of the building.
  Localizacion l = b.GetLocalizacion();
  // GetLocalizacion returns a copy, so editing it leaves the building's empty Localidad unchanged.
  l.Localidad = "Valencia";
  EXPECT_EQ(b.GetLocalizacion().Localidad, "");
}

TEST(Edificio, ZoneAndGroupListsIgnoreDuplicatesAndHandBackRemovedItems) {
  Edificio b;
  Recinto* zona = b.GetRecinto(0);
  // Adding a zone that is already listed is ignored.
  b.AddRecinto(zona);
  EXPECT_EQ(b.GetNumRecintos(), 1);

  auto ajena = std::make_unique<Recinto>();
  // IndexOfRecinto reports an unlisted zone with the zone count, here 1, rather than -1.
  EXPECT_EQ(b.IndexOfRecinto(ajena.get()), 1);  // a foreign zone: the zone count

  Edificio otro;
  Recinto* suya = otro.GetRecinto(0);
  // Removing a zone listed in another building only clears its back pointer and returns it; otro
  // still lists it.
  EXPECT_EQ(b.RemoveRecinto(suya), suya);  // not listed here: only its back pointer goes
  EXPECT_EQ(suya->GetEdificio(), nullptr);
  EXPECT_EQ(otro.GetNumRecintos(), 1);

  // Removal hands ownership back: the list shrinks and the unique_ptr destroys the zone at the end
  // of the test.
  std::unique_ptr<Recinto> quitada(b.RemoveRecinto(zona));  // the caller owns it now
  EXPECT_EQ(b.GetNumRecintos(), 0);
  EXPECT_EQ(quitada->GetEdificio(), nullptr);

  Huecos* grupo = b.GetHuecos(0);
  // Groups follow the same rules: a repeated add is ignored, and removal returns the group without
  // its back pointer.
  b.AddHuecos(grupo);
  EXPECT_EQ(b.GetNumHuecos(), 1);
  std::unique_ptr<Huecos> suelto(b.RemoveHuecos(grupo));
  EXPECT_EQ(b.GetNumHuecos(), 0);
  EXPECT_EQ(suelto->GetEdificio(), nullptr);
}

// Every list and slot index is range-checked, including a group's columns and a column's openings
// (column 0 is empty here). After all these failures the zone count is still 1.
TEST(Edificio, ListAccessOutsideTheListThrowsOutOfRange) {
  Edificio b;
  EXPECT_THROW(b.GetRecinto(1), std::out_of_range);
  EXPECT_THROW(b.GetRecinto(-1), std::out_of_range);
  EXPECT_THROW(b.GetHuecos(1), std::out_of_range);
  EXPECT_THROW(b.GetComposicion(46), std::out_of_range);
  EXPECT_THROW(b.GetComposicion(-1), std::out_of_range);
  EXPECT_THROW(b.GetMaterial(0), std::out_of_range);
  EXPECT_THROW(b.GetSistemaResidencial(0), std::out_of_range);
  EXPECT_THROW(b.DeleteRecinto(3), std::out_of_range);
  EXPECT_THROW(b.DeleteHuecos(3), std::out_of_range);
  EXPECT_THROW(b.DeleteSistemaResidencial(0), std::out_of_range);
  EXPECT_THROW(b.GetHuecos(0)->GetColumna(8), std::out_of_range);
  EXPECT_THROW(b.GetHuecos(0)->GetColumna(0)->GetRecinto(0), std::out_of_range);
  EXPECT_EQ(b.GetNumRecintos(), 1);
}

// A group built on a building registers itself there, raising the group count to 2. Delete by
// index removes the item, and ClearSistemasResidenciales empties the service list.
TEST(Edificio, DeletingListItemsDestroysThem) {
  Edificio b;
  b.AddRecinto(new Recinto());
  new Huecos(&b);
  b.AddSistemaResidencial(new SistemaResidencial("ACS", 100, 0, 0, "ACS"));
  b.DeleteRecinto(1);
  b.DeleteHuecos(1);
  b.DeleteSistemaResidencial(0);
  EXPECT_EQ(b.GetNumRecintos(), 1);
  EXPECT_EQ(b.GetNumHuecos(), 1);
  EXPECT_EQ(b.GetNumSistemasResidenciales(), 0);
  b.AddSistemaResidencial(new SistemaResidencial("A", 1, 0, 0, "ACS"));
  b.AddSistemaResidencial(new SistemaResidencial("B", 1, 0, 0, "Calefaccion"));
  b.ClearSistemasResidenciales();
  EXPECT_EQ(b.GetNumSistemasResidenciales(), 0);
}

// A building with three zones (the second with hourly results), a group whose openings lie in
// zones 2 and 3, two compositions sharing a material, a service and stored study results.
std::unique_ptr<Edificio> EdificioCompleto() {
  // Zones 2 and 3 are appended at indices 1 and 2, with volumes 200 and 300.
  auto b = std::make_unique<Edificio>();
  for (int i = 2; i <= 3; ++i) {
    auto* z = new Recinto();
    z->Nombre = "Zona_Térmica_" + std::to_string(i);
    z->Volumen = 100.0f * i;
    b->AddRecinto(z);
  }
  // Values at the far end of an hourly array and in single members, so the copy can be checked to
  // carry them.
  b->GetRecinto(1)->DemandaCalefaccion[8760] = -2.5f;
  b->GetRecinto(1)->Tf[1] = 19.5f;
  b->GetRecinto(1)->AMUROS2 = 12.5f;

  Huecos* g = b->GetHuecos(0);
  g->Ancho = 1.2f;
  g->UHueco = 3.3f;
  // AddHuecos(n, zone) adds n openings in one zone: column 3 gets two in zone index 1, then one in
  // zone index 2, three in all.
  g->GetColumna(3)->AddHuecos(2, b->GetRecinto(1));
  g->GetColumna(3)->AddHuecos(1, b->GetRecinto(2));
  g->GetColumna(7)->AddHuecos(1, b->GetRecinto(2));

  b->GetComposicion(3)->Nombre = "Muro de ladrillo";
  b->GetComposicion(3)->U = 0.5f;
  // LM115 in slot 8 matches slot 3's by name, thickness and conductivity. The building therefore
  // holds 2 materials, and LM115 keeps density 1000 with 2 uses.
  b->AddMaterial(NuevoMaterial("LM115", 0.115f, 0.85f), b->GetComposicion(3));
  b->AddMaterial(NuevoMaterial("AT040", 0.04f, 0.035f), b->GetComposicion(3));
  b->AddMaterial(NuevoMaterial("LM115", 0.115f, 0.85f, 1200), b->GetComposicion(8));

  auto* s = new SistemaResidencial("Caldera", 100, 100, 0, "ACS+Calefaccion");
  // The service takes a copy of the building's equipment record with one name changed.
  Instalaciones r = b->GetInstalaciones();
  r.NombreEquipo = "Caldera mixta";
  s->AddInstalaciones(r);
  b->AddSistemaResidencial(s);

  Localizacion l;
  l.IndiceProvincia = 47;
  l.Localidad = "Valencia";
  l.ZonaClimatica = "B3";
  b->SetLocalizacion(l);
  DatosClimaticos clima;
  // TempAguaRedMedia() gives a reference, so it can be assigned.
  clima.TempAguaRedMedia() = 6.99f;
  clima.TempEnero = 5.0f;
  b->SetDatosClimaticos(clima);
  EstudioModificaciones estudio;
  // Entries at indices 1 and 286 of the study arrays, checked after copying and again after a copy
  // is deleted.
  estudio.Valores1[1] = 54.5f;
  estudio.Textos1[286] = "B";
  b->SetEstudioModificaciones(estudio);
  return b;
}

// The copy constructor rebuilds the zones, groups, compositions, materials and services for the
// new building and points every back pointer at it.
TEST(Edificio, CopyCarriesZonesGroupsServicesRecordsAndCompositions) {
  auto b = EdificioCompleto();
  Edificio copia(*b);

  ASSERT_EQ(copia.GetNumRecintos(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(copia.GetRecinto(i)->Nombre, b->GetRecinto(i)->Nombre);
    EXPECT_EQ(copia.GetRecinto(i)->GetEdificio(), &copia);
    // Copied zones carry no ports, unlike the default zone of a new building.
    EXPECT_TRUE(copia.GetRecinto(i)->GetEntradas().empty()) << "zone " << i << " carries no ports";
    EXPECT_TRUE(copia.GetRecinto(i)->GetSalidas().empty());
  }
  EXPECT_EQ(copia.GetRecinto(1)->DemandaCalefaccion[8760], -2.5f);
  EXPECT_EQ(copia.GetRecinto(1)->Tf[1], 19.5f);
  EXPECT_EQ(copia.GetRecinto(1)->AMUROS2, 12.5f);
  EXPECT_EQ(copia.GetRecinto(2)->Volumen, 300.0f);

  // The openings lie in the copy's zones 2 and 3, never in the source's.
  ASSERT_EQ(copia.GetNumHuecos(), 1);
  EXPECT_EQ(b->GetNumHuecos(), 1);
  const Huecos* g = copia.GetHuecos(0);
  EXPECT_EQ(g->GetEdificio(), &copia);
  EXPECT_EQ(g->Ancho, 1.2f);
  EXPECT_EQ(g->UHueco, 0.0f);  // recomputed by the next run
  const ColumnaHuecos* sur = g->GetColumna(3);
  ASSERT_EQ(sur->GetNumHuecos(), 3);
  // Each opening points at the copy's zone with the same index as in the source. This is checked
  // for all three openings of column 3 and the one of column 7.
  EXPECT_EQ(sur->GetRecinto(0), copia.GetRecinto(1));
  EXPECT_EQ(sur->GetRecinto(1), copia.GetRecinto(1));
  EXPECT_EQ(sur->GetRecinto(2), copia.GetRecinto(2));
  EXPECT_EQ(g->GetColumna(7)->GetRecinto(0), copia.GetRecinto(2));
  EXPECT_EQ(b->GetHuecos(0)->GetColumna(3)->GetRecinto(0), b->GetRecinto(1));

  // Equal materials of two compositions are one material of the copy, used twice.
  EXPECT_EQ(copia.GetComposicion(3)->Nombre, "Muro de ladrillo");
  EXPECT_EQ(copia.GetComposicion(3)->U, 0.5f);
  EXPECT_EQ(copia.GetComposicion(3)->he, 25.0f);
  ASSERT_EQ(copia.GetNumMateriales(), 2);
  // Material sharing is rebuilt in the copy: one material for both slots, with 2 uses and the
  // first density.
  EXPECT_EQ(copia.GetComposicion(3)->GetMaterial(0), copia.GetComposicion(8)->GetMaterial(0));
  EXPECT_EQ(copia.GetMaterial(0)->GetUsos(), 2);
  EXPECT_EQ(copia.GetMaterial(0)->Densidad, 1000.0f);

  ASSERT_EQ(copia.GetNumSistemasResidenciales(), 1);
  EXPECT_EQ(copia.GetSistemaResidencial(0)->GetInstalaciones(0)->NombreEquipo, "Caldera mixta");

  EXPECT_EQ(copia.GetLocalizacion(), b->GetLocalizacion());
  EXPECT_EQ(copia.GetDatosClimaticos(), b->GetDatosClimaticos());
  EXPECT_EQ(copia.GetDatosGenerales(), b->GetDatosGenerales());
  EXPECT_EQ(copia.GetEstudioModificaciones(), b->GetEstudioModificaciones());
  EXPECT_EQ(copia.GetEstudioModificaciones().Textos1[286], "B");
  // The copy starts without a calculation object.
  EXPECT_EQ(copia.GetCalculo(), nullptr);
}

TEST(Edificio, ACompletedCopyHoldsTheSameContentUntilEitherChanges) {
  // What the copy leaves out (a group's last U, a composition's library data, a record's older
  // datum) keeps a plain copy from holding the same content; the completed copy holds it, and
  // any change of a value the calculation can read makes the two differ again.
  const auto Fuente = [] {
    // The source sets data a plain copy leaves out: a composition's identifier and air-gap flag,
    // and an equipment record's DatoAntiguo.
    auto b = EdificioCompleto();
    b->GetComposicion(3)->Identificador = "SOL-12";
    b->GetComposicion(3)->McTv = "NO";
    b->GetSistemaResidencial(0)->GetInstalaciones(0)->DatoAntiguo = 0.3f;
    return b;
  };
  {
    auto b = Fuente();
    Edificio copia(*b);
    // A plain copy differs; CompletaCopia supplies the rest, after which the comparison holds both
    // ways.
    EXPECT_FALSE(b->MismoContenido(copia));
    copia.CompletaCopia(*b);
    EXPECT_TRUE(b->MismoContenido(copia));
    EXPECT_TRUE(copia.MismoContenido(*b));
  }
  struct Caso {
    const char* nombre;
    void (*cambia)(Edificio&);
  };
  // The comparison allows no tolerance. At 12.5 a float step is about 9.5e-7, so adding 1e-6 moves
  // AMUROS2 by one step and must count as a change. A NaN area must count as well, and so must
  // moving one opening of column 3 to another zone, which keeps every count the same.
  const Caso casos[] = {
      {"a zone's wall area", [](Edificio& e) { e.GetRecinto(1)->AMUROS2 += 1e-6f; }},
      {"a zone's hourly result", [](Edificio& e) { e.GetRecinto(2)->Tf[8000] = 21; }},
      {"a zone's area made NaN", [](Edificio& e) { e.GetRecinto(0)->ASUELOTE1 = std::nanf(""); }},
      {"one zone more", [](Edificio& e) { e.AddRecinto(new Recinto()); }},
      {"a group's height", [](Edificio& e) { e.GetHuecos(0)->Alto = 1.01f; }},
      {"a column's obstacle", [](Edificio& e) { e.GetHuecos(0)->GetColumna(3)->AlturaObstaculo[2] = 4; }},
      {"an opening moved to another zone",
       [](Edificio& e) { e.GetHuecos(0)->GetColumna(3)->SetRecinto(0, e.GetRecinto(2)); }},
      {"one opening more", [](Edificio& e) { e.GetHuecos(0)->GetColumna(5)->AddHuecos(1, e.GetRecinto(0)); }},
      {"a service record", [](Edificio& e) { e.GetSistemaResidencial(0)->GetInstalaciones(0)->NombreEquipo += "x"; }},
      {"a service's heated area", [](Edificio& e) { e.GetSistemaResidencial(0)->SetSupCalefaccion(99); }},
      {"a composition's U", [](Edificio& e) { e.GetComposicion(3)->U = 0.51f; }},
      {"a composition's air-gap flag", [](Edificio& e) { e.GetComposicion(3)->McTv = "SI"; }},
      {"a layer's density", [](Edificio& e) { e.GetComposicion(3)->GetMaterial(1)->Densidad = 30; }},
      {"one layer more", [](Edificio& e) { e.AddMaterial(NuevoMaterial("YE010", 0.01f, 0.3f), e.GetComposicion(5)); }},
      {"the location", [](Edificio& e) {
         Localizacion l = e.GetLocalizacion();
         l.ZonaClimatica = "B4";
         e.SetLocalizacion(l);
       }},
      {"the study's values", [](Edificio& e) {
         EstudioModificaciones m = e.GetEstudioModificaciones();
         m.Valores1[2] = 1;
         e.SetEstudioModificaciones(m);
       }},
  };
  // Every case starts from a fresh source and completed copy, so one change never leaks into the
  // next; SCOPED_TRACE names the case in failures.
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    auto b = Fuente();
    Edificio copia(*b);
    copia.CompletaCopia(*b);
    caso.cambia(*b);
    EXPECT_FALSE(b->MismoContenido(copia));
    EXPECT_FALSE(copia.MismoContenido(*b));
    // The same change on the copy side alone makes them differ as well.
    auto otra = Fuente();
    Edificio copiaCambiada(*otra);
    copiaCambiada.CompletaCopia(*otra);
    caso.cambia(copiaCambiada);
    EXPECT_FALSE(otra->MismoContenido(copiaCambiada));
  }
}

// CloneEdificio returns a new building, owned here by the unique_ptr.
TEST(Edificio, CopySharesNothingWithItsSource) {
  auto b = EdificioCompleto();
  auto copia = std::unique_ptr<Edificio>(CloneEdificio(b.get()));

  // Addresses of every object the source holds: zones, groups and their kNumColumnas columns,
  // compositions, materials, services and their first equipment records.
  std::set<const void*> fuente;
  for (int i = 0; i < b->GetNumRecintos(); ++i) fuente.insert(b->GetRecinto(i));
  for (int i = 0; i < b->GetNumHuecos(); ++i) {
    fuente.insert(b->GetHuecos(i));
    for (int k = 0; k < Huecos::kNumColumnas; ++k) fuente.insert(b->GetHuecos(i)->GetColumna(k));
  }
  for (int s = 0; s < Edificio::kNumComposiciones; ++s) fuente.insert(b->GetComposicion(s));
  for (int i = 0; i < b->GetNumMateriales(); ++i) fuente.insert(b->GetMaterial(i));
  for (int i = 0; i < b->GetNumSistemasResidenciales(); ++i) {
    fuente.insert(b->GetSistemaResidencial(i));
    fuente.insert(b->GetSistemaResidencial(i)->GetInstalaciones(0));
  }

  for (int i = 0; i < copia->GetNumRecintos(); ++i) EXPECT_FALSE(fuente.count(copia->GetRecinto(i)));
  for (int i = 0; i < copia->GetNumHuecos(); ++i) {
    EXPECT_FALSE(fuente.count(copia->GetHuecos(i)));
    for (int k = 0; k < Huecos::kNumColumnas; ++k) {
      const ColumnaHuecos* c = copia->GetHuecos(i)->GetColumna(k);
      EXPECT_FALSE(fuente.count(c));
      // The zones the copy's openings point at must also be none of the source's.
      for (int j = 0; j < c->GetNumHuecos(); ++j) EXPECT_FALSE(fuente.count(c->GetRecinto(j)));
    }
  }
  for (int s = 0; s < Edificio::kNumComposiciones; ++s) {
    EXPECT_FALSE(fuente.count(copia->GetComposicion(s)));
    for (int j = 0; j < copia->GetComposicion(s)->GetNumMateriales(); ++j)
      EXPECT_FALSE(fuente.count(copia->GetComposicion(s)->GetMaterial(j)));
  }
  for (int i = 0; i < copia->GetNumSistemasResidenciales(); ++i) {
    EXPECT_FALSE(fuente.count(copia->GetSistemaResidencial(i)));
    EXPECT_FALSE(fuente.count(copia->GetSistemaResidencial(i)->GetInstalaciones(0)));
  }

  // Changing the copy leaves the source as it was.
  copia->GetRecinto(1)->Volumen = 1;
  copia->GetSistemaResidencial(0)->GetInstalaciones(0)->NombreEquipo = "otro";
  // Resetting both slots that used LM115 purges LM115 and AT040 from the copy; the source still
  // lists 2 materials, with LM115 used twice.
  copia->ResetComposicion(3);
  copia->ResetComposicion(8);
  EXPECT_EQ(b->GetRecinto(1)->Volumen, 200.0f);
  EXPECT_EQ(b->GetSistemaResidencial(0)->GetInstalaciones(0)->NombreEquipo, "Caldera mixta");
  EXPECT_EQ(b->GetNumMateriales(), 2);
  EXPECT_EQ(b->GetMaterial(0)->GetUsos(), 2);
}

// The source's calculation object holds a summary whose letter is checked after the copy is
// deleted.
TEST(Edificio, DeletingACopyLeavesTheSourceAndItsCalculationIntact) {
  auto b = EdificioCompleto();
  auto* calc = new calculo(b.get());
  BaseCalculo base;
  base.LetraEmisionesTotales = "C";
  calc->SetBaseCalculo(base);

  auto* copia = new Edificio(*b);
  EXPECT_EQ(copia->GetCalculo(), nullptr);
  // The copy starts with no calculation object, so one can be built on it. Deleting the copy must
  // leave the source's object, its back pointer, openings, material uses and study values as they
  // were.
  new calculo(copia);  // the copy gets its own calculation object
  delete copia;

  ASSERT_EQ(b->GetCalculo(), calc);
  EXPECT_EQ(calc->Edif, b.get());
  EXPECT_EQ(calc->GetBaseCalculo().LetraEmisionesTotales, "C");
  EXPECT_EQ(b->GetHuecos(0)->GetColumna(3)->GetRecinto(2), b->GetRecinto(2));
  EXPECT_EQ(b->GetMaterial(0)->GetUsos(), 2);
  EXPECT_EQ(b->GetEstudioModificaciones().Valores1[1], 54.5f);
}

// A second calculation object on the same building fails the assertion. Its message holds the
// source file path and the failed condition, and the first object stays registered.
TEST(Edificio, ASecondCalculationObjectStopsWithAnAssertionNamingTheUnit) {
  Edificio b;
  auto* primero = new calculo(&b);
  try {
    new calculo(&b);
    FAIL() << "a second calculation object was accepted";
  } catch (const EAssertionFailed& e) {
    EXPECT_NE(std::string(e.what()).find("src/core/model/Edificio.cpp"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("m_ptrcalculo == nullptr"), std::string::npos) << e.what();
  }
  EXPECT_EQ(b.GetCalculo(), primero);
}

// origen and destino each hold a default zone and an added one; g, built on origen, has one
// opening in each of origen's zones 1 and 0.
TEST(Edificio, TakeHuecosPointsTheOpeningsAtTheZonesOfTheSamePositions) {
  Edificio origen, destino;
  origen.AddRecinto(new Recinto());
  destino.AddRecinto(new Recinto());
  Huecos* g = new Huecos(&origen);
  g->GetColumna(0)->AddHuecos(1, origen.GetRecinto(1));
  g->GetColumna(0)->AddHuecos(1, origen.GetRecinto(0));
  // TakeHuecos moves g to destino and repoints each opening at destino's zone with the same index.
  // destino then lists its default group and g, while origen keeps only its own default group.
  destino.TakeHuecos(g, &origen);
  EXPECT_EQ(origen.GetNumHuecos(), 1);
  ASSERT_EQ(destino.GetNumHuecos(), 2);
  EXPECT_EQ(g->GetEdificio(), &destino);
  EXPECT_EQ(g->GetColumna(0)->GetRecinto(0), destino.GetRecinto(1));
  EXPECT_EQ(g->GetColumna(0)->GetRecinto(1), destino.GetRecinto(0));
}

// Valores and Textos round-trip through the setter, but Resumen does not: the building keeps its
// own block, which reads back as zeros after all 7s were set.
TEST(Edificio, StudyRecordKeepsTheBuildingsOwnWorkingBlock) {
  Edificio b;
  EstudioModificaciones r;
  r.Valores1[1] = 60;
  r.Valores2[286] = 30;
  r.Valores3[100] = 90;
  r.Valores4[2] = 12;
  r.Textos1[1] = "D";
  r.Textos2[286] = "12,5 E";
  for (float& v : r.Resumen) v = 7;
  b.SetEstudioModificaciones(r);

  EstudioModificaciones esperado = r;
  for (float& v : esperado.Resumen) v = 0;
  EXPECT_EQ(b.GetEstudioModificaciones(), esperado);
}

}  // namespace
