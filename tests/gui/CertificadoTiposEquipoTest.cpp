// A hand-edited kind line as the certifier meets it: the house's ducted cooling unit written with
// the heat pump's kind line, and its water radiators' line naming the electric radiators too. The
// project opened from the main window's toolbar lists the line with the kind taken, the one the
// calculation counts; "Equipos" shows that kind; the certificate printed from "Resultados" names
// it with its units; "Guardar" writes it, and the saved project opens without a word about it and
// rates the same. Each certificate is saved under $TALVO_CAPTURAS as
// Certificado-TipoEquipo-<case>.docx, each "Equipos" page as Equipos-TipoEquipo-<case>.png.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "core/project/EtiquetasProyecto.h"
#include "core/reports/ImpresorPrueba.h"
#include "gui/forms/reports/UImpresor.h"
#include "gui/forms/systems/UEquipos.h"

namespace {

using Textos = std::vector<std::string>;

class CertificadoTiposEquipoTest : public RecorridoPrueba {
 protected:
  // "Equipos" with the record named `equipo` selected: which of the kind buttons `botones` of its
  // service's panel it shows marked; the page saved as `nombre`.png.
  Textos TiposMarcados(TForm1* form, const std::string& equipo, const Textos& botones,
                       const std::string& nombre) {
    Textos marcados;
    En<TTEquipos>(
        "Equipos",
        [&](TTEquipos& f) {
          TTreeNodes& nodos = f.LVSistemas->Items();
          for (int i = 0; i < nodos.Count(); ++i) {
            if (nodos[i]->Text().find(equipo) == std::string::npos) continue;
            TestDriver::ClickNode(f.LVSistemas, nodos[i]);
            break;
          }
          for (const std::string& boton : botones) {
            auto* b = f.Control<TRadioButton>(boton);
            if (b != nullptr && b->Checked()) marcados.push_back(boton);
          }
          Captura(&f, nombre);
          TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSEquipos); });
    return marcados;
  }
};

TEST_F(CertificadoTiposEquipoTest, TheCertificateAndTheSaveNameTheKindTheRatingCounts) {
  const std::string refrigeracion = TextoEtiqueta(Et::TipoEquiposRefrigeracion);
  const std::string calefaccion = TextoEtiqueta(Et::TipoEquiposCalefaccion);
  const std::string ambos = TextoEtiqueta(Et::TipoEquiposCalefRefrig);
  const struct {
    const char* Nombre;
    std::string Antes, Despues;  // the kind line's bytes, label and value
    const char* Listado;
    const char* Equipo;    // the record's name
    Textos Botones;        // the kind buttons of its service's panel
    const char* Boton;     // the one "Equipos" marks
    const char* Servicio;  // the certificate's header of its service
    Textos Unidades;
  } casos[] = {
      {"ConductosBC",
       refrigeracion + "\r\nMultizona Conductos Solo Frio\r\n",
       ambos + "\r\nMultizona Conductos BC\r\n",
       "Línea 1674, tipo de equipos: se ha leído \"Multizona Conductos BC\" y se toma \"Multizona Conductos "
       "Solo "
       "Frio\", el tipo que cuenta el cálculo en un servicio de refrigeración.",
       "Conductos",
       {"CBUnizonaDesRefri", "CBUnizonaRefri", "CBConductosRefri", "CBExpDirectaRefri"},
       "CBConductosRefri",
       "    Servicio Refrigeración: Refrigeración",
       {"                1 Equipo unizona sólo frio",
        "                2 Equipos multizona conductos sólo frio",
        "                3 Equipos multizona expansión directa sólo frio",
        "                4 Equipos rendimiento estacional de Electricidad"}},
      {"RadiadoresYElectricos",
       calefaccion + "\r\nMultizona Radiadores agua\r\n",
       calefaccion + "\r\nMultizona Radiadores agua/Unizona Radiadores electricos\r\n",
       "Línea 1602, tipo de equipos: se ha leído \"Multizona Radiadores agua/Unizona Radiad...\" y se toma "
       "\"Multizona Radiadores agua\", el tipo que cuenta el cálculo en un servicio de calefacción.",
       "Radiadores",
       {"CBRadiadoresCale", "CBUnizonaElectricoCale", "CBUnizonaDescCale"},
       "CBRadiadoresCale",
       "    Servicio Calefacción: Calefacción",
       {"                1 Caldera de Baja temperatura de Gasoleo", "                3 Radiadores eléctricos",
        "                1 Equipo rendimiento estacional de Biomasa"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Nombre);
    std::string bytes = BytesDeFixture("completo_residencial.txt");
    const size_t donde = bytes.find(c.Antes);
    ASSERT_NE(donde, std::string::npos);
    bytes.replace(donde, c.Antes.size(), c.Despues);
    const std::filesystem::path copia = carpeta_ / (std::string(c.Nombre) + ".txt");
    std::ofstream(copia, std::ios::binary) << bytes;

    TForm1* form = AbreArchivo(copia);
    ASSERT_NE(form, nullptr);
    EXPECT_NE(mensajesApertura.find(c.Listado), std::string::npos) << mensajesApertura;
    EXPECT_EQ(TiposMarcados(form, c.Equipo, c.Botones, std::string("Equipos-TipoEquipo-") + c.Nombre),
              Textos{c.Boton});
    const Textos leido = CertificadoDeResultados(form, std::string("Certificado-TipoEquipo-") + c.Nombre);
    EXPECT_EQ(informes_prueba::LineasDeUnidades(leido, c.Servicio), c.Unidades);

    // Saved from the toolbar and opened again: nothing to say of the kind, the same paper and
    // rating.
    const std::string guardado = (carpeta_ / (std::string(c.Nombre) + "-guardado.txt")).string();
    driver.AnswerFile(guardado);
    TestDriver::Click(form->SBGuardar);
    ASSERT_TRUE(std::filesystem::exists(guardado)) << Mensajes();
    Mensajes();
    Application->DestroyForms();
    FunBas = nullptr;
    form = AbreArchivo(guardado);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(mensajesApertura.find("tipo de equipos"), std::string::npos) << mensajesApertura;
    const Textos otraVez =
        CertificadoDeResultados(form, std::string("Certificado-TipoEquipo-") + c.Nombre + "-guardado");
    EXPECT_EQ(informes_prueba::LineasDeUnidades(otraVez, c.Servicio), c.Unidades);
    EXPECT_EQ(ClaseDelCertificado(otraVez), ClaseDelCertificado(leido));
    EXPECT_NE(ClaseDelCertificado(leido), "");
    Application->DestroyForms();
    FunBas = nullptr;
  }
}

}  // namespace
