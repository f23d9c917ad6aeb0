#pragma once

#include "shell/texto/Decimal.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// A product's shop data in memory, between its data module (products/ECommerceDados.h) and the
// shop data form. No connection, no I/O.
namespace produtos {

// ECOM_PRODUTO.TIPOPRODWEB, stored as its number.
enum class TipoProdutoWeb : std::uint8_t
{
    NaoDefinido = 0,
    Produto = 1,
    Brinde = 2,
    ProdutoGratis = 3,
    ValePresente = 4,
};

// ECOM_PRODUTO.PRESENTE: whether the product may be sold as a gift.
enum class TipoPresente : std::uint8_t
{
    NaoDefinido = 0,
    Sim = 1,
    Nao = 2,
};

// 0..4; anything else throws ErroNegocio "Tipo de produto web desconhecido: %d".
TipoProdutoWeb FTipoProdutoWeb(int valor);
// 0..2; anything else throws ErroNegocio "Tipo de produto presente desconhecido: %d".
TipoPresente FTipoProdutoPresente(int valor);

// The product's PRODUTO data the shop form edits.
struct TProdutoEComReferencia
{
    QString CodProd;
    QString RefFabricante;
    QString Descricao;
    QString CodGrupo;
    QString CodSubGrupo;
    QString CodFabricante;  // PRODUTO.CODFABRIC
    Decimal PrecoPor;       // PRODUTO.PRECO, the price the shop sells for
    Decimal PrecoCheio;     // PRODUTO.PRECO2, shown as the price before discount
    bool Ativo = false;     // PRODUTO.ATIVO "S"
    bool AtivoECom = false; // ECOM_PRODUTO.ATIVOECOM "S"
};

// One SKU: the product itself or one of its children (a variation of the parent).
struct TInformacaoSKU
{
    static constexpr int QuantidadeCaracteristicas = 10;

    bool TemPai = false; // CODPRODPAI not blank
    QString CodProd;     // "*": still to be created
    QString CodProdPai;
    QString RefFabricante;
    Decimal PrecoPor;
    QString TamanhoSKU, CorSKU, VoltagemSKU, MaterialSKU, FormaSKU, PessoasSKU, TecidoSKU, EstampaSKU,
        RitmoSKU, EmbalagemSKU;
    bool Ativo = false;             // PRODUTO.ATIVO "S"
    bool TemDadosECommerce = false; // an ECOM_PRODUTO row exists

    // The ten characteristics by position, in the order above (size first, package last).
    QString &caracteristica(int indice);
    const QString &caracteristica(int indice) const;
    // "TAMANHOSKU" .. "EMBALAGEMSKU", the ECOM_PRODUTO columns in the same order.
    static QString colunaCaracteristica(int indice);
    // "Tamanho" .. "Embalagem", as the grid titles them.
    static QString tituloCaracteristica(int indice);

    static QString codigoNovo() { return QStringLiteral("*"); }
    bool novo() const { return CodProd.trimmed() == u"*"; }
};

// One product's shop record.
struct TProdutoECom
{
    TProdutoEComReferencia Referencia;
    QString TituloProd; // up to 128
    QString Modelo;     // up to 50
    Decimal PesoProd, PesoEmbalagemProd;
    Decimal AlturaProd, AlturaEmbalagemProd;
    Decimal LarguraProd, LarguraEmbalagemProd;
    Decimal ProfundidadeProd, ProfundidadeEmbalagemProd;
    int Voltagem = 0;
    int DiasEntregaProd = 0;
    int QtdeMaxPorVenda = 0;
    TipoProdutoWeb TipoProdWeb = TipoProdutoWeb::NaoDefinido;
    TipoPresente Presente = TipoPresente::NaoDefinido;
    QString DescricaoECom; // HTML
    QString CaracteECom;   // HTML
    QString URLVideo;
    QString Garantia;                // up to 24
    TInformacaoSKU SKU;              // the product's own SKU data
    bool StatusIntegracaoUm = false; // STATUSINTEGRACAO was "1" when loaded (kept by the save)
    bool TemDadosECommerce = false;  // an ECOM_PRODUTO row existed when loaded (update, not insert)
};

// The SKUs of a tree in the order they were added (duplicates allowed). Entries keep their
// address while the list grows, so a grid may point at them.
class TListaInformacaoSKU
{
public:
    TListaInformacaoSKU() = default;
    TListaInformacaoSKU(TListaInformacaoSKU &&) = default;
    TListaInformacaoSKU &operator=(TListaInformacaoSKU &&) = default;

    // Appends under its CodProd; answers the stored entry.
    TInformacaoSKU &PAdiciona(TInformacaoSKU sku);
    void PLimpa() { m_skus.clear(); }
    // Position of the first SKU with that code, or -1.
    int FIndiceSKU(const QString &codProd) const;
    int FQuantidade() const { return int(m_skus.size()); }
    TInformacaoSKU &FSKU(int indice) { return *m_skus.at(std::size_t(indice)); }
    const TInformacaoSKU &FSKU(int indice) const { return *m_skus.at(std::size_t(indice)); }
    // The first SKU with that code, or nullptr.
    TInformacaoSKU *FLocalizaSKU(const QString &codProd);
    const TInformacaoSKU *FLocalizaSKU(const QString &codProd) const;

private:
    std::vector<std::unique_ptr<TInformacaoSKU>> m_skus;
};

} // namespace produtos
