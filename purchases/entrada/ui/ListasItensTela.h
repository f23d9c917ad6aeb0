#pragma once

#include "purchases/entrada/ListasItens.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QTableWidget;

namespace compras {

// "Itens do Documento de Origem": what the return's origin invoice sold, to see what may come back.
class TFItensDocOrigem : public QDialog
{
public:
    TFItensDocOrigem(db::Conexao &conexao, QWidget *pai = nullptr);
    // The grid filled; false, after the information, when the invoice has no items.
    bool PMostraItens(const QString &codEmpresa, const QString &numNf);
    // Filled and shown modally (nothing when there is nothing to list).
    static void PMostra(QWidget *pai, db::Conexao &conexao, const QString &codEmpresa, const QString &numNf);

    QTableWidget *grade() const { return m_grade; }
    QLabel *rotulo() const { return m_rotulo; }

private:
    db::Conexao &m_cx;
    QLabel *m_rotulo = nullptr;
    QTableWidget *m_grade = nullptr;
};

// "Itens da Nota Fiscal": the entry's items in the chosen order; Enter or a double click chooses the line's
// product, Esc and "&Sair" choose none. Its size is kept between uses.
class TFItensEntProd : public QDialog
{
public:
    TFItensEntProd(db::Conexao &conexao, QWidget *pai = nullptr);
    ~TFItensEntProd() override;
    // The grid filled; false, after the information, when the entry has no items.
    bool PMostraItens(const QString &codEmpresa, const QString &codFornec, const QString &numeroNf);
    const QString &escolhido() const { return m_escolhido; }
    // The product chosen, empty when none (also when there was nothing to list).
    static QString FEscolhe(QWidget *pai, db::Conexao &conexao, const QString &codEmpresa,
                            const QString &codFornec, const QString &numeroNf);

    QTableWidget *grade() const { return m_grade; }
    QButtonGroup *ordem() const { return m_ordem; }

private:
    void preenche();
    void escolhe();

    db::Conexao &m_cx;
    QTableWidget *m_grade = nullptr;
    QButtonGroup *m_ordem = nullptr;
    QString m_codEmpresa, m_codFornec, m_numeroNf, m_escolhido;
};

} // namespace compras
