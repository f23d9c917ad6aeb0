#pragma once

#include "DialogoSenha.h"

#include "shell/db/Conexao.h"

class QListWidget;
class QPushButton;

namespace seguranca {

// "Pesquisa": ticks in the list of every user; the caller gives its own caption.
class TFDlgSelUsu : public DialogoSenha
{
    Q_OBJECT
public:
    explicit TFDlgSelUsu(QWidget *parent = nullptr);

    QListWidget *Lista = nullptr;
    QPushButton *btOk = nullptr;
    QPushButton *btCancela = nullptr;

    // Lista becomes "/" + each ticked user + "/" after Ok, ListaAtual otherwise.
    static void PSelecionaUsuarios(db::Conexao &conexao, const QString &titulo, QString &lista,
                                   const QString &listaAtual);
};

} // namespace seguranca
