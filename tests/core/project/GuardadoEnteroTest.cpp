// A save is one act: the base file and its improved building's "_M.txt" file of one save, however
// the save is cut short or fails, whatever other program saves the same project at the same time,
// through links to the files, and whatever the length of the project's name.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/Files.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/GuardarProyecto.h"
#include "core/project/ProyectoPruebas.h"

namespace {

using pruebas::CarpetaTemporal;
namespace fs = std::filesystem;

// Marks both buildings of the project with `marca` (the promoter's name), so that each file tells
// which save wrote it.
void Marca(GestorEdifActivo& gestor, const std::string& marca) {
  for (Edificio* e : {gestor.m_viejo, gestor.m_nuevo}) {
    if (e == nullptr) continue;
    DatosGenerales d = e->GetDatosGenerales();
    d.PromotorNombre = marca;
    e->SetDatosGenerales(d);
  }
}

// The mark a project file carries ("" when it has none).
std::string MarcaDe(const std::string& bytes) {
  const std::string etiqueta = "*[S] Promotor Nombre.\r\n";
  const size_t i = bytes.find(etiqueta);
  if (i == std::string::npos) return "";
  const size_t inicio = i + etiqueta.size();
  return bytes.substr(inicio, bytes.find("\r\n", inicio) - inicio);
}

std::vector<std::string> Ocultos(const std::string& carpeta) {
  std::vector<std::string> ocultos;
  for (const auto& e : fs::directory_iterator(carpeta))
    if (e.path().filename().string().starts_with(".")) ocultos.push_back(e.path().filename().string());
  return ocultos;
}

// Opens the project as the program does and gives the mark of each building read ("" for no
// improved building); "no abre" when it does not open.
std::pair<std::string, std::string> Abre(const std::string& ruta) {
  GestorEdifActivo abierto;
  abierto.NewEdificio();
  ModosTrabajo modos;
  std::string version;
  TDate fecha;
  ContextoApertura contexto{modos, false, version, fecha, ContextoCalculo{.Modos = &modos}};
  ScopedMessageRecorder mensajes;
  if (!AbreProyecto(ruta, abierto, contexto).Abierto) return {"no abre", "no abre"};
  return {abierto.m_viejo->GetDatosGenerales().PromotorNombre,
          abierto.m_nuevo == nullptr ? "" : abierto.m_nuevo->GetDatosGenerales().PromotorNombre};
}

// ---- a save cut short or failing at each step -----------------------------------------------

int g_paso = 0;
int g_paraEn = -1;
bool g_mata = false;
std::vector<std::string> g_pasos;

// Counts the steps of the writes; at step g_paraEn the process ends there (killed) or the step
// fails with an input/output error.
int Interrumpe(WriteStep paso, const std::string& destino) {
  const char* nombres[] = {"crea", "escribe", "sincroniza", "renombra"};
  g_pasos.push_back(std::string(nombres[static_cast<int>(paso)]) + " " +
                    fs::path(destino).filename().string());
  if (g_paso++ != g_paraEn) return 0;
  if (g_mata) _exit(0);
  return EIO;
}

struct Interrupcion {
  explicit Interrupcion(int paso, bool mata) {
    g_paso = 0;
    g_paraEn = paso;
    g_mata = mata;
    g_pasos.clear();
    SetWriteStepHook(Interrumpe);
  }
  ~Interrupcion() { SetWriteStepHook(nullptr); }
};

// A save of a project with its improved building, killed or failing before each of its steps:
// every step of writing and syncing both files comes before the first rename, so that whatever is
// left opens as one save's project, the old one or the new one. The one instant that leaves them
// apart is between the two renames, which follow each other at once.
TEST(GuardadoEntero, ASaveCutShortOrFailingAtAnyStepLeavesBothFilesOfOneSave) {
  CarpetaTemporal carpeta;
  const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  Marca(gestor, "viejo");
  ASSERT_EQ(GuardaProyecto(gestor, base, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  const std::string viejoBase = pruebas::LeeBytes(base), viejoCompanero = pruebas::LeeBytes(companero);
  Marca(gestor, "nuevo");
  {
    Interrupcion cuenta(-1, false);
    ASSERT_EQ(GuardaProyecto(gestor, carpeta / "otro.txt", pruebas::Fecha()).Estado,
              EstadoGuardado::Guardado);
  }
  const std::vector<std::string> pasos = g_pasos;
  ASSERT_EQ(pasos, (std::vector<std::string>{"crea otro.txt", "escribe otro.txt", "sincroniza otro.txt",
                                             "crea otro_M.txt", "escribe otro_M.txt", "sincroniza otro_M.txt",
                                             "renombra otro.txt", "renombra otro_M.txt"}));
  const int entreRenombres = static_cast<int>(pasos.size()) - 1;

  for (const bool mata : {true, false}) {
    for (int paso = 0; paso < static_cast<int>(pasos.size()); ++paso) {
      SCOPED_TRACE((mata ? "killed before " : "failing at ") + pasos[paso]);
      pruebas::EscribeBytes(base, viejoBase);
      pruebas::EscribeBytes(companero, viejoCompanero);
      std::vector<ShownMessage> mensajes;
      if (mata) {
        const pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
          Interrupcion corte(paso, true);
          ScopedMessageRecorder respuestas;
          GuardaProyecto(gestor, base, pruebas::Fecha());
          _exit(1);  // not cut short
        }
        int estado = 0;
        ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
        ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
      } else {
        Interrupcion fallo(paso, false);
        ScopedMessageRecorder respuestas;
        EXPECT_EQ(GuardaProyecto(gestor, base, pruebas::Fecha()).Estado, EstadoGuardado::Fallido);
        mensajes = respuestas.Messages();
      }
      const std::pair<std::string, std::string> enDisco = {MarcaDe(pruebas::LeeBytes(base)),
                                                           MarcaDe(pruebas::LeeBytes(companero))};
      if (paso < entreRenombres) {
        EXPECT_EQ(enDisco, std::make_pair(std::string("viejo"), std::string("viejo")));
        EXPECT_EQ(pruebas::LeeBytes(base), viejoBase);
        EXPECT_EQ(pruebas::LeeBytes(companero), viejoCompanero);
      } else {
        EXPECT_EQ(enDisco, std::make_pair(std::string("nuevo"), std::string("viejo")));
      }
      if (!mata) {
        ASSERT_FALSE(mensajes.empty());
        const std::string& texto = mensajes.back().text;
        if (paso < entreRenombres) {
          EXPECT_TRUE(texto.starts_with("No se ha guardado el proyecto.")) << texto;
          EXPECT_NE(texto.find("siguen como estaban antes de guardar"), std::string::npos) << texto;
        } else {
          EXPECT_TRUE(texto.starts_with("El proyecto se ha guardado solo a medias.")) << texto;
          EXPECT_NE(texto.find("Estos ficheros ya son de este guardado:\n" + base + "\n"), std::string::npos)
              << texto;
          EXPECT_NE(texto.find("El fichero " + companero + " sigue siendo de un guardado anterior"),
                    std::string::npos)
              << texto;
        }
        EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{}) << "a failed save removes its files";
      }
      // What is left opens, and the open removes what the save left behind.
      EXPECT_EQ(Abre(base), enDisco);
      EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{});
    }
  }
}

// ---- two programs saving one project ----------------------------------------------------------

// A program that saves the project `veces` times, each save with its own mark, and after each
// save that it reports done looks at the project (while no save replaces it): both files whole,
// of one save. Gives how many saves failed or left it otherwise, 0 when none did.
int GuardaMuchasVeces(const std::string& carpeta, const std::string& quien, int veces) {
  const std::string base = carpeta + "/casa.txt", companero = carpeta + "/casa_M.txt";
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  GestorEdifActivo modelo;  // the files each mark gives
  pruebas::ConMejorado(modelo);
  int malos = 0;
  for (int i = 0; i < veces; ++i) {
    Marca(gestor, quien + std::to_string(i));
    ScopedMessageRecorder mensajes;  // "the file changed on the disk": saved all the same
    const ResultadoGuardado r = GuardaProyecto(gestor, base, pruebas::Fecha());
    if (r.Estado != EstadoGuardado::Guardado) {
      fprintf(stderr, "%s: guardado %d: %s\n", quien.c_str(), i, r.Mensaje.c_str());
      ++malos;
      continue;
    }
    std::string b, m;
    {
      FolderLock lectura;
      std::string error;
      lectura.Lock({base, companero}, FolderLock::Mode::Shared, error);
      b = pruebas::LeeBytes(base);
      m = pruebas::LeeBytes(companero);
    }
    Marca(modelo, MarcaDe(b));
    if (MarcaDe(b).empty() || b != EscribeProyecto(*modelo.m_viejo, pruebas::Fecha()) ||
        m != EscribeProyecto(*modelo.m_nuevo, pruebas::Fecha())) {
      fprintf(stderr, "%s: guardado %d: en el disco, %s y %s\n", quien.c_str(), i, MarcaDe(b).c_str(),
              MarcaDe(m).c_str());
      ++malos;
    }
  }
  return std::min(malos, 99);
}

// Two programs (two windows, a shared folder) save one project many times at once: no save
// reports a failure, after each the two files on the disk are of one save, and no temporary file
// is left.
TEST(GuardadoEntero, TwoProgramsSavingOneProjectAtOnceNeverMixOrBreakEachOthersSaves) {
  CarpetaTemporal carpeta;
  constexpr int kVeces = 120;
  std::vector<pid_t> hijos;
  for (const char* quien : {"A", "B"}) {
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) _exit(GuardaMuchasVeces(carpeta.Ruta(), quien, kVeces));
    hijos.push_back(hijo);
  }
  for (const pid_t hijo : hijos) {
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    EXPECT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "saves that failed or left a mixed project (their messages above)";
  }
  EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{});
  const auto [base, mejorado] = Abre(carpeta / "casa.txt");
  EXPECT_EQ(base, mejorado);
  EXPECT_TRUE(base == "A" + std::to_string(kVeces - 1) || base == "B" + std::to_string(kVeces - 1)) << base;
}

// ---- through links -----------------------------------------------------------------------------

// "trabajo/casa.txt" and "trabajo/casa_M.txt" are links to the project kept in a synced folder
// "nube/": a save writes the files the links lead to and the links stay; without its improved
// building the save removes the file the companion's link leads to, and a later one with it
// writes that file again. A base that is a link whose companion is a plain file keeps it so.
TEST(GuardadoEntero, ASaveThroughLinksWritesTheFilesTheyLeadToAndTheLinksStay) {
  CarpetaTemporal carpeta;
  fs::create_directories(carpeta / "trabajo");
  fs::create_directories(carpeta / "nube");
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  Marca(gestor, "en la nube");
  ASSERT_EQ(GuardaProyecto(gestor, carpeta / "nube/casa.txt", pruebas::Fecha()).Estado,
            EstadoGuardado::Guardado);
  fs::create_symlink("../nube/casa.txt", carpeta / "trabajo/casa.txt");
  fs::create_symlink(carpeta / "nube/casa_M.txt", carpeta / "trabajo/casa_M.txt");
  const std::string enlace = carpeta / "trabajo/casa.txt";
  ASSERT_EQ(Abre(enlace), std::make_pair(std::string("en la nube"), std::string("en la nube")));
  const auto enlacesIntactos = [&] {
    EXPECT_TRUE(fs::is_symlink(carpeta / "trabajo/casa.txt"));
    EXPECT_EQ(fs::read_symlink(carpeta / "trabajo/casa.txt"), "../nube/casa.txt");
    EXPECT_TRUE(fs::is_symlink(carpeta / "trabajo/casa_M.txt"));
    EXPECT_EQ(fs::read_symlink(carpeta / "trabajo/casa_M.txt"), carpeta / "nube/casa_M.txt");
    EXPECT_EQ(Ocultos(carpeta / "trabajo"), std::vector<std::string>{});
    EXPECT_EQ(Ocultos(carpeta / "nube"), std::vector<std::string>{});
  };

  Marca(gestor, "cambiado");
  const ResultadoGuardado r = GuardaProyecto(gestor, enlace, pruebas::Fecha());
  ASSERT_EQ(r.Estado, EstadoGuardado::Guardado) << r.Mensaje;
  enlacesIntactos();
  EXPECT_EQ(pruebas::LeeBytes(carpeta / "nube/casa.txt"), EscribeProyecto(*gestor.m_viejo, pruebas::Fecha()));
  EXPECT_EQ(pruebas::LeeBytes(carpeta / "nube/casa_M.txt"),
            EscribeProyecto(*gestor.m_nuevo, pruebas::Fecha()));
  EXPECT_EQ(Abre(enlace), std::make_pair(std::string("cambiado"), std::string("cambiado")));
  {
    ScopedMessageRecorder mensajes;
    ASSERT_EQ(GuardaProyecto(gestor, enlace, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
    EXPECT_TRUE(mensajes.Messages().empty()) << "the files it just saved through the links did not change";
  }

  gestor.Delete("Nuevo");
  ASSERT_EQ(GuardaProyecto(gestor, enlace, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  enlacesIntactos();
  EXPECT_FALSE(fs::exists(carpeta / "nube/casa_M.txt"));
  EXPECT_EQ(Abre(enlace), std::make_pair(std::string("cambiado"), std::string("")));
  gestor.CreateNuevo();
  Marca(gestor, "otra vez");
  ASSERT_EQ(GuardaProyecto(gestor, enlace, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  enlacesIntactos();
  EXPECT_EQ(Abre(enlace), std::make_pair(std::string("otra vez"), std::string("otra vez")));

  // Only the base file is a link: the companion goes where the open looks for it, beside the link.
  fs::create_symlink("../nube/casa.txt", carpeta / "trabajo/solo.txt");
  ASSERT_EQ(GuardaProyecto(gestor, carpeta / "trabajo/solo.txt", pruebas::Fecha()).Estado,
            EstadoGuardado::Guardado);
  EXPECT_TRUE(fs::is_symlink(carpeta / "trabajo/solo.txt"));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(carpeta / "trabajo/solo_M.txt")));
  EXPECT_EQ(Abre(carpeta / "trabajo/solo.txt"),
            std::make_pair(std::string("otra vez"), std::string("otra vez")));
}

// ---- long names ----------------------------------------------------------------------------------

// A project whose name has 240 to 255 bytes, which opens, saves under its own name: with its
// improved building while the companion's name ("_M" more) fits, without it beyond. A save that
// would need a companion's name longer than the folder takes says so before changing anything.
TEST(GuardadoEntero, ProjectsWhoseNamesHave240To255BytesSaveUnderTheirOwnName) {
  CarpetaTemporal carpeta;
  for (size_t bytes = 240; bytes <= 255; ++bytes) {
    SCOPED_TRACE(std::to_string(bytes) + " bytes");
    const std::string nombre = std::string(bytes - 4, bytes % 2 == 0 ? 'c' : 'd') + ".txt";
    const std::string base = carpeta / nombre;
    const bool cabe = bytes + 2 <= 255;
    GestorEdifActivo gestor;
    pruebas::ConMejorado(gestor);
    if (!cabe) gestor.Delete("Nuevo");
    Marca(gestor, "primero");
    ASSERT_EQ(GuardaProyecto(gestor, base, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
    const std::string mejorado = cabe ? "primero" : "";
    ASSERT_EQ(Abre(base), std::make_pair(std::string("primero"), mejorado));
    Marca(gestor, "segundo");
    const ResultadoGuardado r = GuardaProyecto(gestor, base, pruebas::Fecha());
    ASSERT_EQ(r.Estado, EstadoGuardado::Guardado) << r.Mensaje;
    EXPECT_EQ(r.Ficheros.front(), base);
    EXPECT_EQ(Abre(base), std::make_pair(std::string("segundo"), std::string(cabe ? "segundo" : "")));
    EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{});
    if (!cabe) {
      gestor.CreateNuevo();
      Marca(gestor, "tercero");
      ScopedMessageRecorder mensajes;
      EXPECT_EQ(GuardaProyecto(gestor, base, pruebas::Fecha()).Estado, EstadoGuardado::Fallido);
      ASSERT_EQ(mensajes.Messages().size(), 1u);
      const std::string& texto = mensajes.Messages()[0].text;
      EXPECT_NE(texto.find(RutaCompanero(base) + ": el nombre del fichero es demasiado largo"),
                std::string::npos)
          << texto;
      EXPECT_NE(texto.find("siguen como estaban antes de guardar"), std::string::npos) << texto;
      EXPECT_EQ(Abre(base), std::make_pair(std::string("segundo"), std::string("")));
    }
  }
}

}  // namespace
