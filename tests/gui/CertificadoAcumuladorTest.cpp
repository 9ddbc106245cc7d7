// The certificate of a house whose first hot-water record's storage flag reads "Si", "No",
// nothing (a file edited by hand) or a word, as the certifier gets it: the project opened from the
// main window's toolbar, "Resultados" shown (which calculates it) and the certificate printed from
// its print button. The rating counts a tank only for "Si": the open lists any other flag at its
// line with the "No" it takes, and the certificate names a tank ("Con acumulador" and its four
// lines) only where the rating counts one. Each certificate is saved under $TALVO_CAPTURAS as
// Certificado-Acumulador-<case>.docx.
#include <algorithm>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "core/platform/text/Cp1252.h"

namespace {

using Textos = std::vector<std::string>;

class CertificadoAcumuladorTest : public RecorridoPrueba {
 protected:
  // The main window with a copy of completo_residencial.txt opened whose first storage flag (that
  // of the hot-water boiler, value line 1506) reads `bandera`.
  TForm1* AbreConBandera(const std::string& bandera) {
    return AbreCambiado("completo_residencial.txt", {{"Existencia acumulador", Utf8ToCp1252(bandera), 0}});
  }

  static bool Tiene(const Textos& t, const std::string& texto) {
    return std::find(t.begin(), t.end(), texto) != t.end();
  }
  static long Cuenta(const Textos& t, const std::string& texto) {
    return std::count(t.begin(), t.end(), texto);
  }
};

TEST_F(CertificadoAcumuladorTest, TheCertificateNamesATankOnlyWhereTheRatingCountsOne) {
  const std::string listado = "Línea 1506, Existencia acumulador: se ha leído ";
  const struct {
    const char* Bandera;
    const char* Nombre;
    const char* Clase;
  } casos[] = {{"Si", "Si", "G  36,6"},
               {"No", "No", "F  35,7"},
               {"", "Vacio", "F  35,7"},
               {"Quizá", "Palabra", "F  35,7"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Nombre);
    const bool tanque = std::string(c.Bandera) == "Si";
    const bool conocida = tanque || std::string(c.Bandera) == "No";
    TForm1* form = AbreConBandera(c.Bandera);
    ASSERT_NE(form, nullptr);
    // "Si" and "No" open without a word about the flag; any other text is listed with what it is
    // taken as.
    if (conocida) {
      EXPECT_EQ(mensajesApertura.find("Existencia acumulador"), std::string::npos) << mensajesApertura;
    } else {
      EXPECT_NE(mensajesApertura.find(listado + "\"" + c.Bandera + "\" como \"No\"."), std::string::npos)
          << mensajesApertura;
    }
    const Textos t = CertificadoDeResultados(form, std::string("Certificado-Acumulador-") + c.Nombre);
    EXPECT_EQ(ClaseDelCertificado(t), c.Clase);
    // The boiler's tank (150 litres) is named with its lines only when counted; the combined boiler's
    // (200 litres, "Si") always is, the heat pump's ("No") never.
    EXPECT_EQ(Cuenta(t, "                Con acumulador"), tanque ? 2 : 1);
    EXPECT_EQ(Cuenta(t, "                Sin acumulador"), tanque ? 1 : 2);
    EXPECT_EQ(Tiene(t, "                    Volumen (litros): 150"), tanque);
    EXPECT_EQ(Tiene(t, "                    UxA (W/K): 1,5"), tanque);
    EXPECT_TRUE(Tiene(t, "                    Volumen (litros): 200"));
    Application->DestroyForms();
    FunBas = nullptr;
  }
}

}  // namespace
