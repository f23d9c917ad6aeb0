#include "products/ECommerceProduto.h"

#include "shell/nucleo/ErroNegocio.h"

namespace produtos {

namespace {

using Membro = QString TInformacaoSKU::*;
constexpr Membro kCaracteristicas[TInformacaoSKU::QuantidadeCaracteristicas] = {
    &TInformacaoSKU::TamanhoSKU,  &TInformacaoSKU::CorSKU,     &TInformacaoSKU::VoltagemSKU,
    &TInformacaoSKU::MaterialSKU, &TInformacaoSKU::FormaSKU,   &TInformacaoSKU::PessoasSKU,
    &TInformacaoSKU::TecidoSKU,   &TInformacaoSKU::EstampaSKU, &TInformacaoSKU::RitmoSKU,
    &TInformacaoSKU::EmbalagemSKU};
constexpr const char *kColunas[TInformacaoSKU::QuantidadeCaracteristicas] = {
    "TAMANHOSKU", "CORSKU",    "VOLTAGEMSKU", "MATERIALSKU", "FORMASKU",
    "PESSOASSKU", "TECIDOSKU", "ESTAMPASKU",  "RITMOSKU",    "EMBALAGEMSKU"};
constexpr const char *kTitulos[TInformacaoSKU::QuantidadeCaracteristicas] = {
    "Tamanho", "Cor", "Voltagem", "Material", "Forma", "Pessoas", "Tecido", "Estampa", "Ritmo", "Embalagem"};

} // namespace

TipoProdutoWeb FTipoProdutoWeb(int valor)
{
    if (valor < 0 || valor > 4)
        throw shell::ErroNegocio(QStringLiteral("Tipo de produto web desconhecido: %1").arg(valor));
    return TipoProdutoWeb(valor);
}

TipoPresente FTipoProdutoPresente(int valor)
{
    if (valor < 0 || valor > 2)
        throw shell::ErroNegocio(QStringLiteral("Tipo de produto presente desconhecido: %1").arg(valor));
    return TipoPresente(valor);
}

QString &TInformacaoSKU::caracteristica(int indice)
{
    return this->*kCaracteristicas[indice];
}

const QString &TInformacaoSKU::caracteristica(int indice) const
{
    return this->*kCaracteristicas[indice];
}

QString TInformacaoSKU::colunaCaracteristica(int indice)
{
    return QLatin1String(kColunas[indice]);
}

QString TInformacaoSKU::tituloCaracteristica(int indice)
{
    return QLatin1String(kTitulos[indice]);
}

TInformacaoSKU &TListaInformacaoSKU::PAdiciona(TInformacaoSKU sku)
{
    m_skus.push_back(std::make_unique<TInformacaoSKU>(std::move(sku)));
    return *m_skus.back();
}

int TListaInformacaoSKU::FIndiceSKU(const QString &codProd) const
{
    for (std::size_t i = 0; i < m_skus.size(); ++i)
        if (m_skus[i]->CodProd == codProd)
            return int(i);
    return -1;
}

TInformacaoSKU *TListaInformacaoSKU::FLocalizaSKU(const QString &codProd)
{
    const int i = FIndiceSKU(codProd);
    return i < 0 ? nullptr : m_skus[std::size_t(i)].get();
}

const TInformacaoSKU *TListaInformacaoSKU::FLocalizaSKU(const QString &codProd) const
{
    const int i = FIndiceSKU(codProd);
    return i < 0 ? nullptr : m_skus[std::size_t(i)].get();
}

} // namespace produtos
