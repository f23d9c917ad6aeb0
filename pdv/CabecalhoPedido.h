#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>
#include <vector>

// The header of a counter order: one check per field, run when the field is left with Enter and
// again, without Enter, from the save and closing paths. A check reads the database and may
// correct the header it is given (a code zero-padded, a client's defaults on Enter), but never
// writes a row; it answers a refusal naming the field (the control's name) for the screen to show.
namespace pdv {

// The settings the header checks read, loaded once per order screen.
struct ParametrosCabecalho
{
    // PARAFAT
    Decimal descVendaVista, descVendaPrazo, vlrMaximoPdv;
    bool altComis = false, alteraPrecoPdvN = false, infTVenda = false, infPraz = false;
    bool pedirSegNumPdv = false, aceitarProdutosRepetidos = false, infCodBarrasVend = false;
    bool exibeInfCadCliente = false, pedeVendInicioPdv = false;
    QString tpOpPad, clienteAv, usuarioAltPreco;
    // PARATLM
    int carenciaDebitoPdv = 0;
    QString codOperProntaEntre, usuariosF11, usuariosF12;
    bool validaCabec = false, gerarRecDataEntrega = false, gerarRecDataFatura = false;
    bool travaPrazoEncerraPdv = false, pedeSenhaSaidaPdv = false, confirmaCancOrc = false;
    // PARAPDV
    bool permitirVendaCliBloq = false, filtrarVendedorEmp = false, bloqTpVendaCliente = false;
    bool mostraProfissional = false, verificaAtrasoTodasFiliais = false, mostraObsCliente = false;
    int diasSegurancaBloqCheque = 0;
    // PARACAD
    QString tipoVendaPosPg;
    // PARAMPDV of the branch: the commissions of the three price levels, the cancel password kind
    bool linhaParamPdv = false;
    std::optional<Decimal> comissao1, comissao2, comissao3;
    int tipoSenhaAoCancelar = 0;
};
ParametrosCabecalho FCarregaParametrosCabecalho(db::Conexao &conexao, const QString &codEmpresa);

// A header field as the screen has it: its text, and whether the check applies at all (a disabled
// or hidden field passes).
struct CampoCabecalho
{
    QString texto;
    bool habilitado = true;
    bool visivel = true;
    bool ativo() const { return habilitado && visivel; }
    bool vazio() const { return texto.trimmed().isEmpty(); }
};

// A line of the item grid as the header rules see it.
struct LinhaCabecalho
{
    QString codProd, codGrade;
    Decimal total;
};

// What the header checks read and correct of the order on the screen.
struct CamposCabecalho
{
    QString opcao;                 // "I", "A", "C" ...
    CampoCabecalho cliente;        // CodCliente2
    CampoCabecalho cliente2;       // CodCliente3
    CampoCabecalho vendedor;       // CodVendedor
    CampoCabecalho comissao;       // Comissao
    CampoCabecalho vendedor2;      // CodVendedor2
    CampoCabecalho comissao2;      // COMISSAO2
    CampoCabecalho prazo;          // CodPrazo
    CampoCabecalho tipoVenda;      // CodTVenda
    CampoCabecalho operacao;       // CodOper
    CampoCabecalho transportadora; // CodTranspt
    CampoCabecalho profissional;   // CodProfissional
    CampoCabecalho dataPedido;     // DataPedido
    CampoCabecalho dataEntrega;    // DataEntrega
    CampoCabecalho dataVenPos;     // DataVenPos
    CampoCabecalho pedidoCliente;  // PedidoCliente, "2º Nº Venda"
    QString nomeCliente, nomeCliente2;

    bool btSoGravaVisivel = false; // the quick-save button F10
    bool pedidoDeOrcamento = false;
    bool incluiEncargoItem = false; // the term's surcharge is built into the item prices
    int tipoPrecoAtual = 1;
    int usarPrecoTipoVenda = 0; // the sale type's UsarPreco 1..7 the check made the price table; 0 none
    QString codTVendaAnterior;
    Decimal percDescontoVenda, vlrDescontoVenda, freteVenda, totalGeral;
    bool naoInsereFrete = false;
    std::vector<LinhaCabecalho> linhas;
};

// How the check was reached: the field left with Enter, or the save and closing paths.
enum class SaidaCampo
{
    Enter,
    Gravacao
};

// What a check needs besides the header: the working date and time for the seller's shift.
struct ContextoCabecalho
{
    db::Conexao &conexao;
    const shell::Sessao &sessao;
    const ParametrosCabecalho &parametros;
    QTime hora = QTime::currentTime();
};

// The client check's answer: besides the refusal, what the screen does next.
struct ResultadoCliente : shell::Recusa
{
    bool abrePesquisa = false;  // Enter on an empty field: the client search, then the check again
    bool cancelaPedido = false; // the client's seller is of another branch: the whole order is cancelled
    bool mostraResumoCredito = false;
    QString observacaoCliente; // shown under "Observações Sobre o Cliente" when not empty
    bool profissionalHabilitado = true;
    bool prazoTravado = false; // PChecaPrazoClienteFixo locked the term fields
};

// The client (CodCliente2Exit2). On Enter the client's defaults (term, carrier, seller, sale type,
// operation) go into the header; never on the save path.
ResultadoCliente CodCliente2Exit2(const ContextoCabecalho &c, CamposCabecalho &cab, SaidaCampo saida);
// The second client (CodCliente3Exit): only on Enter.
ResultadoCliente CodCliente3Exit(const ContextoCabecalho &c, CamposCabecalho &cab, SaidaCampo saida);

// The credit summary of PExibeInfCadastraisCliente: empty when nothing is to be shown.
struct ResumoCredito
{
    Decimal atraso, credito, debito, saldoCreditos, limite;
    QString bloqueado;
    bool mostra = false;
    QString texto; // the information box's text
};
ResumoCredito PExibeInfCadastraisCliente(db::Conexao &conexao, const shell::Sessao &sessao,
                                         const QString &codCliente);

// A client in debt: an overdue receivable past the grace days, or a returned or uncleared cheque
// entered more than DiasSegurancaBloqCheque days ago.
bool FClienteEmDebito(const ContextoCabecalho &c, const QString &codCliente);

// The seller (CodVendedorExit2): an active seller of the branch or of none, with an open shift.
// On Enter the commission takes the seller's.
shell::Recusa CodVendedorExit2(const ContextoCabecalho &c, CamposCabecalho &cab, SaidaCampo saida);
// The second seller and its commission.
shell::Recusa CodVendedor2Exit2(const ContextoCabecalho &c, CamposCabecalho &cab, SaidaCampo saida);
shell::Recusa COMISSAO2Exit2(CamposCabecalho &cab);

// The payment term (CodPrazoExit2): registered, allowed by the sale type and the client; sets the
// default discount (unless semDescontoPadrao) and the total.
shell::Recusa CodPrazoExit2(const ContextoCabecalho &c, CamposCabecalho &cab, bool semDescontoPadrao);
// Whether the client's released terms (CLIENTE.PrazoPgtoLiberado) admit the term: empty admits all;
// otherwise the term must be one of its three-digit codes.
bool FlocPrazos(const QString &prazosLiberados, const QString &codPrazo);
// Whether a stored list of codes holds this one whole: split at "/", ";", "," or blanks, a list
// written without separators read in pieces of the code's width.
bool FCodigoNaLista(const QString &lista, const QString &codigo, int largura);

// The sale type (CodTVendaExit2). `confirmar`: the repricing question may be asked; the answer is
// `repreca` (nullopt: not answered yet, the question comes back as the refusal's text).
struct ResultadoTipoVenda : shell::Recusa
{
    bool reprecar = false; // every line is priced again
    bool pergunta = false; // the refusal is the repricing question (Yes/No)
    bool recalculaTotal = false;
};
inline const QString kPerguntaRepreco =
    QStringLiteral("Ao alterar o Tipo de Venda, o preço dos itens será alterado. Deseja continuar?");
ResultadoTipoVenda CodTVendaExit2(const ContextoCabecalho &c, CamposCabecalho &cab, bool confirmar,
                                  std::optional<bool> resposta = std::nullopt);
// The post-paid contract date: one year after the working date (28/02 for a 29/02).
QDate FDataVenPos(const QDate &hoje);
bool FUsuarioPodeTipoVenda(db::Conexao &conexao, const QString &usuario, const QString &codTVenda);

// The operation (CodOperExit2 and FCodOper).
shell::Recusa CodOperExit2(const ContextoCabecalho &c, CamposCabecalho &cab, SaidaCampo saida);
QString FCodOper(const ContextoCabecalho &c, const CamposCabecalho &cab);

shell::Recusa CodTransptExit2(const ContextoCabecalho &c, CamposCabecalho &cab);
shell::Recusa CodProfissionalExit2(const ContextoCabecalho &c, CamposCabecalho &cab);

// The dates.
shell::Recusa FDataPedidoExit2(const ContextoCabecalho &c, CamposCabecalho &cab);
shell::Recusa DataEntregaExit2(const ContextoCabecalho &c, CamposCabecalho &cab);
shell::Recusa DataVenPosExit2(const ContextoCabecalho &c, CamposCabecalho &cab);
// The receivables' base date.
QDate FDataReceber(const ParametrosCabecalho &p, const QDate &dataPedido, const QDate &dataEntrega,
                   const QDate &hoje);

// The second sale number (PedidoClienteExit2).
shell::Recusa PedidoClienteExit2(const ContextoCabecalho &c, CamposCabecalho &cab);

// The seller of the header as the own-consumption and ready-delivery rules read it.
struct VendedorPdv
{
    QString codigo, nome, documento, mudaPrecoPdv, codBarras;
    Decimal comissao;
};
// An active seller of the branch or of no branch; nullopt otherwise.
std::optional<VendedorPdv> FVendedorAtivo(db::Conexao &conexao, const QString &codEmpresa,
                                          const QString &codigo);
std::optional<VendedorPdv> FVendedorPorCodBarras(db::Conexao &conexao, const QString &codBarras);
// The own-consumption sale: quick save shown, the seller changes prices and has the client's document.
bool FCPFVendIgualCli(const ContextoCabecalho &c, const CamposCabecalho &cab);
// Ready delivery: quick save shown, the seller changes prices and the second number is keyed.
bool FProntaEntrega(const ContextoCabecalho &c, const CamposCabecalho &cab);

// The header complete before saving (PARATLM.ValidaCabec); the term check with the caller's option.
shell::Recusa FValidaCamposCabecalho(const ContextoCabecalho &c, CamposCabecalho &cab,
                                     bool semDescontoPadrao);

// Whether another line holds the current line's product and grade (first four characters, a shorter
// one zero-padded): the code entry's refusal of a repeated product.
bool FProdutoRepetido(const ParametrosCabecalho &p, const CamposCabecalho &cab, int linhaAtual);

// The commission of an item by its price level: at or above Preco level 3, at or above the midpoint
// between Preco and Menor_Preco level 2, else 1; 0 when the level's commission is not set.
Decimal FComissaoPorPreco(const ParametrosCabecalho &p, const Decimal &preco, const Decimal &menorPreco,
                          const Decimal &vendido);

// CodTVendaChange: the post-paid sale type shows "Venc. Contrato:" with the contract date a year on
// (only while the sale type is shown and the option is "P", "C" or "I"); any other hides and clears it.
inline const QString kRotuloVencContrato = QStringLiteral("Venc. Contrato:");
struct VencimentoContrato
{
    bool visivel = false;
    bool habilitado = false;
};
VencimentoContrato CodTVendaChange(const ContextoCabecalho &c, CamposCabecalho &cab);

// The price-table box PrecoPadrao and the item a sale type's UsarPreco selects (-1: none).
QStringList FItensPrecoPadrao();
int FIndicePrecoPadrao(int usarPreco);

// FormPaint: whether the seller prompt opens on the screen's first painting (PARAFAT.PEDEVENDINICIOPDV
// "S"); a database without the column is warned of on every painting.
struct PedeVendedorInicio : shell::Recusa
{
    bool pergunta = false;
};
PedeVendedorInicio FPedeVendedorInicio(db::Conexao &conexao);

// The sale type's discount (FDescontoTipoVenda: shown and filled, else 0) and its surcharge on a price
// (PAcrescimoTipoVenda: with the sale type asked and prices not editable).
Decimal FDescontoTipoVenda(db::Conexao &conexao, const CamposCabecalho &cab);
Decimal PAcrescimoTipoVenda(const ContextoCabecalho &c, const CamposCabecalho &cab, const Decimal &preco);

// A CPF ("F") or CNPJ ("J") in its mask; any other person type, or a number of other length, as it is.
QString FFormataCpfCnpj(const QString &tipo, const QString &documento);

// The messages of the header.
inline const QString kMsgTipoOperacaoNaoAutorizado =
    QStringLiteral("Tipo de Operação não autorizado para este usuário.");
inline const QString kMsgSoAVista = QStringLiteral("O tipo de venda usado só permite vendas à vista.");
QString FMensagemCampoCabecalho(const QString &campo, const QString &frase);

} // namespace pdv
