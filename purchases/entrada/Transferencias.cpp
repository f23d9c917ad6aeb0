#include "Transferencias.h"

#include "purchases/entrada/LeituraEntrada.h"
#include "shell/db/Transacoes.h"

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

bool FOperacaoRecebeTransferencia(const OperacaoEntrada *operacao)
{
    if (!operacao || operacao->coluna("TRANSFENTREFILIAIS") != QLatin1String("1"))
        return false;
    for (const char *c : {"GERAREC", "GERACTB", "GERAPAGAR"})
        if (operacao->coluna(c) != QLatin1String("N"))
            return false;
    return true;
}

QString FLegendaTransferencia(int quantidade)
{
    return QStringLiteral("&Transferência (") + QString::number(quantidade) + QLatin1Char(')');
}

QString FChaveNotaTransferencia(const QString &codEmpresa, const QString &numNf, const QString &serie)
{
    return codEmpresa.trimmed().left(2) + numNf.trimmed().left(8) + serie.trimmed().left(2);
}

namespace {

int marca(db::Conexao &conexao, const QString &chave, const char *de, const char *para, const QString &rotina)
{
    shell::exigeTransacao(conexao, rotina);
    return conexao.executar(
        QStringLiteral("UPDATE NFSAIDC SET NFTRANSF = :PARA WHERE CODEMPRESA = :E AND NUMNF = :N AND "
                       "SERIE = :S AND COALESCE(NFTRANSF, 'N') = :DE"),
        {{QStringLiteral("PARA"), QString::fromLatin1(para)},
         {QStringLiteral("E"), chave.left(2)},
         {QStringLiteral("N"), chave.mid(2, 8).trimmed()},
         {QStringLiteral("S"), chave.mid(10, 2).trimmed()},
         {QStringLiteral("DE"), QString::fromLatin1(de)}});
}

} // namespace

bool FMarcaNotaRecebida(db::Conexao &conexao, const QString &nfSaidaTransf)
{
    return marca(conexao, nfSaidaTransf, "N", "S", QStringLiteral("FMarcaNotaRecebida")) > 0;
}

void PDesmarcaNotaTransferencia(db::Conexao &conexao, const QString &nfSaidaTransf)
{
    marca(conexao, nfSaidaTransf, "S", "N", QStringLiteral("PDesmarcaNotaTransferencia"));
}

} // namespace compras
