// A save cut between its two renames (the program killed) leaves its base file beside the old
// companion and its improved building whole in a hidden temporary file, the one copy of that
// building: whatever the certifier does next (the companion opened by its own name and saved under
// it, the two files exchanged by hand, the project saved again) that building stays on the disk
// or the user is told where it is. And a pair of one save whose two files were exchanged by hand
// is one save's however either file was edited since, as the pair in its places is. Each on a
// block of dwellings, a tertiary building of several zones with its improved building, and a
// project read from files of an earlier release.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/Files.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/GuardarProyecto.h"
#include "core/project/MarcaGuardado.h"
#include "core/project/ParProyecto.h"
#include "core/project/ProyectoPruebas.h"

namespace {

using pruebas::Abierto;
using pruebas::Abre;
using pruebas::AbreEn;
using pruebas::CarpetaTemporal;
namespace fs = std::filesystem;

// ---- the projects --------------------------------------------------------------------------------

// The buildings of a project to save, made in `gestor`.
struct Proyecto {
  const char* Que;
  std::function<void(GestorEdifActivo&)> Hace;
};

const Proyecto kProyectos[] = {
    {"a block of dwellings", [](GestorEdifActivo& g) { pruebas::ConMejorado(g); }},
    {"a tertiary building of four zones",
     [](GestorEdifActivo& g) {
       g.DeleteAll();
       g.m_viejo = g.m_activo = pruebas::Terciario(4, 3).release();
       g.CreateNuevo();
       g.m_nuevo->GetHuecos(0)->UCristal = 1.4f;
       g.SelectViejo();
     }},
    {"a dwelling of an earlier release's files",
     [](GestorEdifActivo& g) {
       CarpetaTemporal carpeta;
       for (const char* f : {"vivienda_lineas21.txt", "vivienda_lineas21_M.txt"})
         fs::copy_file(pruebas::Fixture(std::string("reales/") + f), carpeta / f);
       const Abierto a = AbreEn(carpeta / "vivienda_lineas21.txt", g);
       ASSERT_TRUE(a.Abre);
       ASSERT_NE(g.m_nuevo, nullptr);
       g.SelectViejo();
     }},
};

// Runs the test on each project, made in a manager of its own, with the decimal comma.
void EnCadaProyecto(const std::function<void(GestorEdifActivo&)>& prueba) {
  ScopedDecimalSeparator coma(',');
  for (const Proyecto& p : kProyectos) {
    SCOPED_TRACE(p.Que);
    GestorEdifActivo gestor;
    p.Hace(gestor);
    prueba(gestor);
  }
}

// Writes `marca` as the promoter of the project's base building and `marca` + " mejorado" as the
// improved building's, so that each file tells which save and which building it holds.
void Marca(GestorEdifActivo& gestor, const std::string& marca) {
  pruebas::Marca(gestor, marca);
  DatosGenerales d = gestor.m_nuevo->GetDatosGenerales();
  d.PromotorNombre = marca + " mejorado";
  gestor.m_nuevo->SetDatosGenerales(d);
}

std::vector<std::string> Ocultos(const std::string& carpeta) {
  std::vector<std::string> ocultos;
  for (const auto& e : fs::directory_iterator(carpeta))
    if (e.path().filename().string().starts_with(".")) ocultos.push_back(e.path().string());
  std::sort(ocultos.begin(), ocultos.end());
  return ocultos;
}

void Intercambia(const std::string& a, const std::string& b) {
  fs::rename(a, a + ".intercambio");
  fs::rename(b, a);
  fs::rename(a + ".intercambio", b);
}

// ---- a save cut between its renames ------------------------------------------------------------

// The save of the improved building's file, "casa_M.txt", ends the process right before its rename.
int MataAntesDelSegundoRenombre(WriteStep paso, const std::string& destino) {
  if (paso == WriteStep::Rename && destino.ends_with("_M.txt")) _exit(0);
  return 0;
}

// The project of `gestor` saved as `base` by a program killed between the two renames. Gives the
// hidden file that holds the improved building of that save.
std::string CortaGuardado(GestorEdifActivo& gestor, const std::string& base,
                          WriteStepHook corte = MataAntesDelSegundoRenombre) {
  ScopedMessageRecorder respuestas;
  const pid_t hijo = fork();
  EXPECT_GE(hijo, 0);
  if (hijo == 0) {
    SetWriteStepHook(corte);
    GuardaProyecto(gestor, base, pruebas::Fecha());
    _exit(1);  // not cut
  }
  int estado = 0;
  EXPECT_EQ(waitpid(hijo, &estado, 0), hijo);
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the save was not cut";
  // The program that was killed is gone, and what it read or wrote with it: a new one starts.
  RecuerdaContenido(base, "");
  RecuerdaContenido(CompaneroProyecto(base), "");
  const std::vector<std::string> ocultos = Ocultos(fs::path(base).parent_path().string());
  EXPECT_EQ(ocultos.size(), 1u);
  if (ocultos.size() != 1) return "";
  EXPECT_TRUE(MejoradoDeEsteGuardado(pruebas::LeeBytes(base), pruebas::LeeBytes(ocultos[0])));
  return ocultos[0];
}

// In `carpeta`: the project `nombre` + ".txt" saved as "uno", then saved as "dos" by a program
// killed between the two renames. Gives the hidden file that holds the improved building of "dos".
std::string GuardaYCorta(GestorEdifActivo& gestor, const CarpetaTemporal& carpeta,
                         const std::string& nombre = "casa") {
  const std::string base = carpeta / (nombre + ".txt");
  {
    ScopedMessageRecorder respuestas;
    Marca(gestor, "uno");
    EXPECT_EQ(GuardaProyecto(gestor, base, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  }
  Marca(gestor, "dos");
  const std::string oculto = CortaGuardado(gestor, base);
  EXPECT_EQ(LeeMarca(pruebas::LeeBytes(carpeta / (nombre + "_M.txt"))).Papel, PapelGuardado::Mejorado);
  return oculto;
}

bool Dice(const ShownMessage& aviso, const std::string& parte) {
  return aviso.text.find(parte) != std::string::npos;
}

// The buildings in the folder's files, by their promoter (Marca), each with the file that holds
// it; hidden files are named so.
std::multimap<std::string, std::string> Edificios(const std::string& carpeta) {
  constexpr std::string_view kPromotor = "*[S] Promotor Nombre.\r\n";
  std::multimap<std::string, std::string> edificios;
  for (const auto& e : fs::directory_iterator(carpeta)) {
    if (!e.is_regular_file()) continue;
    const std::string bytes = pruebas::LeeBytes(e.path().string());
    const size_t i = bytes.find(kPromotor);
    if (i == std::string::npos) continue;
    const size_t desde = i + kPromotor.size();
    edificios.emplace(bytes.substr(desde, bytes.find("\r\n", desde) - desde), e.path().filename().string());
  }
  return edificios;
}

// Whether the building of promoter `quien` is in a file of the folder that the user sees.
bool EnUnFicheroVisible(const std::string& carpeta, const std::string& quien) {
  const auto edificios = Edificios(carpeta);
  const auto [desde, hasta] = edificios.equal_range(quien);
  return std::any_of(desde, hasta, [](const auto& e) { return !e.second.starts_with("."); });
}

// The file beside the project that the improved building of a cut save of `companero` is put in:
// "casa_M (guardado cortado).txt", its stem cut where the name would not fit the folder's 255 bytes.
std::string NombreApartado(const std::string& companero) {
  const fs::path ruta(companero);
  std::string raiz = ruta.stem().string();
  const std::string sufijo = " (guardado cortado).txt";
  if (raiz.size() + sufijo.size() > 255) raiz.resize(255 - sufijo.size());
  return (ruta.parent_path() / (raiz + sufijo)).string();
}

// A name of 236 bytes with its ".txt", as long as a project name can be for its temporary files and
// its companion to fit the folder, but too long for "… (guardado cortado).txt" beside it.
const std::string kNombreLargo = "proyecto de una vivienda unifamiliar " + std::string(195, 'x');

// After the cut, the improved building's file opened by its own name is read alone, as always,
// and the box says whose improved building it is and where that project's last one is; saved
// under that name, the hidden file stays, and so it does when that project's base file is opened
// then (the file it would replace is now a building saved on its own) and saved. Left alone,
// the open of the project's base file finishes the cut save.
TEST(GuardadoCortado, TheCompanionOpenedAndSavedByItsOwnNameLeavesTheCutSavesImprovedBuilding) {
  EnCadaProyecto([](GestorEdifActivo& gestor) {
    for (const bool guarda : {true, false}) {
      SCOPED_TRACE(guarda ? "saved by its own name" : "only opened by its own name");
      CarpetaTemporal carpeta;
      const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
      const std::string oculto = GuardaYCorta(gestor, carpeta);
      ASSERT_FALSE(oculto.empty());
      const std::string mejoradoCortado = pruebas::LeeBytes(oculto);
      const std::string nombreOculto = fs::path(oculto).filename().string();

      GestorEdifActivo solo;
      const Abierto a = AbreEn(companero, solo);
      ASSERT_TRUE(a.Abre);
      EXPECT_EQ(a.Base, "uno mejorado");
      EXPECT_EQ(a.Mejorado, "");
      EXPECT_EQ(a.Proyecto, companero);
      ASSERT_EQ(a.Avisos.size(), 1u);
      const ShownMessage& aviso = a.Avisos[0];
      EXPECT_EQ(aviso.caption, "Atención");
      EXPECT_EQ(aviso.flags, MB_OK | MB_ICONWARNING);
      for (const std::string& parte :
           std::vector<std::string>{companero + " es el edificio mejorado del proyecto " + base,
                                    std::string("de un guardado anterior"), "se cortó entre sus dos ficheros",
                                    nombreOculto, std::string("Ese fichero oculto se conserva"),
                                    "si abre " + base + ", se terminará aquel guardado"})
        EXPECT_TRUE(Dice(aviso, parte)) << parte << "\n" << aviso.text;
      EXPECT_EQ(pruebas::LeeBytes(oculto), mejoradoCortado) << "the open of the companion finishes nothing";

      if (!guarda) {
        const Abierto proyecto = Abre(base);
        EXPECT_EQ(proyecto.Mejorado, "dos mejorado");
        ASSERT_EQ(proyecto.Avisos.size(), 1u);
        EXPECT_TRUE(Dice(proyecto.Avisos[0], "Se ha terminado ese guardado")) << proyecto.Avisos[0].text;
        EXPECT_EQ(pruebas::LeeBytes(companero), mejoradoCortado);
        EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{});
        continue;
      }
      {
        ScopedMessageRecorder respuestas;
        ASSERT_EQ(GuardaProyecto(solo, solo.RutaProyecto, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
        EXPECT_EQ(respuestas.Messages().size(), 0u);
      }
      EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{oculto});
      EXPECT_EQ(pruebas::LeeBytes(oculto), mejoradoCortado);
      const std::string guardadoAparte = pruebas::LeeBytes(companero);

      // The project's base file now: the companion is a building saved on its own since, which the
      // cut save would not have replaced. Both stay, and the cut save's improved building goes
      // beside them under a name of its own (a file already of that name stays too), which the box
      // names and which opens as that building.
      const std::string ocupado = carpeta / "casa_M (guardado cortado).txt";
      const std::string aparte = carpeta / "casa_M (guardado cortado 2).txt";
      pruebas::EscribeBytes(ocupado, "notas del usuario\n");
      GestorEdifActivo proyecto;
      const Abierto b = AbreEn(base, proyecto);
      ASSERT_TRUE(b.Abre);
      EXPECT_EQ(b.Base, "dos");
      EXPECT_EQ(b.Mejorado, "uno mejorado");
      ASSERT_EQ(b.Avisos.size(), 1u);
      for (const std::string& parte : std::vector<std::string>{
               "no son de un mismo guardado", nombreOculto, "No se ha puesto en lugar de " + companero,
               "se ha guardado aparte, en " + aparte + ", que puede abrir"})
        EXPECT_TRUE(Dice(b.Avisos[0], parte)) << parte << "\n" << b.Avisos[0].text;
      EXPECT_EQ(pruebas::LeeBytes(companero), guardadoAparte);
      EXPECT_EQ(pruebas::LeeBytes(aparte), mejoradoCortado);
      EXPECT_EQ(pruebas::LeeBytes(ocupado), "notas del usuario\n");
      EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{});
      {
        ScopedMessageRecorder respuestas;
        ASSERT_EQ(GuardaProyecto(proyecto, base, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
      }
      // Neither the save nor the next open takes the building told of.
      EXPECT_TRUE(Abre(base).Avisos.empty());
      EXPECT_EQ(pruebas::LeeBytes(aparte), mejoradoCortado) << "no save or open removes the building told of";
      const Abierto rescatado = Abre(aparte);
      ASSERT_TRUE(rescatado.Abre);
      EXPECT_EQ(rescatado.Base, "dos mejorado");
      EXPECT_EQ(rescatado.Mejorado, "");
    }
  });
}

// After the cut, the improved building's file opened by its own name and saved under it holds a
// base building saved on its own: the open of the project's base file never puts the cut save's
// improved building over it, whatever the files' times say (the base file touched since, the folder
// copied without its times) and however long the project's name. That building goes beside the
// project under a name of its own that fits the folder; the box says where, and guesses neither a
// hand rename nor which save came first from the times.
TEST(GuardadoCortado, ACompanionSavedOnItsOwnIsNeverReplacedWhateverTheTimesOrTheNameLength) {
  EnCadaProyecto([](GestorEdifActivo& gestor) {
    for (const std::string& nombre : {std::string("casa"), kNombreLargo}) {
      for (const bool copia : {false, true}) {
        SCOPED_TRACE(std::string(copia ? "the folder copied without its times" : "the base file touched") +
                     ", a name of " + std::to_string(nombre.size() + 4) + " bytes");
        CarpetaTemporal carpeta, otra;
        const std::string oculto = GuardaYCorta(gestor, carpeta, nombre);
        ASSERT_FALSE(oculto.empty());
        const std::string mejoradoCortado = pruebas::LeeBytes(oculto);
        {
          GestorEdifActivo solo;
          ASSERT_TRUE(AbreEn(carpeta / (nombre + "_M.txt"), solo).Abre);
          ScopedMessageRecorder respuestas;
          ASSERT_EQ(GuardaProyecto(solo, solo.RutaProyecto, pruebas::Fecha()).Estado,
                    EstadoGuardado::Guardado);
        }
        // A copy gives each file the time it was copied at (the hidden one too); either way the base
        // file is now newer than the building saved on its own after it.
        if (copia)
          for (const auto& e : fs::directory_iterator(carpeta.Ruta()))
            fs::copy_file(e.path(), otra / e.path().filename().string());
        const CarpetaTemporal& aqui = copia ? otra : carpeta;
        const std::string base = aqui / (nombre + ".txt"), companero = aqui / (nombre + "_M.txt");
        fs::last_write_time(base, fs::file_time_type::clock::now() + std::chrono::minutes(5));
        const std::string guardadoAparte = pruebas::LeeBytes(companero);

        const Abierto b = Abre(base);
        ASSERT_TRUE(b.Abre);
        EXPECT_EQ(b.Base, "dos");
        EXPECT_EQ(b.Mejorado, "uno mejorado");
        ASSERT_EQ(b.Avisos.size(), 1u);
        const std::string aparte = NombreApartado(companero);
        for (const std::string& parte :
             std::vector<std::string>{"no son de un mismo guardado",
                                      companero + " se guardó como edificio base, no como edificio mejorado",
                                      "No se ha puesto en lugar de " + companero,
                                      "se ha guardado aparte, en " + aparte + ", que puede abrir"})
          EXPECT_TRUE(Dice(b.Avisos[0], parte)) << parte << "\n" << b.Avisos[0].text;
        for (const char* no : {"a mano", "guardado anterior al del"})
          EXPECT_FALSE(Dice(b.Avisos[0], no)) << no << "\n" << b.Avisos[0].text;
        EXPECT_EQ(pruebas::LeeBytes(companero), guardadoAparte);
        EXPECT_EQ(pruebas::LeeBytes(aparte), mejoradoCortado);
        EXPECT_EQ(Ocultos(aqui.Ruta()), std::vector<std::string>{});
        for (const char* quien : {"dos", "dos mejorado", "uno mejorado"})
          EXPECT_TRUE(EnUnFicheroVisible(aqui.Ruta(), quien)) << quien;
      }
    }
  });
}

// After the cut, the improved building's file opened by its own name and saved under the project's
// own name: that save replaces the cut save's base file, so the cut save's improved building can no
// longer be finished. The save puts it beside the project under a name of its own (shortened for a
// long project name) and says where; no open afterwards loses it.
TEST(GuardadoCortado, TheCompanionSavedUnderTheProjectsNamePutsTheCutSavesImprovedBuildingAside) {
  EnCadaProyecto([](GestorEdifActivo& gestor) {
    for (const std::string& nombre : {std::string("casa"), kNombreLargo}) {
      SCOPED_TRACE("a name of " + std::to_string(nombre.size() + 4) + " bytes");
      CarpetaTemporal carpeta;
      const std::string base = carpeta / (nombre + ".txt"), companero = carpeta / (nombre + "_M.txt");
      const std::string oculto = GuardaYCorta(gestor, carpeta, nombre);
      ASSERT_FALSE(oculto.empty());
      const std::string mejoradoCortado = pruebas::LeeBytes(oculto);
      const std::string aparte = NombreApartado(companero);
      GestorEdifActivo solo;
      ASSERT_TRUE(AbreEn(companero, solo).Abre);
      {
        ScopedMessageRecorder respuestas;
        ASSERT_EQ(GuardaProyecto(solo, base, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
        ASSERT_EQ(respuestas.Messages().size(), 1u);
        const ShownMessage& aviso = respuestas.Messages()[0];
        EXPECT_EQ(aviso.caption, "Aclaración");
        EXPECT_EQ(aviso.flags, MB_OK | MB_ICONINFORMATION);
        for (const std::string& parte :
             std::vector<std::string>{"El proyecto se ha guardado.", "se cortó entre sus dos ficheros",
                                      "ya no se puede terminar", "se ha guardado aparte, en:\n\n" + aparte})
          EXPECT_TRUE(Dice(aviso, parte)) << parte << "\n" << aviso.text;
      }
      EXPECT_EQ(pruebas::LeeBytes(aparte), mejoradoCortado);
      EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{});
      for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        const Abierto a = Abre(base);
        ASSERT_TRUE(a.Abre);
        EXPECT_EQ(a.Base, "uno mejorado");
        EXPECT_EQ(a.Mejorado, "");
        EXPECT_TRUE(a.Avisos.empty()) << a.Avisos.front().text;
        EXPECT_EQ(pruebas::LeeBytes(aparte), mejoradoCortado);
      }
      const Abierto rescatado = Abre(aparte);
      ASSERT_TRUE(rescatado.Abre);
      EXPECT_EQ(rescatado.Base, "dos mejorado");
    }
  });
}

// The open can put the cut save's improved building neither in its place nor beside the project: a
// folder at the companion's name takes no file, so it goes beside the project; when every rename
// fails, the hidden file stays, the box names it whole and promises no retry, every open says the
// same and removes nothing, and the next save, once renames work, puts it beside the project.
TEST(GuardadoCortado, ACutSaveThatCannotBeFinishedGoesBesideTheProjectOrStaysWhereTheBoxSays) {
  EnCadaProyecto([](GestorEdifActivo& gestor) {
    {
      SCOPED_TRACE("a folder at the companion's name");
      CarpetaTemporal carpeta;
      const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
      const std::string oculto = GuardaYCorta(gestor, carpeta);
      ASSERT_FALSE(oculto.empty());
      const std::string mejoradoCortado = pruebas::LeeBytes(oculto);
      fs::remove(companero);
      fs::create_directory(companero);
      const Abierto a = Abre(base);
      ASSERT_TRUE(a.Abre);
      EXPECT_EQ(a.Base, "dos");
      EXPECT_EQ(a.Mejorado, "");
      ASSERT_EQ(a.Avisos.size(), 1u);
      const std::string aparte = NombreApartado(companero);
      for (const std::string& parte :
           std::vector<std::string>{"es una carpeta, no un fichero", "No se ha podido poner en su sitio",
                                    "se ha guardado aparte, en " + aparte})
        EXPECT_TRUE(Dice(a.Avisos[0], parte)) << parte << "\n" << a.Avisos[0].text;
      EXPECT_EQ(pruebas::LeeBytes(aparte), mejoradoCortado);
      EXPECT_TRUE(fs::is_directory(companero));
      EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{});
    }
    SCOPED_TRACE("every rename failing");
    CarpetaTemporal carpeta;
    const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
    const std::string oculto = GuardaYCorta(gestor, carpeta);
    ASSERT_FALSE(oculto.empty());
    const std::string mejoradoCortado = pruebas::LeeBytes(oculto);
    GestorEdifActivo abierto;
    SetWriteStepHook([](WriteStep paso, const std::string&) { return paso == WriteStep::Rename ? EIO : 0; });
    for (int vez = 1; vez <= 2; ++vez) {
      SCOPED_TRACE(vez);
      const Abierto a = AbreEn(base, abierto);
      ASSERT_TRUE(a.Abre);
      EXPECT_EQ(a.Base, "dos");
      EXPECT_EQ(a.Mejorado, "uno mejorado");
      ASSERT_EQ(a.Avisos.size(), 1u);
      EXPECT_EQ(a.Avisos[0].caption, "Atención");
      for (const std::string& parte :
           std::vector<std::string>{"No se ha podido poner en su sitio ni guardar aparte",
                                    "sigue entero en el fichero oculto " + oculto, "TALVO no borrará"})
        EXPECT_TRUE(Dice(a.Avisos[0], parte)) << parte << "\n" << a.Avisos[0].text;
      EXPECT_FALSE(Dice(a.Avisos[0], "se intentará")) << a.Avisos[0].text;
      EXPECT_EQ(pruebas::LeeBytes(oculto), mejoradoCortado);
    }
    SetWriteStepHook(nullptr);
    {
      ScopedMessageRecorder respuestas;
      ASSERT_EQ(GuardaProyecto(abierto, base, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
      ASSERT_EQ(respuestas.Messages().size(), 1u);
      EXPECT_TRUE(Dice(respuestas.Messages()[0], NombreApartado(companero))) << respuestas.Messages()[0].text;
    }
    EXPECT_EQ(pruebas::LeeBytes(NombreApartado(companero)), mejoradoCortado);
    EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{});
    EXPECT_TRUE(Abre(base).Avisos.empty());
    for (const char* quien : {"dos", "dos mejorado", "uno mejorado"})
      EXPECT_TRUE(EnUnFicheroVisible(carpeta.Ruta(), quien)) << quien;
  });
}

// The two files of a save cut between its renames exchanged by hand: the open, by either name,
// finishes that save under the names as they are now, reads each building in its role and says
// so; saved under the project's name, each building is back in its own file, the cut save's
// improved building too. When the rename that would finish it fails, the box names the hidden
// file, and a save keeps it.
TEST(GuardadoCortado, ACutSaveWhoseFilesWereExchangedIsFinishedByTheOpenByEitherName) {
  EnCadaProyecto([](GestorEdifActivo& gestor) {
    for (const bool porCompanero : {false, true}) {
      SCOPED_TRACE(porCompanero ? "opened by the companion's name" : "opened by the base name");
      CarpetaTemporal carpeta;
      const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
      const std::string oculto = GuardaYCorta(gestor, carpeta);
      ASSERT_FALSE(oculto.empty());
      const std::string mejoradoCortado = pruebas::LeeBytes(oculto);
      Intercambia(base, companero);

      GestorEdifActivo abierto;
      const Abierto a = AbreEn(porCompanero ? companero : base, abierto);
      ASSERT_TRUE(a.Abre);
      EXPECT_EQ(a.Base, "dos");
      EXPECT_EQ(a.Mejorado, "dos mejorado");
      EXPECT_EQ(a.Proyecto, base);
      ASSERT_EQ(a.Avisos.size(), 1u);
      const ShownMessage& aviso = a.Avisos[0];
      EXPECT_EQ(aviso.caption, "Aclaración");
      for (const std::string& parte : std::vector<std::string>{
               "tienen los nombres cambiados", "los dos de un mismo guardado",
               std::string("se cortó entre sus dos ficheros"), fs::path(oculto).filename().string(),
               "Se ha terminado ese guardado: " + base + " tiene ahora su edificio mejorado"})
        EXPECT_TRUE(Dice(aviso, parte)) << parte << "\n" << aviso.text;
      EXPECT_FALSE(Dice(aviso, "no son de un mismo guardado")) << aviso.text;
      EXPECT_EQ(pruebas::LeeBytes(base), mejoradoCortado);
      EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{});

      {
        ScopedMessageRecorder respuestas;
        ASSERT_EQ(GuardaProyecto(abierto, abierto.RutaProyecto, pruebas::Fecha()).Estado,
                  EstadoGuardado::Guardado);
        EXPECT_EQ(respuestas.Messages().size(), 0u);
      }
      EXPECT_EQ(LeeMarca(pruebas::LeeBytes(base)).Papel, PapelGuardado::BaseConMejorado);
      EXPECT_TRUE(MejoradoDeEsteGuardado(pruebas::LeeBytes(base), pruebas::LeeBytes(companero)));
      const Abierto despues = Abre(base);
      EXPECT_EQ(despues.Base, "dos");
      EXPECT_EQ(despues.Mejorado, "dos mejorado");
      EXPECT_TRUE(despues.Avisos.empty()) << despues.Avisos.front().text;
    }

    // The rename that would finish it fails.
    CarpetaTemporal carpeta;
    const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
    const std::string oculto = GuardaYCorta(gestor, carpeta);
    ASSERT_FALSE(oculto.empty());
    const std::string mejoradoCortado = pruebas::LeeBytes(oculto);
    Intercambia(base, companero);
    const std::string enBase = pruebas::LeeBytes(base);
    SetWriteStepHook([](WriteStep paso, const std::string&) { return paso == WriteStep::Rename ? EIO : 0; });
    GestorEdifActivo abierto;
    const Abierto a = AbreEn(base, abierto);
    SetWriteStepHook(nullptr);
    ASSERT_TRUE(a.Abre);
    EXPECT_EQ(a.Base, "dos");
    EXPECT_EQ(a.Mejorado, "uno mejorado");
    ASSERT_EQ(a.Avisos.size(), 1u);
    for (const std::string& parte :
         std::vector<std::string>{"tienen los nombres cambiados", "no son de un mismo guardado",
                                  std::string("No se ha podido poner en su sitio ni guardar aparte"),
                                  "sigue entero en el fichero oculto " + oculto})
      EXPECT_TRUE(Dice(a.Avisos[0], parte)) << parte << "\n" << a.Avisos[0].text;
    EXPECT_EQ(pruebas::LeeBytes(base), enBase);
    {
      ScopedMessageRecorder respuestas;
      ASSERT_EQ(GuardaProyecto(abierto, abierto.RutaProyecto, pruebas::Fecha()).Estado,
                EstadoGuardado::Guardado);
    }
    EXPECT_EQ(pruebas::LeeBytes(NombreApartado(companero)), mejoradoCortado)
        << "the save puts the building told of beside the project";
  });
}

// Which temporary files the clean-up of a project's open and save removes: the leftovers of saves
// cut short (cut while written, or before their first rename) and copies of a building a file
// holds. None that holds whole an improved building no file holds: it stays hidden while its
// save's base file is on the disk (in place, under the other name, edited by hand), for the open of
// that file to finish, and goes beside the project under a name of its own once that base file is
// gone; none of a name that is another project's companion is touched.
TEST(GuardadoCortado, TheCleanUpOfAProjectKeepsEveryTemporaryFileThatHoldsABuildingNoFileHolds) {
  ScopedDecimalSeparator coma(',');
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  struct Par {
    std::string Base, Mejorado;
  };
  const auto guarda = [&gestor](const std::string& marca) {
    CarpetaTemporal carpeta;
    Marca(gestor, marca);
    ScopedMessageRecorder respuestas;
    EXPECT_EQ(GuardaProyecto(gestor, carpeta / "p.txt", pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
    return Par{pruebas::LeeBytes(carpeta / "p.txt"), pruebas::LeeBytes(carpeta / "p_M.txt")};
  };
  const Par uno = guarda("uno"), dos = guarda("dos");
  const std::string cortado = dos.Mejorado.substr(0, dos.Mejorado.size() / 2);
  std::string dosBaseLF;
  for (const char c : dos.Base)
    if (c != '\r') dosBaseLF += c;
  enum Queda { Quitado, Oculto, Aparte };
  struct Caso {
    const char* Que;
    const std::string* EnBase;        // at "casa.txt" (nullptr: nothing)
    const std::string* EnCompanero;   // at "casa_M.txt"
    const std::string* Temporal;      // a temporary file of "casa_M.txt"
    const std::string* TemporalBase;  // a temporary file of "casa.txt"
    bool ComoCompanero;               // the clean-up of the project "casa_M.txt"
    Queda Que_;
  };
  const Caso casos[] = {
      {"the improved building of the base file's save", &dos.Base, &uno.Mejorado, &dos.Mejorado, nullptr,
       false, Oculto},
      {"the same, the old companion missing", &dos.Base, nullptr, &dos.Mejorado, nullptr, false, Oculto},
      {"the same, the files exchanged", &uno.Mejorado, &dos.Base, &dos.Mejorado, nullptr, false, Oculto},
      {"the same, the base file's line ends rewritten", &dosBaseLF, &uno.Mejorado, &dos.Mejorado, nullptr,
       false, Oculto},
      {"a copy of the companion", &dos.Base, &dos.Mejorado, &dos.Mejorado, nullptr, false, Quitado},
      {"of a save whose base file is gone", &uno.Base, &uno.Mejorado, &dos.Mejorado, nullptr, false, Aparte},
      {"the same, no file left", nullptr, nullptr, &dos.Mejorado, nullptr, false, Aparte},
      {"of a save cut before its renames", &uno.Base, &uno.Mejorado, &dos.Mejorado, &dos.Base, false,
       Quitado},
      {"cut while it was written", &dos.Base, &uno.Mejorado, &cortado, nullptr, false, Quitado},
      {"of another project's companion", &dos.Base, &uno.Mejorado, &cortado, nullptr, true, Oculto},
      {"of a project saved under such a name, alone", nullptr, &uno.Base, &cortado, nullptr, true, Quitado},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Que);
    CarpetaTemporal carpeta;
    const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
    if (c.EnBase != nullptr) pruebas::EscribeBytes(base, *c.EnBase);
    if (c.EnCompanero != nullptr) pruebas::EscribeBytes(companero, *c.EnCompanero);
    const std::string temporal = carpeta / ".casa_M.txt.talvo-aB3dE6";
    pruebas::EscribeBytes(temporal, *c.Temporal);
    const std::string temporalBase = carpeta / ".casa.txt.talvo-Zz9yY8";
    if (c.TemporalBase != nullptr) pruebas::EscribeBytes(temporalBase, *c.TemporalBase);
    const MejoradosApartados r = c.ComoCompanero
                                     ? QuitaTemporalesDelProyecto(companero, carpeta / "casa_M_M.txt")
                                     : QuitaTemporalesDelProyecto(base, companero);
    EXPECT_EQ(fs::exists(temporal), c.Que_ == Oculto);
    EXPECT_FALSE(fs::exists(temporalBase));
    const std::string aparte = carpeta / "casa_M (guardado cortado).txt";
    EXPECT_EQ(fs::exists(aparte), c.Que_ == Aparte);
    EXPECT_EQ(r.Apartados, c.Que_ == Aparte ? std::vector<std::string>{aparte} : std::vector<std::string>{});
    if (c.Que_ == Aparte) {
      EXPECT_EQ(pruebas::LeeBytes(aparte), *c.Temporal);
      EXPECT_TRUE(AvisoApartados(r).find(aparte) != std::string::npos) << AvisoApartados(r);
    }
  }
}

// ---- a pair of one save exchanged and edited by hand ---------------------------------------------

// One file of the pair edited as a certifier or an editor may: a figure, the line ends rewritten as
// LF, a blank line in its body. The edit keeps the file's mark.
struct Edicion {
  const char* Que;
  std::function<std::string(const std::string&)> Edita;
};

// Where the label of the first zone's volume begins: a residential building's or a tertiary one's.
size_t Volumen(const std::string& bytes) {
  const size_t i = bytes.find("*[F] Volumen total acondicionado m3.\r\n");
  return i != std::string::npos ? i : bytes.find("*[F] Volumen total m3.\r\n");
}

const Edicion kEdiciones[] = {
    {"a figure changed",
     [](const std::string& b) {
       std::string e = b;
       const size_t i = e.find("\r\n", Volumen(e)) + 2;
       e.replace(i, e.find("\r\n", i) - i, "987,5");
       return e;
     }},
    {"LF line ends",
     [](const std::string& b) {
       std::string e;
       for (const char c : b)
         if (c != '\r') e += c;
       return e;
     }},
    {"a blank line in its body",
     [](const std::string& b) {
       std::string e = b;
       e.insert(Volumen(e), "\r\n");
       return e;
     }},
};

// A pair of one save with one file edited by hand opens in silence in its places, as a hand edit
// should; exchanged, by either name, it opens in its roles with the box that says the exchange of
// one save's files, and no second save.
TEST(GuardadoCortado, AnExchangedPairOfOneSaveEditedByHandIsOneSavesPair) {
  EnCadaProyecto([](GestorEdifActivo& gestor) {
    Marca(gestor, "uno");
    CarpetaTemporal guardado;
    {
      ScopedMessageRecorder respuestas;
      ASSERT_EQ(GuardaProyecto(gestor, guardado / "p.txt", pruebas::Fecha()).Estado,
                EstadoGuardado::Guardado);
    }
    const std::string bytesBase = pruebas::LeeBytes(guardado / "p.txt");
    const std::string bytesMejorado = pruebas::LeeBytes(guardado / "p_M.txt");
    ASSERT_NE(Volumen(bytesBase), std::string::npos);
    for (const Edicion& e : kEdiciones) {
      for (const bool editaBase : {true, false}) {
        for (const int como : {0, 1, 2}) {  // in place; exchanged, opened by the base name; by the other
          SCOPED_TRACE(std::string(e.Que) +
                       (editaBase ? " in the base building" : " in the improved building") +
                       (como == 0   ? ", in place"
                        : como == 1 ? ", exchanged, opened by the base name"
                                    : ", exchanged, opened by the companion's name"));
          CarpetaTemporal carpeta;
          const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
          const std::string b = editaBase ? e.Edita(bytesBase) : bytesBase;
          const std::string m = editaBase ? bytesMejorado : e.Edita(bytesMejorado);
          ASSERT_EQ(LeeMarca(editaBase ? b : m).Id, LeeMarca(bytesBase).Id) << "the edit keeps the mark";
          pruebas::EscribeBytes(como == 0 ? base : companero, b);
          pruebas::EscribeBytes(como == 0 ? companero : base, m);
          const Abierto a = Abre(como == 2 ? companero : base);
          ASSERT_TRUE(a.Abre);
          EXPECT_EQ(a.Base, "uno");
          EXPECT_EQ(a.Mejorado, "uno mejorado");
          EXPECT_EQ(a.Proyecto, base);
          if (editaBase && std::string(e.Que) == "a figure changed") {
            EXPECT_FLOAT_EQ(a.Volumen, 987.5f);
          }
          if (como == 0) {
            EXPECT_TRUE(a.Avisos.empty()) << a.Avisos.front().text;
            continue;
          }
          ASSERT_EQ(a.Avisos.size(), 1u);
          const ShownMessage& aviso = a.Avisos[0];
          EXPECT_EQ(aviso.caption, "Aclaración");
          EXPECT_EQ(aviso.flags, MB_OK | MB_ICONINFORMATION);
          EXPECT_TRUE(Dice(aviso, "tienen los nombres cambiados")) << aviso.text;
          EXPECT_TRUE(Dice(aviso, "los dos de un mismo guardado")) << aviso.text;
          EXPECT_TRUE(Dice(aviso, base) && Dice(aviso, companero)) << aviso.text;
          for (const char* no : {"no son de un mismo guardado", "guardado anterior", "Revise"})
            EXPECT_FALSE(Dice(aviso, no)) << no << "\n" << aviso.text;
        }
      }
    }
  });
}

// After the cut, the base file edited by hand (a figure, its line ends rewritten as LF, a blank
// line in its body): its mark still names the cut save, so the open finishes that save; saved and
// opened again, the project is whole and nothing is hidden.
TEST(GuardadoCortado, ACutSaveIsFinishedAfterItsBaseFileWasEditedByHand) {
  EnCadaProyecto([](GestorEdifActivo& gestor) {
    for (const Edicion& e : kEdiciones) {
      SCOPED_TRACE(e.Que);
      CarpetaTemporal carpeta;
      const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
      const std::string oculto = GuardaYCorta(gestor, carpeta);
      ASSERT_FALSE(oculto.empty());
      const std::string mejoradoCortado = pruebas::LeeBytes(oculto);
      pruebas::EscribeBytes(base, e.Edita(pruebas::LeeBytes(base)));

      GestorEdifActivo abierto;
      const Abierto a = AbreEn(base, abierto);
      ASSERT_TRUE(a.Abre);
      EXPECT_EQ(a.Base, "dos");
      EXPECT_EQ(a.Mejorado, "dos mejorado");
      ASSERT_EQ(a.Avisos.size(), 1u);
      EXPECT_TRUE(Dice(a.Avisos[0], "Se ha terminado ese guardado")) << a.Avisos[0].text;
      EXPECT_TRUE(Dice(a.Avisos[0], fs::path(oculto).filename().string())) << a.Avisos[0].text;
      EXPECT_EQ(pruebas::LeeBytes(companero), mejoradoCortado);
      EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{});
      {
        ScopedMessageRecorder respuestas;
        ASSERT_EQ(GuardaProyecto(abierto, base, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
        EXPECT_EQ(respuestas.Messages().size(), 0u);
      }
      const Abierto despues = Abre(base);
      EXPECT_EQ(despues.Base, "dos");
      EXPECT_EQ(despues.Mejorado, "dos mejorado");
      EXPECT_TRUE(despues.Avisos.empty()) << despues.Avisos.front().text;
    }
  });
}

// ---- what stands at the companion's name ---------------------------------------------------------

// The project saved as "uno" in `carpeta`, as `nombre` + ".txt".
void GuardaUno(GestorEdifActivo& gestor, const std::string& base) {
  ScopedMessageRecorder respuestas;
  Marca(gestor, "uno");
  EXPECT_EQ(GuardaProyecto(gestor, base, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
}

// The base file's mark as a release before "sobre" wrote it: the id and the role alone.
std::string MarcaSinSobre(const std::string& bytes) {
  std::string b = bytes;
  const size_t sobre = b.rfind(" sobre ");
  if (sobre != std::string::npos) b.erase(sobre, b.find("\r\n", sobre) - sobre);
  return b;
}

// Another program appends a note to the companion while the save writes its temporary files,
// before the save holds the folders; the save is then killed between its renames.
int AnotaElCompaneroYMata(WriteStep paso, const std::string& destino) {
  if (paso == WriteStep::Sync && destino.ends_with("_M.txt"))
    pruebas::EscribeBytes(destino, pruebas::LeeBytes(destino) + "Nota de otro programa\r\n");
  return MataAntesDelSegundoRenombre(paso, destino);
}

// A save replaces whatever stands at the companion's name when it holds the project's folders,
// whoever put it there: a building saved there on its own (the "_M" file opened by its name and
// saved), the base building of a pair whose two files were exchanged by hand (the save puts them
// back, as the open's box promised), or a file another program changed while the save wrote its
// own. Cut between its renames, that save is finished over it by the next open, and the project
// opens as the cut save left it, its two buildings of that save.
TEST(GuardadoCortado, ACutSaveIsFinishedOverWhateverStoodAtTheCompanionsNameWhenItSaved) {
  enum Antes { GuardadoSolo, Intercambiados, CambiadoAlGuardar };
  EnCadaProyecto([](GestorEdifActivo& gestor) {
    for (const Antes antes : {GuardadoSolo, Intercambiados, CambiadoAlGuardar}) {
      SCOPED_TRACE(antes == GuardadoSolo     ? "the companion saved on its own before the save"
                   : antes == Intercambiados ? "the pair exchanged by hand, put back by the save"
                                             : "the companion changed while the save wrote its files");
      CarpetaTemporal carpeta;
      const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
      GuardaUno(gestor, base);
      if (antes == Intercambiados) Intercambia(base, companero);
      if (antes == GuardadoSolo) {
        GestorEdifActivo solo;
        ASSERT_TRUE(AbreEn(companero, solo).Abre);
        ScopedMessageRecorder respuestas;
        ASSERT_EQ(GuardaProyecto(solo, solo.RutaProyecto, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
      }
      GestorEdifActivo proyecto;
      const Abierto abierto = AbreEn(base, proyecto);
      ASSERT_TRUE(abierto.Abre);
      if (antes != CambiadoAlGuardar) {
        ASSERT_EQ(abierto.Avisos.size(), 1u);
        EXPECT_TRUE(Dice(abierto.Avisos[0], antes == Intercambiados ? "tienen los nombres cambiados"
                                                                    : "no son de un mismo guardado"))
            << abierto.Avisos[0].text;
      }
      Marca(proyecto, "dos");
      const std::string oculto =
          CortaGuardado(proyecto, proyecto.RutaProyecto,
                        antes == CambiadoAlGuardar ? AnotaElCompaneroYMata : MataAntesDelSegundoRenombre);
      ASSERT_FALSE(oculto.empty());
      const std::string mejoradoCortado = pruebas::LeeBytes(oculto);
      for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        const Abierto a = Abre(base);
        ASSERT_TRUE(a.Abre);
        EXPECT_EQ(a.Base, "dos");
        EXPECT_EQ(a.Mejorado, "dos mejorado");
        if (vez == 2) {
          EXPECT_TRUE(a.Avisos.empty()) << a.Avisos.front().text;
          continue;
        }
        ASSERT_EQ(a.Avisos.size(), 1u);
        EXPECT_EQ(a.Avisos[0].caption, "Aclaración");
        EXPECT_TRUE(Dice(a.Avisos[0], "Se ha terminado ese guardado")) << a.Avisos[0].text;
      }
      EXPECT_EQ(pruebas::LeeBytes(companero), mejoradoCortado);
      EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{});
      EXPECT_FALSE(fs::exists(NombreApartado(companero)));
    }
  });
}

// After the cut, what is put at the companion's name (saved, copied, edited there) is never
// replaced by the open that finds the cut save, whatever its mark says or whether it has one; the
// cut save's improved building goes beside the project, and the box says why and where. Only the
// file the cut save replaced, or nothing, is replaced. A cut save whose base file's mark does not
// say what it replaced (an earlier release's) replaces nothing that stands there.
TEST(GuardadoCortado, WhatIsPutAtTheCompanionsNameAfterTheCutIsKeptAndOnlyWhatTheSaveReplacedIsReplaced) {
  using Hace = std::function<void(const std::string& base, const std::string& companero)>;
  const auto guardaSolo = [](const std::string&, const std::string& companero) {
    GestorEdifActivo solo;
    ASSERT_TRUE(AbreEn(companero, solo).Abre);
    ScopedMessageRecorder respuestas;
    ASSERT_EQ(GuardaProyecto(solo, solo.RutaProyecto, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  };
  struct Caso {
    const char* Que;
    Hace Despues;
    bool Termina;
    const char* Motivo;  // why it is not finished
  };
  constexpr const char* kDespues = "se ha guardado, copiado o cambiado ahí después de que se cortara";
  const Caso casos[] = {
      {"left as it was", [](const std::string&, const std::string&) {}, true, ""},
      {"removed", [](const std::string&, const std::string& c) { fs::remove(c); }, true, ""},
      {"saved on its own", guardaSolo, false, kDespues},
      {"saved on its own, then a note appended by hand",
       [&](const std::string& b, const std::string& c) {
         guardaSolo(b, c);
         pruebas::EscribeBytes(c, pruebas::LeeBytes(c) + "Revisado por el técnico\r\n");
       },
       false, kDespues},
      {"an earlier release's improved building copied there",
       [](const std::string&, const std::string& c) {
         fs::copy_file(pruebas::Fixture("reales/vivienda_lineas21_M.txt"), c,
                       fs::copy_options::overwrite_existing);
       },
       false, kDespues},
      {"a figure of it edited by hand",
       [](const std::string&, const std::string& c) {
         std::string bytes = pruebas::LeeBytes(c);
         const size_t i = bytes.find("\r\n", Volumen(bytes)) + 2;
         bytes.replace(i, bytes.find("\r\n", i) - i, "987,5");
         pruebas::EscribeBytes(c, bytes);
       },
       false, kDespues},
      {"left as it was, the cut save's mark of an earlier release",
       [](const std::string& b, const std::string&) {
         pruebas::EscribeBytes(b, MarcaSinSobre(pruebas::LeeBytes(b)));
       },
       false, "no dejó dicho qué fichero iba a reemplazar"},
      {"removed, the cut save's mark of an earlier release",
       [](const std::string& b, const std::string& c) {
         pruebas::EscribeBytes(b, MarcaSinSobre(pruebas::LeeBytes(b)));
         fs::remove(c);
       },
       true, ""},
  };
  EnCadaProyecto([&](GestorEdifActivo& gestor) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.Que);
      CarpetaTemporal carpeta;
      const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
      const std::string oculto = GuardaYCorta(gestor, carpeta);
      ASSERT_FALSE(oculto.empty());
      const std::string mejoradoCortado = pruebas::LeeBytes(oculto);
      c.Despues(base, companero);
      const bool habia = fs::exists(companero);
      const std::string puesto = pruebas::LeeBytes(companero);

      const Abierto a = Abre(base);
      ASSERT_TRUE(a.Abre);
      EXPECT_EQ(a.Base, "dos");
      // The pair's box first (an earlier release's file adds the values it did not take as written).
      ASSERT_FALSE(a.Avisos.empty());
      const ShownMessage& aviso = a.Avisos[0];
      EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{});
      if (c.Termina) {
        EXPECT_EQ(a.Mejorado, "dos mejorado");
        EXPECT_TRUE(Dice(aviso, "Se ha terminado ese guardado")) << aviso.text;
        EXPECT_EQ(pruebas::LeeBytes(companero), mejoradoCortado);
        EXPECT_FALSE(fs::exists(NombreApartado(companero)));
        continue;
      }
      ASSERT_TRUE(habia);
      EXPECT_EQ(pruebas::LeeBytes(companero), puesto) << "what stands at the name is kept";
      EXPECT_EQ(pruebas::LeeBytes(NombreApartado(companero)), mejoradoCortado);
      EXPECT_EQ(aviso.caption, "Atención");
      for (const std::string& parte :
           std::vector<std::string>{"no son de un mismo guardado", "No se ha puesto en lugar de " + companero,
                                    c.Motivo, "se ha guardado aparte, en " + NombreApartado(companero)})
        EXPECT_TRUE(Dice(aviso, parte)) << parte << "\n" << aviso.text;
      for (const char* no : {"a mano", "guardado anterior al del"})
        EXPECT_FALSE(Dice(aviso, no)) << no << "\n" << aviso.text;
      // Opened again, and saved: nothing more is moved, and the building put aside stays.
      GestorEdifActivo abierto;
      const Abierto otra = AbreEn(base, abierto);
      for (const ShownMessage& m : otra.Avisos) EXPECT_FALSE(Dice(m, "guardado aparte")) << m.text;
      {
        ScopedMessageRecorder respuestas;
        ASSERT_EQ(GuardaProyecto(abierto, base, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
        EXPECT_EQ(respuestas.Messages().size(), 0u);
      }
      EXPECT_EQ(pruebas::LeeBytes(NombreApartado(companero)), mejoradoCortado);
    }
  });
}

// After the cut, the improved building's file edited by hand and opened by its own name: its box
// says what the open of the project will do with it, which is then what that open does: the cut
// save's improved building goes aside, and this file stays as edited.
TEST(GuardadoCortado, TheBoxOfTheCompanionOpenedByItsNameSaysWhatTheProjectsOpenWillDo) {
  EnCadaProyecto([](GestorEdifActivo& gestor) {
    CarpetaTemporal carpeta;
    const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
    const std::string oculto = GuardaYCorta(gestor, carpeta);
    ASSERT_FALSE(oculto.empty());
    std::string editado = pruebas::LeeBytes(companero);
    const size_t i = editado.find("\r\n", Volumen(editado)) + 2;
    editado.replace(i, editado.find("\r\n", i) - i, "987,5");
    pruebas::EscribeBytes(companero, editado);

    const Abierto solo = Abre(companero);
    ASSERT_EQ(solo.Avisos.size(), 1u);
    for (const char* parte : {"aquel guardado no iba a reemplazar este fichero", "se guardará aparte"})
      EXPECT_TRUE(Dice(solo.Avisos[0], parte)) << parte << "\n" << solo.Avisos[0].text;
    EXPECT_FALSE(Dice(solo.Avisos[0], "se terminará aquel guardado")) << solo.Avisos[0].text;

    const Abierto proyecto = Abre(base);
    EXPECT_EQ(proyecto.Mejorado, "uno mejorado");
    EXPECT_EQ(pruebas::LeeBytes(companero), editado);
    EXPECT_TRUE(fs::exists(NombreApartado(companero)));
  });
}

// A hidden improved building of the cut save damaged since it was written (bytes missing from its
// middle, its mark intact) replaces nothing and is put nowhere: the open reads the files as they
// are and says the hidden file is damaged; the next save clears it as the leftover it is.
TEST(GuardadoCortado, ADamagedHiddenImprovedBuildingReplacesNothing) {
  EnCadaProyecto([](GestorEdifActivo& gestor) {
    CarpetaTemporal carpeta;
    const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
    const std::string oculto = GuardaYCorta(gestor, carpeta);
    ASSERT_FALSE(oculto.empty());
    std::string danado = pruebas::LeeBytes(oculto);
    danado.erase(danado.size() / 2, 10);
    pruebas::EscribeBytes(oculto, danado);
    ASSERT_TRUE(LeeMarca(danado).Hay);
    const std::string antes = pruebas::LeeBytes(companero);

    GestorEdifActivo abierto;
    const Abierto a = AbreEn(base, abierto);
    ASSERT_TRUE(a.Abre);
    EXPECT_EQ(a.Base, "dos");
    EXPECT_EQ(a.Mejorado, "uno mejorado");
    ASSERT_EQ(a.Avisos.size(), 1u);
    for (const std::string& parte : std::vector<std::string>{
             "no son de un mismo guardado", fs::path(oculto).filename().string(), "está dañado"})
      EXPECT_TRUE(Dice(a.Avisos[0], parte)) << parte << "\n" << a.Avisos[0].text;
    EXPECT_EQ(pruebas::LeeBytes(companero), antes);
    EXPECT_EQ(pruebas::LeeBytes(oculto), danado);
    EXPECT_FALSE(fs::exists(NombreApartado(companero)));
    {
      ScopedMessageRecorder respuestas;
      ASSERT_EQ(GuardaProyecto(abierto, base, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
      EXPECT_EQ(respuestas.Messages().size(), 0u);
    }
    EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{});
    EXPECT_TRUE(Abre(base).Avisos.empty());
  });
}

// Whether the folder of the project was held alone (by this process's FolderLock) when the
// clean-up put a cut save's improved building aside.
std::string g_carpetaMirada;
int g_sujetaAlApartar = -1;

int MiraSiEstaSujeta(WriteStep paso, const std::string& destino) {
  if (paso == WriteStep::Rename && destino.find("(guardado cortado") != std::string::npos) {
    const int fd = ::open(g_carpetaMirada.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    g_sujetaAlApartar = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK ? 1 : 0;
    ::close(fd);
  }
  return 0;
}

// The clean-up of a save and that of an open decide on each temporary file while they hold the
// project's folder alone, so that no other save's renames come between their reading of the marks
// and what they do with a file: a save of another window cut in that moment is finished by the
// next open, never put aside as a save whose base file is gone.
TEST(GuardadoCortado, TheCleanUpDecidesWhileItHoldsTheProjectsFolderAlone) {
  ScopedDecimalSeparator coma(',');
  for (const bool alGuardar : {true, false}) {
    SCOPED_TRACE(alGuardar ? "the clean-up of a save" : "the clean-up of an open");
    GestorEdifActivo gestor;
    pruebas::ConMejorado(gestor);
    CarpetaTemporal carpeta;
    const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
    GuardaUno(gestor, base);
    const std::string baseUno = pruebas::LeeBytes(base);
    Marca(gestor, "dos");
    ASSERT_FALSE(CortaGuardado(gestor, base).empty());
    g_carpetaMirada = carpeta.Ruta();
    g_sujetaAlApartar = -1;
    SetWriteStepHook(MiraSiEstaSujeta);
    if (alGuardar) {
      // The improved building's file saved under the project's name replaces the cut save's base.
      GestorEdifActivo solo;
      ASSERT_TRUE(AbreEn(companero, solo).Abre);
      ScopedMessageRecorder respuestas;
      EXPECT_EQ(GuardaProyecto(solo, base, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
    } else {
      // The base file restored from a copy of the earlier save: the pair is that save's again.
      pruebas::EscribeBytes(base, baseUno);
      const Abierto a = Abre(base);
      ASSERT_EQ(a.Avisos.size(), 1u);
      EXPECT_TRUE(Dice(a.Avisos[0], "se ha guardado aparte")) << a.Avisos[0].text;
    }
    SetWriteStepHook(nullptr);
    EXPECT_EQ(g_sujetaAlApartar, 1);
    EXPECT_TRUE(fs::exists(NombreApartado(companero)));
  }
}

}  // namespace
