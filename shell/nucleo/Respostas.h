#pragma once

#include "shell/nucleo/ErroNegocio.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

// A unit of work that needs the clerk's Yes or No (or a pick from a list) midway never asks while
// its transaction holds locks: it stops with the question (ErroPergunta, which rolls everything
// back), its caller refuses with it (Recusa::perguntando, or a result naming the pick), the form
// asks, and the unit runs again from the start with the answer here. Answers are kept by the
// question's text (the pick's key) and by how many times the run met it, so that a question asked
// once per row keeps one answer per row.
namespace shell {

class ErroPergunta : public ErroNegocio
{
public:
    using ErroNegocio::ErroNegocio;
};

class Respostas
{
public:
    // The answer to the next time this run meets `texto`; without one, throws ErroPergunta.
    bool pergunta(const QString &texto) const
    {
        const std::optional<QString> r = proxima(texto);
        if (!r)
            throw ErroPergunta(texto);
        return *r == u"S";
    }
    // The pick for the next time this run meets `chave` (nullopt: the clerk cancelled it); without
    // one, throws `semResposta`, which names what is to be picked.
    template <class Erro> std::optional<QString> escolha(const QString &chave, const Erro &semResposta) const
    {
        const std::optional<QString> r = proxima(chave);
        if (!r)
            throw semResposta;
        if (r->isEmpty())
            return std::nullopt;
        return r->mid(1);
    }
    // The form's answer to the question the last run stopped at.
    void responde(const QString &texto, bool sim)
    {
        m_respostas[texto].push_back(sim ? QStringLiteral("S") : QStringLiteral("N"));
    }
    // The form's pick for the key the last run stopped at.
    void escolhe(const QString &chave, const std::optional<QString> &valor)
    {
        m_respostas[chave].push_back(valor ? u'=' + *valor : QString());
    }
    // A new run (and a run again after a lock conflict) meets its questions from the first.
    void recomeca() const { m_vezes.clear(); }
    bool vazia() const { return m_respostas.empty(); }

private:
    std::optional<QString> proxima(const QString &chave) const
    {
        const std::size_t vez = m_vezes[chave]++;
        const auto it = m_respostas.find(chave);
        if (it == m_respostas.end() || vez >= it->second.size())
            return std::nullopt;
        return it->second[vez];
    }

    // "S" or "N" for a Yes/No; "=" and the value for a pick, empty when cancelled.
    std::map<QString, std::vector<QString>> m_respostas;
    // How often the current run met each text: the run's, not an answer.
    mutable std::map<QString, std::size_t> m_vezes;
};

} // namespace shell
