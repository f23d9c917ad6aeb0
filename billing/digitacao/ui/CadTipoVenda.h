#pragma once

#include "shell/ui/FrmCadastroBasico.h"

#include <QStringList>

class QLabel;
class QListWidget;

namespace faturamento {

// "Cadastro Tipo de Venda": the sale type on its first page, and on "Prazos" the payment terms it
// allows, checked in a list of every term and saved with the row in one transaction.
class TFCadTipoVenda : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCadTipoVenda(QWidget *parent = nullptr);

    QLabel *PanelTipoVenda = nullptr;   // " " + code + " - " + description of the sale type shown
    QListWidget *ListaPrazos = nullptr; // "code - description" of every term, checkable

    // The terms checked, by their codes, in list order.
    QStringList prazosMarcados() const;
    void marcaPrazos(const QStringList &codigos);

protected:
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void PLimpaCampos(QObject *componente) override;
    void PHabilitaCampos(QObject *componente, bool habilita) override;
    void PMostraDados() override;
    void PGravaDados() override;
    void PExcluiRegistroAtual() override;

private:
    void carregaPrazos();
    QString codigoNaTela() const;
    QWidget *alvo(const char *campo) const;
    bool m_prazosCarregados = false;
};

} // namespace faturamento
