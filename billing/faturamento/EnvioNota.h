#pragma once

#include "billing/faturamento/EmissoresEletronicos.h"
#include "billing/parcelas/DadosClienteAv.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

// What the invoicing hands on once an invoice is issued: the recipient of the invoice (COMPLNF),
// the place of embarkation of an export (COMPLNFE), the NF-e with what each result of its sending
// means, and the RPS a service invoice becomes an NFS-e through.
namespace faturamento {

inline const QString kMsgEstadoEmbarqueBranco =
    QStringLiteral("Estado de embarque não pode ficar em branco!");
inline const QString kMsgLocalEmbarqueBranco = QStringLiteral("Local de embarque não pode ficar em branco!");
inline const QString kTituloEnviarEmailNFSe = QStringLiteral("Enviar por e-mail?");
inline const QString kMsgEnviarEmailNFSe = QStringLiteral("Deseja enviar a NFS-e para o e-mail do cliente?");
// Our own: what the clerk is told where the sending's result alone does not settle the invoice.
inline const QString kMsgNFeAutorizadaAposFalha =
    QStringLiteral("A NF-e da nota fiscal %1 consta como autorizada na SEFAZ.\rA nota fiscal foi mantida.");
inline const QString kMsgNFeSituacaoDesconhecida = QStringLiteral(
    "Não foi possível confirmar na SEFAZ a situação da NF-e da nota fiscal %1.\rA nota fiscal foi mantida, "
    "pendente de envio: envie novamente ou, confirmada a situação, cancele o faturamento.");
inline const QString kMsgDesfazNaoConcluido =
    QStringLiteral("O documento eletrônico da nota fiscal %1 não foi emitido e o faturamento não pôde ser "
                   "desfeito.\rMotivo: %2");
inline const QString kMsgCancelamentoNaoConcluido = QStringLiteral("o cancelamento não foi concluído.");
inline const QString kMsgErroEmbarque =
    QStringLiteral("Não foi possível gravar os dados de embarque da NF-e: ");

// KbmCliente, the client record of the invoice: every column of the client's row by name, in the
// row's order, then NUMERONFE and COMPLEMENTONFE; `registro` keeps the row as read.
struct ClienteNF
{
    QStringList colunas;
    QMap<QString, QString> registro, campos;
    bool cadastrado = false;
    QString valor(const QString &coluna) const { return campos.value(coluna); }
};

// PCarregaClienteNF: the client's row, with the NF-e address of COMPCLIE when its street and number
// are both set.
ClienteNF PCarregaClienteNF(db::Conexao &conexao, const QString &codCliente);
// The walk-in client's data typed for this invoice replace the recipient's; nothing typed, nothing
// changes.
void PAplicaDestinatario(ClienteNF &cliente, const DestinatarioNota &d);

struct EntradaComplNF
{
    QString codEmpresa, numNf, serie, codPedido, codCliente;
    bool eletronica = false; // NF-e or NFS-e mode: the NF-e fields go too
    // CDOPERC TransfEntreFiliais 1 without GeraRec, GeraPagar or GeraCtb.
    bool transferenciaSemFinanceiro = false;
};
// PGravaComplNF, inside the invoicing's transaction: the invoice's COMPLNF row (by branch, number
// and series) when the recipient changed or for a transfer without money; true when written.
bool PGravaComplNF(db::Conexao &conexao, const ClienteNF &cliente, const EntradaComplNF &e);

// FValidaEmbarque: an export needs the state and the place of embarkation.
shell::Recusa FValidaEmbarque(const QString &cfopCabec, const QString &cfopCabec2, const QString &ufEmbarque,
                              const QString &localEmbarque);

// COMPLNFE's embarkation of the invoice: an export's written (the row inserted with the key when
// missing), a domestic sale's emptied, an import's kept. Its own unit (joining an open one); a
// failure is thrown with kMsgErroEmbarque.
void PGravaEmbarqueNFe(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                       const QString &serie, const QString &cfopCabec, const QString &cfopCabec2,
                       const QString &ufEmbarque, const QString &localEmbarque);

struct EntradaEnvioNota
{
    QString codEmpresa, numNf, serie, codPedido;
    bool emiteNFe = false, serieD = false, imprimir = true;
    QString cfopCabec, cfopCabec2, ufEmbarque, localEmbarque;
};

struct ResultadoEnvio
{
    bool continua = true; // the invoice stands and the closing steps go on
    bool desfeito = false;
    QString mensagem; // to tell the clerk (information)
};

// The undo's arguments for an invoice: giving the number back, cancelling the electronic document.
ArgumentosCancelamento FArgumentosDesfaz(const QString &codEmpresa, const QString &serie,
                                         const QString &numNf, const QString &codPedido, bool devolveNumero,
                                         bool cancelaEletronico);

// FEnviaNFe: the embarkation, the sending, then its result: "" keeps the invoice; "Chave" keeps it
// for the clerk to check (the form closes); any other result asks the authority first: authorised
// keeps it (said), no answer keeps it pending (thrown: the form stays open to send again), not
// received undoes the invoicing, giving the number back unless "Inconsistencia". A failed undo is
// thrown with kMsgDesfazNaoConcluido.
ResultadoEnvio FEnviaNFe(db::Conexao &conexao, const EntradaEnvioNota &e, IEmissorNFe &nfe,
                         IDesfazFaturamento &desfaz);

struct EntradaNFSe
{
    QString codEmpresa, numNf, serie, codPedido, tipoPedido = QStringLiteral("51"), codCliente;
    QDateTime emissao;
};
// The RPS of the service invoice (throws the setter's length error).
TObjRPS FMontaRPS(db::Conexao &conexao, const EntradaNFSe &e);
// FGeraNFSe: the RPS generated at the city; a failure undoes the invoicing (the number kept, the
// electronic document cancelled) and is told. A pending lot stands, with the city's message.
ResultadoEnvio FGeraNFSe(db::Conexao &conexao, const EntradaNFSe &e, IEmissorNFSe &nfse,
                         IDesfazFaturamento &desfaz);
// PEnviaImprimeNFSe: the NFS-e e-mailed when the clerk said so, then printed.
void PEnviaImprimeNFSe(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                       const QString &serie, bool enviaEmail, IEmissorNFSe &nfse);

} // namespace faturamento
