// The certificate of a project's active building written without windows or Word: the label is an
// empty picture of its size, the document is kept in memory, and the building is not calculated
// again (its last run is what the certificate prints). For the tests and the calculation fuzz,
// which read the texts the certifier would read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/GestorEdifActivo.h"
#include "core/model/Registrador.h"
#include "core/reports/Impresor.h"

namespace certificado_sin_ventanas {

// The certificate's paragraphs, or nothing when it is not written; `fallo` takes the error shown
// instead, if any (a building that cannot be rated gets its reason and no certificate).
inline std::optional<std::vector<std::string>> Textos(GestorEdifActivo& gestor, Registrador& registro,
                                                      const std::string& carpeta, std::string& fallo) {
  TImpresor impresor;
  impresor.Contexto.GestorEdif = &gestor;
  impresor.Contexto.Registro = &registro;
  impresor.Contexto.CarpetaPrograma = carpeta;
  impresor.DibujaEtiqueta = [](const std::string&, const PlanoEtiqueta& plano) {
    documento::Imagen im;
    im.Ancho = plano.Ancho;
    im.Alto = plano.Alto;
    return im;
  };
  impresor.MuestraDocumento = [](const documento::Documento&) { return true; };
  impresor.MuestraError = [&fallo](const std::exception& error) { fallo = error.what(); };
  impresor.Calcula = [](Edificio*, const std::string&) {};
  if (!impresor.WriteInformeCertificado() || impresor.Documento() == nullptr) return std::nullopt;
  return impresor.Documento()->Textos();
}

}  // namespace certificado_sin_ventanas
