// The few list-view and tree-view operations the systems window uses, in one place: rows with a
// caption, the row chosen last, and the summary tree filled from the core's nodes.
#pragma once

#include <string>

#include "core/tertiary/EditorSistemas.h"
#include "gui/platform/ui/ComCtrls.h"

void VaciaLista(TListView* lista);
void AnadeFila(TListView* lista, const std::string& texto);
int Filas(const TListView* lista);
// The row selected last, or -1 with none.
int FilaElegida(const TListView* lista);
void EligeFila(TListView* lista, int fila);
std::string TextoFila(const TListView* lista, int fila);

// Empties the tree and adds the root and its nodes; every node is expanded when the root has any.
void LlenaArbol(TTreeView* arbol, const NodoResumen& raiz);
