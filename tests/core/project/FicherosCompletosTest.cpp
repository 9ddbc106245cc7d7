// The whole files the writer makes for the test projects, kept under tests/fixtures/proyectos/:
// any change of the format shows here line by line. (They also seed the reader's fuzz target.)
// Set TALVO_REGENERA_FIXTURES=1 to write them anew after an intended change.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/platform/text/Files.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/ProyectoPruebas.h"

namespace {

void ComparaConFixture(const std::string& nombre, const std::string& escrito) {
  const std::string ruta = pruebas::Fixture(nombre);
  if (std::getenv("TALVO_REGENERA_FIXTURES") != nullptr) pruebas::EscribeBytes(ruta, escrito);
  const std::string esperado = pruebas::LeeBytes(ruta);
  ASSERT_FALSE(esperado.empty()) << ruta;
  if (esperado == escrito) return;
  const std::vector<std::string> a = SplitTextLines(esperado);
  const std::vector<std::string> b = SplitTextLines(escrito);
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  ADD_FAILURE() << nombre << ", línea " << i + 1 << ": se esperaba \"" << (i < a.size() ? a[i] : "(fin)")
                << "\" y se ha escrito \"" << (i < b.size() ? b[i] : "(fin)") << "\"";
}

TEST(FicherosCompletos, WriterOutputOfTheTestProjectsIsUnchanged) {
  ScopedDecimalSeparator s(',');
  ComparaConFixture("completo_residencial.txt", EscribeProyecto(*pruebas::Residencial(), pruebas::Fecha()));
  ComparaConFixture("completo_terciario.txt", EscribeProyecto(*pruebas::Terciario(3, 2), pruebas::Fecha()));
}

}  // namespace
