#pragma once

#include "shell/db/Conexao.h"

#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;
class QPushButton;

namespace shell {
class TecladoDialogo;
} // namespace shell

namespace pdv {

// F7's client panel (PanelCliente, "F7  &Nome"): the client of the order by code, or by the client
// search on an empty code.
class TFPanelCliente : public QDialog
{
    Q_OBJECT
public:
    // The client chosen, and the term the client's register proposes (empty: none).
    struct Escolha
    {
        QString codigo;
        QString nome;
        QString codPrazo;
    };

    TFPanelCliente(db::Conexao &conexao, bool permitirVendaCliBloq, QWidget *parent = nullptr);

    // CodClienteExit: Enter on the code; false keeps the focus there.
    bool CodClienteExit();
    void BtOkNomeClick();
    const std::optional<Escolha> &escolha() const { return m_escolha; }

    // Shows the panel; the client confirmed with Ok, none when left with Esc.
    static std::optional<Escolha> FEscolhe(db::Conexao &conexao, bool permitirVendaCliBloq,
                                           QWidget *parent = nullptr);

    QLineEdit *CodCliente = nullptr;
    QLineEdit *MostraCliente4 = nullptr;
    QPushButton *BtOkNome = nullptr;

private:
    db::Conexao &m_conexao;
    bool m_permitirVendaCliBloq;
    QString m_codPrazo;
    std::optional<Escolha> m_escolha;
    shell::TecladoDialogo *m_teclado = nullptr;
};

} // namespace pdv
