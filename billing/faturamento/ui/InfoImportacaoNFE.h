#pragma once

#include "billing/faturamento/ImportacaoFatura.h"
#include "shell/db/Conexao.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace shell {
class TecladoDialogo;
}

namespace faturamento {

// "Declaração de Importação de NF-e": the declaration's header and, item by item (Space or a double
// click in the grid, F11 to confirm), each product's manufacturer and import values. OK (F12) checks
// everything and saves it with the order at once.
class TFormInfoImportacaoNFE : public QDialog
{
    Q_OBJECT
public:
    TFormInfoImportacaoNFE(db::Conexao &conexao, QWidget *parent = nullptr);

    // Shown modally: with OK the declaration as typed (and saved with the order), else `info` as it came.
    TInfoImportacaoNFE FInformaDeclaracao(const TInfoImportacaoNFE &info);

    // The header
    QLineEdit *DocumentoImportacao = nullptr, *DataRegistro = nullptr, *DataDesembaraco = nullptr;
    QLineEdit *LocalDesembaraco = nullptr;
    QComboBox *UF = nullptr;
    // The item being edited
    QLineEdit *CodProduto = nullptr, *MostraProduto = nullptr, *CodFabricante = nullptr,
              *MostraFabricante = nullptr;
    QLineEdit *BaseImposto = nullptr, *Imposto = nullptr, *Despesas = nullptr, *ImpostoOpFinanceira = nullptr;
    QLineEdit *BasePisCoFins = nullptr;
    QPushButton *btConfirma = nullptr, *BtCancelarItem = nullptr, *BtOk = nullptr, *BtCancelar = nullptr;
    QTableWidget *GridItens = nullptr;
    QLabel *LabelAviso = nullptr;

    // The product list as the grid shows it (KbmItens).
    const std::vector<TProdutoAdicao> &itens() const { return m_itens; }

    void PMostraDeclaracao(const TInfoImportacaoNFE &info);
    bool FConfirmaItem();
    bool FValidaDados();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void montaTela();
    void mostraItens();
    void editaItem(int linha);
    void PCancelaItem();
    void habilitaItem(bool sim);
    TProdutoAdicao itemDaTela() const;
    bool confereFabricante();
    bool confereItem(bool grava);
    bool confereCabecalho(QWidget *campo);
    void BtOkClick();
    void FGravaDeclaracao();

    db::Conexao &m_cx;
    shell::TecladoDialogo *m_teclado = nullptr;
    TInfoImportacaoNFE m_info{};
    std::vector<TProdutoAdicao> m_itens{};
    int m_linha = -1; // the row in the item fields
};

} // namespace faturamento
