#pragma once

#include "billing/faturamento/EmissoresEletronicos.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// The billing cancellation: undoes what an invoicing wrote for an order and its invoice, in one
// unit of work over every connection the engine holds (the main database, the remote NF database,
// the financial connection): all of them confirmed, or none. Inside a transaction the caller already
// has open on the main connection (the counter's billing again) it joins it and never ends it, so
// that a failing new billing leaves the old one in place.
namespace faturamento {

inline const QString kMsgErroCancelamento =
    QStringLiteral("Ocorreu um erro durante o cancelamento de faturamento:\r");
inline const QString kMsgFimErroCancelamento = QStringLiteral("A operação será cancelada.");
inline const QString kMsgErroRetornoNumero = QStringLiteral("Ocorreu um erro ao retornoar o número da NF:\r");
inline const QString kMsgNotaJaCancelada = QStringLiteral("A nota fiscal já foi cancelada.");
inline const QString kMsgItensRetirados =
    QStringLiteral("O documento não poderá ser cancelado pois existem itens já retirados ou em transporte.");
inline const QString kMsgItensEntregues =
    QStringLiteral("Não é possivel cancelar essa NF, pois itens da NF já foram entregues!");
inline const QString kMsgNfseOutroMunicipio = QStringLiteral(
    "O cancelamento de NFS-e para Tomadores localizados em outro município\rdeve ser realizado por "
    "meio de um processo administrativo no Orgão Competente.\rO cancelamento desta NFS-e será "
    "realizado apenas neste sistema.");
// Our own texts for the checks the cancellation adds.
inline const QString kMsgNotaNaoEncontrada = QStringLiteral("Nota fiscal não encontrada para este pedido.");
inline const QString kMsgPedidoNaoFaturado = QStringLiteral("O pedido não está faturado.");
inline const QString kMsgTituloLiquidado =
    QStringLiteral("O faturamento não pode ser cancelado: existem títulos a receber já liquidados.");
inline const QString kMsgPeriodoCaixaFechado =
    QStringLiteral("O faturamento não pode ser cancelado: o período de caixa desta data está encerrado.");
inline const QString kMsgEstoqueBloqueado =
    QStringLiteral("O faturamento não pode ser cancelado: o estoque está fechado até ");
inline const QString kMsgNfseStatus = QStringLiteral(
    "A NFS-e desta nota não está em situação que permita o cancelamento (lote com status %1).");

// The electronic follow-ups (IEmissorNFSe, IEmissorNFe) and the arguments are the invoicing's
// (billing/faturamento/EmissoresEletronicos.h), given by the issuers' areas (fakes in the tests).

// What the undo needs of the areas the cancellation does not include, given at start (app): the
// pump fills an invoice took back to pending (the fills unmarked). Missing while the station is in
// use, the cancellation fails rather than leave the fills taken.
struct FacesCancelamento
{
    std::function<int(db::Conexao &, const QString &numNf, const QString &serie)> desmarcaAbastecimentos;
    // The electronic documents' publication, resumed once a cancellation it may have to publish is
    // committed (none until the NF-e area installs its own).
    std::function<void()> retomaPublicacao;
};
FacesCancelamento &facesCancelamento();

class TCancelaFatur
{
public:
    // Owner flag, connection, text, second connection, flag: the second connection is the
    // remote NF database, where the invoicing wrote the invoices, their numbers, stock and
    // receivables; `texto` and the last flag are kept as given.
    TCancelaFatur(bool dono, db::Conexao &conexao, shell::Sessao sessao, const QString &texto = {},
                  db::Conexao *segunda = nullptr, bool flag = true);

    void defineNfse(IEmissorNFSe *nfse) { m_nfse = nfse; }
    void defineNfe(IEmissorNFe *nfe) { m_nfe = nfe; }
    // Called before each step by name: the tests' injected failures.
    void defineAntesDoPasso(std::function<void(const QString &passo)> f) { m_antesDoPasso = std::move(f); }
    // Information texts for the form (the NFS-e of another municipality), filled by the last call.
    const QStringList &informacoes() const { return m_informacoes; }

    // Every refusal of undoing the order's billing; accepted when it may be undone.
    shell::Recusa FVerificaCancelamento(const QString &codEmpresa, const QString &tipoPedido,
                                        const QString &serie, const QString &numNf, const QString &codPedido);
    // Undoes the billing. A failure is rolled back on every connection and thrown as ErroNegocio with
    // kMsgErroCancelamento + reason + "\r" + kMsgFimErroCancelamento; a failing number step-back
    // after the commit throws kMsgErroRetornoNumero + reason. True when done.
    bool FCancelaFaturamento(const QString &codEmpresa, const QString &tipoPedido, bool variosPedidos,
                             bool opcao2, bool opcao3, bool devolveNumero, bool cancelaEletronico,
                             const QString &motivo, const QString &serie, const QString &numNf,
                             const QString &codPedido);
    bool FCancelaFaturamento(const ArgumentosCancelamento &a);

    // The steps in their order, by name.
    static QStringList passos();

private:
    db::Conexao &m_conexao;
    db::Conexao *m_segunda;
    shell::Sessao m_sessao;
    IEmissorNFSe *m_nfse = nullptr;
    IEmissorNFe *m_nfe = nullptr;
    std::function<void(const QString &)> m_antesDoPasso;
    QStringList m_informacoes;
};

// The invoicing's undo of an invoice its electronic document refused: the billing cancellation in a
// transaction of its own (the invoicing is committed by then), by who is working at that moment, with
// the installed issuers for the electronic follow-ups.
class DesfazPorCancelamento : public IDesfazFaturamento
{
public:
    explicit DesfazPorCancelamento(std::function<shell::Sessao()> sessao) : m_sessao(std::move(sessao)) {}
    bool FCancelaFaturamento(db::Conexao &conexao, const ArgumentosCancelamento &a) override;

private:
    std::function<shell::Sessao()> m_sessao;
};

} // namespace faturamento
