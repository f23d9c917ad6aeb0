#include "billing/faturamento/LinhasNota.h"

#include "billing/faturamento/LayoutNota.h"

#include "shell/nucleo/ErroNegocio.h"

#include <algorithm>

namespace faturamento {

QStringList FQuebraTexto(const QString &texto, int largura)
{
    QStringList resultado;
    for (const QString &linha : texto.split(QLatin1Char('\n'))) {
        QString l = linha;
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
        if (largura < 1 || l.size() <= largura) {
            resultado << l;
            continue;
        }
        QString resto = l;
        while (!resto.isEmpty()) {
            resto = resto.trimmed();
            resultado << resto.left(largura);
            resto.remove(0, largura);
        }
    }
    return resultado;
}

QString FJuntaLinhas(const QStringList &lista)
{
    QString junto;
    for (const QString &l : lista)
        junto += QLatin1Char(' ') + l;
    return junto.trimmed();
}

namespace {

QString semFimEmBranco(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

} // namespace

QString FTextoDescricaoItem(const std::optional<DescricaoPrdNCad> &prdNCad, const QString &descricaoProduto)
{
    if (!prdNCad)
        return semFimEmBranco(descricaoProduto);
    const QString texto = prdNCad->descLivre
                              ? *prdNCad->descLivre
                              : semFimEmBranco(prdNCad->linha1 + QLatin1Char('\n') + prdNCad->linha2 +
                                               QLatin1Char('\n') + prdNCad->linha3);
    QStringList linhas = texto.split(QLatin1Char('\n'));
    for (QString &l : linhas)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return FJuntaLinhas(linhas);
}

int FLinhasDescricaoItem(const QString &texto, int largura)
{
    if (largura < 1)
        return 0;
    const int n = int(FQuebraTexto(texto, largura).size());
    return n < 2 ? 0 : n - 1;
}

QString FJuntaSeries(const QStringList &series)
{
    QStringList limpas;
    for (const QString &s : series)
        limpas << s.trimmed();
    return limpas.join(QStringLiteral(" / ")).trimmed();
}

QString FTextoSeriesItem(const QStringList &series)
{
    const QString juntas = FJuntaSeries(series);
    return juntas.isEmpty() ? QString() : kPrefixoSeries + juntas;
}

int FLinhasSeries(const QString &textoSeries)
{
    const int n = int(textoSeries.size());
    return n == 0 ? 0 : (n + kCaracteresLinhaSeries - 1) / kCaracteresLinhaSeries;
}

LinhasDescricao FLinhasDescricaoSeries(const QString &textoNovo)
{
    constexpr int kLinha = 50;
    constexpr int kDescLivre = 250;
    LinhasDescricao d;
    QString resto = textoNovo.trimmed();
    for (QString *linha : {&d.linha1, &d.linha2, &d.linha3}) {
        if (resto.trimmed().isEmpty())
            break;
        *linha = resto.left(kLinha).trimmed();
        resto.remove(0, kLinha);
    }
    d.descLivre = textoNovo.left(kDescLivre);
    return d;
}

int FPaginasPorLinhas(int linhas, int linhasItens)
{
    if (linhasItens < 1 || linhas <= 0)
        return 1;
    return linhas / linhasItens + (linhas % linhasItens ? 1 : 0);
}

int FLinhasExtrasItem(const ExtrasItemNota &e)
{
    int extras = e.imprimeLote && e.temLote ? 1 : 0;
    if (e.usaAnvisa && e.temAnvisa)
        ++extras;
    if (e.larguraDescricao > 0)
        extras += FLinhasDescricaoItem(e.textoDescricao, e.larguraDescricao);
    return extras;
}

std::vector<std::vector<int>> FDistribuiServicosNotas(const std::vector<int> &linhasPorServico,
                                                      int linhasServico)
{
    std::vector<std::vector<int>> notas;
    int soma = 0;
    for (int i = 0; i < int(linhasPorServico.size()); ++i) {
        const int l = std::max(1, linhasPorServico[std::size_t(i)]);
        if (notas.empty() || (linhasServico >= 1 && soma + l > linhasServico && !notas.back().empty())) {
            notas.emplace_back();
            soma = 0;
        }
        notas.back().push_back(i);
        soma += l;
    }
    return notas;
}

int FLinhasDoPedido(const std::vector<LinhasItemNota> &itens)
{
    int linhas = 0;
    for (const LinhasItemNota &i : itens)
        linhas += (i.proposta ? 0 : 1) + i.series + i.extras;
    return linhas;
}

std::vector<std::vector<int>> FDistribuiItensNotas(const std::vector<LinhasItemNota> &itens, int linhasItens,
                                                   bool notaUnica)
{
    std::vector<std::vector<int>> notas(1);
    if (notaUnica || linhasItens < 1) {
        for (int i = 0; i < int(itens.size()); ++i)
            notas.front().push_back(i);
        return notas;
    }
    int linha = 1;
    for (int i = 0; i < int(itens.size()); ++i) {
        const LinhasItemNota &item = itens[std::size_t(i)];
        const int ocupa = linha + item.series;
        const bool cabe = linhasItens >= ocupa + item.extras;
        if (!cabe && !notas.back().empty()) {
            notas.emplace_back();
            linha = 1;
            --i;
            continue;
        }
        notas.back().push_back(i);
        linha = ocupa + (item.proposta ? 0 : 1) + item.extras;
        if (linha > linhasItens && i + 1 < int(itens.size())) {
            notas.emplace_back();
            linha = 1;
        }
    }
    return notas;
}

int FLinhasItemServico(const std::vector<LinhaServicoItem> &linhas, const QString &descricao)
{
    int r = 1;
    for (const LinhaServicoItem &l : linhas) {
        const int n = l.descricaoAvulsa
                          ? l.linha + int(FQuebraTexto(descricao, l.tamanho != 0 ? l.tamanho : 40).size())
                          : l.linha + 1;
        r = std::max(r, n);
    }
    return r;
}

int PCalNumPaginasAnvisa(const std::vector<bool> &itensComAnvisa, int linhasItens, int &linhas)
{
    linhas += int(std::count(itensComAnvisa.begin(), itensComAnvisa.end(), true));
    if (linhasItens < 1)
        return 1;
    const int paginas = std::max(1, FPaginasPorLinhas(linhas, linhasItens));
    if (paginas <= 1)
        return paginas;
    std::size_t proximo = 0;
    int usadas = 0;
    for (int p = 0; p < paginas && proximo < itensComAnvisa.size(); ++p) {
        int contador = 1;
        bool tomou = false;
        while (proximo < itensComAnvisa.size() && contador <= linhasItens) {
            contador += itensComAnvisa[proximo] ? 2 : 1;
            ++proximo;
            tomou = true;
        }
        if (tomou)
            ++usadas;
    }
    return std::max(1, usadas);
}

int FQuantidadeNotas(const ContagemNotas &c)
{
    if (c.complemento || c.ajusteEntrada || c.notaUnica)
        return 1;
    return std::max({1, FPaginasPorLinhas(c.linhas, c.linhasItens), c.notasPelaDistribuicao, c.notasServico});
}

bool FPlacaAceitaTecla(const QString &texto, int tamanhoSelecao, QChar tecla)
{
    if (tecla == QChar(8) || tecla == QChar(13))
        return true;
    const bool letra = (tecla >= QLatin1Char('a') && tecla <= QLatin1Char('z')) ||
                       (tecla >= QLatin1Char('A') && tecla <= QLatin1Char('Z'));
    if (tamanhoSelecao == 7 || texto.size() <= 2)
        return letra;
    return tecla.isDigit() && tecla.unicode() < 128;
}

void CustosNota::dimensiona(int linhas)
{
    m_entradas.assign(std::size_t(std::max(0, linhas)), CustoItemNota{});
}

void CustosNota::limpa()
{
    std::fill(m_entradas.begin(), m_entradas.end(), CustoItemNota{});
}

void CustosNota::registra(int linha, const QString &codProd, const QString &codGrade,
                          const Decimal &quantidade, const Decimal &precoUnit)
{
    if (linha < 1 || linha > int(m_entradas.size()))
        throw shell::ErroNegocio(QStringLiteral(
            "Erro interno: O tamanho do array \"vfCalcCusto\" é menor que o necessário. Entre em "
            "contato com o suporte."));
    CustoItemNota &e = m_entradas[std::size_t(linha - 1)];
    e.codProd = codProd;
    e.codGrade = codGrade;
    e.quantidade = quantidade;
    e.precoUnit = precoUnit;
    e.total = precoUnit * quantidade;
}

std::optional<Decimal> FCustoItemNota(const CustoItemNota &item, const Decimal &despesas,
                                      const Decimal &valorImportacao)
{
    if (item.codProd.isEmpty() || item.quantidade.zero() || valorImportacao.zero())
        return std::nullopt;
    return despesas * (item.total / valorImportacao) / item.quantidade + item.precoUnit;
}

} // namespace faturamento
