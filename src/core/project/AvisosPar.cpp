// What the user is told of a project's two files; see ParProyecto.h.
#include <ctime>
#include <filesystem>

#include "core/platform/text/Files.h"
#include "core/project/ParProyecto.h"  // IWYU pragma: associated

namespace {

// "12/03/2025 a las 10:41:07", local time, of when the file was last written.
std::string CuandoSeEscribio(const std::string& ruta) {
  const std::time_t segundos = static_cast<std::time_t>(FileModifiedNs(ruta) / 1000000000);
  std::tm local{};
  localtime_r(&segundos, &local);
  char texto[64];
  std::strftime(texto, sizeof texto, "%d/%m/%Y a las %H:%M:%S", &local);
  return texto;
}

// The times of two files of two saves, and which building is of the earlier save: `base` is the
// file the base building is read from, `mejorado` the improved building's.
struct DosGuardados {
  std::string Lista;  // a line for each file, with its building and when it was written
  std::string Anterior, Posterior;
};

DosGuardados FechasDeDosGuardados(const std::string& base, const std::string& mejorado) {
  // The base file is replaced first: when the times do not tell, the companion is the older.
  const bool baseAnterior = FileModifiedNs(base) < FileModifiedNs(mejorado);
  return {base + " (edificio base): escrito el " + CuandoSeEscribio(base) + "\n" + mejorado +
              " (edificio mejorado): escrito el " + CuandoSeEscribio(mejorado),
          baseAnterior ? "base" : "mejorado", baseAnterior ? "mejorado" : "base"};
}

std::string EdificioAnterior(const DosGuardados& d) {
  return "El edificio " + d.Anterior + " es de un guardado anterior al del edificio " + d.Posterior +
         ": los cambios que se hicieran en él después de aquel guardado no están.";
}

// Which of two saves' buildings is the earlier, as far as the open knows: the improved building at
// `mejorado` (of the project `proyecto`, whose last save was cut when PorQue says so) is the
// earlier save's when it is the file the cut save was replacing, was put there after the cut when
// it is not, and cannot be told when the cut save's mark does not say; otherwise the files' times
// are all there is. The sentence, and what to review before saving.
struct Orden {
  std::string Texto;
  std::string Revise;
};

Orden OrdenDeLosGuardados(const ParLeido& par, DosGuardados d, const std::string& proyecto,
                          const std::string& mejorado) {
  switch (par.PorQue) {
    case NoTerminado::Cambiado:
      return {
          mejorado + " no es del último guardado de " + proyecto +
              ", que se cortó (se puso ahí después), y no se sabe de qué guardado es el edificio que tiene.",
          "los dos edificios"};
    case NoTerminado::SinConstancia:
      return {"No se puede saber cuál de los dos edificios es de un guardado anterior.", "los dos edificios"};
    case NoTerminado::Fallo:
      d.Anterior = "mejorado";  // the file the cut save was replacing, kept as the rename failed
      d.Posterior = "base";
      break;
    case NoTerminado::No:
    case NoTerminado::NoEsFichero:
      break;
  }
  return {EdificioAnterior(d), "el edificio " + d.Anterior};
}

std::string NombreDe(const std::string& ruta) { return std::filesystem::path(ruta).filename().string(); }

// What the open tells of an improved building opened alone by its own name beside the base file
// of its project (ParLeido::Dueno).
std::string AvisoDelDueno(const ParLeido& par, const std::string& ruta) {
  const std::string& dueno = par.Dueno;
  std::string texto =
      "El fichero " + ruta + " es el edificio mejorado del proyecto " + dueno + ", que está junto a él";
  if (par.DuenoMismoGuardado) {
    texto += ", y los dos son de un mismo guardado.";
  } else if (!par.Conservado.empty()) {
    texto +=
        ", pero de un guardado anterior: el último guardado de " + dueno +
        " se cortó entre sus dos ficheros, y su edificio mejorado quedó entero en un fichero oculto junto "
        "al proyecto (" +
        NombreDe(par.Conservado) + ").";
  } else {
    const DosGuardados d = FechasDeDosGuardados(dueno, ruta);
    texto += ", pero los dos no son de un mismo guardado:\n\n" + d.Lista + "\n\n" + EdificioAnterior(d);
  }
  texto += "\n\nSe abre " + ruta + " solo, como un edificio aparte, tal como está. ";
  // What a save of it under its own name leads to: a building saved on its own, which the project's
  // open reads as its improved building, of another save than its base building.
  const std::string siGuarda =
      "Si guarda este edificio con el nombre " + ruta +
      ", quedará guardado como un edificio por sí solo, y el proyecto " + dueno +
      " se abrirá con él como su edificio mejorado, avisando de que sus dos ficheros no "
      "son de un mismo guardado";
  if (!par.Conservado.empty() && !par.DuenoTermina) {
    // This file is not the one that save replaced (edited or put here after the cut).
    texto +=
        "Ese fichero oculto se conserva, pero aquel guardado no iba a reemplazar este fichero tal como "
        "está ahora (se ha cambiado o puesto aquí después de que se cortara): si abre " +
        dueno +
        ", se abrirá con este edificio como su edificio mejorado, y el edificio mejorado de aquel guardado "
        "cortado se guardará aparte, en un fichero de nombre propio junto al proyecto. Si quiere guardar "
        "este edificio aparte, guárdelo con otro nombre.";
  } else if (!par.Conservado.empty()) {
    texto += "Ese fichero oculto se conserva: si abre " + dueno +
             ", se terminará aquel guardado y se abrirá el proyecto con sus dos edificios.\n\n" + siGuarda +
             "; el edificio mejorado de aquel guardado cortado no se perderá: al abrir " + dueno +
             " se guardará aparte, en un fichero de nombre propio junto al proyecto. Si quiere guardar este "
             "edificio aparte, guárdelo con otro nombre.";
  } else {
    texto += "Para trabajar con el proyecto y sus dos edificios, abra " + dueno + ".\n\n" + siGuarda +
             ". Si quiere guardarlo aparte, guárdelo con otro nombre.";
  }
  return texto;
}

// Why the improved building of a cut save is not in its place at `destino`, the name it would
// have replaced.
std::string PorQueNoEnSuSitio(const ParLeido& par, const std::string& destino) {
  switch (par.PorQue) {
    case NoTerminado::Cambiado:
      return "No se ha puesto en lugar de " + destino +
             ", porque ese fichero no es el que aquel guardado iba a reemplazar: se ha guardado, copiado o "
             "cambiado ahí después de que se cortara.";
    case NoTerminado::SinConstancia:
      return "No se ha puesto en lugar de " + destino +
             ", porque aquel guardado, de una versión anterior de TALVO, no dejó dicho qué fichero iba a "
             "reemplazar, y no se puede saber si es el que está ahí ahora.";
    case NoTerminado::No:
    case NoTerminado::NoEsFichero:
    case NoTerminado::Fallo:
      break;
  }
  return "";
}

// What the open tells of the improved building of a cut save that it did not put in its place
// (TerminaCorte): why, and where it is now; or of a temporary file of that save damaged since.
// Empty when there is none.
std::string AvisoDelCorte(const ParLeido& par, const std::string& ruta, const std::string& destino) {
  if (par.Apartado.empty() && par.Conservado.empty()) {
    if (par.Danado.empty()) return "";
    return "\n\nEl último guardado de " + ruta +
           " se cortó entre sus dos ficheros, y junto al proyecto está el fichero oculto de su edificio "
           "mejorado (" +
           NombreDe(par.Danado) +
           "), pero está dañado: sus datos ya no son los que se guardaron. No se ha usado, y se borrará "
           "al guardar el proyecto.";
  }
  const std::string corte =
      "\n\nEl último guardado de " + ruta +
      " se cortó entre sus dos ficheros, y su edificio mejorado había quedado entero en un "
      "fichero oculto junto al proyecto (" +
      NombreDe(!par.Apartado.empty() ? par.Oculto : par.Conservado) + "). ";
  const std::string porQue = PorQueNoEnSuSitio(par, destino);
  if (!par.Apartado.empty()) {
    return corte +
           (porQue.empty() ? "No se ha podido poner en su sitio:\n\n" + par.ErrorTerminar + ".\n\n"
                           : porQue + " ") +
           "Para que no se pierda, se ha guardado aparte, en " + par.Apartado +
           ", que puede abrir como cualquier otro proyecto.";
  }
  return corte +
         (porQue.empty() ? "No se ha podido poner en su sitio ni guardar aparte:\n\n"
                         : porQue + " Tampoco se ha podido guardar aparte:\n\n") +
         par.ErrorTerminar + ".\n\nEse edificio sigue entero en el fichero oculto " + par.Conservado +
         ", que TALVO no borrará. Para no perderlo, cópielo a otra carpeta con un nombre terminado "
         "en \".txt\" y ábralo como cualquier otro proyecto.";
}

}  // namespace

std::string AvisoDelPar(const ParLeido& par, const std::string& ruta, const std::string& companero,
                        bool porCompanero) {
  std::string texto;
  switch (par.Estado) {
    case EstadoPar::ComoAntes:
      return par.Dueno.empty() ? "" : AvisoDelDueno(par, ruta);
    case EstadoPar::UnGuardado:
      return "";
    case EstadoPar::Terminado:
      return "El último guardado de este proyecto se cortó entre sus dos ficheros: el edificio base ya "
             "estaba guardado en " +
             ruta +
             ", y el edificio mejorado de ese mismo guardado había quedado entero en un fichero "
             "oculto junto al proyecto (" +
             NombreDe(par.Temporal) + ").\n\nSe ha terminado ese guardado: " + companero +
             " es ahora su edificio mejorado, y el proyecto se abre con sus dos edificios.";
    case EstadoPar::FaltaMejorado:
      if (!par.NoEsFichero.empty()) {
        texto = "El fichero " + ruta +
                " se guardó con un edificio mejorado, pero su fichero no se puede leer. " + par.NoEsFichero +
                ".\n\nSe abre solo el edificio base.";
      } else {
        texto =
            "El fichero " + ruta + " se guardó con un edificio mejorado, pero no está su fichero " +
            companero +
            " (quizá no se copió junto con el proyecto, o la carpeta sincronizada aún no lo ha traído)."
            "\n\nSe abre solo el edificio base. Si tiene ese fichero, póngalo junto al proyecto y vuelva a "
            "abrirlo antes de guardar: si guarda ahora, el proyecto quedará sin edificio mejorado.";
      }
      // A base building under the name of another project's improved one.
      if (const std::string dueno = ProyectoDeCompanero(ruta); !dueno.empty())
        texto += "\n\nPor su nombre, " + ruta + " sería el edificio mejorado del proyecto " + dueno +
                 ", pero se guardó como edificio base: se guardó por sí solo con ese nombre (por "
                 "ejemplo, abierto por su propio nombre y guardado) o se copió ahí.";
      break;
    case EstadoPar::MejoradoAjeno:
      texto = "El fichero " + ruta + " (escrito el " + CuandoSeEscribio(ruta) +
              ") se guardó sin edificio mejorado, pero junto a él está el fichero " + companero +
              " (escrito el " + CuandoSeEscribio(companero) +
              "), que no es de ese guardado: es de un guardado anterior, o lo ha puesto ahí otro "
              "programa. No se abre como edificio mejorado del proyecto.\n\nSe abre solo el edificio "
              "base. Si quiere conservar ese edificio mejorado, copie " +
              companero +
              " a otra carpeta o cámbiele el nombre antes de guardar: al guardar el proyecto sin "
              "edificio mejorado, ese fichero se borrará.";
      break;
    case EstadoPar::Distintos: {
      const DosGuardados d = FechasDeDosGuardados(ruta, companero);
      texto = "Los dos ficheros de este proyecto no son de un mismo guardado:\n\n" + d.Lista + "\n\n";
      // A base building at the companion's name is no earlier save's improved building of this
      // project, whatever the files' times say: no save of the project writes a base building there.
      const bool companeroBase =
          par.MarcaCompanero.Hay && par.MarcaCompanero.Papel != PapelGuardado::Mejorado;
      const Orden orden = OrdenDeLosGuardados(par, d, ruta, companero);
      if (companeroBase) {
        texto +=
            companero +
            " se guardó como edificio base, no como edificio mejorado: se guardó por sí solo con ese nombre "
            "(por ejemplo, abierto por su propio nombre y guardado) o se copió ahí, y ningún guardado de " +
            ruta + " lo escribió como su edificio mejorado.";
      } else {
        texto += orden.Texto;
      }
      texto += "\n\nSe abren los dos tal como están en el disco, " + companero +
               " como edificio mejorado. Revise " + (companeroBase ? "los dos edificios" : orden.Revise) +
               " antes de volver a guardar el proyecto (al guardarlo, los dos ficheros volverán a ser de un "
               "mismo guardado); si quiere conservar los ficheros como están ahora, cópielos antes a otra "
               "carpeta.";
      break;
    }
    case EstadoPar::Intercambiados: {
      texto = "Los dos ficheros de este proyecto tienen los nombres cambiados entre sí: " + ruta +
              " tiene el edificio mejorado, y " + companero + ", el edificio base" +
              (par.MismoGuardado ? ", los dos de un mismo guardado" : "") +
              ", como dicen los propios ficheros (quizá se intercambiaron sus nombres a mano).";
      if (!par.Temporal.empty())
        texto +=
            "\n\nEl último guardado de este proyecto se cortó entre sus dos ficheros, antes de que se "
            "intercambiaran sus nombres: su edificio base ya estaba guardado, y su edificio mejorado había "
            "quedado entero en un fichero oculto junto al proyecto (" +
            NombreDe(par.Temporal) + "). Se ha terminado ese guardado: " + ruta +
            " tiene ahora su edificio mejorado.";
      if (porCompanero)
        texto += "\n\nHa abierto " + companero + ", que tiene el edificio base: se abre el proyecto " + ruta +
                 ", con sus dos edificios.";
      texto += "\n\nSe abre cada edificio en su papel: el edificio base, de " + companero +
               ", y el edificio mejorado, de " + ruta + ".";
      if (!par.MismoGuardado) {
        const DosGuardados d = FechasDeDosGuardados(companero, ruta);
        const Orden orden = OrdenDeLosGuardados(par, d, ruta, ruta);
        texto += "\n\nAdemás, los dos ficheros no son de un mismo guardado:\n\n" + d.Lista + "\n\n" +
                 orden.Texto + " Revise " + orden.Revise + " antes de volver a guardar el proyecto.";
      }
      texto += "\n\nSi guarda el proyecto con el nombre " + ruta + ", el edificio base volverá a " + ruta +
               " y el mejorado a " + companero +
               ". Si quiere conservar los ficheros como están ahora, cópielos antes a otra carpeta.";
      break;
    }
    case EstadoPar::MejoradoComoBase: {
      const MarcaGuardado& m = par.MarcaCompanero;
      const std::string sinMarca =
          "que no dice qué edificio tiene (quizá lo escribió otro programa o una versión anterior de TALVO)";
      const std::string que = !m.Hay ? sinMarca
                              : m.Papel == PapelGuardado::Mejorado
                                  ? "que también se guardó como edificio mejorado"
                                  : "que se guardó como edificio base de un proyecto sin edificio mejorado";
      texto = "El fichero " + ruta + " (escrito el " + CuandoSeEscribio(ruta) +
              ") se guardó como edificio mejorado, no como edificio base, y junto a él está el fichero " +
              companero + " (escrito el " + CuandoSeEscribio(companero) + "), " + que +
              ".\n\nSe abren los dos tal como están en el disco, cada uno en el papel que le da su nombre: " +
              ruta + " como edificio base y " + companero +
              " como edificio mejorado. Revise los dos edificios antes de volver a guardar el proyecto, que "
              "los guardará en esos papeles; si quiere conservar los ficheros como están ahora, cópielos "
              "antes a otra carpeta.";
      break;
    }
  }
  texto += AvisoDelCorte(par, ruta, par.Estado == EstadoPar::Intercambiados ? ruta : companero);
  if (!par.Sujeto && PuedeSerGuardadoEnCurso(par.Estado))
    texto +=
        "\n\nPuede que otro programa (quizá otra ventana de TALVO) esté guardando este proyecto ahora "
        "mismo: si es así, vuelva a abrirlo cuando haya terminado, antes de guardar.";
  return texto;
}

std::string AvisoApartados(const MejoradosApartados& apartados) {
  if (apartados.Vacio()) return "";
  const bool uno = apartados.Apartados.size() + apartados.Conservados.size() == 1;
  std::string texto =
      uno ? "Un guardado anterior de este proyecto se cortó entre sus dos ficheros, y su edificio "
            "mejorado había quedado entero en un fichero oculto junto al proyecto. El edificio base de "
            "aquel guardado ya no está (lo ha reemplazado otro guardado, o se ha cambiado o borrado "
            "fuera de TALVO), así que ese guardado ya no se puede terminar."
          : "Algunos guardados anteriores de este proyecto se cortaron entre sus dos ficheros, y sus "
            "edificios mejorados habían quedado enteros en ficheros ocultos junto al proyecto. Los "
            "edificios base de aquellos guardados ya no están (los han reemplazado otros guardados, o "
            "se han cambiado o borrado fuera de TALVO), así que esos guardados ya no se pueden terminar.";
  if (!apartados.Apartados.empty()) {
    texto += apartados.Apartados.size() == 1 ? " Para que no se pierda, se ha guardado aparte, en:\n"
                                             : " Para que no se pierdan, se han guardado aparte, en:\n";
    for (const std::string& f : apartados.Apartados) texto += "\n" + f;
    texto += apartados.Apartados.size() == 1 ? "\n\nPuede abrirlo como cualquier otro proyecto."
                                             : "\n\nPuede abrirlos como cualquier otro proyecto.";
  }
  if (!apartados.Conservados.empty()) {
    texto += "\n\nNo se ha podido guardar aparte (" + apartados.Error + "); sigue entero en:\n";
    for (const std::string& f : apartados.Conservados) texto += "\n" + f;
    texto +=
        "\n\nTALVO no borrará ese fichero oculto. Para no perder ese edificio, cópielo a otra carpeta "
        "con un nombre terminado en \".txt\" y ábralo como cualquier otro proyecto.";
  }
  return texto;
}
