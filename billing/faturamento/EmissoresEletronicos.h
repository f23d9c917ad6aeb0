#pragma once

#include "billing/faturamento/ObjetoRPS.h"
#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

// The electronic documents an invoice is handed to (NF-e, and NFS-e through the city's RPS), as the
// invoicing and the billing cancellation call them. Their areas implement these ports (nfe/envio,
// nfse/emissor) and the program installs them.
namespace faturamento {

// What the tax authority knows of an invoice's document, asked before anything is undone.
enum class SituacaoAutoridade
{
    NaoRecebida, // never received, or refused: the number is free again
    Autorizada,
    Desconhecida, // no answer: nothing may be assumed
};

// The pending lot's message the city's generator shows and returns from (nfse's FMsgLoteNaoProcessado).
QString FMsgLoteNFSePendente(const QString &lote);

class IEmissorNFe
{
public:
    virtual ~IEmissorNFe() = default;
    // PVerificaCadastrosNFe: the registers an NF-e needs; one line " - <reason>." each, empty when ready.
    virtual QString PVerificaCadastrosNFe(db::Conexao &conexao, const QString &codEmpresa,
                                          const QString &codCliente, const QString &numNf,
                                          const QString &serie) = 0;
    // PEnviarNFe: builds, transmits and checks the invoice's NF-e (its own progress and messages);
    // the Resultado: "" authorised (or gone on in contingency), "Cancelar", "Chave", "Inconsistencia",
    // "Pendente" (the clerk stopped it: the NF-e waits for the contingency routine), the XML error
    // text, the rejection text or a transmission error.
    virtual QString PEnviarNFe(const QString &codEmpresa, const QString &numNf, const QString &serie,
                               bool imprimeDanfe, bool incluiCobranca) = 0;
    // The invoice's NF-e as the authority has it now (a status query).
    virtual SituacaoAutoridade situacaoNFe(const QString &codEmpresa, const QString &numNf,
                                           const QString &serie) = 0;
    // PMontaXMLNFe: the unsigned XML into `pasta` as "XML_NFE" + numNf + ".XML"; MsgErro is thrown as
    // ErroNegocio. TipoEmissao "1" is normal.
    virtual void PMontaXMLNFe(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                              const QString &serie, const QString &tipoEmissao, const QString &pasta,
                              bool incluiCobranca) = 0;
    // The billing cancellation's electronic follow-up.
    virtual void cancelaNFe(const QString &codEmpresa, const QString &numNf, const QString &serie,
                            const QString &motivo) = 0;
};

class IEmissorNFSe
{
public:
    virtual ~IEmissorNFSe() = default;
    // FRetornaClasseGeraXMLNFSe of the branch's city, FAdicionaRPS and PGeraNFSe: the lot of this RPS
    // generated, sent and consulted. Throws on a failure; a lot still pending at the city answers the
    // text to tell the user (FMsgLoteNFSePendente), done answers "".
    virtual QString PGeraNFSe(db::Conexao &conexao, const QString &codEmpresa, const TObjRPS &rps) = 0;
    // TClassTransmiteNFSe.PEnviaEmailNFSe: the NFS-e as PDF to the client.
    virtual void PEnviaEmailNFSe(const QString &codEmpresa, const QString &lote, const QString &numeroNfse,
                                 const QString &numNf, const QString &serie) = 0;
    // TDmImprimeNFSe.PImprimeNFSe.
    virtual void PImprimeNFSe(const QString &codEmpresa, const QString &lote, const QString &numeroNfse,
                              const QString &numNf, const QString &serie) = 0;

    // The billing cancellation's: the batch's status as read at the city ("4" and "5" may be cancelled).
    virtual QString statusLote(const QString &codEmpresa, const QString &numeroNfse) = 0;
    // The client's municipality code differs from the branch's (both known).
    virtual bool tomadorDeOutroMunicipio(const QString &codEmpresa, const QString &codCliente) = 0;
    virtual void PCancelaNFSe(const QString &codEmpresa, const QString &numeroNfse,
                              const QString &motivo) = 0;
    // Only in this system (a client of another municipality under RESTRINGECANCNFSE).
    virtual void PForcaCancelamento(const QString &codEmpresa, const QString &numeroNfse,
                                    const QString &numNf, const QString &serie) = 0;
};

// FCancelaFaturamento's arguments in their order.
struct ArgumentosCancelamento
{
    QString codEmpresa, tipoPedido = QStringLiteral("51");
    bool variosPedidos = false;
    bool opcao2 = true, opcao3 = true; // passed as true by the invoicing; kept for the callers
    bool devolveNumero = false;
    bool cancelaEletronico = false;
    QString motivo, serie, numNf, codPedido;
};

// The billing cancellation as the invoicing undoes an invoice its electronic document refused: true
// when undone; its failure thrown as ErroNegocio.
class IDesfazFaturamento
{
public:
    virtual ~IDesfazFaturamento() = default;
    virtual bool FCancelaFaturamento(db::Conexao &conexao, const ArgumentosCancelamento &a) = 0;
};

// The issuers and the undo the program's invoicing uses, installed by the program.
struct EmissoresNota
{
    IEmissorNFe *nfe = nullptr;
    IEmissorNFSe *nfse = nullptr;
    IDesfazFaturamento *desfaz = nullptr;
    static EmissoresNota &programa();
};

} // namespace faturamento
