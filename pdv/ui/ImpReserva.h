#pragma once

#include "pdv/ImportaReserva.h"

#include "shell/db/Conexao.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace shell {
class TecladoDialogo;
} // namespace shell

namespace pdv {

// "Importação de Reserva": the branch's reservation the counter order takes over, by its code or
// from the list of those it may take (client name and code). It only chooses and checks: the order
// screen imports the chosen one as it becomes active again.
class TFrmImpReserva : public QDialog
{
    Q_OBJECT
public:
    TFrmImpReserva(db::Conexao &conexao, const QString &codEmpresa, QWidget *parent = nullptr);

    // The code's check on leaving it with Enter, and Ok's last step.
    bool CodReservaExit();
    void BtOKClick();
    // CodReservaImportar: the code chosen; empty until Ok accepted one.
    const QString &codReservaImportar() const { return m_codReservaImportar; }

    static std::optional<QString> FEscolhe(db::Conexao &conexao, const QString &codEmpresa,
                                           QWidget *parent = nullptr);

    QLineEdit *CodReserva = nullptr;
    QComboBox *MostraReserva = nullptr;
    QLineEdit *NomeCliente = nullptr;
    QLineEdit *DataReserva = nullptr;
    QPushButton *BtOK = nullptr;
    QPushButton *BtSair = nullptr;

private:
    void mostra(const std::optional<ReservaListada> &r);
    void codigoEditado(const QString &texto);

    db::Conexao &m_conexao;
    QString m_codEmpresa;
    std::vector<ReservaListada> m_lista;
    QString m_codReservaImportar;
    shell::TecladoDialogo *m_teclado = nullptr;
};

} // namespace pdv
