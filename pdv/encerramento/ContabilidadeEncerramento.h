#pragma once

#include "pdv/encerramento/EstadoEncerramento.h"
#include "pdv/encerramento/ServicoEncerramento.h"

#include "shell/db/Conexao.h"
#include "shell/financeiro/Contabil.h"
#include "shell/financeiro/DadosFormula.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The accounting entries of a closed sale (PIntegraContabilidade): configured per branch and
// operation in INTCONTABILC/INTCONTABILI, each entry two journal rows (LANCCTB) at once or one
// deferred row (CONTABILIZACAOFUTURA), its value and history computed by formulas over the sale's
// data sets.
namespace pdv {

inline const QString kMsgForaPeriodoContabil =
    QStringLiteral("Data do Faturamento fora do período de lançamentos!\rNão será realizada a integração "
                   "contábil desse pedido.");
inline const QString kMsgContaContabilNaoEncontrada =
    QStringLiteral("Não irá gerar lançamentos na contabilidade, porque a conta contábil de crédito ou a de "
                   "débito não foi encontrada!");
inline const QString kMsgFalhaExtracaoContabil =
    QStringLiteral("Não foi possivel extrair os dados para a Contabilidade!");
inline const QString kMsgFalhaNumOrdCtb = QStringLiteral("Não foi possivel gravar o NumOrdCtb no Pedido!");

// The data sets the closing's formulas may name, the order's header among them.
class DadosContabeis : public shell::DadosFormula
{
public:
    DadosContabeis();
};

// What PAbreDadosContabeis reads besides the order written.
struct EntradaDadosContabeis
{
    QString codEmpresa; // E: the entry's company
    QString filial;     // the current branch
    ChavePedido chave;  // the order written
    QString codPrazo;   // the order's payment term
    int chequesPreDatados = 0;
    int ultimaParcela = 0; // the highest position of ArrayParcelas with a value; 0 for none
};
// PAbreDadosContabeis: the closing's data sets for the formulas of company E.
DadosContabeis PAbreDadosContabeis(db::Conexao &conexao, const EntradaDadosContabeis &entrada);

using shell::FMarcadoresHistorico;
// The history text with the i-th placeholder replaced everywhere by the i-th formula's value, for as
// many as there are formulas; the others stay as typed.
QString FPreencheHistorico(const QString &texto, const QStringList &formulas,
                           const std::function<QString(const QString &)> &avalia);

// One entry extracted from an INTCONTABILI row.
struct LancamentoContabil
{
    QString codEmpresa;
    Decimal valor;
    QString codigoHis; // 5 digits
    QString historico;
    std::int64_t contaCredito = 0, contaDebito = 0;
};

struct ParametrosContabeis
{
    QString tpContabPosterior; // "1" at once, "2" deferred, other: nothing written
    bool contasPorFilial = false;
};

// FExtraiDadosContabeis: the entry of the row, or false with the warnings why in `avisos`. A value
// of 0 gives true without history or accounts. A missing account of an entry written at once is
// the clerk's pick in `escolhas` (shell::ErroPedidoConta while not made); a deferred entry without
// both accounts is refused.
bool FExtraiDadosContabeis(db::Conexao &conexao, const db::Linha &intContabilI, const DadosContabeis &dados,
                           const ParametrosContabeis &parametros, const shell::Respostas *escolhas,
                           LancamentoContabil &lancamento, std::vector<shell::Aviso> &avisos);

// PIntegraContabilidade inside the closing's transaction, `ultimaParcela` as in
// EntradaDadosContabeis; the picks are the closing's answers. Out of the accounting period the
// warning goes to the step's warnings and nothing is written; every other failure throws.
void PIntegraContabilidade(const ContextoPassoEncerramento &k, int ultimaParcela);

// Registers the accounting at its place of the closing; the state gives the cheques and
// instalments as they are when the closing writes.
void registraContabilidade(ServicoEncerramento &servico, const EstadoEncerramento &estado);

// The pre-dated cheques of ArrayCh (up to the first empty entry, at most 100, entry date after the
// movement date; a replaced one counts not) and the highest ArrayParcelas position with a value.
int FChequesPreDatados(const std::vector<ChequeEncerramento> &cheques, const QDate &dataMovimento);
int FUltimaParcelaComValor(const EstadoEncerramento &estado);

} // namespace pdv
