#pragma once

#include "shell/db/Conexao.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <vector>

class QAction;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace seguranca {

// A leaf of the main menu that can become a favourite, with its path as the list shows it
// ("Cadastros->Produtos / Serviços->Grupos").
struct TOpcaoMenu
{
    QAction *Acao;
    QString Caminho;
};

// The visible leaves of the menu in menu order, without separators and the favourite menu.
std::vector<TOpcaoMenu> FListaOpcoes(QMenuBar *menu);

// "Opção de Menu": the user ticks the options of his favourite menu.
class TfrmConfiguraMeuMenu : public QDialog
{
    Q_OBJECT
public:
    TfrmConfiguraMeuMenu(db::Conexao &conexao, const QString &usuario, QMenuBar *menu, const QString &sistema,
                         QWidget *parent = nullptr);

    // Runs the form modally, then saves the ticks and rebuilds the favourite menu.
    static void PConfiguraMeuMenu(db::Conexao &conexao, const QString &usuario, QMenuBar *menu,
                                  const QString &sistema);

    // The check list, one line per option, ticked from MEUMENU.
    void PPreencheOpcoes();
    // Saves the ticks in a transaction of the form's own; asks before keeping changes unless the
    // form ended with Ok. True when saved.
    bool PGravaMeuMenu(bool terminouComOk);

    QListWidget *OpcaoMenu() const { return m_lista; }
    QPushButton *botao(const QString &nome) const;
    bool Alterado = false;

private:
    db::Conexao &m_conexao;
    QString m_usuario;
    QString m_sistema;
    QPointer<QMenuBar> m_menu;
    std::vector<TOpcaoMenu> m_opcoes;
    QListWidget *m_lista = nullptr;
};

} // namespace seguranca
