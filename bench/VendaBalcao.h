#pragma once

// What the counter sale benchmarks share: 1,000 products priced 10 with a large stock in branch 01,
// the user, client and seller of the sale, and its session.
#include "bench/BancoGerado.h"
#include "pdv/NumeracaoPedido.h"
#include "shell/nucleo/Sessao.h"

namespace bancada {

inline const char *const kGeraProdutosBalcao =
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1000) DO BEGIN "
    "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA, MULTDIVIDE, FATORCONVERSAO, GRADE, "
    "ATIVO, TIPOPROD, PRECO) VALUES (LPAD(:I, 6, '0'), 'PRODUTO ' || :I, 'UN', 'UN', 'M', 1, 0, 'S', 'P', "
    "10); "
    "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES (LPAD(:I, 6, '0'), '01', '0000', "
    "1000000); I = I + 1; END END";

// The products, user JOAO, client 00000007 ANA and seller 0001 BETO.
inline void preparaBalcao(db::Conexao &c)
{
    c.executarDireto(QString::fromLatin1(kGeraProdutosBalcao));
    c.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('JOAO', 'JOAO')"));
    c.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'ANA')"));
    c.executar(QStringLiteral("INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'BETO')"));
}

// A column of a single-row parameter table.
inline void parametroBalcao(db::Conexao &c, const char *tabela, const char *coluna, const char *valor = "S")
{
    const QString t = QString::fromLatin1(tabela), k = QString::fromLatin1(coluna);
    if (c.executar(QStringLiteral("UPDATE %1 SET %2 = :V").arg(t, k),
                   {{QStringLiteral("V"), QString::fromLatin1(valor)}}) == 0)
        c.executar(QStringLiteral("INSERT INTO %1 (%2) VALUES (:V)").arg(t, k),
                   {{QStringLiteral("V"), QString::fromLatin1(valor)}});
}

// The benchmark's own connection to its generated base, with the branch's order numbering ready.
inline void conectaBalcao(db::Conexao &c, const db::Conexao::Parametros &banco)
{
    if (!c.conectado()) {
        c.conectar(banco);
        pdv::PGaranteNPDV(c, QStringLiteral("01"));
    }
}

// Branch 01, user JOAO, working date 10/03/2026.
inline shell::Sessao sessaoBalcao()
{
    shell::Sessao s;
    s.CodEmpresaAtual = QStringLiteral("01");
    s.UsuarioAtual = QStringLiteral("JOAO");
    s.DataMovAtual = QStringLiteral("10/03/2026");
    s.CodSistema = QStringLiteral("PST");
    s.AnoBase = 50;
    return s;
}

} // namespace bancada
