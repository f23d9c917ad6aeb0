#pragma once

#include "registers/PesquisaParceiros.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace db {
class Conexao;
}

// The modal client and supplier searches, the seller route filter and the supplier frame (the
// carrier search is ui/PesquisaTransportadora.h).
namespace cadastros {

// Shared by both searches: the typed text filters the grid; Enter or a double click chooses the
// highlighted row, Esc leaves without a choice. The dialog frees itself on closing.
// The search runs once the typing pauses (keys typed meanwhile make one search of the whole
// text), shows its first page and reads the next ones as the grid is scrolled to its end.
class TFPesquisaParceiro : public QDialog
{
    Q_OBJECT
public:
    TFPesquisaParceiro(TipoPesquisa tipo, const QString &titulo, QWidget *parent = nullptr,
                       db::Conexao *conexao = nullptr);

    QLineEdit *EPesquisa = nullptr;
    QRadioButton *RBInicial = nullptr, *RBContido = nullptr;
    QTableWidget *Grid = nullptr;

    static constexpr int Pagina = 50;    // rows read at a time
    static constexpr int EsperaMs = 120; // pause in the typing that starts the search

    // The search of what is typed now, at once (a pending one is dropped).
    void PPesquisa();
    // The next page into the grid; false when there is none.
    bool PCarregaMais();
    bool pesquisaPendente() const { return m_espera.isActive(); }
    // The row chosen; nothing until one is (Esc leaves it so).
    const std::optional<ItemPesquisa> &escolhido() const { return m_escolhido; }

Q_SIGNALS:
    void pesquisado(); // the grid shows the first page of the text typed

private:
    void escolhe();
    db::Conexao *conexao() const;

    void mostra(const std::vector<ItemPesquisa> &itens);

    TipoPesquisa m_tipo;
    db::Conexao *m_conexao;
    std::vector<ItemPesquisa> m_itens;
    std::optional<ItemPesquisa> m_escolhido;
    shell::PesquisaPorNome m_pesquisa;
    QTimer m_espera;
};

class TFPesqCliente : public TFPesquisaParceiro
{
    Q_OBJECT
public:
    explicit TFPesqCliente(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);
    // Shown modally: the client chosen, nothing when it is left without one.
    static std::optional<ItemPesquisa> FEscolhe(QWidget *parent, db::Conexao *conexao);
};

class TFPesqFornece : public TFPesquisaParceiro
{
    Q_OBJECT
public:
    explicit TFPesqFornece(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);
    // Shown modally: the supplier chosen, nothing when it is left without one.
    static std::optional<ItemPesquisa> FEscolhe(QWidget *parent, db::Conexao *conexao);
};

// The seller listing's route filter.
class TFFiltraVendedor : public QDialog
{
    Q_OBJECT
public:
    explicit TFFiltraVendedor(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);

    QLineEdit *CodRota = nullptr;
    QComboBox *MostraRota = nullptr;
    QPushButton *BtOk = nullptr, *BtCancelar = nullptr;

    // The typed route; false (message shown, field emptied and focused) for an unknown one.
    bool FValidaRota();
    // The answer: the route given with Ok (empty for none, also when closed otherwise), nothing
    // on Cancelar.
    const std::optional<QString> &rota() const { return m_rota; }
    // Shown modally; its answer.
    static std::optional<QString> FEscolheRota(QWidget *parent, db::Conexao *conexao);

private:
    db::Conexao *m_conexao;
    std::optional<QString> m_rota = QString();
};

// The supplier frame of the product form's prices tab: the code with the supplier's name beside.
class TFreFornecedor : public QWidget
{
    Q_OBJECT
public:
    explicit TFreFornecedor(QWidget *parent = nullptr);
    // The connection, the caller's Ok button (the check passes while it has the focus) and the
    // caller's last-key member.
    void PConfigura(db::Conexao *conexao, QPushButton *btOk, int *ultimaTecla);

    QLineEdit *edCodFornec = nullptr;
    QLineEdit *edMostraFornec = nullptr;

    // False, with the frame's message, for a supplier code that has no row.
    bool FValidaFornecedor();
    // Leaving the code: the check runs only when it was left with Enter.
    void edCodFornecExit();

private:
    db::Conexao *m_conexao = nullptr;
    QPushButton *m_btOk = nullptr;
    int *m_ultimaTecla = nullptr;
};

} // namespace cadastros
