#pragma once

#include "stock/RelKardex.h"

#include "shell/ui/FrmBasico.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace shell {
class EditorData;
}

// "Relatório Movimentação dos Produtos": the selection of the product movement report.
namespace estoque {

class TFRlKardex : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFRlKardex(db::Conexao &conexao, QWidget *parent = nullptr);

    QLineEdit *CodProdInic = nullptr, *CodProdFim = nullptr, *CodFornec = nullptr, *CodGrupo = nullptr,
              *CodSubGrupo = nullptr;
    QLabel *MostraProdutoInic = nullptr, *MostraProdutoFim = nullptr, *LbGrade = nullptr;
    // Drop-downs in step with their code fields (the item's data is the code).
    QComboBox *MostraFornec = nullptr, *MostraGrupo = nullptr, *MostraSubGrupo = nullptr;
    QComboBox *ComboGrade = nullptr;
    shell::EditorData *DataIni = nullptr, *DataFim = nullptr;
    QListWidget *ListaTipoMov = nullptr;
    QCheckBox *MarcarTodos = nullptr, *RgOpcaoPag = nullptr, *ProdMov = nullptr;
    QPushButton *BtImprimir = nullptr, *BtNovo = nullptr, *BtSair = nullptr;
    QProgressBar *Progresso = nullptr;

    // The field checks; each true when its field is acceptable.
    bool CodProdInicExit2();
    bool CodProdFimExit2();
    bool CodFornecExit2();
    bool CodGrupoExit2();
    bool CodSubGrupoExit2();
    bool DataExit(shell::EditorData *campo);
    void PMontaGrade();
    void PCamposLimpa();
    void BtImprimirClick();
    // The selection as the report reads it (checks already run).
    FiltroRelKardex filtro() const;
    // "S" while "&Imprimir" validates, "N" once every check passed.
    QString ModoValidacao;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;

private:
    void gradeEscolhida();
    void habilitaFaixa(bool habilita);
    void carregaSubGrupos();
    bool imprimindoFoco() const;
};

} // namespace estoque
