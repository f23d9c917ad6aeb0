#pragma once

#include "stock/Kardex.h"

#include "shell/ui/FrmBasico.h"

#include <QPointer>

#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace shell {
class EditorData;
}

// "Movimento por Produto": the ledger rows of one product grade in one branch over a period.
namespace estoque {

class TFCoKardex : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFCoKardex(db::Conexao &conexao, QWidget *parent = nullptr);

    QLineEdit *CodProd = nullptr, *MostraProduto = nullptr, *CodEmpresa = nullptr, *Fabricante = nullptr;
    QComboBox *ComboGrade = nullptr, *MostraEmpresa = nullptr;
    shell::EditorData *DataIni = nullptr, *DataFim = nullptr;
    QLabel *LbGrade = nullptr;
    QTableWidget *Grade = nullptr;
    QLineEdit *EstoqueAnterior = nullptr, *PrecoMedioAnterior = nullptr, *VlrEstoqueAnterior = nullptr,
              *TotalEntradas = nullptr, *TotalSaidas = nullptr;
    QPushButton *BtOk = nullptr, *BtLimpar = nullptr, *BtSair = nullptr, *BtAnterior = nullptr,
                *BtProximo = nullptr, *BtConfigurar = nullptr, *BtVoltar = nullptr;
    QFrame *PanelDadosAdic = nullptr;
    QPlainTextEdit *MemoDadosAdic = nullptr;

    void BtOkClick();
    void BtLimparClick();
    void BtAnteriorClick() { navega(false); }
    void BtProximoClick() { navega(true); }
    void BtConfigurarClick();
    // Enter leaving the field: false (after the message) keeps the focus there.
    bool CodProdExit();
    bool CodEmpresaExit();
    bool DataIniExit();
    bool DataFimExit();
    // Double click or Enter on a row: the invoice panel of purchase and sale rows.
    void abrePainel(int linha);
    void PPeriodoPadrao();
    void PConfiguraFilial();

    ModeloKardex &modelo() { return *m_modelo; }

    // Wide enough for every column at 1366x768.
    QSize sizeHint() const override { return {1320, 610}; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaSetaAcima(int &tecla) override;

private:
    void montaGrades(bool comSelecao);
    void mostraProduto(const QString &codProd, const QString &descricao);
    void consulta();
    void navega(bool proximo);
    void defineExibicao(bool exibindo);
    void preencheGrade();
    void zeraValores();
    void focaDepoisDoProduto();
    QString codGrade() const;

    std::unique_ptr<ModeloKardex> m_modelo;
    QStringList m_filiais;
    bool m_alfabetica = false;
};

} // namespace estoque
