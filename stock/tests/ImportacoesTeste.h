#pragma once

// A small shop for the import tests. Branches "01" (current) and "02"; clients 00000015 "JOAO"
// and 00000016 "BLOQUEADO" (blocked); products 000001 "PARAFUSO" (stock 5), 000002 "PORCA" (10),
// 000003 "ARRUELA" (7), kit 000010 "KIT FIXACAO" (2 x 000002 + 1 x 000003), 000020 "CELULAR"
// with serial control; payment terms 001 cash and 002 instalments. The movement date 15/06/2026.
#include "shell/db/Conexao.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Recusa.h"
#include "tests/support/BancoTeste.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace teste {

class LojaImportacoes
{
public:
    LojaImportacoes() : conexao(banco.conectar())
    {
        // The dialogs read the program-wide state; the models take sessao().
        auto &g = shell::globais();
        g.CodEmpresaAtual = sessao().CodEmpresaAtual;
        g.DataMovAtual = sessao().DataMovAtual;
        db::Conexao &c = *conexao;
        // One row per parameter table, every setting off.
        const char *parametros[][2] = {{"PARAFAT", "MASCQUANT"},
                                       {"PARATLM", "USUARIOSF11"},
                                       {"PARANF", "PERMITEORCNFPDV"},
                                       {"PARAPDV", "VALIDAITENSORCAMENTO"},
                                       {"PARAORC", "PRECOKIT"}};
        for (const auto &p : parametros)
            c.executar(QStringLiteral("INSERT INTO %1 (%2) SELECT CAST(NULL AS VARCHAR(1)) FROM RDB$DATABASE "
                                      "WHERE NOT EXISTS (SELECT 1 FROM %1)")
                           .arg(QLatin1String(p[0]), QLatin1String(p[1])));
        parametro("PARAFAT", "MASCQUANT", QStringLiteral("###,##0.00"));
        sql("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'MATRIZ') MATCHING "
            "(CODEMPRESA)");
        sql("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'FILIAL') MATCHING "
            "(CODEMPRESA)");
        sql("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000015', 'JOAO')");
        sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, CLIBLOQUEADO) VALUES ('00000016', 'BLOQUEADO', 'S')");
        sql("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, TIPOVENDA) VALUES ('001', 'A VISTA', 0)");
        sql("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, TIPOVENDA) VALUES ('002', '30 DIAS', 1)");
        produto("000001", "PARAFUSO", 5);
        produto("000002", "PORCA", 10);
        produto("000003", "ARRUELA", 7);
        produto("000010", "KIT FIXACAO", -1);
        produto("000020", "CELULAR", 9, "S");
        sql("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000010', '000002', 2)");
        sql("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000010', '000003', 1)");
    }

    // The texts of what a model said, in order.
    static QStringList ditos(const std::vector<shell::Aviso> &mensagens)
    {
        QStringList r;
        for (const shell::Aviso &a : mensagens)
            r << a.texto;
        return r;
    }
    // Branch 01 on 15/06/2026.
    static shell::Sessao sessao()
    {
        shell::Sessao s;
        s.CodEmpresaAtual = QStringLiteral("01");
        s.DataMovAtual = QStringLiteral("15/06/2026");
        return s;
    }

    void sql(const char *texto) { conexao->executar(QString::fromUtf8(texto)); }

    void parametro(const char *tabela, const char *coluna, const QString &valor)
    {
        conexao->executar(
            QStringLiteral("UPDATE %1 SET %2 = :V").arg(QLatin1String(tabela), QLatin1String(coluna)),
            {{QStringLiteral("V"), valor}});
    }

    // estoque < 0: no stock row.
    void produto(const char *cod, const char *desc, int estoque, const char *serie = "N")
    {
        conexao->executar(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE, PRECO, TIPOPROD) "
                           "VALUES (:C, :D, :S, 10, 'P')"),
            {{QStringLiteral("C"), QLatin1String(cod)},
             {QStringLiteral("D"), QLatin1String(desc)},
             {QStringLiteral("S"), QLatin1String(serie)}});
        if (estoque >= 0)
            conexao->executar(
                QStringLiteral("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE, "
                               "QUANTBLOQUEADA, PRECOCUSTO) VALUES ('01', :C, '0000', :E, 0, 1)"),
                {{QStringLiteral("C"), QLatin1String(cod)}, {QStringLiteral("E"), std::int64_t(estoque)}});
    }

    void orcamento(const char *codOrc, const QDate &data, const char *cliente = "00000015",
                   const char *empresa = "01")
    {
        conexao->executar(
            QStringLiteral("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, DATAORCAMENTO, "
                           "TOTALORCAMENTO, CODPRAZO, CONTATO) VALUES (:E, :O, :C, :D, 100, '001', "
                           "'BALCAO')"),
            {{QStringLiteral("E"), QLatin1String(empresa)},
             {QStringLiteral("O"), QLatin1String(codOrc)},
             {QStringLiteral("C"), QLatin1String(cliente)},
             {QStringLiteral("D"), data}});
    }

    void item(const char *codOrc, int ordem, const char *codProd, const char *quantidade, const char *preco,
              const char *grade = "0000", const char *empresa = "01")
    {
        conexao->executar(
            QStringLiteral("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, ORDEM, "
                           "QUANTIDADE, PRECOUNIT, DESCONTOVLR) VALUES (:E, :O, :P, :G, :N, :Q, :U, 0)"),
            {{QStringLiteral("E"), QLatin1String(empresa)},
             {QStringLiteral("O"), QLatin1String(codOrc)},
             {QStringLiteral("P"), QLatin1String(codProd)},
             {QStringLiteral("G"), QLatin1String(grade)},
             {QStringLiteral("N"), std::int64_t(ordem)},
             {QStringLiteral("Q"), Decimal::doTexto(QString::fromLatin1(quantidade))},
             {QStringLiteral("U"), Decimal::doTexto(QString::fromLatin1(preco))}});
    }

    BancoTeste banco;
    std::unique_ptr<db::Conexao> conexao;
};

} // namespace teste
