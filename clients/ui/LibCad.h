#pragma once

#include "shell/ui/FrmBasico.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Liberação do Cadastro do Cliente": blocks or releases a client with its references
// (clientes::PGravaLiberacao).
namespace clientes {

class TFLiBCad : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    // Without a connection the form works on the main window's.
    explicit TFLiBCad(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);

    QLineEdit *CodCliente = nullptr, *MostraCliente = nullptr, *Usuario = nullptr, *Data = nullptr;
    QCheckBox *CliBloqueado = nullptr;
    QPlainTextEdit *RefBancarias = nullptr, *RefComerciais = nullptr;
    QPushButton *BtOK = nullptr, *BtCancelar = nullptr, *BtSair = nullptr;

    bool CodClienteExit2(bool carrega);
    void BtOKClick();
    void BtCancelarClick();

protected:
    bool FTeclaEnter(int &tecla) override;
    void showEvent(QShowEvent *evento) override;

private:
    QString m_nivel = QStringLiteral("0");
};

} // namespace clientes
