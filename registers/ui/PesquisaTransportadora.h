#pragma once

#include "shell/cadastro/PesquisaNome.h"

#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace db {
class Conexao;
}

namespace cadastros {

// The carrier chosen in the search: empty code when none.
struct TransportadoraEscolhida
{
    QString codigo, nome, placa;
};

// "Pesquisa de Transportadoras": the carriers whose name begins with the typed text (the empty text
// lists them all), a page at a time as the grid scrolls. Enter or a double click on the grid chooses;
// Esc clears a typed search (text and grid), and closes with no choice once the text is empty.
class TFPesqTransportadora : public QDialog
{
    Q_OBJECT
public:
    TFPesqTransportadora(db::Conexao &conexao, QWidget *parent = nullptr);

    // Shown modally: the carrier chosen, nothing when it is left without one.
    static std::optional<TransportadoraEscolhida> FEscolhe(QWidget *parent, db::Conexao &conexao);

    QLineEdit *Texto = nullptr;
    QTableWidget *GridPesquisa = nullptr;
    QPushButton *btPesquisar = nullptr, *btLimpar = nullptr, *BitBtn1 = nullptr;

    static constexpr int Pagina = 50;

    void btPesquisarClick();
    void btLimparClick();
    const std::optional<TransportadoraEscolhida> &escolhida() const { return m_escolhida; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    bool carregaMais();
    void escolhe();

    db::Conexao &m_cx;
    shell::PesquisaPorNome m_pesquisa;
    std::optional<TransportadoraEscolhida> m_escolhida;
};

} // namespace cadastros
