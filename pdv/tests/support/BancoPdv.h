#pragma once

#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <memory>

namespace teste {

// The counter's test database: branch "01", working date 10/03/2026, user JOAO, and the rows the
// order header reads, added by name so that each test says what it needs.
class BancoPdv : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.CodEmpresaAtual = S("01");
        sessao.UsuarioAtual = S("JOAO");
        sessao.DataMovAtual = S("10/03/2026");
        sessao.CodSistema = S("PST");
        sessao.AnoBase = 50;
        exec("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('JOAO', 'JOAO')");
    }

    void exec(const QString &sql, db::ListaParametros p = {}) { cx->executar(sql, p); }
    void exec(const char *sql) { cx->executar(QString::fromUtf8(sql)); }

    // A column of a single-row parameter table.
    void parametro(const char *tabela, const char *coluna, const QString &valor)
    {
        const QString t = QString::fromLatin1(tabela), c = QString::fromLatin1(coluna);
        if (cx->executar(S("UPDATE %1 SET %2 = :V").arg(t, c), {{S("V"), valor}}) == 0)
            cx->executar(S("INSERT INTO %1 (%2) VALUES (:V)").arg(t, c), {{S("V"), valor}});
    }
    void parametro(const char *tabela, const char *coluna, const char *valor)
    {
        parametro(tabela, coluna, QString::fromUtf8(valor));
    }
    void paramPdv(const char *coluna, const char *valor)
    {
        const QString c = QString::fromLatin1(coluna);
        if (cx->executar(S("UPDATE PARAMPDV SET %1 = :V WHERE CODEMPRESA = '01'").arg(c),
                         {{S("V"), QString::fromUtf8(valor)}}) == 0)
            cx->executar(S("INSERT INTO PARAMPDV (CODEMPRESA, %1) VALUES ('01', :V)").arg(c),
                         {{S("V"), QString::fromUtf8(valor)}});
    }

    void cliente(const char *codigo, const char *nome = "ANA", const char *ativo = "S")
    {
        exec(S("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES (:C, :N, :A)"),
             {{S("C"), QString::fromLatin1(codigo)},
              {S("N"), QString::fromUtf8(nome)},
              {S("A"), QString::fromLatin1(ativo)}});
    }
    // One column of a client.
    void doCliente(const char *codigo, const char *coluna, const db::Valor &valor)
    {
        exec(S("UPDATE CLIENTE SET %1 = :V WHERE CODCLIENTE = :C").arg(QString::fromLatin1(coluna)),
             {{S("V"), valor}, {S("C"), QString::fromLatin1(codigo)}});
    }
    // A seller of branch `filial` ("" for none) with an open shift on the working date unless told.
    void vendedor(const char *codigo, const char *filial = "01", bool turno = true, const char *ativo = "S")
    {
        db::Valor f;
        if (*filial)
            f = QString::fromLatin1(filial);
        exec(S("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, CODEMPRESA, COMISSAO) VALUES (:V, :N, :A, :F, "
               "3)"),
             {{S("V"), QString::fromLatin1(codigo)},
              {S("N"), S("VENDEDOR ") + QString::fromLatin1(codigo)},
              {S("A"), QString::fromLatin1(ativo)},
              {S("F"), f}});
        if (turno)
            exec(
                S("INSERT INTO MVTURNO (CODEMPRESA, DTMOVIMENTO, HRABERTURA, DTTERMINO, HRTERMINO, CODTURNO, "
                  "CODVENDEDOR, STATUS, CONTROLE) VALUES ('01', '2026-03-10', '00:00', '2026-03-10', "
                  "'23:59', "
                  "'01', :V, 'N', 1)"),
                {{S("V"), QString::fromLatin1(codigo)}});
    }
    void doVendedor(const char *codigo, const char *coluna, const db::Valor &valor)
    {
        exec(S("UPDATE VENDEND SET %1 = :V WHERE CODVENDEDOR = :C").arg(QString::fromLatin1(coluna)),
             {{S("V"), valor}, {S("C"), QString::fromLatin1(codigo)}});
    }
    // A payment term with its first instalment's days (0: cash).
    void prazo(const char *codigo, int dias = 0, const char *aumento = "0")
    {
        exec(S("UPDATE OR INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, PRAZO1, AUMENTOPRECO1) VALUES (:C, :C, "
               ":D, :A) "
               "MATCHING (CODPRAZO)"),
             {{S("C"), QString::fromLatin1(codigo)}, {S("D"), std::int64_t(dias)}, {S("A"), D(aumento)}});
    }
    void tipoVenda(const char *codigo, int usarPreco = 1, const char *aVista = "N", const char *desc = "0")
    {
        exec(S("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, USARPRECO, VENDAAVISTA, DESCPERC) VALUES (:C, "
               ":C, "
               ":U, :V, :D)"),
             {{S("C"), QString::fromLatin1(codigo)},
              {S("U"), std::int64_t(usarPreco)},
              {S("V"), QString::fromLatin1(aVista)},
              {S("D"), D(desc)}});
    }
    void operacao(const char *codigo, const char *tipo = "2", const char *ativo = "S")
    {
        exec(S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES (:C, 'VENDA', :T, :A)"),
             {{S("C"), QString::fromLatin1(codigo)},
              {S("T"), QString::fromLatin1(tipo)},
              {S("A"), QString::fromLatin1(ativo)}});
    }
    void doUsuario(const char *coluna, const char *valor)
    {
        exec(S("UPDATE CADUSUA SET %1 = :V WHERE USUARIO = 'JOAO'").arg(QString::fromLatin1(coluna)),
             {{S("V"), QString::fromUtf8(valor)}});
    }

    BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

} // namespace teste
