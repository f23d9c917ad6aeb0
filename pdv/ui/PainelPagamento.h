#pragma once

#include "pdv/encerramento/EstadoEncerramento.h"

#include "shell/db/Conexao.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace pdv {

// What the closing's cheque and agreement tabs share: the connection and the closing state they
// work on, the way back to Encerramento, the Yes/No questions and whether an amount was taken after
// the order's closing had committed (the closing then refuses).
class PainelPagamento : public QWidget
{
public:
    PainelPagamento(db::Conexao &conexao, EstadoEncerramento &estado, QWidget *parent = nullptr);

    bool pagamentoAposGravar() const { return m_aposGravar; }

    // Back to Encerramento with the totals shown again.
    std::function<void()> volta;
    // The Yes/No questions; unset asks in a box.
    std::function<bool(const QString &)> pergunta;

protected:
    bool pergunte(const QString &texto) const;
    // The amount is taken: back to Encerramento, a commit already made remembered.
    void tomado();

    db::Conexao &m_conexao;
    EstadoEncerramento &m_estado;
    bool m_aposGravar = false;
};

} // namespace pdv
