#pragma once

#include "clients/ImportaFornecedor.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;

namespace db {
class Conexao;
}

namespace clientes {

// "Importar Fornecedores": a supplier code (Enter on an empty one opens the supplier search)
// and its name; Ok hands the supplier's data to the client form, refusing a code no supplier has.
class TFImportFornec : public QDialog
{
    Q_OBJECT
public:
    explicit TFImportFornec(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);

    // The code check of Enter: padded to 6 and looked up; false with the warning when unknown.
    bool FCodFornecExit2();
    void BtOkClick();

    QLineEdit *CodFornec = nullptr, *MostraFornec = nullptr;
    QPushButton *BtOk = nullptr, *BtCancelar = nullptr;
    std::optional<ImportacaoFornecedor> importacao; // what Ok accepted

private:
    db::Conexao *m_conexao;
};

} // namespace clientes
