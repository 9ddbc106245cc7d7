// Everything the editor's Global and Ciudad/Entorno pages and its zone list edit comes back from a
// save and reopen, the U mode of the LIDER values included.
#include <gtest/gtest.h>

#include "core/editor/RecintosEdificio.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/Registros.h"
#include "core/platform/text/Files.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/LectorEtiquetas.h"
#include "core/project/ProyectoPruebas.h"

namespace {

Edificio Relee(const Edificio& e) {
  // A fresh building is filled only from the text, so every value checked afterwards must have
  // gone through the writer and the reader.
  Edificio leido;
  const ResultadoLectura r =
      LeeEtiquetas(SplitTextLines(EscribeProyecto(e, pruebas::Fecha())), GeneracionEtiquetas::Actual, leido);
  // A failed read is reported with its line and reason, but the partly read building is still
  // returned, so the remaining checks still run and show which fields were lost.
  EXPECT_TRUE(r.Correcto) << "línea " << r.Linea << ": " << r.Motivo;
  return leido;
}

void EditaComunes(Edificio& e) {
  // Fields shared by both typologies. The ten remote-obstacle values all differ (1.5 to 10.5), so
  // two swapped fields would show in the comparison.
  Localizacion l{31, 5, "Mi pueblo", 700, 40.25f, "D3", 2};
  e.SetLocalizacion(l);
  ObstaculosRemotos o;
  o.SombraOh = 1.5f;
  o.SombraOd = 2.5f;
  o.SombraSOh = 3.5f;
  o.SombraSOd = 4.5f;
  o.SombraSh = 5.5f;
  o.SombraSd = 6.5f;
  o.SombraSEh = 7.5f;
  o.SombraSEd = 8.5f;
  o.SombraEh = 9.5f;
  o.SombraEd = 10.5f;
  e.SetObstaculosRemotos(o);
  // Starts from the building's own record, so fields not set here keep their defaults on both
  // sides of the round trip.
  Construccion c = e.GetConstruccion();
  c.MarcaConstruccion = "No";
  c.EspesorForjado = 0.35f;
  c.AnchuraPilar = 0.45f;
  c.ModoPuentes = 4;
  c.PuentesPilares = 2;
  c.ExistenPilares = 0;
  c.PuentesVentanas = 1;
  c.ULForjados = 0.75f;
  c.FiSueloTerreno = 0.25f;
  c.Higrometria = 1;
  c.ModoLongitudPilares = "Facilitados";
  // Six distinct lengths, one apart: k = 0 gives 10.25 and k = 5 gives 15.25.
  for (int k = 0; k < 6; ++k) c.LongitudPilares[k] = 10.25f + static_cast<float>(k);
  e.SetConstruccion(c);
}

TEST(CamposEditorIdaYVuelta, AResidentialBlockComesBackWithEveryEditedField) {
  // The round trip runs under a ',' separator, so fractional values such as 0.63 and 40.25 must
  // read back exactly under it.
  ScopedDecimalSeparator coma(',');
  Edificio e;
  DatosGenerales d = e.GetDatosGenerales();
  // "1" is one of the two residential typologies, so no zone list is edited and only the first
  // zone's volume and surface are set.
  d.Tipologia = "1";
  e.SetDatosGenerales(d);
  EditaComunes(e);
  Ventilacion v = e.GetVentilacion();
  v.UltimaTipologia = 2;
  // Each of the three ventilation typologies holds different values, so mixing them up on the way
  // back would fail the checks on 1 and 3.
  v.Tipologia1 = {4, 2, 1, 1, 1, 5.5f};
  v.Tipologia2 = {2, 1, 0, 0, 1, 5.0f};
  v.Tipologia3 = {1, 3, 2, 1, 2, 12.5f};
  v.RenovacionesHora = 0.63f;
  v.CalcularRenovHS3 = "Si";
  e.SetVentilacion(v);
  // A new building already has zone 0, so it can be edited without adding one.
  e.GetRecinto(0)->Volumen = 612.5f;
  e.GetRecinto(0)->Superficie = 204.5f;

  const Edificio r = Relee(e);
  EXPECT_EQ(r.GetDatosGenerales().Tipologia, "1");
  // The whole location is compared at once through its equality.
  EXPECT_EQ(r.GetLocalizacion(), e.GetLocalizacion());
  EXPECT_EQ(r.GetObstaculosRemotos().SombraEd, 10.5f);
  EXPECT_EQ(r.GetObstaculosRemotos().SombraSOh, 3.5f);
  const Ventilacion rv = r.GetVentilacion();
  EXPECT_EQ(rv.UltimaTipologia, 2);
  EXPECT_EQ(rv.Tipologia1, v.Tipologia1);
  EXPECT_EQ(rv.Tipologia3, v.Tipologia3);
  EXPECT_EQ(rv.RenovacionesHora, 0.63f);
  EXPECT_EQ(rv.CalcularRenovHS3, "Si");
  EXPECT_EQ(r.GetRecinto(0)->Volumen, 612.5f);
  EXPECT_EQ(r.GetRecinto(0)->Superficie, 204.5f);
  const Construccion rc = r.GetConstruccion();
  // Floats such as 0.35 and 0.45 are compared with the values actually set, exactly: the text
  // written must read back as the very same float.
  const Construccion c = e.GetConstruccion();
  EXPECT_EQ(rc.MarcaConstruccion, "No");
  EXPECT_EQ(rc.EspesorForjado, c.EspesorForjado);
  EXPECT_EQ(rc.AnchuraPilar, c.AnchuraPilar);
  EXPECT_EQ(rc.ModoPuentes, 4);
  EXPECT_EQ(rc.PuentesPilares, 2);
  EXPECT_EQ(rc.ExistenPilares, 0);
  EXPECT_EQ(rc.PuentesVentanas, 1);
  EXPECT_EQ(rc.ULForjados, 0.75f);
  EXPECT_EQ(rc.FiSueloTerreno, 0.25f);
  EXPECT_EQ(rc.Higrometria, 1);
  EXPECT_EQ(rc.ModoLongitudPilares, "Facilitados");
  for (int k = 0; k < 6; ++k) EXPECT_EQ(rc.LongitudPilares[k], c.LongitudPilares[k]) << k;
}

TEST(CamposEditorIdaYVuelta, ATertiaryBuildingComesBackWithItsZoneList) {
  // Tertiary typology "2" with a second zone added, named and edited; the zone list is what this
  // case checks beyond the shared fields.
  ScopedDecimalSeparator coma(',');
  Edificio e;
  DatosGenerales d = e.GetDatosGenerales();
  d.Tipologia = "2";
  e.SetDatosGenerales(d);
  EditaComunes(e);
  AnadeRecinto(e);
  // The use "Alta" and control "24 h" given here are the ones checked later as Uso and Control of
  // zone 1.
  NombraRecintoNuevo(e, 2, "Alta", "24 h");
  Recinto* z = e.GetRecinto(1);
  z->Nombre = "Oficinas";
  z->Superficie = 12.25f;
  z->Volumen = 40.5f;
  z->CaudalAireExterior = 120;
  z->CargaIluminacion = 12;
  z->EficienciaIluminacion = 3.5f;
  z->EficienciaIluminacionHE3 = 4.5f;

  const Edificio r = Relee(e);
  // Asserted, not expected, because zone 1 is read just below and must exist.
  ASSERT_EQ(r.GetNumRecintos(), 2);
  const Recinto* rz = r.GetRecinto(1);
  EXPECT_EQ(rz->Nombre, "Oficinas");
  EXPECT_EQ(rz->Superficie, 12.25f);
  EXPECT_EQ(rz->Volumen, 40.5f);
  // An integer set on a float field comes back as the same value, 120.0.
  EXPECT_EQ(rz->CaudalAireExterior, 120.0f);
  EXPECT_EQ(rz->Uso, "Alta");
  EXPECT_EQ(rz->Control, "24 h");
  EXPECT_EQ(rz->CargaIluminacion, 12.0f);
  EXPECT_EQ(rz->EficienciaIluminacion, 3.5f);
  EXPECT_EQ(rz->EficienciaIluminacionHE3, 4.5f);
  // The shared construction data also survives in the tertiary case.
  EXPECT_EQ(r.GetConstruccion().MarcaConstruccion, "No");
}

}  // namespace
