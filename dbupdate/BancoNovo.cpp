#include "dbupdate/BancoNovo.h"

#include "shell/db/Conexao.h"
#include "shell/financeiro/Caixa.h"

#include <QDate>

namespace dbupdate {

namespace {

// The single row of a parameter table takes `valor` in `coluna` when it is blank; a table without its
// row gets one.
void preencheParametro(db::Conexao &conexao, const QString &tabela, const QString &coluna,
                       const QString &valor)
{
    const db::ListaParametros p = {{QStringLiteral("V"), valor}};
    const bool temLinha = conexao.consultar(QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(tabela))
                              .primeira()
                              .inteiro(u"N") > 0;
    if (!temLinha) {
        conexao.executar(QStringLiteral("INSERT INTO %1 (%2) VALUES (:V)").arg(tabela, coluna), p);
        return;
    }
    conexao.executar(
        QStringLiteral("UPDATE %1 SET %2 = :V WHERE %2 IS NULL OR TRIM(%2) = ''").arg(tabela, coluna), p);
}

} // namespace

void PValoresBancoNovo(db::Conexao &conexao)
{
    struct Tipo
    {
        const char *tabela, *coluna, *tipo, *descricao;
    };
    const Tipo tipos[] = {{"PARAFAT", "TIPODOCTONF", "NF", "NOTA FISCAL"},
                          {"PARAFAT", "TIPODOCTOPED", "PD", "PEDIDO"},
                          {"PARANF", "TIPODOCTONFS", "NS", "NOTA FISCAL DE SERVIÇO"}};
    db::Transacao t(conexao);
    for (const Tipo &x : tipos) {
        const QString tipo = QString::fromLatin1(x.tipo);
        preencheParametro(conexao, QString::fromLatin1(x.tabela), QString::fromLatin1(x.coluna), tipo);
        if (conexao
                .consultar(QStringLiteral("SELECT 1 FROM TIPODOC WHERE TIPODOCTO = :T"),
                           {{QStringLiteral("T"), tipo}})
                .vazio())
            conexao.executar(
                QStringLiteral("INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES (:T, :D)"),
                {{QStringLiteral("T"), tipo}, {QStringLiteral("D"), QString::fromUtf8(x.descricao)}});
    }
    // The seeded head office can take cash on the first day, and its first invoice is numbered without
    // the missing-numbering error that sends the clerk to the support.
    for (const db::Linha &l : conexao.consultar(QStringLiteral("SELECT CODEMPRESA FROM FILIAIS"))) {
        const QString filial = l.texto(u"CODEMPRESA");
        shell::PIniciaSaldoCaixa(conexao, filial, QDate::currentDate());
        conexao.executar(
            QStringLiteral("INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFD, NUMNFA) SELECT :PCODEMPRESA, "
                           "0, 0, 0 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM NUMERNF WHERE "
                           "CODEMPRESA = :PEMPRESA)"),
            {{QStringLiteral("PCODEMPRESA"), filial}, {QStringLiteral("PEMPRESA"), filial}});
    }
    t.confirmar();
}

} // namespace dbupdate
