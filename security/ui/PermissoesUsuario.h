#pragma once

#include "security/Usuarios.h"
#include "shell/db/Conexao.h"

#include <QDialog>
#include <QStringList>

#include <optional>
#include <vector>

class QListWidget;
class QPushButton;
class QTableWidget;

// The small dialogs of the users register that edit lists of one user.
namespace seguranca {

// Picks any number of codes of a code/description table; the result joins them with "/".
class TFDlgMultiSelecao : public QDialog
{
    Q_OBJECT
public:
    TFDlgMultiSelecao(db::Conexao &conexao, QWidget *parent = nullptr);

    // Loads the rows, shows the dialog modally; Resultado stays Atual when it is cancelled.
    void PExecuta(const QString &sql, const QString &titulo, QString &resultado, const QString &atual);
    // Loading without showing (the register's tests drive the grid directly).
    void carrega(const QString &sql, const QString &titulo, const QString &atual);
    // Flips the code of a row in or out of the choice.
    void alterna(int linha);
    QString resultado() const;
    const QStringList &Selecionados() const { return m_selecionados; }
    QTableWidget *GridDados() const { return m_grid; }

private:
    void pinta();

    db::Conexao &m_conexao;
    QTableWidget *m_grid;
    QStringList m_selecionados;
};

void PExecutaMultiSelecao(db::Conexao &conexao, const QString &sql, const QString &titulo,
                          const QString &atual, QString &resultado, QWidget *parent = nullptr);
void PSelecionaCodigos(db::Conexao &conexao, const QString &tabela, const QString &campoCodigo,
                       const QString &campoDescricao, QString &resultado, const QString &filtro,
                       const QString &atual, const QString &titulo, QWidget *parent = nullptr);

// "Seleção de Preços (PDV)": which of the five prices the user may choose.
class TFSelecaoAvulso : public QDialog
{
    Q_OBJECT
public:
    explicit TFSelecaoAvulso(QWidget *parent = nullptr);

    void PExecuta(const QString &atual, QString &resultado);
    void PMarcaPrecos(const QString &atual);
    void PMontaResultado(QString &resultado) const;
    void marcaTodos(bool marca);
    QListWidget *ListItens() const { return m_itens; }

private:
    QListWidget *m_itens;
};

// "Tipo de Operação por Usuário": the operation types of one user. It only holds the choice;
// the register writes it with the user.
class TFDlgTpOperUsua : public QDialog
{
    Q_OBJECT
public:
    explicit TFDlgTpOperUsua(QWidget *parent = nullptr);

    void PCarregaOperacoes(const CadastroUsuarios &cadastro, const QString &usuario);
    // Flips the mark of a row (only when the grid holds operation types).
    void alterna(int linha);
    // Ok: takes the marks as the choice when a toggle left one marked.
    void confirma();

    const QString &Usuario() const { return m_usuario; }
    bool TemOperacoes() const { return m_temOperacoes; }
    bool Alterada() const { return m_alterada; }
    const QStringList &Selecionadas() const { return m_selecionadas; }
    // What the register writes: nothing (no choice made), no type ("XXX") or the chosen codes.
    std::optional<QStringList> escolha() const;
    QTableWidget *GridDados() const { return m_grid; }

private:
    QTableWidget *m_grid;
    QString m_usuario;
    bool m_temOperacoes = false;
    bool m_alterada = false;
    QStringList m_selecionadas;
};

// One row of the replication list: MARCADOR ("M" marked, "D" or blank not) and USUARIO.
struct LinhaPermissao
{
    QString marcador;
    QString usuario;
};

// "Replicar Permissões aos Usuários": marks the users that receive the edited user's rights.
class TFrmPermUsua : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmPermUsua(QWidget *parent = nullptr);

    // Shows the list modally; the marks stay in `dados` however the dialog is closed.
    void PExecuta(std::vector<LinhaPermissao> &dados);
    void mostra(std::vector<LinhaPermissao> &dados); // without the modal loop
    void alterna(int linha);
    void marcaTodos(bool marca);
    QTableWidget *DBGPermissao() const { return m_grid; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void pinta();

    QTableWidget *m_grid;
    std::vector<LinhaPermissao> *m_dados = nullptr;
};

// The targets marked in a replication list.
QStringList FMarcados(const std::vector<LinhaPermissao> &dados);

} // namespace seguranca
