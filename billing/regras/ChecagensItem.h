#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace db {
class Conexao;
}

// The checks of the order entry's item fields (quantity, price, discount, rates, unit, CFOP, ST, CSOSN,
// free description) and the item's default price. The form reads what they need and passes the typed
// texts; each answers the refusal it shows, with the value it put back where the rule corrects it.
namespace faturamento {

inline const QString kMsgNaoHaEstoqueDisponivel = QStringLiteral("Não há estoque disponível!");
inline const QString kMsgSemPermissaoDescricao = QStringLiteral(
    "Usuário não tem permissão para alterar a descrição do produto!\rVerifique as permissões do usuário.");

// What QuantidadeExit2 needs of stock, for a registered product whose operation moves stock (not a
// service without serial control).
struct EstoqueQuantidade
{
    QString acaoNFSemEstoque; // PARATLM: "I" ignore, "A" warn, "B" block, "S" password
    bool temEstoque = true;   // COMPPROD row of the branch, product and grade
    bool kit = false;
    QString tipoOperacao;
    QString codBaixa;            // the product whose stock the item lowers (FConvQuantidade)
    bool baixaTemEstoque = true; // its COMPPROD row
    bool devConsigNaoVend = false;
    int decimais = 2; // PARATLM.DECIMAISQTDEDIGNF
    Decimal disponivel;
    Decimal aBaixar;         // converted, less what the order already lowered
    bool autorizada = false; // FQteProdAutorizada
};
// A consignment operation's balance (FSaldoConsignado).
struct SaldoConsignado
{
    Decimal saldo;
    bool devConsigNaoVend = false;
};
// The sold item of a return (PedidoIDevol holds the product and grade).
struct ItemDevolvido
{
    QString codPedidoDevol;
    Decimal vendida;         // QUANTIDADE + QTAUXRECPORCFOP
    Decimal devolvidaOutros; // by the other return orders of the same order
    Decimal precoUnit;
    std::optional<Decimal> limiteTroca; // FVerificaDevolProduto when exchanges were found
    int seriais = -1;                   // serial exits of the returned order; -1 not a serial product
    int seriaisEscolhidos = 0;
};
struct QuantidadeChecada
{
    shell::Recusa recusa;
    Decimal quantidade;        // as typed, or the limit put back
    bool limpaProduto = false; // product, quantity and description cleared, the product focused
    bool cancelaItem = false;  // PCancelaItem, focus on the item inclusion
    bool faltaEstoque = false; // less available than it takes (rule "I" and kits never)
};
// QuantidadeExit2; `devolvido` only on a return whose returned order holds the item.
QuantidadeChecada QuantidadeExit2(const QString &codProd, const QString &descricao,
                                  const QString &quantidadeTexto,
                                  const std::optional<EstoqueQuantidade> &estoque,
                                  const std::optional<SaldoConsignado> &consignado, bool comPedidoDevol,
                                  const std::optional<ItemDevolvido> &devolvido);
// The limit QuantidadeEnter checks on a return before the quantity is typed.
QuantidadeChecada QuantidadeEnterDevolucao(const QString &codPedidoDevol, bool noPedidoDevolvido,
                                           const Decimal &quantidade,
                                           const std::optional<ItemDevolvido> &devolvido);

// PrecoNfExit's notice when the price passes the product's maximum sale price (empty none).
QString FAvisoPrecoMaximoVenda(const Decimal &precoNf, const Decimal &precoMaxVenda);
struct PrecoChecado
{
    shell::Recusa recusa;
    Decimal precoNf;
};
PrecoChecado PrecoNfExit2(const QString &precoTexto, const std::optional<ItemDevolvido> &devolvido);

struct DescontoValor
{
    shell::Recusa recusa;
    std::optional<Decimal> descPerc; // put into DescPerc (not while the item's OK has the focus)
};
DescontoValor DescVlrExit2(bool habilitado, const QString &descTexto, const Decimal &precoNf, bool okComFoco);
// DescPercExit: the discount value the typed percentage gives, or the value kept.
Decimal FDescVlrDoPercentual(const Decimal &descVlr, const Decimal &descPerc, const Decimal &precoNf,
                             int decimaisVlr, int decimaisPerc);

shell::Recusa AliqIcmExit2(bool habilitado, const QString &texto);
shell::Recusa AliqIssExit2(bool habilitado, const QString &texto);
shell::Recusa BaseIcmExit2(bool habilitado, const QString &texto);

// The sale type's prices (TIPOVENDA.USARPRECO).
struct PrecosProduto
{
    Decimal preco, preco2, preco3, preco4;
};
bool FTipoVendaDefinePreco(const QString &tipoVenda, const QString &usarPreco);
Decimal FPrecoTipoVenda(const QString &usarPreco, const PrecosProduto &precos,
                        const std::optional<Decimal> &precoCusto, const std::optional<Decimal> &precoMedio);

struct Promocao
{
    QDate inicio, fim;
    Decimal preco;
};
struct UnidadeConversao
{
    Decimal fator;
    QString multDivide;
};
struct EntradaPrecoPadrao
{
    QString codProd;
    std::optional<Decimal> precoGrade;
    bool colunaPromocao = false;
    std::optional<Promocao> promocao;
    QDate dataMovimento;
    QString tipoVenda, usarPreco;
    Decimal precoTipoVenda; // FPrecoTipoVenda
    int nivelPreco = 1;
    PrecosProduto precos;
    std::optional<Decimal> aumentoPrazo; // AUMENTOPRECO1 of the header's term
    bool converteUnidade = false;
    QString unidade, unidadeSaida;
    std::optional<UnidadeConversao> conversao; // UNIDADES of `unidade`
    std::optional<QString> usaSusNf;           // CDOPERC.USASUSNF where the column exists
};
struct PrecoPadrao
{
    Decimal preco;
    bool promocao = false; // "Produto em Promoção"
    QString status;        // appended to status panel 1 for the price level
    std::vector<shell::Aviso> avisos;
};
PrecoPadrao FPrecoPadrao(const EntradaPrecoPadrao &e);

// PCarregaOutrasUnidades: the other units in reverse table order above the sale unit.
QStringList FListaUnidades(const QString &unidadeSaida, const QStringList &unidadesProduto);
// UnidadeExit2; refused, the form loads the list again.
shell::Recusa UnidadeExit2(bool habilitado, const QString &unidade, const QString &unidadeSaida,
                           const QStringList &unidadesProduto);
// CFOPItensExit2 against the operation's two "9999/9999" fields.
shell::Recusa CFOPItensExit2(bool habilitado, const QString &cfop, const QString &nop, const QString &nop2);

// Free description.
shell::Recusa FPodeAlterarDescricao(const QString &codProd, const QString &alteraDescProdOrc);
bool FProdutoAvulso(const QString &codProd);
QString FDescricaoUmaLinha(const QString &descLivre);
// The memo btDescAvulsa fills when blank: the three descriptions, those filled.
QString FDescricaoAoAbrir(const QString &descricao, const QString &descricao2, const QString &descricao3);
// DescLivreExit and the save: Descricao, with the setting also the other two; trailing blanks removed.
QString FDescricaoDoProduto(const QString &descricao, const QString &descricao2, const QString &descricao3,
                            bool tresDescricoes);
// PRDNCAD.LINHA1..3 of the memo (none past its lines).
std::array<std::optional<QString>, 3> FLinhasDescricaoLivre(const QString &descLivre);
// PVerificaItemAvulso: the first generic product (code order) not yet an item under grade "0000".
std::optional<QString> FItemAvulsoLivre(const QStringList &genericos, const QStringList &noPedido);
shell::Recusa FValidaDescricaoAvulso(const QString &codProd, const QString &descLivre);

// Item save checks.
shell::Recusa FValidaVlrIcmsST(bool habilitado, const QString &texto);
shell::Recusa FValidaBaseST(bool habilitado, const QString &texto);
shell::Recusa FValidaParST(bool substTribManual, const QString &tipoCliente, bool habilitados,
                           const Decimal &vlrIcmsST, const Decimal &baseST);
// Refused when an NF-e item carries ST under a CST that has no ST field.
shell::Recusa FSTSemCorrespondenciaNFe(bool nfe, const Decimal &vlrIcmsST, const Decimal &baseST,
                                       const QString &ct);
struct CsosnItem
{
    shell::Recusa recusa;
    QString csosn; // padded to four
};
CsosnItem FValidaCsosn(db::Conexao &conexao, bool habilitado, const QString &texto, bool nfe,
                       const QString &codRegTribut, const Decimal &aliqIss);
// FValidaCFOPCST: a CST without rows in CST_CFOP admits every CFOP.
shell::Recusa FValidaCFOPCST(db::Conexao &conexao, const QString &cfop, const QString &cst,
                             const QString &produto);
// The item's discount on the standard price, in % rounded to 2.
Decimal FDescontoSobrePadrao(const Decimal &precoNf, const Decimal &descVlr, const Decimal &precoPadrao);
// The maximum-discount rule: refused with the notice; the form then asks the release password.
shell::Recusa FValidaDescontoMaximo(bool usarDescMaxProd, bool devCmp, const QString &tpOperacao,
                                    const Decimal &precoPadrao, const Decimal &precoNf,
                                    const Decimal &descVlr, const Decimal &descontoMaximo);
// FValidaAtividadeNFSe from what it read.
struct AtividadeNFSe
{
    QString atividade, listaServico;
    Decimal aliquotaIss;
};
shell::Recusa FValidaAtividadeNFSe(const QString &tpOperacao, bool nfse,
                                   const std::optional<AtividadeNFSe> &servico,
                                   const std::optional<AtividadeNFSe> &primeiroDoPedido,
                                   const Decimal &aliqIss, bool isencaoIss, bool destacaIssSomenteRetido);

// PAvisaPrecoMaxVenda: on an NF-e, a product of a price list (TIPOLISTA above 0) without a maximum
// sale price gets the notice (empty none); the save goes on.
QString FAvisoSemPrecoMaxVenda(bool nfe, const QString &tipoLista, const Decimal &precoMaxVenda);
// PrecoNfEnter: status panel 1 while the price is typed.
QString FStatusPrecoNf(const QString &status);
// The save's refusal when the item's transaction failed (rolled back).
QString FMensagemErroGravacaoItem(const QString &erro);

// CFOPItensExit after a passing CFOPItensExit2: at a simple-regime NF-e branch the CFOP treatment
// must give a CFOP for the item's CSOSN and CST; elsewhere CST_CFOP must admit the CFOP.
shell::Recusa FValidaCFOPTributacaoItem(db::Conexao &conexao, const QString &codEmpresa, bool simplesNFe,
                                        const QString &cfop, const QString &csosn, const QString &cst);

// Grades. FCodigoGradeItem: the first four characters of the combo, trimmed, zero-padded ("12" 0012).
QString FCodigoGradeItem(const QString &comboTexto);
// The combo text the composite panel's choices give: "0102 - AZUL M".
QString FTextoGradeComposta(const QString &cod1, const QString &desc1, const QString &cod2,
                            const QString &desc2);
// A list entry "AZUL - 01" split at the first " - " into code and description.
struct Subgrade
{
    QString codigo, descricao;
};
std::optional<Subgrade> FSubgradeDaLista(const QString &entrada);
struct EntradaGrade
{
    QString codProd;
    int tipoGrade = 0; // PRODUTO.GRADE
    QString comboTexto;
    bool painelVisivel = false;
    std::optional<SaldoConsignado> consignado; // a consignment operation's balance
    bool comPedidoDevol = false;
    QString opcaoItem;         // "I", "A", "E", "C"
    bool itemNoPedido = false; // PEDIDOI of the order holds the product and grade
};
struct GradeChecada
{
    shell::Recusa recusa;
    QString codGrade;         // the item's grade code
    QString codGradeEstoque;  // where its stock is read ("0000" for kind 2)
    bool cancelaItem = false; // "Item já cadastrado!": PCancelaItem and a fresh inclusion
    bool mostraItem = false;  // the item found is shown (then altered, consulted or deleted)
};
// FGradeExit2 up to the stock and price the form then reads for `codGradeEstoque`.
GradeChecada FGradeExit2(db::Conexao &conexao, const EntradaGrade &e);

// The CFOP confirmation's row check ("Confirmação de cfop´s dos itens"): not blank, registered
// (`cadastrado`) and one of the operation's four CFOPs.
shell::Recusa FValidaCFOPConfirmacao(const QString &cfop, bool cadastrado, const QString &nop,
                                     const QString &nop2);

} // namespace faturamento
