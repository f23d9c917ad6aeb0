#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Stock in/out documents (MVENTSAI): manual entries "E", exits "S" and used-goods purchases "C".
// The document model, its checks as functions and the save and the two deletions as services;
// the form only binds them. A document belongs to its branch; the writers take the session.
namespace estoque {

// "05", "54" and "13" for "E", "S" and "C"; empty for any other letter.
QString FCodigoTipoMov(const QString &tipo);
// A quantity or value typed or shown with the masks, read by shell::FLeNumeroDigitado for a
// column of `decimais` decimals (the settings' 0 by default: "1.000" is a thousand there, "2.5"
// two and a half anywhere); blank is 0. Empty for a text that is no number.
std::optional<Decimal> FLeNumeroEntSai(const QString &texto, int decimais = 0);

struct DocumentoEntSai;

// The settings the documents read (PARAFAT, PARACXA).
struct ConfigEntSai
{
    int decimaisQtde = 0;
    int decimaisVlr = 2;
    bool controleSerie = false;
    bool controleLote = false;
    bool baixaEntradaProdBaixa = false;
    QString infPCustoEntSai; // "S" the cost is typed; "N" average price, not typed
    bool mudaData = false;
    bool soCompras = false;
    bool validarEstoque = false;
    bool checaGravacao = false;
    QDate dtMovBloqueio;
    int tamanhoSerial = 0;
    QString contaCompraUsado;
    QString contaEstornoUsado;
    // PARATLM.EstoqueEmTransito: the available stock is COMPPROD.ESTOQUEDISPONIVEL.
    bool estoqueEmTransito = false;
    // PARATLM.ObrigaFabricanteLote: a lot needs its manufacturer.
    bool obrigaFabricanteLote = false;
    // PARAFAT.AvisaNaoExisteLote: 0 refuses an exit's lot not found, anything else only warns.
    bool avisaNaoExisteLote = false;
};
ConfigEntSai FCarregaConfigEntSai(db::Conexao &conexao);
// PARATLM.EstoqueEmTransito = "S". A failed read answers false with the box's text in `erro`.
bool FLeEstoqueEmTransito(db::Conexao &conexao, QString &erro);
// True when the branch has no stock document at all (F3, F4, F5 and F8 have nothing to find).
bool FSemMovimentos(db::Conexao &conexao, const QString &empresa);
// A stored document with an inactive product cannot be altered: the refusal naming its first
// such item, empty when all are active.
QString FValidaAlteracaoProdutos(db::Conexao &conexao, const DocumentoEntSai &doc);
// A quantity or price text as typed: digits, "," and "." only, one ",", fewer than 8 digits before
// it. Empty when it passes; otherwise the refusal ("Número inválido." a warning, "Número inválido!"
// an information).
shell::Recusa FValidaNumero(const QString &texto);
// The stock labels of a product grade in the branch: ESTOQUE − QUANTBLOQUEADA, ESTOQUE and the
// cost price (0 without a COMPPROD row).
struct EstoqueItemEntSai
{
    Decimal disponivel, atual, precoCusto;
};
EstoqueItemEntSai FEstoqueItemEntSai(db::Conexao &conexao, const QString &empresa, const QString &codProd,
                                     const QString &codGrade);
// The notice of an entry of a product that has a stock product when entries move the product
// itself; empty otherwise.
QString FAvisoProdutoBaixa(db::Conexao &conexao, const ConfigEntSai &cfg, const QString &tipo,
                           const QString &codProd);
// Whether the product `outro` moves the stock of `codProd` (its stock product).
bool FMovimentaProduto(db::Conexao &conexao, const QString &outro, const QString &codProd);
// The quantity typed below the serials already typed for the item: the refusal, empty when it passes.
// `naQuantidade` words it for the quantity column, else for the price column.
QString FRecusaQuantidadeSeries(int series, const Decimal &quantidade, bool naQuantidade);
// A lot dialog's lot: "Lote já lançado para este produto" when this entry document already has it
// for the product with a balance.
bool FLoteJaLancado(db::Conexao &conexao, const DocumentoEntSai &doc, const QString &codProd,
                    const QString &codLote);
// The lots of the product with a balance in the branch (all lots when `codLote` is empty), with
// their dates and what is left of each.
struct LoteDisponivel
{
    QString codLote;
    QDate fabricacao, validade;
    Decimal disponivel;
};
std::vector<LoteDisponivel> FLotesDisponiveis(db::Conexao &conexao, const QString &empresa,
                                              const QString &codProd, const QString &codLote = {});
// The settings form's save: the two cash accounts in PARACXA and the four switches in PARAFAT,
// in one transaction.
void PGravaConfigEntSai(db::Conexao &conexao, const ConfigEntSai &cfg);
// A cash account typed in the settings: it must be in PCONTAS with this side ("D" or "C") and be
// analytic (more than 6 characters). Answers the refusal, empty when it passes.
QString FValidaContaCaixa(db::Conexao &conexao, const QString &conta, const QString &dc);

struct LoteItem
{
    QString codLote;
    QDate fabricacao;
    QDate validade;
    QString fabricante;
    Decimal qtdeBaixada;                 // what exits already took from an entry's stored lot row
    std::optional<Decimal> germinacao{}; // "% Germinação"
};

struct ItemEntSai
{
    QString codProd;
    QString codGrade; // "0000" for products without grades
    Decimal quantidade;
    Decimal valorUnit;
    QStringList series;
    std::optional<LoteItem> lote;
    // An item under lot control left without one: only MESTRE and ADMIN may, and the save leaves
    // an audit row "MVLOTE" for it.
    bool semLote = false;
};

struct DocumentoEntSai
{
    QString empresa; // the branch
    QDate data;
    QString tipo; // "E", "S" or "C"
    QString documento;
    std::vector<ItemEntSai> itens;
};

// Header checks; each answers the message of the refusal, empty when it passes.
QString FValidaTipoMov(const ConfigEntSai &cfg, const QString &tipo);
// Looks the document up (with serial control by branch, kind and number on any date).
// Mode "I": "Documento já cadastrado!" when found; other modes: "Documento não cadastrado!" when
// missing, and in "A" "Não é permitido alterar documentos de compra!" for a purchase.
QString FValidaDocumento(db::Conexao &conexao, const ConfigEntSai &cfg, const QString &modo,
                         const DocumentoEntSai &doc);
// The stored document of the branch, date, kind and number; its items without serials or lots
// when there are none.
DocumentoEntSai FCarregaDocumento(db::Conexao &conexao, const QString &empresa, const QDate &data,
                                  const QString &tipo, const QString &documento);

// One document found by the form's search (branch, date, kind, number).
struct ChaveEntSai
{
    QString empresa;
    QDate data;
    QString tipo;
    QString documento;
};
// The documents of the branch in the period (both dates given) and of the kind ("T" or empty:
// every kind), in date, kind and number order.
std::vector<ChaveEntSai> FPesquisaEntSai(db::Conexao &conexao, const QString &empresa, const QDate &dataIni,
                                         const QDate &dataFim, const QString &tipo);

// The product of an item row: "Código não cadastrado!", a kit (its components move, never the
// kit), "Produto desativado!", "Produto bloqueado para movimentação!". An empty code passes.
shell::Recusa FValidaProdutoEntSai(db::Conexao &conexao, const QString &codProd);
// True when the product is no kit (no KITPADRAO rows with it as the kit).
bool FNaoEhKit(db::Conexao &conexao, const QString &codProd);

// The grade typed for a product: zero-padded to four and looked up for grade types 1 and 3,
// "0000" for types 0 and 2. Empty with `erro` "Grade não cadastrada para este produto!".
QString FNormalizaGrade(db::Conexao &conexao, const QString &codProd, const QString &grade, QString &erro);

// The grades of a product as its list shows them ("0001 - P", sub-grades of kind 3 named), in
// code order; one "0000 - GRADE PADRÃO" for a product without grades.
QStringList FListaGradesEntSai(db::Conexao &conexao, const QString &codProd);
// The grade cell of a stored item: the entry of its grade, the bare code when the product no
// longer has it.
QString FTextoGradeEntSai(db::Conexao &conexao, const QString &codProd, const QString &codGrade);
// The unit price a stored item shows: entries and exits not priced by the user show the ledger's
// average price on the document's date, purchases and typed costs their stored value.
Decimal FPrecoMostradoEntSai(db::Conexao &conexao, const ConfigEntSai &cfg, const DocumentoEntSai &doc,
                             const ItemEntSai &item);

// An item whose stock does not cover it is refused in an "Atenção" box and its row stays; with no
// stock at all ("Não há estoque para este produto!", an "Informação" box) the form takes the row out.
struct VerificacaoEstoque : shell::Recusa
{
    bool semEstoque = false;
};
// The stock check of an exit item (and of an entry being reduced or removed: `retirando` true).
// Available stock is compared at the configured quantity decimals.
VerificacaoEstoque FValidaEstoque(db::Conexao &conexao, const ConfigEntSai &cfg, const DocumentoEntSai &doc,
                                  const ItemEntSai &item, bool retirando);

// One serial of an item; the refusal's message, empty when it passes.
QString FValidaSerie(db::Conexao &conexao, const ConfigEntSai &cfg, const DocumentoEntSai &doc,
                     const QString &codProd, const QString &serie);
// The question before an entry or a purchase takes back a serial that left ("... Deseja entrar
// novamente com o mesmo?"); empty when the serial's current movement is no exit.
QString FPerguntaSerieVendida(db::Conexao &conexao, const DocumentoEntSai &doc, const QString &codProd,
                              const QString &serie);

// The manufacturer of a lot, zero-padded to five in `codigo`: "Fabricante não cadastrado." for a code
// not registered, "É obrigatório informar o fabricante." for a blank one when the settings ask it
// (`exigido`). Empty when it passes.
QString FValidaFabricanteLote(db::Conexao &conexao, const ConfigEntSai &cfg, QString &codigo, bool exigido);

// Whether `serie` stands in `series` at a position other than `linha` (blanks never repeat).
bool FSerieRepetida(const QStringList &series, int linha, const QString &serie);

// The serials of a range typed with F5 for `linhas` rows; empty with `titulo` and `erro` set
// when refused ("Alerta" for more numbers than rows).
QStringList FNumeraSeries(const QString &primeiro, const QString &ultimo, int linhas, int tamanhoSerial,
                          QString &titulo, QString &erro);

// Lots: the dates of the lot dialog and an exit's balance.
QString FValidaDatasLote(const QDate &fabricacao, const QDate &validade);
Decimal FSaldoLote(db::Conexao &conexao, const DocumentoEntSai &doc, const QString &codProd,
                   const QString &codLote);
QString FValidaLoteSaida(db::Conexao &conexao, const DocumentoEntSai &doc, const ItemEntSai &item);
// The same balance check as the quantity column words it, with the balance in the quantity mask
// and the quantity as typed.
QString FValidaLoteQuantidade(db::Conexao &conexao, const ConfigEntSai &cfg, const DocumentoEntSai &doc,
                              const ItemEntSai &item, const QString &digitado);

// The document total: quantity × unit value of every item, rounded to the value decimals.
Decimal FTotalDocumento(const ConfigEntSai &cfg, const DocumentoEntSai &doc);

// The quantity the ledger receives for a typed one: entries and purchases converted from the
// entry unit to the exit unit by the product's factor.
Decimal FConverteQuantidadeEntSai(db::Conexao &conexao, const QString &codProd, const QString &tipo,
                                  const Decimal &quantidade);

// Saves the document in mode "I" or "A" in one transaction (serials, rows, ledger, audit,
// integration, lots, the purchase's cash entry, the ledger check). Throws ErroNegocio with the
// message for the user after rolling back; nothing is left written. Answers the warnings for the
// form to show once it is saved (an integration row the ledger gave no row for).
std::vector<shell::Aviso> PGravaDocumento(db::Conexao &conexao, const shell::Sessao &sessao,
                                          const ConfigEntSai &cfg, const DocumentoEntSai &doc,
                                          const QString &modo);
// Deletes one stored item at once in its own transaction. Throws ErroNegocio on a refusal.
void PExcluiItem(db::Conexao &conexao, const shell::Sessao &sessao, const ConfigEntSai &cfg,
                 const DocumentoEntSai &doc, const QString &codProd, const QString &codGrade);
// Deletes the whole stored document in one transaction. Throws ErroNegocio on a refusal.
void PExcluiMovimento(db::Conexao &conexao, const shell::Sessao &sessao, const ConfigEntSai &cfg,
                      const DocumentoEntSai &doc);

// "Atenção!\rA data ... O sistema não irá gravar/excluir esta movimentação." or empty.
QString FRecusaFechamento(const ConfigEntSai &cfg, const QDate &data, bool exclusao);

} // namespace estoque
