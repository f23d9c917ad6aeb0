#pragma once

#include "billing/digitacao/AlteraKit.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Componentes do Kit": the components of a kit item, changed when the entry allows it.
namespace faturamento {

class TFAlteraKit : public QDialog
{
public:
    TFAlteraKit(db::Conexao &conexao, const QString &codKit, const std::vector<ComponenteKit> &componentes,
                bool editavel, QWidget *parent = nullptr);

    // FAlteraComponentes: OK gives the grid's components; cancelled, those it was given.
    static std::vector<ComponenteKit> FAlteraComponentes(db::Conexao &conexao, const QString &codKit,
                                                         const std::vector<ComponenteKit> &componentes,
                                                         bool editavel, QWidget *parent = nullptr);
    std::vector<ComponenteKit> resultado() const { return m_modelo.resultado(); }
    ModeloAlteraKit &modelo() { return m_modelo; }

    QLineEdit *CodKit = nullptr, *DescricaoKit = nullptr;
    QTableWidget *GridItens = nullptr;
    QLabel *LbExclui = nullptr, *LbInclui = nullptr;
    QPushButton *BtSalvar = nullptr, *BtCancelar = nullptr;

private:
    void mostra();
    void recolhe();
    bool tecla(int k);
    void BtSalvarClick();

    ModeloAlteraKit m_modelo;
    QString m_mascQuant, m_mascPreco;
};

} // namespace faturamento
