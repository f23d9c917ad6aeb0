#pragma once

#include "purchases/entrada/ConhecimentoOC.h"
#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/PortasGravacao.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Respostas.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <optional>
#include <vector>

// A purchase order taken into the entry: the header filled from the order (supplier, term, ST, discount,
// freight, the order's payables), the invoice totals from its lines, and the complete import that writes
// every open line of the branch as an item in one unit of work.
namespace compras {

inline const QString kMsgOcFornecedorDiferente =
    QStringLiteral("O Fornecedor da NF é diferente do Fornecedor da OC.\rO sistema substituirá o fornecedor "
                   "digitado pelo fornecedor da OC.");
inline const QString kMsgOcPrazoDiferente =
    QStringLiteral("O Prazo da NF é diferente do Prazo da OC.\rDeseja considerar o prazo da OC?");
inline const QString kMsgNenhumaOcCadastrada =
    QStringLiteral("Não existe nenhuma ordem de compra cadastrada.");
inline const QString kMsgOcLoteImportacaoCompleta =
    QStringLiteral("Esta O.C. possui item(s) que controla(m) Lote e não é permitido importação "
                   "completa\rpara estes produtos. "
                   "Altere as configurações da NF para importar esta O.C parcialmente.");
inline const QString kMsgFalhaImportarOc = QStringLiteral("Não foi possível importar a O.C. \rMotivo: ");
inline const QString kMsgProdutoControlaLoteOc =
    QStringLiteral("Este produto controla Lote e deverá ser informado manualmente.");
inline const QString kMsgOcSemSaldoEmpresa =
    QStringLiteral("Esta Ordem de Compras não tem saldo a entregar para esta empresa.");
inline const QString kMsgOcParcelasDemais = QStringLiteral(
    "A Ordem de Compras tem mais de 12 parcelas a pagar.\rA nota fiscal aceita no máximo 12 parcelas; "
    "informe as parcelas manualmente.");
inline const QString kMsgOcValorZero =
    QStringLiteral("Os itens desta Ordem de Compras para esta empresa somam valor zero.");
inline const QString kMsgOcSemSaldoProdutoGrade =
    QStringLiteral("Não existe saldo para este produto nesta O.C.\rOperação será Cancelada.");
inline const QString kMsgOcSemSaldoProduto =
    QStringLiteral("Não existe saldo para este produto nesta O.C.\rOperação será cancelada.");
inline const QString kTituloItensImportar = QStringLiteral("Itens a Serem Importados");
inline const QString kStatusItensImportar = QStringLiteral("Itens a serem importados na Ordem de Compras.");

// One line of an order (OCITENS) with what the import reads of its product.
struct LinhaOc
{
    QString codItem, codGrade, tipoItem, codMoeda, dtEntrega;
    Decimal quantidade, entregue, precoUnit, desconto, aliqIpi, aliqIcms, cotacao;
    QString descricao, descricao2, unidadeEnt, codTribut00;
    bool controlaLote = false, controlaSerie = false, substrib = false, cadastrado = false;
    int grade = 0;
    // What is still to be delivered (QUANTIDADE − QUANTENTREGUE, a null delivery being 0).
    Decimal saldo() const { return quantidade - entregue; }
};

// The lines of the order for the branch, by product and grade; `trava` locks them (WITH LOCK) so that the
// balances read stay true until the caller's transaction ends.
std::vector<LinhaOc> FLinhasOc(db::Conexao &conexao, const QString &numeroOc, const QString &codEmpresa,
                               bool trava = false);

// The open orders of every branch for the search grid (an order whose supplier or buyer is missing is
// left out), by number: NUMEROOC, DT_EMISSAO, CODCOMPRADOR, NOMEC, CODFORNEC, NOMEF, CODPRAZO, DESCRICAO.
db::Resultado FOrdensAbertas(db::Conexao &conexao);

// The order header's row (every column, the number padded to 6); none for a blank or unknown number.
std::optional<db::Linha> FLinhaOcCabec(db::Conexao &conexao, const QString &numeroOc);

// A line's unit price in the local currency: `preco` as stored when CODMOEDA is blank or "01", else
// converted at `data` (blank: the movement date).
Decimal FPrecoMoedaLocal(db::Conexao &conexao, const shell::Sessao &sessao, const LinhaOc &l,
                         const Decimal &preco, const QString &data = {});

// PCalculaTotaisOC over the lines' quantities and net prices (in local currency). A line's share of the
// discount is taken off its ICMS base once: Base = Linha + Enc − Desc. Lines worth nothing in an order
// worth nothing share nothing (no division by zero).
struct LinhaTotalOc
{
    Decimal quantidade, precoLiquido, aliqIpi, aliqIcms;
};
struct TotaisOc
{
    Decimal totalNf, totalIpi, totalIcm, baseIcmNota, valorItens;
};
TotaisOc PCalculaTotaisOC(const std::vector<LinhaTotalOc> &linhas, const Decimal &descVlrNf,
                          const Decimal &encargos, const Decimal &icmSubstit, const Decimal &valorItens);
// Σ quantity × net price.
Decimal FValorItensOc(const std::vector<LinhaTotalOc> &linhas);

// PCarregaParcelasOC: the order's payables (MOVIPAG of its supplier and operation number, by due date)
// as the entry's instalments; none leaves them as they were; more than twelve are refused.
shell::Recusa PCarregaParcelasOC(db::Conexao &conexao, EntradaProdutos &e, const QString &numOrd,
                                 const QString &codFornec);

// The delivered quantities below zero of the order's lines for the branch set to 0.
void PZeraQuantEntregueNegativa(db::Conexao &conexao, const QString &numeroOc, const QString &codEmpresa);

// The order's conference status is 2.
bool FOCConferida(db::Conexao &conexao, const QString &numeroOc);
// PRODUTO.CONTROLESERIE "S".
bool FProdutoControlaSerie(db::Conexao &conexao, const QString &codProd);
// With PARAFAT.CONTROLELOTE "S", a product with its own lot control (its lots are typed by hand).
bool FProdutoControlaLote(db::Conexao &conexao, const QString &codProd);

// The order line of an item about to be written, locked (WITH LOCK) so that two entries of one order never
// deliver more than it allows: `acrescimo` (what the write adds to its delivered quantity) is refused when
// the line has no balance left ("Não existe saldo para este produto nesta O.C.\rOperação será cancelada.")
// and, under a tolerance PARAFAT.PERCTOLQTDEOC of 1 % or more, when it passes the balance plus the tolerance
// (the range message of the order-item selection). A product the order does not hold passes. Inside the
// caller's transaction.
void PConfereSaldoOc(db::Conexao &conexao, const QString &numeroOc, const QString &codEmpresa,
                     const QString &codProd, const QString &codGrade, const Decimal &acrescimo);
// The order's forecast payables (OCCABEC.TEMPREVPAG "S", titles of its NUMORD) go with its deliveries (the
// NFENTRI trigger removes them with their movements): while one of them is settled, wholly or in part, every
// item written for the order is refused with the registers' kMsgTitulosLiquidados, so nothing settled is
// lost. Inside the caller's transaction.
void PConfereProvisaoOc(db::Conexao &conexao, const QString &numeroOc);
// The range of a quantity delivered against a balance under a tolerance in percent (Lower, Upper, rounded
// to `decimais`), and the refusal of a quantity outside it: "Quantidade informada inválida.\rO saldo
// disponível é : <balance>." when they are equal, else "...está entre <Lower> e <Upper>.".
struct FaixaSaldoOc
{
    Decimal inferior, superior;
};
FaixaSaldoOc FFaixaSaldoOc(const Decimal &saldo, const Decimal &tolerancia, int decimais);
QString FMsgQuantidadeForaDaFaixa(const Decimal &saldo, const FaixaSaldoOc &faixa);
// A number in the shortest decimal form of the local notation ("1,5", "90", "1.234,5").
QString FNumeroCurto(const Decimal &valor);

// How the form goes on after the order number was accepted.
struct ResultadoNumeroOc
{
    shell::Recusa recusa;             // a refusal (its own message) or a question to ask (perguntaSimNao)
    std::vector<shell::Aviso> avisos; // shown before going on
    bool importacaoCompleta = false;  // the freight-bill dialog follows, then FImportaOcCompleta
    bool abandona = false;            // the entry is cancelled (serial products in a complete import)
};

// NumeroOcExit2 up to the freight-bill dialog: the order checked (FValidaNumeroOC), its supplier, term,
// instalments, ST, discount and totals taken; in the partial mode also the freight and the carrier. The
// term question is answered through `respostas` (without an answer it refuses asking it).
ResultadoNumeroOc NumeroOcExit2(db::Conexao &conexao, EntradaProdutos &e, const shell::Respostas &respostas);

// What the freight-bill dialog ("Dados do Conhecimento") starts with, taken from the order and the header.
struct DadosConhecimentoOc
{
    QString cifFob, codTranspt, contaCxa, centroCusto, obsFisc;
    Decimal frete, encargos, desconto, st, totalNfConhec;
    bool obsFiscHabilitada = false;
};
DadosConhecimentoOc FDadosConhecimentoOc(db::Conexao &conexao, const EntradaProdutos &e);

// Step 16 of the complete import: the freight-bill panel ("Dados do Conhecimento", ConhecimentoOC.h) with
// the bill's fields locked and defaulted, then the order's freight type, carrier (its name read), freight,
// charges and discount, the header's total, ST and cash account; the fiscal remark only where the operation
// asks it (CDOPERC.INFOBSLIVROFISCAL "S").
void PPreparaPainelConhecimentoOc(db::Conexao &conexao, const EntradaProdutos &e, PainelConhecimentoOC &p);
// Step 18: what the panel closed with OK hands the header (the bill, its carrier and plate, ST, discount,
// cash account, cost centre; IPI of the charges 0; the issue and the bill's dates the movement date). The
// panel's charges stay out of the header's.
void PCopiaPainelConhecimentoOc(const PainelConhecimentoOC &p, EntradaProdutos &e);

// The header's totals from the order's lines of the branch with the ST, charges and discount on screen
// (after the freight-bill dialog put its own there); each line's share is its part of the lines' value.
void PTotaisDaOc(db::Conexao &conexao, EntradaProdutos &e);

// FImportaOcCompleta: in one unit, the order's lines of the branch locked and read again, then the header
// and every line with an open balance as an item (that balance, not the ordered quantity; lines with none
// skipped); a lot product under PARAFAT.CONTROLELOTE, or an order with nothing left, refuses and leaves
// nothing. The order closes through the database once every branch's lines are delivered.
// "Não foi possível importar a O.C. \rMotivo: " + the reason on a failure.
shell::Recusa FImportaOcCompleta(db::Conexao &conexao, EntradaProdutos &e,
                                 const PortasGravacao &portas = portasGravacao());

} // namespace compras
