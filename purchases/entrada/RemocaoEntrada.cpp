#include "purchases/entrada/RemocaoEntrada.h"

#include "purchases/entrada/ConversaoUnidade.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/MvGeral.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/financeiro/Integracao.h"

namespace compras {

namespace {

// The document's serials, of one product when given; `sql` ends where the filter begins.
template <class F>
auto comSeries(F &&f, const QString &sql, const QString &codEmpresa, const QString &numeroNf,
               const QString &codFornec, const QString &codProd)
{
    const QString filtro =
        QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA AND TIPOMOV = :PTIPOMOV AND DOCUMENTO = "
                       ":PDOCUMENTO AND CODIGOAGENTE = :PCODIGOAGENTE");
    const std::pair<QString, db::Valor> empresa{QStringLiteral("PCODEMPRESA"),
                                                FCodigoPreenchido(codEmpresa, 2)};
    const std::pair<QString, db::Valor> tipo{QStringLiteral("PTIPOMOV"), TIPO_MOV_ENTRADA};
    const std::pair<QString, db::Valor> doc{QStringLiteral("PDOCUMENTO"), numeroNf.trimmed()};
    const std::pair<QString, db::Valor> agente{QStringLiteral("PCODIGOAGENTE"),
                                               FCodigoPreenchido(codFornec, 6)};
    if (codProd.trimmed().isEmpty())
        return f(sql.arg(filtro), db::ListaParametros{empresa, tipo, doc, agente});
    return f(sql.arg(filtro + QStringLiteral(" AND CODPROD = :PCODPROD")),
             db::ListaParametros{
                 empresa, tipo, doc, agente, {QStringLiteral("PCODPROD"), FCodigoPreenchido(codProd, 6)}});
}

} // namespace

int PExcluiSeriesEntrada(db::Conexao &conexao, bool controleSerie, const QString &codEmpresa,
                         const QString &numeroNf, const QString &codFornec, const QString &codProd)
{
    shell::exigeTransacao(conexao, QStringLiteral("PExcluiSeriesEntrada"));
    if (!controleSerie)
        return 0;
    return comSeries([&](const QString &sql, db::ListaParametros p) { return conexao.executar(sql, p); },
                     QStringLiteral("DELETE FROM CONTSER%1"), codEmpresa, numeroNf, codFornec, codProd);
}

shell::Recusa FSeriesLiberadas(db::Conexao &conexao, bool controleSerie, const QString &modo,
                               const QString &codEmpresa, const QString &numeroNf, const QString &codFornec,
                               const QString &codProd)
{
    if (modo != QLatin1String("E") || !controleSerie)
        return {};
    const db::Resultado r = comSeries(
        [&](const QString &sql, db::ListaParametros p) { return conexao.consultar(sql, p); },
        QStringLiteral("SELECT COUNT(*) AS N FROM CONTSER%1 AND (MOVATUAL IS NULL OR MOVATUAL <> 'S')"),
        codEmpresa, numeroNf, codFornec, codProd);
    if (r.primeira().inteiro(u"N") == 0)
        return {};
    return shell::Recusa::de(
        codProd.trimmed().isEmpty()
            ? QStringLiteral(
                  "Atenção!\rEsta N.F. não poderá ser excluída pois possuem movimentos de venda ou "
                  "nºs de série desativados.")
            : QStringLiteral("Atenção!\rO Produto ") + codProd.trimmed() +
                  QStringLiteral(" não poderá ser excluído, pois possui movimentos de venda ou nºs de série "
                                 "desativados."));
}

void PExcluiContabilizacao(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroNf,
                           const QString &codFornec, const QString &numOrd)
{
    shell::exigeTransacao(conexao, QStringLiteral("PExcluiContabilizacao"));
    const QString empresa = FCodigoPreenchido(codEmpresa, 2);
    conexao.executar(
        QStringLiteral("DELETE FROM LANCCTB WHERE CODEMPRESA = :PCODEMPRESA AND CODDOCTO = :PCODDOCTO AND "
                       "NUMORD = :PNUMORD"),
        {{QStringLiteral("PCODEMPRESA"), empresa},
         {QStringLiteral("PCODDOCTO"), numeroNf.trimmed()},
         {QStringLiteral("PNUMORD"), numOrd.trimmed()}});
    const QString sep = QStringLiteral("$%$");
    conexao.executar(
        QStringLiteral(
            "DELETE FROM CONTABILIZACAOFUTURA WHERE CODEMPRESA = :PCODEMPRESA AND ORIGEMLANCAMENTO = "
            "'01' AND CHAVE = :PCHAVE AND NUMORD = :PNUMORD"),
        {{QStringLiteral("PCODEMPRESA"), empresa},
         {QStringLiteral("PCHAVE"),
          empresa + sep + FCodigoPreenchido(codFornec, 6) + sep + numeroNf.trimmed() + sep},
         {QStringLiteral("PNUMORD"), numOrd.trimmed()}});
}

} // namespace compras
