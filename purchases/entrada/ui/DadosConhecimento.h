#pragma once

#include "purchases/entrada/ConhecimentoOC.h"
#include "shell/db/Conexao.h"

#include <QDialog>
#include <QHash>

class QLineEdit;
class QPushButton;

namespace shell {
class TecladoDialogo;
}

namespace compras {

// "Dados do Conhecimento": the purchase-order import's freight bill panel over `PainelConhecimentoOC`.
// Each field left with Enter runs its check (a refusal keeps the field); "&OK" runs the sixteen checks
// and accepts; "&Cancelar" and Esc leave without importing.
class TFDadosConhecimento : public QDialog
{
public:
    TFDadosConhecimento(QWidget *parent, db::Conexao &conexao, const EntradaProdutos &e,
                        PainelConhecimentoOC &painel);

    QLineEdit *campo(const char *nome) const { return m_campos.value(QString::fromLatin1(nome)); }
    QPushButton *BtOKImpOC = nullptr, *BtCancelarImpOC = nullptr;

    bool BtOKImpOCClick();

private:
    void le();
    void aplica();
    bool checa(const QString &nome);

    db::Conexao &m_cx;
    const EntradaProdutos &m_e;
    PainelConhecimentoOC &m_painel;
    QHash<QString, QLineEdit *> m_campos;
    shell::TecladoDialogo *m_teclado = nullptr;
};

} // namespace compras
