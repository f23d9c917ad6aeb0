#include "billing/faturamento/AberturaFatura.h"

#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

namespace faturamento {

namespace {

bool eh(const QString &valor, const char *letra)
{
    return valor.trimmed().toUpper() == QLatin1String(letra);
}

QString zeros8(const Decimal &n)
{
    return shell::FNumeroZerosEsquerda(8, 0, n);
}

// A quantity in the item's unit converted like the product's sale unit.
Decimal naUnidade(const Decimal &q, const std::optional<Unidade> &u)
{
    if (!u || u->fator.zero())
        return q;
    return u->divide ? q / u->fator : q * u->fator;
}

QString fmt(const Decimal &v)
{
    return shell::formataMascara(QStringLiteral("######0.00"), v);
}

} // namespace

Emissao FEmissaoNota(bool usaNFe, bool usaNFSe, const QString &tpOperacao)
{
    const bool servico = eh(tpOperacao, "1");
    if (usaNFe && usaNFSe)
        return {!servico, servico};
    return {usaNFe, usaNFSe && servico};
}

SerieNota FSerieNota(bool emiteNFSe, const std::optional<SeriesFilial> &filial, bool serieD)
{
    SerieNota s;
    if (emiteNFSe) {
        s.serieNF = QStringLiteral("A");
        if (filial && !filial->serieFiliaisServico.trimmed().isEmpty())
            s.serieNF = filial->serieFiliaisServico.trimmed();
        return s;
    }
    if (!filial)
        return s;
    if (!filial->serieFiliais.trimmed().isEmpty())
        s.serieNF = filial->serieFiliais.trimmed();
    else
        s.serieNF = serieD ? QStringLiteral("D") : QStringLiteral("U");
    const QString sintegra = filial->serieSintegraD.trimmed();
    s.serieSintegraD = sintegra.isEmpty() ? QStringLiteral("D") : sintegra.left(1);
    return s;
}

bool FImprimirInicial(const QString &imprimeNf, const QString &defaultImprDigNF)
{
    if (eh(imprimeNf, "S"))
        return true;
    if (eh(imprimeNf, "N"))
        return false;
    return !eh(defaultImprDigNF, "N");
}

QString FCodDocto(bool imprimir, const ParametrosDocto &p, const QString &tpOperacao,
                  const QString &numNotaFiscal, const QString &numOrdem)
{
    if (!imprimir)
        return p.tipoDoctoPed.trimmed() + QLatin1Char('/') + zeros8(Decimal::doTexto(numOrdem.trimmed()));
    QString tipo = p.tipoDoctoNf.trimmed();
    if (eh(tpOperacao, "1") && !p.tipoDoctoNfS.trimmed().isEmpty())
        tipo = p.tipoDoctoNfS.trimmed();
    if (eh(p.tipoNumRec, "N"))
        return tipo + QLatin1Char('/') + numNotaFiscal.trimmed();
    return tipo + QLatin1Char('/') + zeros8(p.numerDp + Decimal(1));
}

shell::Recusa FPodeMudarDefaultImprimir(const QString &nivelAcesso)
{
    if (nivelAcesso.trimmed() == QLatin1String("3"))
        return {};
    return shell::Recusa::de(kMsgDefaultImprimirSemNivel);
}

QString FRetornaReceituarios(const QStringList &numeros)
{
    QString r;
    for (const QString &n : numeros)
        r += QLatin1Char(' ') + n.trimmed() + QLatin1Char(',');
    if (r.isEmpty())
        return r;
    r.chop(1);
    return kPrefixoReceituario + r;
}

CamposLivres FCamposLivres(const std::array<QString, 9> &legendas)
{
    CamposLivres c;
    for (std::size_t i = 0; i < legendas.size(); ++i) {
        c.visivel[i] = !legendas[i].trimmed().isEmpty();
        c.paginaVisivel = c.paginaVisivel || c.visivel[i];
    }
    return c;
}

Decimal FOutrosItensEstoque(const QString &codProdEstoque, const std::vector<OutroItemEstoque> &outros)
{
    Decimal t;
    for (const OutroItemEstoque &o : outros) {
        if (o.codProd.trimmed() == codProdEstoque.trimmed())
            t += o.quantidade;
        else if (o.codProdBaixa.trimmed() == codProdEstoque.trimmed() && !o.fatorConvBaixa.zero())
            t += eh(o.multDivBaixa, "D") ? o.quantidade / o.fatorConvBaixa : o.quantidade * o.fatorConvBaixa;
    }
    return t;
}

ResultadoPassagem PPassaItens(const std::vector<ItemPassagem> &itens, const ParametrosPassagem &p,
                              Decimal qtdVolumesInicial)
{
    ResultadoPassagem r;
    r.qtdVolumes = qtdVolumesInicial;
    const bool confere = !eh(p.acaoNFSemEstoque, "I") && p.atualEst;
    for (const ItemPassagem &i : itens) {
        if (!i.kit.empty()) {
            // A kit adds its components' weight and volumes, converted to the kit's unit.
            for (const ComponenteKitPeso &c : i.kit) {
                Decimal w = c.peso, q = c.quantidade;
                if (c.unidadeSaidaKit.trimmed() != i.unidadeSaida.trimmed() && i.unidade) {
                    w = naUnidade(w, i.unidade);
                    q = naUnidade(q, i.unidade);
                }
                r.pesoBruto += c.quantidade * w;
                if (p.quantidadeTransp)
                    r.qtdVolumes += q;
            }
            continue;
        }
        const bool outraUnidade = i.unidadeSaida.trimmed() != i.unidadeSaidaProduto.trimmed();
        if (p.quantidadeTransp)
            r.qtdVolumes += outraUnidade ? naUnidade(i.quantidade, i.unidade) : i.quantidade;

        const QString cod = i.codProd.trimmed();
        const bool servicoSemSerie = eh(i.tipoProd, "S") && !i.controleSerie;
        if (confere && !cod.startsWith(QLatin1Char('P')) && !cod.startsWith(QLatin1Char('S')) &&
            !servicoSemSerie && !p.modoImpressao) {
            // What this invoice still has to take, in units of the stock product.
            Decimal n = i.qtdeUnidPadrao - i.qtdeJaBaixada;
            if (!i.codProdBaixa.trimmed().isEmpty()) {
                if (!i.fatorConvBaixa.zero()) {
                    if (eh(i.multDivBaixa, "M"))
                        n = n * i.fatorConvBaixa;
                    else if (eh(i.multDivBaixa, "D"))
                        n = n / i.fatorConvBaixa;
                } else {
                    r.informacoes << kMsgBaixaSemFator;
                }
            }
            r.codGradeNF = (i.grade == 1 || i.grade == 3) ? i.codGrade : QStringLiteral("0000");
            bool temEstoque = false;
            if (i.estoque) {
                Decimal s =
                    p.estoqueEmTransito ? i.estoque->estoque : i.estoque->estoque - i.estoque->quantBloqueada;
                const QString g = i.grade == 2 ? QStringLiteral("0000") : i.codGrade.trimmed();
                if (g == QLatin1String("0000") && i.grade != 2)
                    s -= i.outrosItens;
                temEstoque = shell::FArredonda(p.decimaisQtde, s) >= shell::FArredonda(p.decimaisQtde, n);
            }
            if (!temEstoque) {
                r.produtosSemEstoque +=
                    i.codProd + QStringLiteral("/Grade ") + i.codGrade + QStringLiteral("  ");
                const QString estoqueDe = i.codProdBaixa.trimmed().isEmpty() || i.fatorConvBaixa.zero()
                                              ? i.codProd
                                              : i.codProdBaixa;
                r.semEstoque.push_back({estoqueDe, i.codGrade, n});
            }
        }

        Decimal w = i.produtoCadastrado ? i.peso : Decimal();
        if (outraUnidade)
            w = naUnidade(w, i.unidade);
        r.pesoBruto += i.quantidade * w;

        if (!i.mensagemTrib.trimmed().isEmpty())
            r.mensagensTrib.emplace_back(i.codProd, i.mensagemTrib);

        const std::optional<IcmLucroItem> lucro =
            p.usarIcmLucroProduto
                ? FIcmLucroItem({p.segmentoCliente, i.segmentoIcmLucro, i.percIcmMargemLucro,
                                 i.aliqInternaIcmLucro, i.precoUnit, i.descontoVlr, i.quantidade,
                                 p.descontoPercPedido, p.ufFilial, p.estadoCliente, p.aliquotaEstadoCliente})
                : std::nullopt;
        if (lucro) {
            r.linhasIcmLucro << QStringLiteral("Produto ") + i.codProd + QStringLiteral(" Base calculo ") +
                                    fmt(lucro->base);
            r.linhasIcmLucro << QStringLiteral("Aliq. ") + fmt(lucro->aliquota) +
                                    QStringLiteral("   Valor icm lucro ") + fmt(lucro->valor());
        }
    }
    if (confere && !eh(p.tpOperacao, "A") && !r.produtosSemEstoque.isEmpty()) {
        r.mensagemEstoque = kMsgSemEstoqueSuficiente + r.produtosSemEstoque;
        if (eh(p.acaoNFSemEstoque, "B"))
            r.acao = AcaoSemEstoque::Bloqueia;
        else if (eh(p.acaoNFSemEstoque, "S"))
            r.acao = AcaoSemEstoque::PedeLiberacao;
    }
    return r;
}

std::optional<IcmLucroItem> FIcmLucroItem(const EntradaIcmLucro &e)
{
    if (e.segmentoIcmLucro.trimmed().isEmpty() ||
        e.segmentoCliente.trimmed() != e.segmentoIcmLucro.trimmed() || !(e.percIcmMargemLucro > Decimal()))
        return std::nullopt;
    const Decimal liquido =
        (e.precoUnit - e.descontoVlr) * e.quantidade * (Decimal(1) - e.descontoPerc / Decimal(100));
    IcmLucroItem r;
    r.base = (e.percIcmMargemLucro / Decimal(100) + Decimal(1)) * liquido;
    r.aliquota = Decimal(7);
    if (e.ufFilial.trimmed() != e.estadoCliente.trimmed()) {
        if (e.aliquotaEstadoCliente)
            r.aliquota = *e.aliquotaEstadoCliente;
    } else {
        r.aliquota = e.aliqInternaIcmLucro;
    }
    return r;
}

void PCalNumPaginasLote(int &paginas, int linhasPorPagina, int &linhas, const std::vector<bool> &comLote,
                        std::optional<int> linhaLote)
{
    if (!linhaLote || *linhaLote <= 0 || linhasPorPagina <= 0)
        return;
    for (const bool lote : comLote)
        if (lote)
            ++linhas;
    paginas = linhas / linhasPorPagina + (linhas % linhasPorPagina ? 1 : 0);
    if (paginas < 1)
        paginas = 1;
    if (paginas <= 1)
        return;
    // Placing the items in order: a page takes items while its next free line is within the page.
    int usadas = 0, pagina = 1, linha = 1;
    for (const bool lote : comLote) {
        if (linha > linhasPorPagina) {
            ++pagina;
            linha = 1;
        }
        usadas = pagina;
        linha += lote ? 2 : 1;
    }
    paginas = std::min(paginas, std::max(usadas, 1));
}

} // namespace faturamento
