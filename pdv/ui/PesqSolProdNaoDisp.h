#pragma once

#include <QDialog>

namespace db {
class Conexao;
}

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace shell {
class TecladoDialogo;
}

// "Pesquisa de Solicitações de Produtos não Disponíveis": the branch's requests by seller, client,
// product and period; the one chosen is answered by FEscolhe.
namespace pdv {

class TfrmPesqSolProdNaoDisp : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPesqSolProdNaoDisp(QWidget *parent, db::Conexao *conexao);

    // The number chosen; 0 when left without one.
    static int FEscolhe(QWidget *parent, db::Conexao *conexao);

    QLineEdit *CodVendedor = nullptr, *CodCliente = nullptr, *MostraCliente = nullptr, *CodProd = nullptr,
              *MostraProduto = nullptr, *DtInicial = nullptr, *DtFim = nullptr;
    QComboBox *MostraVendedor = nullptr;
    QTableWidget *DbGridSolicitacoes = nullptr;
    QPushButton *BtPesquisa = nullptr, *BtLimpar = nullptr, *BtOk = nullptr, *BtVoltar = nullptr;
    int NumeroEscolhido = 0;

    void BtPesquisaClick();
    void BtLimparClick();
    void escolhe();
    bool FValidaVendedor();
    bool FValidaCliente(bool abrePesquisa);
    bool FValidaProduto(bool abrePesquisa);
    bool FValidaData(bool inicial);

private:
    db::Conexao *m_conexao;
    shell::TecladoDialogo *m_teclado = nullptr;
};

} // namespace pdv
