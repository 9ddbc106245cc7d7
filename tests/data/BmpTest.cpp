// The program's pictures: every picture a window or report reads below the program folder's
// "bmp" subfolder is installed, is found the way the program looks for it (without regard to
// case, backslashes turned into folders) and is a bitmap of the size its control expects.
//
// The pictures are drawn at build time with the windows (tools/mkbmp); a build without them
// has no bmp folder and skips these tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/funbas/FunBas.h"
#include "core/platform/BmpList.h"
#include "core/platform/text/Files.h"

namespace {

const std::string kDatos = TALVO_DATA_DIR;

bool HayImagenes() { return DirectoryExists(NativePath(kDatos, "\\bmp")); }

struct Cabecera {
  bool valida = false;
  int ancho = 0;
  int alto = 0;
  int bits = 0;
  int compresion = -1;
};

std::uint32_t Le32(const unsigned char* b) {
  return b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t(b[3]) << 24);
}

// The header of a Windows bitmap (file header and BITMAPINFOHEADER).
Cabecera LeeCabecera(const std::string& ruta) {
  Cabecera c;
  std::ifstream in(ruta, std::ios::binary);
  unsigned char b[54] = {};
  if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return c;
  if (b[0] != 'B' || b[1] != 'M' || Le32(b + 14) < 40) return c;
  c.valida = true;
  c.ancho = static_cast<std::int32_t>(Le32(b + 18));
  c.alto = std::abs(static_cast<std::int32_t>(Le32(b + 22)));
  c.bits = b[28] | (b[29] << 8);
  c.compresion = static_cast<int>(Le32(b + 30));
  return c;
}

TEST(Bmp, EveryPictureTheProgramReadsIsInstalledAtItsSize) {
  if (!HayImagenes())
    GTEST_SKIP() << "no bmp folder under " << kDatos << " (pictures are drawn with the windows)";
  std::vector<std::string> faltan;
  int vistas = 0;
  ForEachBmp([&](const std::string& ruta, int ancho, int alto) {
    const std::string archivo = NativePath(kDatos, ruta);
    if (!FileExists(archivo)) {
      faltan.push_back(ruta);
      return;
    }
    ++vistas;
    const Cabecera c = LeeCabecera(archivo);
    ASSERT_TRUE(c.valida) << ruta << " is not a bitmap";
    EXPECT_EQ(c.ancho, ancho) << ruta;
    EXPECT_EQ(c.alto, alto) << ruta;
    // 8-bit palette pictures, plain or run-length encoded: small, and read by QImage.
    EXPECT_EQ(c.bits, 8) << ruta;
    EXPECT_TRUE(c.compresion == 0 || c.compresion == 1) << ruta << " compression " << c.compresion;
  });
  std::string lista;
  for (const std::string& f : faltan) lista += "\n  " + f;
  EXPECT_TRUE(faltan.empty()) << faltan.size() << " missing:" << lista;
  EXPECT_GT(vistas, 300);
}

TEST(Bmp, NamesAreFoundAsTheWindowsWriteThem) {
  if (!HayImagenes()) GTEST_SKIP() << "no bmp folder under " << kDatos;
  // The composition drawing writes "\Bmp\" and ".bmp" for some files and "\bmp\" and ".BMP" for
  // others; other windows use blanks and accents in names.
  const char* const rutas[] = {"\\Bmp\\Materiales\\vacio.bmp",       "\\Bmp\\MaterialesT\\TerrenoSuelo.BMP",
                               "\\BMP\\materiales\\lh.bmp",          "\\bmp\\MaterialesT\\XX.BMP",
                               "\\bmp\\orientación 2 (oscuro).bmp",  "\\bmp\\Concepto de grupo.bmp",
                               "\\bmp\\SBCExpDirectaUTAeEquipo.bmp", "\\bmp\\calificacionNT.bmp"};
  for (const char* ruta : rutas) EXPECT_TRUE(FileExists(NativePath(kDatos, ruta))) << ruta;
  // Initials without a texture are not there: the drawing falls back to "CapaSinDibujo.bmp".
  EXPECT_FALSE(FileExists(NativePath(kDatos, "\\bmp\\Materiales\\QQ.BMP")));
}

TEST(Bmp, PicturesFitTheControlsAndPositionsTheyAreUsedWith) {
  if (!HayImagenes()) GTEST_SKIP() << "no bmp folder under " << kDatos;
  struct Caso {
    const char* ruta;
    int ancho, alto;
    bool exacto;  // false: at least this size
  };
  const Caso casos[] = {
      // The map is hit-tested with pixel rectangles; the obstacle entries stand on their picture.
      {"\\bmp\\Espana.bmp", 697, 497, true},
      {"\\bmp\\VentanaO.bmp", 737, 457, true},
      {"\\bmp\\VentanaE.bmp", 737, 457, true},
      // The reports draw the label at fixed positions up to these extents.
      {"\\bmp\\Etiqueta.bmp", 460, 505, false},
      {"\\bmp\\EtiquetaRehab.bmp", 930, 490, false},
      // Wall textures keep their 74 pixel height; roof and floor textures their 200 pixel width.
      {"\\bmp\\Materiales\\LH.BMP", 0, 74, true},
      {"\\Bmp\\Materiales\\CapaSinDibujo.bmp", 0, 74, true},
      {"\\bmp\\MaterialesT\\TT.BMP", 200, 0, true},
      {"\\Bmp\\MaterialesT\\TerrenoSuelo.BMP", 200, 0, true},
  };
  for (const Caso& c : casos) {
    const Cabecera h = LeeCabecera(NativePath(kDatos, c.ruta));
    ASSERT_TRUE(h.valida) << c.ruta;
    if (c.exacto) {
      if (c.ancho) {
        EXPECT_EQ(h.ancho, c.ancho) << c.ruta;
      }
      if (c.alto) {
        EXPECT_EQ(h.alto, c.alto) << c.ruta;
      }
    } else {
      EXPECT_GE(h.ancho, c.ancho) << c.ruta;
      EXPECT_GE(h.alto, c.alto) << c.ruta;
    }
  }
  // The rating scale lies under the 993 x 625 rating panel; the help pictures within the
  // 977 x 649 picture of the help panel.
  for (const char* ruta :
       {"\\bmp\\calificacion.bmp", "\\bmp\\U.bmp", "\\bmp\\caratula.bmp", "\\bmp\\B3.bmp"}) {
    const Cabecera h = LeeCabecera(NativePath(kDatos, ruta));
    EXPECT_LE(h.ancho, 993) << ruta;
    EXPECT_LE(h.alto, 649) << ruta;
  }
}

}  // namespace

namespace {

// The picture maker draws a texture for exactly the initials whose layers the composition
// drawing looks a texture up for: a pair of lists kept in two places must not drift apart.
TEST(Bmp, TexturesAreDrawnForExactlyTheInitialsThatHaveOne) {
  size_t dibujadas = 0;
  for (const Iniciales& i : kIniciales) {
    EXPECT_EQ(TFunBas::HasCapaPicture(i.ini), 1) << i.ini;
    ++dibujadas;
  }
  EXPECT_EQ(dibujadas, 117u);
  EXPECT_EQ(TFunBas::HasCapaPicture("QQ"), 0);
}

}  // namespace
