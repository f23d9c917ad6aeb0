#pragma once

#include "shell/db/Conexao.h"
#include "shell/financeiro/LinhasParcelas.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <array>

// The instalments the clerk types for an invoice whose order has no payment term: the 24 rows of
// "Vencimento de Parcelas", their target total and checks, and the client's credit limit.
namespace faturamento {

inline constexpr int kParcelasInformadas = 24;
inline const QString kVencimentoVazio = QStringLiteral("  /  /    ");

// One typed instalment as the invoicing keeps it: the due date as "dd/mm/yyyy" (the blank mask when
// unused) and the exact value.
struct ParcelaInformada
{
    QString vencimento = kVencimentoVazio;
    Decimal valor;
    bool emBranco() const;
};
using ParcelasInformadas = std::array<ParcelaInformada, kParcelasInformadas>;

// What the invoicing hands the dialog and gets back on its confirmation: the typed instalments and
// the amount to receive in them (the target total confirmed).
struct ParcelasDaFatura
{
    ParcelasInformadas parcelas{};
    Decimal valorParcelasInformadas;
};

// The invoice's amounts the target total is made of.
struct BaseAlvoParcelas
{
    Decimal totalNota;
    Decimal pagoOutros; // agreement, goods exchange, the financial discount
    Decimal deducoes;   // withheld PIS/COFINS/CSLL and income tax
    Decimal iss;
    bool clienteRetemIss = false;
};

// The invoice total less what is paid otherwise and its deductions (the ISS too when the client
// withholds it), to two decimals.
Decimal FTotalAlvoParcelas(const BaseAlvoParcelas &base);

// The 24 rows as the dialog's fields hold them (the payables' dialogs share the shape).
using LinhaParcela = shell::LinhaParcela;

// The field names of row i (0-based): "VencParc01" .. "VencParc24", "VlrParc01" .. "VlrParc24".
QString FCampoVencimento(int i);
QString FCampoValor(int i);

class ModeloParcelasRec : public shell::LinhasParcelas<kParcelasInformadas>
{
public:
    QDate emissao; // a due date before it is refused; none: not checked
    Decimal alvo;  // the target total

    // The invoicing's instalments into the fields (a value of 0 shown blank).
    void carrega(const ParcelasInformadas &p);
    // Every row checked, then the sum against the target; accepted: `saida` holds the 24 rows, a
    // blank row between filled ones kept blank.
    shell::Recusa FConfereParcelas(ParcelasInformadas &saida) const;
};

// The credit-limit rule of PARAFAT.CHECALIMITECLIENTE for what the instalments will receive.
enum class SituacaoLimite
{
    Livre,         // "N", no limit registered, or within the credit available
    PedeLiberacao, // "S": the release password is asked
    Recusado,      // "P"
};
struct ChecagemLimite
{
    SituacaoLimite situacao = SituacaoLimite::Livre;
    QString texto{}; // the refusal or the question, with the credit available and the amount
    Decimal credito;
};
// Reads the client's credit through PCREDITODISPONIVEL on the session's branch.
ChecagemLimite FChecaLimiteParcelas(db::Conexao &conexao, const shell::Sessao &sessao,
                                    const QString &codCliente, const Decimal &valor);
// The release typed against the installation's release password; refused when none is set.
shell::Recusa FConfereLiberacaoLimite(db::Conexao &conexao, const QString &senha);

// The confirmation: the rows and the target total into the invoicing's instalments.
void PConfirmaParcelas(ParcelasDaFatura &fatura, const ParcelasInformadas &parcelas, const Decimal &alvo);

} // namespace faturamento
