#pragma once

#include "shell/ui/FrmCadastroBasico.h"

#include <QDialog>
#include <QStringList>

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace db {
class Conexao;
}

// The CST register on the base form, and the CFOPs allowed for a code.
namespace produtos {

// The CFOPs of one code, kept in a list the caller writes: an alteration's changes are saved by its
// Ok and dropped by its Cancelar. Read-only, it only shows them.
class TFCST_CFOP : public QDialog
{
    Q_OBJECT
public:
    TFCST_CFOP(db::Conexao &conexao, const QString &codigo, const QStringList &cfops, bool somenteLeitura,
               QWidget *parent = nullptr);

    const QStringList &cfops() const { return m_cfops; }

    // Leaving the CFOP field with Enter: true when it may stay (blank only from the list).
    bool FValidaCFOP();
    void btAdicionarClick();
    void BtExcluirClick();

private:
    void preencheGrade();

    db::Conexao &m_conexao;
    QStringList m_cfops;
    QLineEdit *CodCFOP = nullptr;
    QComboBox *MostraCFOP = nullptr;
    QTableWidget *gridCST_CFOP = nullptr;
    QPushButton *btAdicionar = nullptr, *BtExcluir = nullptr, *BtSair = nullptr;
};

class TFCST : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCST(QWidget *parent = nullptr);

    void btCFOPClick();

protected:
    void PMostraBotoes() override;
    void PMostraDados() override;
    void PGravaDados() override;
    void PExcluiRegistroAtual() override;

private:
    bool perguntaExclusao(const QString &pergunta) override;
    QString codigoNaTela() const;
    // A stored code shown: altered, consulted or picked in the search.
    bool registroGravadoNaTela();

    // The alteration's CFOP list while it differs from the stored one.
    std::optional<QStringList> m_cfopsAlterados;
};

void instalaCst();

} // namespace produtos
