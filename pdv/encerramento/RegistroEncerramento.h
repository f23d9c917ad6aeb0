#pragma once

#include <optional>

#include "pdv/FaturamentoPdv.h"
#include "pdv/PortasPedido.h"
#include "shell/db/EscopoTransacao.h"

#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

// What a closed sale leaves beside its order, inside the closing's transaction: its closing record
// (ENCEFAT), the integration rows of the order, its items and that record, and the delivery log row.
namespace pdv {

// What PGravaEncerra reads of the closing and of the order screen.
struct DadosRegistroEncerramento
{
    QString codPedido; // 8 digits
    QDate dataPedido;  // invalid when the field is blank: the working date is stored
    QString codVendedor;
    Decimal totalChVista, totalChPreDatado, totalConvenio, totalDinheiro, totalReceber, troco, desconto,
        acrescimo;
    bool financiamentoInformado = false;
    Decimal vlrFinanciar, vlrFinanciamentoLiquido;
    QStringList observacao;
    QString codClienteReceber;     // the receivables tab's client
    QString codClienteCheque;      // the cheque tab's client, which wins when filled
    ConvenioEncerramento convenio; // the last agreement typed, as it stands
    bool pagamentoAVista = false;
    QString codPrazo; // the receivables tab's term
};

// The observation as ENCEFAT holds it: trimmed, every line break a blank, 60 characters.
QString FObservacaoEncerramento(const QStringList &linhas);

// The record PGravaEncerra writes for the session's branch.
EncerramentoPdv FRegistroEncerramento(const shell::Sessao &sessao, const DadosRegistroEncerramento &d);

// PGravaEncerra: the order's ENCEFAT row written or rewritten (a re-closing never adds a second),
// with the shift stamp of the row and of the order (and, with `faturaEm`, the order marked billed on
// that date, in the same round trip). The instalments of an operation without receivables are the
// caller's next step.
void PGravaEncerra(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                   const DadosRegistroEncerramento &d, const TurnoPdv &turno,
                   const std::optional<QDate> &faturaEm = std::nullopt);

// Whether the counter's rows go to the integration table: integration on and PARAINT.IMPPDVNAOFISCAL
// "S" (a missing column counts as not set).
bool FIntegraPdv(db::Conexao &conexao, const shell::Sessao &sessao);

// The integration row (action "I", the table as its source) of a row just written and read back, its
// columns in the table's order; nothing when the row is not there.
void PIntegraLinha(db::Conexao &conexao, const QString &tabela, const db::Resultado &linhas,
                   const QString &chave);

// PGeraIntegracaoPdv: under FIntegraPdv, the MVINTEG rows of the order's PEDIDOC (action the
// screen's mode letter, "I" or "A"), of its ENCEFAT row ("I", when there is one) and of each PEDIDOI
// row ("I"). A missing order throws: the closing rolls back.
void PGeraIntegracaoPdv(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                        const ChavePedido &pedido, const QString &modoPedido);

// PGravaLogEntrega: the delivery log row of a billed order ("Em separação", "Pedido faturado"),
// dated `agora` ("dd.MM.yyyy", "HH:mm") under the session's user.
void PGravaLogEntrega(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                      const ChavePedido &pedido, const QDateTime &agora);

} // namespace pdv
