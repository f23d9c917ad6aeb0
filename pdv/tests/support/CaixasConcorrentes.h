#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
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

} // namespace teste
