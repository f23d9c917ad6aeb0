#include "EmissoresEletronicos.h"

#include "shell/nucleo/ErroNegocio.h"

#include <QHash>

namespace faturamento {

namespace {

// The RPS fields' widths: the national RPS layout's, the description the widest.
const QHash<QString, int> &tamanhos()
{
    static const QHash<QString, int> t = {
        {QStringLiteral("ValorServicos"), 15},
        {QStringLiteral("ValorIr"), 15},
        {QStringLiteral("ValorCsll"), 15},
        {QStringLiteral("ValorIss"), 15},
        {QStringLiteral("BaseCalculo"), 15},
        {QStringLiteral("Aliquota"), 8},
        {QStringLiteral("ValorInss"), 15},
        {QStringLiteral("IssRetido"), 1},
        {QStringLiteral("ItemListaServico"), 5},
        {QStringLiteral("CodigoTributacaoMunicipio"), 20},
        {QStringLiteral("Discriminacao"), 2000},
        {QStringLiteral("ValorPis"), 15},
        {QStringLiteral("ValorCofins"), 15},
        {QStringLiteral("CPFTomador"), 14},
        {QStringLiteral("CNPJTomador"), 18},
        {QStringLiteral("InscricaoMunicipalTomador"), 15},
        {QStringLiteral("RazaoSocialTomador"), 115},
        {QStringLiteral("BairroTomador"), 60},
        {QStringLiteral("UFTomador"), 2},
        {QStringLiteral("CEPTomador"), 9},
        {QStringLiteral("EnderecoTomador"), 125},
        {QStringLiteral("NumeroTomador"), 10},
        {QStringLiteral("ComplementoTomador"), 60},
        {QStringLiteral("CodigoMunicipioTomador"), 7},
        {QStringLiteral("CodigoSIAFICliente"), 10},
        {QStringLiteral("NomeMunicipioCliente"), 60},
        {QStringLiteral("CodigoMunicipioServico"), 7},
        {QStringLiteral("CodigoSIAFIFilial"), 10},
        {QStringLiteral("NomeMunicipioFilial"), 60},
        {QStringLiteral("DataEmissao"), 19},
        {QStringLiteral("StatusRPS"), 1},
    };
    return t;
}

} // namespace

int TObjRPS::tamanho(const QString &rotulo)
{
    return tamanhos().value(rotulo, 255);
}

void TObjRPS::atribui(const char *rotulo, const QString &valor)
{
    const QString r = QString::fromLatin1(rotulo);
    if (valor.size() > tamanho(r))
        throw shell::ErroNegocio(QStringLiteral("Tamanho do campo \"") + r + QStringLiteral("\" excedido"));
    m_campos.insert(r, valor);
}

QString TObjRPS::FFormataValor(const Decimal &valor)
{
    return valor.texto(2);
}

QString TObjRPS::FFormataAliquota(const Decimal &percentual)
{
    // The rate as a fraction: 5 % is "0.05", at most five decimals.
    QString t = (percentual / Decimal(100)).arredondado(5).normalizado().texto();
    return t.isEmpty() ? QStringLiteral("0") : t;
}

QString TObjRPS::FFormataDataHora(const QDateTime &quando)
{
    return quando.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

QString FMsgLoteNFSePendente(const QString &lote)
{
    return QStringLiteral("Foram efetuadas várias tentativas de consulta do lote.\rDentro de alguns minutos, "
                          "consulte o lote ") +
           lote + QStringLiteral(", através da opção status NFS-e.");
}

EmissoresNota &EmissoresNota::programa()
{
    static EmissoresNota e;
    return e;
}

} // namespace faturamento
