#pragma once

#include "stock/ImpEntSai.h"

#include "shell/ui/FrmBasico.h"

#include <QPointer>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;

namespace shell {
class EditorData;
}

// "Relatórios de Produtos Entrada/Saída": the filter of the stock in/out items report, opened by
// the documents' "F6 - Lista"; one instance while it is open.
namespace estoque {

class TFImpEntSai : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFImpEntSai(db::Conexao &conexao, QWidget *parent = nullptr);

    shell::EditorData *Dt_Movimento = nullptr, *Dt_Movimento2 = nullptr;
    QLineEdit *TipoMov = nullptr, *Documento = nullptr;
    QComboBox *MostraMovimento = nullptr;
    QRadioButton *ProdutoPorCodigo = nullptr, *ProdutoPorDescricao = nullptr;
    QRadioButton *GradePorCodigo = nullptr, *GradePorDescricao = nullptr;
    QWidget *GrupoGrade = nullptr;
    QCheckBox *TotalizarPorProduto = nullptr;
    QPushButton *BtOk = nullptr, *BtLimpar = nullptr, *BtSair = nullptr;
    QProgressBar *Progresso = nullptr;

    bool FValidaDataInicial();
    bool FValidaDataFinal();
    bool FValidaTipoMov();
    // The report's rows for the filter typed; true when there are any.
    bool FAbreMovimentos();
    void BtOkClick();
    void PLimpaCampos();
    FiltroImpEntSai filtro() const;
    bool imprimindo() const { return m_imprimindo; }

    // The destination asked and the job run (tests replace it); false when nothing was printed.
    std::function<bool(const std::vector<LinhaImpEntSai> &)> PImprime;
    // Asked before each row while printing: false stops the listing.
    bool continuaImpressao(int linha);

    QSize sizeHint() const override { return {620, 330}; }

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaSetaAcima(int &tecla) override;
    // While printing, closing asks whether to abort and is refused either way.
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    bool imprime(const std::vector<LinhaImpEntSai> &linhas);
    void tipoMudou(const QString &letra);
    bool listaAberta() const;

    db::Conexao &m_cx;
    bool m_controleGrade = false;
    bool m_imprimindo = false;
    bool m_abortar = false;
    std::vector<LinhaImpEntSai> m_linhas;
};

} // namespace estoque
