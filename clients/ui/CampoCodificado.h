#pragma once

#include "clients/CamposCodificados.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace db {
class Conexao;
}

namespace clientes {

// One coded field of the client form: the code edit, the lookup box with the descriptions of the
// register's rows, and the button that opens the register (F2 in the code does the same). The code
// and the box follow each other; the list is read through the shared lookup queries.
class TCampoCodificado : public QWidget
{
    Q_OBJECT
public:
    TCampoCodificado(const CampoCodificado &campo, QWidget *parent = nullptr);

    const CampoCodificado &campo() const { return m_campo; }
    QLineEdit *Codigo = nullptr;
    QComboBox *Caixa = nullptr;
    QToolButton *Botao = nullptr; // null without a register

    // Rereads the rows (activation of the form).
    void carrega(db::Conexao &conexao);
    QString codigo() const;
    // Sets the code and selects its row ("" or "-1": no selection).
    void defineCodigo(const QString &codigo);
    void habilita(bool habilita);

Q_SIGNALS:
    void abreCadastro(); // the button or F2

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void selecionaChave(const QString &chave);

    const CampoCodificado &m_campo;
    bool m_sincronizando = false;
};

} // namespace clientes
