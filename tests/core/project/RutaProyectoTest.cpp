// The project file a project remembers: the one it was saved to or opened from, none for a new
// project, and the earlier one when an open fails.
#include <gtest/gtest.h>

#include <string>

#include "core/model/GestorEdifActivo.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/GuardarProyecto.h"
#include "core/project/ProyectoPruebas.h"

namespace {

TEST(RutaProyecto, SavedOpenedNewAndAFailedOpen) {
  ScopedDecimalSeparator separador{','};
  ScopedMessageRecorder mensajes;
  pruebas::CarpetaTemporal carpeta;
  ModosTrabajo modos;
  std::string version;
  TDate fecha{2000, 1, 1};
  ContextoApertura contexto{modos, false, version, fecha, ContextoCalculo{.Modos = &modos}};

  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  EXPECT_EQ(gestor.RutaProyecto, "") << "never saved";
  // The chosen name without its extension names the base file.
  ASSERT_EQ(GuardaProyecto(gestor, carpeta / "casa", pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  EXPECT_EQ(gestor.RutaProyecto, carpeta / "casa.txt");

  GestorEdifActivo otro;
  otro.NewEdificio();
  ASSERT_TRUE(AbreProyecto(carpeta / "casa.txt", otro, contexto).Abierto);
  EXPECT_EQ(otro.RutaProyecto, carpeta / "casa.txt");
  EXPECT_FALSE(AbreProyecto(carpeta / "no_existe.txt", otro, contexto).Abierto);
  EXPECT_EQ(otro.RutaProyecto, carpeta / "casa.txt") << "the open project is still the one read";

  otro.NewEdificioKeepLocalizacion();
  EXPECT_EQ(otro.RutaProyecto, "") << "a new project";
}

}  // namespace
