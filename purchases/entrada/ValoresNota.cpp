#include "purchases/entrada/ValoresNota.h"

#include "purchases/entrada/Itens.h"
#include "purchases/entrada/LeituraEntrada.h"

#include <utility>

namespace compras {

namespace {

struct NomeCampo
{
    const char *campo, *nome;
};
const NomeCampo kNomes[] = {
    {"TotalNf", "Total NF"},
    {"DescPerc", "Percentual de desconto"},
    {"PrecoNf", "Valor Unitário"},
    {"DescVlr", "Desc. Valor Unitário"},
    {"TotalIPI", "Total IPI"},
    {"TotalIcm", "Total ICMS"},
    {"IcmSubstit", "Subst.Tributária"},
    {"Encargos", "Encargos"},
    {"DescBoleta", "Desconto fora NF"},
    {"AliqIpi", "Alíquota de IPI"},
    {"AliqIcm", "Alíquota ICMS"},
    {"BaseIcm", "Base ICMS"},
    {"IcmConhec", "Alíquota ICMS Conhecimento"},
    {"AliqIcmConhecOC", "Alíquota ICMS Conhecimento"},
    {"TotalNfConhec", "Total das NF´s Conhecimento"},
    {"TotalNfConhecOC", "Total NF's Conhecimento"},
    {"BaseIcmConhec", "Base ICMS Conhecimento"},
    {"BaseIcmConhecOC", "Base ICMS Conhecimento"},
    {"FreteConhec", "Frete Conhecimento"},
    {"FreteConhecOC", "Frete Conhecimento"},
    {"PercDesc", "Percentual de Desc. Valor Unitário"},
    {"STConhec", "Subst.Tributária"},
    {"EncargosOC", "Encargos"},
    {"DescontoOC", "Desconto"},
    {"VlrAliqIPI", "Valor IPI"},
    {"FreteNf", "Frete NF"},
    {"BaseIcmNota", "Base ICMS"},
    {"IPIEncargos", "Encargos IPI"},
    {"AliqIcmsEncargos", "Aliq. ICMS Encargo"},
    {"EncNaoTribut", "Encargos não Tributado"},
    {"DescVlrNf", "Desconto em Valor"},
    {"BaseIcmFreteNf", "Base ICMS Frete"},
    {"AliqIcmFreteNf", "Aliq. ICMS frete"},
    {"EncForaNf", "Encargos fora da NF"},
    {"ISS", "Valor ISS"},
    {"PrecoTotal", "Valor Total"},
    {"LucroST", "Lucro ST"},
    {"AliqsT", "Aliquota ST"},
    {"BaseSt", "Base S.T."},
};

shell::Recusa limpando(const QString &texto, const QString &campo)
{
    auto r = shell::Recusa::de(texto, campo);
    r.limpando();
    return r;
}

} // namespace

QString FNomeCampoValor(const QString &campo)
{
    for (const auto &n : kNomes)
        if (campo == QLatin1String(n.campo))
            return QString::fromUtf8(n.nome);
    return {};
}

shell::Recusa FValidaValorCampo(const QString &campo, const Decimal &valor, const Decimal &freteNf)
{
    if (auto r = FValidaValorNegativo(valor, FNomeCampoValor(campo), campo))
        return r;
    const Decimal cem(100);
    if (campo == QLatin1String("AliqIcmsEncargos") && valor > cem)
        return limpando(QStringLiteral("A alíquota de ICMS do encargo não pode ser maior que 100%."), campo);
    if (campo == QLatin1String("AliqIcmFreteNf") && valor > cem)
        return limpando(QStringLiteral("A alíquota de ICMS do frete não pode ser maior que 100%."), campo);
    if (campo == QLatin1String("BaseIcmFreteNf") && valor > freteNf)
        return limpando(
            QStringLiteral("A Base de ICMS do frete não pode ser maior que o valor informado para o Frete."),
            campo);
    return {};
}

FreteChecado FValidaFreteNf(bool habilitado, const Decimal &freteNf, const Decimal &totalNf, bool inclusao,
                            bool okComFoco, const std::optional<Decimal> &aliqEstado)
{
    if (!habilitado)
        return {};
    if (auto r = FValidaValorCampo(QStringLiteral("FreteNf"), freteNf))
        return {r};
    if (freteNf > totalNf)
        return {limpando(QStringLiteral("Valor do frete não deve ser maior que o total da NF."),
                         QStringLiteral("FreteNf"))};
    FreteChecado c;
    if (inclusao && !okComFoco) {
        c.baseIcmFrete = Decimal();
        c.aliqIcmFrete = Decimal();
        if (freteNf > Decimal()) {
            c.baseIcmFrete = freteNf;
            if (aliqEstado)
                c.aliqIcmFrete = *aliqEstado;
        }
    }
    return c;
}

TipoFiscChecado MostraTipoFiscChange(const QString &texto)
{
    for (const char *codigo : {"1", "2", "3"})
        if (texto == FTextoTipoFisc(QString::fromLatin1(codigo)))
            return {{}, QString::fromLatin1(codigo)};
    return {shell::Recusa::de(QStringLiteral("Use os valores do sistema para tipo fiscal."),
                              QStringLiteral("TipoFisc")),
            {}};
}

shell::Recusa TipoFiscExit2(bool habilitado, const QString &codigo)
{
    if (!habilitado || codigo.trimmed().isEmpty() || !FTextoTipoFisc(codigo).isEmpty())
        return {};
    return limpando(QStringLiteral("Código não cadastrado."), QStringLiteral("TipoFisc"));
}

shell::Recusa FConfereCFOPsEstado(const std::array<QString, 4> &cfops, bool foraDoEstado)
{
    if (foraDoEstado && !FCFOPsIniciamCom(cfops, QStringLiteral("23")))
        return shell::Recusa::de(
            QStringLiteral("CFOP inválido! \rPara FORA do estado deve começar com 2 OU 3.\r"),
            QStringLiteral("CCFOP"));
    if (!foraDoEstado && !FCFOPsIniciamCom(cfops, QStringLiteral("1")))
        return shell::Recusa::de(
            QStringLiteral("CFOP inválido! \rPara DENTRO do estado deve começar com 1.\r"),
            QStringLiteral("CCFOP"));
    return {};
}

} // namespace compras
