#include "EtiquetasVendedor.h"

#include "printing/Etiquetas.h"
#include "printing/LayoutEtiquetas.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace fornecedores {

namespace {

QString validaEtiqueta(db::Conexao &conexao, const QString &tabela, const QString &codigo, QString &mensagem)
{
    mensagem.clear();
    if (codigo.trimmed().isEmpty())
        return {};
    const QString c = shell::FZeroEsquerda(codigo.trimmed(), 3);
    if (conexao
            .consultar(QStringLiteral("SELECT 1 FROM CONFIGETIQUETA WHERE CODETIQ = :P AND TABELA = :T"),
                       {{QStringLiteral("P"), c}, {QStringLiteral("T"), tabela}})
            .vazio()) {
        mensagem = QStringLiteral("Etiqueta não cadastrada!");
        return {};
    }
    return c;
}

// The layout's command of a kind, or why there is none: the grid's message and an empty command
// when the layout selects nothing.
std::optional<QString> comandoDaEtiqueta(db::Conexao &conexao, const QString &tabela, const QString &codEtiq,
                                         GradeEtiquetaVendedor &g)
{
    QString erro;
    const QString codigo = validaEtiqueta(conexao, tabela, codEtiq, erro);
    if (codigo.isEmpty()) {
        g.mensagem =
            erro.isEmpty() ? QStringLiteral("Escolha a etiqueta antes de fazer qualquer filtro!") : erro;
        return std::nullopt;
    }
    const std::optional<impressao::LayoutEtiqueta> layout = impressao::carregaEtiqueta(conexao, codigo);
    if (!layout || layout->comando.trimmed().isEmpty())
        return std::nullopt; // nothing to select: an empty grid, nothing to print
    return layout->comando;
}

void preencheGrade(const db::Resultado &r, GradeEtiquetaVendedor &g)
{
    if (r.colunas())
        g.colunas = r.colunas()->nomes();
    for (const db::Linha &l : r) {
        QStringList valores;
        for (int i = 0; i < l.quantidade(); ++i)
            // A seller's passwords are never printed, even by a layout stored before that rule.
            valores << (g.colunas.value(i).startsWith(QLatin1String("SENHA"))
                            ? QString()
                            : db::paraTexto(l.valor(i)).trimmed());
        g.linhas.push_back(valores);
    }
}

} // namespace

std::vector<std::pair<QString, QString>> FEtiquetasVendedor(db::Conexao &conexao)
{
    return impressao::pesquisaEtiquetas(conexao, QStringLiteral("V"), QString());
}

QString FValidaEtiquetaVendedor(db::Conexao &conexao, const QString &codigo, QString &mensagem)
{
    return validaEtiqueta(conexao, QStringLiteral("V"), codigo, mensagem);
}

GradeEtiquetaVendedor FFiltraEtiquetaVendedor(db::Conexao &conexao, const QString &codEtiq,
                                              const QString &codEmpresa)
{
    GradeEtiquetaVendedor g;
    const std::optional<QString> comando = comandoDaEtiqueta(conexao, QStringLiteral("V"), codEtiq, g);
    if (!comando)
        return g;
    // Only a command as the layout form builds it runs; the names order is ours.
    preencheGrade(impressao::executaComandoEtiqueta(conexao, *comando, codEmpresa), g);
    const int nome = int(g.colunas.indexOf(QStringLiteral("NOME")));
    if (nome >= 0)
        std::stable_sort(
            g.linhas.begin(), g.linhas.end(),
            [nome](const QStringList &a, const QStringList &b) { return a.value(nome) < b.value(nome); });
    if (g.linhas.empty())
        g.mensagem = QStringLiteral("Nenhum item foi selecionado.");
    return g;
}

QString FValidaMarcados(const std::vector<impressao::ItemEtiqueta> &itens, const QString &quem)
{
    for (const impressao::ItemEtiqueta &i : itens)
        if (i.marcado && i.quantidade > 0)
            return {};
    return QStringLiteral("Escolha um dos %1 para a impressão da etiqueta.").arg(quem);
}

std::vector<std::pair<QString, QString>> FEtiquetasFornecedor(db::Conexao &conexao)
{
    return impressao::pesquisaEtiquetas(conexao, QStringLiteral("F"), QString());
}

QString FValidaEtiquetaFornecedor(db::Conexao &conexao, const QString &codigo, QString &mensagem)
{
    return validaEtiqueta(conexao, QStringLiteral("F"), codigo, mensagem);
}

GradeEtiquetaVendedor FFiltraEtiquetaFornecedor(db::Conexao &conexao, const QString &codEtiq,
                                                const FiltroEtiquetaFornecedor &filtro)
{
    GradeEtiquetaVendedor g;
    const std::optional<QString> comando = comandoDaEtiqueta(conexao, QStringLiteral("F"), codEtiq, g);
    if (!comando)
        return g;
    // Only a command as the layout form builds it runs; the filter's conditions are ours, bound.
    if (!impressao::comandoEtiquetaValido(*comando) || !comando->contains(QLatin1String(" FROM FORNECE")))
        throw shell::ErroNegocio(shell::kMsgComandoEtiquetaInvalido);
    QStringList condicoes;
    std::vector<std::pair<QString, db::Valor>> parametros;
    const std::pair<const char *, QString> filtros[] = {{"CODTIPO", filtro.codTipo},
                                                        {"CODCIDADE", filtro.codCidade},
                                                        {"CTCTBRED", filtro.contaContabil},
                                                        {"CONTACX", filtro.contaCaixa}};
    for (const auto &[coluna, valor] : filtros)
        if (!valor.trimmed().isEmpty()) {
            condicoes << QStringLiteral("FORNECE.%1 = :P%1").arg(QLatin1String(coluna));
            // The accounting account is a number in the table.
            const db::Valor v = QLatin1String(coluna) == u"CTCTBRED"
                                    ? db::Valor(std::int64_t(valor.toLongLong()))
                                    : db::Valor(valor.trimmed());
            parametros.emplace_back(QStringLiteral("P") + QLatin1String(coluna), v);
        }
    QString sql = *comando;
    if (!condicoes.isEmpty())
        sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY FORNECE.NOME");
    db::Comando consulta = conexao.preparar(sql);
    for (const auto &[nome, valor] : parametros)
        consulta.bind(nome, valor);
    preencheGrade(consulta.executar(), g);
    if (g.linhas.empty())
        g.mensagem = QStringLiteral("Nenhum item foi selecionado.");
    return g;
}

} // namespace fornecedores
