#pragma once

#include "billing/parcelas/Abastecimentos.h"

#include <QDialog>

#include <memory>
#include <vector>

class QListWidget;
class QPushButton;

namespace shell {
class TecladoDialogo;
}

namespace faturamento {

// "Seleciona Abastecimentos": every pump fill not invoiced yet, one tickable line each; "Gravar"
// closes it. With a branch, only the fills of its nozzles.
class TFrmMVAbast : public QDialog
{
    Q_OBJECT
public:
    TFrmMVAbast(QWidget *owner, db::Conexao &conexao, const QString &empresa = {});

    // Shows the picker modally and answers the fills ticked when "Gravar" closed it, in list order
    // (a new list, the caller's; empty after Esc).
    std::unique_ptr<TColMvAbastecimento> FSelecionaAbastecimentos();
    // The ticked fills as they stand, without showing the picker.
    std::unique_ptr<TColMvAbastecimento> marcados() const;

    QListWidget *LstAbastecimentos = nullptr;
    QPushButton *BtGravar = nullptr;

private:
    std::vector<LinhaAbastecimento> m_linhas;
    shell::TecladoDialogo *m_teclado = nullptr;
};

} // namespace faturamento
