// The tables that ship without rows: the builder's working composition table and the thirteen
// HE1 justification forms, which every use empties and fills again. Only their fields are fixed
// here, in their stored order (the HE1 report reads the forms' fields by position).
//
// Every field of the HE1 forms holds text (formatted numbers, labels, verdicts); the working
// composition table holds numbers in Espesor, K, Den, Cp, Resist, Resisv, ResistT, ResisvT and
// Peso and text elsewhere.
#include "LibraryTables.h"

std::map<std::string, CsvTable> EmptyTables() {
  std::map<std::string, CsvTable> tables;
  tables["murotipo"].header = {"Capa",   "Espesor",    "K",       "Den",      "Cp",    "Path",
                               "Ini",    "Resist",     "Resisv",  "Material", "Grupo", "CTE",
                               "IniORV", "Aplicacion", "ResistT", "ResisvT",  "Peso"};

  tables["FICHA1"].header = {"CERRAMIENT", "UPROYECTO", "UMAX", "CUMPLIMIEN"};
  tables["FICHA2"].header = {"ORIENT", "TIPO", "AREA", "U", "UA", "UM", "ULIM", "CUMPLE", "GRUPO"};
  tables["FICHA2HUECOS"].header = {"ORIENT", "GRUPO",  "AREA",   "U",    "F",    "AU",
                                   "AF",     "UMEDIO", "FMEDIO", "ULIM", "FLIM", "CUMPLE"};
  // The skylights use the first nine fields of the windows' form; nothing writes more.
  tables["FICHA2LUCE"].header = {"ORIENT", "GRUPO", "AREA", "U", "F", "AU", "AF", "UMEDIO", "FMEDIO"};
  tables["FICHA2MF"].header = {"ORIENT", "UM", "ULIM", "CUMPLE"};
  tables["FICHA2HU"].header = {"ORIENT", "UMEDIO", "ULIM", "CUMPLE_U", "FMEDIO", "FLIM", "CUMPLE_F"};
  tables["FICHA2CT"].header = {"UM", "ULIM", "CUMPLE"};
  tables["FICHA2SU"].header = {"UM", "ULIM", "CUMPLE"};
  tables["FICHA2CU"].header = {"UM", "ULIM", "CUMPLE"};
  tables["FICHA2LU"].header = {"FMEDIO", "FLIM", "CUMPLE"};
  tables["Ficha3CERRA"].header = {"TIPO",  "NOMBRE", "F1",    "F2",     "P",     "CAPA0",
                                  "CAPA1", "CAPA2",  "CAPA3", "CAPA4",  "CAPA5", "CAPA6",
                                  "CAPA7", "CAPA8",  "CAPA9", "CAPA10", "CUMPLE"};
  tables["Ficha3PTERMICOS"].header = {"TIPO", "NOMBRE", "FRSI", "FRSIMIN", "CUMPLE"};
  tables["FichaSUPER"].header = {"ORI", "SUP_CERRA", "SUP_C_PER", "SUP_HUECOS", "POR_HUECOS", "APLICABLE"};
  return tables;
}
