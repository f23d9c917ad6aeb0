#pragma once
// The document road: an NFS-e that came back for a receivable title (no invoice yet) gets its
// service invoice made from the NFS-e itself, and the title moves over to it. The values are the
// answer's own: its ISS rate, ISS and retained ISS, never a fixed rate.

#include "billing/faturamento/GravacaoNota.h"
#include "nfse/ligacao/RetProcessamentoNFSE.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

namespace nfse {

// An amount of an answer ("1000.00"); empty or not a number raises ErroNegocio with the text.
Decimal FValorNFSe(const QString &texto);
// A date of an answer ("YYYY-MM-DD", a time after it ignored); an invalid one raises.
QDate FDataNFSe(const QString &texto);

// What an invoice of the document road takes from one CompNfse.
struct ValoresNFServico
{
    QDate dataEmissao, dataEmissaoRps;
    Decimal valorServicos, valorLiquido;
    Decimal baseIss, aliquotaIss, totalIss, valorIssRetido; // the rate as a percentage (5 for "0.05")
    bool issRetido = false;
    bool temIrrf = false;
    Decimal irrf, vlrRetPisCofins;
    QString observacao, dadosAdic, discriminacao;
};
ValoresNFServico FValoresNFServico(TXMLTRetTcCompNfse *comp);

// What the caller read of the RPS row, its client and its order for one NFS-e.
struct RpsDocumento
{
    QString codEmpresa, codCliente, tipoDocto, codDocto;
    QString codPedido; // the order PGeraPedidoServico made
    QString codOper, nop;
};

// TIPOINTEGRACAO and CODINTEGRACAO of the title's DOCURECPLU row (company "00"); empty without one.
struct IntegracaoDocumento
{
    QString tipo, codigo;
};
IntegracaoDocumento PBuscaIntegracaoDocumento(db::Conexao &conexao, const RpsDocumento &rps);

// The sale order "51" of one NFS-e: PEDIDOC, its item "S00001" and the service's description PRDNCAD,
// numbered from G_CODPEDIDO; `rps.codPedido` gets the new number. The operation is the caller's
// choice (inside or outside the branch's state), `cfop` the first four characters of its NOP.
// Inside the caller's transaction.
void PGravaPedidoServico(db::Conexao &conexao, const shell::Sessao &sessao, RpsDocumento &rps,
                         const ValoresNFServico &v, const IntegracaoDocumento &integracao,
                         const QDateTime &agora);

// The invoice NFSAIDC and its one item NFSAIDI as the billing writes them.
faturamento::CabecalhoNota FCabecalhoNFServico(const RpsDocumento &rps, const ValoresNFServico &v,
                                               const QString &numNf, const QString &serie,
                                               const Decimal &aliqIrrfParametro);
faturamento::ItemNota FItemNFServico(const RpsDocumento &rps, const ValoresNFServico &v, const QString &numNf,
                                     const QString &serie);

// The receivable title "DP" of the RPS becomes the invoice's "NF": DOCUREC, its MOVIREC rows and the
// complements DOCURECPLU and DOCUPAGPLU (company "00"). A title of another type moves nothing.
// Inside the caller's transaction.
void PAtualizaTitulosDocumento(db::Conexao &conexao, const shell::Sessao &sessao, const RpsDocumento &rps,
                               const ValoresNFServico &v, const QString &numNf, const QDateTime &agora);

// The whole invoice of one NFS-e: header and item through the billing's writers, then the title.
void PGravaNFServico(db::Conexao &conexao, const shell::Sessao &sessao, const RpsDocumento &rps,
                     const ValoresNFServico &v, const QString &numNf, const QString &serie,
                     const Decimal &aliqIrrfParametro, const QDateTime &agora);

} // namespace nfse
