// A save or an open that waits for the folder another program holds shows that it waits (through
// the wait handler the window layer installs), from a few hundred milliseconds on until the wait
// ends, however it ends; a lock taken at once shows nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/platform/Dialogs.h"
#include "core/platform/text/CarpetaPrueba.h"
#include "core/platform/text/Files.h"

namespace fs = std::filesystem;

namespace {

// A folder of this file's tests.
class Carpeta : public pruebas::Carpeta {
 public:
  Carpeta() : pruebas::Carpeta("espera") {}
};

// The wait handler of a test: notes what it is told (ticks in a row once), and at the first tick
// runs `alEsperar` (another holder letting go, as another window's save ends).
class EsperasVistas {
 public:
  explicit EsperasVistas(std::function<void()> alEsperar = {}) : alEsperar_(std::move(alEsperar)) {
    anterior_ = SetWaitHandler([this](WaitEvent evento, const std::string& texto) {
      const char* nombres[] = {"empieza", "sigue", "acaba"};
      const std::string visto = std::string(nombres[static_cast<int>(evento)]) + ": " + texto;
      if (vistos_.empty() || vistos_.back() != visto) vistos_.push_back(visto);
      if (evento == WaitEvent::Tick && alEsperar_) std::exchange(alEsperar_, {})();
    });
  }
  ~EsperasVistas() { SetWaitHandler(std::move(anterior_)); }
  const std::vector<std::string>& Vistos() const { return vistos_; }

 private:
  std::function<void()> alEsperar_;
  std::vector<std::string> vistos_;
  WaitHandler anterior_;
};

TEST(EsperaCarpeta, AWaitForAnotherHolderIsShownUntilItEnds) {
  Carpeta c;
  const std::string proyecto = c / "casa.txt";
  const std::string texto =
      "Esperando a que otro programa (quizá otra ventana de TALVO) termine de guardar o abrir "
      "el proyecto en la carpeta " +
      c.Ruta() + "...";
  std::string error;
  // Another program's save, here in this process: two opens of the folder keep each other out as
  // two programs do.
  FolderLock otro;
  ASSERT_TRUE(otro.Lock({proyecto}, FolderLock::Mode::Exclusive, error));
  {
    EsperasVistas esperas([&] { otro.Unlock(); });
    FolderLock lectura;
    EXPECT_TRUE(lectura.Lock({proyecto}, FolderLock::Mode::Shared, error));
    EXPECT_EQ(esperas.Vistos(),
              (std::vector<std::string>{"empieza: " + texto, "sigue: " + texto, "acaba: " + texto}));
  }
  {
    EsperasVistas esperas;
    FolderLock libre;
    EXPECT_TRUE(libre.Lock({proyecto}, FolderLock::Mode::Exclusive, error));
    EXPECT_EQ(esperas.Vistos(), std::vector<std::string>{}) << "no wait, nothing shown";
  }
  // A wait that ends with the folder still held: the notice goes before the caller says why.
  ASSERT_TRUE(otro.Lock({proyecto}, FolderLock::Mode::Exclusive, error));
  EsperasVistas esperas;
  FolderLock cansado;
  EXPECT_FALSE(cansado.Lock({proyecto}, FolderLock::Mode::Exclusive, error, 1000));
  EXPECT_EQ(esperas.Vistos(),
            (std::vector<std::string>{"empieza: " + texto, "sigue: " + texto, "acaba: " + texto}));
  EXPECT_TRUE(error.starts_with("La carpeta " + c.Ruta() + " la tiene ocupada otro programa")) << error;
}

}  // namespace
