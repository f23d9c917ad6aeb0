#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/financeiro/LinhasParcelas.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <array>

// "Parcelas frete": up to four instalments of a FOB freight bill's payable, each a due date and a value,
// checked as each date is left and at "&Ok". Pure; the entry keeps the confirmed instalments.
namespace compras {

inline constexpr int kParcelasFrete = 4;

inline const QString kTituloParcelasFrete = QStringLiteral("Parcelas frete");
inline const QString kMsgDataInvalidaFrete = QStringLiteral("Data inválida !");
inline const QString kMsgVencimentoFreteAntesEmissao =
    QStringLiteral("Data de vencimento da parcela não pode ser menor que a data de emissão da NF.");
inline const QString kMsgValorParcelaFreteZero =
    QStringLiteral("O valor da parcela não pode ser 0 (zero) e nem negativo.");
inline const QString kMsgParcelaFreteSemVencimento = QStringLiteral(
    "Ao informar o valor de uma parcela, é obrigatório informar o vencimento da mesma. Favor verificar.");

// The field names of row i (0-based): "Vencimento01".., "Vlrparc01"...
QString FCampoVencimentoFrete(int i);
QString FCampoValorFrete(int i);

class ModeloParcelasFrete : public shell::LinhasParcelas<kParcelasFrete>
{
public:
    ModeloParcelasFrete();

    // The entry's issue date: a first due date before it is refused; none: not checked.
    QDate emissao;
    std::array<bool, kParcelasFrete> habilitada{};

    // The stored instalments into the rows; rows 2-4 open exactly where their stored date is filled.
    void carrega(const std::array<ParcelaEntrada, kParcelasFrete> &parcelas);
    // Leaving the due date of row i (0-based): a blank date closes the rows after it; a filled one is
    // completed, checked (invalid, before the issue date, not after every earlier one) and opens the next.
    shell::Recusa FSaidaVencimento(int i, const QDate &hoje, int anoBase);
    // "&Ok": each row in order (a date needs a value above 0, a value needs a date), a blank date with a
    // filled one after it closed up. Accepted: the four rows into `parcelas`.
    shell::Recusa BtOkClick(std::array<ParcelaEntrada, kParcelasFrete> &parcelas);
    // "&Limpar": the dialog's own rows blank and closed; nothing the entry keeps is touched.
    void BtLimparClick();
    // Esc: true closes (nothing typed on the first row); otherwise the rows are cleared.
    bool FEscFecha();
};

// The confirmed freight instalments into the entry: with a first due date the bill's own due date is
// closed and the freight value focused (when enabled); without, the due date opens and takes the focus.
void PAplicaParcelasFrete(EntradaProdutos &e, const std::array<ParcelaEntrada, kParcelasFrete> &parcelas);

} // namespace compras
