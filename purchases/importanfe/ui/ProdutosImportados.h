#pragma once

#include "purchases/entrada/ListasEntrada.h"
#include "purchases/importanfe/CadastrosMapeamentoBanco.h"
#include "purchases/importanfe/ModeloMapeamento.h"
#include "shell/nucleo/Respostas.h"
#include "shell/nucleo/Sessao.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace db {
class Conexao;
}
namespace shell {
class EditorData;
}

namespace compras {

// "Consulta Produtos Importados NF-e": the imported NF-e's items mapped to our products, with the header's
// CFOPs, term and entry date. The start-up (the supplier, the CFOPs, the grid) runs once, when the window is
// first shown. "&OK" runs the checks and then `grava`, the caller's unit of work (registration and
// hand-over); the window closes accepted only when it succeeds.
class TFProdutosImportadosNFe : public QDialog
{
public:
    // The caller's save at "&OK": empty when done, else the text shown (the window stays open).
    using Gravacao = std::function<QString(MapeamentoNFe &)>;

    TFProdutosImportadosNFe(db::Conexao &conexao, shell::Sessao sessao, TClassNFeImportaXML &leitor,
                            ParametrosMapeamento parametros, Gravacao grava, QWidget *pai = nullptr);

    MapeamentoNFe &mapeamento() { return m_m; }
    // Whether the start-up cancelled the import (the window closes by itself).
    bool cancelada() const { return m_cancelada; }

    QTableWidget *gridProdutos = nullptr;
    QComboBox *cbbTipoFisc = nullptr, *MostraPrazo = nullptr;
    QLineEdit *CCFOP = nullptr, *CCFOP2 = nullptr, *CodPrazo = nullptr;
    shell::EditorData *Dt_Entrada = nullptr;
    QPushButton *BtOK = nullptr, *BtSair = nullptr, *BtDadosGerais = nullptr, *BtParcelas = nullptr;
    QPushButton *btAlt = nullptr, *btConf = nullptr, *btCanc = nullptr;
    QLabel *status = nullptr;

    void BtOKClick();
    // F12: loose instalments, refused while a term is typed; an entry of this invoice already saved gives
    // its instalments when none was typed yet.
    void BtParcelasClick();
    // "Dados Gerais": the invoice's carrier registered first (a failure keeps the dialog closed), then the
    // dialog; its Ok keeps what was typed, a cancel clears the carrier.
    void BtDadosGeraisClick();
    void btAltClick();
    void btConfClick();
    void btCancClick();
    // The start-up, run once on first show.
    void inicia();

protected:
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void montaTela();
    void mostraCabecalho();
    void mostraGrade();
    void leGrade();
    void aplicaModo();
    void enterNaGrade();
    void abreTipoFiscal();
    void fechaTipoFiscal(bool grava);
    bool mostraRecusaGrade(const RecusaGrade &r);
    bool esc();

    db::Conexao &m_conexao;
    shell::Sessao m_sessao;
    MapeamentoNFe m_m;
    CadastrosMapeamentoBanco m_cadastros;
    Gravacao m_grava;
    shell::Respostas m_respostas;
    std::vector<ItemListaEntrada> m_prazos;
    bool m_iniciado = false, m_cancelada = false;
    int m_colunaAnterior = -1;
    QLineEdit *m_numeroNf = nullptr, *m_codFornec = nullptr, *m_mostraFornec = nullptr, *m_totalNf = nullptr;
    QLineEdit *m_codOper = nullptr, *m_mostraOperacao = nullptr;
};

} // namespace compras
