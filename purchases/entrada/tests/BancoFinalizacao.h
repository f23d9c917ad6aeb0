#pragma once

// The finalisation's database: the save's (BancoGravacao.h) with the cost and sale-price formulas, the margin
// of product 000100 (50 % on price 1, none on price 2), a chart of three accounts (stock 10, supplier 20 and
// freight 30), the accounting of operation 901 and the branch's open accounting period of March 2026.
#include "purchases/entrada/ConfirmacaoItem.h"
#include "purchases/entrada/CustoEntrada.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/tests/BancoGravacao.h"
#include "shell/financeiro/Auditoria.h"

#include <gtest/gtest.h>

namespace teste {

inline void preparaBancoFinalizacao(db::Conexao &c)
{
    preparaBancoGravacao(c);
    const auto x = [&](const char *sql) { c.executar(S(sql)); };
    x("UPDATE PRODUTO SET LUCRO = 50, LUCRO2 = 0, LUCRO3 = 20, LUCRO4 = 10, PRECO = 1, PRECO2 = 2, PRECO3 = "
      "3, "
      "PRECO4 = 4");
    x("UPDATE FILIAIS SET LANCINICIO = '2026-03-01', LANCFIM = '2026-03-31' WHERE CODEMPRESA = '01'");
    x("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO, LANCINICIO, LANCFIM) VALUES ('02', 'SP', "
      "'2026-03-01', "
      "'2026-03-31') MATCHING (CODEMPRESA)");
    for (const auto &[redu, anal, nat] :
         {std::tuple{10, "1.1.03.001", "D"}, std::tuple{20, "2.1.01.001", "C"},
          std::tuple{30, "3.1.01.001", "D"}})
        c.executar(
            S("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, ANALSINT, NATSALDO, NATLANCAMENTOS) VALUES (:R, "
              ":A, 'A', :N, 'I')"),
            {{S("R"), qint64(redu)}, {S("A"), S(anal)}, {S("N"), S(nat)}});
    for (const auto &[codigo, redu] : {std::pair{"ESTOQUE", 10}, std::pair{"FORNEC", 20}})
        c.executar(
            S("INSERT INTO INTCONTACTI (CODCONTA, CODEMPRESA, TIPOCODCONTA, CONTAREDU) VALUES (:C, '01', "
              "'CR', :R)"),
            {{S("C"), S(codigo)}, {S("R"), qint64(redu)}});
    x("INSERT INTO HISTCTB (CODIGOHIS, DESCRICAO) VALUES ('00001', 'NF *NUMERO DE *FORNEC.')");
    x("UPDATE FORNECE SET CTCTBRED = 20 WHERE CODFORNEC = '000012'");
    x("INSERT INTO INTCONTABILC (CODEMPRESA, CODOPER, FORM, TPCONTABPOSTERIOR) VALUES ('01', '901', "
      "'TFEntProd', "
      "'1')");
}

// One integration line of operation 901.
inline void linhaContabil(db::Conexao &c, const char *formula, const char *empresaCtb = "",
                          const char *debito = "ESTOQUE")
{
    c.executar(S("INSERT INTO INTCONTABILI (CODEMPRESA, CODOPER, FORM, DEBITO, CREDITO, CODIGOHIS, FORMULA, "
                 "FORMULAHISTPD1, FORMULAHISTPD2, CODEMPRESAINTCTB) VALUES ('01', '901', 'TFEntProd', :D, "
                 "'FORNEC', '1', :F, 'TAB_NFENTRC.NUMERONF', 'TAB_FORNECE.NOME', :EC)"),
               {{S("D"), S(debito)}, {S("F"), S(formula)}, {S("EC"), S(empresaCtb)}});
}

// The payables as their area will write them: one title of the entry's total, and a count of the calls.
class PagarFalso : public compras::IPagarEntrada
{
public:
    void PGeraContasPagarEntrada(db::Conexao &c, const shell::Sessao &, const compras::EntradaProdutos &,
                                 const compras::ChaveEntrada &k, const shell::Respostas &) override
    {
        ++chamadas;
        c.executar(
            S("INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, VALORDOCTO, "
              "SITUACAO) SELECT CODEMPRESA, 'NF', NUMERONF, CODFORNEC, NUMORD, TOTALNF, '1' FROM NFENTRC "
              "WHERE CODEMPRESA = :E AND CODFORNEC = :F AND NUMERONF = :N"),
            {{S("E"), k.codEmpresa}, {S("F"), k.codFornec}, {S("N"), k.numeroNf}});
    }
    bool FPagarLiquidado(db::Conexao &, const compras::ChaveEntrada &) override { return false; }
    void PExcluiPagarEntrada(db::Conexao &, const shell::Sessao &, const compras::ChaveEntrada &) override {}
    int chamadas = 0;
};

// The entry `numero` of operation 901 (no book step, accounting on) saved with its items through the items'
// Ok: 10 of 000100 at 20.00 less 1.00, and 000200 in three grades at 8.00. Formulas: cost the net stock-unit
// price; suggestion the cost plus the price's margin; the prices written at once.
inline std::unique_ptr<compras::EntradaProdutos> entradaParaFinalizar(db::Conexao &c, const shell::Sessao &s,
                                                                      compras::PortasGravacao &portas,
                                                                      const char *numero = "500",
                                                                      const char *total = "250,00")
{
    auto e = entradaGravacao(s, shell::ModoTela::Inclusao, numero);
    for (compras::OperacaoEntrada &op : e->parametros().operacoes) {
        op.colunas[S("GERALIVROS")] = S("2");
        op.colunas[S("GERACTB")] = S("S");
    }
    e->parametros().formulaPC = S("MF_PRECONF - MF_DESCVLR");
    e->parametros().formulaPV = S("MF_PRECOCUSTO * (1 + MF_LUCRO / 100)");
    e->parametros().atualizarPV = S("1");
    e->defineTexto(S("TotalNf"), S(total));
    compras::RespostasGravacao r;
    const shell::Recusa g = compras::FGravaCabecalhoEntrada(c, *e, r, portas);
    EXPECT_TRUE(g.aceita()) << g.texto.toStdString();
    compras::ConfirmacaoItem conf{[] { return shell::Recusa{}; }, {}, {}};
    r.alteracaoLiberada = true;
    digitaItem(*e, "000100", "10", "20,00", {}, "1,00");
    EXPECT_TRUE(compras::BtOkItensClick(c, *e, conf, r, portas).aceita());
    e->modoItem = shell::ModoTela::Inclusao;
    digitaItem(*e, "000200", "5", "8,00", {S("0001#1"), S("0002#2"), S("0003#2")});
    const shell::Recusa i = compras::BtOkItensClick(c, *e, conf, r, portas);
    EXPECT_TRUE(i.aceita()) << i.texto.toStdString();
    e->modoItem = shell::ModoTela::Nenhum;
    e->campo(S("BtOkItens")).habilitado = false;
    return e;
}

} // namespace teste
