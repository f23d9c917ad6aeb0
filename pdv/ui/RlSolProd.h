#pragma once

#include "pdv/solicitacoes/RelatorioSolProd.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace shell {
class TecladoDialogo;
}

// "Relatório de Solicitações de Produtos não Disponíveis": the report's filters and its printing.
namespace pdv {

class TRlSolProd : public QDialog
{
    Q_OBJECT
public:
    explicit TRlSolProd(QWidget *parent, db::Conexao *conexao);

    // Shown modally and freed.
    static void executa(QWidget *parent, db::Conexao *conexao);

    QLineEdit *CodVendedor = nullptr, *DtInicio = nullptr, *Dtfim = nullptr, *CodCli = nullptr,
              *MostraCliente = nullptr, *CodProd = nullptr, *MostraProduto = nullptr, *CodEmpresa1 = nullptr,
              *CodEmpresa2 = nullptr;
    QComboBox *MostraVendedor = nullptr, *MostraEmpresa1 = nullptr, *MostraEmpresa2 = nullptr;
    QCheckBox *ChDadosCliente = nullptr;
    QButtonGroup *GbGrupo = nullptr;
    QRadioButton *RbDataSoli = nullptr, *RbDesProd = nullptr, *RbProduto = nullptr, *RbProdMaisSoli = nullptr,
                 *RbCliente = nullptr;
    QPushButton *BtnImprimir = nullptr, *BtnLimpar = nullptr, *BtnSair = nullptr;
    QProgressBar *Barra = nullptr;

    CriteriosSolProd criterios() const;
    void BtnImprimirClick();
    void BtnLimparClick();

private:
    bool confere(const QString &campo);
    bool FValidaCliente();
    bool FValidaProduto();
    void mostraCriterios(const CriteriosSolProd &c);

    db::Conexao *m_conexao;
    shell::TecladoDialogo *m_teclado = nullptr;
};

} // namespace pdv
