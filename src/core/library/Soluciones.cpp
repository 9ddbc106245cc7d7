// The library's tables read and written through TTable; see Soluciones.h.
#include "core/library/Soluciones.h"

#include <algorithm>
#include <cmath>

#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/composicion.h"
#include "core/model/material.h"
#include "core/platform/db/DBTables.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/EscritorProyecto.h"

namespace biblioteca {
namespace {

// When terreno is set the side shows "Terreno". Otherwise it shows the prefix and the coefficient
// with two decimals, so 7.69 gives the prefix, 7.69 and " W/m2K".
std::string LineaLado(const std::string& prefijo, bool terreno, double h) {
  if (terreno) return "Terreno";
  return prefijo + FloatToStrF(h, ffFixed, 5, 2) + " W/m2K";
}

// A field of the current record by name; null when the table lacks it.
double Numero(TTable& tabla, const std::string& campo) {
  TField* f = tabla.FindField(campo);
  // A field the table lacks reads as 0.
  return f != nullptr ? f->AsFloat() : 0;
}
std::string Texto(TTable& tabla, const std::string& campo) {
  TField* f = tabla.FindField(campo);
  return f != nullptr ? f->AsString() : "";
}
void Escribe(TTable& tabla, const std::string& campo, const std::string& valor) {
  if (TField* f = tabla.FindField(campo)) f->SetAsString(valor);
}
void Escribe(TTable& tabla, const std::string& campo, double valor) {
  if (TField* f = tabla.FindField(campo)) f->SetAsFloat(valor);
}
// A value known in single precision is stored as the shortest decimal that reads back as it: a U
// of 2.17 read in single precision is stored as 2.17, not as 2.1700000762939453, so the grid and
// any later reader see the figure the user was shown.
void EscribeSimple(TTable& tabla, const std::string& campo, double valor) {
  // The value is narrowed to float first, so the decimal text is the shortest one for the
  // single-precision figure.
  Escribe(tabla, campo, DecimalDeReal(static_cast<float>(valor)));
}

// The value of a field as it is, to be written back unchanged.
struct Valor {
  bool nulo = true;
  bool texto = false;
  std::string cadena;
  double numero = 0;
};

// A null is recorded as null and not read, so EscribeValor restores it as null instead of 0 or "".
// Any field that is not a string is read as a float.
Valor LeeValor(TField* f) {
  Valor v;
  v.nulo = f->IsNull();
  v.texto = f->DataType() == ftString;
  if (!v.nulo) {
    if (v.texto) {
      v.cadena = f->AsString();
    } else {
      v.numero = f->AsFloat();
    }
  }
  return v;
}

void EscribeValor(TField* f, const Valor& v) {
  if (v.nulo) {
    f->Clear();
  } else if (v.texto) {
    f->SetAsString(v.cadena);
  } else {
    f->SetAsFloat(v.numero);
  }
}

}  // namespace

std::vector<std::string> LineasSolucion(TTable& tabla) {
  std::vector<std::string> lineas;
  // A side whose stored text is "9999" is ground. The layer count comes from NumeroCapas, so at
  // most ten layer names are listed.
  lineas.push_back(LineaLado("he= ", Texto(tabla, "He") == "9999", Numero(tabla, "He")));
  const int n = NumeroCapas(tabla);
  for (int i = 0; i < n; ++i) lineas.push_back(tabla.Fields(CampoCapa(i))->AsString());
  lineas.push_back(LineaLado("hi= ", Texto(tabla, "Hi") == "9999", Numero(tabla, "Hi")));
  return lineas;
}

std::vector<std::string> LineasComposicion(const Edificio& edificio, int slot) {
  const composicion* c = edificio.GetComposicion(slot);
  std::vector<std::string> lineas;
  // In a building composition, a coefficient equal to 9999 marks the ground side.
  lineas.push_back(LineaLado("he= ", c->he == 9999, c->he));
  for (int i = 0; i < c->GetNumMateriales(); ++i) lineas.push_back(c->GetMaterial(i)->Nombre);
  lineas.push_back(LineaLado("hi= ", c->hi == 9999, c->hi));
  return lineas;
}

int NumeroCapas(TTable& tabla) {
  // A missing field, 0, a negative value or NaN gives 0 layers. Fractions are truncated and the
  // count is capped at ten: 3.7 gives 3, and 12 gives 10.
  const double n = Numero(tabla, "NumeroC");
  if (!(n > 0)) return 0;
  return static_cast<int>(std::min(std::trunc(n), 10.0));
}

CapaTrabajo LeeCapaSolucion(TTable& tabla, int i) {
  // Fields are found by their offset from the layer's first field. Offset 5 is skipped, so Path
  // stays empty. These offsets are the same ones GuardaSolucion writes.
  const int base = CampoCapa(i);
  CapaTrabajo c;
  c.Capa = tabla.Fields(base + 0)->AsString();
  c.Espesor = tabla.Fields(base + 1)->AsFloat();
  c.K = tabla.Fields(base + 2)->AsFloat();
  c.Den = tabla.Fields(base + 3)->AsFloat();
  c.Cp = tabla.Fields(base + 4)->AsFloat();
  c.Ini = tabla.Fields(base + 6)->AsString();
  c.Resist = tabla.Fields(base + 7)->AsFloat();
  c.Resisv = tabla.Fields(base + 8)->AsFloat();
  c.Material = tabla.Fields(base + 9)->AsString();
  c.Grupo = tabla.Fields(base + 10)->AsString();
  c.CTE = tabla.Fields(base + 11)->AsString();
  c.IniORV = tabla.Fields(base + 12)->AsString();
  c.Aplicacion = tabla.Fields(base + 13)->AsString();
  return c;
}

CapaTrabajo LeeFila(TTable& tabla) {
  CapaTrabajo c;
  // Fields are read by name, so a table without one of them leaves "" or 0 in the row. Path is not
  // read.
  c.Capa = Texto(tabla, "Capa");
  c.Espesor = Numero(tabla, "Espesor");
  c.K = Numero(tabla, "K");
  c.Den = Numero(tabla, "Den");
  c.Cp = Numero(tabla, "Cp");
  c.Ini = Texto(tabla, "Ini");
  c.Resist = Numero(tabla, "Resist");
  c.Resisv = Numero(tabla, "Resisv");
  c.Material = Texto(tabla, "Material");
  c.Grupo = Texto(tabla, "Grupo");
  c.CTE = Texto(tabla, "CTE");
  c.IniORV = Texto(tabla, "IniORV");
  c.Aplicacion = Texto(tabla, "Aplicacion");
  return c;
}

void AsignaSolucion(TTable& tabla, Edificio& edificio, int slot) {
  // The slot is reset before anything is copied, so no layer of the earlier composition is left.
  // Each layer is narrowed to float and given to AddMaterial together with the slot's composition.
  edificio.ResetComposicion(slot);
  composicion* c = edificio.GetComposicion(slot);
  c->Identificador = Texto(tabla, "Identificador");
  c->U = static_cast<float>(Numero(tabla, "U"));
  c->Nombre = Texto(tabla, "Nombre");
  c->Subtipo = Texto(tabla, "Subtipo");
  c->McTv = Texto(tabla, "McTv");
  const int n = NumeroCapas(tabla);
  for (int i = 0; i < n; ++i) {
    const CapaTrabajo l = LeeCapaSolucion(tabla, i);
    edificio.AddMaterial(
        new material(l.Capa, static_cast<float>(l.Espesor), static_cast<float>(l.K),
                     static_cast<float>(l.Den), static_cast<float>(l.Cp), l.Ini, static_cast<float>(l.Resist),
                     static_cast<float>(l.Resisv), l.Material, l.Grupo, l.CTE, l.IniORV, l.Aplicacion),
        c);
  }
}

ComposicionTrabajo CargaPlantilla(TTable& tabla) {
  ComposicionTrabajo composicion;
  const int n = NumeroCapas(tabla);
  // AnadeTal applies none of Anade's checks, so a stored solution loads even with an air gap first
  // or more than nine layers.
  for (int i = 0; i < n; ++i) composicion.AnadeTal(CapaDePlantilla(LeeCapaSolucion(tabla, i)));
  return composicion;
}

bool ExisteSolucion(TTable& tabla, const std::string& identificador, const std::string& nombre) {
  bool existe = false;
  // Every record is visited and the loop does not stop at a match, so the table is left on its
  // last record. Identifier and name must both match exactly. An empty table gives false.
  tabla.First();
  for (int i = 0; i < tabla.RecordCount(); ++i) {
    if (i > 0) tabla.Next();
    if (Texto(tabla, "Identificador") == identificador && Texto(tabla, "Nombre") == nombre) existe = true;
  }
  return existe;
}

void GuardaSolucion(TTable& tabla, const CabeceraSolucion& cabecera, const ComposicionTrabajo& composicion) {
  // At most ten rows are written, and NumeroC records that count, so NumeroCapas reads back the
  // same number.
  const int n = std::min(composicion.Filas(), ComposicionTrabajo::kMaxCapas);
  tabla.Insert();
  // If any write or the Post throws, the insert is cancelled and the error is passed on, so no
  // part of the record is stored.
  try {
    Escribe(tabla, "Nombre", cabecera.Nombre);
    Escribe(tabla, "Identificador", cabecera.Identificador);
    EscribeSimple(tabla, "U", cabecera.U);
    EscribeSimple(tabla, "Peso", cabecera.Peso);
    EscribeSimple(tabla, "Resisvapor", cabecera.Resisvapor);
    Escribe(tabla, "NumeroC", static_cast<double>(n));
    EscribeSimple(tabla, "He", static_cast<double>(cabecera.He));
    EscribeSimple(tabla, "Hi", static_cast<double>(cabecera.Hi));
    // Families without colour leave Color and CoefAbsor as the insert left them.
    if (cabecera.ConColor) {
      Escribe(tabla, "Color", cabecera.Color);
      EscribeSimple(tabla, "CoefAbsor", cabecera.CoefAbsor);
    }
    for (int i = 0; i < n; ++i) {
      const CapaTrabajo& c = composicion.Capas()[i];
      const int base = CampoCapa(i);
      tabla.Fields(base + 0)->SetAsString(c.Capa);
      tabla.Fields(base + 1)->SetAsFloat(c.Espesor);
      tabla.Fields(base + 2)->SetAsFloat(c.K);
      tabla.Fields(base + 3)->SetAsFloat(c.Den);
      tabla.Fields(base + 4)->SetAsFloat(c.Cp);
      tabla.Fields(base + 6)->SetAsString(c.Ini);
      tabla.Fields(base + 7)->SetAsFloat(c.Resist);
      tabla.Fields(base + 8)->SetAsFloat(c.Resisv);
      tabla.Fields(base + 9)->SetAsString(c.Material);
      tabla.Fields(base + 10)->SetAsString(c.Grupo);
      tabla.Fields(base + 11)->SetAsString(c.CTE);
      tabla.Fields(base + 12)->SetAsString(c.IniORV);
      tabla.Fields(base + 13)->SetAsString(c.Aplicacion);
    }
    Escribe(tabla, "Subtipo", cabecera.Subtipo);
    // Worked out before the one write, so the record is never stored without its flag.
    Escribe(tabla, "McTv", composicion.McTv());
    tabla.Post();
  } catch (...) {
    tabla.Cancel();
    throw;
  }
}

bool IntercambiaConVecino(TTable& tabla, const std::string& direccion,
                          const std::vector<std::string>& campos) {
  const int n = tabla.RecNo();
  const int total = tabla.RecordCount();
  // RecNo counts from 1, and n < 1 means there is no current record. For example, record 1 with
  // "arriba" gives neighbour 0 and returns false. A direction that is neither "abajo" nor "arriba"
  // gives vecino == n and also returns false.
  const int vecino = direccion == "abajo" ? n + 1 : direccion == "arriba" ? n - 1 : n;
  if (n < 1 || vecino == n || vecino < 1 || vecino > total) return false;

  std::vector<TField*> fields;
  // An empty list of names exchanges every field. Named fields the table lacks are skipped.
  if (campos.empty()) {
    for (int i = 0; i < tabla.FieldCount(); ++i) fields.push_back(tabla.Fields(i));
  } else {
    for (const std::string& nombre : campos)
      if (TField* f = tabla.FindField(nombre)) fields.push_back(f);
  }
  // Both records are read before anything is written, so neither write can overwrite values the
  // other still needs.
  std::vector<Valor> actual, otro;
  for (TField* f : fields) actual.push_back(LeeValor(f));
  tabla.SetRecNo(vecino);
  for (TField* f : fields) otro.push_back(LeeValor(f));

  // Both posts sit in one transaction. On failure, an open edit is cancelled, the transaction is
  // rolled back and the table goes back to record n. On success it stays on vecino, so the moved
  // row remains current.
  TTransaction transaccion(tabla.DatabaseName());
  try {
    tabla.Edit();
    for (size_t i = 0; i < fields.size(); ++i) EscribeValor(fields[i], actual[i]);
    tabla.Post();
    tabla.SetRecNo(n);
    tabla.Edit();
    for (size_t i = 0; i < fields.size(); ++i) EscribeValor(fields[i], otro[i]);
    tabla.Post();
    transaccion.Commit();
  } catch (...) {
    if (tabla.State() == dsEdit || tabla.State() == dsInsert) tabla.Cancel();
    transaccion.Rollback();
    tabla.SetRecNo(n);
    throw;
  }
  tabla.SetRecNo(vecino);
  return true;
}

const std::vector<std::string>& CamposMovidosMaterial() {
  // The material list carries K, Den, Cp and Resisv but not Resist. The air-gap list carries
  // Resist instead.
  static const std::vector<std::string> campos = {"Material",   "Capa",    "Ini", "Grupo", "CTE", "IniORV",
                                                  "Aplicacion", "Espesor", "K",   "Den",   "Cp",  "Resisv"};
  return campos;
}

const std::vector<std::string>& CamposMovidosCamara() {
  static const std::vector<std::string> campos = {"Material", "Capa",       "Ini",     "Grupo", "CTE",
                                                  "IniORV",   "Aplicacion", "Espesor", "Resist"};
  return campos;
}

void CopiaFila(TTable& tabla) {
  std::vector<Valor> valores;
  // The values are read before Insert because Insert moves to a new blank record. When the table
  // is empty, the new record is filled with "" for string fields and 0 for all others.
  const bool hay = !tabla.IsEmpty();
  for (int i = 0; i < tabla.FieldCount(); ++i) valores.push_back(LeeValor(tabla.Fields(i)));
  tabla.Insert();
  try {
    for (int i = 0; i < tabla.FieldCount(); ++i) {
      TField* f = tabla.Fields(i);
      if (hay) {
        EscribeValor(f, valores[i]);
      } else if (f->DataType() == ftString) {
        f->SetAsString("");
      } else {
        f->SetAsFloat(0);
      }
    }
    tabla.Post();
  } catch (...) {
    tabla.Cancel();
    throw;
  }
}

}  // namespace biblioteca
