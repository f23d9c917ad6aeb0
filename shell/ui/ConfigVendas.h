#pragma once

#include "shell/cadastro/VarCorel.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// "Configuração de Consultas e Relatórios": the columns and their order for the listings of
// one listing form (its working set), and optionally the new default set.
namespace shell {

class TFConfigVendas : public QDialog
{
    Q_OBJECT
public:
    TFConfigVendas(TListagemConfigurada &listagem, QWidget *parent = nullptr);

    QListWidget *Visiveis() const { return m_visiveis; }
    QListWidget *Selecionados() const { return m_selecionados; }
    QCheckBox *CkPadrao() const { return m_ckPadrao; }
    void adiciona();
    void remove();
    void BtOkClick();
    // Where the dialog sits over a main window of that size.
    static QPoint posicao(const QSize &principal, const QSize &propria);

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void mostra(int selecao);

    TListagemConfigurada &m_listagem;
    TConfigVendasListas m_listas;
    QListWidget *m_visiveis, *m_selecionados;
    QCheckBox *m_ckPadrao;
    QLabel *m_lbFiltro;
    QPushButton *m_btOk;
};

} // namespace shell
