#pragma once

#include "purchases/entrada/ConhecimentoOC.h"
#include "shell/db/Conexao.h"

#include <QDialog>
#include <QHash>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace shell {
class TecladoDialogo;
}

namespace compras {

// "Dados do Conhecimento": the purchase-order import's freight bill panel over `PainelConhecimentoOC`.
// Each field left with Enter runs its check (a refusal keeps the field); "&OK" runs the sixteen checks
// and accepts; "&Cancelar" and Esc leave without importing. The freight type, tax situation, cash account
// and cost centre have the header's drop-down lists beside their codes (ui/ListasTela.h): Alt+Down or F4
// in the code drops the list, Enter accepted on a blank code drops it too (the cash account's on its first
// account), and a row chosen puts its code back into the field.
class TFDadosConhecimento : public QDialog
{
public:
    TFDadosConhecimento(QWidget *parent, db::Conexao &conexao, const EntradaProdutos &e,
                        PainelConhecimentoOC &painel);

    QLineEdit *campo(const char *nome) const { return m_campos.value(QString::fromLatin1(nome)); }
    QComboBox *lista(const char *nome) const { return m_listas.value(QString::fromLatin1(nome)); }
    QPushButton *BtOKImpOC = nullptr, *BtCancelarImpOC = nullptr;

    bool BtOKImpOCClick();

private:
    void le();
    void aplica();
    bool checa(const QString &nome);
    // Enter accepted on a blank code of a list: the list drops instead of the focus moving on.
    bool abreListaDoCodigoVazio(const QString &campo);

    db::Conexao &m_cx;
    const EntradaProdutos &m_e;
    PainelConhecimentoOC &m_painel;
    QHash<QString, QLineEdit *> m_campos;
    QHash<QString, QComboBox *> m_listas;
    shell::TecladoDialogo *m_teclado = nullptr;
};

} // namespace compras
