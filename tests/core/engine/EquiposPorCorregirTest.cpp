// What the user must correct on the "Equipos" page (HayEquiposPorCorregir), on the fixture projects
// as a user opens them: each kind the open's box or "Resultados" sends the user there for, and
// nothing in the projects as they are. In the HE1-only mode, which calculates no equipment and has
// no such page, the open's box sends nobody there. Skipped when the build made no database.
#include <gtest/gtest.h>

#include <string>

#include "core/engine/Calificable.h"
#include "core/engine/ConBaseDatos.h"
#include "core/engine/DominioEquipos.h"
#include "core/engine/OficinaPorCorregir.h"
#include "core/engine/ProyectoCalculado.h"
#include "core/model/Edificio.h"

using proyecto_calculado::ProyectoCalculado;

namespace {

class EquiposPorCorregir : public ConBaseDatos {};

bool Contiene(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

// The boxes the open showed, one after the other.
std::string Caja(const ProyectoCalculado& p) {
  std::string texto;
  for (const ShownMessage& m : p.Mensajes()) texto += m.text + "\n";
  return texto;
}

}  // namespace

TEST_F(EquiposPorCorregir, NothingInTheProjectsAsTheyAre) {
  for (const char* fixture : {oficina_por_corregir::kOficina, "completo_residencial.txt",
                              "reales/terciario_etiquetas.txt", "reales/vivienda_etiquetas.txt"}) {
    SCOPED_TRACE(fixture);
    ProyectoCalculado p(fixture);
    ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
    EXPECT_FALSE(HayEquiposPorCorregir(p.Edif()));
    EXPECT_FALSE(Contiene(Caja(p), "\"Equipos\"")) << Caja(p);
  }
  // A building without any service (a new one) has nothing to correct there: it lacks hot water,
  // which the tertiary mode's "Sistemas" window sends the user to add on that page.
  EXPECT_FALSE(HayEquiposPorCorregir(Edificio{}));
}

// Each kind is to be corrected on "Equipos", and the open's box or the reason the building is not
// rated says so: that page is the one the tertiary mode offers then.
TEST_F(EquiposPorCorregir, EachKindTheMessagesSendTheUserToEquiposFor) {
  for (const oficina_por_corregir::Caso& c : oficina_por_corregir::Casos()) {
    SCOPED_TRACE(c.que);
    ProyectoCalculado p(oficina_por_corregir::kOficina, c.cambios);
    ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
    ASSERT_EQ(p.CambiosHechos(), static_cast<int>(c.cambios.size()));
    EXPECT_TRUE(HayEquiposPorCorregir(p.Edif()));
    const std::string caja = Caja(p), motivo = MotivoSinCalificacion(p.Edif(), p.Base());
    EXPECT_TRUE(Contiene(caja, c.dice)) << caja;
    EXPECT_TRUE(Contiene(caja, "la página \"Equipos\"") || Contiene(motivo, "la página \"Equipos\""))
        << caja << motivo;
  }
}

// The HE1-only mode checks the envelope's demand: it neither calculates the equipment nor rates the
// building, and has neither the "Equipos" page nor a save. Its open lists no record to correct
// there (the values it replaced it still lists); the records stay as read.
TEST_F(EquiposPorCorregir, TheHE1OnlyModesOpenSendsNobodyToEquipos) {
  ModosTrabajo soloHE1;
  soloHE1.RGHE1 = 4;
  for (const oficina_por_corregir::Caso& c : oficina_por_corregir::Casos()) {
    SCOPED_TRACE(c.que);
    ProyectoCalculado p(oficina_por_corregir::kOficina, c.cambios, soloHE1);
    ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
    EXPECT_FALSE(Contiene(Caja(p), "Equipos")) << Caja(p);
    EXPECT_TRUE(HayEquiposPorCorregir(p.Edif()));
  }
  ProyectoCalculado antiguo(oficina_por_corregir::kOficina, oficina_por_corregir::ConFrio("2,5", "1"),
                            soloHE1);
  EXPECT_TRUE(Contiene(Caja(antiguo), "GasNatural")) << "the older code read is still listed";
}
