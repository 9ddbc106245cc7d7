// The certificate a certifier prints in each way of working for each certification kind a project
// file can hold ("Nuevo", "Existente", "Rehabilitado", nothing, another word): the project opened
// from the main window's toolbar, "Resultados" shown (which calculates it) and the certificate
// printed from its print button. A kind other than "Nuevo" or "Existente" is an existing building's,
// as the rating takes it: the open lists it at its line with the "Existente" it takes, the title
// page shows that kind, and the certificate has the report type of that kind, its title, its label
// and its rating tables, all of the scale the rating used (five classes, or seven in the
// existing-buildings modes, which take every building as existing). A house of the labelled format
// and of the older line format, and a tertiary building of three zones printed from its improved
// building. Each certificate is saved under $TALVO_CAPTURAS as Certificado-Tipo-<case>.docx.
#include <algorithm>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "core/platform/text/Cp1252.h"
#include "gui/forms/main/ModosArranque.h"

namespace {

using Textos = std::vector<std::string>;

struct Proyecto {
  const char* Nombre;
  const char* Fixture;
  int Linea;  // the kind's value line
  bool Terciario;
};

class TipoDeCertificadoTest : public RecorridoPrueba {
 protected:
  // The main window started in the modes `modos` (as TALVO_MODOS gives them), with a copy of the
  // project opened whose kind line reads `tipo`.
  TForm1* Abre(const std::string& modos, const Proyecto& p, const std::string& tipo) {
    Programa::Actual().Modos = ModosTrabajo{};  // the choices `modos` names nothing of keep their default
    EXPECT_EQ(LeeModos(modos, Programa::Actual().Modos), "") << modos;
    return AbreCambiado(p.Fixture, {{"Modo trabajo", Utf8ToCp1252(tipo), 0}});
  }

  static bool Tiene(const Textos& t, const std::string& texto) {
    return std::find(t.begin(), t.end(), texto) != t.end();
  }
  // The limit texts beside the label's class bars.
  static Textos Limites(const PlanoEtiqueta& p) {
    Textos t;
    for (const PasoEtiqueta& s : p.Pasos)
      if (s.Clase == PasoEtiqueta::Texto && s.X == 30) t.push_back(s.Valor);
    return t;
  }
  // The label's class text on its arrow ("G 36,6 kgCO2/m2 año").
  static std::string LetraEtiqueta(const PlanoEtiqueta& p) {
    for (const PasoEtiqueta& s : p.Pasos)
      if (s.Clase == PasoEtiqueta::Texto && s.X == 340) return s.Valor;
    return "";
  }
};

TEST_F(TipoDeCertificadoTest, EveryCertificateHasTheReportTypeOfTheKindTheRatingUsed) {
  const Proyecto casa{"Casa", "completo_residencial.txt", 8, false};
  const Proyecto antigua{"Lineas", "reales/vivienda_lineas_v21.txt", 6, false};
  const Proyecto oficina{"Oficina", "completo_terciario.txt", 8, true};
  const struct {
    const char* Modos;
    const Proyecto* Obra;
  } formas[] = {
      {"oficial", &casa},           {"rehabilitacion", &casa},       {"existentes", &casa},
      {"bateria-nuevo", &casa},     {"bateria-existente", &casa},    {"oficial", &antigua},
      {"rehabilitacion", &antigua}, {"oficial,terciario", &oficina}, {"rehabilitacion,terciario", &oficina},
      {"terciario", &oficina}};
  const struct {
    const char* Tipo;
    const char* Nombre;
  } tipos[] = {{"Nuevo", "Nuevo"},
               {"Existente", "Existente"},
               {"Rehabilitado", "Rehabilitado"},
               {"", "Vacio"},
               {"Reformado", "Palabra"}};
  for (const auto& f : formas) {
    std::string claseDeLaForma;  // the kind never changes the scale: one class per way of working
    for (const auto& t : tipos) {
      std::string caso = f.Obra->Nombre + std::string("-") + f.Modos + "-" + t.Nombre;
      std::replace(caso.begin(), caso.end(), ',', '-');
      SCOPED_TRACE(caso);
      TForm1* form = Abre(f.Modos, *f.Obra, t.Tipo);
      ASSERT_NE(form, nullptr);
      const bool existentes = Programa::Actual().Modos.ModoExistentes != 0;
      const bool conocido = std::string(t.Tipo) == "Nuevo" || std::string(t.Tipo) == "Existente";
      const std::string tomado = std::string(t.Tipo) == "Nuevo" && !existentes ? "Nuevo" : "Existente";
      // A kind the program does not know is listed with the one taken; "Nuevo" and "Existente"
      // open without a word about it.
      const std::string listado = "Línea " + std::to_string(f.Obra->Linea) +
                                  ", Modo trabajo: se ha leído \"" + t.Tipo + "\" como \"Existente\".";
      if (conocido) {
        EXPECT_EQ(mensajesApertura.find("Modo trabajo"), std::string::npos) << mensajesApertura;
      } else {
        EXPECT_NE(mensajesApertura.find(listado), std::string::npos) << mensajesApertura;
      }
      EXPECT_EQ(Activo()->GetDatosGenerales().TipoCertificacion, tomado);
      if (form->RGCertificacion->Visible()) {
        EXPECT_EQ(form->RGCertificacion->ItemIndex(), tomado == "Nuevo" ? 0 : 1);
      }
      // The tertiary building is printed from its improved building, made with "Mejorado".
      const int edificio = f.Obra->Terciario ? 1 : 0;
      if (edificio == 1) TestDriver::Click(form->SBDuplicar);

      std::vector<PlanoEtiqueta> etiquetas;
      const Textos c =
          CertificadoDeResultados(form, "Certificado-Tipo-" + caso, edificio == 1 ? 1 : -1, &etiquetas);
      ASSERT_FALSE(c.empty());
      const std::string titulo = tomado == "Nuevo" ? "CERTIFICADO EFICIENCIA ENERGETICA DE PROYECTO"
                                 : edificio == 0   ? "INFORME DE EVALUACION ENERGETICA EDIFICIO EXISTENTE"
                                                   : "INFORME DE EVALUACION ENERGETICA EDIFICIO REHABILITADO";
      EXPECT_EQ(c.front(), titulo);
      // The regulation the paper names is of its kind of building.
      EXPECT_EQ(Tiene(c, "      edificios de nueva construcción"), tomado == "Nuevo");
      EXPECT_EQ(Tiene(c, "      edificios de existentes"), tomado != "Nuevo");
      // One label, with the class of the rating sentence and the limits of every class of the
      // scale: five classes, or seven in the existing-buildings modes.
      const std::string clase = ClaseDelCertificado(c);
      ASSERT_EQ(clase.size() > 3, true) << clase;
      ASSERT_EQ(etiquetas.size(), 1u);
      EXPECT_EQ(LetraEtiqueta(etiquetas[0]).substr(0, 1), clase.substr(0, 1));
      const Textos limites = Limites(etiquetas[0]);
      EXPECT_EQ(limites.size(), existentes ? 7u : 5u) << ::testing::PrintToString(limites);
      if (!existentes) {
        EXPECT_NE(std::string("ABCDE").find(clase[0]), std::string::npos) << clase;
      }
      // The rating tables have a column for each class of that scale.
      EXPECT_TRUE(Tiene(c, "Clase E "));
      EXPECT_EQ(Tiene(c, "Clase F "), existentes);
      EXPECT_EQ(Tiene(c, "Clase G "), existentes);
      if (claseDeLaForma.empty()) claseDeLaForma = clase;
      EXPECT_EQ(clase, claseDeLaForma);
      Application->DestroyForms();
      FunBas = nullptr;
    }
  }
}

}  // namespace
