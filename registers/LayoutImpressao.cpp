#include "LayoutImpressao.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"

#include <algorithm>
#include <limits>
#include <set>

namespace cadastros {

namespace {

QStringList nomes(std::initializer_list<const char *> l)
{
    QStringList r;
    for (const char *s : l)
        r << QString::fromUtf8(s);
    return r;
}

const QStringList &parametrosNotaFiscal()
{
    static const QStringList l =
        nomes({"Qtd. De Itens", "Linhas Entre NF", "Gera Nota Unica", "Valor Unitario Desc",
               "Total Item Desc", "Ordem de Impressão", "SubTotalizar ICMS", "Qtd. Colunas Adic.",
               "Qtd. Linhas Adic.", "Agrupa Grades", "Linha Peso/Adic.", "Formulario Continuo"});
    return l;
}

const QStringList &parametrosPdv()
{
    static const QStringList l =
        nomes({"Qtd. De Itens", "Qtd. De Itens Cabec", "Qtd. De Itens Rodape", "Tamanho da Linha",
               "Ordem de Impressão", "Pular Pagina", "Valor Unitario Desc", "ImpProdTroca"});
    return l;
}

bool sim(const QString &s)
{
    return s == QLatin1String("S");
}

} // namespace

const std::vector<DescricaoLayout> &layoutsNotaFiscal()
{
    static const std::vector<DescricaoLayout> l = {
        {QStringLiteral("TABULANF"), QStringLiteral("Nota Fiscal"), parametrosNotaFiscal(), {}, false},
        {QStringLiteral("TABULANFEMP"),
         QStringLiteral("Nota Fiscal por Filial"),
         parametrosNotaFiscal(),
         {},
         true},
        {QStringLiteral("TABULANFD"),
         QStringLiteral("Nota Fiscal Série D"),
         parametrosNotaFiscal(),
         {},
         false},
        {QStringLiteral("TABULASERVICO"),
         QStringLiteral("Serviços"),
         nomes({"LinhaInicialItens", "QuantidadeItens", "Total Servicos"}),
         {},
         false},
        {QStringLiteral("TABULAPD"),
         QStringLiteral("Pedido"),
         nomes({"Pular Pagina", "Linhas Entre Pedidos", "Qtd. De Itens", "Valor Unitario Desc",
                "Total Item Desc", "Ordem de Impressão", "Numero de Copias"}),
         {},
         false},
        {QStringLiteral("TABULADP"),
         QStringLiteral("Duplicata"),
         nomes({"Salto Duplicatas", "Extenso 1"}),
         {},
         false},
    };
    return l;
}

const std::vector<DescricaoLayout> &layoutsPdv()
{
    static const QStringList obrigatorias = nomes({"Pular Pagina", "Valor Unitario Desc"});
    static const std::vector<DescricaoLayout> l = {
        {QStringLiteral("TABPDV"), QStringLiteral("PDV"), parametrosPdv(), obrigatorias, false},
        {QStringLiteral("TABPDV2"), QStringLiteral("PDV 2"), parametrosPdv(), obrigatorias, false},
    };
    return l;
}

std::vector<LinhaLayout> FOrdenaLayout(const DescricaoLayout &layout, std::vector<LinhaLayout> linhas)
{
    for (const QString &nome : layout.obrigatorias) {
        const bool tem =
            std::any_of(linhas.begin(), linhas.end(), [&](const LinhaLayout &l) { return l.nome == nome; });
        if (!tem) {
            LinhaLayout l;
            l.nome = nome;
            l.selecionadoImpresso = QStringLiteral("N");
            l.posicao = std::numeric_limits<int>::max();
            linhas.push_back(l);
        }
    }
    for (LinhaLayout &l : linhas) {
        if (layout.parametros.contains(l.nome))
            l.fixo = QStringLiteral("S");
        else if (!sim(l.fixo))
            l.fixo = QStringLiteral("N");
        if (!sim(l.selecionadoImpresso))
            l.selecionadoImpresso = QStringLiteral("N");
    }
    const auto grupo = [](const LinhaLayout &l) { return sim(l.fixo) ? 2 : (l.impressa() ? 0 : 1); };
    std::stable_sort(linhas.begin(), linhas.end(), [&](const LinhaLayout &a, const LinhaLayout &b) {
        if (grupo(a) != grupo(b))
            return grupo(a) < grupo(b);
        return a.posicao < b.posicao;
    });
    int p = 0;
    for (LinhaLayout &l : linhas)
        l.posicao = ++p;
    return linhas;
}

ServicoLayout::ServicoLayout(db::Conexao &conexao, const DescricaoLayout &layout)
    : m_conexao(conexao), m_layout(layout)
{
}

QStringList ServicoLayout::colunasExtras() const
{
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral(
            "SELECT TRIM(RDB$FIELD_NAME) AS CAMPO FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
            ":PTABELA "
            "AND RDB$FIELD_NAME IN ('ASTERISCOSSENAOULTPAGINA', 'SOIMPRIMENAPRIMEIRA', 'MANTERESPACOS')"),
        {{QStringLiteral("PTABELA"), m_layout.tabela}});
    QStringList l;
    for (const db::Linha &x : r)
        l << x.texto(u"CAMPO");
    return l;
}

LinhaLayout FLinhaLayoutDe(const db::Linha &x)
{
    const auto opcional = [&x](const char16_t *c) { return x.temColuna(c) ? x.texto(c) : QString(); };
    LinhaLayout l;
    l.posicao = int(x.inteiro(u"POSICAO"));
    l.nome = x.texto(u"NOME");
    l.linha = int(x.inteiro(u"LINHA"));
    l.coluna = int(x.inteiro(u"COLUNA"));
    l.tamanho = int(x.inteiro(u"TAMANHO"));
    l.decimais = int(x.inteiro(u"DECIMAIS"));
    l.tabela = x.texto(u"TABELA");
    l.campo = x.texto(u"CAMPO");
    l.tabelaChave = x.texto(u"TABELACHAVE");
    l.campoChave = x.texto(u"CAMPOCHAVE");
    l.rotulo = x.texto(u"ROTULO");
    l.tipo = x.texto(u"TIPO");
    l.dadoProduto = x.texto(u"DADOPRODUTO");
    l.selecionadoImpresso = x.texto(u"SELECIONADO_IMPRESSO");
    l.fixo = x.texto(u"FIXO");
    l.dadoUltimaPagina = opcional(u"DADOULTIMAPAGINA");
    l.asteriscosSeNaoUltPagina = opcional(u"ASTERISCOSSENAOULTPAGINA");
    l.soImprimeNaPrimeira = opcional(u"SOIMPRIMENAPRIMEIRA");
    l.manterEspacos = opcional(u"MANTERESPACOS");
    return l;
}

std::vector<LinhaLayout> ServicoLayout::carrega(const QString &codEmpresa, const QString &serie) const
{
    const QString onde = m_layout.porFilialSerie
                             ? QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA AND SERIE = :PSERIE")
                             : QString();
    const QString sql = QStringLiteral("SELECT * FROM %1%2 ORDER BY POSICAO").arg(m_layout.tabela, onde);
    const db::Resultado r = m_layout.porFilialSerie
                                ? m_conexao.consultar(sql, {{QStringLiteral("PCODEMPRESA"), codEmpresa},
                                                            {QStringLiteral("PSERIE"), serie}})
                                : m_conexao.consultar(sql);
    std::vector<LinhaLayout> linhas;
    for (const db::Linha &x : r)
        linhas.push_back(FLinhaLayoutDe(x));
    int ultima = linhas.empty() ? 0 : linhas.back().posicao;
    for (const QString &nome : m_layout.parametros) {
        if (std::any_of(linhas.begin(), linhas.end(), [&](const LinhaLayout &l) { return l.nome == nome; }))
            continue;
        LinhaLayout l;
        l.posicao = ++ultima;
        l.nome = nome;
        l.selecionadoImpresso = QStringLiteral("N");
        l.fixo = QStringLiteral("S");
        linhas.push_back(l);
    }
    return linhas;
}

void ServicoLayout::grava(const std::vector<LinhaLayout> &linhas, const QString &codEmpresa,
                          const QString &serie)
{
    std::set<QString> parametrosVistos;
    for (const LinhaLayout &l : linhas) {
        if (l.nome.trimmed().isEmpty())
            throw shell::ErroNegocio(shell::kMsgNomeEmBranco);
        if (l.nome.size() > 50)
            throw shell::ErroNegocio(
                QStringLiteral("O nome \"%1\" aceita no máximo 50 caracteres.").arg(l.nome));
        // Setting rows are looked up by name: a second one would never be read.
        if (m_layout.parametros.contains(l.nome) && !parametrosVistos.insert(l.nome).second)
            throw shell::ErroNegocio(QStringLiteral("A linha \"%1\" está repetida.").arg(l.nome));
    }
    if (m_layout.porFilialSerie && (codEmpresa.trimmed().isEmpty() || serie.trimmed().isEmpty()))
        throw shell::ErroNegocio(QStringLiteral("Informe a filial e a série do layout."));

    const std::vector<LinhaLayout> ordenadas = FOrdenaLayout(m_layout, linhas);
    const QStringList extras = colunasExtras();
    QString colunas =
        QStringLiteral("POSICAO, NOME, LINHA, COLUNA, TAMANHO, DECIMAIS, TABELA, CAMPO, TABELACHAVE, "
                       "CAMPOCHAVE, ROTULO, TIPO, DADOPRODUTO, SELECIONADO_IMPRESSO, FIXO, "
                       "DADOULTIMAPAGINA");
    QString valores = QStringLiteral(":PPOSICAO, :PNOME, :PLINHA, :PCOLUNA, :PTAMANHO, :PDECIMAIS, :PTABELA, "
                                     ":PCAMPO, :PTABELACHAVE, :PCAMPOCHAVE, :PROTULO, :PTIPO, :PDADOPRODUTO, "
                                     ":PSELECIONADO_IMPRESSO, :PFIXO, :PDADOULTIMAPAGINA");
    for (const QString &e : extras) {
        colunas += QStringLiteral(", ") + e;
        valores += QStringLiteral(", :P") + e;
    }
    if (m_layout.porFilialSerie) {
        colunas += QStringLiteral(", CODEMPRESA, SERIE");
        valores += QStringLiteral(", :PCODEMPRESA, :PSERIE");
    }

    db::Transacao tr(m_conexao);
    if (m_layout.porFilialSerie)
        m_conexao.executar(
            QStringLiteral("DELETE FROM TABULANFEMP WHERE CODEMPRESA = :PCODEMPRESA AND SERIE = :PSERIE"),
            {{QStringLiteral("PCODEMPRESA"), codEmpresa}, {QStringLiteral("PSERIE"), serie}});
    else
        m_conexao.executar(QStringLiteral("DELETE FROM %1").arg(m_layout.tabela));
    db::Comando insere = m_conexao.preparar(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(m_layout.tabela, colunas, valores));
    const auto texto = [](const QString &s) { return s.isEmpty() ? db::Nulo : db::Valor(s); };
    for (const LinhaLayout &l : ordenadas) {
        insere.limparParametros();
        insere.bind(u"PPOSICAO", std::int64_t(l.posicao));
        insere.bind(u"PNOME", l.nome.trimmed());
        insere.bind(u"PLINHA", std::int64_t(l.linha));
        insere.bind(u"PCOLUNA", std::int64_t(l.coluna));
        insere.bind(u"PTAMANHO", std::int64_t(l.tamanho));
        insere.bind(u"PDECIMAIS", std::int64_t(l.decimais));
        insere.bind(u"PTABELA", texto(l.tabela));
        insere.bind(u"PCAMPO", texto(l.campo));
        insere.bind(u"PTABELACHAVE", texto(l.tabelaChave));
        insere.bind(u"PCAMPOCHAVE", texto(l.campoChave));
        insere.bind(u"PROTULO", texto(l.rotulo));
        insere.bind(u"PTIPO", texto(l.tipo));
        insere.bind(u"PDADOPRODUTO", texto(l.dadoProduto));
        insere.bind(u"PSELECIONADO_IMPRESSO", l.selecionadoImpresso);
        insere.bind(u"PFIXO", l.fixo);
        insere.bind(u"PDADOULTIMAPAGINA", texto(l.dadoUltimaPagina));
        if (extras.contains(QLatin1String("ASTERISCOSSENAOULTPAGINA")))
            insere.bind(u"PASTERISCOSSENAOULTPAGINA", texto(l.asteriscosSeNaoUltPagina));
        if (extras.contains(QLatin1String("SOIMPRIMENAPRIMEIRA")))
            insere.bind(u"PSOIMPRIMENAPRIMEIRA", texto(l.soImprimeNaPrimeira));
        if (extras.contains(QLatin1String("MANTERESPACOS")))
            insere.bind(u"PMANTERESPACOS", texto(l.manterEspacos));
        if (m_layout.porFilialSerie) {
            insere.bind(u"PCODEMPRESA", codEmpresa);
            insere.bind(u"PSERIE", serie);
        }
        insere.executar();
    }
    tr.confirmar();
}

} // namespace cadastros
