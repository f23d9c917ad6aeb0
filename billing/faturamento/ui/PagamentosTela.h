#pragma once

#include "billing/faturamento/LimiteCreditoFatura.h"
#include "billing/faturamento/PagamentosFatura.h"

#include <QObject>

class QWidget;

namespace faturamento {

class TFFatura;

// The payment controls of the invoicing form: what each does when left with Enter (the cheque total
// opens the cheque tab, each cheque's value, number and date, the agreement, money, the cash account,
// the financial discount, portfolio and bank), and the cheque tab read into the model.
class PagamentosTela : public QObject
{
    Q_OBJECT
public:
    explicit PagamentosTela(TFFatura &form);

    // Enter on `campo`: its check. True when the key was taken (refused, the focus set here).
    bool teclaEnter(QWidget *campo);
    // The cheque tab usable (and focused on the drawer) or put away.
    void PHabChPre();
    void PDesabChPre();
    // The tab's fields as typed.
    ChequesFatura cheques() const;

private:
    void avancaAposCheques();
    bool mostra(const shell::Recusa &recusa);

    TFFatura &m_form;
};

// FChecaLimiteCredito with its messages, question and release dialog ("Informa a senha", a request of
// its own for this order and kind); false: the invoicing does not go on (the form may be cancelled).
bool FChecaLimiteCreditoTela(TFFatura &form, const EntradaLimiteCredito &entrada,
                             const EntradaRequisicaoFatura &requisicao);

} // namespace faturamento
