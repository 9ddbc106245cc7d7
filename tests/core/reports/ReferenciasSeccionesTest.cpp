// Golden transcripts of the building description (section 4) and the rating tables of two
// buildings that use them: a terraced house (roofs horizontal, inclined and under an attic; walls
// exterior, to a non-habitable space, against the ground and party; floors on the ground, over a
// crawl space and partition; a window group and a skylight group; a hot-water and a heating
// service) and a flat of an existing block, which takes the branches the house does not. Each file
// holds one stretch of the certificate, so that a change in another section leaves it alone.
#include <utility>

#include "ImpresorPrueba.h"

namespace {

using informes_prueba::InformeTest;

// A flat of an existing block in Burgos (E1, heating rated only): a second horizontal roof type,
// a party roof and an interior roof, shaded north walls of type 2, a wall to a non-habitable
// space of set 2, an interior wall partition, an exterior floor, a floor over a non-habitable
// space, a ground floor of case 2, a window group of an existing building and a door group,
// services of hot water and heating, cooling, and one of no known kind.
// U-values of the flat's compositions by slot; its calculation found the same.
const std::pair<int, float> kUPiso[] = {{16, 2.2f}, {23, 0.9f}, {25, 1.75f}, {1, 1.4f},
                                        {13, 1.8f}, {14, 1.1f}, {9, 2.05f},  {34, 0.6f},
                                        {36, 1.3f}, {37, 2.6f}, {32, 0.8f}};

void Piso(Edificio& e) {
  DatosGenerales g = e.GetDatosGenerales();
  g.Tipologia = "1";
  g.TipoCertificacion = "Existente";
  g.AporteSolar = 0;
  e.SetDatosGenerales(g);
  Localizacion l = e.GetLocalizacion();
  l.ZonaClimatica = "E1";
  e.SetLocalizacion(l);
  Recinto& z = *e.GetRecinto(0);
  z.Superficie = 75;
  z.ACUBIERTAH12 = 70.25f;
  z.ACUBIERTAH22 = 12;
  z.ACUBIERTAADI = 5.5f;
  z.AMURON2 = 18;
  z.AMUROSO2 = 9.75f;
  z.AMUROSO2Var = 0.75f;
  z.AMUROOL12 = 0;
  z.AMUROOL32 = 22;
  z.ASUELOEX1 = 4;
  z.ASUELOOL1 = 20;
  z.ASUELOOL3 = 26.5f;
  z.ASUELOTE12 = 60;
  z.PerimetroSueloTerreno2 = 31;
  Construccion o = e.GetConstruccion();
  o.OrientacionOtroLocal2 = 1;
  o.RenovOtroLocal2 = 4;
  o.RenovSueloOtroLocal1 = 0;
  o.ProfundidadSueloTerreno2 = 1.2f;
  o.AislamientoSueloTerreno2 = "SinAislamiento";
  e.SetConstruccion(o);
  for (const auto& [slot, u] : kUPiso) {
    e.GetComposicion(slot)->U = u;
  }
  while (e.GetNumHuecos() > 0) e.DeleteHuecos(0);
  auto* ventanas = new Huecos(&e);
  ventanas->Alto = 1.5f;
  ventanas->Ancho = 1.1f;
  ventanas->IndiceTipoCristal = 0;
  ventanas->IndiceCristal = 0;
  ventanas->IndiceMarco = 3;
  ventanas->IndiceJunta = 3;
  ventanas->IndiceSombraFija = 0;
  ColumnaHuecos& oeste = *ventanas->GetColumna(1);
  oeste.AddHuecos(3, &z);
  oeste.Separacion = 3.1f;
  oeste.AlturaObstaculo[0] = 9.5f;
  oeste.DistanciaObstaculo[0] = 15;
  ventanas->GetColumna(0)->AddHuecos(1, &z);
  e.AddHuecos(ventanas);
  auto* puerta = new Huecos(&e);
  puerta->TipoHueco = 1;
  puerta->Alto = 2.1f;
  puerta->Ancho = 0.9f;
  puerta->UCristal = 2.5f;
  puerta->FSCristal = 0;
  puerta->FraccionMarco = 100;
  puerta->IndiceTipoCristal = 6;
  puerta->IndiceJunta = 0;
  puerta->Permeabilidad = 60;
  puerta->IndiceSombraFija = -1;
  puerta->GetColumna(0)->AddHuecos(1, &z);
  e.AddHuecos(puerta);

  Instalaciones mixta;
  mixta.Mixto = "Si";
  mixta.TipoCaldera = "Condensacion";
  mixta.CombustibleCaldera = "Gasoleo";
  mixta.PotCalorNMixto = 28;
  mixta.RendNMixto = 103.5f;
  mixta.TempImpulsionACS = 60;
  mixta.TempImpulsionCalefaccion = 70;
  mixta.Acumulador = "No";
  mixta.NumEquiposMixto = 2;
  auto* caldera = new SistemaResidencial("Caldera mixta", 75, 75, 0, "ACS+Calefaccion");
  caldera->AddInstalaciones(mixta);
  e.AddSistemaResidencial(caldera);
  e.AddSistemaResidencial(new SistemaResidencial("Ventilación", 75, 0, 0, "Ventilacion"));
  Instalaciones frio;
  frio.Unizona = "Si";
  frio.RendCte = "Si";
  frio.CombustibleRendCteRefrig = "Electricidad";
  frio.RendRefrigeracion = 2.25f;
  frio.NumEquiposRefrigeracion = 1;
  auto* split = new SistemaResidencial("Split", 0, 0, 30, "Refrigeracion");
  split->AddInstalaciones(frio);
  e.AddSistemaResidencial(split);
}

// Its calculation's summary: the U-values by slot, set 2's b, the ground floor and the rating.
BaseCalculo ResumenPiso() {
  BaseCalculo b;
  for (const auto& [slot, u] : kUPiso) {
    b.UComposicion(slot) = u;
  }
  b.bMuroOtro7 = 0.94f;
  b.UEqMuroOtro7 = 1.692f;
  b.bSueloVent1 = 0.66f;
  b.UEqSueloVent1 = 0.858f;
  b.BPSueloTerr2 = 3.87f;
  b.RaSueloTerr2 = 0.35f;
  b.UEqSueloTerr2 = 0.42f;
  b.ContribucionSolarMinima = 30;
  for (int i = 0; i < 6; ++i) {
    for (int f = 0; f < 4; ++f)
      b.LimiteClase(f, i) = 8.0f * static_cast<float>(i + 1) * static_cast<float>(f + 1);
  }
  b.LetraDemandaCalef = "E";
  b.LetraEmisionesCalef = "F";
  b.LetraEmisionesACS = "D";
  b.LetraEmisionesTotales = "E";
  b.DemandaCalef[0] = 141.06f;
  b.DemandaRefrig[0] = 3;  // not rated in E1
  b.DemandaACS[0] = 16.1f;  // net of the solar share
  b.DemandaACSAnual = 23.7f;
  b.EmisionesCalef[0] = 44.44f;
  b.EmisionesACS[0] = 5.05f;
  b.EmisionesTotales = 49.5f;
  return b;
}

class ReferenciasSeccionesTest : public InformeTest {
 protected:
  // The lines of the transcript from the one that holds `desde` (with the font line before it, if
  // any) up to the one before the line that holds `hasta` (to the end when `hasta` is empty).
  std::string Tramo(const std::string& desde, const std::string& hasta) {
    const std::string t = Transcripcion();
    const size_t i = t.find(desde);
    EXPECT_NE(i, std::string::npos) << desde;
    const size_t j = hasta.empty() ? t.size() : t.find(hasta, i);
    EXPECT_NE(j, std::string::npos) << hasta;
    if (i == std::string::npos || j == std::string::npos) return "";
    size_t inicio = t.rfind('\n', i) + 1;
    // The font line in force, when it stands right before.
    if (inicio > 0) {
      const size_t anterior =
          t.rfind('\n', inicio - 2) == std::string::npos ? 0 : t.rfind('\n', inicio - 2) + 1;
      if (t.compare(anterior, 2, "@ ") == 0) inicio = anterior;
    }
    const size_t fin = hasta.empty() ? t.size() : t.rfind('\n', j) + 1;
    return t.substr(inicio, fin - inicio);
  }
};

TEST_F(ReferenciasSeccionesTest, DescriptionOfTheTerracedHouse) {
  informes_prueba::Adosada(*gestor.m_activo);
  Resume(gestor.m_activo, informes_prueba::ResumenAdosada());
  ASSERT_TRUE(impresor.WriteInformeCertificado());
  ComparaTramoConReferencia("adosada-Descripcion",
                            Tramo("\"4.     Descripción", "\"5.     Calificación de eficiencia"));
}

TEST_F(ReferenciasSeccionesTest, RatingTablesOfTheTerracedHouse) {
  informes_prueba::Adosada(*gestor.m_activo);
  Resume(gestor.m_activo, informes_prueba::ResumenAdosada());
  ASSERT_TRUE(impresor.WriteInformeCertificado());
  ComparaTramoConReferencia("adosada-Calificacion",
                            Tramo("\"Análisis detallado de Resultados", "TALVO es un Documento"));
}

TEST_F(ReferenciasSeccionesTest, DescriptionAndRatingOfAFlatOfAnExistingBlock) {
  Piso(*gestor.m_activo);
  Resume(gestor.m_activo, ResumenPiso());
  Tipo("Existente");
  ASSERT_TRUE(impresor.WriteInformeCertificado());
  ComparaTramoConReferencia("piso-Descripcion",
                            Tramo("\"4.     Descripción", "\"5.     Calificación de eficiencia"));
  // An existing building's report ends after the tables.
  ComparaTramoConReferencia("piso-Calificacion", Tramo("\"Análisis detallado de Resultados", ""));
}

}  // namespace
