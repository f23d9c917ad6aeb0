#include "shell/cadastro/ListaConsulta.h"

#include "shell/db/Conexao.h"

#include <set>

namespace shell {

std::vector<LinhaListaConsulta> FLinhasListaConsulta(db::Conexao &conexao, const DescricaoListaConsulta &d,
                                                     const QString &codEmpresa)
{
    const db::Resultado r = conexao.consultar(d.consulta, {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    std::vector<LinhaListaConsulta> linhas;
    for (const db::Linha &l : r) {
        LinhaListaConsulta linha;
        QStringList chave;
        for (const QString &c : d.chave)
            chave << l.texto(c).trimmed();
        linha.chave = chave.join(QLatin1Char('|'));
        for (const ColunaListaConsulta &c : d.colunas) {
            if (c.texto)
                linha.textos << c.texto(l);
            else if (!c.campo.isEmpty())
                linha.textos << l.texto(c.campo).trimmed();
            else
                linha.textos << QString();
        }
        linhas.push_back(std::move(linha));
    }
    return linhas;
}

OpcoesMaquina FOpcoesListaConsulta()
{
    OpcoesMaquina o;
    o.tem.fill(false);
    o.tem[std::size_t(Botao::Sair)] = true;
    o.teclas.fill(0);
    return o;
}

QStringList FVerificaListaConsulta(const DescricaoListaConsulta &d)
{
    QStringList erros;
    std::set<int> teclas;
    const auto tecla = [&](int n, const QString &de) {
        if (n == 0)
            return;
        if (n < 1 || n > 12)
            erros << QStringLiteral("%1: F%2 não existe").arg(de).arg(n);
        else if (!teclas.insert(n).second)
            erros << QStringLiteral("%1: F%2 já usada").arg(de).arg(n);
    };
    tecla(d.teclaAtualizar, QStringLiteral("Atualizar"));
    bool enterAchado = d.acaoEnter.isEmpty();
    for (const AcaoListaConsulta &a : d.acoes) {
        tecla(a.tecla, a.nome);
        enterAchado = enterAchado || a.nome == d.acaoEnter;
    }
    if (!enterAchado)
        erros << QStringLiteral("Enter: %1 não é uma ação da lista").arg(d.acaoEnter);
    for (std::size_t i = 0; i < d.colunas.size(); ++i)
        if (d.colunas[i].titulo.isEmpty())
            erros << QStringLiteral("coluna %1 sem título").arg(i + 1);
    if (d.chave.isEmpty())
        erros << QStringLiteral("sem chave");
    return erros;
}

} // namespace shell
