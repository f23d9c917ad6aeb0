#pragma once

#include "purchases/importanfe/NotasReceber.h"
#include "shell/nucleo/Sessao.h"

#include <QDialog>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace db {
class Conexao;
}
namespace shell {
class EditorData;
class TecladoDialogo;
} // namespace shell

namespace compras {

class TFEntProd;

// "Notas a Receber": the sister branches' transfer invoices to this branch, filtered by branch, period and
// operation; one is marked (double click or Space) and "&Importa &NF" receives it into the entry.
class TFNotaRec : public QDialog
{
public:
    // What "&Importa &NF" runs with the marked invoice; the dialog closes once it has run.
    using Importacao = std::function<void(const NotaSaidaTransf &)>;

    TFNotaRec(db::Conexao &conexao, shell::Sessao sessao, Importacao importa, QWidget *pai = nullptr);

    QLineEdit *CodEmpresa = nullptr, *CodOper = nullptr;
    QComboBox *MostraEmpresa = nullptr, *MostraOperacao = nullptr;
    shell::EditorData *DataIni = nullptr, *DataFim = nullptr;
    QPushButton *BtPesq = nullptr, *BtLimpar = nullptr, *BtSair = nullptr, *btImportaNf = nullptr;
    QTabWidget *abas = nullptr;
    QTableWidget *GridNotas = nullptr, *dbgItens = nullptr;
    QProgressBar *progresso = nullptr;

    void BtPesqClick();
    void PLimpaTela();
    void GridNotasDblClick();
    void btImportaNfClick();
    const std::optional<NotaSaidaTransf> &marcada() const { return m_marcada; }

private:
    bool FValidaEmpresa();
    bool FValidaOperacao();
    bool FValidaDataIni();
    bool FValidaDataFim();
    void PCarregaItens(const NotaSaidaTransf &nota);
    void limpaGrid();
    bool telaPreenchida() const;

    db::Conexao &m_conexao;
    shell::Sessao m_sessao;
    Importacao m_importa;
    shell::TecladoDialogo *m_teclado = nullptr;
    std::vector<NotaReceber> m_notas;
    std::optional<NotaSaidaTransf> m_marcada;
};

// "&Transferência (n)" of the entry: the dialog, then the marked invoice received into the entry (the
// supplier of the branch, its XML wrapped in the run's own folder, the item mapping, and in one unit the
// claim, the serials, the branch's product rows, the entry's header check and save and its link).
void PRecebeTransferencia(TFEntProd &form, const NotaSaidaTransf &nota);
void btTransferenciaClick(TFEntProd &form);
// Installs btTransferenciaClick as the entry's transfer receipt.
void instalaRecebimentoTransferenciasEntrada();

} // namespace compras
