#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"
#include "tests/support/Valores.h"

// What the tests of several counters working at once share: each child's session and the rows of
// the counter every child sells from.
namespace teste {

// Branch 01, user JOAO, working date 10/03/2026, as BancoPdv's session.
inline shell::Sessao sessaoDoFilho()
{
    shell::Sessao s;
    s.CodEmpresaAtual = S("01");
    s.UsuarioAtual = S("JOAO");
    s.DataMovAtual = S("10/03/2026");
    s.CodSistema = S("PST");
    s.AnoBase = 50;
    return s;
}

// The user JOAO, client 00000007 ANA and seller 0001 BETO.
inline void preparaBalcao(db::Conexao &c)
{
    c.executar(S("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('JOAO', 'JOAO')"));
    c.executar(S("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'ANA')"));
    c.executar(S("INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'BETO')"));
}

// A column of a single-row parameter table.
inline void parametro(db::Conexao &c, const char *tabela, const char *coluna, const char *valor)
{
    if (c.executar(S("UPDATE %1 SET %2 = :V").arg(QLatin1String(tabela), QLatin1String(coluna)),
                   {{S("V"), QString::fromLatin1(valor)}}) == 0)
        c.executar(S("INSERT INTO %1 (%2) VALUES (:V)").arg(QLatin1String(tabela), QLatin1String(coluna)),
                   {{S("V"), QString::fromLatin1(valor)}});
}

// The three products every child sells, each child in its own order of items so that the stock
// writes cross unless the save locks them in one order.
inline const char *const kProdutosBalcao[] = {"000010", "000011", "000012"};
inline int produtoDoItem(int filho, int pedido, int item)
{
    return (filho + pedido + item) % 3;
}
inline Decimal quantidadeDoItem(int filho, int pedido, int item)
{
    return Decimal((filho * 7 + pedido * 3 + item) % 5 + 1);
}

// The three products with an empty grade 0000 in branch 01.
inline void preparaProdutos(db::Conexao &c)
{
    for (const char *p : kProdutosBalcao) {
        c.executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA, MULTDIVIDE, "
              "FATORCONVERSAO, GRADE, ATIVO, TIPOPROD) VALUES (:P, :P, 'UN', 'UN', 'M', 1, 0, 'S', 'P')"),
            {{S("P"), QString::fromLatin1(p)}});
        c.executar(
            S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES (:P, '01', '0000', 0)"),
            {{S("P"), QString::fromLatin1(p)}});
    }
}

// Branch 01's cash: a balance at the start of the year and March 2026 open.
inline void preparaCaixa(db::Conexao &c)
{
    c.executar(S("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', '2026-01-01', 0)"));
    c.executar(
        S("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-03-01', '2026-03-31')"));
}

// The cash payment term 000.
inline void preparaPrazoAVista(db::Conexao &c)
{
    c.executar(S("UPDATE OR INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('000', 'A "
                 "VISTA', 0, 0) MATCHING (CODPRAZO)"));
}

} // namespace teste
