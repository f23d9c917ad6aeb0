#pragma once

#include "registers/Parametros.h"
#include "shell/ui/FrmBasico.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <map>

namespace cadastros {

// The parameter editor: one page per group of the description, one control per column the
// database has. Saving asks the release first; refused, nothing is written.
class TFParametros : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    // Rows a column of a page holds before the next column begins: a page of them, with the
    // branch, the tabs and the buttons, fits the free area at 1366x768.
    static constexpr int kLinhasPorColuna = 16;

    // `linhasPorColuna` 0: every page in one column, for a form that lays some rows out itself.
    TFParametros(db::Conexao &conexao, const DescricaoForm &descricao, QWidget *parent = nullptr,
                 int linhasPorColuna = kLinhasPorColuna);

    // Shows the stored values (the chosen branch's for the per-branch tables).
    void carrega();
    // Checks and saves; true when saved.
    bool BtGravarClick();

    // The control of a column ("TABELA.COLUNA"), nullptr when the form does not show it.
    QWidget *controle(const QString &tabela, const QString &coluna) const;

    QTabWidget *Paginas = nullptr;
    QComboBox *Filial = nullptr; // present when a table is per branch
    QPushButton *BtGravar = nullptr;
    QLabel *LbAviso = nullptr; // what the last Gravar saved
    QPushButton *BtFechar = nullptr;

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *evento) override;
    // A form's own checks, run first by the save (what Enter checked is checked again).
    virtual bool verificaAntesDeGravar() { return true; }
    // What a form writes besides its described columns, inside the save's transaction.
    virtual void gravaJunto(db::Conexao &) {}

private:
    QString filialEscolhida() const;
    void mostraValor(const CampoParametro &campo, QWidget *w, const db::Valor &valor);
    QString textoDe(const CampoParametro &campo, QWidget *w) const;

    db::Conexao &m_conexao;
    ServicoParametros m_servico;
    struct Controle
    {
        const DescricaoTabela *tabela;
        const CampoParametro *campo;
        QWidget *widget;
    };
    std::map<QString, Controle> m_controles; // by "TABELA.COLUNA"
    // What each control showed when loaded: an untouched control keeps the stored value as it
    // is, even one the options do not list.
    std::map<QString, std::pair<QString, db::Valor>> m_carregados;
};

// "&Gerais".
class TFCadPaGe : public TFParametros
{
    Q_OBJECT
public:
    explicit TFCadPaGe(db::Conexao &conexao, QWidget *parent = nullptr);
};

// "&Local".
class TFCdPaFa : public TFParametros
{
    Q_OBJECT
public:
    explicit TFCdPaFa(db::Conexao &conexao, QWidget *parent = nullptr);
};

} // namespace cadastros
