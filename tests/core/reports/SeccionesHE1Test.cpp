// Sections 1 to 3 of the HE1 reports: which party blocks and lines are typed, the condensation and
// global-data branches, the thermal-bridge option lines and the pillar lengths, the group headings
// and the gauge steps of section 3, and what the two reports word differently.
#include "core/reports/SeccionesHE1.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ImpresorPrueba.h"
#include "core/reports/SeccionesComunes.h"

namespace {

class SeccionesHE1Test : public informes_prueba::InformeTest {
 protected:
  Edificio& Activo() { return *gestor.m_activo; }
  // Every paragraph of the document, the empty ones included.
  std::vector<std::string> Parrafos() {
    std::vector<std::string> v;
    for (const auto& b : impresor.Documento()->Bloques()) {
      if (const auto* p = std::get_if<documento::Parrafo>(&b)) {
        std::string s;
        for (const auto& e : p->Elementos)
          if (const auto* t = std::get_if<documento::Texto>(&e)) s += t->Valor;
        v.push_back(s);
      }
    }
    if (!v.empty() && v.back().empty()) v.pop_back();  // the open paragraph at the selection
    return v;
  }
  std::vector<std::string> Seccion1(const DatosGenerales& g) {
    Activo().SetDatosGenerales(g);
    impresor.OpenWord();
    WriteSeccion1HE1(impresor, CopiasInformeHE1(Activo()));
    return Parrafos();
  }
};

const std::string k12 = "            ";

TEST_F(SeccionesHE1Test, Section1TypesTheBlocksThatHaveTextAndTheLinesWhoseFieldsAreFilled) {
  struct Caso {
    const char* Nombre;
    std::function<void(DatosGenerales&)> Rellena;
    std::vector<std::string> Esperado;
  };
  const std::vector<std::string> cierre = {"Fecha: 12/12/2026", "", ""};
  auto con = [&](std::vector<std::string> bloque) {
    std::vector<std::string> v = {"1.     Identificación del edificio", " "};
    v.insert(v.end(), bloque.begin(), bloque.end());
    v.insert(v.end(), cierre.begin(), cierre.end());
    return v;
  };
  const Caso casos[] = {
      {"nothing filled", [](DatosGenerales&) {}, con({})},
      {"a promoter's postcode alone", [](DatosGenerales& g) { g.PromotorCP = "46002"; }, con({})},
      {"a promoter's street number alone", [](DatosGenerales& g) { g.PromotorN = "7"; }, con({})},
      {"a designer's postcode alone", [](DatosGenerales& g) { g.ProyectistaCP = "46002"; }, con({})},
      {"the building's staircase alone", [](DatosGenerales& g) { g.EdifEsc = "B"; },
       con({"    Datos del edificio:", " "})},
      {"the building's address and staircase",
       [](DatosGenerales& g) {
         g.EdifDireccion = "Calle Mayor";
         g.EdifEsc = "B";
       },
       con({"    Datos del edificio:", k12 + "Dirección: Calle Mayor   N:    Esc.:B", " "})},
      {"an owner's mobile alone", [](DatosGenerales& g) { g.PropietarioMovil = "611"; },
       con({"    Datos del propietario:", k12 + "Teléfono:    Movil: 611   Fax: ", " "})},
      {"a promoter's address without number and name without surnames",
       [](DatosGenerales& g) {
         g.PromotorDireccion = "Plaza 1";
         g.PromotorNombre = "Juan";
       },
       con({"    Datos del promotor:", k12 + "Apellidos:  , Juan", k12 + "Dirección: Plaza 1   N: ", " "})},
      {"a representative's province and telephone",
       [](DatosGenerales& g) {
         g.RepresentanteProvincia = "SORIA";
         g.RepresentanteTelefono = "975";
       },
       con({"    Datos del representante:", k12 + "Localidad:   CP:    Provincia: SORIA",
            k12 + "Teléfono: 975", " "})},
      {"a contact person's name and telephone",
       [](DatosGenerales& g) {
         g.ContactoNombre = "Luis";
         g.ContactoTelefono = "963";
       },
       con({"    Datos de la persona de contacto:", k12 + "Apellidos: Luis",
            k12 + "Teléfono: 963   Movil: ", " "})},
      {"a certifier's qualification and membership number",
       [](DatosGenerales& g) {
         g.CertificadorNColegiado = "88";
         g.CertificadorTitulacion = "Ingeniero";
         g.CertificadorDireccion = "Calle Sol";
         g.CertificadorEmpresa = "Ingenia";
         g.Certificadoremail = "a@b.es";
         g.CertificadorNIF = "1X";
       },
       con({"    Datos del certificador:", k12 + "Empresa: Ingenia", k12 + "Dirección: Calle Sol",
            k12 + "NIF: 1X", k12 + "e-mail: a@b.es", k12 + "Colegio profesional:    NºColegidado: 88",
            k12 + "Profesión: Ingeniero", " "})},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Nombre);
    DatosGenerales g;
    g.Tipologia = "0";
    g.Fecha = "12/12/2026";
    c.Rellena(g);
    EXPECT_EQ(Seccion1(g), c.Esperado);
  }
}

TEST_F(SeccionesHE1Test, Section1ClosingLinesNameTheFileTheCompanyAndTheAuthor) {
  DatosGenerales g;
  g.NumExpedientePKN = "PK-1";
  g.Fecha = "";
  g.ProyectistaApellidos = "García";
  const std::vector<std::string> esperado = {"1.     Identificación del edificio",
                                             " ",
                                             "    Datos del proyectista:",
                                             k12 + "Apellidos: García , ",
                                             " ",
                                             "NºExpediente PKN: PK-1",
                                             "Fecha: ",
                                             "",
                                             "Autor: García",
                                             ""};
  EXPECT_EQ(Seccion1(g), esperado);
}

TEST_F(SeccionesHE1Test, Section1WithoutBlocksTypesTheDateInTheHeadingFont) {
  DatosGenerales g;
  g.Fecha = "01/02/2027";
  Seccion1(g);
  EXPECT_EQ(Transcripcion(),
            "@ TimesRoman 12 negrita subrayado2 color0\n"
            "¶ \"1.     Identificación del edificio\"\n"
            "¶ \" \"\n"
            "¶ \"Fecha: 01/02/2027\"\n"
            "¶\n"
            "¶\n");
}

}  // namespace
