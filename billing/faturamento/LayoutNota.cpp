#include "billing/faturamento/LayoutNota.h"

#include <QHash>

namespace faturamento {

namespace {

struct LinhaLayout
{
    bool selecionado = false;
    std::optional<int> tamanho, coluna, linha;
};

QHash<QString, LinhaLayout> linhasLayout(const db::Resultado &r)
{
    QHash<QString, LinhaLayout> linhas;
    for (const db::Linha &l : r) {
        LinhaLayout x;
        x.selecionado = l.texto(u"SELECIONADO_IMPRESSO").trimmed().toUpper() == QLatin1String("S");
        if (!l.nulo(u"TAMANHO"))
            x.tamanho = int(l.inteiro(u"TAMANHO"));
        if (!l.nulo(u"COLUNA"))
            x.coluna = int(l.inteiro(u"COLUNA"));
        if (!l.nulo(u"LINHA"))
            x.linha = int(l.inteiro(u"LINHA"));
        linhas.insert(l.texto(u"NOME").trimmed(), x);
    }
    return linhas;
}

} // namespace

LayoutItensNota FCarregaLayoutItensNota(db::Conexao &conexao, const QString &tabela,
                                        const QString &codEmpresa)
{
    LayoutItensNota layout;
    // The table's name is one of the three layouts, never a text from outside.
    const QString nome = tabela.trimmed().toUpper();
    if (nome != QLatin1String("TABULANF") && nome != QLatin1String("TABULANFD") &&
        nome != QLatin1String("TABULANFEMP"))
        return layout;
    const QString sql =
        QStringLiteral("SELECT NOME, TAMANHO, COLUNA, LINHA, SELECIONADO_IMPRESSO FROM %1 WHERE NOME "
                       "IN ('Qtd. De Itens', 'Serviços', 'Gera Nota Unica', 'SubTotalizar ICMS', "
                       "'DESCRICAO AVULSA', 'Agrupa Grades', 'Número de Séries', 'ANVISA')")
            .arg(nome);
    const db::Resultado r = nome == QLatin1String("TABULANFEMP")
                                ? conexao.consultar(sql + QStringLiteral(" AND CODEMPRESA = :PCODEMPRESA"),
                                                    {{QStringLiteral("PCODEMPRESA"), codEmpresa}})
                                : conexao.consultar(sql);
    const QHash<QString, LinhaLayout> l = linhasLayout(r);
    const auto selecionado = [&](const QString &n) { return l.contains(n) && l.value(n).selecionado; };
    if (l.contains(QStringLiteral("Qtd. De Itens")))
        layout.qtdItens = l.value(QStringLiteral("Qtd. De Itens")).tamanho.value_or(0);
    layout.servicos = selecionado(QStringLiteral("Serviços"));
    layout.notaUnica = selecionado(QStringLiteral("Gera Nota Unica"));
    layout.subtotalIcms = layout.notaUnica && selecionado(QStringLiteral("SubTotalizar ICMS"));
    if (layout.subtotalIcms)
        layout.colunaSubtotal = l.value(QStringLiteral("SubTotalizar ICMS")).coluna.value_or(0) > 0
                                    ? *l.value(QStringLiteral("SubTotalizar ICMS")).coluna
                                    : 20;
    if (selecionado(QStringLiteral("DESCRICAO AVULSA")))
        layout.larguraDescricaoAvulsa = l.value(QStringLiteral("DESCRICAO AVULSA")).tamanho.value_or(0);
    layout.agrupaGrades = selecionado(QStringLiteral("Agrupa Grades"));
    layout.imprimeSeries = selecionado(QStringLiteral("Número de Séries"));
    layout.anvisa =
        selecionado(QStringLiteral("ANVISA")) && l.value(QStringLiteral("ANVISA")).linha.value_or(0) > 0;
    if (layout.servicos) {
        const db::Resultado s = conexao.consultar(QStringLiteral(
            "SELECT NOME, TAMANHO, COLUNA, LINHA, SELECIONADO_IMPRESSO FROM TABULASERVICO WHERE NOME = "
            "'QuantidadeItens'"));
        if (!s.vazio())
            layout.qtdItensServico =
                s.primeira().nulo(u"TAMANHO") ? 0 : int(s.primeira().inteiro(u"TAMANHO"));
        for (const db::Linha &l : conexao.consultar(QStringLiteral(
                 "SELECT NOME, TIPO, LINHA, TAMANHO FROM TABULASERVICO WHERE SELECIONADO_IMPRESSO = 'S' AND "
                 "DADOPRODUTO = 'S' AND COALESCE(FIXO, 'N') <> 'S'"))) {
            LinhaServicoItem x;
            x.linha = l.nulo(u"LINHA") ? 0 : int(l.inteiro(u"LINHA"));
            x.tamanho = l.nulo(u"TAMANHO") ? 0 : int(l.inteiro(u"TAMANHO"));
            x.descricaoAvulsa = l.texto(u"TIPO").trimmed() == QLatin1String("M") &&
                                l.texto(u"NOME").trimmed().toUpper() == QLatin1String("DESCRICAO AVULSA");
            layout.linhasItemServico.push_back(x);
        }
    }
    return layout;
}

LinhasDaNota FLinhasDaNota(const LayoutItensNota &layout, int linhasObservacao, bool emiteNFe)
{
    LinhasDaNota r;
    if (!layout.qtdItens) {
        r.recusa = shell::Recusa::de(
            QStringLiteral("Não localizou o campo \"Qtd. De Itens\" do tabulador de NF.\rNão "
                           "será possível gerar esta Nota Fiscal."),
            QStringLiteral("BtCancelar"), shell::TipoMensagem::Erro);
        return r;
    }
    r.linhasItens = *layout.qtdItens - linhasObservacao;
    if (layout.servicos && !emiteNFe) {
        if (!layout.qtdItensServico) {
            r.recusa = shell::Recusa::de(
                QStringLiteral(
                    "Não localizou o campo \"QuantidadeItens\" do tabulador de Serviços de NF.\rNão será "
                    "possível gerar esta Nota Fiscal."),
                QStringLiteral("BtCancelar"), shell::TipoMensagem::Erro);
            return r;
        }
        r.linhasServico = *layout.qtdItensServico;
    }
    if (!emiteNFe && r.linhasItens < 1)
        r.recusa = shell::Recusa::de(
                       QStringLiteral(
                           "Sua nota fiscal não possui espaço para os ítens!\rAumente a \"Qtd. De Itens\" "
                           "pelo Tabulador de NF, ou diminua o nº de linhas de sua observação!"),
                       QStringLiteral("Observacao"), shell::TipoMensagem::Erro)
                       .naPagina(QStringLiteral("Comentarios"));
    return r;
}

QString FDescricaoProposta(const QString &descricao)
{
    const qsizetype fim = descricao.indexOf(QLatin1String("UNITARIO"));
    return fim < 0 ? QString() : descricao.left(fim);
}

std::vector<std::vector<int>> FDistribuiProposta(const QStringList &descricoes)
{
    constexpr int kLinhasProposta = 33;
    std::vector<std::vector<int>> notas(1);
    int linhas = 0;
    for (int i = 0; i < int(descricoes.size()); ++i) {
        const QString texto = FDescricaoProposta(descricoes[i]);
        const int n = texto.isEmpty() ? 0 : int(texto.split(QLatin1Char('\n')).size());
        if (n + linhas + 1 > kLinhasProposta) {
            notas.emplace_back();
            linhas = n;
        } else {
            linhas += n;
        }
        notas.back().push_back(i);
    }
    return notas;
}

shell::Recusa FRecusaPropostaSemDescricao(const QString &codOrc)
{
    return shell::Recusa::de(
        QStringLiteral("Sua Nota Fiscal não poderá ser impressa. O orçamento ") + codOrc +
            QStringLiteral(" não possui descrição correta para seus ítens. Favor verificar."),
        {}, shell::TipoMensagem::Erro);
}

} // namespace faturamento
