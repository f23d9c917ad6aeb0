#include "EtiquetasVendedor.h"

#include "printing/Etiquetas.h"
#include "printing/LayoutEtiquetas.h"
#include "shell/db/Conexao.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace fornecedores {

std::vector<std::pair<QString, QString>> FEtiquetasVendedor(db::Conexao &conexao)
{
    return impressao::pesquisaEtiquetas(conexao, QStringLiteral("V"), QString());
}

QString FValidaEtiquetaVendedor(db::Conexao &conexao, const QString &codigo, QString &mensagem)
{
    mensagem.clear();
    if (codigo.trimmed().isEmpty())
        return {};
    const QString c = shell::FZeroEsquerda(codigo.trimmed(), 3);
    if (conexao
            .consultar(QStringLiteral("SELECT 1 FROM CONFIGETIQUETA WHERE CODETIQ = :P AND TABELA = 'V'"),
                       {{QStringLiteral("P"), c}})
            .vazio()) {
        mensagem = QStringLiteral("Etiqueta não cadastrada!");
        return {};
    }
    return c;
}

GradeEtiquetaVendedor FFiltraEtiquetaVendedor(db::Conexao &conexao, const QString &codEtiq)
{
    GradeEtiquetaVendedor g;
    QString erro;
    const QString codigo = FValidaEtiquetaVendedor(conexao, codEtiq, erro);
    if (codigo.isEmpty()) {
        g.mensagem =
            erro.isEmpty() ? QStringLiteral("Escolha a etiqueta antes de fazer qualquer filtro!") : erro;
        return g;
    }
    const std::optional<impressao::LayoutEtiqueta> layout = impressao::carregaEtiqueta(conexao, codigo);
    if (!layout || layout->comando.trimmed().isEmpty())
        return g; // nothing to select: an empty grid, nothing to print
    // Only a command as the layout form builds it runs; the names order is ours.
    const db::Resultado r = impressao::executaComandoEtiqueta(conexao, layout->comando);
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
    const int nome = int(g.colunas.indexOf(QStringLiteral("NOME")));
    if (nome >= 0)
        std::stable_sort(
            g.linhas.begin(), g.linhas.end(),
            [nome](const QStringList &a, const QStringList &b) { return a.value(nome) < b.value(nome); });
    if (g.linhas.empty())
        g.mensagem = QStringLiteral("Nenhum item foi selecionado.");
    return g;
}

QString FValidaMarcados(const std::vector<impressao::ItemEtiqueta> &itens)
{
    for (const impressao::ItemEtiqueta &i : itens)
        if (i.marcado && i.quantidade > 0)
            return {};
    return QStringLiteral("Escolha um dos vendedores para a impressão da etiqueta.");
}

} // namespace fornecedores
