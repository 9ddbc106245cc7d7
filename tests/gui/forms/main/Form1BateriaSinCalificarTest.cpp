// The batch over projects whose building cannot be rated (no habitable floor area, no hot-water
// service, a run with a negative demand, a province without reference values): the block of each
// in the summary is its title, the sentence that says why and the hyphens, with no figure, rating
// or reference; the next project is calculated as usual. The hourly file is the run's: none for a
// project not calculated or whose run gave no valid demand, the hours of one refused by its rating
// alone. The project reader and the calculation are small stand-ins: a "project" is the text
// "<floor area> <heating demand>", and after them "sin-servicios" leaves the building without the
// hot-water service every other project has, "sin-referencia" makes its run find no reference
// values.
#include <fstream>
#include <string>
#include <vector>

#include "Form1Prueba.h"
#include "core/engine/calculo.h"
#include "core/model/BaseCalculo.h"
#include "core/model/Recinto.h"
#include "core/model/TermoPrueba.h"

namespace {

AperturaProyecto LectorSuperficie() {
  std::ifstream fichero(Form1->FicheroProyecto);
  float superficie = 0, calefaccion = 0;
  if (!(fichero >> superficie >> calefaccion)) return {};
  std::string servicios;
  fichero >> servicios;
  // As the real reader: a project read is a new building, with a calculation object of its own.
  Form1->GestorEdif->NewEdificioKeepLocalizacion();
  Edificio* edificio = Form1->GestorEdif->m_activo;
  edificio->GetRecinto(0)->Superficie = superficie;
  if (servicios != "sin-servicios") termo_prueba::AnadeTermo(*edificio, superficie);
  DatosGenerales datos = edificio->GetDatosGenerales();
  datos.Libre1 = std::to_string(calefaccion);
  datos.Libre2 = servicios;
  edificio->SetDatosGenerales(datos);
  new calculo(edificio);
  AperturaProyecto abierto;
  abierto.Abierto = true;
  abierto.Titulo = Form1->FicheroProyecto;
  abierto.Version = "TALVO v2.0";
  return abierto;
}

class BateriaSinCalificarTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    Vecinos().AbreProyecto = LectorSuperficie;
    Vecinos().Calcula = [this](Edificio* edificio, Registrador&, const std::string& modo) {
      calculados.push_back(modo);
      BaseCalculo base = edificio->GetCalculo()->GetBaseCalculo();
      base.DemandaCalef[0] = modo == "Referencia" ? 99 : std::stof(edificio->GetDatosGenerales().Libre1);
      base.EmisionesTotales = 30;
      if (edificio->GetDatosGenerales().Libre2 == "sin-referencia")
        base.AvisoCalificacion =
            "No hay valores de referencia de la calificación para la provincia del edificio.";
      edificio->GetCalculo()->SetBaseCalculo(base);
    };
    lote_ = carpeta_ / "lote";
    std::filesystem::create_directories(lote_);
  }
  std::filesystem::path lote_;
  std::vector<std::string> calculados;
};

TEST_F(BateriaSinCalificarTest, ABuildingThatCannotBeRatedGetsItsReasonAndNoFigures) {
  Programa::Actual().Modos.RTipoCalculos = 3;
  TForm1* form = ArrancaYEntra();
  const std::string prefijo = lote_.string() + "/";
  Escribe(lote_ / "sinsuelo.txt", "0 54.5");               // no floor area: not even calculated
  Escribe(lote_ / "negativo.txt", "100 -3.5");             // a run whose heating demand is below 0
  Escribe(lote_ / "sinacs.txt", "100 20 sin-servicios");   // no hot-water service: not calculated
  Escribe(lote_ / "sinref.txt", "100 20 sin-referencia");  // calculated, not rated
  Escribe(lote_ / "casa.txt", "100 20");
  Escribe(carpeta_ / "bateria.txt",
          prefijo + "\r\nsinsuelo.txt\r\nnegativo.txt\r\nsinacs.txt\r\nsinref.txt\r\ncasa.txt\r\n");
  // Hourly files of an earlier batch, when these projects still had figures.
  for (const char* viejo : {"Hsinsuelo.txt", "Hnegativo.txt", "Hsinacs.txt"})
    Escribe(lote_ / viejo, "Recinto= 0\r\n");

  TestDriver::Click(form->Button2);

  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"Bateria Terminada"}));
  const std::vector<std::string> l = Lineas(lote_ / "bateria.out");
  ASSERT_EQ(l.size(), 17u);
  const std::string guiones(36, '-');
  EXPECT_EQ(l[0], "# " + prefijo + "sinsuelo.txt :");
  // Written in Windows-1252: "útil" has its one byte.
  EXPECT_NE(l[1].find("superficie \xFAtil habitable"), std::string::npos) << l[1];
  EXPECT_EQ(l[2], guiones);
  EXPECT_EQ(l[3], "# " + prefijo + "negativo.txt :");
  EXPECT_NE(l[4].find("demanda de calefacci\xF3n"), std::string::npos) << l[4];
  EXPECT_EQ(l[5], guiones);
  EXPECT_EQ(l[6], "# " + prefijo + "sinacs.txt :");
  EXPECT_EQ(l[7], "No se puede calificar el edificio: no tiene ning\xFAn sistema de ACS.");
  EXPECT_EQ(l[8], guiones);
  EXPECT_EQ(l[9], "# " + prefijo + "sinref.txt :");
  EXPECT_EQ(l[10], "No hay valores de referencia de la calificaci\xF3n para la provincia del edificio.");
  EXPECT_EQ(l[11], guiones);
  EXPECT_EQ(l[12], "# " + prefijo + "casa.txt :");
  EXPECT_EQ(l[13].rfind("Demanda Calef=20 ;", 0), 0u) << l[13];
  EXPECT_EQ(l[16], guiones);
  // The buildings without floor area or hot-water service were not calculated at all, those with
  // the negative demand and without reference values were not given a reference; the last one was
  // calculated with its reference.
  EXPECT_EQ(calculados, (std::vector<std::string>{"Todo", "Todo", "Todo", "Referencia"}));
  // No hourly file where no calculation ran or its demand is not valid, not even an empty one or
  // one of the earlier batch (an empty file was left); the hours of the building refused by its
  // rating alone are its run's, one block of its zone.
  for (const char* sinHoras : {"Hsinsuelo.txt", "Hnegativo.txt", "Hsinacs.txt"})
    EXPECT_FALSE(std::filesystem::exists(lote_ / sinHoras)) << sinHoras;
  EXPECT_EQ(Lineas(lote_ / "Hsinref.txt").size(), 8762u);
  EXPECT_EQ(Lineas(lote_ / "Hcasa.txt").size(), 8762u);
}

}  // namespace
