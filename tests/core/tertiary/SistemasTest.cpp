// Systems, terminal units and their links to the zones.
#include <gtest/gtest.h>

#include "SistemasPrueba.h"
#include "core/tertiary/Listas.h"
#include "core/tertiary/equipo.h"
#include "core/tertiary/sistema.h"

namespace {

// A unit of kind T for the zone, registered and linked as the window makes them.
template <class T>
T* UnidadEn(sistema& s, Recinto* zona, Gestor_ID<CID_ZEL>& gestor) {
  // The description gives the zone's own name and pointer, no unit name, a heating power of 1 and
  // zero for the other powers and the supply flow, in the argument order the round-trip test below
  // reads back.
  RecintoTerminales t(zona->Nombre, zona, "", 1, 0, 0, 0);
  auto* u = new T(t);
  // Registration hands out ids in order from 1: the attach test below gets 1 for the system, then
  // 2 and 3 for its units. SetId keeps both the id and the manager.
  u->SetId(gestor.Register(u), &gestor);
  s.AddUte(u);
  // The link comes after AddUte; linking is what gives a zone read without ports its input and
  // output ports, as the served-zones test checks.
  EnlazaUteRecinto(u, zona);
  return u;
}

// Each kind text is read from a fresh object; the units' zone can be null here because only
// GetClase is called on them.
TEST(Sistemas, KindTextsOfSystemsAndUnits) {
  const RecintoTerminales t("Z", nullptr, "", 0, 0, 0, 0);
  const std::pair<std::string, std::string> casos[] = {
      {sistema_multizona_ed("a", 0).GetClase(), "SIS_MULTIZONA_ED"},
      {sistema_multizona_cd("a", 0).GetClase(), "SIS_MULTIZONA_CD"},
      {sistema_multizona_agua("a", 80).GetClase(), "SIS_CAL_MULTIZONA_AGUA"},
      {sistema_unizona("a").GetClase(), "SIS_UNIZONA"},
      {sistema_rendcte("a").GetClase(), "SIS_RENDCTE"},
      {sistema_acs("a", 10).GetClase(), "SIS_ACS"},
      {sistema_ventilacion("a").GetClase(), "SIS_VENTILACION"},
      {UteInterior(t).GetClase(), "Interior"},
      {UteAire(t).GetClase(), "Aire"},
      {UteAgua(t).GetClase(), "Agua"},
      {UteRad(t).GetClase(), "Rad"},
      {UteRendCte(t).GetClase(), "RendCte"},
      {UteVentilacion().GetClase(), "Ventilacion"},
  };
  for (const auto& [obtenido, esperado] : casos) EXPECT_EQ(obtenido, esperado);
  // A new hot-water system starts with storage 0, the solar flag 1, UA 1 and set points of 80 high
  // and 60 low.
  const sistema_acs acs("ACS_1", 120);
  EXPECT_EQ(acs.Acumulacion, 0);
  EXPECT_EQ(acs.InstalacionSolar, 1);
  EXPECT_EQ(acs.UA, 1.0f);
  EXPECT_EQ(acs.TConsignaAlta, 80.0f);
  EXPECT_EQ(acs.TConsignaBaja, 60.0f);
}

TEST(Sistemas, AddingTwiceKeepsOneEntryAndTheFirstOwner) {
  Gestor_ID<CID_ZEL> gestor;
  auto zonas = ZonasDePrueba(1);
  sistema_unizona a("A");
  UteRad* u = UnidadEn<UteRad>(a, zonas[0].get(), gestor);
  // UnidadEn already added u, so this is the second AddUte: the count stays 1 and the unit keeps a
  // as its system.
  a.AddUte(u);
  EXPECT_EQ(a.GetNumUtes(), 1);
  EXPECT_EQ(u->Sistema, &a);

  auto* e = new EQ_CalefaccionElectrica();
  a.AddEquipo(e);
  // The same equipment pointer added twice also yields a single entry.
  a.AddEquipo(e);
  EXPECT_EQ(a.GetNumEquipos(), 1);
}

TEST(Sistemas, ServedZonesAreDistinctInTheOrderOfTheFirstUnit) {
  Gestor_ID<CID_ZEL> gestor;
  auto zonas = ZonasDePrueba(2);
  Recinto* A = zonas[0].get();
  Recinto* B = zonas[1].get();
  sistema_unizona s("S");
  EXPECT_EQ(s.GetNumRecintos(), 0);
  // Units go in A, B, A: the system lists each served zone once, in the order its first unit
  // appeared, so 2 zones, A before B.
  UnidadEn<UteRad>(s, A, gestor);
  UnidadEn<UteRad>(s, B, gestor);
  UnidadEn<UteRad>(s, A, gestor);
  ASSERT_EQ(s.GetNumRecintos(), 2);
  EXPECT_EQ(s.GetRecinto(0), A);
  EXPECT_EQ(s.GetRecinto(1), B);
  const ListaRecintos lista(s);
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(lista[0], A);
  EXPECT_EQ(lista[1], B);
  // The zones read without ports got them before the link.
  EXPECT_NE(A->FindInputPort("Entrada"), nullptr);
  EXPECT_NE(A->FindOutputPort("Salida"), nullptr);
  // GetUtes reflects the links only after UpdateUtes; A then holds its two units.
  A->UpdateUtes();
  EXPECT_EQ(A->GetUtes().size(), 2u);
}

TEST(Sistemas, AForeignUnitIsNotFoundAndDeletingItChangesNothing) {
  Gestor_ID<CID_ZEL> gestor;
  auto zonas = ZonasDePrueba(1);
  sistema_unizona a("A"), b("B");
  UnidadEn<UteRad>(a, zonas[0].get(), gestor);
  UteRad* ajena = UnidadEn<UteRad>(b, zonas[0].get(), gestor);
  // A unit of another system is not found, and the miss is reported as the unit count, here 1.
  EXPECT_EQ(a.IndexOfUte(ajena), a.GetNumUtes());
  // Deleting that foreign unit, a null pointer or the out-of-range index 7 leaves both systems'
  // counts and the unit's zone link as they were.
  a.DeleteUte(ajena);
  a.DeleteUte(nullptr);
  a.DeleteUte(7);
  EXPECT_EQ(a.GetNumUtes(), 1);
  EXPECT_EQ(b.GetNumUtes(), 1);
  EXPECT_EQ(ajena->GetRecinto(), zonas[0].get());
}

TEST(Sistemas, DeletingAUnitUnlinksItFromTheZone) {
  Gestor_ID<CID_ZEL> gestor;
  auto zonas = ZonasDePrueba(1);
  sistema_unizona s("S");
  UnidadEn<UteRad>(s, zonas[0].get(), gestor);
  // Deleting by index unlinks the unit from its zone and releases its id, 1, the only id
  // registered in this test.
  s.DeleteUte(0);
  zonas[0]->UpdateUtes();
  EXPECT_TRUE(zonas[0]->GetUtes().empty());
  EXPECT_FALSE(gestor.IsRegistered(1));
}

TEST(Sistemas, AttachingReplacingAndDetachingAirHandlingSystems) {
  Gestor_ID<CID_ZEL> gestor;
  auto zonas = ZonasDePrueba(2);
  sistema_unizona s("S");
  s.SetId(gestor.Register(&s), &gestor);        // 1
  UnidadEn<UteRad>(s, zonas[0].get(), gestor);  // 2
  UnidadEn<UteRad>(s, zonas[1].get(), gestor);  // 3
  sistema_ventilacion A("A"), B("B");

  s.SetSistemaVentilacion(nullptr, &gestor);  // nothing attached: nothing happens
  EXPECT_EQ(s.GetSistemaVentilacion(), nullptr);

  // Attaching makes one ventilation unit per unit of s, with ids 4 and 5, each linked as the
  // ventilation unit of the zone its counterpart serves.
  s.SetSistemaVentilacion(&A, &gestor);
  ASSERT_EQ(A.GetNumUtes(), 2);
  EXPECT_EQ(A.GetUte(0)->GetId(), 4);
  EXPECT_EQ(A.GetUte(1)->GetId(), 5);
  EXPECT_EQ(zonas[0]->GetUteVentilacion(), A.GetUte(0));
  EXPECT_EQ(A.GetUte(1)->GetRecinto(), zonas[1].get());

  // Replacing empties A first, so its ids 4 and 5 are free again and B's new units take them.
  s.SetSistemaVentilacion(&B, &gestor);
  EXPECT_EQ(A.GetNumUtes(), 0);
  ASSERT_EQ(B.GetNumUtes(), 2);
  EXPECT_EQ(B.GetUte(0)->GetId(), 4);  // the freed ids again, lowest first
  EXPECT_EQ(B.GetUte(1)->GetId(), 5);
  EXPECT_EQ(zonas[1]->GetUteVentilacion(), B.GetUte(1));
  EXPECT_EQ(s.GetSistemaVentilacion(), &B);

  s.SetSistemaVentilacion(nullptr, &gestor);
  EXPECT_EQ(B.GetNumUtes(), 0);
  EXPECT_EQ(s.GetSistemaVentilacion(), nullptr);
  EXPECT_EQ(zonas[0]->GetUteVentilacion(), nullptr);

  // A system without units records the link and makes no unit.
  sistema_unizona vacio("V");
  vacio.SetSistemaVentilacion(&A, &gestor);
  EXPECT_EQ(vacio.GetSistemaVentilacion(), &A);
  EXPECT_EQ(A.GetNumUtes(), 0);
}

TEST(Sistemas, AnAirUnitDescriptionRoundTrips) {
  auto zonas = ZonasDePrueba(1);
  Gestor_ID<CID_ZEL> gestor;
  sistema_multizona_cd s("C", 0);
  const RecintoTerminales t(zonas[0]->Nombre, zonas[0].get(), "ignorado", 5, 6, 7, 400);
  auto* u = new UteAire(t);
  s.AddUte(u);
  EnlazaUteRecinto(u, zonas[0].get());
  // Describing an air unit back gives zero powers and no unit name even though 5, 6, 7 and
  // "ignorado" were passed; only the supply flow 400 and the zone survive, and a new UteAire built
  // from that description keeps the flow.
  const RecintoTerminales d(*u);
  EXPECT_EQ(d.PotCalorifica, 0.0f);
  EXPECT_EQ(d.PotSensibleRef, 0.0f);
  EXPECT_EQ(d.PotTotalRef, 0.0f);
  EXPECT_EQ(d.CaudalImpulsion, 400.0f);
  EXPECT_EQ(d.Nombre, "");
  EXPECT_EQ(d.NombreRecinto, "Zona_Térmica_1");
  EXPECT_EQ(d.RecintoServido, zonas[0].get());
  UteAire otra(d);
  EXPECT_EQ(otra.CaudalImpulsion, 400.0f);

  auto* interior = new UteInterior(RecintoTerminales("Z", zonas[0].get(), "UI", 11, 8, 10, 3000));
  s.AddUte(interior);
  EnlazaUteRecinto(interior, zonas[0].get());
  // An interior unit, unlike the air unit, keeps its name and all three powers along with the
  // flow.
  const RecintoTerminales di(*interior);
  EXPECT_EQ(di.Nombre, "UI");
  EXPECT_EQ(di.PotCalorifica, 11.0f);
  EXPECT_EQ(di.PotSensibleRef, 8.0f);
  EXPECT_EQ(di.PotTotalRef, 10.0f);
  EXPECT_EQ(di.CaudalImpulsion, 3000.0f);
}

}  // namespace
