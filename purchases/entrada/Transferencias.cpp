#include "Transferencias.h"

#include "purchases/entrada/LeituraEntrada.h"

namespace compras {

int FContaNotasTransferencia(db::Conexao &conexao, const QString &codEmpresa)
{
    // The XML is joined on the invoice's series too: two series of one number are two invoices.
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT COUNT(*) AS TOTALNOTAS FROM NFSAIDC "
                       "INNER JOIN CDOPERC ON (CDOPERC.CODOPER = NFSAIDC.CODOPER) "
                       "AND (CDOPERC.TRANSFENTREFILIAIS = 1) "
                       "INNER JOIN COMPLNF ON (COMPLNF.CODEMPRESA = NFSAIDC.CODEMPRESA) "
                       "AND (COMPLNF.NUMNF = NFSAIDC.NUMNF) AND (COMPLNF.SERIE = NFSAIDC.SERIE) "
                       "AND (CHAR_LENGTH(COMPLNF.XMLNAOASSINADO) > 0) "
                       "WHERE (COALESCE(NULLIF(TRIM(NFSAIDC.CANCELADO), ''), 'N') = 'N') "
                       "AND (NFSAIDC.TIPOPEDIDO = '51') "
                       "AND (NFSAIDC.CODEMPRESA <> :PCODEMPRESA) "
                       "AND (COALESCE(NFSAIDC.NFTRANSF, 'N') <> 'S')"),
        {{QStringLiteral("PCODEMPRESA"), FCodigoPreenchido(codEmpresa, 2)}});
    return r.vazio() ? 0 : static_cast<int>(r.primeira().inteiro(u"TOTALNOTAS"));
}

QString FLegendaTransferencia(int quantidade)
{
    return QStringLiteral("&Transferência (") + QString::number(quantidade) + QLatin1Char(')');
}

} // namespace compras
