#pragma once

#include "pdv/tests/support/BancoPdv.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <memory>

// The counter's test database (BancoPdv) with client 00000007 ANA and seller 0001 BETO, and
// helpers that write orders, items and cash openings.
namespace teste {

inline db::Valor ouNulo(const QString &texto)
{
    db::Valor v;
    if (!texto.isEmpty())
        v = texto;
    return v;
}

class BasePedidosPdv : public BancoPdv
{
protected:
    void SetUp() override
    {
        BancoPdv::SetUp();
        exec("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'ANA')");
        exec("INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'BETO')");
    }

    void pedido(const char *numero, const char *faturado, const QString &pedidoVenda, const QString &cupom,
                const char *data, const QString &cliente, const char *filial = "01")
    {
        cx->executar(
            S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO, CODPEDIDOVENDA, NUMCUPOM, "
              "DATAPEDIDO, CODCLIENTE, CODVENDEDOR, DESCONTOPERC, DESCONTOVLR) VALUES (:F, '55', :P, :FAT, "
              ":PV, :CUPOM, :D, :CLI, '0001', 10, 0)"),
            {{S("F"), QString::fromLatin1(filial)},
             {S("P"), QString::fromLatin1(numero)},
             {S("FAT"), QString::fromLatin1(faturado)},
             {S("PV"), ouNulo(pedidoVenda)},
             {S("CUPOM"), ouNulo(cupom)},
             {S("D"), QDate::fromString(QString::fromLatin1(data), Qt::ISODate)},
             {S("CLI"), ouNulo(cliente)}});
    }
    void item(const char *numero, const char *produto, const char *qtd, const char *preco,
              const char *grade = "0000")
    {
        cx->executar(
            S("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
              "QUANTIDADE, PRECOUNIT) VALUES ('01', '55', :P, '00000007', :PR, :G, :Q, :PU)"),
            {{S("P"), QString::fromLatin1(numero)},
             {S("PR"), QString::fromLatin1(produto)},
             {S("G"), QString::fromLatin1(grade)},
             {S("Q"), D(qtd)},
             {S("PU"), D(preco)}});
    }
    void caixa(const char *usuario, const char *data, const char *hora, bool fechado = false)
    {
        db::Valor fecha;
        if (fechado)
            fecha = QDate(2026, 3, 10);
        cx->executar(
            S("INSERT INTO ABERTURACAIXA (CODEMPRESA, USUARIO, DT_ABERTURA, HR_ABERTURA, DT_FECHA) VALUES "
              "('01', :U, :D, :H, :F)"),
            {{S("U"), QString::fromLatin1(usuario)},
             {S("D"), QDate::fromString(QString::fromLatin1(data), Qt::ISODate)},
             {S("H"), QString::fromLatin1(hora)},
             {S("F"), fecha}});
    }
    std::int64_t conta(const char *sql)
    {
        return cx->consultar(QString::fromUtf8(sql)).primeira().inteiro(u"N");
    }
};

} // namespace teste
