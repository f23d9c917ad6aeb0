#pragma once

#include "shell/db/Conexao.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {
class TecladoDialogo;
} // namespace shell

namespace pdv {

// What the seller prompt hands back to the order screen.
struct VendedorEscolhido
{
    QString codigo;              // CodVendedorEscolhido, 4 digits
    bool escolhido = false;      // VendedorEscolhido: a seller was confirmed
    bool sair = false;           // "&Sair": the screen enables its own seller fields
    bool perguntaDeNovo = false; // Ok without a seller: the start prompt may come again
};

// "Informe o Vendedor": the seller of the sale by code (the branch's active sellers or those of no
// branch) or, with PARAFAT.INFCODBARRASVEND, by badge, which closes it at once.
class TFPedeVenPdv : public QDialog
{
    Q_OBJECT
public:
    TFPedeVenPdv(db::Conexao &conexao, const QString &codEmpresa, bool codigoDeBarras,
                 QWidget *parent = nullptr);

    // The code's check, leaving the field with Enter and the first step of Ok.
    bool CodVendedorExit();
    void BtOkClick();
    void BtSairClick();
    const VendedorEscolhido &resultado() const { return m_resultado; }

    static VendedorEscolhido FEscolhe(db::Conexao &conexao, const QString &codEmpresa, bool codigoDeBarras,
                                      QWidget *parent = nullptr);

    QLineEdit *CodVendedor = nullptr;
    QComboBox *MostraVendedor = nullptr;
    QLabel *LbObs = nullptr;
    QPushButton *BtOk = nullptr;
    QPushButton *BtSair = nullptr;

private:
    void escolhe(const QString &codigo);

    db::Conexao &m_conexao;
    QString m_codEmpresa;
    bool m_codigoDeBarras;
    VendedorEscolhido m_resultado;
    shell::TecladoDialogo *m_teclado = nullptr;
};

} // namespace pdv
