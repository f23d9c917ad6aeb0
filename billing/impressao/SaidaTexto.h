#pragma once

#include <QString>
#include <QStringList>

namespace impressao {
class TPrintFast;
}

// Where the printouts of invoicing write: the text engine (preview, a device or the raw queue), or
// the recording printer the golden files are made with. Writing follows the engine: blanks up to
// the column (none when the line is already there or beyond), the text, the line ended when asked.
namespace faturamento {

class SaidaTexto
{
public:
    virtual ~SaidaTexto() = default;
    virtual void escreve(const QString &texto, int coluna, bool fimLinha) = 0;
    virtual void novaPagina() = 0;
    // A blank line: an empty text at column 0 ending the line.
    void linhaEmBranco() { escreve(QString(), 0, true); }
    void linhasEmBranco(int n)
    {
        for (int i = 0; i < n; ++i)
            linhaEmBranco();
    }
};

// Over a started job of the text engine; its page width is set by the printout.
class SaidaPrintFast : public SaidaTexto
{
public:
    explicit SaidaPrintFast(impressao::TPrintFast &pf) : m_pf(pf) {}
    void escreve(const QString &texto, int coluna, bool fimLinha) override;
    void novaPagina() override;
    impressao::TPrintFast &pf() { return m_pf; }

private:
    impressao::TPrintFast &m_pf;
};

// Keeps the lines as the engine would put them on paper; a page break is a form feed line.
class SaidaGravada : public SaidaTexto
{
public:
    void escreve(const QString &texto, int coluna, bool fimLinha) override;
    void novaPagina() override;
    // The lines ended so far and the open one, each followed by "\n".
    QString texto() const;
    const QStringList &linhas() const { return m_linhas; }

private:
    QStringList m_linhas;
    QString m_aberta;
    int m_coluna = 0;
    bool m_temAberta = false;
};

} // namespace faturamento
