// Every field the openings page edits comes back from a save and reopen: the group's values,
// each opening's zone, and the obstacles and separation of each column.
#include <gtest/gtest.h>

#include "core/editor/RecintosEdificio.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/platform/text/Files.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/LectorEtiquetas.h"

namespace {

TEST(HuecosIdaYVuelta, EveryGroupFieldZonesObstaclesAndSeparationsComeBack) {
  // Writing and reading run under a comma decimal separator for this test's scope, so the float
  // fields must come back without depending on '.'.
  ScopedDecimalSeparator coma(',');
  Edificio e;
  DatosGenerales d = e.GetDatosGenerales();
  d.Tipologia = "2";
  e.SetDatosGenerales(d);
  // Two added zones give three in all, at indices 0 to 2.
  AnadeRecinto(e);
  AnadeRecinto(e);
  Huecos* g = e.GetHuecos(0);
  g->Nombre = "Fachada sur";
  g->Ancho = 1.25f;
  g->Alto = 1.5f;
  g->TipoHueco = 0;
  g->DistanciaAlero = 0.3f;
  g->LongitudAlero = 0.8f;
  g->Retranqueo = 0.15f;
  g->IndiceTipoCristal = 3;
  g->IndiceCristal = 17;
  g->IndiceMarco = 6;
  g->IndiceJunta = 2;
  g->IndiceSombraFija = 9;
  g->UCristal = 1.8f;
  g->FSCristal = 0.7f;
  g->UMarco = 1.8f;
  g->FraccionMarco = 25;
  g->MultFSVerano = 0.5f;
  g->MultFSInvierno = 0.75f;
  g->MultUVerano = 0.9f;
  g->MultUInvierno = 0.8f;
  g->Permeabilidad = 246;
  g->CajaPersiana = 0;
  g->TipoUCaja = 3;
  g->UCaja = 1.1f;
  g->TipoVinfCaja = 2;
  g->VinfCaja = 2;
  g->AlturaCaja = 0.3f;
  ColumnaHuecos* s = g->GetColumna(3);
  // Zones are out of order (0, 2, 1), so the read must keep each opening's own zone rather than a
  // sorted one.
  s->AddHuecos(1, e.GetRecinto(0));
  s->AddHuecos(1, e.GetRecinto(2));
  s->AddHuecos(1, e.GetRecinto(1));
  // All three obstacle slots and the separation get distinct values, so a swapped field would
  // show.
  s->AlturaObstaculo[0] = 1.5f;
  s->AlturaObstaculo[1] = 2.5f;
  s->AlturaObstaculo[2] = 3.5f;
  s->DistanciaObstaculo[0] = 4.5f;
  s->DistanciaObstaculo[1] = 5.5f;
  s->DistanciaObstaculo[2] = 6.5f;
  s->Separacion = 3.25f;
  // A second group joins the building, with openings in columns 7 and 1 and its own separation in
  // column 1.
  Huecos* l = new Huecos(&e);
  l->Nombre = "Claraboyas";
  l->TipoHueco = 2;
  l->GetColumna(7)->AddHuecos(2, e.GetRecinto(1));
  l->GetColumna(1)->AddHuecos(1, e.GetRecinto(2));
  l->GetColumna(1)->Separacion = 4;

  Edificio leido;
  // The project is written with a fixed date, split into lines and read into a fresh building; on
  // failure the result gives the line and the reason.
  const ResultadoLectura r = LeeEtiquetas(SplitTextLines(EscribeProyecto(e, TDate{2024, 3, 15})),
                                          GeneracionEtiquetas::Actual, leido);
  ASSERT_TRUE(r.Correcto) << "línea " << r.Linea << ": " << r.Motivo;
  ASSERT_EQ(leido.GetNumHuecos(), 2);
  for (int i = 0; i < 2; ++i) {
    const Huecos& a = *e.GetHuecos(i);
    const Huecos& b = *leido.GetHuecos(i);
    EXPECT_EQ(b.Nombre, a.Nombre);
    EXPECT_EQ(b.TipoHueco, a.TipoHueco);
    EXPECT_EQ(b.IndiceTipoCristal, a.IndiceTipoCristal);
    EXPECT_EQ(b.IndiceCristal, a.IndiceCristal);
    EXPECT_EQ(b.IndiceMarco, a.IndiceMarco);
    EXPECT_EQ(b.IndiceJunta, a.IndiceJunta);
    EXPECT_EQ(b.IndiceSombraFija, a.IndiceSombraFija);
    EXPECT_EQ(b.CajaPersiana, a.CajaPersiana);
    EXPECT_EQ(b.TipoUCaja, a.TipoUCaja);
    EXPECT_EQ(b.TipoVinfCaja, a.TipoVinfCaja);
    // Pointers to members let one loop compare every float field; a float field left out of this
    // list is not checked.
    for (float DatosHuecos::*campo :
         {&DatosHuecos::Ancho, &DatosHuecos::Alto, &DatosHuecos::DistanciaAlero, &DatosHuecos::LongitudAlero,
          &DatosHuecos::Retranqueo, &DatosHuecos::UCristal, &DatosHuecos::FSCristal, &DatosHuecos::UMarco,
          &DatosHuecos::FraccionMarco, &DatosHuecos::MultFSVerano, &DatosHuecos::MultFSInvierno,
          &DatosHuecos::MultUVerano, &DatosHuecos::MultUInvierno, &DatosHuecos::Permeabilidad,
          &DatosHuecos::UCaja, &DatosHuecos::VinfCaja, &DatosHuecos::AlturaCaja})
      EXPECT_FLOAT_EQ(b.*campo, a.*campo) << a.Nombre;
    // Every column is compared, empty ones included, so counts of zero must also come back.
    for (int k = 0; k < Huecos::kNumColumnas; ++k) {
      const ColumnaHuecos& ca = *a.GetColumna(k);
      const ColumnaHuecos& cb = *b.GetColumna(k);
      ASSERT_EQ(cb.GetNumHuecos(), ca.GetNumHuecos()) << a.Nombre << " " << k;
      for (int j = 0; j < ca.GetNumHuecos(); ++j)
        EXPECT_EQ(leido.IndexOfRecinto(cb.GetRecinto(j)), e.IndexOfRecinto(ca.GetRecinto(j)))
            << k << " " << j;
      EXPECT_FLOAT_EQ(cb.Separacion, ca.Separacion) << a.Nombre << " " << k;
      for (int o = 0; o < 3; ++o) {
        EXPECT_FLOAT_EQ(cb.AlturaObstaculo[o], ca.AlturaObstaculo[o]) << k << " " << o;
        EXPECT_FLOAT_EQ(cb.DistanciaObstaculo[o], ca.DistanciaObstaculo[o]) << k << " " << o;
      }
    }
  }
}

}  // namespace
