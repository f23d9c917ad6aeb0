#pragma once

#include "billing/impressao/FontesLayout.h"
#include "registers/LayoutImpressao.h"

#include <QString>

#include <vector>

// Layout rows as the tests write them: a printed field, an item column, a file field or a setting.
namespace teste {

struct Campo
{
    QString nome;
    int linha = 0, coluna = 0, tamanho = 0, decimais = 0;
    QString tabela, campo, tabelaChave, campoChave, rotulo;
    QString tipo = QStringLiteral("M");
    bool item = false, impresso = true, fixo = false, asteriscos = false, ultimaPagina = false;
};

inline cadastros::LinhaLayout linhaLayout(const Campo &c, int posicao)
{
    cadastros::LinhaLayout l;
    l.posicao = posicao;
    l.nome = c.nome;
    l.linha = c.linha;
    l.coluna = c.coluna;
    l.tamanho = c.tamanho;
    l.decimais = c.decimais;
    l.tabela = c.tabela;
    l.campo = c.campo;
    l.tabelaChave = c.tabelaChave;
    l.campoChave = c.campoChave;
    l.rotulo = c.rotulo;
    l.tipo = c.tipo;
    l.dadoProduto = c.item ? QStringLiteral("S") : QStringLiteral("N");
    l.selecionadoImpresso = c.impresso ? QStringLiteral("S") : QStringLiteral("N");
    l.fixo = c.fixo ? QStringLiteral("S") : QStringLiteral("N");
    l.asteriscosSeNaoUltPagina = c.asteriscos ? QStringLiteral("S") : QStringLiteral("N");
    l.dadoUltimaPagina = c.ultimaPagina ? QStringLiteral("S") : QStringLiteral("N");
    return l;
}

inline std::vector<cadastros::LinhaLayout> layout(const std::vector<Campo> &campos)
{
    std::vector<cadastros::LinhaLayout> v;
    for (const Campo &c : campos)
        v.push_back(linhaLayout(c, int(v.size()) + 1));
    return v;
}

// A setting row: never printed, read by name.
inline Campo parametro(const QString &nome, int tamanho, bool marcado = false, int coluna = 0)
{
    Campo c;
    c.nome = nome;
    c.tamanho = tamanho;
    c.coluna = coluna;
    c.impresso = marcado;
    c.fixo = true;
    return c;
}

inline Campo arquivo(const QString &nome, const QString &tabela, const QString &campo, int linha, int coluna,
                     int tamanho = 0, int decimais = 0)
{
    Campo c;
    c.nome = nome;
    c.tabela = tabela;
    c.campo = campo;
    c.linha = linha;
    c.coluna = coluna;
    c.tamanho = tamanho;
    c.decimais = decimais;
    c.tipo = QStringLiteral("A");
    return c;
}

inline Campo memoria(const QString &nome, int linha, int coluna, int tamanho = 0, int decimais = 0)
{
    Campo c;
    c.nome = nome;
    c.linha = linha;
    c.coluna = coluna;
    c.tamanho = tamanho;
    c.decimais = decimais;
    return c;
}

inline Campo coluna(Campo c)
{
    c.item = true;
    return c;
}

} // namespace teste
