#include "SeriesTransferencia.h"

#include "shell/db/Transacoes.h"

#include <QDate>

namespace shell {

int PCopiaSeriesTransferencia(db::Conexao &conexao, const Sessao &sessao, const QString &codEmpresaOrigem,
                              const QString &pedido, const QString &cliente, const QString &documento,
                              const QString &fornecedor)
{
    exigeTransacao(conexao, QStringLiteral("PCopiaSeriesTransferencia"));
    const db::Resultado origem = conexao.consultar(
        QStringLiteral("SELECT NUMSERIE, CODPROD, PRECOCUSTO FROM CONTSER WHERE CODEMPRESA = :E AND "
                       "TIPOMOV = '51' AND DOCUMENTO = :D AND CODIGOAGENTE = :A AND MOVATUAL = 'S' "
                       "ORDER BY CODPROD, NUMSERIE"),
        {{QStringLiteral("E"), codEmpresaOrigem},
         {QStringLiteral("D"), pedido},
         {QStringLiteral("A"), cliente}});
    const QDate data = QDate::fromString(sessao.DataMovAtual, QStringLiteral("dd/MM/yyyy"));
    int feitas = 0;
    for (const db::Linha &s : origem) {
        conexao.executar(
            QStringLiteral(
                "INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                "SEQUENCIA, MOVATUAL, DT_MOVIMENTO, VALOR, PRECOCUSTO, ULTIMOMOV) VALUES (:NS, :P, :E, "
                "'01', :D, :A, 1, 'S', :DT, 0, :C, 1)"),
            {{QStringLiteral("NS"), s.texto(u"NUMSERIE")},
             {QStringLiteral("P"), s.texto(u"CODPROD")},
             {QStringLiteral("E"), sessao.CodEmpresaAtual},
             {QStringLiteral("D"), documento},
             {QStringLiteral("A"), fornecedor},
             {QStringLiteral("DT"), data},
             {QStringLiteral("C"), s.decimal(u"PRECOCUSTO")}});
        ++feitas;
    }
    return feitas;
}

} // namespace shell
