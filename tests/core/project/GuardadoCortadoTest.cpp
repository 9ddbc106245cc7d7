// A save cut between its two renames (the program killed) leaves its base file beside the old
// companion and its improved building whole in a hidden temporary file, the one copy of that
// building: whatever the certifier does next (the companion opened by its own name and saved under
// it, the two files exchanged by hand, the project saved again) that building stays on the disk
// or the user is told where it is. And a pair of one save whose two files were exchanged by hand
// is one save's however either file was edited since, as the pair in its places is. Each on a
// block of dwellings, a tertiary building of several zones with its improved building, and a
// project read from files of an earlier release.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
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

// In `carpeta`: the project saved as "uno", then saved as "dos" by a program killed between the two
// renames. Gives the hidden file that holds the improved building of "dos".
std::string GuardaYCorta(GestorEdifActivo& gestor, const CarpetaTemporal& carpeta) {
  const std::string base = carpeta / "casa.txt";
  ScopedMessageRecorder respuestas;
  Marca(gestor, "uno");
  EXPECT_EQ(GuardaProyecto(gestor, base, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  Marca(gestor, "dos");
  const pid_t hijo = fork();
  EXPECT_GE(hijo, 0);
  if (hijo == 0) {
    SetWriteStepHook(MataAntesDelSegundoRenombre);
    GuardaProyecto(gestor, base, pruebas::Fecha());
    _exit(1);  // not cut
  }
  int estado = 0;
  EXPECT_EQ(waitpid(hijo, &estado, 0), hijo);
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the save was not cut";
  const std::vector<std::string> ocultos = Ocultos(carpeta.Ruta());
  EXPECT_EQ(ocultos.size(), 1u);
  if (ocultos.size() != 1) return "";
  EXPECT_TRUE(MejoradoDeEsteGuardado(pruebas::LeeBytes(base), pruebas::LeeBytes(ocultos[0])));
  EXPECT_EQ(LeeMarca(pruebas::LeeBytes(carpeta / "casa_M.txt")).Papel, PapelGuardado::Mejorado);
  return ocultos[0];
}

bool Dice(const ShownMessage& aviso, const std::string& parte) {
  return aviso.text.find(parte) != std::string::npos;
}

// After the cut, the improved building's file opened by its own name is read alone, as always,
// and the box says whose improved building it is and where that project's last one is; saved
// under that name, the hidden file stays, and so it does when that project's base file is opened
// then (the file it would replace is now a building saved on its own) and saved. Left alone,
// the open of the project's base file finishes the cut save.
TEST(GuardadoCortado, TheCompanionOpenedAndSavedByItsOwnNameLeavesTheCutSavesImprovedBuilding) {
  ScopedDecimalSeparator coma(',');
  for (const Proyecto& p : kProyectos) {
    SCOPED_TRACE(p.Que);
    GestorEdifActivo gestor;
    p.Hace(gestor);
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
      for (const std::string& parte :
           std::vector<std::string>{"no son de un mismo guardado", nombreOculto,
                                    "No se ha puesto en lugar de " + companero,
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
  }
}

// The two files of a save cut between its renames exchanged by hand: the open, by either name,
// finishes that save under the names as they are now, reads each building in its role and says
// so; saved under the project's name, each building is back in its own file, the cut save's
// improved building too. When the rename that would finish it fails, the box names the hidden
// file, and a save keeps it.
TEST(GuardadoCortado, ACutSaveWhoseFilesWereExchangedIsFinishedByTheOpenByEitherName) {
  ScopedDecimalSeparator coma(',');
  for (const Proyecto& p : kProyectos) {
    SCOPED_TRACE(p.Que);
    GestorEdifActivo gestor;
    p.Hace(gestor);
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
    for (const std::string& parte : std::vector<std::string>{
             "tienen los nombres cambiados", "no son de un mismo guardado",
             std::string("No se ha podido terminar el guardado que se cortó"),
             fs::path(oculto).filename().string(), "vuelva a abrir el proyecto antes de guardarlo"})
      EXPECT_TRUE(Dice(a.Avisos[0], parte)) << parte << "\n" << a.Avisos[0].text;
    EXPECT_EQ(pruebas::LeeBytes(base), enBase);
    {
      ScopedMessageRecorder respuestas;
      ASSERT_EQ(GuardaProyecto(abierto, abierto.RutaProyecto, pruebas::Fecha()).Estado,
                EstadoGuardado::Guardado);
    }
    EXPECT_EQ(pruebas::LeeBytes(oculto), mejoradoCortado) << "no save removes the building told of";
  }
}

// Which temporary files the clean-up of a project's open and save removes: the leftovers of saves
// cut short, but none that holds a building no file holds and a file on the disk points to (the
// improved building of a base file's save, in place or under the other name), nor any of a name
// that is another project's companion.
TEST(GuardadoCortado, TheCleanUpOfAProjectKeepsEveryTemporaryFileThatMayHoldABuildingNoFileHolds) {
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
  struct Caso {
    const char* Que;
    const std::string* EnBase;       // at "casa.txt" (nullptr: nothing)
    const std::string* EnCompanero;  // at "casa_M.txt"
    const std::string* Temporal;     // a temporary file of "casa_M.txt"
    bool ComoCompanero;              // the clean-up of the project "casa_M.txt"
    bool Antes;                      // the save that removes replaced a base file of "dos"
    bool Queda;
  };
  const Caso casos[] = {
      {"the improved building of the base file's save", &dos.Base, &uno.Mejorado, &dos.Mejorado, false, false,
       true},
      {"the same, the old companion missing", &dos.Base, nullptr, &dos.Mejorado, false, false, true},
      {"the same, the files exchanged", &uno.Mejorado, &dos.Base, &dos.Mejorado, false, false, true},
      {"a copy of the companion", &dos.Base, &dos.Mejorado, &dos.Mejorado, false, false, false},
      {"of a save none of whose files is there", &uno.Base, &uno.Mejorado, &dos.Mejorado, false, false,
       false},
      {"the same, its base file replaced by the save that removes", &uno.Base, &uno.Mejorado, &dos.Mejorado,
       false, true, true},
      {"cut while it was written", &dos.Base, &uno.Mejorado, &cortado, false, false, false},
      {"of another project's companion", &dos.Base, &uno.Mejorado, &cortado, true, false, true},
      {"of a project saved under such a name, alone", nullptr, &uno.Base, &cortado, true, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Que);
    CarpetaTemporal carpeta;
    const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
    if (c.EnBase != nullptr) pruebas::EscribeBytes(base, *c.EnBase);
    if (c.EnCompanero != nullptr) pruebas::EscribeBytes(companero, *c.EnCompanero);
    const std::string temporal = carpeta / ".casa_M.txt.talvo-aB3dE6";
    pruebas::EscribeBytes(temporal, *c.Temporal);
    const std::vector<MarcaGuardado> antes =
        c.Antes ? std::vector{LeeMarca(dos.Base)} : std::vector<MarcaGuardado>{};
    if (c.ComoCompanero) {
      QuitaTemporalesDelProyecto(companero, carpeta / "casa_M_M.txt", antes);
    } else {
      QuitaTemporalesDelProyecto(base, companero, antes);
    }
    EXPECT_EQ(fs::exists(temporal), c.Queda);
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
  ScopedDecimalSeparator coma(',');
  for (const Proyecto& p : kProyectos) {
    SCOPED_TRACE(p.Que);
    GestorEdifActivo gestor;
    p.Hace(gestor);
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
  }
}

}  // namespace
