#pragma once

#include "FrmBasico.h"
#include "shell/cadastro/ListaConsulta.h"

#include <functional>
#include <map>
#include <vector>

class QKeyEvent;
class QLabel;
class QPushButton;
class QTableWidget;

// The read-only list screen of a description (shell::DescricaoListaConsulta): the rows of its query on
// the branch, its actions' buttons and keys, the refresh, Sair (Esc closes). It stays in Consulta; a
// list screen's own form binds its actions (ligaAcao) and adds nothing a description can say.
namespace shell {

// No signals of its own: no meta-object either.
class TFrmListaConsulta : public TFrmChildBasico
{
public:
    TFrmListaConsulta(const DescricaoListaConsulta &descricao, db::Conexao &conexao,
                      const QString &codEmpresa, QWidget *parent = nullptr);

    ModoTela Modo() const { return ModoTela::Consulta; }
    const DescricaoListaConsulta &descricao() const { return m_descricao; }
    QTableWidget *grade() const { return m_grade; }
    QLabel *rotuloSituacao() const { return m_situacao; } // the status line under the list
    QPushButton *botaoAcao(const QString &nome) const;    // an action's button; null when none
    QPushButton *botaoAtualizar() const { return m_atualizar; }
    QPushButton *botaoSair() const { return m_sair; }

    // What an action's button and key do.
    void ligaAcao(const QString &nome, std::function<void()> acao);
    // Reads the list again: the current row kept by its key (else the first), the notes of the rows
    // still listed shown on them, the status line and the actions' buttons set by the rows, the list in
    // focus.
    void PAtualiza();

    // The rows as last read, and the current one's key (empty when none).
    const std::vector<LinhaListaConsulta> &linhas() const { return m_linhas; }
    QString chaveAtual() const;
    // The current row's text in a column; empty when no row.
    QString textoAtual(int coluna) const;
    // A note over one column of the row of `chave` (what an action said of it), shown at once and
    // after each reading while the row stays listed.
    void anota(const QString &chave, int coluna, const QString &texto);

protected:
    // An F-key sent to the window itself while the list holds the focus acts as from the list.
    void keyPressEvent(QKeyEvent *evento) override;
    // A size saved narrower than the columns need grows to show them all (the last one's title whole),
    // within the space it has.
    void PLeEstadoJanela() override;
    db::Conexao &conexao() { return m_conexao; }
    const QString &codEmpresa() const { return m_codEmpresa; }

private:
    void executa(const QString &nome);
    void mostraLinhas();

    const DescricaoListaConsulta &m_descricao;
    db::Conexao &m_conexao;
    QString m_codEmpresa;
    OpcoesMaquina m_opcoes;
    QTableWidget *m_grade = nullptr;
    QLabel *m_situacao = nullptr;
    QPushButton *m_atualizar = nullptr;
    QPushButton *m_sair = nullptr;
    std::map<QString, QPushButton *> m_botoes;
    std::map<QString, std::function<void()>> m_acoes;
    std::vector<LinhaListaConsulta> m_linhas;
    std::map<QString, std::map<int, QString>> m_notas; // by row key, then column
};

} // namespace shell
