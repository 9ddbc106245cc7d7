// Reading a project's two files as one save's; see ParProyecto.h.
#include "core/project/ParProyecto.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <utility>

#include "core/platform/text/Files.h"
#include "core/project/EscritorProyecto.h"

bool Coherente(EstadoPar e) {
  return e == EstadoPar::ComoAntes || e == EstadoPar::UnGuardado || e == EstadoPar::Terminado;
}

bool PuedeSerGuardadoEnCurso(EstadoPar e) {
  return !Coherente(e) && e != EstadoPar::Intercambiados && e != EstadoPar::MejoradoComoBase;
}

namespace {

// The generation, from the first two lines alone (ReconoceGeneracion reads no more).
MarcaProyecto GeneracionDe(const std::string& bytes) {
  size_t fin = bytes.find('\n');
  if (fin != std::string::npos) fin = bytes.find('\n', fin + 1);
  return ReconoceGeneracion(SplitTextLines(fin == std::string::npos ? bytes : bytes.substr(0, fin + 1)));
}

EstadoPar Clasifica(const ParLeido& par) {
  if (!par.MiraCompanero) return EstadoPar::ComoAntes;
  const MarcaGuardado& base = par.MarcaBase;
  const MarcaGuardado& mejorado = par.MarcaCompanero;
  if (base.Hay && base.Papel == PapelGuardado::BaseSinMejorado)
    return par.HayCompanero ? EstadoPar::MejoradoAjeno : EstadoPar::UnGuardado;
  // A companion that cannot be read is not compared: the open says why it cannot read it.
  if (!par.ErrorCompanero.empty()) return EstadoPar::ComoAntes;
  if (!base.Hay) return mejorado.Hay ? EstadoPar::Distintos : EstadoPar::ComoAntes;
  switch (base.Papel) {
    case PapelGuardado::Mejorado:
      // An improved building opened by its own name has nothing at its companion's name: a
      // building alone. Beside a companion, it holds the place of a project's base building.
      if (!par.HayCompanero) return EstadoPar::ComoAntes;
      return mejorado.Hay && mejorado.Papel == PapelGuardado::BaseConMejorado ? EstadoPar::Intercambiados
                                                                              : EstadoPar::MejoradoComoBase;
    case PapelGuardado::BaseSinMejorado:
      return EstadoPar::ComoAntes;
    case PapelGuardado::BaseConMejorado:
      if (!par.HayCompanero) return EstadoPar::FaltaMejorado;
      return mejorado.Hay && mejorado.Papel == PapelGuardado::Mejorado && mejorado.Id == base.Id
                 ? EstadoPar::UnGuardado
                 : EstadoPar::Distintos;
  }
  return EstadoPar::Distintos;
}

// Reads both files' bytes and what their marks say; throws FalloLectura when the base file cannot
// be read.
void LeeBytesPar(const std::string& ruta, const std::string& companero, bool conCompanero, ParLeido& par) {
  const bool sujeto = par.Sujeto;
  par = ParLeido{};
  par.Sujeto = sujeto;
  std::string error;
  if (!ReadFileBytes(ruta, par.Base, &error)) throw FalloLectura{ruta, 0, error};
  par.Generacion = GeneracionDe(par.Base);
  par.MarcaBase = LeeMarca(par.Base);
  par.MiraCompanero = conCompanero && TieneCompanero(par.Generacion.Generacion) && !companero.empty();
  if (par.MiraCompanero && FileExists(companero)) {
    par.HayCompanero = true;
    if (!ReadFileBytes(companero, par.Companero, &par.ErrorCompanero)) par.Companero.clear();
    par.MarcaCompanero = LeeMarca(par.Companero);
  } else if (std::error_code ec;
             par.MiraCompanero && std::filesystem::exists(std::filesystem::status(companero, ec))) {
    std::string nada;
    ReadFileBytes(companero, nada, &par.NoEsFichero);  // refused at a look, never opened
  }
  par.Estado = Clasifica(par);
  par.MismoGuardado = par.Estado == EstadoPar::Intercambiados && par.MarcaBase.Id == par.MarcaCompanero.Id;
}

// Whether the pair may be a save cut between its renames: a base file saved with an improved
// building beside no companion of its save, in its place or under the companion's name (two saves'
// files exchanged by hand after the cut).
bool Cortado(const ParLeido& par) {
  return par.Estado == EstadoPar::FaltaMejorado ||
         (par.Estado == EstadoPar::Distintos && par.MarcaBase.Hay &&
          par.MarcaBase.Papel == PapelGuardado::BaseConMejorado) ||
         (par.Estado == EstadoPar::Intercambiados && !par.MismoGuardado);
}

// The n-th name of its own for the improved building of a cut save of `companero` that goes beside
// the project, of at most `maximo` bytes: "casa_M (guardado cortado).txt", then "casa_M (guardado
// cortado 2).txt"... A stem too long for the folder is shortened (never in the middle of a UTF-8
// letter), so that a long project name still gets a name the folder takes. Empty when none fits.
std::string NombreAparte(const std::string& companero, int n, size_t maximo) {
  std::string raiz = std::filesystem::path(companero).stem().string();
  const std::string sufijo =
      " (guardado cortado" + (n == 1 ? std::string() : " " + std::to_string(n)) + ").txt";
  if (sufijo.size() >= maximo) return "";
  size_t cabe = maximo - sufijo.size();
  if (raiz.size() > cabe) {
    while (cabe > 0 && (static_cast<unsigned char>(raiz[cabe]) & 0xC0) == 0x80) --cabe;
    raiz.resize(cabe);
  }
  return raiz + sufijo;
}

// Puts the improved building of the cut save that `entero` accepts, whole in a temporary file of
// `companero`, beside the project under a name of its own (NombreAparte).
bool PonAparte(const std::string& companero, const std::function<bool(const std::string&)>& entero,
               std::string& temporal, std::string& aparte, std::string& error) {
  return MoveCutWriteAside(
      companero, entero, [&companero](int n, size_t maximo) { return NombreAparte(companero, n, maximo); },
      temporal, aparte, error);
}

// Whether the cut save of the base mark `marca` may put its improved building at a name where
// `bytes` stand (`hay`: something is there): only over nothing, or over the very file it replaced,
// as its mark records. Anything else at that name was put there after the cut (saved, copied,
// restored or edited), or cannot be told from what was there (a mark that does not say), and stays.
NoTerminado PuedeReemplazar(const MarcaGuardado& marca, bool hay, const std::string& bytes) {
  if (!hay) return NoTerminado::No;
  switch (marca.Sobre.Lo) {
    case Reemplazado::Que::Fichero:
      return HuellaBytes(bytes) == marca.Sobre.Huella ? NoTerminado::No : NoTerminado::Cambiado;
    case Reemplazado::Que::Nada:
      return NoTerminado::Cambiado;
    case Reemplazado::Que::Desconocido:
      break;
  }
  return NoTerminado::SinConstancia;
}

// Finishes the save of the pair cut between its renames, read by the holder of its folders alone:
// the improved building of the base file's save, whole in a temporary file of the companion's name
// (where every save writes it), told by its mark's id (a hand edit of the base file keeps its mark)
// and checked by its own bytes' hash, is renamed over the companion; when the two files were
// exchanged by hand after the cut (the base file under the companion's name), over the file of the
// base name, which holds the improved building now. The pair is read again. What stands at that
// name is replaced only when it is the file the cut save replaced (PuedeReemplazar); otherwise,
// and when the rename fails, the cut save's improved building goes beside the project under a name
// of its own (Apartado), a file the user sees and opens. When even that fails, the temporary file
// stays as it is and is named to the user (Conservado). A temporary file of that save damaged since
// it was written is used for nothing (Danado).
void TerminaCorte(const std::string& ruta, const std::string& companero, bool conCompanero, ParLeido& par) {
  const bool intercambiados = par.Estado == EstadoPar::Intercambiados;
  const MarcaGuardado marcaBase = intercambiados ? par.MarcaCompanero : par.MarcaBase;
  const auto entero = [marcaBase](const std::string& b) { return MejoradoDeEsteGuardado(marcaBase, b); };
  std::string temporal, error;
  NoTerminado porQue = intercambiados ? PuedeReemplazar(marcaBase, true, par.Base)
                                      : PuedeReemplazar(marcaBase, par.HayCompanero, par.Companero);
  if (porQue == NoTerminado::No && !par.NoEsFichero.empty() && !intercambiados) {
    porQue = NoTerminado::NoEsFichero;  // a folder, a pipe: nothing a save replaced, nor replaces
    error = par.NoEsFichero;
  }
  if (porQue == NoTerminado::No) {
    if (FinishCutWrite(companero, entero, temporal, error, intercambiados ? ruta : "")) {
      LeeBytesPar(ruta, companero, conCompanero, par);
      if (par.Estado == EstadoPar::UnGuardado) {
        par.Estado = EstadoPar::Terminado;
        par.Temporal = temporal;
      } else if (par.Estado == EstadoPar::Intercambiados && par.MismoGuardado) {
        par.Temporal = temporal;
      }
      return;
    }
    porQue = NoTerminado::Fallo;
  }
  std::string aparte, errorAparte;
  if (PonAparte(companero, entero, temporal, aparte, errorAparte)) {
    par.PorQue = porQue;
    par.ErrorTerminar = error;
    par.Apartado = aparte;
    par.Oculto = temporal;
  } else if (!temporal.empty()) {
    par.PorQue = porQue;
    par.Conservado = temporal;
    par.ErrorTerminar = error.empty() ? errorAparte : error + ".\n" + errorAparte;
  } else {
    // None whole beside the project: one of that save's whose bytes were damaged since is told of.
    par.Danado = FindCutWrite(companero, [&marcaBase](const std::string& b) {
      return MarcaDeMejorado(b, marcaBase.Id) && !CuerpoEntero(b);
    });
  }
}

// An improved building opened by its own name ("casa_M.txt"), with nothing at its own companion's
// name, beside a base file saved with an improved building ("casa.txt"): it is read alone, as
// always, and the user is told whose companion it is (Dueno), and, when the two are not of one save,
// which temporary file holds whole the improved building of the base file's save (a save cut
// between its renames, which the open of "casa.txt" finishes).
void MiraDueno(const std::string& ruta, bool conCompanero, ParLeido& par) {
  if (!conCompanero || par.Estado != EstadoPar::ComoAntes || par.HayCompanero || !par.MarcaBase.Hay ||
      par.MarcaBase.Papel != PapelGuardado::Mejorado)
    return;
  const std::string dueno = ProyectoDeCompanero(ruta);
  if (dueno.empty() || !FileExists(dueno) || CompaneroProyecto(dueno) != ruta) return;
  std::string bytes;
  if (!ReadFileBytes(dueno, bytes)) return;
  const MarcaGuardado m = LeeMarca(bytes);
  if (!m.Hay || m.Papel != PapelGuardado::BaseConMejorado) return;
  par.Dueno = dueno;
  par.DuenoMismoGuardado = m.Id == par.MarcaBase.Id;
  if (par.DuenoMismoGuardado) return;
  par.Conservado = FindCutWrite(ruta, [&m](const std::string& b) { return MejoradoDeEsteGuardado(m, b); });
  // Whether the open of that base file would finish its save over this file as it is now.
  par.DuenoTermina = PuedeReemplazar(m, true, par.Base) == NoTerminado::No;
}

// LeePar; `limpia` false leaves the temporary files alone (the pair read on the way to another).
ParLeido LeeParYLimpia(const std::string& ruta, const std::string& companero, bool conCompanero,
                       bool limpia) {
  constexpr int kEsperaMs = 5000;  // a save holds the folders for a few milliseconds
  constexpr int kLecturas = 40;    // read again for up to a second, a save's renames and more
  constexpr auto kPausa = std::chrono::milliseconds(25);
  const std::vector<std::string> ficheros = {ruta, companero.empty() ? ruta : companero};
  const std::string companeroLimpio = conCompanero ? companero : "";
  ParLeido par;
  FolderLock proyecto;
  std::string ocupado;
  // A save stuck for longer (its program stopped): the files are read as they are.
  par.Sujeto = proyecto.Lock(ficheros, FolderLock::Mode::Shared, ocupado, kEsperaMs) && proyecto.Whole();
  LeeBytesPar(ruta, companero, conCompanero, par);
  // Temporary files to clear once the pair read is of one save; a look that opens none of them.
  const auto porLimpiar = [&] {
    return limpia && Coherente(par.Estado) &&
           (HasTemporaries(ruta) || (!companeroLimpio.empty() && HasTemporaries(companeroLimpio)));
  };
  if (par.Sujeto && (Cortado(par) || porLimpiar())) {
    // Only a holder of the folders alone finishes a save or clears its leftovers, and on what it
    // has read as holder.
    proyecto.Unlock();
    par.Sujeto = proyecto.Lock(ficheros, FolderLock::Mode::Exclusive, ocupado, kEsperaMs) && proyecto.Whole();
    if (par.Sujeto) {
      LeeBytesPar(ruta, companero, conCompanero, par);
      if (Cortado(par)) TerminaCorte(ruta, companero, conCompanero, par);
      if (limpia && Coherente(par.Estado)) par.Limpieza = QuitaTemporalesDelProyecto(ruta, companeroLimpio);
    }
  }
  for (int i = 0; i < kLecturas && !par.Sujeto && PuedeSerGuardadoEnCurso(par.Estado); ++i) {
    std::this_thread::sleep_for(kPausa);
    LeeBytesPar(ruta, companero, conCompanero, par);
  }
  MiraDueno(ruta, conCompanero, par);
  return par;
}

}  // namespace

ParLeido LeePar(const std::string& ruta, const std::string& companero, bool conCompanero) {
  return LeeParYLimpia(ruta, companero, conCompanero, true);
}

bool LeeParDelDueno(const std::string& ruta, bool conCompanero, ParLeido& par, std::string& proyecto,
                    std::string& companero) {
  if (!conCompanero || par.Estado != EstadoPar::FaltaMejorado || !par.NoEsFichero.empty()) return false;
  const std::string dueno = ProyectoDeCompanero(ruta);
  if (dueno.empty() || !FileExists(dueno) || CompaneroProyecto(dueno) != ruta) return false;
  // Only a file saved as an improved building makes the pair: no other is read as a project here,
  // nor is a save of it finished on the way.
  std::string bytes;
  if (!ReadFileBytes(dueno, bytes)) return false;
  if (const MarcaGuardado m = LeeMarca(bytes); !m.Hay || m.Papel != PapelGuardado::Mejorado) return false;
  try {
    ParLeido delDueno = LeeParYLimpia(dueno, ruta, true, false);
    if (delDueno.Estado != EstadoPar::Intercambiados) return false;
    par = std::move(delDueno);
  } catch (const FalloLectura&) {
    return false;  // changed since it was read: the file opened is read as it is
  }
  proyecto = dueno;
  companero = ruta;
  return true;
}

MejoradosApartados QuitaTemporalesDelProyecto(const std::string& base, const std::string& companero) {
  const std::string dueno = ProyectoDeCompanero(base);
  // The marks of the files on the disk now: the project's two and, for a base name that is another
  // project's companion, that project's base file.
  std::vector<MarcaGuardado> enDisco;
  MarcaGuardado enBase;
  for (const std::string* ruta : {&base, &companero, &dueno}) {
    std::string bytes;
    if (ruta->empty() || !ReadFileBytes(*ruta, bytes)) continue;
    enDisco.push_back(LeeMarca(bytes));
    if (ruta == &base) enBase = enDisco.back();
  }
  // The improved buildings to put aside: the temporary file's target and the save's id.
  std::vector<std::pair<std::string, std::string>> aparte;
  const auto conserva = [&](const std::string& de) {
    return [&, de](const std::string& bytes) {
      const MarcaGuardado t = LeeMarca(bytes);
      // A file cut while it was written, or damaged since, holds no whole building.
      if (!t.Hay || t.Papel != PapelGuardado::Mejorado || !CuerpoEntero(bytes)) return false;
      const auto deEste = [&t](const MarcaGuardado& m, PapelGuardado papel) {
        return m.Hay && m.Papel == papel && m.Id == t.Id;
      };
      for (const MarcaGuardado& m : enDisco)
        if (deEste(m, PapelGuardado::Mejorado)) return false;  // a file holds that building
      for (const MarcaGuardado& m : enDisco)
        if (deEste(m, PapelGuardado::BaseConMejorado)) return true;  // the open of that base finishes it
      // Its save's base file still in a temporary file: a save cut before its renames, a leftover.
      const auto baseDeEste = [&deEste](const std::string& b) {
        return deEste(LeeMarca(b), PapelGuardado::BaseConMejorado);
      };
      if (!FindCutWrite(base, baseDeEste).empty()) return false;
      aparte.emplace_back(de, t.Id);
      return true;
    };
  };
  // The companion's first: a base file's temporary file tells whether one of them is a leftover.
  if (!companero.empty()) RemoveStaleTemporaries(companero, EsInicioDeProyecto, conserva(companero));
  // A base name that is another project's companion ("casa_M.txt" beside "casa.txt"), or a file
  // saved as an improved building: its temporary files may be what finishes that project's save.
  const bool deOtro =
      (!dueno.empty() && FileExists(dueno)) || (enBase.Hay && enBase.Papel == PapelGuardado::Mejorado);
  if (!deOtro) RemoveStaleTemporaries(base, EsInicioDeProyecto, conserva(base));
  MejoradosApartados r;
  for (const auto& [de, id] : aparte) {
    const auto entero = [&id](const std::string& b) { return MarcaDeMejorado(b, id) && CuerpoEntero(b); };
    std::string temporal, fichero, error;
    if (PonAparte(de, entero, temporal, fichero, error)) {
      r.Apartados.push_back(fichero);
    } else if (!temporal.empty()) {
      r.Conservados.push_back(temporal);
      r.Error = error;
    }
  }
  return r;
}
