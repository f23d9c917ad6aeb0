#pragma once

#include "security/LiberaPedido.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The credit limit and the overdue titles of the client of an order about to be invoiced. The check
// answers what the form must do: go on, show the refusal, cancel the form, ask a question, or ask the
// release of a kind ("08" credit limit, "05" overdue titles) through the release dialog, whose remote
// request describes the order (FMontaDadosRequis). The form passes the release or the answer back and
// runs the check again.
namespace faturamento {

// The installation setting that moves the credit check from OK to the order's printout.
inline const QString kVarianteLimiteCreditoNaImpressao = QStringLiteral("VarianteLimiteCreditoNaImpressao");
inline const QString kCodSenhaLimiteCredito = QStringLiteral("08");
inline const QString kCodSenhaClienteAtraso = QStringLiteral("05");
inline const QString kMsgClienteComAtraso = QStringLiteral("Atenção: cliente possui documento(s) em atraso!");
inline const QString kMsgReceberClienteAtraso =
    QStringLiteral("Contas a receber não podem ser geradas para clientes com documento(s) em atraso!");
inline const QString kPerguntaSenhaClienteAtraso =
    QStringLiteral("Contas a receber não podem ser geradas para clientes com documento(s) em atraso!\rDeseja "
                   "informar a Senha de "
                   "Liberação?");

struct ParametrosLimiteCredito
{
    QString checaLimiteCliente; // PARAFAT.CHECALIMITECLIENTE: "S" release, "P" refuse, else no check
    int clienteAtrasoNF = 0;    // PARAFAT.ClienteAtrasoNF: 1 warn, 2 refuse, 3 refuse unless released
    bool atrasoAVista = false;  // PARANF.TRATACLIENTEATRASONFAVISTA "S"
};
ParametrosLimiteCredito FCarregaParametrosLimiteCredito(db::Conexao &conexao);

struct EntradaLimiteCredito
{
    QString codEmpresa, codPedido, codCliente, nomeCliente;
    QString codPrazo;
    bool parcelaDigitada = false; // the first typed instalment has a date and a value other than 0
    bool geraRec = false;         // CDOPERC.GeraRec "S"
    Decimal valorNotaFiscal;
    QDate dataMovimento;
    ParametrosLimiteCredito parametros{};
};

// What the form got from the release dialog and its questions for this check.
struct RespostasLimiteCredito
{
    bool limiteLiberado = false;              // a release "08" was granted
    std::optional<bool> informaSenhaAtraso{}; // the answer to kPerguntaSenhaClienteAtraso
    bool atrasoLiberado = false;              // a release "05" was granted
};

struct VerificacaoLimite
{
    shell::Recusa recusa{};   // the message to show (its warnings on an accepted check too)
    QString liberacao{};      // the release kind to ask once the message is shown
    QString pergunta{};       // a Yes/No to ask
    bool cancelaForm = false; // the invoicing form is cancelled after the message
    bool aceita() const
    {
        return recusa.aceita() && liberacao.isEmpty() && pergunta.isEmpty() && !cancelaForm;
    }
};

// Whether OK checks the credit (else the order's printout from the invoicing form does).
inline bool FLimiteCreditoNoOk(const shell::Sessao &sessao)
{
    return !sessao.variante(kVarianteLimiteCreditoNaImpressao);
}
// Whether the sale is on credit: the term's NumParcelas x 30 or its seven days, or a typed instalment.
bool FVendaAPrazo(db::Conexao &conexao, const EntradaLimiteCredito &e);
// FChecaLimiteCredito.
VerificacaoLimite FChecaLimiteCredito(db::Conexao &conexao, const EntradaLimiteCredito &e,
                                      const RespostasLimiteCredito &r);
// Titles of the branch in DOCUREC open (situation 1, 3 or 5) and due before the movement date.
bool FClienteComAtraso(db::Conexao &conexao, const QString &codEmpresa, const QString &codCliente,
                       const QDate &dataMovimento);
// What the titles of the order this one was imported from still amount to (they give way to this one's).
Decimal FValorDocsPedidoImportado(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                                  const QString &codCliente, const QString &codPedido);

// The order a release request describes.
struct DadosRequisicaoFatura
{
    int codigo = -1;
    QString usuario;
    QString codTVenda, descTVenda;
    QString codVendedor, nomeVendedor;
    QString dataPedido; // as the order entry shows it
    QString codCliente, nomeCliente;
    std::vector<seguranca::ItemRequisicao> itens;
    QString descontoVlr, descontoPerc; // the fields' texts
    QString codPrazo, descPrazo;
    Decimal limiteCredito, valorAberto, totalAtraso;
    QString valorNotaFiscal; // the field's text
};
// The order's header, items and the client's figures for the request of the release `codigo`.
struct EntradaRequisicaoFatura
{
    QString codEmpresa, codPedido, codCliente, codPrazo, usuario;
    QString descontoVlr, descontoPerc, valorNotaFiscal;
    QDate dataMovimento;
};
DadosRequisicaoFatura FDadosRequisicaoFatura(db::Conexao &conexao, const EntradaRequisicaoFatura &e,
                                             int codigo);
// The request text (LIBERAPEDIDO.DADOS): lines ending in CR LF.
QString FMontaDadosRequis(const DadosRequisicaoFatura &d);

} // namespace faturamento
