#pragma once

#include "billing/digitacao/DialogosEntrada.h"
#include "shell/nucleo/Sessao.h"
#include "shell/ui/LigacaoFoco.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace db {
class Conexao;
}
namespace shell {
class EditorData;
}

// The entry's small dialogs: the order's observation, the project search and the printing of the
// orders of a seller and period (their logic in billing/digitacao/DialogosEntrada.h).
namespace faturamento {

// "Observação": the three observation lines of the order in one memo of three lines.
class TFObsEmNf : public QDialog
{
    Q_OBJECT
public:
    explicit TFObsEmNf(QWidget *parent = nullptr);
    // Shows the lines; true when OK or Limpar changed them (`linhas` then holds the new ones).
    bool FEditaObservacao(std::array<QString, 3> &linhas);

    QPlainTextEdit *MObs = nullptr;
    QLabel *LbTab = nullptr;
    QPushButton *BtOk = nullptr, *BtLimpar = nullptr, *BtCancelar = nullptr;

private:
    shell::LigacaoFoco m_ligacaoFoco;
    void textoMudou();
    std::array<QString, 3> m_linhas;
    bool m_mudou = false;
    QString m_anterior;
};

// "Pesquisa de Projetos": the branch's projects by name, client, seller and dates.
class TFPesqProjeto : public QDialog
{
    Q_OBJECT
public:
    TFPesqProjeto(db::Conexao &conexao, shell::Sessao sessao, QWidget *parent = nullptr);
    // The chosen project number; 0 when none.
    qint64 FSelecionaProjeto();

    QLineEdit *Apelido = nullptr, *CodCliente = nullptr, *MostraCliente = nullptr, *CodVendedor = nullptr;
    QComboBox *MostraVendedor = nullptr;
    shell::EditorData *DataInicio = nullptr, *DataFim = nullptr;
    QTableWidget *DbgResultado = nullptr;
    QPushButton *BtPesq = nullptr, *BtOk = nullptr, *BtCancelar = nullptr;

    void BtPesqClick();
    void BtOkClick();

private:
    bool CodClienteExit2(bool enter);
    bool CodVendedorExit2();
    bool dataExit2(bool inicio);
    db::Conexao &m_cx;
    shell::Sessao m_sessao;
    std::vector<ProjetoPesquisado> m_projetos;
    std::vector<VendedorLista> m_vendedores;
    qint64 m_escolhido = 0;
};

// What invoicing prints for "Ped.p/ &Vend.": the orders of the period one after another in one job,
// a page break after each when `umPorPagina`, `avanca` after each; throws on a failure, naming the
// order being printed in `atual`.
struct ImpressaoPedidosPeriodo
{
    std::vector<PedidoDoPeriodo> pedidos;
    bool umPorPagina = false;
    std::function<void()> avanca;
    QString *atual = nullptr;
};

// "Imprimir Pedidos por Vendedor/Data": the seller and period checked, then the orders printed.
class TFConPedVend : public QDialog
{
    Q_OBJECT
public:
    TFConPedVend(db::Conexao &conexao, shell::Sessao sessao, QWidget *parent = nullptr);
    // The printing of the orders, set by invoicing (unset: the failure is told).
    static std::function<void(const ImpressaoPedidosPeriodo &)> &imprimePedidos();

    QLineEdit *CodVendedor = nullptr;
    QComboBox *MostraVendedor = nullptr;
    shell::EditorData *DataIni = nullptr, *DataFim = nullptr;
    QCheckBox *CkPagina = nullptr;
    QProgressBar *Progresso = nullptr;
    QPushButton *BtOK = nullptr;
    QWidget *Painel = nullptr;

    void BtOKClick();

private:
    bool CodVendedorExit2();
    bool DataIniExit2();
    bool DataFimExit2();
    void esc();
    db::Conexao &m_cx;
    shell::Sessao m_sessao;
    std::vector<VendedorLista> m_vendedores;
};

} // namespace faturamento
