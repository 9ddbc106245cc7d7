// The labels and option texts of the labelled project file, shared by its reader and its writer.
//
// A project file is a sequence of line pairs: a label line and its value line. Every label the
// writer puts in a file and every label the readers recognise is listed once below, spelled
// exactly as the file carries it, typos included ("Terrerreno", "Resitencia", "Resisvidad",
// "Se falicita U"): the reader finds an item by looking for the label's text inside the label
// line, so a single changed byte would lose the item. Texts are UTF-8 here; the file holds them
// as Windows-1252 bytes ("º" 0xBA, "ó" 0xF3, "á" 0xE1, "ú" 0xFA), converted at the file boundary.
//
// Each label names the sections in which it is valid (a bit set): "*[I] Numero Recinto." serves
// the three envelope sections and the openings section, and the global-data section reads one of
// two label sets chosen by the building kind (dwellings or tertiary zones).
//
// Generations: the current one ("TALVO v2.0") writes and reads the labels as listed; the older
// 2.2 generation ("TALVO v_2.2") drops the final period of every label and section name, except
// the shutter-box height label, which it seeks with its period. Without the period some labels
// lie inside others ("*[I] Numero ventanas sur" inside "...sur-este"); the reader always takes
// the longest label found in a line, which gives every line to its own label in both
// generations.
//
// Option texts: choices that the building holds as indexes are written as fixed texts; the
// tables below give each index its text, in the order the reader searches them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The eleven sections of a file, in the order the writer writes them.
enum class SeccionProyecto : std::uint8_t {
  // Value 0, and the index of the first entry of the section-name table: the line "Datos
  // Generales." in the current generation, or "Datos Generales" in 2.2. The enumerator values
  // index that table directly, so their order must match the name list in the .cpp. Reordering one
  // without the other gives every section another section's name, both when writing and in
  // BuscaSeccion.
  DatosGenerales,
  // Value 1. Its name line is "Datos Geograficos/obstaculos remotos.", not a form of the
  // enumerator name. BuscaSeccion compares the whole line, so only that exact text maps to this
  // value. In 2.2 the text is the same without the final period.
  Localizacion,
  // One section, one name line ("Datos Globales."), but two label sets: GlobalesResidencial and
  // GlobalesTerciario. Nothing in this value says which set to use. The caller has to choose the
  // ConjuntoEtiquetas from the building kind before calling BuscaEtiqueta.
  DatosGlobales,
  // Value 3 here, but ConjuntoEtiquetas::PuentesTermicos is 4, because the global data take two
  // sets. From this point on, every section's set value is one higher than its section value. A
  // section therefore cannot be cast to its label set by number; it has to be mapped by name.
  PuentesTermicos,
  // Name line "Cubiertas.". Its label set holds the roof labels plus NumRecinto, whose bit set
  // includes etiq::C.
  Cubiertas,
  // Name line "Muros.". Its set holds the wall labels and the shared NumRecinto label.
  Muros,
  // Name line "Suelos.". Its set holds the floor labels and the shared NumRecinto label.
  Suelos,
  // Name line "Huecos.". Its set also holds NumRecinto, and both the starred and the starless
  // total-groups labels. The starless one is found only when the star is missing, because the
  // starred line is an exact hit on the longer label.
  Huecos,
  // The name line is "Capas materiales." with a lower-case m. BuscaSeccion compares bytes, so a
  // line spelled "Capas Materiales." matches no section.
  CapasMateriales,
  // Name line "Composiciones.". Its labels carry etiq::CO, and its set is
  // ConjuntoEtiquetas::Composiciones.
  Composiciones,
  // The last value, 10, and so the last index of the name table. The name line is "Instalaciones."
  // ("Instalaciones" in 2.2). Any section added after it must also raise kNumSeccionesProyecto.
  Instalaciones,
};
// The count of SeccionProyecto enumerators, written by hand. It sizes the section-name arrays in
// the .cpp, whose initialiser holds exactly this many names. A new section needs a new enumerator,
// a larger count here and its name at the same position in that table, so that BuscaSeccion and
// NombreSeccion keep pairing every value with its line.
constexpr int kNumSeccionesProyecto = 11;

// The label sets the reader matches against. The global data section has two, one per kind of
// building; every other section has its own.
enum class ConjuntoEtiquetas : std::uint8_t {
  // Value 0. In the .cpp, the set value indexes both kBitConjunto and the per-generation search
  // tables, so the order of these enumerators must match kBitConjunto. Here the matching bit is
  // etiq::G. The search holds every label whose bit set includes that bit.
  DatosGenerales,
  // Value 1, paired with etiq::L in kBitConjunto. It holds the climate, altitude, latitude, zone
  // and distant-shade labels.
  Localizacion,
  // Value 2, paired with etiq::GR. It holds the dwelling labels of the global data section,
  // including the two kSoloLectura conditioned-floor labels, since the tables ignore that flag.
  GlobalesResidencial,
  // Value 3, paired with etiq::GT. It holds the tertiary-zone labels. Some are as short as "*[S]
  // Uso." and "*[S] Control.", which is harmless because only the labels of this one set are
  // searched together.
  GlobalesTerciario,
  // Value 4, paired with etiq::P. The thermal-bridge labels share long prefixes ("*[F] U/L Puentes
  // ...", "*[F] fi Puentes ..."), but none of them lies inside another.
  PuentesTermicos,
  // Value 5, paired with etiq::C. It holds the roof labels and NumRecinto, the one label listed
  // under several section bits.
  Cubiertas,
  // Value 6, paired with etiq::M. It holds the wall labels and NumRecinto.
  Muros,
  // Value 7, paired with etiq::S. It holds the floor labels and NumRecinto.
  Suelos,
  // Value 8, paired with etiq::H. In 2.2, "*[I] Numero ventanas sur" lies inside "*[I] Numero
  // ventanas sur-este". A line holding exactly the longer text is an exact hit in the hash. A
  // longer line containing it meets the longer candidate first, because candidates are sorted by
  // descending length.
  Huecos,
  // Value 9, paired with etiq::CM. It holds the material-layer labels, with their spelling kept as
  // listed ("Resisvidad").
  CapasMateriales,
  // Value 10, paired with etiq::CO. It holds the composition labels; several of them have no space
  // inside the name ("NumeroCapa", "IndiceMaterial").
  Composiciones,
  // Value 11, paired with etiq::I. A worked case in 2.2: "*[I] N instalacion" (18 bytes) lies
  // inside "*[I] N instalaciones" (20 bytes). The line "*[I] N instalaciones" is an exact hash hit
  // for NumInstalaciones. Any longer line containing it tries the 20-byte candidate before the
  // 18-byte one.
  Instalaciones,
};
// The count of ConjuntoEtiquetas enumerators. It sizes kBitConjunto and the per-generation search
// arrays in the .cpp. A new set needs a new enumerator, this count raised, a bit in etiq and that
// bit at the same position in kBitConjunto.
constexpr int kNumConjuntosEtiquetas = 12;

namespace etiq {
// Bit 0, value 1. Each bit's position equals the ConjuntoEtiquetas value of its set, and
// kBitConjunto lists the bits in that same order. A label goes into set c of the search tables
// when its bit set ANDed with kBitConjunto[c] is nonzero.
constexpr std::uint16_t G = 1u << 0;    // Datos Generales
// Bit 1, value 2, for the set ConjuntoEtiquetas::Localizacion.
constexpr std::uint16_t L = 1u << 1;    // Datos Geograficos/obstaculos remotos
// Bit 2, value 4. With GT it splits the one "Datos Globales." section into two label sets, so a
// dwelling label is never matched while reading tertiary zones.
constexpr std::uint16_t GR = 1u << 2;   // Datos Globales, dwellings
// Bit 3, value 8, for the set GlobalesTerciario.
constexpr std::uint16_t GT = 1u << 3;   // Datos Globales, tertiary zones
// Bit 4, value 16, for the set PuentesTermicos. The set value is 4, while the section value is 3.
constexpr std::uint16_t P = 1u << 4;    // Puentes Termicos
// Bit 5, value 32. NumRecinto ORs it with M, S and H: 32|64|128|256 = 480. That gives the label
// four bits, so it enters four searches.
constexpr std::uint16_t C = 1u << 5;    // Cubiertas
// Bit 6, value 64, for the set Muros.
constexpr std::uint16_t M = 1u << 6;    // Muros
// Bit 7, value 128, for the set Suelos.
constexpr std::uint16_t S = 1u << 7;    // Suelos
// Bit 8, value 256, for the set Huecos. This is the first bit above the low byte, which is why the
// sections field is 16 bits wide.
constexpr std::uint16_t H = 1u << 8;    // Huecos
// Bit 9, value 512, for the set CapasMateriales.
constexpr std::uint16_t CM = 1u << 9;   // Capas materiales
// Bit 10, value 1024, for the set Composiciones.
constexpr std::uint16_t CO = 1u << 10;  // Composiciones
// Bit 11, value 2048, the highest in use. Four bits of the uint16_t remain free for further sets.
constexpr std::uint16_t I = 1u << 11;   // Instalaciones
// Flags.
constexpr std::uint8_t kSoloLectura = 1u;  // read (files of older writers), never written
// Flag bit 1. The table builder keeps the label text whole in row 1 when this bit is set, and
// strips one trailing period otherwise. So "*[F] Altura Caja de persiana m." keeps its period in
// 2.2. The two flags are separate bits and may be ORed.
constexpr std::uint8_t kPunto22 = 2u;      // the 2.2 generation keeps the final period
}  // namespace etiq

// X(identifier, label text, sections, flags)
#define TALVO_ETIQUETAS_PROYECTO(X)                                                                          \
  /* ---- Datos Generales. */                                                                                \
  X(TipologiaEdificio, "*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario.", etiq::G, 0)                 \
  X(ModoTrabajo, "*[S] Modo trabajo: Existente/Nuevo.", etiq::G, 0)                                          \
  X(Fecha, "*[S] Fecha.", etiq::G, 0)                                                                        \
  X(NExpedienteP, "*[S] NºExpedienteP.", etiq::G, 0)                                                         \
  X(NExpedientePKN, "*[S] NºExpediente PKN.", etiq::G, 0)                                                    \
  X(EdificioTitulo, "*[S] Edificio Titulo.", etiq::G, 0)                                                     \
  X(EdificioDireccion, "*[S] Edificio Direccion.", etiq::G, 0)                                               \
  X(EdificioN, "*[S] Edificio Nº.", etiq::G, 0)                                                              \
  X(EdificioEsc, "*[S] Edificio Esc.", etiq::G, 0)                                                           \
  X(EdificioCodigoPostal, "*[S] Edificio Código Postal.", etiq::G, 0)                                        \
  X(EdificioLocalidad, "*[S] Edificio Localidad.", etiq::G, 0)                                               \
  X(EdificioProvincia, "*[S] Edificio Provincia.", etiq::G, 0)                                               \
  X(PromotorApellidos, "*[S] Promotor Apellidos.", etiq::G, 0)                                               \
  X(PromotorNombre, "*[S] Promotor Nombre.", etiq::G, 0)                                                     \
  X(PromotorDireccion, "*[S] Promotor Direccion.", etiq::G, 0)                                               \
  X(PromotorN, "*[S] Promotor Nº.", etiq::G, 0)                                                              \
  X(PromotorNIF, "*[S] Promotor NIF.", etiq::G, 0)                                                           \
  X(PromotorCodigoPostal, "*[S] Promotor Código Postal.", etiq::G, 0)                                        \
  X(PromotorLocalidad, "*[S] Promotor Localidad.", etiq::G, 0)                                               \
  X(PromotorProvincia, "*[S] Promotor Provincia.", etiq::G, 0)                                               \
  X(PromotorTelefono, "*[S] Promotor Telefono.", etiq::G, 0)                                                 \
  X(PromotorMovil, "*[S] Promotor Movil.", etiq::G, 0)                                                       \
  X(PromotorFax, "*[S] Promotor Fax.", etiq::G, 0)                                                           \
  X(PromotorEmail, "*[S] Promotor email.", etiq::G, 0)                                                       \
  X(PropietarioApellidos, "*[S] Propietario Apellidos.", etiq::G, 0)                                         \
  X(PropietarioNombre, "*[S] Propietario Nombre.", etiq::G, 0)                                               \
  X(PropietarioDireccion, "*[S] Propietario Direccion.", etiq::G, 0)                                         \
  X(PropietarioN, "*[S] Propietario Nº.", etiq::G, 0)                                                        \
  X(PropietarioNIF, "*[S] Propietario NIF.", etiq::G, 0)                                                     \
  X(PropietarioCodigoPostal, "*[S] Propietario Código Postal.", etiq::G, 0)                                  \
  X(PropietarioLocalidad, "*[S] Propietario Localidad.", etiq::G, 0)                                         \
  X(PropietarioProvincia, "*[S] Propietario Provincia.", etiq::G, 0)                                         \
  X(PropietarioTelefono, "*[S] Propietario Telefono.", etiq::G, 0)                                           \
  X(PropietarioMovil, "*[S] Propietario Movil.", etiq::G, 0)                                                 \
  X(PropietarioFax, "*[S] Propietario Fax.", etiq::G, 0)                                                     \
  X(PropietarioEmail, "*[S] Propietario email.", etiq::G, 0)                                                 \
  X(RepresentanteApellidos, "*[S] Representante Apellidos.", etiq::G, 0)                                     \
  X(RepresentanteNombre, "*[S] Representante Nombre.", etiq::G, 0)                                           \
  X(RepresentanteDireccion, "*[S] Representante Direccion.", etiq::G, 0)                                     \
  X(RepresentanteN, "*[S] Representante Nº.", etiq::G, 0)                                                    \
  X(RepresentanteNIF, "*[S] Representante NIF.", etiq::G, 0)                                                 \
  X(RepresentanteCodigoPostal, "*[S] Representante Código Postal.", etiq::G, 0)                              \
  X(RepresentanteLocalidad, "*[S] Representante Localidad.", etiq::G, 0)                                     \
  X(RepresentanteProvincia, "*[S] Representante Provincia.", etiq::G, 0)                                     \
  X(RepresentanteTelefono, "*[S] Representante Telefono.", etiq::G, 0)                                       \
  X(ContactoNombre, "*[S] Contacto Nombre.", etiq::G, 0)                                                     \
  X(ContactoTelefono, "*[S] Contacto Telefono.", etiq::G, 0)                                                 \
  X(ContactoMovil, "*[S] Contacto Movil.", etiq::G, 0)                                                       \
  X(ProyectistaApellidos, "*[S] Proyectista Apellidos.", etiq::G, 0)                                         \
  X(ProyectistaNombre, "*[S] Proyectista Nombre.", etiq::G, 0)                                               \
  X(ProyectistaDireccion, "*[S] Proyectista Direccion.", etiq::G, 0)                                         \
  X(ProyectistaNIF, "*[S] Proyectista NIF.", etiq::G, 0)                                                     \
  X(ProyectistaCP, "*[S] Proyectista CP.", etiq::G, 0)                                                       \
  X(ProyectistaLocalidad, "*[S] Proyectista Localidad.", etiq::G, 0)                                         \
  X(ProyectistaProvincia, "*[S] Proyectista Provincia.", etiq::G, 0)                                         \
  X(ProyectistaTelefono, "*[S] Proyectista Telefono.", etiq::G, 0)                                           \
  X(ProyectistaMovil, "*[S] Proyectista Movil.", etiq::G, 0)                                                 \
  X(ProyectistaFax, "*[S] Proyectista Fax.", etiq::G, 0)                                                     \
  X(ProyectistaEmail, "*[S] Proyectista email.", etiq::G, 0)                                                 \
  X(ProyectistaEmpresa, "*[S] Proyectista Empresa.", etiq::G, 0)                                             \
  X(ProyectistaNColegiado, "*[S] Proyectista NºColegiado.", etiq::G, 0)                                      \
  X(ProyectistaColegio, "*[S] Proyectista Colegio Profesional.", etiq::G, 0)                                 \
  X(ProyectistaProfesion, "*[S] Proyectista Profesion.", etiq::G, 0)                                         \
  X(CertificadorApellidos, "*[S] Certificador Apellidos.", etiq::G, 0)                                       \
  X(CertificadorNombre, "*[S] Certificador Nombre.", etiq::G, 0)                                             \
  X(CertificadorDireccion, "*[S] Certificador Direccion.", etiq::G, 0)                                       \
  X(CertificadorNIF, "*[S] Certificador NIF.", etiq::G, 0)                                                   \
  X(CertificadorCP, "*[S] Certificador CP.", etiq::G, 0)                                                     \
  X(CertificadorLocalidad, "*[S] Certificador Localidad.", etiq::G, 0)                                       \
  X(CertificadorProvincia, "*[S] Certificador Provincia.", etiq::G, 0)                                       \
  X(CertificadorTelefono, "*[S] Certificador Telefono.", etiq::G, 0)                                         \
  X(CertificadorMovil, "*[S] Certificador Movil.", etiq::G, 0)                                               \
  X(CertificadorFax, "*[S] Certificador Fax.", etiq::G, 0)                                                   \
  X(CertificadorEmail, "*[S] Certificador email.", etiq::G, 0)                                               \
  X(CertificadorEmpresa, "*[S] Certificador Empresa.", etiq::G, 0)                                           \
  X(CertificadorNColegiado, "*[S] Certificador NºColegiado.", etiq::G, 0)                                    \
  X(CertificadorColegio, "*[S] Certificador Colegio Profesional.", etiq::G, 0)                               \
  X(CertificadorProfesion, "*[S] Certificador Profesion.", etiq::G, 0)                                       \
  /* ---- Datos Geograficos/obstaculos remotos. */                                                           \
  X(IndiceProvincia, "*[I] Indice Provincia datos climáticos.", etiq::L, 0)                                  \
  X(IndiceCiudad, "*[I] Indice Ciudad datos climáticos.", etiq::L, 0)                                        \
  X(Localidad, "*[S] Localidad datos climáticos.", etiq::L, 0)                                               \
  X(Altura, "*[I] Altura sobre nivel mar.", etiq::L, 0)                                                      \
  X(Latitud, "*[F] Latitud.", etiq::L, 0)                                                                    \
  X(ZonaHE1, "*[S] Zona climatica HE1.", etiq::L, 0)                                                         \
  X(ZonaHE4, "*[S] Indice Zona climatica HE4:  I/II/III/IV/V.", etiq::L, 0)                                  \
  X(SombraOh, "*[F] Sombra O - h.", etiq::L, 0)                                                              \
  X(SombraOd, "*[F] Sombra O - d.", etiq::L, 0)                                                              \
  X(SombraSOh, "*[F] Sombra SO - h.", etiq::L, 0)                                                            \
  X(SombraSOd, "*[F] Sombra SO - d.", etiq::L, 0)                                                            \
  X(SombraSh, "*[F] Sombra S - h.", etiq::L, 0)                                                              \
  X(SombraSd, "*[F] Sombra S - d.", etiq::L, 0)                                                              \
  X(SombraSEh, "*[F] Sombra SE - h.", etiq::L, 0)                                                            \
  X(SombraSEd, "*[F] Sombra SE - d.", etiq::L, 0)                                                            \
  X(SombraEh, "*[F] Sombra E - h.", etiq::L, 0)                                                              \
  X(SombraEd, "*[F] Sombra E - d.", etiq::L, 0)                                                              \
  /* ---- Datos Globales. (dwellings) */                                                                     \
  X(NumTipologiasTotales, "*[I] Numero tipologias totales.", etiq::GR, 0)                                    \
  X(NumTipologia, "*[I] Numero tipologia.", etiq::GR, 0)                                                     \
  X(NumViviendas, "*[I] Numero viviendas.", etiq::GR, 0)                                                     \
  X(NumDormitoriosDobles, "*[I] Numero dormitorios dobles.", etiq::GR, 0)                                    \
  X(NumDormitoriosSimples, "*[I] Numero dormitorios simples.", etiq::GR, 0)                                  \
  X(NumSalasEstar, "*[I] Numero salas estar comedor.", etiq::GR, 0)                                          \
  X(NumBanos, "*[I] Numero cuartos de banyo.", etiq::GR, 0)                                                  \
  X(SuperficieCocinas, "*[F] Superficie cocinas m2.", etiq::GR, 0)                                           \
  X(CalcularRenovHS3, "*[S] Calcular Renov/h según HS3: Si/No.", etiq::GR, 0)                                \
  X(SueloCalefaccion, "*[F] Suelo acondicionado con equipos de calefacción m2.", etiq::GR,                   \
    etiq::kSoloLectura)                                                                                      \
  X(SueloRefrigeracion, "*[F] Suelo acondicionado con equipos de refrigeración m2.", etiq::GR,               \
    etiq::kSoloLectura)                                                                                      \
  X(SueloTotalAcondicionado, "*[F] Suelo total acondicionado m2.", etiq::GR, 0)                              \
  X(VolumenTotalAcondicionado, "*[F] Volumen total acondicionado m3.", etiq::GR, 0)                          \
  X(RenovacionesHora, "*[F] Numero renovaciones/hora.", etiq::GR, 0)                                         \
  /* ---- Datos Globales. (tertiary zones) */                                                                \
  X(NumTotalRecintos, "*[I] Numero total recintos.", etiq::GT, 0)                                            \
  X(NumDelRecinto, "*[I] Numero del recinto.", etiq::GT, 0)                                                  \
  X(NombreRecinto, "*[S] Nombre recinto.", etiq::GT, 0)                                                      \
  X(VolumenRecinto, "*[F] Volumen total m3.", etiq::GT, 0)                                                   \
  X(SueloRecinto, "*[F] Suelo habitable m3.", etiq::GT, 0)                                                   \
  X(UsoRecinto, "*[S] Uso.", etiq::GT, 0)                                                                    \
  X(ControlRecinto, "*[S] Control.", etiq::GT, 0)                                                            \
  X(CaudalAireExterior, "*[F] Caudal Aire Exterior m3/h.", etiq::GT, 0)                                      \
  X(EficienciaIluminacion, "*[F] Eficiencia energetica iluminacion proyecto.", etiq::GT, 0)                  \
  X(EficienciaIluminacionHE3, "*[F] Eficiencia energetica iluminacion HE3.", etiq::GT, 0)                    \
  X(CargaIluminacion, "*[F] Carga iluminacion W/m2.", etiq::GT, 0)                                           \
  /* ---- Puentes Termicos. */                                                                               \
  X(EspesorForjado, "*[F] Espesor forjado.", etiq::P, 0)                                                     \
  X(AnchuraPilar, "*[F] Anchura pilar.", etiq::P, 0)                                                         \
  X(ModoPuentes, "*[S] Puentes termicos: No aislado/Aislado/Continuo/Dar valores/Lider.", etiq::P, 0)        \
  X(PuentesPilares,                                                                                          \
    "*[S] Puentes termicos pilares: Pilares no aislados/Pilares aislados ext/Pilares aislados "              \
    "int/Sin pilares.",                                                                                      \
    etiq::P, 0)                                                                                              \
  X(ExistenciaPilares, "*[S] Existencia pilares: Con pilares/Sin pilares.", etiq::P, 0)                      \
  X(PuentesVentanas,                                                                                         \
    "*[S] Puentes termicos ventanas: Sin aislamiento/Aislamiento en contacto marco/Aislamiento sin "         \
    "contacto marco.",                                                                                       \
    etiq::P, 0)                                                                                              \
  X(ULForjados, "*[F] U/L Puentes forjados.", etiq::P, 0)                                                    \
  X(ULCubiertas, "*[F] U/L Puentes cubiertas.", etiq::P, 0)                                                  \
  X(ULSueloExterior, "*[F] U/L Puentes suelo exterior.", etiq::P, 0)                                         \
  X(ULEsquinaSaliente, "*[F] U/L Puentes esquina saliente.", etiq::P, 0)                                     \
  X(ULVentanas, "*[F] U/L Puentes ventanas.", etiq::P, 0)                                                    \
  X(ULPilares, "*[F] U/L Puentes pilares.", etiq::P, 0)                                                      \
  X(ULSueloTerreno, "*[F] U/L Puentes suelo terreno.", etiq::P, 0)                                           \
  X(FiForjados, "*[F] fi Puentes forjados.", etiq::P, 0)                                                     \
  X(FiCubiertas, "*[F] fi Puentes cubiertas.", etiq::P, 0)                                                   \
  X(FiSueloExterior, "*[F] fi Puentes suelo exterior.", etiq::P, 0)                                          \
  X(FiEsquinaSaliente, "*[F] fi Puentes esquina saliente.", etiq::P, 0)                                      \
  X(FiVentanas, "*[F] fi Puentes ventanas.", etiq::P, 0)                                                     \
  X(FiPilares, "*[F] fi Puentes pilares.", etiq::P, 0)                                                       \
  X(FiSueloTerreno, "*[F] fi Puentes suelo terreno.", etiq::P, 0)                                            \
  X(Higrometria, "*[I] Clase de higrometria: 3/4/5.", etiq::P, 0)                                            \
  X(ModoLongitudPilares, "*[S] Longitud pilares modo: Estimados/Facilitados.", etiq::P, 0)                   \
  X(LongitudPilaresN, "*[F] Longitud pilares N.", etiq::P, 0)                                                \
  X(LongitudPilaresO, "*[F] Longitud pilares O.", etiq::P, 0)                                                \
  X(LongitudPilaresSO, "*[F] Longitud pilares SO.", etiq::P, 0)                                              \
  X(LongitudPilaresS, "*[F] Longitud pilares S.", etiq::P, 0)                                                \
  X(LongitudPilaresSE, "*[F] Longitud pilares SE.", etiq::P, 0)                                              \
  X(LongitudPilaresE, "*[F] Longitud pilares E.", etiq::P, 0)                                                \
  /* The U mode, written only when it is not the usual "Si" (so files in that mode keep their */            \
  /* bytes); a file without it reads "Si". */                                                                \
  X(UReal, "*[S] U real: Si/No.", etiq::P, 0)                                                                \
  /* ---- Envelope sections: the zone number. */                                                             \
  X(NumRecinto, "*[I] Numero Recinto.", etiq::C | etiq::M | etiq::S | etiq::H, 0)                            \
  /* ---- Cubiertas. */                                                                                      \
  X(NumTiposCubiertaHz, "*[I] Numero total tipos Cubierta Hz.", etiq::C, 0)                                  \
  X(NumCubiertaHz, "*[I] Numero Cubierta Hz.", etiq::C, 0)                                                   \
  X(CubiertaHzSol, "*[F] Cubierta horiz. sol m2.", etiq::C, 0)                                               \
  X(CubiertaHzSombra, "*[F] Cubierta horiz. sombra m2.", etiq::C, 0)                                         \
  X(UCubiertaHz, "*[F] U Cubierta horiz. sol W/m2K.", etiq::C, 0)                                            \
  X(NumTiposCubiertaIncl, "*[I] Numero total tipos Cubierta Incl.", etiq::C, 0)                              \
  X(NumCubiertaIncl, "*[I] Numero Cubierta Incl.", etiq::C, 0)                                               \
  X(CubiertaInclN, "*[F] Cubierta incl. norte m2.", etiq::C, 0)                                              \
  X(CubiertaInclO, "*[F] Cubierta incl. oeste m2.", etiq::C, 0)                                              \
  X(CubiertaInclSO, "*[F] Cubierta incl. sur-oeste m2.", etiq::C, 0)                                         \
  X(CubiertaInclS, "*[F] Cubierta incl. sur m2.", etiq::C, 0)                                                \
  X(CubiertaInclSE, "*[F] Cubierta incl. sur-este m2.", etiq::C, 0)                                          \
  X(CubiertaInclE, "*[F] Cubierta incl. este m2.", etiq::C, 0)                                               \
  X(CubiertaInclSombraN, "*[F] Cubierta incl. norte Sombra m2.", etiq::C, 0)                                 \
  X(CubiertaInclSombraO, "*[F] Cubierta incl. oeste Sombra m2.", etiq::C, 0)                                 \
  X(CubiertaInclSombraSO, "*[F] Cubierta incl. sur-oeste Sombra m2.", etiq::C, 0)                            \
  X(CubiertaInclSombraS, "*[F] Cubierta incl. sur Sombra m2.", etiq::C, 0)                                   \
  X(CubiertaInclSombraSE, "*[F] Cubierta incl. sur-este Sombra m2.", etiq::C, 0)                             \
  X(CubiertaInclSombraE, "*[F] Cubierta incl. este Sombra m2.", etiq::C, 0)                                  \
  X(UCubiertaIncl, "*[F] U Cubierta incl. W/m2K.", etiq::C, 0)                                               \
  X(NumTiposCubiertaOtras, "*[I] Numero total tipos Otras Cubiertas.", etiq::C, 0)                           \
  X(NumCubiertaOtras, "*[I] Numero Cubierta Otras.", etiq::C, 0)                                             \
  X(CubiertaTechoVentilado, "*[F] Cubierta techo ventilado m2.", etiq::C, 0)                                 \
  X(CubiertaBuhardilla, "*[F] Cubierta buhardilla/ext m2.", etiq::C, 0)                                      \
  X(CubiertaAdiabatico, "*[F] Cubierta adiabatico m2.", etiq::C, 0)                                          \
  X(CubiertaTerreno, "*[F] Cubierta terreno m2.", etiq::C, 0)                                                \
  X(UCubiertaTechoVentilado, "*[F] U Cubierta techo ventilado W/m2K.", etiq::C, 0)                           \
  X(UCubiertaBuhardilla, "*[F] U Cubierta buhardilla/ext W/m2K.", etiq::C, 0)                                \
  X(RenovacionBuhardilla, "*[S] Renovacion Buhardilla: renovh=0./renovh=05/renovh=1./renovh=5/renovh=10.",   \
    etiq::C, 0)                                                                                              \
  X(UCubiertaAdiabatico, "*[F] U Cubierta adiabatico W/m2K.", etiq::C, 0)                                    \
  X(UCubiertaTerreno, "*[F] U Cubierta terreno W/m2K.", etiq::C, 0)                                          \
  X(UCubiertaParticion, "*[F] U Cubierta Particion Interna W/m2K.", etiq::C, 0)                              \
  /* ---- Muros. */                                                                                          \
  X(NumTiposMurosExt, "*[I] Numero total tipos Muros ext.", etiq::M, 0)                                      \
  X(NumMurosExt, "*[I] Numero Muros ext.", etiq::M, 0)                                                       \
  X(MuroExtN, "*[F] Muro ext. norte m2.", etiq::M, 0)                                                        \
  X(MuroExtO, "*[F] Muro ext. oeste m2.", etiq::M, 0)                                                        \
  X(MuroExtSO, "*[F] Muro ext. sur-oeste m2.", etiq::M, 0)                                                   \
  X(MuroExtS, "*[F] Muro ext. sur m2.", etiq::M, 0)                                                          \
  X(MuroExtSE, "*[F] Muro ext. sur-este m2.", etiq::M, 0)                                                    \
  X(MuroExtE, "*[F] Muro ext. este m2.", etiq::M, 0)                                                         \
  X(MuroExtVarO, "*[F] Muro ext. Var oeste m2.", etiq::M, 0)                                                 \
  X(MuroExtVarSO, "*[F] Muro ext. Var sur-oeste m2.", etiq::M, 0)                                            \
  X(MuroExtVarS, "*[F] Muro ext. Var sur m2.", etiq::M, 0)                                                   \
  X(MuroExtVarSE, "*[F] Muro ext. Var sur-este m2.", etiq::M, 0)                                             \
  X(MuroExtVarE, "*[F] Muro ext. Var este m2.", etiq::M, 0)                                                  \
  X(UMuroExt, "*[F] U Muro ext. W/m2K.", etiq::M, 0)                                                         \
  X(NumTiposMurosOtros, "*[I] Numero total tipos Otros Muros.", etiq::M, 0)                                  \
  X(NumMurosOtros, "*[I] Numero Muros Otros.", etiq::M, 0)                                                   \
  X(MuroOtroLocal, "*[F] Muro otro local m2.", etiq::M, 0)                                                   \
  X(MuroOtroLocalExt, "*[F] Muro otro local ext m2.", etiq::M, 0)                                            \
  X(MuroTerreno, "*[F] Muro al terreno m2.", etiq::M, 0)                                                     \
  X(MuroAdiabatico, "*[F] Muro adiabatico m2.", etiq::M, 0)                                                  \
  X(UMuroOtroLocal, "*[F] U Muro otro local W/m2K.", etiq::M, 0)                                             \
  X(UMuroOtroLocalExt, "*[F] U Muro otro local ext W/m2K.", etiq::M, 0)                                      \
  X(RenovacionOtroLocal, "*[S] Renovacion Otro Local: renovh=0./renovh=05/renovh=1./renovh=5/renovh=10.",    \
    etiq::M, 0)                                                                                              \
  X(OrientacionOtroLocal, "*[S] Orientacion Otro Local: Norte/Oeste/SurOeste/Sur/SurEste/Este.", etiq::M, 0) \
  X(UMuroTerreno, "*[F] U Muro terreno W/m2K.", etiq::M, 0)                                                  \
  X(ProfundidadMuro, "*[F] Profundidad muro enterrado m.", etiq::M, 0)                                       \
  X(UMuroAdiabatico, "*[F] U Muro adiabatico W/m2K.", etiq::M, 0)                                            \
  X(UMuroInterior, "*[F] U Muro interior W/m2K.", etiq::M, 0)                                                \
  /* ---- Suelos. */                                                                                         \
  X(NumTiposSueloTerreno, "*[I] Numero total tipos Suelo Terrerreno.", etiq::S, 0)                           \
  X(NumSueloTerreno, "*[I] Numero Suelo Terreno.", etiq::S, 0)                                               \
  X(SueloTerreno, "*[F] Suelo al terreno m2.", etiq::S, 0)                                                   \
  X(PerimetroSueloTerreno, "*[F] Perimetro Ext. Suelo Terreno.", etiq::S, 0)                                 \
  X(USueloTerreno, "*[F] U Suelo terreno W/m2K.", etiq::S, 0)                                                \
  X(ProfundidadSuelo, "*[F] Profundidad suelo enterrado m.", etiq::S, 0)                                     \
  X(TipoAislamientoSuelo, "*[S] Tipo aislamiento suelo: Continuo/Periferico.", etiq::S, 0)                   \
  X(LongitudAislamiento, "*[F] D Longitud aislamiento m.", etiq::S, 0)                                       \
  X(ResistenciaAislante, "*[F] Ra Resitencia aislante m2K/W.", etiq::S, 0)                                   \
  X(NumTiposSuelosOtros, "*[I] Numero total tipos Otros Suelos.", etiq::S, 0)                                \
  X(NumSuelosOtros, "*[I] Numero Suelo Otros.", etiq::S, 0)                                                  \
  X(SueloExt, "*[F] Suelo ext. m2.", etiq::S, 0)                                                             \
  X(SueloOtroLocal, "*[F] Suelo otro local. m2.", etiq::S, 0)                                                \
  X(SueloOtroLocalExt, "*[F] Suelo otro local/ext. m2.", etiq::S, 0)                                         \
  X(SueloVacioSanitario, "*[F] Suelo vacio sanitario m2.", etiq::S, 0)                                       \
  X(SueloAdiabatico, "*[F] Suelo adiabático m2.", etiq::S, 0)                                                \
  X(PerimetroVacioSanitario, "*[F] Perimetro Ext. Vacio Sanitario m.", etiq::S, 0)                           \
  X(USueloExt, "*[F] U Suelo ext. W/m2K.", etiq::S, 0)                                                       \
  X(USueloOtroLocal, "*[F] U Suelo otro local W/m2K.", etiq::S, 0)                                           \
  X(USueloOtroLocalExt, "*[F] U Suelo otro local/ext W/m2K.", etiq::S, 0)                                    \
  X(RenovacionOtroLocalSuelo,                                                                                \
    "*[S] Renovacion Otro Local Suelo: renovh=0./renovh=05/renovh=1./renovh=5/renovh=10.", etiq::S, 0)       \
  X(USueloVacioSanitario, "*[F] U Suelo vacio sanitario W/m2K.", etiq::S, 0)                                 \
  X(USueloAdiabatico, "*[F] U Suelo adiabatico W/m2K.", etiq::S, 0)                                          \
  X(USueloParticion, "*[F] U Suelo partición interior W/m2K.", etiq::S, 0)                                   \
  /* ---- Huecos. */                                                                                         \
  X(NumTotalGrupos, "*[I] Numero total grupos huecos definidos.", etiq::H, 0)                                \
  X(NumTotalGruposSinAsterisco, "[I] Numero total grupos huecos definidos.", etiq::H, etiq::kSoloLectura)    \
  X(NumGrupo, "*[I] Numero grupo huecos.", etiq::H, 0)                                                       \
  X(NombreHueco, "*[S] Nombre hueco.", etiq::H, 0)                                                           \
  X(Ancho, "*[F] Ancho m.", etiq::H, 0)                                                                      \
  X(Alto, "*[F] Alto m.", etiq::H, 0)                                                                        \
  X(Retranqueo, "*[F] Retranqueo m.", etiq::H, 0)                                                            \
  X(DistanciaAlero, "*[F] Distancia alero m.", etiq::H, 0)                                                   \
  X(LongitudAlero, "*[F] Longitud alero m.", etiq::H, 0)                                                     \
  X(IndiceTipoCristal, "*[I] Indice tipo cristal.", etiq::H, 0)                                              \
  X(IndiceCristal, "*[I] Indice cristal concreto.", etiq::H, 0)                                              \
  X(IndiceMarco, "*[I] Indice marco.", etiq::H, 0)                                                           \
  X(IndiceJunta, "*[I] Indice tipo junta.", etiq::H, 0)                                                      \
  X(IndiceSombraFija, "*[I] Indice tipo sombra fija.", etiq::H, 0)                                           \
  X(UCristal, "*[F] U cristal W/m2K.", etiq::H, 0)                                                           \
  X(FSCristal, "*[F] FS cristal tanto por uno.", etiq::H, 0)                                                 \
  X(UMarco, "*[F] U marco W/m2K.", etiq::H, 0)                                                               \
  X(FraccionMarco, "*[F] Fraccion marco %.", etiq::H, 0)                                                     \
  X(MultFSVerano, "*Valor multiplicativo FS verano.", etiq::H, 0)                                            \
  X(MultFSInvierno, "*[F] Valor multiplicativo FS invierno.", etiq::H, 0)                                    \
  X(MultUVerano, "*[F] Valor multiplicativo U verano.", etiq::H, 0)                                          \
  X(MultUInvierno, "*[F] Valor multiplicativo U invierno.", etiq::H, 0)                                      \
  X(UCaja, "*[F] U Caja de persiana.", etiq::H, 0)                                                           \
  X(AlturaCaja, "*[F] Altura Caja de persiana m.", etiq::H, etiq::kPunto22)                                  \
  X(VinfCaja, "*[F] Vinf Caja de persiana.", etiq::H, 0)                                                     \
  X(Permeabilidad, "*[F] Permeabilidad Ventanas.", etiq::H, 0)                                               \
  X(ExisteCaja, "*[S] Existe Caja persiana: Existe/No existe.", etiq::H, 0)                                  \
  X(TipoUCaja,                                                                                               \
    "*[S] Tipo de U Caja persiana:Existe Caja persiana: Sin aislamiento/1-2 cm aislamiento/2-4 cm "          \
    "aislamiento/Se falicita U.",                                                                            \
    etiq::H, 0)                                                                                              \
  X(TipoVinfCaja, "*[S] Tipo de Vinf Caja persiana: Estanco/1 mm rendija/2 mm rendija/Se facilita V.",       \
    etiq::H, 0)                                                                                              \
  X(TipoHueco, "*[S] Tipo de hueco: Ventana/Puerta/Lucernario.", etiq::H, 0)                                 \
  X(NumVentanasN, "*[I] Numero ventanas norte.", etiq::H, 0)                                                 \
  X(NumVentanasO, "*[I] Numero ventanas oeste.", etiq::H, 0)                                                 \
  X(SeparacionO, "*[F] Separacion ventanas vertical oeste.", etiq::H, 0)                                     \
  X(VentanaOAlturaO, "*[F] Ventana oeste altura obstaculo oeste.", etiq::H, 0)                               \
  X(VentanaODistanciaO, "*[F] Ventana oeste distancia obstaculo oeste.", etiq::H, 0)                         \
  X(VentanaOAlturaSO, "*[F] Ventana oeste altura obstaculo sur-oeste.", etiq::H, 0)                          \
  X(VentanaODistanciaSO, "*[F] Ventana oeste distancia obstaculo sur-oeste.", etiq::H, 0)                    \
  X(NumVentanasSO, "*[I] Numero ventanas sur-oeste.", etiq::H, 0)                                            \
  X(SeparacionSO, "*[F] Separacion ventanas vertical sur-oeste.", etiq::H, 0)                                \
  X(VentanaSOAlturaO, "*[F] Ventana sur-oeste altura obstaculo oeste.", etiq::H, 0)                          \
  X(VentanaSODistanciaO, "*[F] Ventana sur-oeste distancia obstaculo oeste.", etiq::H, 0)                    \
  X(VentanaSOAlturaSO, "*[F] Ventana sur-oeste altura obstaculo sur-oeste.", etiq::H, 0)                     \
  X(VentanaSODistanciaSO, "*[F] Ventana sur-oeste distancia obstaculo sur-oeste.", etiq::H, 0)               \
  X(VentanaSOAlturaS, "*[F] Ventana sur-oeste altura obstaculo sur.", etiq::H, 0)                            \
  X(VentanaSODistanciaS, "*[F] Ventana sur-oeste distancia obstaculo sur.", etiq::H, 0)                      \
  X(NumVentanasS, "*[I] Numero ventanas sur.", etiq::H, 0)                                                   \
  X(SeparacionS, "*[F] Separacion ventanas vertical sur.", etiq::H, 0)                                       \
  X(VentanaSAlturaSO, "*[F] Ventana sur altura obstaculo sur-oeste.", etiq::H, 0)                            \
  X(VentanaSDistanciaSO, "*[F] Ventana sur distancia obstaculo sur-oeste.", etiq::H, 0)                      \
  X(VentanaSAlturaS, "*[F] Ventana sur altura obstaculo sur.", etiq::H, 0)                                   \
  X(VentanaSDistanciaS, "*[F] Ventana sur distancia obstaculo sur.", etiq::H, 0)                             \
  X(VentanaSAlturaSE, "*[F] Ventana sur altura obstaculo sur-este.", etiq::H, 0)                             \
  X(VentanaSDistanciaSE, "*[F] Ventana sur distancia obstaculo sur-este.", etiq::H, 0)                       \
  X(NumVentanasSE, "*[I] Numero ventanas sur-este.", etiq::H, 0)                                             \
  X(SeparacionSE, "*[F] Separacion ventanas vertical sur-este.", etiq::H, 0)                                 \
  X(VentanaSEAlturaS, "*[F] Ventana sur-este altura obstaculo sur.", etiq::H, 0)                             \
  X(VentanaSEDistanciaS, "*[F] Ventana sur-este distancia obstaculo sur.", etiq::H, 0)                       \
  X(VentanaSEAlturaSE, "*[F] Ventana sur-este altura obstaculo sur-este.", etiq::H, 0)                       \
  X(VentanaSEDistanciaSE, "*[F] Ventana sur-este distancia obstaculo sur-este.", etiq::H, 0)                 \
  X(VentanaSEAlturaE, "*[F] Ventana sur-este altura obstaculo este.", etiq::H, 0)                            \
  X(VentanaSEDistanciaE, "*[F] Ventana sur-este distancia obstaculo este.", etiq::H, 0)                      \
  X(NumVentanasE, "*[I] Numero ventanas este.", etiq::H, 0)                                                  \
  X(SeparacionE, "*[F] Separacion ventanas vertical este.", etiq::H, 0)                                      \
  X(VentanaEAlturaSE, "*[F] Ventana este altura obstaculo sur-este.", etiq::H, 0)                            \
  X(VentanaEDistanciaSE, "*[F] Ventana este distancia obstaculo sur-este.", etiq::H, 0)                      \
  X(VentanaEAlturaE, "*[F] Ventana este altura obstaculo este.", etiq::H, 0)                                 \
  X(VentanaEDistanciaE, "*[F] Ventana este distancia obstaculo este.", etiq::H, 0)                           \
  X(NumLucernarios, "*[I] Numero lucernarios Hz.", etiq::H, 0)                                               \
  /* ---- Capas materiales. */                                                                               \
  X(NumCapasMateriales, "*[I] Numero capas materiales.", etiq::CM, 0)                                        \
  X(IndiceCapaMaterial, "*[I] Indice capa material.", etiq::CM, 0)                                           \
  X(MaterialCodigo, "*[S] Material.", etiq::CM, 0)                                                           \
  X(NombreMaterial, "*[S] Nombre material.", etiq::CM, 0)                                                    \
  X(Espesor, "*[F] Espesor.", etiq::CM, 0)                                                                   \
  X(Conductividad, "*[F] Conductividad.", etiq::CM, 0)                                                       \
  X(Densidad, "*[F] Densidad.", etiq::CM, 0)                                                                 \
  X(CalorEspecifico, "*[F] CalorEspecifico.", etiq::CM, 0)                                                   \
  X(Iniciales, "*[S] Iniciales.", etiq::CM, 0)                                                               \
  X(ResistenciaTermica, "*[F] Resistencia termica.", etiq::CM, 0)                                            \
  X(ResistividadRelativa, "*[F] Resisvidad relativa.", etiq::CM, 0)                                          \
  X(GrupoMaterial, "*[S] Grupo.", etiq::CM, 0)                                                               \
  X(BaseDatosCTE, "*[S] Pertenece a base de datos CTE.", etiq::CM, 0)                                        \
  X(AplicacionMaterial, "*[S] Aplicacion: F/M.", etiq::CM, 0)                                                \
  /* ---- Composiciones. */                                                                                  \
  X(NumComposiciones, "*[I] Numero composiciones.", etiq::CO, 0)                                             \
  X(AplicacionComposicion, "*[S] Aplicacion.", etiq::CO, 0)                                                  \
  X(NumCapasComposicion, "*[I] NumeroCapasComposicion.", etiq::CO, 0)                                        \
  X(NombreComposicion, "*[S] NombreComposicion.", etiq::CO, 0)                                               \
  X(NumCapa, "*[I] NumeroCapa.", etiq::CO, 0)                                                                \
  X(IndiceMaterial, "*[I] IndiceMaterial.", etiq::CO, 0)                                                     \
  /* ---- Instalaciones. */                                                                                  \
  X(AporteSolar, "*[F] Aporte solar %.", etiq::I, 0)                                                         \
  X(NumDeSistemas, "*[I] Numero de sistemas/servicios.", etiq::I, 0)                                         \
  X(NumSistema, "*[I] Numero sistemas/servicios.", etiq::I, 0)                                               \
  X(TipoSistema, "*[S] Tipo sistema.", etiq::I, 0)                                                           \
  X(NombreSistema, "*[S] Nombre sistema.", etiq::I, 0)                                                       \
  X(SupACS, "*[F] Sup ACS.", etiq::I, 0)                                                                     \
  X(SupCalefaccion, "*[F] Sup Calefaccion.", etiq::I, 0)                                                     \
  X(SupRefrigeracion, "*[F] Sup Refrigeracion.", etiq::I, 0)                                                 \
  X(NumInstalaciones, "*[I] N instalaciones.", etiq::I, 0)                                                   \
  X(NumInstalacion, "*[I] N instalacion.", etiq::I, 0)                                                       \
  X(NumEquipos, "*[I] N equipos.", etiq::I, 0)                                                               \
  X(NombreEquipo, "*[S] nombre equipo.", etiq::I, 0)                                                         \
  X(PotCalderaACS, "*[F] Potencia calorifica nominal caldera por equipo ACS kW.", etiq::I, 0)                \
  X(RendNominalACS, "*[F] Rendimiento nominal ACS %.", etiq::I, 0)                                           \
  X(PotBCACS, "*[F] Potencia calorifica nominal BC ACS kW.", etiq::I, 0)                                     \
  X(PotElectricaBCACS, "*[F] Potencia electrica consumida BC ACS kW.", etiq::I, 0)                           \
  X(TipoCalderaACS, "*[S] Tipo caldera ACS: Convencional/Bomba de calor/Electrica.", etiq::I, 0)             \
  X(CombustibleACS, "*[S] Tipo combustible ACS : GasNatural/Gasoleo/Fuel-oil/GLP/Carbon/Biomasa.", etiq::I,  \
    0)                                                                                                       \
  X(ExisteAcumulador, "*[S] Existencia acumulador: Si/No.", etiq::I, 0)                                      \
  X(VolumenAcumulador, "*[F] Volumen acumulador litros.", etiq::I, 0)                                        \
  X(UADeposito, "*[F] UA deposito W/K.", etiq::I, 0)                                                         \
  X(TempConsignaBaja, "*[F] Temp. consigna baja ºC.", etiq::I, 0)                                            \
  X(TempConsignaAlta, "*[F] Temp. consigna alta ºC.", etiq::I, 0)                                            \
  X(PotCalderaMixta, "*[F] Potencia calorifica nominal caldera mixta kW.", etiq::I, 0)                       \
  X(RendNominalMixta, "*[F] Rendimiento nominal caldera mixta %.", etiq::I, 0)                               \
  X(PotBCMixta, "*[F] Potencia calorifica nominal BC mixta kW.", etiq::I, 0)                                 \
  X(PotElectricaBCMixta, "*[F] Potencia electrica consumida BC mixto kW.", etiq::I, 0)                       \
  X(TipoCalderaMixta,                                                                                        \
    "*[S] Tipo caldera Mixta: Baja temperatura/Condensacion/Biomasa/Convencional/Bomba de "                  \
    "calor/Electrica.",                                                                                      \
    etiq::I, 0)                                                                                              \
  X(CombustibleMixta,                                                                                        \
    "*[S] Tipo combustible Caldera mixta: Electricidad/GasNatural/Gasoleo/Fuel-oil/GLP/Carbon/Biomasa.",     \
    etiq::I, 0)                                                                                              \
  X(TempImpulsionACS, "*[F] Temp. impulsion ACS.", etiq::I, 0)                                               \
  X(TempImpulsionCalefaccion, "*[F] Temp. impulsion Calefaccion.", etiq::I, 0)                               \
  X(TipoEquiposCalefaccion,                                                                                  \
    "*[S] tipo de equipos: Multizona Radiadores agua/Unizona Radiadores electricos/Unizona Rendimiento "     \
    "estacional.",                                                                                           \
    etiq::I, 0)                                                                                              \
  X(PotCalderaCalefaccion, "*[F] Potencia calorifica nominal caldera calefaccion kW.", etiq::I, 0)           \
  X(RendNominalCalefaccion, "*[F] Rendimiento nominal caldera calefaccion %.", etiq::I, 0)                   \
  X(PotBCCalefaccion, "*[F] Potencia calorifica nominal BC calefaccion kW.", etiq::I, 0)                     \
  X(PotElectricaBCCalefaccion, "*[F] Potencia electrica consumida BC calefaccion kW.", etiq::I, 0)           \
  X(TipoCalderaCalefaccion,                                                                                  \
    "*[S] Tipo caldera Calefaccion: Baja temperatura/Condensacion/Biomasa/Convencional/Bomba de "            \
    "calor/Electrica.",                                                                                      \
    etiq::I, 0)                                                                                              \
  X(CombustibleCalefaccion,                                                                                  \
    "*[S] Tipo combustible Calefaccion: Electricidad/GasNatural/Gasoleo/Fuel-oil/GLP/Carbon/Biomasa.",       \
    etiq::I, 0)                                                                                              \
  X(PotRadiadoresJoule, "*[F] Pot. calorifica radiadores electricos (Joule) kW.", etiq::I, 0)                \
  X(PotConsumidaJoule, "*[F] Pot. consumida radiadores electricos (Joule) kW.", etiq::I, 0)                  \
  X(RendCalefaccion, "*[F] Rendimiento en calefaccion -tanto por uno.", etiq::I, 0)                          \
  X(CombustibleRendCalefaccion,                                                                              \
    "*[S] Tipo combustible Rend.Cte. Calefaccion: "                                                          \
    "Electricidad/GasNatural/Gasoleo/Fuel-oil/GLP/Carbon/Biomasa.",                                          \
    etiq::I, 0)                                                                                              \
  X(TipoEquiposRefrigeracion,                                                                                \
    "*[S] tipo de equipos: Unizona Solo Frio/Multizona Conductos Solo Frio/Multizona Exp.Directa Solo "      \
    "Frio/Unizona Rendimiento estacional.",                                                                  \
    etiq::I, 0)                                                                                              \
  X(PotTotalRefrigeracionSF, "*[F] Potencia total refrigeracion SF kW.", etiq::I, 0)                         \
  X(PotSensibleRefrigeracionSF, "*[F] Potencia sensible refrigeracion SF kW.", etiq::I, 0)                   \
  X(PotConsumidaRefrigeracionSF, "*[F] Potencia consumida refrigeracion SF kW.", etiq::I, 0)                 \
  X(RendRefrigeracion, "*[F] Rendimiento en refrigeracion -tanto por uno.", etiq::I, 0)                      \
  X(CombustibleRendRefrigeracion,                                                                            \
    "*[S] Tipo combustible Rend.Cte. Refrigeracion: "                                                        \
    "Electricidad/GasNatural/Gasoleo/Fuel-oil/GLP/Carbon/Biomasa.",                                          \
    etiq::I, 0)                                                                                              \
  X(TipoEquiposCalefRefrig,                                                                                  \
    "*[S] tipo de equipos: Unizona Rend.est.calef./Unizona Rend.est.refrig./Unizona "                        \
    "Rend.est.calef.+refrig./Unizona BC/Unizona SF/Multizona Conductos BC/Multizona Conductos "              \
    "SF/Multizona Exp.Directa BC/Multizona Exp.Directa SF/Multizona Radiadores agua calef./Unizona "         \
    "Efecto Joule.",                                                                                         \
    etiq::I, 0)                                                                                              \
  X(PotTotalRefrigeracionBC, "*[F] Potencia total refrigeracion BC kW.", etiq::I, 0)                         \
  X(PotSensibleRefrigeracionBC, "*[F] Potencia sensible refrigeracion BC kW.", etiq::I, 0)                   \
  X(PotConsumidaRefrigeracionBC, "*[F] Potencia consumida refrigeracion BC kW.", etiq::I, 0)                 \
  X(PotTotalCalefaccionBC, "*[F] Potencia total calefaccion BC kW.", etiq::I, 0)                             \
  X(PotConsumidaCalefaccionBC, "*[F] Potencia consumida calefaccion BC kW.", etiq::I, 0)

// One label of the file. Ninguna: no label (a line that holds none).
enum class Et : std::uint16_t {
// Expands each X entry of the list to its identifier and a comma. The enumerators therefore follow
// the list order exactly, starting at 0. The .cpp builds its data array from the same macro in the
// same order, so static_cast<int>(et) indexes that array and the text tables.
#define TALVO_ET_ENUM(id, texto, secciones, flags) id,
  // Inserting, removing or moving an entry renumbers every later label. Values of Et are positions
  // in the list, so they suit lookups inside one build, not storage.
  TALVO_ETIQUETAS_PROYECTO(TALVO_ET_ENUM)
#undef TALVO_ET_ENUM
      Ninguna,
};
// Ninguna comes right after the last listed label, so its value equals the number of labels. The
// .cpp checks its data array against this count with static_assert. Ninguna itself lies outside
// every table, so TextoEtiqueta, SeccionesEtiqueta and FlagsEtiqueta expect a listed label, never
// Ninguna.
constexpr int kNumEtiquetas = static_cast<int>(Et::Ninguna);

// The generation of a labelled file.
enum class GeneracionEtiquetas : std::uint8_t {
  // Maps to row 0 of the text, section and search tables. The one-argument TextoEtiqueta and
  // NombreSeccion read this row.
  Actual,  // "TALVO v2.0": what the program writes
  // Every generation other than Actual maps to row 1: texts with one trailing period removed,
  // unless the label has kPunto22. The section names in that row always lose their trailing
  // period.
  V22,     // "TALVO v_2.2": no final periods
};

// The fixed lines of the frame.
namespace marcas {
// The label of the opening pair. It has no final period, so it reads the same in both generations.
inline constexpr const char* kVersion = "*[S] Version";      // first line of a labelled file
// "*Version" does not contain "*[S] Version", nor the other way round, so either first line tells
// the two file formats apart.
inline constexpr const char* kVersionLineas = "*Version";    // first line of a line-format file
// The value line paired with kVersion when writing. Reading it selects
// GeneracionEtiquetas::Actual.
inline constexpr const char* kVersionActual = "TALVO v2.0";  // second line written
// The value that marks a 2.2 file, to be read with GeneracionEtiquetas::V22 and so with the label
// and section texts that lack the final period.
inline constexpr const char* kVersion22 = "TALVO v_2.2";
// The line that precedes a section's name line in the current generation.
inline constexpr const char* kSeccion = "** Seccion.";
// The 2.2 form of kSeccion: the same text without the final period, following the same rule as the
// labels.
inline constexpr const char* kSeccion22 = "** Seccion";
// The label of the closing pair in the current generation. It is not among the listed labels, so
// BuscaEtiqueta never returns it.
inline constexpr const char* kFinal = "*[S] Final.";
// The 2.2 form of kFinal, without the final period.
inline constexpr const char* kFinal22 = "*[S] Final";
// Written after kFinal to close the file. Like the other marks it is compared as plain text, not
// through the label tables.
inline constexpr const char* kFin = "Fin";  // value line of the end pair
}  // namespace marcas

// The label text as written (current generation), UTF-8.
const std::string& TextoEtiqueta(Et et);
// The label text that a reader of the generation seeks.
const std::string& TextoEtiqueta(Et et, GeneracionEtiquetas generacion);
// Sections (bit set of etiq::G ...) and flags of a label.
std::uint16_t SeccionesEtiqueta(Et et);
// Reads the constant data array directly, without building the search tables, so it costs one
// index. Worked values: Et::AlturaCaja gives 2 (kPunto22), Et::SueloCalefaccion gives 1
// (kSoloLectura), and most labels give 0.
std::uint8_t FlagsEtiqueta(Et et);
// The section's name line ("Datos Generales." ...), current generation.
const std::string& NombreSeccion(SeccionProyecto seccion);
// Returns a reference into the static tables, valid for the whole run. The tables are a
// function-local static, so C++ builds them once, and concurrent first callers wait for that
// build. Example: Muros with V22 gives "Muros"; with Actual it gives "Muros.".
const std::string& NombreSeccion(SeccionProyecto seccion, GeneracionEtiquetas generacion);
// The section whose name line equals `linea` exactly in the generation; false for none.
bool BuscaSeccion(std::string_view linea, GeneracionEtiquetas generacion, SeccionProyecto& seccion);
// The longest label of the set contained in the line (byte for byte, case counts), or
// Et::Ninguna when the line holds none.
Et BuscaEtiqueta(std::string_view linea, ConjuntoEtiquetas conjunto, GeneracionEtiquetas generacion);

// ---- Option texts ---------------------------------------------------------------------------
// One option of a choice: the text the file carries and the value the building holds.
struct OpcionTexto {
  // A string literal with static storage, UTF-8 like the labels. In all the lists below it is
  // non-null and nonempty. Matching against a value line is by bytes, so case and spelling count.
  const char* Texto;
  // The number the building stores. It need not equal the position in the list: the thermal-bridge
  // list skips 3, and the orientation search list is reordered. Within each list the values are
  // distinct, so TextoOpcion finds one text per value.
  int Valor;
};

// Building kind: the value line equals the text; the building holds "0", "1", "2".
inline constexpr OpcionTexto kOpcionesTipologia[] = {{"Unifamiliar", 0}, {"Bloque", 1}, {"Terciario", 2}};
// Climate zone of the solar rule, first text found.
inline constexpr OpcionTexto kOpcionesZonaHE4[] = {
    {"I(1)", 0}, {"II(2)", 1}, {"III(3)", 2}, {"IV(4)", 3}, {"V(5)", 4}};
// Thermal-bridge mode, first text found. Mode 3 (the fixed set of older projects) has no text
// of its own: the writer gives it the text of mode 2, as the building editor shows it.
inline constexpr OpcionTexto kOpcionesModoPuentes[] = {
    {"No aislado", 0}, {"Aislado", 1}, {"Continuo", 2}, {"Dar valores", 4}, {"Lider", 5}};
// Values 0 to 3 follow the option order of the PuentesPilares label. In the label, the text
// "Pilares aislados int" is split across two literals, which the compiler joins, so it reads
// whole. "Sin pilares" means 3 here but 1 in kOpcionesExistenciaPilares, so each choice must use
// its own list.
inline constexpr OpcionTexto kOpcionesPuentesPilares[] = {
    {"Pilares no aislados", 0}, {"Pilares aislados ext", 1}, {"Pilares aislados int", 2}, {"Sin pilares", 3}};
// Two options, neither contained in the other, so whichever is found decides the value: "Con
// pilares" gives 0, "Sin pilares" gives 1.
inline constexpr OpcionTexto kOpcionesExistenciaPilares[] = {{"Con pilares", 0}, {"Sin pilares", 1}};
// Values 0 to 2 in the label's order. "Sin aislamiento" is also the first option of
// kOpcionesTipoUCaja with the same value 0, but the two lists belong to different choices and are
// kept apart.
inline constexpr OpcionTexto kOpcionesPuentesVentanas[] = {
    {"Sin aislamiento", 0}, {"Aislamiento en contacto marco", 1}, {"Aislamiento sin contacto marco", 2}};
// Hygrometry class: the digit of the class (index + 3); every digit found counts, the last wins.
inline constexpr OpcionTexto kOpcionesHigrometria[] = {{"3", 0}, {"4", 1}, {"5", 2}};
// Pillar-length mode: the building holds the text itself; every text found counts, the last
// wins.
inline constexpr const char* kModoPilaresEstimados = "Estimados";
// Both mode texts appear in the ModoLongitudPilares label ("Estimados/Facilitados"). Neither lies
// inside the other, so a value line holding only one of them sets that mode.
inline constexpr const char* kModoPilaresFacilitados = "Facilitados";
// Air-change class of a non-habitable space (roof space, space beside a wall or under a floor),
// first text found. None lies inside another.
inline constexpr OpcionTexto kOpcionesRenovacion[] = {
    {"renovh=0.", 0}, {"renovh=05", 1}, {"renovh=1.", 2}, {"renovh=5", 3}, {"renovh=10", 4}};
// Orientation of the non-habitable space beside other walls: written in index order, searched
// with the compound names first, so that "SurOeste" is not taken for "Oeste" or "Sur".
inline constexpr OpcionTexto kOpcionesOrientacion[] = {{"Norte", 0}, {"Oeste", 1},   {"SurOeste", 2},
                                                       {"Sur", 3},   {"SurEste", 4}, {"Este", 5}};
// Holds the same text-value pairs as kOpcionesOrientacion, only reordered. Traced example: the
// value "SurOeste" fails "Norte" and then matches "SurOeste", giving 2. Searching the written
// order instead would hit "Oeste" first and give 1. TextoOpcion gives the same text for a value
// from either list, because the pairs are identical.
inline constexpr OpcionTexto kBusquedaOrientacion[] = {{"Norte", 0},   {"SurOeste", 2}, {"Oeste", 1},
                                                       {"SurEste", 4}, {"Sur", 3},      {"Este", 5}};
// Ground-floor insulation: the building holds the text; first found, "SinAislamiento" for none.
inline constexpr const char* kAislamientoContinuo = "Continuo";
// Also an option text of the thermal-bridge mode ("Continuo", value 2), but that is a separate
// list. Here the building stores the text itself.
inline constexpr const char* kAislamientoPeriferico = "Periferico";
// Not among the label's options ("Continuo/Periferico"). It is the value held when neither option
// is found, and the value written in that case.
inline constexpr const char* kSinAislamiento = "SinAislamiento";
// Lists the three texts the building may hold, in the order given, with the no-insulation text
// last. Since "SinAislamiento" contains neither option text, its position does not change what a
// search of the first two finds.
inline constexpr const char* kOpcionesAislamiento[] = {kAislamientoContinuo, kAislamientoPeriferico,
                                                       kSinAislamiento};
// Shutter box and opening kind: every text found sets its value (none lies inside another).
inline constexpr OpcionTexto kOpcionesExisteCaja[] = {{"Existe", 0}, {"No existe", 1}};
// Values 0 to 3 in the label's order. The last text keeps the label's spelling "falicita"
// (kOpcionesTipoVinfCaja uses "facilita"), since the value line is compared byte for byte with the
// text written from this list.
inline constexpr OpcionTexto kOpcionesTipoUCaja[] = {
    {"Sin aislamiento", 0}, {"1-2 cm aislamiento", 1}, {"2-4 cm aislamiento", 2}, {"Se falicita U", 3}};
// Values 0 to 3 in the label's order. "1 mm rendija" and "2 mm rendija" differ only in the digit,
// so neither contains the other.
inline constexpr OpcionTexto kOpcionesTipoVinfCaja[] = {
    {"Estanco", 0}, {"1 mm rendija", 1}, {"2 mm rendija", 2}, {"Se facilita V", 3}};
// Values 0 to 2 in the order of the TipoHueco label: window, door, skylight.
inline constexpr OpcionTexto kOpcionesTipoHueco[] = {{"Ventana", 0}, {"Puerta", 1}, {"Lucernario", 2}};

// The text of `valor` in the list, or `porDefecto` when the list has none.
inline const char* TextoOpcion(std::span<const OpcionTexto> opciones, int valor,
                               const char* porDefecto = nullptr) {
  // A linear scan that returns the first option whose Valor equals valor. Every list here has
  // distinct values, so the result does not depend on scan order. Example: kOpcionesModoPuentes
  // with 4 passes three entries and returns "Dar valores".
  for (const OpcionTexto& o : opciones)
    if (o.Valor == valor) return o.Texto;
  // Reached when no option holds the value, for example value 3 in kOpcionesModoPuentes. The
  // default argument makes that nullptr, so a caller writing the result needs either a non-null
  // porDefecto or a check for null.
  return porDefecto;
}

// Service kinds of the residential services.
inline constexpr const char* kServicioACS = "ACS";
// "ACS" lies inside "ACS+Calefaccion". A search that looks for the text inside a line, rather than
// comparing whole lines, has to try the compound kind first.
inline constexpr const char* kServicioACSCalefaccion = "ACS+Calefaccion";
// Contained in both "ACS+Calefaccion" and "Calefaccion+Refrigeracion". Compared whole, the three
// are distinct; compared as substrings, "Calefaccion" alone matches all three.
inline constexpr const char* kServicioCalefaccion = "Calefaccion";
// Contained in "Calefaccion+Refrigeracion", like kServicioCalefaccion.
inline constexpr const char* kServicioRefrigeracion = "Refrigeracion";
// The heating-and-cooling kind. Its equipment texts are those of the TipoEquiposCalefRefrig label
// below.
inline constexpr const char* kServicioCalefRefrig = "Calefaccion+Refrigeracion";

// Equipment-kind texts of the heating, cooling and heating-and-cooling records.
namespace equipos {
// An option of the TipoEquiposCalefaccion label. It lies inside kRadiadoresAguaCalef ("Multizona
// Radiadores agua calef."), so a substring search that can meet both texts must try the longer one
// first.
inline constexpr const char* kRadiadoresAgua = "Multizona Radiadores agua";
// The second option of the TipoEquiposCalefaccion label. Its powers use the Joule labels
// (PotRadiadoresJoule, PotConsumidaJoule).
inline constexpr const char* kRadiadoresElectricos = "Unizona Radiadores electricos";
// The text closing both heating and cooling option lists, spelled the same in both labels. It does
// not contain, and is not contained in, the "Unizona Rend.est..." texts.
inline constexpr const char* kRendimientoEstacional = "Unizona Rendimiento estacional";
// The first option of the TipoEquiposRefrigeracion label. "Multizona Conductos Solo Frio" does not
// contain it, because that text holds "Multizona", not "Unizona".
inline constexpr const char* kUnizonaSoloFrio = "Unizona Solo Frio";
// The second option of the TipoEquiposRefrigeracion label. It differs from kExpDirectaSoloFrio
// only in the middle word.
inline constexpr const char* kConductosSoloFrio = "Multizona Conductos Solo Frio";
// The third option of the TipoEquiposRefrigeracion label. It keeps the label's spelling
// "Exp.Directa", with no space after the period.
inline constexpr const char* kExpDirectaSoloFrio = "Multizona Exp.Directa Solo Frio";
// An option of the TipoEquiposCalefRefrig label. It lies inside kRendEstCalefRefrig ("Unizona
// Rend.est.calef.+refrig."), so that text has to be tried before this one in a substring search.
inline constexpr const char* kRendEstCalef = "Unizona Rend.est.calef.";
// The second option of the TipoEquiposCalefRefrig label. kRendEstCalefRefrig ends with "refrig."
// but does not contain this text, so the two never match the same line.
inline constexpr const char* kRendEstRefrig = "Unizona Rend.est.refrig.";
// The compound heating-and-cooling option, the longest of the "Unizona Rend.est." family, and the
// one text that contains kRendEstCalef.
inline constexpr const char* kRendEstCalefRefrig = "Unizona Rend.est.calef.+refrig.";
// The BC and SF pairs below differ only in their last word. No text of the set lies inside
// another, since "Multizona ..." never holds "Unizona".
inline constexpr const char* kUnizonaBC = "Unizona BC";
// The unit kind paired with kUnizonaBC. It matches TipoEquiposCalefRefrig only, not the
// cooling-only list, where the text is "Unizona Solo Frio".
inline constexpr const char* kUnizonaSF = "Unizona SF";
// A multi-zone duct option of TipoEquiposCalefRefrig, distinct by its last word from kConductosSF.
// It must not be mistaken for kConductosSoloFrio of the cooling-only list.
inline constexpr const char* kConductosBC = "Multizona Conductos BC";
// The duct counterpart of kConductosBC, the eighth option in order within the
// TipoEquiposCalefRefrig label.
inline constexpr const char* kConductosSF = "Multizona Conductos SF";
// A direct-expansion option of TipoEquiposCalefRefrig, with "Exp.Directa" spelled as in the label
// and in kExpDirectaSoloFrio.
inline constexpr const char* kExpDirectaBC = "Multizona Exp.Directa BC";
// The last word distinguishes it from kExpDirectaBC. It is not contained in kExpDirectaSoloFrio,
// which ends "Solo Frio".
inline constexpr const char* kExpDirectaSF = "Multizona Exp.Directa SF";
// Contains kRadiadoresAgua plus " calef.". A line carrying this text also contains the
// heating-only text, which is why the longer one is the one to test first.
inline constexpr const char* kRadiadoresAguaCalef = "Multizona Radiadores agua calef.";
// The last option of the TipoEquiposCalefRefrig label. It is distinct from kRadiadoresElectricos,
// although both appear in the records that use the Joule labels.
inline constexpr const char* kEfectoJoule = "Unizona Efecto Joule";
}  // namespace equipos
