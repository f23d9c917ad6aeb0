#pragma once

#include "products/EstoqueLocal.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace db {
class Conexao;
}

namespace produtos {

// "Estoque por Local": how much of one product lies in each location the branch keeps stock in
// and, for the location under the cursor, in each of its grades. Read only.
class TFEstporLocal : public QDialog
{
    Q_OBJECT
public:
    TFEstporLocal(QWidget *owner, db::Conexao &conexao);

    // Fills the locations and shows the dialog modally.
    void PMostraEstoque(const QString &codProduto, const QString &codEmpresa);
    // The locations again (PMostraEstoque without the modal loop).
    void carrega(const QString &codProduto, const QString &codEmpresa);

    QTableWidget *DBgEstLoc = nullptr, *DBgGrade = nullptr;
    QPushButton *BbSair = nullptr;

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void DsEstLocDataChange();

    db::Conexao &m_conexao;
    QString m_codProduto, m_codEmpresa;
    std::vector<EstoqueNoLocal> m_locais;
};

} // namespace produtos
