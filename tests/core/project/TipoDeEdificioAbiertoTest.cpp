// The open gives the main window the kind of the building it read, whichever generation the file
// is of: a labelled file states it, the older table and line files (and the 2.2 labelled one) do
// not, and the kind of their building's typology is taken. Every project fixture that opens leaves
// the residential or tertiary mode of the building shown, from either mode.
#include <gtest/gtest.h>

#include <string>

#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/ModosTrabajo.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/ProyectoPruebas.h"

namespace {

TEST(TipoDeEdificioAbierto, EveryFixtureLeavesTheModeOfTheBuildingShown) {
  ScopedDecimalSeparator coma(',');
  int abiertos = 0, terciarios = 0, sinTipoEscrito = 0;
  for (const std::string& nombre : pruebas::FixturesDeProyecto()) {
    for (const int antes : {0, 1}) {
      SCOPED_TRACE(nombre + (antes == 1 ? " (terciario)" : " (residencial)"));
      ModosTrabajo modos;
      modos.RGTipoEdificioRT = antes;
      modos.AplicarSelectores();
      std::string version;
      TDate fecha;
      ContextoApertura contexto{modos, false, version, fecha, ContextoCalculo{.Modos = &modos}};
      GestorEdifActivo gestor;
      gestor.NewEdificio();
      ScopedMessageRecorder mensajes;
      const ResultadoApertura r = AbreProyecto(pruebas::Fixture(nombre), gestor, contexto);
      if (!r.Abierto) continue;
      ++abiertos;
      const bool terciario = gestor.m_activo->GetDatosGenerales().Tipologia == "2";
      terciarios += terciario;
      EXPECT_EQ(r.ItemTipoEdificio, terciario ? 1 : 0);
      EXPECT_EQ(modos.RGTipoEdificioRT, terciario ? 1 : 0);
      EXPECT_EQ(modos.EsTerciario, terciario ? 1 : 0);
      EXPECT_EQ(modos.EsResidencial, terciario ? 0 : 1);
      // Only the labelled format's files state a kind for the window.
      if (!pruebas::LeeBytes(pruebas::Fixture(nombre)).starts_with("*[S] Version\r\nTALVO v2.0"))
        ++sinTipoEscrito;
    }
  }
  // Both kinds, and files that state none, of both kinds among them.
  EXPECT_GT(abiertos, 100);
  EXPECT_GT(terciarios, 8);
  EXPECT_GT(sinTipoEscrito, 50);
}

}  // namespace
