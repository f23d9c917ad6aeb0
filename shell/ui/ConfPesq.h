#pragma once

#include "shell/cadastro/ConfPesquisa.h"

#include <QDialog>
#include <QPointer>
#include <optional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStatusBar;
class QTimer;

// "Configuração de Pesquisa": the fields, order, decimals and own-branch restriction of the
// search grid named by TabelaPesquisa(). Callers let only ADMIN and MESTRE open it.
namespace shell {

class TFConfPesq : public QDialog
{
    Q_OBJECT
public:
    explicit TFConfPesq(db::Conexao &conexao, QWidget *parent = nullptr);
    // Runs the program's one instance modally (shell::janelaAberta), created the first time as a
    // child of `pai`.
    static void executa(db::Conexao &conexao, QWidget *pai);

    QListWidget *CamposTabela() const { return m_esquerda; }
    QListWidget *CamposSelecionados() const { return m_direita; }
    QCheckBox *CkFilialAtiva() const { return m_ckFilial; }
    QSpinBox *Decimais() const { return m_decimais; }
    QRadioButton *Alfabetica() const { return m_alfabetica; }
    QPushButton *BtOk() const { return m_btOk; }
    QPushButton *BtSair() const { return m_btSair; }
    QStatusBar *BarraStatus() const { return m_status; }

    void inclui();
    void retira();
    void BtOkClick();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void mostraListas(int selecaoEsquerda, int selecaoDireita);
    void focoLista(bool esquerda);

    db::Conexao &m_conexao;
    ConfPesquisa m_conf;
    std::optional<TListasConfPesq> m_listas;
    QListWidget *m_esquerda, *m_direita;
    QCheckBox *m_ckFilial;
    QSpinBox *m_decimais;
    QRadioButton *m_criacao, *m_alfabetica;
    QPushButton *m_btInclui, *m_btIncluiTodos, *m_btRetira, *m_btRetiraTodos, *m_btSobe, *m_btDesce;
    QPushButton *m_btOk, *m_btSair;
    QLabel *m_letreiro, *m_lbTabela;
    QStatusBar *m_status;
    QTimer *m_timer;
};

} // namespace shell
