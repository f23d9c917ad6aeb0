#pragma once

#include "clients/ListasClientes.h"

class QPagedPaintDevice;
class QWidget;

// The selection's printed client lists, drawn at their millimetre positions to the printer, its
// preview or a PDF.
namespace clientes {

// "Listagem de Clientes": A4, 2 mm margins, one client a page.
class TFFrmClie
{
public:
    explicit TFFrmClie(const ListaClientes &lista) : m_lista(lista) {}
    // Returns the pages drawn.
    int desenha(QPagedPaintDevice &dispositivo) const;
    void imprime(bool visualizar, QWidget *parent) const;

private:
    const ListaClientes &m_lista;
};

// "Relatório Parcial de Clientes": A4, 10 mm margins, one block a client.
class TFFrmRelParc
{
public:
    explicit TFFrmRelParc(const ListaClientes &lista) : m_lista(lista) {}
    int desenha(QPagedPaintDevice &dispositivo) const;
    void imprime(bool visualizar, QWidget *parent) const;

private:
    const ListaClientes &m_lista;
};

} // namespace clientes
