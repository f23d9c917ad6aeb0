#pragma once

#include "clients/Cliente.h"
#include "shell/db/Conexao.h"

#include <QGroupBox>

#include <functional>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;

namespace clientes {

// "Inclusão de Prazos e Formas de Pagamento": the payment terms and forms a client may use, ticked in
// two lists; "Con&firmar" hands them back as the texts the client keeps ("001/005/", "01/03/").
class TPainelPrazosFormas : public QGroupBox
{
    Q_OBJECT
public:
    explicit TPainelPrazosFormas(QWidget *parent = nullptr);
    // Fills the lists from the registers, ticking the codes the texts hold; read only when not editing.
    void abre(db::Conexao &conexao, const QString &prazos, const QString &formas, bool editando);
    QListWidget *CheckListPr = nullptr, *CheckListFr = nullptr;
    QPushButton *BtLimpaPrFr = nullptr, *BtConfPrFr = nullptr, *BtCancelPrFr = nullptr;
    // The texts confirmed.
    std::function<void(const QString &prazos, const QString &formas)> confirmado;

private:
    void marcado(QListWidgetItem *item);
    bool m_editando = false, m_enchendo = false;
};

// "Lista de Contas p/ Filiais": the client's accounting account in each branch.
class TListaContasFiliais : public QGroupBox
{
    Q_OBJECT
public:
    explicit TListaContasFiliais(QWidget *parent = nullptr);
    // One row per branch, the client's accounts filled in; the current branch's is `atual`.
    void carrega(db::Conexao &conexao, const std::vector<ContaFilial> &contas, const QString &empresaAtual);
    void defineEditando(bool editando);
    // The rows with an account.
    std::vector<ContaFilial> contas() const;
    // The current branch's account, and putting one there.
    QString contaAtual() const;
    void defineContaAtual(const QString &conta);
    bool carregada() const { return m_carregada; }
    void limpa();
    // No rows, as before a client is shown.
    void esvazia();
    QTableWidget *GridContas = nullptr;
    QPushButton *btLimparContas = nullptr, *btFecharContas = nullptr;

private:
    void contaDigitada(int linha);
    int linhaAtual() const;
    db::Conexao *m_conexao = nullptr;
    QString m_empresaAtual;
    bool m_carregada = false, m_enchendo = false;
};

} // namespace clientes
