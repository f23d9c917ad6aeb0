#include "billing/impressao/SaidaTexto.h"

#include "printing/PrintFast.h"

namespace faturamento {

void SaidaPrintFast::escreve(const QString &texto, int coluna, bool fimLinha)
{
    m_pf.PEscreve(texto, coluna, fimLinha);
}

void SaidaPrintFast::novaPagina()
{
    m_pf.PNovaPagina();
}

void SaidaGravada::escreve(const QString &texto, int coluna, bool fimLinha)
{
    // The engine's column is where the text was asked for plus its length, not where it landed: a
    // text asked left of the current column follows it directly and moves the next ones right.
    if (coluna > m_coluna)
        m_aberta += QString(coluna - m_coluna, QLatin1Char(' '));
    m_aberta += texto;
    m_coluna = coluna + int(texto.size());
    m_temAberta = true;
    if (fimLinha) {
        m_linhas << m_aberta;
        m_aberta.clear();
        m_coluna = 0;
        m_temAberta = false;
    }
}

void SaidaGravada::novaPagina()
{
    if (m_temAberta) {
        m_linhas << m_aberta;
        m_aberta.clear();
        m_coluna = 0;
        m_temAberta = false;
    }
    m_linhas << QStringLiteral("\f");
}

QString SaidaGravada::texto() const
{
    QString t;
    for (const QString &l : m_linhas)
        t += l + QLatin1Char('\n');
    if (m_temAberta)
        t += m_aberta + QLatin1Char('\n');
    return t;
}

} // namespace faturamento
