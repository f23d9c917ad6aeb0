#include "IDLoteNFSe.h"

#include "shell/nucleo/ErroNegocio.h"

namespace nfse {

TIDLoteNFSe::TIDLoteNFSe(db::Conexao &conexao, const QString &codEmpresa)
    : m_conexao(conexao), m_codEmpresa(codEmpresa)
{
}

QString TIDLoteNFSe::FNumeroLote(const QString &incremento)
{
    bool ok = false;
    const qint64 n = incremento.trimmed().toLongLong(&ok);
    if (!ok)
        throw shell::ErroNegocio(
            QStringLiteral("Incremento do número do lote inválido: \"%1\"").arg(incremento));
    return QString::number(m_conexao.gerador(QStringLiteral("G_LOTENFSE"), n));
}

QString TIDLoteNFSe::FNumeroRPS()
{
    return QString::number(m_conexao.gerador(QStringLiteral("G_NUMERORPS"), 1));
}

QString TIDLoteNFSe::parametro(const char *coluna, const QString &padrao)
{
    const QString c = QString::fromLatin1(coluna);
    const db::Resultado r =
        m_conexao.consultar(QStringLiteral("SELECT %1 FROM PARANFSE WHERE CODEMPRESA = :PCODEMPRESA").arg(c),
                            {{QStringLiteral("PCODEMPRESA"), m_codEmpresa}});
    if (r.vazio() || r.primeira().nulo(c))
        return padrao;
    return r.primeira().texto(c);
}

QString TIDLoteNFSe::FSerieRPS()
{
    return parametro("SERIERPS", QStringLiteral("00001"));
}

QString TIDLoteNFSe::FTipoRPS()
{
    return parametro("TIPORPS", QStringLiteral("1"));
}

} // namespace nfse
