#pragma once

#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "suppliers/Vendedores.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <functional>

namespace fornecedores {

// A field of the register shown or hidden together with its caption.
inline void mostraComRotulo(QWidget *area, QWidget *editor, bool visivel)
{
    if (!editor)
        return;
    editor->setVisible(visivel);
    for (QLabel *l : area->findChildren<QLabel *>())
        if (l->buddy() == editor)
            l->setVisible(visivel);
}

// Leaving the CEP with the address still empty fills it from the postal table (the CEP is
// emptied when it is not there). `editor` gives a field's editor by column.
inline void preencheDoCep(db::Conexao &conexao, const std::function<QWidget *(const QString &)> &editor)
{
    QWidget *cep = editor(QStringLiteral("CEP"));
    if (!cep)
        return;
    for (const char *c : {"ENDERECO", "BAIRRO", "ESTADO", "CODCIDADE"})
        if (QWidget *e = editor(QLatin1String(c));
            e && !db::paraTexto(shell::valorBanco(e)).trimmed().isEmpty())
            return;
    const QString digitos = db::paraTexto(shell::valorBanco(cep)).trimmed();
    if (digitos.isEmpty())
        return;
    QString mensagem;
    const std::optional<EnderecoCep> e = FEnderecoDoCep(conexao, digitos, mensagem);
    if (!e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), mensagem);
        return;
    }
    const std::pair<const char *, QString> campos[] = {
        {"ENDERECO", e->rua}, {"BAIRRO", e->bairro}, {"ESTADO", e->estado}, {"CODCIDADE", e->codCidade}};
    for (const auto &[c, valor] : campos)
        if (QWidget *w = editor(QLatin1String(c)); w && !valor.isEmpty())
            shell::defineValorBanco(w, valor);
}

} // namespace fornecedores
