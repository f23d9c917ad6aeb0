#pragma once

#include "shell/nucleo/Mensagens.h"

#include <QString>

#include <vector>

namespace shell {

// A message shown while a check goes on; it does not stop what is being done.
struct Aviso
{
    TipoMensagem tipo = TipoMensagem::Aviso;
    QString texto;
    QString titulo{}; // the box's caption where it is not the program's name
};

// What every check answers: accepted (no text), or refused with the text the user is shown, the
// field to focus (a control's object name or a column), the box kind, and whether the field is
// cleared first. Warnings may come with either answer. Logic returns it; the form shows it
// (shell::mostraRecusa in shell/ui), so no check ever opens a box itself.
struct Recusa
{
    // Initialisers on every member, so that designated initialisers may leave any out.
    QString texto{};
    QString campo{};
    TipoMensagem tipo = TipoMensagem::Aviso;
    bool limpaCampo = false;
    std::vector<Aviso> avisos{};
    // A refusal without a text: the field is focused and nothing is shown (the focus goes to a
    // look-up that explains itself).
    bool silenciosa = false;
    QString titulo{}; // the box's caption where it is not the program's name
    QString pagina{}; // the tab page (and, after "/", the page inside it) that holds the field
    // The text is a Yes/No question a unit met midway: the form asks it and runs the unit again
    // with the answer in its Respostas (shell/nucleo/Respostas.h).
    bool perguntaSimNao = false;

    bool aceita() const { return texto.isEmpty() && !silenciosa; }
    bool recusada() const { return !aceita(); }
    explicit operator bool() const { return recusada(); }

    static Recusa nenhuma() { return {}; }
    static Recusa de(const QString &texto, const QString &campo = {}, TipoMensagem tipo = TipoMensagem::Aviso)
    {
        Recusa r;
        r.texto = texto;
        r.campo = campo;
        r.tipo = tipo;
        return r;
    }
    static Recusa perguntando(const QString &texto)
    {
        Recusa r;
        r.texto = texto;
        r.perguntaSimNao = true;
        return r;
    }
    static Recusa semTexto(const QString &campo)
    {
        Recusa r;
        r.campo = campo;
        r.silenciosa = true;
        return r;
    }
    Recusa &limpando()
    {
        limpaCampo = true;
        return *this;
    }
    Recusa &naPagina(const QString &p)
    {
        pagina = p;
        return *this;
    }
    Recusa &comTitulo(const QString &t)
    {
        titulo = t;
        return *this;
    }
    Recusa &avisa(const QString &t, TipoMensagem k = TipoMensagem::Aviso, const QString &tituloAviso = {})
    {
        avisos.push_back({k, t, tituloAviso});
        return *this;
    }
};

} // namespace shell
