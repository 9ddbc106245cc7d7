// The mark of a save: read only where a save writes it, the same for the same bytes, ignored by
// every reader; and the open that compares the marks of a project's two files: one save's pair
// read as always, a save cut between its renames finished, any other pair told, files without a
// mark read as before, the batch's file read alone, a folder that cannot be held read again.
#include "core/project/MarcaGuardado.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/Dialogs.h"
#include "core/platform/UsuarioCorriente.h"
#include "core/platform/text/Files.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/GuardarProyecto.h"
#include "core/project/LectorEtiquetas.h"
#include "core/project/ProyectoPruebas.h"

namespace {

using pruebas::CarpetaTemporal;
namespace fs = std::filesystem;

const std::string kId = "0123456789abcdef0123456789abcdef";
const std::string kOtro = "fedcba9876543210fedcba9876543210";

TEST(MarcaGuardado, TheMarkIsReadOnlyAsTheLastPairRightAfterTheEndPair) {
  const std::string cuerpo =
      "*[S] Version\r\nTALVO v2.0\r\n** Seccion.\r\nDatos Generales.\r\n*[S] Final.\r\nFin\r\n";
  const std::string marca = "*[S] Guardado.\r\n" + kId;
  struct Caso {
    const char* Que;
    std::string Texto;
    bool Hay;
    PapelGuardado Papel;
  };
  const Caso casos[] = {
      {"base con mejorado", cuerpo + marca + " base con mejorado\r\n", true, PapelGuardado::BaseConMejorado},
      {"base sin mejorado", cuerpo + marca + " base sin mejorado\r\n", true, PapelGuardado::BaseSinMejorado},
      {"mejorado", cuerpo + marca + " mejorado\r\n", true, PapelGuardado::Mejorado},
      {"no final line break", cuerpo + marca + " mejorado", true, PapelGuardado::Mejorado},
      {"blank lines after it", cuerpo + marca + " mejorado\r\n\r\n\n", true, PapelGuardado::Mejorado},
      {"LF line ends", "*[S] Final.\nFin\n*[S] Guardado.\n" + kId + " mejorado\n", true,
       PapelGuardado::Mejorado},
      {"no mark", cuerpo, false, {}},
      {"empty file", "", false, {}},
      {"the mark alone", marca + " mejorado\r\n", false, {}},
      {"unknown role", cuerpo + marca + " otro\r\n", false, {}},
      {"role in capitals", cuerpo + marca + " Mejorado\r\n", false, {}},
      {"two blanks", cuerpo + marca + "  mejorado\r\n", false, {}},
      {"31 digits", cuerpo + "*[S] Guardado.\r\n" + kId.substr(1) + " mejorado\r\n", false, {}},
      {"capital digits",
       cuerpo + "*[S] Guardado.\r\n0123456789ABCDEF0123456789ABCDEF mejorado\r\n",
       false,
       {}},
      {"not after the end pair", "*[S] Version\r\nTALVO v2.0\r\n" + marca + " mejorado\r\n", false, {}},
      {"end pair of another generation", "*[S] Final\r\nFin\r\n" + marca + " mejorado\r\n", false, {}},
      {"a line after it", cuerpo + marca + " mejorado\r\nmas\r\n", false, {}},
      {"a blank line inside it", cuerpo + "*[S] Guardado.\r\n\r\n" + kId + " mejorado\r\n", false, {}},
      // What a base file's save replaced, and a companion's own hash.
      {"sobre nada", cuerpo + marca + " base con mejorado sobre nada\r\n", true,
       PapelGuardado::BaseConMejorado},
      {"sobre a file", cuerpo + marca + " base con mejorado sobre " + kOtro + "\r\n", true,
       PapelGuardado::BaseConMejorado},
      {"cuerpo", cuerpo + marca + " mejorado cuerpo " + kOtro + "\r\n", true, PapelGuardado::Mejorado},
      {"sobre of 31 digits",
       cuerpo + marca + " base con mejorado sobre " + kOtro.substr(1) + "\r\n",
       false,
       {}},
      {"sobre of nothing", cuerpo + marca + " base con mejorado sobre \r\n", false, {}},
      {"sobre after a companion", cuerpo + marca + " mejorado sobre nada\r\n", false, {}},
      {"cuerpo after a base", cuerpo + marca + " base con mejorado cuerpo " + kOtro + "\r\n", false, {}},
      {"sobre after a base alone", cuerpo + marca + " base sin mejorado sobre nada\r\n", false, {}},
      {"cuerpo nada", cuerpo + marca + " mejorado cuerpo nada\r\n", false, {}},
      {"a word after the facts", cuerpo + marca + " mejorado cuerpo " + kOtro + " mas\r\n", false, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Que);
    const MarcaGuardado m = LeeMarca(c.Texto);
    EXPECT_EQ(m.Hay, c.Hay);
    if (!c.Hay) {
      EXPECT_EQ(SinMarca(c.Texto), c.Texto);
      continue;
    }
    EXPECT_EQ(m.Id, kId);
    EXPECT_EQ(m.Papel, c.Papel);
    const std::string texto = c.Texto;
    EXPECT_EQ(m.Sobre.Lo, texto.find(" sobre nada") != std::string::npos ? Reemplazado::Que::Nada
                          : texto.find(" sobre ") != std::string::npos   ? Reemplazado::Que::Fichero
                                                                         : Reemplazado::Que::Desconocido);
    EXPECT_EQ(m.Sobre.Huella, m.Sobre.Lo == Reemplazado::Que::Fichero ? kOtro : "");
    EXPECT_EQ(m.Cuerpo, texto.find(" cuerpo ") != std::string::npos ? kOtro : "");
    EXPECT_TRUE(std::string(SinMarca(c.Texto)).ends_with("Fin\r\n") ||
                std::string(SinMarca(c.Texto)).ends_with("Fin\n"));
  }
  EXPECT_EQ(ConMarca(cuerpo, kId, PapelGuardado::BaseSinMejorado), cuerpo + marca + " base sin mejorado\r\n");
}

TEST(MarcaGuardado, OneSavesIdComesFromBothFilesAndChangesWithAnyByteOfEither) {
  ScopedDecimalSeparator coma(',');
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  const std::string base = EscribeProyecto(*gestor.m_viejo, pruebas::Fecha());
  const std::string mejorado = EscribeProyecto(*gestor.m_nuevo, pruebas::Fecha());
  const std::string id = IdGuardado(base, &mejorado);
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
  EXPECT_EQ(IdGuardado(base, &mejorado), id) << "the same bytes, the same id";
  const std::string vacio;
  EXPECT_NE(IdGuardado(base, nullptr), id);
  EXPECT_NE(IdGuardado(base, nullptr), IdGuardado(base, &vacio)) << "no companion is not an empty one";
  const std::string ab = "ab", c = "c", a = "a", bc = "bc";
  EXPECT_NE(IdGuardado(ab, &c), IdGuardado(a, &bc)) << "a byte moved from one file to the other";
  for (const size_t i : {size_t{0}, base.size() / 2, base.size() - 1}) {
    std::string otra = base;
    otra[i] ^= 1;
    EXPECT_NE(IdGuardado(otra, &mejorado), id) << "base byte " << i;
    std::string otroMejorado = mejorado;
    otroMejorado[i % mejorado.size()] ^= 1;
    EXPECT_NE(IdGuardado(base, &otroMejorado), id) << "companion byte " << i;
  }

  std::string b = base, m = mejorado;
  MarcaPar(b, &m);
  EXPECT_EQ(SinMarca(b), base);
  EXPECT_EQ(SinMarca(m), mejorado);
  EXPECT_EQ(LeeMarca(b).Id, id);
  EXPECT_EQ(LeeMarca(b).Papel, PapelGuardado::BaseConMejorado);
  EXPECT_EQ(LeeMarca(m).Id, id);
  EXPECT_EQ(LeeMarca(m).Papel, PapelGuardado::Mejorado);
  EXPECT_TRUE(MejoradoDeEsteGuardado(b, m));
  EXPECT_FALSE(MejoradoDeEsteGuardado(m, b));
  const std::string corto = m.substr(0, m.size() - 10);  // cut short while it was written: no mark
  EXPECT_FALSE(MejoradoDeEsteGuardado(b, corto));
  // Bytes lost from its middle or one changed, the mark intact: its own hash tells it is not whole.
  std::string sinDiez = m, cambiado = m;
  sinDiez.erase(m.size() / 2, 10);
  cambiado[m.size() / 3] ^= 1;
  for (const std::string* danado : {&sinDiez, &cambiado}) {
    EXPECT_EQ(LeeMarca(*danado).Id, id);
    EXPECT_FALSE(CuerpoEntero(*danado));
    EXPECT_FALSE(MejoradoDeEsteGuardado(b, *danado));
  }
  EXPECT_TRUE(CuerpoEntero(m));
  EXPECT_EQ(LeeMarca(b).Sobre.Lo, Reemplazado::Que::Nada);
  std::string sobreFichero = base, mejoradoSobre = mejorado;
  MarcaPar(sobreFichero, &mejoradoSobre, {Reemplazado::Que::Fichero, std::string(kOtro)});
  EXPECT_EQ(LeeMarca(sobreFichero).Sobre.Huella, kOtro);
  EXPECT_EQ(LeeMarca(sobreFichero).Id, id) << "what the save replaced is no part of its id";
  std::string editada = b;
  editada[100] ^= 1;  // a hand edit of the base file keeps its mark, and its save
  EXPECT_TRUE(MejoradoDeEsteGuardado(editada, m));
  std::string sola = base;
  MarcaPar(sola, nullptr);
  EXPECT_EQ(LeeMarca(sola).Papel, PapelGuardado::BaseSinMejorado);
  EXPECT_FALSE(MejoradoDeEsteGuardado(sola, m));
}

// The labelled readers stop at the end pair: a marked file, or one with any lines after its end
// pair, reads as the same file without them, in the current generation and in 2.2.
TEST(MarcaGuardado, TheReadersStopAtTheEndPairAndReadAMarkedFileAsTheUnmarkedOne) {
  ScopedDecimalSeparator coma(',');
  const std::string despues[] = {
      "*[S] Guardado.\r\n" + kId + " base con mejorado\r\n",
      "*[I] Numero total recintos.\r\n99\r\n** Seccion.\r\nMuros.\r\n",
      "basura sin par\r\n",
  };
  struct Fuente {
    const char* Que;
    std::string Bytes;
    GeneracionEtiquetas Generacion;
  };
  const Fuente fuentes[] = {
      {"residencial", EscribeProyecto(*pruebas::Residencial(), pruebas::Fecha()),
       GeneracionEtiquetas::Actual},
      {"terciario", EscribeProyecto(*pruebas::Terciario(3, 2), pruebas::Fecha()),
       GeneracionEtiquetas::Actual},
      {"v22.txt", pruebas::LeeBytes(pruebas::Fixture("v22.txt")), GeneracionEtiquetas::V22},
      {"reales/vivienda_etiquetas22.txt",
       pruebas::LeeBytes(pruebas::Fixture("reales/vivienda_etiquetas22.txt")), GeneracionEtiquetas::V22},
  };
  for (const Fuente& f : fuentes) {
    ASSERT_FALSE(f.Bytes.empty()) << f.Que;
    Edificio solo;
    ReiniciaRegistrosLectura(solo);
    const ResultadoLectura a = LeeEtiquetas(SplitTextLines(f.Bytes), f.Generacion, solo);
    ASSERT_TRUE(a.Correcto) << f.Que << ": " << a.Motivo;
    for (const std::string& mas : despues) {
      SCOPED_TRACE(std::string(f.Que) + " + " + mas);
      Edificio marcado;
      ReiniciaRegistrosLectura(marcado);
      const ResultadoLectura b = LeeEtiquetas(SplitTextLines(f.Bytes + mas), f.Generacion, marcado);
      ASSERT_TRUE(b.Correcto) << b.Motivo;
      EXPECT_EQ(EscribeProyecto(marcado, pruebas::Fecha()), EscribeProyecto(solo, pruebas::Fecha()));
      EXPECT_EQ(b.Sustituidos.size(), a.Sustituidos.size());
    }
  }
}

// ---- the open --------------------------------------------------------------------------------

using pruebas::Abierto;
using pruebas::Abre;
using pruebas::Marca;

// The files of one save of the project with the promoter's name `marca`.
struct Guardado {
  std::string Base, Mejorado;  // bytes; Mejorado empty without an improved building
};

Guardado Guarda(const std::string& marca, bool conMejorado) {
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  if (!conMejorado) gestor.Delete("Nuevo");
  Marca(gestor, marca);
  CarpetaTemporal carpeta;
  ScopedMessageRecorder mensajes;
  EXPECT_EQ(GuardaProyecto(gestor, carpeta / "p.txt", pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  return {pruebas::LeeBytes(carpeta / "p.txt"), conMejorado ? pruebas::LeeBytes(carpeta / "p_M.txt") : ""};
}

// The files of the save with the promoter's name `marca` made over the pair `antes` in its places:
// the base file's mark records that companion as what the save replaced.
Guardado GuardaSobre(const std::string& marca, const Guardado& antes) {
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  Marca(gestor, marca);
  CarpetaTemporal carpeta;
  pruebas::EscribeBytes(carpeta / "p.txt", antes.Base);
  pruebas::EscribeBytes(carpeta / "p_M.txt", antes.Mejorado);
  ScopedMessageRecorder mensajes;
  EXPECT_EQ(GuardaProyecto(gestor, carpeta / "p.txt", pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  return {pruebas::LeeBytes(carpeta / "p.txt"), pruebas::LeeBytes(carpeta / "p_M.txt")};
}

std::string SinLaMarca(const std::string& bytes) { return std::string(SinMarca(bytes)); }

std::vector<std::string> Ocultos(const std::string& carpeta) {
  std::vector<std::string> ocultos;
  for (const auto& e : fs::directory_iterator(carpeta))
    if (e.path().filename().string().starts_with(".")) ocultos.push_back(e.path().filename().string());
  std::sort(ocultos.begin(), ocultos.end());
  return ocultos;
}

// Sets when the file was last written: `segundos` after a moment an hour ago.
void PonFecha(const std::string& ruta, int segundos) {
  static const fs::file_time_type kHaceUnaHora = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(ruta, kHaceUnaHora + std::chrono::seconds(segundos));
}

// Every pair of files an open may find beside each other, marked and not: one save's pair opens
// as it always did; any other pair opens as the table says, with a box that names the companion
// and what to do. The companion is never removed.
TEST(MarcaGuardado, TheOpenReadsOneSavesPairAsAlwaysAndTellsAnyOtherPair) {
  ScopedDecimalSeparator coma(',');
  const Guardado uno = Guarda("uno", true), dos = Guarda("dos", true), tres = Guarda("tres", false);
  constexpr const char* kDistintos = "no son de un mismo guardado";
  constexpr const char* kMejoradoAnterior =
      "El edificio mejorado es de un guardado anterior al del edificio base";
  constexpr const char* kBaseAnterior =
      "El edificio base es de un guardado anterior al del edificio mejorado";
  constexpr const char* kSinMejorado = "se guardó sin edificio mejorado";
  constexpr const char* kFalta = "se guardó con un edificio mejorado, pero no está su fichero";
  struct Caso {
    const char* Que;
    std::string Base;
    const std::string* Mejorado;     // nullptr: no companion
    int SegundosMejorado;            // when the companion was written, from the base file's time
    const char* Leido;               // the improved building read ("" none)
    std::vector<const char*> Aviso;  // parts of the box; none for no box
  };
  const std::string unoSinMarca = SinLaMarca(uno.Mejorado), dosBase = dos.Base;
  const std::string tuberia;  // its address stands for a named pipe at the companion's name
  const Caso casos[] = {
      {"one save's pair", uno.Base, &uno.Mejorado, 0, "uno", {}},
      {"one save's pair without marks", SinLaMarca(uno.Base), &unoSinMarca, 0, "uno", {}},
      {"an unmarked base file alone", SinLaMarca(uno.Base), nullptr, 0, "", {}},
      {"a base file saved without an improved building, alone", tres.Base, nullptr, 0, "", {}},
      {"the companion of an earlier save",
       dos.Base,
       &uno.Mejorado,
       -60,
       "uno",
       {kDistintos, kMejoradoAnterior}},
      {"the base file of an earlier save", uno.Base, &dos.Mejorado, 60, "dos", {kDistintos, kBaseAnterior}},
      {"written at the same time: the base is replaced first",
       dos.Base,
       &uno.Mejorado,
       0,
       "uno",
       {kDistintos, kMejoradoAnterior}},
      {"an unmarked base file beside a marked companion",
       SinLaMarca(dos.Base),
       &uno.Mejorado,
       -60,
       "uno",
       {kDistintos, kMejoradoAnterior}},
      {"a marked base file beside an unmarked companion",
       dos.Base,
       &unoSinMarca,
       -60,
       "uno",
       {kDistintos, kMejoradoAnterior}},
      {"a copy of the base file as the companion", dos.Base, &dosBase, 0, "dos", {kDistintos}},
      {"saved without an improved building beside a companion",
       tres.Base,
       &uno.Mejorado,
       -60,
       "",
       {kSinMejorado, "No se abre como edificio mejorado", "se borrará"}},
      {"saved without an improved building beside an unmarked companion",
       tres.Base,
       &unoSinMarca,
       -60,
       "",
       {kSinMejorado}},
      {"saved with an improved building, its companion missing",
       uno.Base,
       nullptr,
       0,
       "",
       {kFalta, "Se abre solo el edificio base"}},
      {"saved with an improved building, a named pipe at its companion's name",
       uno.Base,
       &tuberia,
       0,
       "",
       {"se guardó con un edificio mejorado, pero su fichero no se puede leer",
        "es una tubería con nombre (FIFO), no un fichero", "Se abre solo el edificio base"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Que);
    CarpetaTemporal carpeta;
    const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
    pruebas::EscribeBytes(base, c.Base);
    PonFecha(base, 0);
    if (c.Mejorado == &tuberia) {
      ASSERT_EQ(::mkfifo(companero.c_str(), 0600), 0);
    } else if (c.Mejorado != nullptr) {
      pruebas::EscribeBytes(companero, *c.Mejorado);
      PonFecha(companero, c.SegundosMejorado);
    }
    const Abierto a = Abre(base);
    ASSERT_TRUE(a.Abre);
    EXPECT_EQ(a.Mejorado, c.Leido);
    if (c.Aviso.empty()) {
      EXPECT_TRUE(a.Avisos.empty()) << a.Avisos.front().text;
    } else {
      ASSERT_FALSE(a.Avisos.empty());
      const ShownMessage& aviso = a.Avisos.front();
      EXPECT_EQ(aviso.caption, "Atención");
      EXPECT_EQ(aviso.flags, MB_OK | MB_ICONWARNING);
      for (const char* parte : c.Aviso)
        EXPECT_NE(aviso.text.find(parte), std::string::npos) << parte << "\n" << aviso.text;
      EXPECT_NE(aviso.text.find(companero), std::string::npos) << aviso.text;
      EXPECT_EQ(aviso.text.find("otro programa (quizá otra ventana"), std::string::npos)
          << "the folder was held: no save was under way";
    }
    EXPECT_EQ(pruebas::LeeBytes(base), c.Base);
    if (c.Mejorado == &tuberia) {
      struct stat datos {};
      EXPECT_TRUE(::lstat(companero.c_str(), &datos) == 0 && S_ISFIFO(datos.st_mode)) << "still a pipe";
    } else if (c.Mejorado != nullptr) {
      EXPECT_EQ(pruebas::LeeBytes(companero), *c.Mejorado) << "the open changes no file";
    }
  }
  // The improved building opened by its own name is a building alone, as it always was; beside
  // the base file of its save, the box says whose improved building it is.
  CarpetaTemporal carpeta;
  pruebas::EscribeBytes(carpeta / "casa.txt", uno.Base);
  pruebas::EscribeBytes(carpeta / "casa_M.txt", uno.Mejorado);
  const Abierto solo = Abre(carpeta / "casa_M.txt");
  EXPECT_EQ(solo.Base, "uno");
  EXPECT_EQ(solo.Mejorado, "");
  ASSERT_EQ(solo.Avisos.size(), 1u);
  EXPECT_EQ(solo.Avisos[0].caption, "Aclaración");
  EXPECT_NE(solo.Avisos[0].text.find(carpeta / "casa_M.txt" + " es el edificio mejorado del proyecto " +
                                     carpeta / "casa.txt" +
                                     ", que está junto a él, y los dos son de un mismo "
                                     "guardado"),
            std::string::npos)
      << solo.Avisos[0].text;
}

// A save whose base building's promoter is `base` and its improved building's `mejorado`.
Guardado GuardaPar(const std::string& base, const std::string& mejorado) {
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);
  Marca(gestor, base);
  DatosGenerales d = gestor.m_nuevo->GetDatosGenerales();
  d.PromotorNombre = mejorado;
  gestor.m_nuevo->SetDatosGenerales(d);
  CarpetaTemporal carpeta;
  ScopedMessageRecorder mensajes;
  EXPECT_EQ(GuardaProyecto(gestor, carpeta / "p.txt", pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  return {pruebas::LeeBytes(carpeta / "p.txt"), pruebas::LeeBytes(carpeta / "p_M.txt")};
}

// A project's two files under each other's names (the base file renamed to the companion's name
// and the other way round, as a certifier tidying a folder may): their marks say so, and the open
// reads each in the role its mark gives, by either name, as the project of the base name, with a
// box that names both files. A file whose mark does not fit its name otherwise is read as its name
// says, and told. Files without marks, and a building alone, open as they always did. The open
// changes no file.
TEST(MarcaGuardado, FilesUnderEachOthersNamesOpenInTheRolesTheirMarksGiveAndAreTold) {
  ScopedDecimalSeparator coma(',');
  const Guardado uno = GuardaPar("uno base", "uno mejorado"), dos = GuardaPar("dos base", "dos mejorado");
  const Guardado solo = Guarda("solo", false);
  const std::string unoBase = SinLaMarca(uno.Base), unoMejorado = SinLaMarca(uno.Mejorado);
  constexpr const char* kCambiados = "tienen los nombres cambiados entre sí";
  constexpr const char* kPorSuNombre = "sería el edificio mejorado del proyecto";
  constexpr const char* kComoMejorado = "se guardó como edificio mejorado, no como edificio base";
  struct Caso {
    const char* Que;
    const std::string* EnBase;       // at "casa.txt" (nullptr: nothing)
    const std::string* EnCompanero;  // at "casa_M.txt"
    bool PorCompanero;               // opened by "casa_M.txt"
    const char* Base;                // the buildings read
    const char* Mejorado;
    const char* Proyecto;  // the project's file after the open
    const char* Titulo;    // the box's caption, "" for no box
    std::vector<const char*> Aviso;
  };
  const Caso casos[] = {
      {"one save's files exchanged",
       &uno.Mejorado,
       &uno.Base,
       false,
       "uno base",
       "uno mejorado",
       "casa.txt",
       "Aclaración",
       {kCambiados, "los dos de un mismo guardado", "Si guarda el proyecto con el nombre"}},
      {"one save's files exchanged, opened by the companion's name",
       &uno.Mejorado,
       &uno.Base,
       true,
       "uno base",
       "uno mejorado",
       "casa.txt",
       "Aclaración",
       {kCambiados, "los dos de un mismo guardado", "Ha abierto "}},
      {"two saves' files exchanged",
       &dos.Mejorado,
       &uno.Base,
       false,
       "uno base",
       "dos mejorado",
       "casa.txt",
       "Atención",
       {kCambiados, "no son de un mismo guardado", "El edificio base es de un guardado anterior"}},
      {"two saves' files exchanged, opened by the companion's name",
       &dos.Mejorado,
       &uno.Base,
       true,
       "uno base",
       "dos mejorado",
       "casa.txt",
       "Atención",
       {kCambiados, "no son de un mismo guardado"}},
      {"an improved building alone under a base file's name",
       &uno.Mejorado,
       nullptr,
       false,
       "uno mejorado",
       "",
       "casa.txt",
       "",
       {}},
      {"a base building saved with an improved one, alone under a companion's name",
       nullptr,
       &uno.Base,
       true,
       "uno base",
       "",
       "casa_M.txt",
       "Atención",
       {"pero no está su fichero", kPorSuNombre}},
      {"a base building saved alone under a companion's name",
       nullptr,
       &solo.Base,
       true,
       "solo",
       "",
       "casa_M.txt",
       "",
       {}},
      {"exchanged, the base building's mark lost",
       &uno.Mejorado,
       &unoBase,
       false,
       "uno mejorado",
       "uno base",
       "casa.txt",
       "Atención",
       {kComoMejorado, "que no dice qué edificio tiene", "el papel que le da su nombre"}},
      {"exchanged, the base building's mark lost, opened by the companion's name",
       &uno.Mejorado,
       &unoBase,
       true,
       "uno base",
       "",
       "casa_M.txt",
       "",
       {}},
      {"exchanged, the improved building's mark lost",
       &unoMejorado,
       &uno.Base,
       false,
       "uno mejorado",
       "uno base",
       "casa.txt",
       "Atención",
       {"no son de un mismo guardado", "se guardó como edificio base, no como edificio mejorado"}},
      {"exchanged, the improved building's mark lost, opened by the companion's name",
       &unoMejorado,
       &uno.Base,
       true,
       "uno base",
       "",
       "casa_M.txt",
       "Atención",
       {"pero no está su fichero", kPorSuNombre}},
      {"two improved buildings",
       &uno.Mejorado,
       &dos.Mejorado,
       false,
       "uno mejorado",
       "dos mejorado",
       "casa.txt",
       "Atención",
       {kComoMejorado, "que también se guardó como edificio mejorado"}},
      {"an improved building beside a base saved alone",
       &uno.Mejorado,
       &solo.Base,
       false,
       "uno mejorado",
       "solo",
       "casa.txt",
       "Atención",
       {kComoMejorado, "edificio base de un proyecto sin edificio mejorado"}},
      {"exchanged without marks",
       &unoMejorado,
       &unoBase,
       false,
       "uno mejorado",
       "uno base",
       "casa.txt",
       "",
       {}},
      {"exchanged without marks, opened by the companion's name",
       &unoMejorado,
       &unoBase,
       true,
       "uno base",
       "",
       "casa_M.txt",
       "",
       {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Que);
    CarpetaTemporal carpeta;
    const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
    if (c.EnBase != nullptr) {
      pruebas::EscribeBytes(base, *c.EnBase);
      PonFecha(base, 0);
    }
    if (c.EnCompanero != nullptr) {
      pruebas::EscribeBytes(companero, *c.EnCompanero);
      PonFecha(companero, -60);
    }
    const Abierto a = Abre(c.PorCompanero ? companero : base);
    ASSERT_TRUE(a.Abre);
    EXPECT_EQ(a.Base, c.Base);
    EXPECT_EQ(a.Mejorado, c.Mejorado);
    EXPECT_EQ(a.Proyecto, carpeta / c.Proyecto);
    if (std::string(c.Titulo).empty()) {
      EXPECT_TRUE(a.Avisos.empty()) << a.Avisos.front().text;
    } else {
      ASSERT_EQ(a.Avisos.size(), 1u);
      const ShownMessage& aviso = a.Avisos[0];
      EXPECT_EQ(aviso.caption, c.Titulo);
      EXPECT_EQ(aviso.flags, MB_OK | (aviso.caption == "Aclaración" ? MB_ICONINFORMATION : MB_ICONWARNING));
      for (const char* parte : c.Aviso)
        EXPECT_NE(aviso.text.find(parte), std::string::npos) << parte << "\n" << aviso.text;
      EXPECT_NE(aviso.text.find(base), std::string::npos) << aviso.text;
      EXPECT_NE(aviso.text.find(companero), std::string::npos) << aviso.text;
      EXPECT_EQ(aviso.text.find("otro programa (quizá otra ventana"), std::string::npos) << aviso.text;
      EXPECT_EQ(aviso.text.find("Ha abierto ") != std::string::npos,
                c.PorCompanero && std::string(c.Proyecto) == "casa.txt")
          << aviso.text;
    }
    EXPECT_EQ(FileExists(base) ? pruebas::LeeBytes(base) : "", c.EnBase != nullptr ? *c.EnBase : "");
    EXPECT_EQ(FileExists(companero) ? pruebas::LeeBytes(companero) : "",
              c.EnCompanero != nullptr ? *c.EnCompanero : "");
    EXPECT_FALSE(fs::exists(carpeta / "casa_M_M.txt"));
  }
}

// The exchanged files opened by either name and saved under the project's name, as the box says:
// each building goes back to its own file without a question, byte for byte what the same
// project saves from its files in their places; opened again, there is nothing to tell (but, for
// the companion opened by its own name, whose improved building it is). The files of two saves,
// exchanged, are saved as one save's, each building in its role.
TEST(MarcaGuardado, ExchangedFilesSavedUnderTheProjectsNameGoBackToTheirOwnNames) {
  ScopedDecimalSeparator coma(',');
  const Guardado uno = GuardaPar("uno base", "uno mejorado"), dos = GuardaPar("dos base", "dos mejorado");
  // Opened by `ruta` and saved under the project's name, as "Abrir" and "Guardar" do: the
  // project's name, and the text of every box shown.
  const auto abreYGuarda = [](const std::string& ruta) {
    GestorEdifActivo gestor;
    gestor.NewEdificio();
    ModosTrabajo modos;
    std::string version;
    TDate fecha;
    ContextoApertura contexto{modos, false, version, fecha, ContextoCalculo{.Modos = &modos}};
    ScopedMessageRecorder mensajes;
    EXPECT_TRUE(AbreProyecto(ruta, gestor, contexto).Abierto);
    std::string proyecto = gestor.RutaProyecto;
    EXPECT_EQ(GuardaProyecto(gestor, proyecto, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
    std::vector<std::string> textos;
    for (const ShownMessage& m : mensajes.Messages()) textos.push_back(m.text);
    return std::make_pair(proyecto, textos);
  };
  // The same project saved from its files in their places.
  CarpetaTemporal enSuSitio;
  pruebas::EscribeBytes(enSuSitio / "casa.txt", uno.Base);
  pruebas::EscribeBytes(enSuSitio / "casa_M.txt", uno.Mejorado);
  ASSERT_EQ(abreYGuarda(enSuSitio / "casa.txt").second, std::vector<std::string>{});
  for (const bool porCompanero : {false, true}) {
    for (const Guardado* mejorado : {&uno, &dos}) {
      SCOPED_TRACE(std::string(porCompanero ? "by the companion's name" : "by the base name") +
                   (mejorado == &uno ? ", one save" : ", two saves"));
      CarpetaTemporal carpeta;
      const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
      pruebas::EscribeBytes(base, mejorado->Mejorado);
      pruebas::EscribeBytes(companero, uno.Base);
      const auto [proyecto, textos] = abreYGuarda(porCompanero ? companero : base);
      EXPECT_EQ(proyecto, base);
      ASSERT_EQ(textos.size(), 1u) << "the open's box alone, no question of the save";
      EXPECT_NE(textos[0].find("tienen los nombres cambiados"), std::string::npos) << textos[0];
      if (mejorado == &uno) {
        // The same buildings and the same save's id; the base file's mark records what each save
        // replaced at the companion's name, which differs.
        EXPECT_EQ(SinLaMarca(pruebas::LeeBytes(base)), SinLaMarca(pruebas::LeeBytes(enSuSitio / "casa.txt")));
        EXPECT_EQ(LeeMarca(pruebas::LeeBytes(base)).Id,
                  LeeMarca(pruebas::LeeBytes(enSuSitio / "casa.txt")).Id);
        EXPECT_EQ(pruebas::LeeBytes(companero), pruebas::LeeBytes(enSuSitio / "casa_M.txt"));
      }
      EXPECT_EQ(LeeMarca(pruebas::LeeBytes(base)).Papel, PapelGuardado::BaseConMejorado);
      EXPECT_TRUE(MejoradoDeEsteGuardado(pruebas::LeeBytes(base), pruebas::LeeBytes(companero)));
      EXPECT_FALSE(fs::exists(carpeta / "casa_M_M.txt"));
      EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{});
      for (const std::string& ruta : {base, companero}) {
        const Abierto a = Abre(ruta);
        EXPECT_EQ(a.Base, ruta == base ? "uno base" : mejorado == &uno ? "uno mejorado" : "dos mejorado");
        EXPECT_EQ(a.Mejorado, ruta == base ? (mejorado == &uno ? "uno mejorado" : "dos mejorado") : "");
        if (ruta == base) {
          EXPECT_TRUE(a.Avisos.empty()) << a.Avisos.front().text;
        } else {
          ASSERT_EQ(a.Avisos.size(), 1u);
          EXPECT_EQ(a.Avisos[0].caption, "Aclaración") << a.Avisos[0].text;
        }
      }
    }
  }
}

// A save cut between its renames leaves its base file beside the old companion and its own
// companion whole in a hidden temporary file. The open finishes that save only with that very
// file: whole, of the base file's save (its mark's id, which a hand edit of the base file keeps),
// the user's, and held by no program that may still be writing it; otherwise it reads both files
// and tells.
TEST(MarcaGuardado, TheOpenFinishesASaveCutBetweenItsRenamesOnlyWithItsOwnWholeCompanion) {
  ScopedDecimalSeparator coma(',');
  const Guardado uno = Guarda("uno", true), dos = GuardaSobre("dos", uno), tres = Guarda("tres", true);
  constexpr const char* kTemporal = ".casa_M.txt.talvo-aB3dE6";
  std::string danado = dos.Mejorado;
  danado.erase(danado.size() / 2, 10);  // bytes lost from its middle since, its mark intact
  std::string editada = dos.Base;
  editada.replace(editada.find("dos\r\n"), 3, "DOS");  // the base file edited by hand since
  struct Caso {
    const char* Que;
    std::string Base;
    bool HayCompanero;  // the old companion is there (the project's "uno")
    std::string Temporal;
    std::function<void(const std::string&)> Prepara;  // given the temporary file's path
    bool Termina;
    const char* Aviso;
  };
  const auto deOtro = [](const std::string& ruta) { ASSERT_EQ(::chown(ruta.c_str(), 65534, 65534), 0); };
  const auto nada = [](const std::string&) {};
  const Caso casos[] = {
      {"its own companion", dos.Base, true, dos.Mejorado, nada, true, "Se ha terminado ese guardado"},
      {"its own companion, the old one missing", dos.Base, false, dos.Mejorado, nada, true,
       "Se ha terminado ese guardado"},
      {"cut short while it was written", dos.Base, true, dos.Mejorado.substr(0, dos.Mejorado.size() / 2),
       nada, false, "no son de un mismo guardado"},
      {"damaged since it was written", dos.Base, true, danado, nada, false, "está dañado"},
      {"the companion of another save", dos.Base, true, tres.Mejorado, nada, false,
       "no son de un mismo guardado"},
      {"the base file edited since", editada, true, dos.Mejorado, nada, true, "Se ha terminado ese guardado"},
      {"another user's", dos.Base, true, dos.Mejorado, deOtro, false, "no son de un mismo guardado"},
      {"none, the old companion missing", dos.Base, false, "", nada, false,
       "se guardó con un edificio mejorado, pero no está su fichero"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Que);
    CarpetaTemporal carpeta;
    const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
    const std::string temporal = carpeta / kTemporal;
    pruebas::EscribeBytes(base, c.Base);
    if (c.HayCompanero) pruebas::EscribeBytes(companero, uno.Mejorado);
    if (!c.Temporal.empty()) {
      pruebas::EscribeBytes(temporal, c.Temporal);
      c.Prepara(temporal);
    }
    const Abierto a = Abre(base);
    ASSERT_TRUE(a.Abre);
    ASSERT_EQ(a.Avisos.size(), 1u);
    const ShownMessage& aviso = a.Avisos[0];
    EXPECT_NE(aviso.text.find(c.Aviso), std::string::npos) << aviso.text;
    EXPECT_NE(aviso.text.find(companero), std::string::npos) << aviso.text;
    if (c.Termina) {
      EXPECT_EQ(a.Mejorado, "dos");
      EXPECT_EQ(pruebas::LeeBytes(companero), dos.Mejorado);
      EXPECT_NE(aviso.text.find(kTemporal), std::string::npos) << aviso.text;
      EXPECT_EQ(aviso.caption, "Aclaración");
      EXPECT_EQ(aviso.flags, MB_OK | MB_ICONINFORMATION);
      EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{});
      // Finished, the project is one save's: opened again, nothing to tell.
      EXPECT_TRUE(Abre(base).Avisos.empty());
    } else {
      EXPECT_EQ(a.Mejorado, c.HayCompanero ? "uno" : "");
      EXPECT_EQ(pruebas::LeeBytes(companero), c.HayCompanero ? uno.Mejorado : "");
      EXPECT_EQ(aviso.caption, "Atención");
      // The temporary file is left: no file of the pair read is of its save, so it may be the
      // one thing left of it.
      if (!c.Temporal.empty()) {
        EXPECT_EQ(pruebas::LeeBytes(temporal), c.Temporal);
      }
    }
  }

  // A save under way holds its temporary file: not finished by the open.
  CarpetaTemporal carpeta;
  const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
  pruebas::EscribeBytes(base, dos.Base);
  pruebas::EscribeBytes(companero, uno.Mejorado);
  {
    AtomicTextFile enCurso;
    ASSERT_TRUE(enCurso.Open(companero));
    enCurso.WriteRaw(dos.Mejorado);
    ASSERT_TRUE(enCurso.Sync());
    const Abierto a = Abre(base);
    EXPECT_EQ(a.Mejorado, "uno");
    ASSERT_EQ(a.Avisos.size(), 1u);
    EXPECT_NE(a.Avisos[0].text.find("no son de un mismo guardado"), std::string::npos) << a.Avisos[0].text;
    EXPECT_EQ(Ocultos(carpeta.Ruta()).size(), 1u);
  }

  // The rename that would finish it fails, and so does the one that would put it beside the
  // project: said, and the files stay as they were.
  pruebas::EscribeBytes(carpeta / kTemporal, dos.Mejorado);
  SetWriteStepHook([](WriteStep paso, const std::string&) { return paso == WriteStep::Rename ? EIO : 0; });
  const Abierto fallo = Abre(base);
  SetWriteStepHook(nullptr);
  EXPECT_EQ(fallo.Mejorado, "uno");
  ASSERT_EQ(fallo.Avisos.size(), 1u);
  EXPECT_NE(fallo.Avisos[0].text.find("No se ha podido poner en su sitio ni guardar aparte:\n\nNo se pudo "
                                      "guardar el fichero " +
                                      companero),
            std::string::npos)
      << fallo.Avisos[0].text;
  EXPECT_EQ(pruebas::LeeBytes(companero), uno.Mejorado);
  EXPECT_EQ(pruebas::LeeBytes(carpeta / kTemporal), dos.Mejorado);
  // The next open finishes it.
  const Abierto despues = Abre(base);
  EXPECT_EQ(despues.Mejorado, "dos");
  EXPECT_EQ(Ocultos(carpeta.Ruta()), std::vector<std::string>{});
}

// The batch reads each file it lists alone: no box of its companion, and the temporary file of a
// cut save left for the open of the project that finishes it. The improved building listed by its
// own name leaves its temporary files too.
TEST(MarcaGuardado, TheBatchReadsItsFileAloneAndLeavesACutSaveToTheNextOpen) {
  ScopedDecimalSeparator coma(',');
  const Guardado uno = Guarda("uno", true), dos = GuardaSobre("dos", uno);
  CarpetaTemporal carpeta;
  const std::string base = carpeta / "casa.txt", companero = carpeta / "casa_M.txt";
  pruebas::EscribeBytes(base, dos.Base);
  pruebas::EscribeBytes(companero, uno.Mejorado);
  pruebas::EscribeBytes(carpeta / ".casa_M.txt.talvo-aB3dE6", dos.Mejorado);
  for (const std::string& ruta : {base, companero}) {
    SCOPED_TRACE(ruta);
    const Abierto a = Abre(ruta, true);
    ASSERT_TRUE(a.Abre);
    EXPECT_EQ(a.Base, ruta == base ? "dos" : "uno");
    EXPECT_EQ(a.Mejorado, "");
    EXPECT_TRUE(a.Avisos.empty()) << a.Avisos.front().text;
    EXPECT_EQ(Ocultos(carpeta.Ruta()).size(), 1u);
  }
  const Abierto a = Abre(base);
  EXPECT_EQ(a.Mejorado, "dos");
  ASSERT_EQ(a.Avisos.size(), 1u);
  EXPECT_NE(a.Avisos[0].text.find("Se ha terminado ese guardado"), std::string::npos) << a.Avisos[0].text;
}

// ---- a folder the user may write in but not list ----------------------------------------------

// A folder in `carpeta` of the ordinary user the tests' parts below run as.
std::string CarpetaDelUsuario(const CarpetaTemporal& carpeta) {
  const std::string ruta = carpeta / "oculta";
  fs::create_directory(ruta);
  const pruebas::UsuarioCorriente usuario = pruebas::Ordinario();
  EXPECT_EQ(::chown(ruta.c_str(), usuario.Uid, usuario.Gid), 0);
  return ruta;
}

std::string ComoUsuario(const std::function<std::string()>& prueba) {
  return pruebas::ComoUsuario(pruebas::Ordinario(), prueba);
}

// A folder of the ordinary user's, which that user may write in but not list (mode 0300): no lock
// can be taken on it, nor its temporary files found. A pair of two saves is read again for a
// while, in case a save is under way, and then told, with the possibility that one is.
TEST(MarcaGuardado, InAFolderThatCannotBeListedAPairOfTwoSavesIsReadAgainThenTold) {
  ScopedDecimalSeparator coma(',');
  const Guardado uno = Guarda("uno", true), dos = Guarda("dos", true);
  CarpetaTemporal carpeta;
  const std::string oculta = CarpetaDelUsuario(carpeta);
  const std::string salida = ComoUsuario([&] {
    const std::string base = oculta + "/casa.txt", companero = oculta + "/casa_M.txt";
    pruebas::EscribeBytes(base, dos.Base);
    pruebas::EscribeBytes(companero, uno.Mejorado);
    pruebas::EscribeBytes(oculta + "/.casa_M.txt.talvo-aB3dE6", dos.Mejorado);
    if (::chmod(oculta.c_str(), 0300) != 0) return std::string("sin chmod");
    const Abierto a = Abre(base);
    std::string texto = a.Base + "|" + a.Mejorado + "|";
    for (const ShownMessage& m : a.Avisos) texto += m.text + "|";
    ::chmod(oculta.c_str(), 0700);
    return texto;
  });
  EXPECT_TRUE(salida.starts_with("dos|uno|Los dos ficheros de este proyecto no son de un mismo guardado"))
      << salida;
  EXPECT_NE(
      salida.find("Puede que otro programa (quizá otra ventana de TALVO) esté guardando este proyecto ahora "
                  "mismo"),
      std::string::npos)
      << salida;
}

// Two programs save one project over and over in such a folder while a third opens it: no open
// reads two saves' files in silence (147 of 475 opens did before the marks); each reads one save's pair, or
// says it could not.
TEST(MarcaGuardado, InAFolderThatCannotBeListedNoOpenReadsTwoSavesAsOneBesideTwoSavingPrograms) {
  ScopedDecimalSeparator coma(',');
  CarpetaTemporal carpeta;
  const std::string oculta = CarpetaDelUsuario(carpeta);
  const std::string salida = ComoUsuario([&] {
    const std::string base = oculta + "/casa.txt";
    GestorEdifActivo gestor;
    pruebas::ConMejorado(gestor);
    Marca(gestor, "primero");
    if (GuardaProyecto(gestor, base, pruebas::Fecha()).Estado != EstadoGuardado::Guardado)
      return std::string("x");
    if (::chmod(oculta.c_str(), 0300) != 0) return std::string("sin chmod");
    std::vector<pid_t> guardan;
    for (const char* quien : {"A", "B"}) {
      const pid_t hijo = fork();
      if (hijo == 0) {
        ScopedMessageRecorder respuestas;
        for (int i = 0; i < 150; ++i) {
          Marca(gestor, quien + std::to_string(i));
          GuardaProyecto(gestor, base, pruebas::Fecha());
        }
        _exit(0);
      }
      guardan.push_back(hijo);
    }
    int mezclados = 0, avisos = 0, aperturas = 0, fallos = 0;
    for (int vivos = 2; vivos > 0;) {
      const Abierto a = Abre(base);
      ++aperturas;
      if (!a.Abre) {
        ++fallos;
      } else if (!a.Avisos.empty()) {
        ++avisos;
      } else if (a.Mejorado != a.Base) {
        ++mezclados;
      }
      for (pid_t& hijo : guardan)
        if (hijo > 0 && ::waitpid(hijo, nullptr, WNOHANG) == hijo) {
          hijo = 0;
          --vivos;
        }
    }
    ::chmod(oculta.c_str(), 0700);
    std::fprintf(stderr, "%d aperturas, %d con aviso\n", aperturas, avisos);
    return "mezclados " + std::to_string(mezclados) + ", fallidos " + std::to_string(fallos);
  });
  EXPECT_EQ(salida, "mezclados 0, fallidos 0");
}

}  // namespace
