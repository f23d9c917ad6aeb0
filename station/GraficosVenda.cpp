#include "GraficosVenda.h"

#include "printing/ListaCadastroTexto.h"
#include "shell/db/Resultado.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "station/AberturaTurno.h"
#include "station/CelulasProduto.h"
#include "station/ParametrosSql.h"
#include "station/RecusaPosto.h"

#include <algorithm>
#include <set>

namespace posto {

using impressao::TPrintFast;

namespace {

DescricaoGrafico descricao(TipoGrafico tipo)
{
    DescricaoGrafico d;
    d.tipo = tipo;
    d.intervaloBranco = QStringLiteral("00:10");
    d.opcoesY = {QStringLiteral("Quantidade Vendida"), QStringLiteral("Número de  Vendas")};
    d.titulosResultado = {QStringLiteral("Frentista"),  QStringLiteral("Produto"),
                          QStringLiteral("Data"),       QStringLiteral("Horário"),
                          QStringLiteral("Quantidade"), QStringLiteral("Nº de Vendas")};
    d.legenda = QStringLiteral("Vendas por Frentista");
    switch (tipo) {
    case TipoGrafico::Frentista:
        d.nomeForm = QStringLiteral("FVendFrent");
        d.rotuloChaves = QStringLiteral("Frentistas:");
        d.todasChaves = QStringLiteral("Todos frentistas");
        d.tamanhoChave = 4;
        d.opcoesY = {QStringLiteral("Quantidade Vendida no Horário"),
                     QStringLiteral("Número de  Vendas no Horário")};
        break;
    case TipoGrafico::HorarioPico:
        d.nomeForm = QStringLiteral("FHorPico");
        d.legenda = QStringLiteral("Horário de Pico");
        d.intervaloBranco = QStringLiteral("01:00");
        d.temEixoX = true;
        d.titulosResultado[0] = QStringLiteral("Código");
        d.legendaEsquerda = true;
        d.pontosPorPagina = 10;
        d.pontosMinimo = 4;
        d.escalaUltimaPagina = false;
        d.gruposNaImpressao = false;
        break;
    case TipoGrafico::Turno:
        d.nomeForm = QStringLiteral("FVendTurno");
        d.rotuloChaves = QStringLiteral("Turnos:");
        d.todasChaves = QStringLiteral("Todos turnos");
        d.tamanhoChave = 2;
        d.temEixoX = true;
        break;
    }
    return d;
}

} // namespace

const DescricaoGrafico &FDescricaoGrafico(TipoGrafico tipo)
{
    static const DescricaoGrafico descricoes[] = {descricao(TipoGrafico::Frentista),
                                                  descricao(TipoGrafico::HorarioPico),
                                                  descricao(TipoGrafico::Turno)};
    return descricoes[int(tipo)];
}

namespace {

QString comNome(const QString &codigo, const QString &nome)
{
    return nome.isEmpty() ? codigo : codigo + QStringLiteral(" - ") + nome;
}

// Appends " AND coluna IN (:P0, :P1, ...)" with each value bound.
void emLista(QString &sql, ParametrosSql &p, const char *coluna, const char *prefixo,
             const QStringList &valores)
{
    if (!valores.isEmpty())
        sql += QStringLiteral(" AND ") + QString::fromLatin1(coluna) + QLatin1Char(' ') +
               FListaIn(valores, QString::fromLatin1(prefixo), p);
}

// Seconds since midnight of a "hh:mm:ss" text; an unreadable time counts as midnight.
int segundos(const QString &hora)
{
    const QTime t = QTime::fromString(hora.trimmed(), QStringLiteral("hh:mm:ss"));
    return t.isValid() ? t.msecsSinceStartOfDay() / 1000 : 0;
}

QString horaTexto(const QString &hora)
{
    return QTime::fromMSecsSinceStartOfDay(segundos(hora) * 1000).toString(QStringLiteral("hh:mm:ss"));
}

QString dataTexto(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

QString FSqlItensGrafico(TipoGrafico tipo, const FiltroGrafico &filtro, ParametrosSql &p)
{
    // The period's coupons first, by their date index; the outer joins keep that order, where the
    // optimiser would start from the fuels and read every item they ever sold.
    QString sql = QStringLiteral(
        "SELECT VENDPDV.CODPROD, VENDPDV.QUANTIDADE, VENDPDV.HORAMOV, PRODUTO.DESCRICAO, "
        "ENCERRA.CODVENDEDOR, ENCERRA.CODTURNO, ENCERRA.DT_MOVIMENTO, VENDEND.NOME, "
        "TURNOS.DESCRICAO AS DESCTURNO FROM ENCERRA "
        "LEFT JOIN VENDPDV ON (VENDPDV.CODEMPRESA = ENCERRA.CODEMPRESA AND VENDPDV.PDV = ENCERRA.PDV AND "
        "VENDPDV.CUPOM = ENCERRA.CUPOM) "
        "LEFT JOIN PRODUTO ON (PRODUTO.CODPROD = VENDPDV.CODPROD) "
        "LEFT JOIN VENDEND ON (VENDEND.CODVENDEDOR = ENCERRA.CODVENDEDOR) "
        "LEFT JOIN TURNOS ON (TURNOS.CODTURNO = ENCERRA.CODTURNO) "
        "WHERE ENCERRA.CODEMPRESA = :PCODEMPRESA AND ENCERRA.DT_MOVIMENTO BETWEEN :PDATAINI AND :PDATAFIM "
        "AND (ENCERRA.CANCELADO IS NULL OR ENCERRA.CANCELADO <> 'S') "
        "AND (VENDPDV.CANCELADO IS NULL OR VENDPDV.CANCELADO <> 'S') "
        "AND PRODUTO.CODGRUPO = :PCODGRUPO");
    p.insert(p.end(), {{QStringLiteral("PCODEMPRESA"), filtro.codEmpresa},
                       {QStringLiteral("PDATAINI"), filtro.dataIni},
                       {QStringLiteral("PDATAFIM"), filtro.dataFim},
                       {QStringLiteral("PCODGRUPO"), QString::fromLatin1(kGrupoCombustivelGraficos)}});
    QString ordem;
    if (tipo == TipoGrafico::Frentista) {
        emLista(sql, p, "ENCERRA.CODVENDEDOR", "PCHAVE", filtro.chaves);
        ordem = QStringLiteral("ENCERRA.CODVENDEDOR, ");
    } else if (tipo == TipoGrafico::Turno) {
        // As an expression: the index by shift code alone would be read over the whole history
        // and crossed with the period's coupons.
        emLista(sql, p, "ENCERRA.CODTURNO || ''", "PCHAVE", filtro.chaves);
        ordem = QStringLiteral("ENCERRA.CODTURNO, ");
    }
    // On the product looked up, not on the item: each coupon's items are reached by their key,
    // never crossed with every item of the fuel.
    emLista(sql, p, "PRODUTO.CODPROD", "PPROD", filtro.produtos);
    return sql + QStringLiteral(" ORDER BY ") + ordem +
           QStringLiteral(
               "VENDPDV.CODPROD, ENCERRA.DT_MOVIMENTO, VENDPDV.HORAMOV, VENDPDV.PDV, VENDPDV.CUPOM, "
               "VENDPDV.ITEM");
}

std::vector<ItemGrafico> FItensGrafico(db::Conexao &conexao, TipoGrafico tipo, const FiltroGrafico &filtro)
{
    ParametrosSql p;
    const QString sql = FSqlItensGrafico(tipo, filtro, p);
    std::vector<ItemGrafico> itens;
    for (const db::Linha &l : executaSql(conexao, sql, p)) {
        ItemGrafico i;
        i.codProd = l.texto(u"CODPROD").trimmed();
        i.produto = comNome(i.codProd, l.texto(u"DESCRICAO").trimmed());
        i.data = l.nulo(u"DT_MOVIMENTO") ? QDate() : l.data(u"DT_MOVIMENTO");
        i.horaMov = l.texto(u"HORAMOV").trimmed();
        i.quantidade = l.nulo(u"QUANTIDADE") ? Decimal() : l.decimal(u"QUANTIDADE");
        if (tipo == TipoGrafico::Frentista) {
            i.codChave = l.texto(u"CODVENDEDOR").trimmed();
            i.chave = comNome(i.codChave, l.texto(u"NOME").trimmed());
        } else if (tipo == TipoGrafico::Turno) {
            i.codChave = l.texto(u"CODTURNO").trimmed();
            i.chave = comNome(i.codChave, l.texto(u"DESCTURNO").trimmed());
        } else {
            i.codChave = i.chave = i.codProd;
        }
        itens.push_back(std::move(i));
    }
    return itens;
}

std::vector<LinhaGrafico> FAgregaIntervalos(const std::vector<ItemGrafico> &itens, int intervalo)
{
    std::vector<LinhaGrafico> linhas;
    const ItemGrafico *anterior = nullptr;
    int inicio = 0;
    for (const ItemGrafico &i : itens) {
        const int t = segundos(i.horaMov);
        const bool nova = !anterior || i.codChave != anterior->codChave || i.codProd != anterior->codProd ||
                          i.data != anterior->data || t > inicio + intervalo;
        if (nova) {
            LinhaGrafico l;
            l.chave = i.chave;
            l.produto = i.produto;
            l.data = i.data;
            l.inicio = horaTexto(i.horaMov);
            linhas.push_back(l);
            inicio = t;
        }
        LinhaGrafico &l = linhas.back();
        l.quantidade += i.quantidade;
        ++l.vendas;
        l.ultimaHora = i.horaMov;
        anterior = &i;
    }
    return linhas;
}

IntervaloConferido FConfereIntervalo(const QString &digitado, const QString &emBranco)
{
    QString limpo = digitado;
    limpo.remove(QLatin1Char(':')).remove(QLatin1Char(' '));
    IntervaloConferido r;
    const QString campo = QStringLiteral("Intervalo");
    if (limpo.isEmpty()) {
        recusaInformacao(r, QStringLiteral("O intervalo não pode ficar em branco!"), campo);
        r.hora = emBranco;
        r.segundos = segundos(emBranco + QStringLiteral(":00"));
    } else if (const auto h = FHoraDigitada(digitado)) {
        r.hora = h->toString(QStringLiteral("hh:mm"));
        r.segundos = h->hour() * 3600 + h->minute() * 60;
    } else {
        recusaInformacao(r, QStringLiteral("Intervalo iválido!"), campo);
        r.limpaCampo = true;
    }
    return r;
}

CombustivelDigitado FCombustivelDigitado(db::Conexao &conexao, const QString &digitado,
                                         const QStringList &codigos, int linha)
{
    CombustivelDigitado r;
    const db::Resultado produto = FProdutoDigitado(conexao, digitado);
    if (produto.vazio()) {
        recusaAtencao(r, shell::kMsgCodigoNaoCadastradoEspaco);
        return r;
    }
    const db::Linha &p = produto.primeira();
    const QString cod = p.texto(u"CODPROD").trimmed();
    for (qsizetype i = 0; i < codigos.size(); ++i)
        if (i != linha && codigos[i].trimmed() == cod) {
            recusaAtencao(r, QStringLiteral("Produto já existe na lista !"));
            return r;
        }
    if (p.texto(u"CODGRUPO").trimmed() != QLatin1String(kGrupoCombustivelGraficos)) {
        recusaAtencao(r, QStringLiteral("Horário de pico é só para produtos do grupo de combustíveis !"));
        return r;
    }
    r.codigo = cod;
    r.descricao = p.texto(u"DESCRICAO").trimmed();
    return r;
}

QString FTituloGrafico(const QString &dataIni, const QString &dataFim)
{
    return QStringLiteral("Horário de Pico - Período de ") + dataIni + QStringLiteral(" a ") + dataFim;
}

namespace {

// A key's series is titled by its name (the code when it has none); a fuel's by its whole text.
QString tituloSerie(const LinhaGrafico &l, TipoGrafico tipo)
{
    if (tipo == TipoGrafico::HorarioPico)
        return l.produto.left(30);
    const qsizetype traco = l.chave.indexOf(QStringLiteral(" - "));
    return (traco < 0 ? l.chave : l.chave.mid(traco + 3)).left(30);
}

std::vector<QDateTime> xsDistintos(const std::vector<SerieGrafico> &series)
{
    std::set<QDateTime> xs;
    for (const SerieGrafico &s : series)
        for (const PontoGrafico &p : s.pontos)
            xs.insert(p.x);
    return {xs.begin(), xs.end()};
}

} // namespace

std::vector<SerieGrafico> FSeriesGrafico(const std::vector<LinhaGrafico> &linhas, TipoGrafico tipo,
                                         bool porVendas, EixoXGrafico eixo, const QDate &dataFim)
{
    QDate menor;
    for (const LinhaGrafico &l : linhas)
        if (l.data.isValid() && (!menor.isValid() || l.data < menor))
            menor = l.data;
    if (dataFim.isValid() && menor.isValid() && menor > dataFim)
        menor = dataFim;

    std::vector<SerieGrafico> series;
    QString chaveAtual;
    for (const LinhaGrafico &l : linhas) {
        const QString chave = tipo == TipoGrafico::HorarioPico ? l.produto : l.chave;
        if (chave.trimmed().isEmpty())
            continue;
        if (series.empty() || chave != chaveAtual) {
            chaveAtual = chave;
            SerieGrafico s;
            s.titulo = tituloSerie(l, tipo);
            const QDate zero = eixo == EixoXGrafico::Data ? menor : l.data;
            s.pontos.push_back({QDateTime(zero, QTime(0, 0)), 0});
            series.push_back(std::move(s));
        }
        const double y = porVendas ? double(l.vendas) : l.quantidade.paraDouble();
        const QTime hora = eixo == EixoXGrafico::Data
                               ? QTime(0, 0)
                               : QTime::fromMSecsSinceStartOfDay(segundos(l.ultimaHora) * 1000);
        series.back().pontos.push_back({QDateTime(l.data, hora), y});
    }
    // A key's fuels come one after the other; in time order its line does not run back.
    for (SerieGrafico &s : series) {
        std::stable_sort(s.pontos.begin(), s.pontos.end(),
                         [](const PontoGrafico &a, const PontoGrafico &b) { return a.x < b.x; });
        if (eixo != EixoXGrafico::Data)
            continue;
        // By date a day is one point, the sum of its intervals (the start at zero stays apart).
        std::vector<PontoGrafico> dias{s.pontos.front()};
        for (std::size_t i = 1; i < s.pontos.size(); ++i)
            if (dias.size() > 1 && dias.back().x == s.pontos[i].x)
                dias.back().y += s.pontos[i].y;
            else
                dias.push_back(s.pontos[i]);
        s.pontos = std::move(dias);
    }
    return series;
}

int FTotalPaginasGrafico(const std::vector<SerieGrafico> &series, int porPagina)
{
    const int n = int(xsDistintos(series).size());
    porPagina = std::max(1, porPagina);
    return std::max(1, (n + porPagina - 1) / porPagina);
}

PaginaGrafico FPaginaGrafico(const std::vector<SerieGrafico> &series, int porPagina, int pagina,
                             bool escalaUltima)
{
    const std::vector<QDateTime> xs = xsDistintos(series);
    if (xs.empty())
        return {};
    porPagina = std::max(1, porPagina);
    const int total = FTotalPaginasGrafico(series, porPagina);
    pagina = std::clamp(pagina, 1, total);
    const std::size_t de = std::size_t(pagina - 1) * std::size_t(porPagina);
    const std::size_t ate = std::min(xs.size(), de + std::size_t(porPagina)) - 1;
    PaginaGrafico p{xs[de], xs[ate]};
    if (!escalaUltima && total > 1 && pagina == total) {
        const qint64 largura = xs[0].msecsTo(xs[std::size_t(porPagina) - 1]);
        p.max = p.min.addMSecs(largura);
    }
    return p;
}

void PPreparaImpressaoGrafico(TPrintFast &pf, TipoGrafico tipo, const QString &titulo,
                              const QString &nomeFilial, const QString &tituloSistema)
{
    impressao::PCabecalhoLista(
        pf, kLarguraGraficos, titulo.section(QLatin1Char('\n'), 0, 0).toUpper(), nomeFilial, tituloSistema,
        FDescricaoGrafico(tipo).gruposNaImpressao
            ? QString()
            : QStringLiteral("CODIGO,000;PRODUTO,010;DATA,060;HORARIO,085;QUANTIDADE,100;Nº DE VENDAS,120"));
    pf.HeaderData.Title2 = QStringLiteral("RESULTADO DOS FILTROS DO GRÁFICO");
}

void PEscreveResultadoGrafico(TPrintFast &pf, TipoGrafico tipo, EixoXGrafico eixo,
                              const std::vector<LinhaGrafico> &linhas)
{
    const bool grupos = FDescricaoGrafico(tipo).gruposNaImpressao;
    const QString regua = shell::FReplica(QStringLiteral("-"), kLarguraGraficos);
    Decimal totalQuantidade;
    long long totalVendas = 0;
    QString chaveAnterior, produtoAnterior;
    bool primeira = true;
    for (const LinhaGrafico &l : linhas) {
        const QString chave = grupos ? l.chave : l.produto.left(6);
        if (primeira || chave != chaveAnterior) {
            if (grupos) {
                pf.PEscreve(QStringLiteral("VENDEDOR...: ") + l.chave, 0, true);
                pf.PEscreve(shell::FReplica(QStringLiteral("-"), 60), 0, true);
                pf.PEscreve(QStringLiteral("CODIGO"), 0, false);
                pf.PEscreve(QStringLiteral("PRODUTO"), 10, false);
                pf.PEscreve(QStringLiteral("DATA"), 60, false);
                pf.PEscreve(QStringLiteral("HORARIO"), 85, false);
                pf.PEscreve(QStringLiteral("QUANTIDADE"), 100, false);
                pf.PEscreve(QStringLiteral("Nº DE VENDAS"), 120, true);
                pf.PEscreve(regua, 0, true);
                produtoAnterior.clear();
            } else {
                pf.PEscreve(l.produto.left(6), 0, false);
                pf.PEscreve(l.produto, 10, false);
            }
            chaveAnterior = chave;
            primeira = false;
        }
        if (grupos && l.produto.left(6) != produtoAnterior) {
            pf.PEscreve(l.produto, 0, false);
            produtoAnterior = l.produto.left(6);
        }
        const QString hora = !grupos && eixo == EixoXGrafico::Data ? l.ultimaHora : l.inicio;
        pf.PEscreve(dataTexto(l.data), 60, false);
        pf.PEscreve(hora, 85, false);
        pf.PEscreve(shell::formataMascara(QStringLiteral("0.000"), l.quantidade).rightJustified(10), 100,
                    false);
        pf.PEscreve(QString::number(l.vendas).rightJustified(12), 120, true);
        totalQuantidade += l.quantidade;
        totalVendas += l.vendas;
    }
    pf.PEscreve(regua, 0, true);
    pf.PEscreve(QStringLiteral("QUANTIDADE TOTAL.......: ") +
                    shell::formataMascara(QStringLiteral("0.000"), totalQuantidade),
                0, true);
    pf.PEscreve(QStringLiteral("Nº DE VENDAS TOTAL.....: ") + QString::number(totalVendas), 0, true);
}

} // namespace posto
