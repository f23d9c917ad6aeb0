#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The import declaration of an invoice of imported goods (an entry by own document with an import
// CFOP): its header and one addition per product, kept with the order (PEDIDOCCOMPL, PEDIDOICOMPL)
// between openings of the invoicing form, and written into the invoice's NF-e complement (COMPLNFE,
// COMPLNFEI) by the invoicing transaction.
namespace faturamento {

inline const QString kMsgProblemaLancarImportacao =
    QStringLiteral("Problemas ao lançar documento de importação.Motivo: ");
inline const QString kMsgProblemaGravarImportacao =
    QStringLiteral("Foi identificado problema ao atualizar dados do documento de importação.\rMotivo: ");
inline const QString kMsgDeclaracaoIncompleta = QStringLiteral(
    "Declaração de Importação de Nota Fiscal Eletrônica não foi totalmente informada.\rComplete a "
    "informação.");
inline const QString kMsgNumeroImportacaoBranco =
    QStringLiteral("Número importação não pode ficar em branco.");
inline const QString kMsgNumeroImportacaoZero =
    QStringLiteral("Número importação deve ser maior que zero (0).");
inline const QString kMsgLocalDesembaracoBranco =
    QStringLiteral("Local de desembaraço não pode ficar em branco.");
inline const QString kMsgUFBranco = QStringLiteral("UF não pode ficar em branco.");
inline const QString kMsgFabricanteBranco = QStringLiteral("Fabricante não pode ficar em branco.");
inline const QString kMsgFabricanteNaoCadastrado = QStringLiteral("Fabricante não cadastrado.");
inline const QString kMsgBaseImpostoZero =
    QStringLiteral("Base de calculo imposto importação não pode ser zero.");
inline const QString kMsgImpostoZero = QStringLiteral("Imposto importação não pode ser zero.");

// The declaration number's digits (leading zeros kept).
inline constexpr int kTamanhoNumeroImportacao = 10;

// One product of the declaration (its addition number and sequence are always 1).
struct TProdutoAdicao
{
    QString CodProd{}, Descricao{};
    int nAdicao = 1, nSeqAdic = 1;
    QString cFabricante{}, DescricaoFabricante{};
    Decimal vBC{}, vDespAdu{}, vII{}, vIOF{}, vBCPisCofins{};
};

// The declaration of one import order: the order's key, the exporter (the order's client), the header
// and the products, one entry per product code.
struct TInfoImportacaoNFE
{
    QString codEmpresa{}, tipoPedido{}, codPedido{}, exportador{};
    QString nDI{}; // digits as typed: "0012345678" keeps its zeros
    QDate dDI{}, dDesemb{};
    QString xLocDesemb{}, UFDesemb{};
    std::vector<TProdutoAdicao> produtos{};

    static TInfoImportacaoNFE CreateNF(const QString &exportador, const QString &codEmpresa,
                                       const QString &tipoPedido, const QString &codPedido);
    int FQuantidade() const { return int(produtos.size()); }
    const TProdutoAdicao *FProduto(const QString &codProd) const;
    // A product already there is replaced, so each code has one addition.
    void FAdicionaProduto(const TProdutoAdicao &produto);
    void PLimpa() { produtos.clear(); }
};

// --- Opening the invoicing form ---

// The order's declaration into the holder; the first opening records an empty one. The text of a
// failed recording (kMsgProblemaLancarImportacao + reason) for the form to warn of; empty when none.
QString PCarregaDeclaracaoPedido(db::Conexao &conexao, TInfoImportacaoNFE &info);
// One item (grade "0000") with its product's description and manufacturer, overridden by what the
// order keeps of it; the first opening records it. A failed recording's warning as above.
QString PCarregaItemDeclaracao(db::Conexao &conexao, TInfoImportacaoNFE &info, const QString &codProd);

// --- The dialog's checks and its save ---

shell::Recusa FValidaDocumentoImportacao(const QString &numero);
shell::Recusa FValidaLocalDesembaraco(const QString &local);
shell::Recusa FValidaUFDesembaraco(const QString &uf);
// The manufacturer's description (CADFABR); empty when the code is blank or not registered.
QString PDescricaoFabricante(db::Conexao &conexao, const QString &codFabric);
// The item's manufacturer: not blank, zero-padded to 5, registered (its description filled in).
shell::Recusa FConfereFabricante(db::Conexao &conexao, TProdutoAdicao &item);
// The item's checks in order, stopping at the first (the field named by its control): the manufacturer
// (zero-padded to 5 and looked up; its description filled in), the import-tax base and the import tax.
shell::Recusa FConfereItemDeclaracao(db::Conexao &conexao, TProdutoAdicao &item);
// The dialog's OK: the header and every product into the order's rows, in a transaction of its own; a
// failure throws ErroNegocio(kMsgProblemaGravarImportacao + reason).
void FGravaDeclaracao(db::Conexao &conexao, const TInfoImportacaoNFE &info);

// --- The invoicing transaction ---

// Before the transaction: an NF-e of an import order needs its declaration informed: at least one
// product and the declaration number (information box, focus on "btItensImportacao").
shell::Recusa FValidaDeclaracaoImportacao(bool emiteNFe, const std::optional<TInfoImportacaoNFE> &info);

struct EntradaDeclaracaoNota
{
    QString codEmpresa{}, numNF{}, serie{};
    bool emiteNFe = false;
    std::optional<TInfoImportacaoNFE> info{}; // the invoicing model's InfoImportacao
};
// The declaration into the invoice's COMPLNFE and COMPLNFEI rows (updated when the invoice already has
// them), inside the caller's transaction; nothing for an invoice that is no NF-e or an order without a
// declaration. A failure reaches the caller, whose transaction rolls back.
void PGravaDeclaracaoImportacao(db::Conexao &conexao, const EntradaDeclaracaoNota &entrada);
// The import duty the NF-e of an invoice declares: the vII of each of the given products (its items'); 0
// for an invoice that is no NF-e, an order without a declaration or one without its number. The
// invoice's value counts it, as vNF does.
Decimal FImpostoImportacaoDaNota(const EntradaDeclaracaoNota &entrada, const std::vector<QString> &codProds);
// Whether the invoice already has its COMPLNFE row, and its COMPLNFEI row of a product.
bool FExisteComplNFe(db::Conexao &conexao, const QString &codEmpresa, const QString &numNF,
                     const QString &serie);
bool FExisteComplNFeI(db::Conexao &conexao, const QString &codEmpresa, const QString &numNF,
                      const QString &serie, const QString &codProd);
// The products' COMPLNFEI rows, each updated when the invoice has it (part of PGravaDeclaracaoImportacao).
void PGravaItensImportacao(db::Conexao &conexao, const EntradaDeclaracaoNota &entrada);

// --- Additional data ---

// "C.F.: 01-8471.30.19 / 02-8473.30.49": the fiscal classes of the order's products, each pair of class
// and NBM once, by class; empty when no product has a registered one.
QString FProdImportado(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                       const QString &codPedido);

} // namespace faturamento
