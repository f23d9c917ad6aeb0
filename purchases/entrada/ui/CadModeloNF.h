#pragma once

#include "shell/ui/FrmCadastroBasico.h"

#include <QPointer>

class QLabel;

namespace compras {

// "Cadastro de Modelos de NF": the invoice models' register on the shared register form, with the
// fiscal files' special models beside the fields for reference.
class TCadModeloNF : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TCadModeloNF(QWidget *parent = nullptr);
    QLabel *ListaSintegra = nullptr;

    // The register opened from `dono` (the entry's "Pesquisar Modelos NF"): made once, shown again
    // while it lives, gone with `dono`; not modal.
    static TCadModeloNF *PMostraDe(QWidget *dono, db::Conexao &conexao);
};

} // namespace compras
