// The systems window's list-view and tree-view operations over the window layer's controls.
#include "gui/forms/tertiary/USistemasListas.h"

// Wraps the list-view and tree-view calls the systems window needs: rows are added and read back
// by caption and index, and LlenaArbol rebuilds the summary tree from a NodoResumen through the
// recursive AnadeHijos.
void VaciaLista(TListView* lista) { lista->Items().Clear(); }
void AnadeFila(TListView* lista, const std::string& texto) { lista->Items().Add()->SetCaption(texto); }
int Filas(const TListView* lista) { return lista->Items().Count(); }
int FilaElegida(const TListView* lista) { return lista->ItemIndex(); }
void EligeFila(TListView* lista, int fila) { lista->SetItemIndex(fila); }
std::string TextoFila(const TListView* lista, int fila) { return lista->Items()[fila]->Caption(); }

namespace {

void AnadeHijos(TTreeView* arbol, TTreeNode* padre, const NodoResumen& nodo) {
  // Depth first: each child is added under its parent's node before its own children, so the tree
  // keeps the order of Hijos at every level.
  for (const NodoResumen& hijo : nodo.Hijos)
    AnadeHijos(arbol, arbol->Items().AddChild(padre, hijo.Texto), hijo);
}

}  // namespace

void LlenaArbol(TTreeView* arbol, const NodoResumen& raiz) {
  arbol->Items().Clear();
  TTreeNode* nodo = arbol->Items().AddChild(nullptr, raiz.Texto);
  AnadeHijos(arbol, nodo, raiz);
  if (nodo->HasChildren()) arbol->FullExpand();
}
