// A save is one act: the base file and its improved building's "_M.txt" file of one save, however
// the save is cut short or fails, whatever other program saves the same project at the same time,
// through links to the files, and whatever the length of the project's name.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/Files.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/GuardarProyecto.h"
#include "core/project/MarcaGuardado.h"
#include "core/project/ProyectoPruebas.h"

namespace {

using pruebas::CarpetaTemporal;
namespace fs = std::filesystem;

using pruebas::Marca;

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

// Opens the project as the program does: the mark of each building read ("" for no improved
// building; "no abre" for both when it does not open) and the boxes the open showed.
struct Abierto {
  std::pair<std::string, std::string> Marcas;
  std::vector<ShownMessage> Avisos;
};

Abierto AbreYAvisa(const std::string& ruta) {
  GestorEdifActivo abierto;
  abierto.NewEdificio();
  ModosTrabajo modos;
  std::string version;
  TDate fecha;
  ContextoApertura contexto{modos, false, version, fecha, ContextoCalculo{.Modos = &modos}};
  ScopedMessageRecorder mensajes;
  if (!AbreProyecto(ruta, abierto, contexto).Abierto) return {{"no abre", "no abre"}, mensajes.Messages()};
  return {{abierto.m_viejo->GetDatosGenerales().PromotorNombre,
           abierto.m_nuevo == nullptr ? "" : abierto.m_nuevo->GetDatosGenerales().PromotorNombre},
          mensajes.Messages()};
}

std::pair<std::string, std::string> Abre(const std::string& ruta) { return AbreYAvisa(ruta).Marcas; }

// ---- a save cut short or failing at each step -----------------------------------------------

int g_paso = 0;
int g_paraEn = -1;
bool g_mata = false;
std::vector<std::string> g_pasos;

// Counts the steps of the writes; at step g_paraEn the process ends there (killed) or the step
// fails with an input/output error.
int Interrumpe(WriteStep paso, const std::string& destino) {
  const char* nombres[] = {"crea", "escribe", "sincroniza", "renombra", "borra", "sincroniza la carpeta"};
  g_pasos.push_back(paso == WriteStep::SyncFolder ? nombres[static_cast<int>(paso)]
                                                  : std::string(nombres[static_cast<int>(paso)]) + " " +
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

// The steps of a save of `gestor` over the old project, made under another name so that nothing
// of the project changes, and given with the project's names.
std::vector<std::string> PasosDe(GestorEdifActivo& gestor, const std::string& carpeta,
                                 const std::string& viejoBase, const std::string& viejoCompanero) {
  pruebas::EscribeBytes(carpeta + "/otro.txt", viejoBase);
  pruebas::EscribeBytes(carpeta + "/otro_M.txt", viejoCompanero);
  {
    Interrupcion cuenta(-1, false);
    ScopedMessageRecorder respuestas;
    EXPECT_EQ(GuardaProyecto(gestor, carpeta + "/otro.txt", pruebas::Fecha()).Estado,
              EstadoGuardado::Guardado);
  }
  fs::remove(carpeta + "/otro.txt");
  fs::remove(carpeta + "/otro_M.txt");
  for (std::string& paso : g_pasos)
    if (paso.ends_with(" otro.txt") || paso.ends_with(" otro_M.txt"))
      paso.replace(paso.find(" otro"), 5, " casa");
  return g_pasos;
}

// Saves the project over the old one, killed (in a child process) or failing before step `paso`;
// gives the boxes of the failing save.
std::vector<ShownMessage> GuardaCortado(GestorEdifActivo& gestor, const std::string& base, int paso,
                                        bool mata, EstadoGuardado esperado) {
  if (!mata) {
    Interrupcion fallo(paso, false);
    ScopedMessageRecorder respuestas;
    EXPECT_EQ(GuardaProyecto(gestor, base, pruebas::Fecha()).Estado, esperado);
    return respuestas.Messages();
  }
  const pid_t hijo = fork();
  EXPECT_GE(hijo, 0);
  if (hijo == 0) {
    Interrupcion corte(paso, true);
    ScopedMessageRecorder respuestas;
    GuardaProyecto(gestor, base, pruebas::Fecha());
    _exit(1);  // not cut short
  }
  int estado = 0;
  EXPECT_EQ(waitpid(hijo, &estado, 0), hijo);
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the save was not cut short";
  return {};
}

// What the open reads after a cut save, and a part of its box (nullptr for none).
struct Lectura {
  std::pair<const char*, const char*> Leido;
  const char* Aviso;
};

// What one cut of a save leaves, and what the open then reads and says.
struct Corte {
  const char* Paso;                           // the step the save is cut before
  std::pair<const char*, const char*> Disco;  // the marks on the disk after the cut ("" no file)
  Lectura TrasMatar;                          // the open after the save was killed there
  const char* Error;                          // a part of the box of the save failing there (nullptr: saved)
  Lectura TrasFallar;                         // the open after that
};

// Cuts the save of `gestor` at each step, killed and failing, over the old project (`viejoBase`,
// `viejoCompanero`), and opens what is left.
void CortaEnCadaPaso(GestorEdifActivo& gestor, const CarpetaTemporal& carpeta, const std::string& viejoBase,
                     const std::string& viejoCompanero, const std::vector<Corte>& cortes) {
  const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
  const std::vector<std::string> pasos = PasosDe(gestor, carpeta.Ruta(), viejoBase, viejoCompanero);
  ASSERT_EQ(pasos.size(), cortes.size());
  for (size_t paso = 0; paso < cortes.size(); ++paso) ASSERT_EQ(pasos[paso], cortes[paso].Paso);
  const auto marca = [](const std::string& ruta) {
    return FileExists(ruta) ? MarcaDe(pruebas::LeeBytes(ruta)) : std::string();
  };
  const auto par = [](std::pair<const char*, const char*> p) {
    return std::make_pair(std::string(p.first), std::string(p.second));
  };
  for (const bool mata : {true, false}) {
    for (size_t paso = 0; paso < cortes.size(); ++paso) {
      const Corte& c = cortes[paso];
      SCOPED_TRACE((mata ? "killed before " : "failing at ") + pasos[paso]);
      pruebas::EscribeBytes(base, viejoBase);
      pruebas::EscribeBytes(companero, viejoCompanero);
      // As this program last read them: the save asks nothing of a file changed on the disk.
      RecuerdaContenido(base, FileFingerprint(base));
      RecuerdaContenido(companero, FileFingerprint(companero));
      const std::vector<ShownMessage> mensajes =
          GuardaCortado(gestor, base, static_cast<int>(paso), mata,
                        c.Error == nullptr ? EstadoGuardado::Guardado : EstadoGuardado::Fallido);
      EXPECT_EQ(std::make_pair(marca(base), marca(companero)), par(c.Disco));
      if (std::string(c.Disco.first) == "viejo") {
        EXPECT_EQ(pruebas::LeeBytes(base), viejoBase);
      }
      if (std::string(c.Disco.second) == "viejo") {
        EXPECT_EQ(pruebas::LeeBytes(companero), viejoCompanero);
      }
      if (!mata) {
        if (c.Error == nullptr) {
          EXPECT_TRUE(mensajes.empty());
        } else {
          ASSERT_EQ(mensajes.size(), 1u);
          EXPECT_NE(mensajes[0].text.find(c.Error), std::string::npos) << mensajes[0].text;
        }
        EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{}) << "a failed save removes its files";
      }
      const Lectura& esperada = mata ? c.TrasMatar : c.TrasFallar;
      const bool companeroAntes = FileExists(companero);
      const Abierto a = AbreYAvisa(base);
      EXPECT_EQ(a.Marcas, par(esperada.Leido));
      if (esperada.Aviso == nullptr) {
        EXPECT_TRUE(a.Avisos.empty()) << a.Avisos.front().text;
      } else {
        ASSERT_EQ(a.Avisos.size(), 1u);
        EXPECT_NE(a.Avisos[0].text.find(esperada.Aviso), std::string::npos) << a.Avisos[0].text;
        EXPECT_NE(a.Avisos[0].text.find(companero), std::string::npos) << "the box names the companion";
      }
      if (companeroAntes) {
        EXPECT_TRUE(FileExists(companero)) << "the open removes no companion";
      }
      // What the save left behind is gone once the open has read one save's files, or finished one.
      EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{});
    }
  }
}

constexpr const char* kNada = "siguen como estaban antes de guardar";
constexpr const char* kMedias = "El proyecto se ha guardado solo a medias.";
constexpr std::pair<const char*, const char*> kViejo = {"viejo", "viejo"}, kNuevo = {"nuevo", "nuevo"};

// A save of a project with its improved building, killed or failing before each of its steps.
// Every step of writing and syncing both files comes before the first rename, so that whatever
// is left is the old project; a save cut between the renames (it takes milliseconds on a busy
// disk) leaves the new base file beside the old companion, and the new companion whole in its
// temporary file: the open finishes that save and says so. A save that fails there removes its
// temporary file: the open reads both files and says which building is of an earlier save.
TEST(GuardadoEntero, ASaveCutShortOrFailingAtAnyStepOpensAsOneSaveOrSaysSo) {
  CarpetaTemporal carpeta;
  const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  Marca(gestor, "viejo");
  ASSERT_EQ(GuardaProyecto(gestor, base, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  const std::string viejoBase = pruebas::LeeBytes(base), viejoCompanero = pruebas::LeeBytes(companero);
  Marca(gestor, "nuevo");
  const Lectura viejo{kViejo, nullptr};
  CortaEnCadaPaso(
      gestor, carpeta, viejoBase, viejoCompanero,
      {
          {"crea casa.txt", kViejo, viejo, kNada, viejo},
          {"escribe casa.txt", kViejo, viejo, kNada, viejo},
          {"sincroniza casa.txt", kViejo, viejo, kNada, viejo},
          {"crea casa_M.txt", kViejo, viejo, kNada, viejo},
          {"escribe casa_M.txt", kViejo, viejo, kNada, viejo},
          {"sincroniza casa_M.txt", kViejo, viejo, kNada, viejo},
          {"renombra casa.txt", kViejo, viejo, kNada, viejo},
          {"renombra casa_M.txt",
           {"nuevo", "viejo"},
           {kNuevo, "Se ha terminado ese guardado"},
           kMedias,
           {{"nuevo", "viejo"}, "El edificio mejorado es de un guardado anterior al del edificio base"}},
          {"sincroniza la carpeta", kNuevo, {kNuevo, nullptr}, nullptr, {kNuevo, nullptr}},
      });
}

// A save without the improved building over a project that had one, killed or failing before
// each of its steps: cut between the base file's rename and the removal of the old companion, the
// base file says that it was saved without an improved building, so the companion beside it is
// not read as one: the open says so and leaves the file.
TEST(GuardadoEntero, ASaveWithoutTheImprovedBuildingCutShortNeverBringsTheOldOneBackUnsaid) {
  CarpetaTemporal carpeta;
  const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  Marca(gestor, "viejo");
  ASSERT_EQ(GuardaProyecto(gestor, base, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  const std::string viejoBase = pruebas::LeeBytes(base), viejoCompanero = pruebas::LeeBytes(companero);
  gestor.Delete("Nuevo");
  Marca(gestor, "nuevo");
  const Lectura viejo{kViejo, nullptr};
  const Lectura sinMejorado{{"nuevo", ""}, "se guardó sin edificio mejorado"};
  CortaEnCadaPaso(gestor, carpeta, viejoBase, viejoCompanero,
                  {
                      {"crea casa.txt", kViejo, viejo, kNada, viejo},
                      {"escribe casa.txt", kViejo, viejo, kNada, viejo},
                      {"sincroniza casa.txt", kViejo, viejo, kNada, viejo},
                      {"renombra casa.txt", kViejo, viejo, kNada, viejo},
                      {"borra casa_M.txt", {"nuevo", "viejo"}, sinMejorado, kMedias, sinMejorado},
                      {"sincroniza la carpeta",
                       {"nuevo", ""},
                       {{"nuevo", ""}, nullptr},
                       nullptr,
                       {{"nuevo", ""}, nullptr}},
                  });
}

// ---- a save loop killed at random moments ------------------------------------------------------

// A program saves the project over and over, every third save without its improved building,
// and is killed at a moment drawn at random (seeded: the same moments each run) within a few
// saves' time; the project is then opened. Whatever the moment, the open reads one save's files,
// or finishes the save that was cut between its renames, or reads the base file alone beside a
// companion that a save without the improved building had not yet removed; it says so in a box
// that names the companion. Never two saves' files as one. TALVO_CORTES sets how many kills (a
// long run by hand), TALVO_CORTES_SEMILLA the seed; the outcomes are printed.
TEST(GuardadoEntero, ASaveLoopKilledAtRandomMomentsOpensAsOneSaveOrSaysSo) {
  const char* veces = std::getenv("TALVO_CORTES");
  const char* semilla = std::getenv("TALVO_CORTES_SEMILLA");
  const int kCortes = veces != nullptr ? std::atoi(veces) : 40;
  std::mt19937 azar(semilla != nullptr ? static_cast<unsigned>(std::atoi(semilla)) : 75u);
  CarpetaTemporal carpeta;
  const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  // The time of a save here, to draw the moments from.
  const auto antes = std::chrono::steady_clock::now();
  constexpr int kMedida = 5;
  for (int i = 0; i < kMedida; ++i) {
    Marca(gestor, "medida" + std::to_string(i));
    ASSERT_EQ(GuardaProyecto(gestor, base, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  }
  const auto guardado = (std::chrono::steady_clock::now() - antes) / kMedida;
  std::uniform_int_distribution<long> momento(
      0, std::chrono::duration_cast<std::chrono::microseconds>(guardado * 6).count() + 1);
  std::map<std::string, int> resultados;
  for (int corte = 0; corte < kCortes; ++corte) {
    SCOPED_TRACE("kill " + std::to_string(corte));
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
      ScopedMessageRecorder respuestas;
      for (int i = 0; i < 100000; ++i) {
        if (i % 3 == 2) {
          gestor.Delete("Nuevo");
        } else if (gestor.m_nuevo == nullptr) {
          gestor.CreateNuevo();
        }
        Marca(gestor, std::to_string(corte) + "." + std::to_string(i));
        GuardaProyecto(gestor, base, pruebas::Fecha());
      }
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(momento(azar)));
    kill(hijo, SIGKILL);
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    const bool conCompanero = FileExists(companero);
    const Abierto a = AbreYAvisa(base);
    ASSERT_NE(a.Marcas.first, "no abre");
    if (a.Avisos.empty()) {
      EXPECT_TRUE(a.Marcas.second.empty() || a.Marcas.second == a.Marcas.first) << a.Marcas.second;
      EXPECT_EQ(a.Marcas.second.empty(), !conCompanero);
      ++resultados[a.Marcas.second.empty() ? "sin mejorado" : "con mejorado"];
      continue;
    }
    ASSERT_EQ(a.Avisos.size(), 1u);
    const std::string& aviso = a.Avisos[0].text;
    EXPECT_NE(aviso.find(companero), std::string::npos) << aviso;
    if (aviso.find("Se ha terminado ese guardado") != std::string::npos) {
      EXPECT_EQ(a.Marcas.second, a.Marcas.first);
      ++resultados["terminado por la apertura"];
    } else {
      EXPECT_NE(aviso.find("se guardó sin edificio mejorado"), std::string::npos) << aviso;
      EXPECT_EQ(a.Marcas.second, "");
      EXPECT_TRUE(FileExists(companero));
      ++resultados["mejorado anterior no leído"];
    }
  }
  std::string resumen;
  for (const auto& [que, cuantos] : resultados) resumen += que + ": " + std::to_string(cuantos) + "; ";
  std::printf("%d cortes, un guardado cada %ld us: %s\n", kCortes,
              static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(guardado).count()),
              resumen.c_str());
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
    if (MarcaDe(b).empty() ||
        pruebas::AntesDeLaMarca(b) != EscribeProyecto(*modelo.m_viejo, pruebas::Fecha()) ||
        pruebas::AntesDeLaMarca(m) != EscribeProyecto(*modelo.m_nuevo, pruebas::Fecha())) {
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

// Files beside a project that this program did not write stay as they are through an open and a
// save, even those named as its temporary files are: only what begins as a project file (a save
// cut short) is a leftover of a save.
TEST(GuardadoEntero, FilesBesideTheProjectThatTheProgramDidNotWriteStay) {
  CarpetaTemporal carpeta;
  const std::string base = carpeta / "casa.txt";
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  ASSERT_EQ(GuardaProyecto(gestor, base, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  const std::vector<std::pair<std::string, std::string>> ajenos = {
      {".casa.txt.talvo-ABC123", "copia\r\n"},
      {".casa_M.txt.talvo-XYZ789", "otra copia\r\n"},
      {"casa.txt.tmp-backup", "*[S] Version\r\nTALVO v2.0\r\n"},
      {"casa_M.txt.bak", "copia del mejorado"},
  };
  for (const auto& [nombre, bytes] : ajenos) pruebas::EscribeBytes(carpeta / nombre, bytes);
  pruebas::EscribeBytes(carpeta / ".casa.txt.talvo-Cortad", "*[S] Version\r\nTAL");
  EXPECT_TRUE(AbreYAvisa(base).Avisos.empty());
  EXPECT_FALSE(fs::exists(carpeta / ".casa.txt.talvo-Cortad")) << "the leftover of a save cut short goes";
  Marca(gestor, "otra vez");
  ASSERT_EQ(GuardaProyecto(gestor, base, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  for (const auto& [nombre, bytes] : ajenos) EXPECT_EQ(pruebas::LeeBytes(carpeta / nombre), bytes) << nombre;
}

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
  EXPECT_EQ(pruebas::AntesDeLaMarca(pruebas::LeeBytes(carpeta / "nube/casa.txt")),
            EscribeProyecto(*gestor.m_viejo, pruebas::Fecha()));
  EXPECT_EQ(pruebas::AntesDeLaMarca(pruebas::LeeBytes(carpeta / "nube/casa_M.txt")),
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
}

// Where a project's companion is, for a base name that is a plain file, a link to the base file
// alone, or a link beside which something already is.
TEST(GuardadoEntero, TheCompanionOfALinkToTheBaseFileAloneIsBesideTheFileItLeadsTo) {
  CarpetaTemporal carpeta;
  fs::create_directories(carpeta / "trabajo");
  fs::create_directories(carpeta / "nube");
  pruebas::EscribeBytes(carpeta / "nube/real.txt", "base");
  pruebas::EscribeBytes(carpeta / "nube/real.dat", "base");
  pruebas::EscribeBytes(carpeta / "trabajo/con_M.txt", "mejorado");
  fs::create_symlink("../nube/real.txt", carpeta / "trabajo/solo.txt");
  fs::create_symlink("../nube/real.txt", carpeta / "trabajo/con.txt");
  fs::create_symlink("../nube/real.txt", carpeta / "trabajo/roto.txt");
  fs::create_symlink("../nube/nada_M.txt", carpeta / "trabajo/roto_M.txt");
  fs::create_symlink("solo.txt", carpeta / "trabajo/cadena.txt");
  fs::create_symlink("../nube/real.dat", carpeta / "trabajo/dat.txt");
  const std::pair<std::string, std::string> casos[] = {
      {"nube/real.txt", "nube/real_M.txt"},          // a plain file
      {"trabajo/nuevo.txt", "trabajo/nuevo_M.txt"},  // nothing yet
      {"trabajo/solo.txt", "nube/real_M.txt"},       // a link to the base file alone
      {"trabajo/cadena.txt", "nube/real_M.txt"},     // a link to such a link
      {"trabajo/con.txt", "trabajo/con_M.txt"},      // a companion beside the link stays its own
      {"trabajo/roto.txt", "trabajo/roto_M.txt"},    // so does a link beside it, even leading nowhere
      {"trabajo/dat.txt", "trabajo/dat_M.txt"},      // the file behind is no ".txt": beside the link
      {"trabajo/casa.TXT", ""},
  };
  for (const auto& [base, companero] : casos)
    EXPECT_EQ(CompaneroProyecto(carpeta / base), companero.empty() ? "" : carpeta / companero) << base;
}

// A pair kept in a synced folder ("nube/real.txt", "nube/real_M.txt"), reached through a link to
// the base file alone ("trabajo/par.txt"): a save through the link writes both files in "nube/",
// the link stays, and the open reads one save's pair by either name. The pair that an earlier
// release split (its companion beside the link's name) keeps the companion beside the link; opened
// from the real file's name, the marks tell that the companion there is of an earlier save.
TEST(GuardadoEntero, ALinkToTheBaseFileAloneKeepsTheProjectsTwoFilesTogether) {
  CarpetaTemporal carpeta;
  fs::create_directories(carpeta / "trabajo");
  fs::create_directories(carpeta / "nube");
  const std::string real = carpeta / "nube/real.txt", realM = carpeta / "nube/real_M.txt";
  const std::string enlace = carpeta / "trabajo/par.txt", junto = carpeta / "trabajo/par_M.txt";
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  Marca(gestor, "en la nube");
  ASSERT_EQ(GuardaProyecto(gestor, real, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  fs::create_symlink("../nube/real.txt", enlace);
  const auto porLosDos = [&](const std::string& b, const std::string& m) {
    for (const std::string& nombre : {enlace, real}) {
      SCOPED_TRACE(nombre);
      const Abierto a = AbreYAvisa(nombre);
      EXPECT_EQ(a.Marcas, std::make_pair(b, m));
      EXPECT_TRUE(a.Avisos.empty()) << a.Avisos.front().text;
    }
  };
  porLosDos("en la nube", "en la nube");

  Marca(gestor, "movido");
  ResultadoGuardado r = GuardaProyecto(gestor, enlace, pruebas::Fecha());
  ASSERT_EQ(r.Estado, EstadoGuardado::Guardado) << r.Mensaje;
  EXPECT_EQ(r.Ficheros, (std::vector<std::string>{enlace, CompaneroProyecto(enlace)}));
  EXPECT_TRUE(fs::is_symlink(enlace));
  EXPECT_FALSE(fs::exists(fs::symlink_status(junto))) << "no companion beside the link";
  EXPECT_EQ(MarcaDe(pruebas::LeeBytes(realM)), "movido");
  porLosDos("movido", "movido");

  gestor.Delete("Nuevo");
  ASSERT_EQ(GuardaProyecto(gestor, enlace, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  EXPECT_FALSE(fs::exists(realM)) << "the companion of the project is removed where it is";
  porLosDos("movido", "");
  gestor.CreateNuevo();
  Marca(gestor, "otra vez");
  ASSERT_EQ(GuardaProyecto(gestor, enlace, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  porLosDos("otra vez", "otra vez");
  EXPECT_EQ(Ocultos(carpeta / "trabajo"), std::vector<std::string>{});
  EXPECT_EQ(Ocultos(carpeta / "nube"), std::vector<std::string>{});

  // What an earlier release left: the base file written through the link, the companion beside the
  // link, the old companion beside the real file; none of them marked. Opened as before.
  pruebas::EscribeBytes(junto, pruebas::AntesDeLaMarca(pruebas::LeeBytes(realM)));
  pruebas::EscribeBytes(real, pruebas::AntesDeLaMarca(pruebas::LeeBytes(real)));
  Marca(gestor, "antes");
  {
    CarpetaTemporal otra;
    ASSERT_EQ(GuardaProyecto(gestor, otra / "p.txt", pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
    pruebas::EscribeBytes(realM, pruebas::AntesDeLaMarca(pruebas::LeeBytes(otra / "p_M.txt")));
  }
  EXPECT_EQ(AbreYAvisa(enlace).Marcas, std::make_pair(std::string("otra vez"), std::string("otra vez")));
  const Abierto partido = AbreYAvisa(real);
  EXPECT_EQ(partido.Marcas, std::make_pair(std::string("otra vez"), std::string("antes")));
  EXPECT_TRUE(partido.Avisos.empty()) << "files without marks open as they always did";
  // Saved through the link with this release: the companion beside the link is the project's, and
  // the real file's name now tells that the companion beside it is not of that save.
  Marca(gestor, "arreglado");
  {
    ScopedMessageRecorder mensajes;  // the files changed on the disk since this program saved them
    ASSERT_EQ(GuardaProyecto(gestor, enlace, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  }
  EXPECT_EQ(MarcaDe(pruebas::LeeBytes(junto)), "arreglado");
  const Abierto porElEnlace = AbreYAvisa(enlace);
  EXPECT_EQ(porElEnlace.Marcas, std::make_pair(std::string("arreglado"), std::string("arreglado")));
  EXPECT_TRUE(porElEnlace.Avisos.empty());
  const Abierto porElReal = AbreYAvisa(real);
  EXPECT_EQ(porElReal.Marcas, std::make_pair(std::string("arreglado"), std::string("antes")));
  ASSERT_EQ(porElReal.Avisos.size(), 1u);
  const std::string& aviso = porElReal.Avisos[0].text;
  EXPECT_NE(aviso.find("no son de un mismo guardado"), std::string::npos) << aviso;
  EXPECT_NE(aviso.find(realM + " (edificio mejorado)"), std::string::npos) << aviso;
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
