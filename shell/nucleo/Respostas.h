#pragma once

#include "shell/nucleo/ErroNegocio.h"

#include <QString>

#include <map>
#include <vector>

// A unit of work that needs the clerk's Yes or No midway never asks while its transaction holds
// locks: it stops with the question (ErroPergunta, which rolls everything back), its caller refuses
// with it (Recusa::perguntando), the form asks, and the unit runs again from the start with the
// answer here. Answers are kept by the question's text and by how many times the run met that
// text, so that a question asked once per row keeps one answer per row.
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
        const std::size_t vez = m_vezes[texto]++;
        const auto it = m_respostas.find(texto);
        if (it == m_respostas.end() || vez >= it->second.size())
            throw ErroPergunta(texto);
        return it->second[vez];
    }
    // The form's answer to the question the last run stopped at.
    void responde(const QString &texto, bool sim) { m_respostas[texto].push_back(sim); }
    // A new run (and a run again after a lock conflict) meets its questions from the first.
    void recomeca() const { m_vezes.clear(); }
    bool vazia() const { return m_respostas.empty(); }

private:
    std::map<QString, std::vector<bool>> m_respostas;
    // How often the current run met each text: the run's, not an answer.
    mutable std::map<QString, std::size_t> m_vezes;
};

} // namespace shell
