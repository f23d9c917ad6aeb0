#pragma once

#include "products/ui/CompanhiasProduto.h"
#include "shell/db/Conexao.h"
#include "shell/ui/JanelaFilha.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/MenuPrin.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace produtos {

// Ties a companion window to the product form that opened it: `comForm` holds while that form
// lives, `guardada` asks it for its product, and each activation of the window calls its
// `ativado()`. Once the product form is gone the window stands on its own.
template <class Form>
void ligaAoFormProduto(Form *janela, QWidget *form, FonteProdutoEmFoco fonte, bool &comForm,
                       FonteProdutoEmFoco &guardada)
{
    comForm = true;
    guardada = std::move(fonte);
    if (form)
        QObject::connect(form, &QObject::destroyed, janela, [&comForm, &guardada] {
            comForm = false;
            guardada = {};
        });
    if (auto *sub = qobject_cast<QMdiSubWindow *>(janela->parentWidget()))
        QObject::connect(sub, &QMdiSubWindow::aboutToActivate, janela, &Form::ativado, Qt::UniqueConnection);
}

// A companion window of the product form: the program's one instance (shell::janelaAberta, which
// the menu's item shares) opened beside the form or brought forward, then told which form and
// product it follows. Without a source the product handed over now is the one followed.
template <class Form>
Form *abreJanelaCompanhia(QWidget *pai, db::Conexao &conexao, const ProdutoEmFoco &produto,
                          FonteProdutoEmFoco fonte)
{
    if (!fonte)
        fonte = [codigo = produto.codProd, opcao = produto.opcao] {
            return ProdutoEmFoco{codigo, nullptr, opcao};
        };
    Form *form = shell::janelaAberta<Form>();
    shell::TMenuPrin *menu = shell::TMenuPrin::MenuPrin();
    if (!form) {
        form = new Form(conexao);
        QPointer<QWidget> &vaga = shell::vagaJanela(form->objectName());
        vaga = form;
        if (menu && menu->area()) {
            shell::PAbreJanelaFilha(menu->area(), vaga, [form] { return form; });
        } else {
            form->show();
        }
    } else if (menu && menu->area()) {
        if (QMdiSubWindow *janela = shell::FJanelaDe(menu->area(), form))
            menu->area()->setActiveSubWindow(janela);
    } else {
        form->show();
        form->raise();
    }
    form->segueForm(pai, std::move(fonte));
    form->segueProduto(produto);
    return form;
}

} // namespace produtos
