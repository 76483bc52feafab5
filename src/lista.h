// The singly linked list of decimal values, its created flag, and the list
// operations. Each operation writes its own result or refusal to the console
// and returns nothing.
//
// The first node is the Fondo end of the list, the last node its Testa end;
// positions count from 1 at the first node.
#pragma once

struct nodo {
    float elem;
    nodo *pnext;
};
using NODO = nodo;

// 1 once the list has been created, 0 when there is none.
extern int ceLista;

// Starts a new, empty list and marks it created.
void creaLista(NODO **pprec);

// Adds `elem` as the new first node.
void insertNodoFondo(NODO **pprec, float elem);

// Adds `elem` as the new last node.
void insertNodoTesta(NODO **pprec, float elem);

// Adds `elem` at position `pos`, strictly inside the list.
void insertNodoPos(NODO *prec, int pos, float elem);

// Takes the first node away, showing its value.
void prelevaNodoFondo(NODO **pprec);

// Takes the last node away, showing its value when another node remains.
void prelevaNodoTesta(NODO **pprec);

// Takes away the node at position `pos`, strictly inside the list.
void prelevaNodoPos(NODO *prec, int pos);

// Shows the list from its first node to its last.
void stampaLista(NODO *prec);

// Frees every node and marks the list as not created; an empty list is
// refused and stays created. The caller's handle is left as it was.
void deallocaLista(NODO *prec);
