// The label plans painted on the program's label pictures: the arrow in its class colour where
// the plan puts it, the phase cross, the texts on white; the pictures are saved under
// TALVO_CAPTURAS as Etiqueta.png and EtiquetaRehab.png.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "core/reports/ImpresorPrueba.h"
#include "gui/forms/reports/UEtiqueta.h"
#include "gui/platform/ui/Graphics.h"

namespace {

using informes_prueba::DatosEtiquetaPrueba;

QImage Pinta(const std::string& fichero, const PlanoEtiqueta& plano, const char* captura) {
  const documento::Imagen im = PintaEtiqueta(std::string(TALVO_DATA_DIR) + "\\bmp\\" + fichero, plano);
  QImage imagen;
  imagen.loadFromData(im.Png.data(), static_cast<int>(im.Png.size()), "PNG");
  if (const char* c = std::getenv("TALVO_CAPTURAS")) imagen.save(QString(c) + "/" + captura);
  return imagen;
}

TEST(EtiquetaPintadaTest, CertificateLabelArrowCrossAndTexts) {
  ScopedDecimalSeparator coma(',');
  const QImage im = Pinta("Etiqueta.bmp", PlanEtiquetaCertificado(DatosEtiquetaPrueba("Nuevo", "F", 52.3f)),
                          "Etiqueta.png");
  ASSERT_EQ(im.size(), QSize(480, 520));
  // Inside the arrow of class F (top 260), between its point and its text.
  EXPECT_EQ(im.pixelColor(325, 270), QColor(242, 132, 119));
  // The arrow's blue outline along its top edge.
  EXPECT_EQ(im.pixelColor(420, 260), QColor(0, 0, 255));
  // The project phase cross: its centre.
  EXPECT_EQ(im.pixelColor(31, 62), QColor(0, 0, 0));
  EXPECT_NE(im.pixelColor(120, 62), QColor(0, 0, 0)) << "no cross on the finished-building box";
}

TEST(EtiquetaPintadaTest, ComparisonLabelTwoFields) {
  ScopedDecimalSeparator coma(',');
  const QImage im = Pinta("EtiquetaRehab.bmp",
                          PlanEtiquetaComparacion(DatosEtiquetaPrueba("Comparacion", "E", 41.0f),
                                                  DatosEtiquetaPrueba("Comparacion", "B", 12.5f)),
                          "EtiquetaRehab.png");
  ASSERT_EQ(im.size(), QSize(950, 500));
  EXPECT_EQ(im.pixelColor(445, 222), QColor(202, 202, 0)) << "class E arrow, left field";
  EXPECT_EQ(im.pixelColor(920, 132), QColor(155, 255, 155)) << "class B arrow, right field";
}

}  // namespace
