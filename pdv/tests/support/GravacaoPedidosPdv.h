#pragma once

#include "pdv/GravaPedido.h"
#include "pdv/PedidoBalcao.h"
#include "pdv/tests/support/BasePedidosPdv.h"
#include "pdv/tests/support/GravaPdv.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

// The counter's order database (BasePedidosPdv) with the products, items and orders that the tests
// of saving, cancelling and billing an order build.
namespace teste {

class GravacaoPedidosPdv : public BasePedidosPdv
{
protected:
    // A product's register row alone, with no stock row.
    void cadastroProduto(const char *cod, const char *tipo = "P")
    {
        exec(S("UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA, MULTDIVIDE, "
               "FATORCONVERSAO, GRADE, ATIVO, TIPOPROD) VALUES (:P, :P, 'UN', 'UN', 'M', 1, 0, 'S', :T) "
               "MATCHING (CODPROD)"),
             {{S("P"), QString::fromLatin1(cod)}, {S("T"), QString::fromLatin1(tipo)}});
    }
    // A product with its stock row in branch `filial`, grid 0000.
    void produto(const char *cod, const char *tipo = "P", const char *filial = "01",
                 const char *estoque = "0")
    {
        cadastroProduto(cod, tipo);
        exec(S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES (:P, :F, '0000', :E)"),
             {{S("P"), QString::fromLatin1(cod)},
              {S("F"), QString::fromLatin1(filial)},
              {S("E"), D(estoque)}});
    }

    static pdv::ItemPedido itemPedido(const char *cod, const char *qtd, const char *preco = "10")
    {
        pdv::ItemPedido i;
        i.codProd = QString::fromLatin1(cod);
        i.codGrade = S("0000");
        i.unidade = S("UN");
        i.quantidade = D(qtd);
        i.precoUnit = D(preco);
        i.tipoPreco = S("1");
        return i;
    }

    // A new order of seller 0001 on the working date, with blank remarks and no items.
    static pdv::PedidoBalcao novo(const char *numero = "500", const char *cliente = "00000007",
                                  const char *oper = "001")
    {
        pdv::PedidoBalcao p;
        p.cabecalho.codPedido = QString::fromLatin1(numero);
        p.cabecalho.codCliente = QString::fromLatin1(cliente);
        p.cabecalho.codOper = QString::fromLatin1(oper);
        p.cabecalho.codVendedor = S("0001");
        p.cabecalho.dataPedido = QDate(2026, 3, 10);
        p.cabecalho.observacoes = {{}, {}, {}};
        return p;
    }

    QString grava(const pdv::PedidoBalcao &p, pdv::GravacaoPedido g = {})
    {
        return gravaPdv(*cx, sessao, p, g);
    }
    QStringList linhas(const char *sql) { return linhasTexto(*cx, QString::fromUtf8(sql)); }
};

} // namespace teste
