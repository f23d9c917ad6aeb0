#pragma once

#include "pdv/NumeracaoPedido.h"
#include "pdv/encerramento/ServicoEncerramento.h"
#include "pdv/tests/support/CaixasConcorrentes.h"
#include "pdv/tests/support/GravacaoPedidosPdv.h"
#include "tests/support/Valores.h"

#include <QDate>

// The rows and the order that the closing's database tests share, for a fixture or for a child
// process's connection.
namespace teste {

// A sale operation (kind 2), active, with its stock, receivables and cash flags.
inline void operacaoVenda(db::Conexao &c, const char *codigo, const char *descricao, const char *atualEst,
                          const char *geraRec, const char *intCxa)
{
    c.executar(S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, GERAREC, INTCXA) "
                 "VALUES (:O, :D, '2', 'S', :E, :R, :C)"),
               {{S("O"), QString::fromLatin1(codigo)},
                {S("D"), QString::fromLatin1(descricao)},
                {S("E"), QString::fromLatin1(atualEst)},
                {S("R"), QString::fromLatin1(geraRec)},
                {S("C"), QString::fromLatin1(intCxa)}});
}

// The order to close: client 00000007 ANA, seller 0001, 10/03/2026, blank remarks; no items.
inline pdv::PedidoAEncerrar pedidoAEncerrar(const char *oper)
{
    pdv::PedidoAEncerrar p;
    pdv::CabecalhoPedido &h = p.pedido.cabecalho;
    h.codCliente = S("00000007");
    h.nomeCliente = S("ANA");
    h.codOper = QString::fromLatin1(oper);
    h.codVendedor = S("0001");
    h.dataPedido = QDate(2026, 3, 10);
    h.observacoes = {{}, {}, {}};
    return p;
}

// A credit of client 00000007 (a "C" row of document kind 99), `aproveitado` of it already used.
inline void creditoCliente(db::Conexao &c, const char *filial, const char *documento, const QDate &data,
                           const Decimal &valor, const Decimal &aproveitado = Decimal())
{
    c.executar(
        S("INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
          "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO, VALORAPROVEITADO) VALUES "
          "(:F, '99', :D, '00000007', 'C', '0', '00000000', :DT, :V, :A)"),
        {{S("F"), QString::fromLatin1(filial)},
         {S("D"), QString::fromLatin1(documento)},
         {S("DT"), data},
         {S("V"), valor},
         {S("A"), aproveitado}});
}

// The credit tests' base: operation 001 moving neither stock nor receivables, branch 01's cash,
// credits in use, the number given at the save.
inline void preparaCreditos(db::Conexao &c)
{
    operacaoVenda(c, "001", "VENDA", "N", "N", "1");
    preparaCaixa(c);
    parametro(c, "PARAFAT", "NUMERARPDVAUTO", "S");
    parametro(c, "PARAFAT", "USARCREDITO", "S");
    pdv::PGaranteNPDV(c, S("01"));
}

// The closing service's database: products 000010 and 000011; operation 001 moves stock and books
// cash without receivables, 003 makes receivables; term 000 with no instalments; branch 01 with its
// cash balance started and the working date inside its cash period; the order moves stock when it
// is saved, takes its number at the save and books cash sales to account 1001.
class BaseEncerramento : public GravacaoPedidosPdv
{
protected:
    void SetUp() override
    {
        GravacaoPedidosPdv::SetUp();
        produto("000010");
        produto("000011");
        operacaoVenda(*cx, "001", "VENDA", "S", "N", "2");
        operacaoVenda(*cx, "003", "VENDA A PRAZO", "S", "S", "2");
        exec("UPDATE CONDPAG SET NUMPARCELAS = 0, PRAZO1 = 0 WHERE CODPRAZO = '000'");
        preparaCaixa(*cx);
        parametro("PARATLM", "BAIXAESTGRVPDV", "S");
        parametro("PARAFAT", "NUMERARPDVAUTO", "S");
        parametro("PARAFAT", "CTACXAVDVISTA", "1001");
        parametro("PARACAD", "USARLOG", "N");
        pdv::PGaranteNPDV(*cx, S("01"));
    }

    // 2 × 10.00 and 4 × 10.00: 60.00, on shift 02 of opening 000123.
    static pdv::PedidoAEncerrar pedido(const char *oper = "001")
    {
        pdv::PedidoAEncerrar p = pedidoAEncerrar(oper);
        p.pedido.itens = {itemPedido("000010", "2"), itemPedido("000011", "4")};
        p.pedido.totalGeral = D("60");
        p.turno = {S("000123"), S("02")};
        return p;
    }
};

} // namespace teste
