#pragma once

#include "deliveries/LiberacaoEventos.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace entregas {

// "Autorização": users type their name and password until every listed event is released.
class TFSenhaGerais : public QDialog
{
public:
    TFSenhaGerais(db::Conexao &conexao, LiberacaoEventos &liberacao, const QString &rotulo,
                  QWidget *pai = nullptr);

    QLabel *LbUsuario;
    QLineEdit *Usuario;
    QLineEdit *Senha;
    QTableWidget *GridEventos;
    QPushButton *BtOk;
    QPushButton *BtCancelar;

    void BtOkClick();

private:
    void mostraLinhas();

    db::Conexao &m_conexao;
    LiberacaoEventos &m_liberacao;
};

// True when every listed event was released; `eventos` then holds the releasing users.
bool FSolicitaLiberacaoEventos(db::Conexao &conexao, std::array<QString, 26> &eventos, const QString &rotulo,
                               int eventoUnico, QWidget *pai = nullptr);

} // namespace entregas
