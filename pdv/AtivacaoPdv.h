#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <vector>

// The counter order screen's start-up and activation without its widgets: the parameters it opens
// beside its rows and buttons, its operation and seller lists, what the closing form, the reservation picker
// and the seller prompt hand back to it, and the reservation it imports.
namespace pdv {

// What the closing form, the reservation picker and the seller prompt leave for the screen's next
// activation (they set the screen's variables directly before).
struct RetornoTelaPdv
{
    bool iniciarInclusao = false; // the closing form cleared itself: a new order starts
    bool vendaEncerrada = false;  // a closing completed
    QString codReservaEscolhida;  // the reservation chosen in the picker
    QString codVendedorFixo;      // the user's seller (PARAPDV.UsaVendedorCadUsuario) or the prompt's
};

// The sale-type row: PARAFAT.InfTVenda "S" and sale types registered; read at creation and again at
// each activation.
bool FLinhaTipoVenda(db::Conexao &conexao);

// What creation reads beside the rows and buttons of ParametrosTelaPedido: the other header rows and
// buttons, the user's seller and the values kept for the screen's life.
struct ParametrosCriacaoPdv
{
    QString codVendedorFixo;          // CADUSUA.CodVendedor with PARAPDV.UsaVendedorCadUsuario "S"
    bool usaReceitas = false;         // PARACAD.GRAVARRECEITAS "P" and DADOSOFTALMOLOGICOSCLI "S"
    bool importaReserva = false;      // BtImpRes: PARAFAT.UsaReserva there and not "N"
    bool listaEscolar = false;        // BtImportaListaEscolar: school lists exist
    bool linhaTipoVenda = false;      // FLinhaTipoVenda
    bool linhaOperacao = false;       // PARATLM.SelecionaCodOperPDV "S"
    bool linhaProfissional = false;   // PARAPDV.MOSTRAPROFISSIONAL "S"
    bool linhaCliente2 = false;       // PARAFAT.UsaCliente2 "S"
    bool precoPadrao = false;         // PARAFAT.PedirTipoPrecoPDV "S": the price-kind combo
    bool linhaTransportadora = false; // PARAFAT.UsaTranspt "S"
    bool linhaVendedor2 = false;      // PARATLM.UsaVendedor2 "S"
    bool comissao = false;            // PARAFAT.COMISSAOVISIVEL 1: both commission edits
    bool gaveta = false;              // PARAFAT has GavetaBematech: the cash-drawer button
    bool aceitaRepetidos = false;     // PARAFAT.ACEITARPRODUTOSREPETIDOS "S"
    QString liquidarDocAVistaRec;     // PARACAD: "S", "N" or "2"; anything else "S"
    QString numPdvIgualOrc;           // PARAFAT.NUMPDVIGUALORC
    QString formaPgtoChPre, formaPgtoReceb, formaPgtoConv; // PARACAD
    QStringList usuariosAltPreco;                          // PARAFAT.UsuarioAltPreco, upper case
    int qtdItensImpressao = 999;                           // TABPDV "Qtd. De Itens" TAMANHO
    // The missing-column and change-account warnings, in order; creation goes on after them.
    std::vector<shell::Aviso> avisos;
};
ParametrosCriacaoPdv FCarregaParametrosCriacao(db::Conexao &conexao, const shell::Sessao &sessao);

inline const QString kMsgContaTroco = QStringLiteral(
    "ATENÇÃO! \r A Conta Caixa para lançamento de troco não está configurada corretamente.\rCaso tenha "
    "troco no encerramento do pedido, o movimento de saída não será feito.");

// An operation the seller may pick.
struct OperacaoPdv
{
    QString codigo, descricao;
};
// QListaCdOperc: the active sale, resale and service operations, by description; only the user's
// CADUSUA.CodOpercAutorizados ("01/05") when it lists any. The codes are bound, never written into
// the statement.
std::vector<OperacaoPdv> FOperacoesPdv(db::Conexao &conexao, const shell::Sessao &sessao);

struct VendedorListaPdv
{
    QString codigo, nome;
    Decimal comissao;
};
// Vendend: the active sellers by name; with PARAPDV.FILTRARVENDEDOREMP "S" only those of no branch or
// of the current one.
std::vector<VendedorListaPdv> FVendedoresPdv(db::Conexao &conexao, const shell::Sessao &sessao);

// What the screen is doing as it becomes active.
struct EstadoAtivacao
{
    QString opcao;                     // "", "I", "A" ...
    bool sugestoesVisiveis = false;    // the suggested-products window
    bool pedidoDeOrcamento = false;    // a quote's order is on screen
    bool seletorReservaAberto = false; // the reservation picker is open
    bool codigoNoSeletor = false;      // and its code is filled
    QString codReservaImportada;       // the reservation already imported into this order
};

enum class PassoAtivacao
{
    NovaInclusao, // BtInc and the closing buttons; nothing else
    Nada,         // the suggestions or a quote's order are on screen
    OkDoSeletor,  // beep, the picker's Ok
    FocaSeletor,  // beep, the picker's code
    Segue,        // the rest below
};

// Status panel 1 once a reservation's items are in the grid.
inline const QString kStatusItensPdv =
    QStringLiteral("<DEL> Exclui um Item. <INS> Inclui um Item. <Espaço> Pesquisar Produto.");

inline const QString kMsgNovaReserva = QStringLiteral(
    "Este PDV já importou uma Reserva. Se você Importar Reserva duas vezes no mesmo PDV, a primeira "
    "importação será ignorada!\rConfirma a nova importação?");

// Whether activation asks kMsgNovaReserva first: a reservation was chosen while another one is in the order.
bool FPerguntaNovaReserva(const EstadoAtivacao &estado, const RetornoTelaPdv &retorno);

struct Ativacao
{
    PassoAtivacao passo = PassoAtivacao::Segue;
    QString vendedorFixo;        // into CodVendedor, which is then disabled
    bool excluiItens = false;    // the second reservation replaces what was keyed (CodVendedor cleared)
    QString reservaAImportar;    // FLeReservaParaImportar, then the rows into the grid
    QString codReservaImportada; // the order's reservation from now on
    bool proximoPedido = false;  // a closing completed in "I": the next order starts
    RetornoTelaPdv retorno;      // what the next activation finds: the values used are cleared
};
// FormActivate's decisions, in its order; `novaReservaConfirmada` answers kMsgNovaReserva when
// FPerguntaNovaReserva asked it.
Ativacao FAtivacaoTela(const EstadoAtivacao &estado, const RetornoTelaPdv &retorno,
                       bool novaReservaConfirmada = false);

// A reservation's item, as the grid keys it.
struct ItemReservaPdv
{
    QString codProd, codGrade;
    Decimal quantidade, preco;
};

// The reservation of the branch chosen to import: refused when it has no client; the seller the
// screen holds differing from the reservation's is a warning (the reservation's wins); an item whose
// product is not registered is a warning and stays out. Not found: nothing is imported.
struct ReservaParaImportar : shell::Recusa
{
    bool encontrada = false;
    QString codReserva, codCliente, codVendedor;
    Decimal comissao; // the seller's VENDEND.COMISSAO
    std::vector<ItemReservaPdv> itens;
};
ReservaParaImportar FLeReservaParaImportar(db::Conexao &conexao, const QString &filial,
                                           const QString &codReserva, const QString &codVendedorTela);

} // namespace pdv
