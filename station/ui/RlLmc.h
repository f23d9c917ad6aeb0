#pragma once

#include "station/LivroLmc.h"
#include "station/ui/FormModos.h"

#include <QPointer>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace shell {
class EditorData;
}

// "Livro de Movimentação de Combustíveis - (LMC)": the day, the month accumulation, the fuel (none:
// every fuel), the first sheet number, discounts and observations; the pages are station/LivroLmc.h.
namespace posto {

class TFRlLMC : public TFrmModos
{
    Q_OBJECT
public:
    explicit TFRlLMC(db::Conexao &conexao, QWidget *parent = nullptr);

    shell::EditorData *DataIni = nullptr;
    QGroupBox *RgAcumula = nullptr;
    QRadioButton *RbAteData = nullptr, *RbMesTodo = nullptr;
    QLineEdit *CodProd = nullptr, *MostraProduto = nullptr;
    QSpinBox *FolhaInicial = nullptr;
    QCheckBox *CbDescontos = nullptr;
    QLineEdit *Obs[kLinhasObservacaoLmc] = {};
    QPushButton *BtImprimir = nullptr, *BtLimpar = nullptr, *BtSair = nullptr;
    QLabel *LbStatus = nullptr;

    // The field checks, as Enter runs them (and Imprimir again); true when acceptable.
    bool DataIniExit2();
    bool CodProdExit2(bool comEnter);
    bool FolhaInicialExit2();

    void BtImprimirClick();
    void PLimpaCampos();
    bool FDigitouDados() const;
    // The production's progress in the status line, one dot further each call.
    void PProcesso();
    // What the fields ask for (checks already run).
    OpcoesLmc opcoes() const;

    bool produzindo() const { return m_produzindo; }
    // Set when the form closes; the production stops at its next row.
    bool parar() const { return m_parar; }

    QSize sizeHint() const override { return {640, 560}; }

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void PImprime(const QString &opcao);
    void habilitaBotoes(bool sim);

    db::Conexao &m_cx;
    QString m_nivel = QStringLiteral("3");
    bool m_produzindo = false;
    bool m_parar = false;
    bool m_fecharDepois = false;
    int m_passo = 0;
};

} // namespace posto
