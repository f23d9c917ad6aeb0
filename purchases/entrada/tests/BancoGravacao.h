#pragma once

// The database of the save's tests: branch 01, supplier 000012, the purchase operation 901 (stock moved,
// no payables) and 902 (payables), product 000100 without grades and 000200 with three grades.
#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/PortasGravacao.h"
#include "shell/texto/Funcoes.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <memory>

namespace teste {

inline void preparaBancoGravacao(db::Conexao &c)
{
    const auto x = [&](const char *sql) { c.executar(S(sql)); };
    x("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'SP') MATCHING (CODEMPRESA)");
    x("INSERT INTO FORNECE (CODFORNEC, NOME, ESTADO, ATIVO) VALUES ('000012', 'FORNECEDOR 12', 'SP', 'S')");
    x("INSERT INTO FORNECE (CODFORNEC, NOME, ESTADO, ATIVO) VALUES ('000013', 'FORNECEDOR 13', 'SP', 'S')");
    x("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, ATUALEST, GERAPAGAR) VALUES ('901', '9', "
      "'S', 'COMPRA', 'S', 'N')");
    x("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, ATUALEST, GERAPAGAR) VALUES ('902', '9', "
      "'S', 'COMPRA A PRAZO', 'S', 'S')");
    x("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, ATUALEST, GERAPAGAR) VALUES ('903', '9', "
      "'S', 'SEM ESTOQUE', 'N', 'N')");
    x("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE) VALUES ('000100', 'PARAFUSO', 'UN', 0)");
    x("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE) VALUES ('000200', 'CAMISA', 'UN', 1)");
    x("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) VALUES ('000100', '01', "
      "'0000', 0, 0)");
    for (const char *g : {"0001", "0002", "0003"})
        c.executar(S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) VALUES "
                     "('000200', '01', :G, 0, 0)"),
                   {{S("G"), S(g)}});
}

// The entry of invoice `numero` of supplier 000012 in `modo`, its header keyed.
inline std::unique_ptr<compras::EntradaProdutos> entradaGravacao(const shell::Sessao &sessao,
                                                                 shell::ModoTela modo, const char *numero,
                                                                 const char *codOper = "901")
{
    compras::ParametrosEntradaProdutos p;
    for (const char *cod : {"901", "902", "903"}) {
        compras::OperacaoEntrada op;
        op.colunas = {{S("CODOPER"), S(cod)},
                      {S("GERALIVROS"), S("1")},
                      {S("GERALIVROIPI"), S("2")},
                      {S("ATUALEST"), QString::fromLatin1(cod) == u"903" ? S("N") : S("S")},
                      {S("GERAPAGAR"), QString::fromLatin1(cod) == u"902" ? S("S") : S("N")}};
        p.operacoes.push_back(op);
    }
    p.periodoFiscal = {true, QDate(2026, 3, 1), QDate(2026, 3, 31)};
    auto e = std::make_unique<compras::EntradaProdutos>(sessao, p, S("3"));
    e->PHabilitaOpcao();
    e->modoCab = modo;
    e->PCamposEnabled(compras::ParteCampos::Cabecalho);
    e->defineTexto(S("CodOper"), S(codOper));
    e->defineTexto(S("CodFornec"), S("000012"));
    e->defineTexto(S("NumeroNf"), S(numero));
    e->defineTexto(S("Serie"), S("1"));
    e->defineTexto(S("ModeloNF"), S("55"));
    e->defineTexto(S("Dt_Emissao"), S("10/03/2026"));
    e->defineTexto(S("Dt_Entrada"), S("15/03/2026"));
    e->defineTexto(S("TotalNf"), S("1.000,00"));
    e->defineTexto(S("CCFOP"), S("1102/    "));
    e->defineTexto(S("CCFOP2"), S("    /    "));
    return e;
}

inline shell::Sessao sessaoGravacao()
{
    shell::Sessao s;
    s.CodEmpresaAtual = S("01");
    s.UsuarioAtual = S("JOANA");
    s.DataMovAtual = S("15/03/2026");
    s.AnoBase = 50;
    return s;
}

} // namespace teste

namespace teste {

// The cost formula as its area will give it: the unit price net of its discount.
class CustoFalso : public compras::ICustoEntrada
{
public:
    Decimal FPrecoCusto(db::Conexao &, const compras::EntradaProdutos &e, const db::Linha &) override
    {
        ++chamadas;
        return shell::FValorDigitado(e.texto(S("PrecoNf"))) - shell::FValorDigitado(e.texto(S("DescVlr")));
    }
    void PAtualizaCustoMvGeral(db::Conexao &, const shell::Sessao &, const compras::EntradaProdutos &,
                               const compras::ChaveEntrada &) override
    {
        ++atualizacoes;
    }
    int chamadas = 0, atualizacoes = 0;
};

// The item of `codProd` keyed on the items page: its grades "grade#quantity" (none: no grades), price and
// discount as typed.
inline void digitaItem(compras::EntradaProdutos &e, const char *codProd, const char *quantidade,
                       const char *preco, const QStringList &grades = {}, const char *desconto = "0")
{
    e.defineTexto(S("CodProd"), S(codProd));
    e.defineTexto(S("Quantidade"), S(quantidade));
    e.defineTexto(S("UnidEnt"), S("UN"));
    e.defineTexto(S("PrecoNf"), S(preco));
    e.defineTexto(S("DescVlr"), S(desconto));
    e.defineTexto(S("TipoFisc"), S("1"));
    e.campo(S("btGrade")).habilitado = !grades.isEmpty();
    e.ListaGrades = grades;
}

} // namespace teste
