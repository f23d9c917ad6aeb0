#pragma once

#include "purchases/entrada/ConfiguracaoNotaEntrada.h"
#include "shell/db/Conexao.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace compras {

// "Configurações de Entrada de Nota Fiscal" (TFConfigEntProd): the purchase entry's settings, saved after the
// supervisor's release for parameters. Enter moves to the next control, Up to the previous one, Esc closes.
class TFConfigEntProd : public QDialog
{
public:
    explicit TFConfigEntProd(db::Conexao &conexao, QWidget *pai = nullptr);

    // Loaded at creation; false (the error shown) when the settings could not be read.
    bool carregado() const { return m_carregado; }
    ConfiguracaoNotaEntrada valores() const;
    void mostra(const ConfiguracaoNotaEntrada &c);
    // BtSalvarConfClick: the release, the save in one unit, the message; the dialog stays on a refusal.
    void BtSalvarConfClick();

    QLineEdit *DecimaisQtdeEnt, *DecimaisVlrEnt, *TolDifNFEntrada, *Frete, *ContaCaixaFrete, *PercTolQtdeOc,
        *PercTolPrecoOc, *ValorTolerancia;
    QComboBox *MostraContaCaixaFrete, *GravaPrincipalFornecEntProd;
    QButtonGroup *rgDifNFEntradaProd, *ConfGradeEntNF, *TipoControleSubst, *ImportarOC, *ProdNaoCadOC;
    QCheckBox *CkPegaPrecoUltEnt, *SolicitaSenhaAlteraNf, *GeraContasPagarFinal, *BloqueiaAlteracaoQtItemNf,
        *CkGeraFinancDtEntrada, *CkSolicitaMargemST, *CkTodasContasCxa, *PermitiDtEntDiferenteDtMov,
        *AlterarFilialPag, *DtFreteEmBranco, *ObgPlacaVeiculo, *CkPermiteValorTotalItens, *ckAlterarUnidEntr,
        *CbExibirReferencia, *ObrigatorioOCEntProd, *CkBloqueiaEntQuantMaiorOC, *SolicitaSenhaImportaItemOc;
    QPushButton *BtSalvarConf, *BtCancelarConf;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void TipoControleSubstClick();
    void ImportarOCClick();
    bool ContaCaixaFreteExit();

    db::Conexao &m_cx;
    std::vector<std::pair<QString, QString>> m_contas;
    bool m_carregado = false;
};

// Installs the dialog on the entry's "Con&figurar".
void instalaConfigEntProd();

} // namespace compras
