#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace shell {
class EditorData;
}

namespace compras {

class TFEntProd;

// "Documento de Origem" (grpNFOriginal): the branch's invoices to the supplier's client in a period, newest
// first; Enter or a double click on the grid chooses the invoice, Esc cancels. A blank start date is
// 01/01/1950, a blank end 01/01/2999.
class TFDocumentoOrigem : public QDialog
{
public:
    struct Escolha
    {
        QString numNf;
        Decimal total;
    };
    TFDocumentoOrigem(db::Conexao &conexao, QString codEmpresa, QString codCliente,
                      const QString &nomeCliente, QWidget *pai = nullptr);
    const std::optional<Escolha> &escolha() const { return m_escolha; }
    static std::optional<Escolha> FEscolhe(QWidget *pai, db::Conexao &conexao, const QString &codEmpresa,
                                           const QString &codCliente, const QString &nomeCliente);

    shell::EditorData *dataIni() const { return m_dataIni; }
    shell::EditorData *dataFim() const { return m_dataFim; }
    QTableWidget *grade() const { return m_grade; }
    QPushButton *ok() const { return m_ok; }

private:
    bool confereData(shell::EditorData *data, bool inicio);
    void busca();
    void escolhe();

    db::Conexao &m_cx;
    QString m_codEmpresa, m_codCliente;
    shell::EditorData *m_dataIni = nullptr, *m_dataFim = nullptr;
    QTableWidget *m_grade = nullptr;
    QPushButton *m_ok = nullptr;
    std::optional<Escolha> m_escolha;
};

// The entry form's origin document and item lists: "..." (btnBuscaNF) opens the search, "Lista Itens Doc.
// Origem - F10" the origin's items, "E&xibir Itens" the entry's items list and then the item chosen.
void ligaDocumentoOrigem(TFEntProd &form);
// NFOrigem left with Enter: a typed number is checked (PBuscaDoctoNF), a blank one opens the search.
shell::Recusa NFOrigemExit(TFEntProd &form);

} // namespace compras
