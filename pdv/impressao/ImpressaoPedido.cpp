#include "pdv/impressao/ImpressaoPedido.h"

#include "pdv/CabecalhoPedido.h"
#include "pdv/KitsPdv.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "shell/db/Resultado.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace pdv {

LinhaLayout FLinhaLayout(const db::Linha &r)
{
    LinhaLayout l;
    l.nome = r.texto(u"NOME");
    l.rotulo = r.texto(u"ROTULO");
    l.tabela = r.texto(u"TABELA");
    l.campo = r.texto(u"CAMPO");
    l.tabelaChave = r.texto(u"TABELACHAVE");
    l.campoChave = r.texto(u"CAMPOCHAVE");
    l.tipo = r.texto(u"TIPO");
    l.linha = int(r.inteiro(u"LINHA"));
    l.coluna = int(r.inteiro(u"COLUNA"));
    l.tamanho = int(r.inteiro(u"TAMANHO"));
    l.decimais = int(r.inteiro(u"DECIMAIS"));
    l.selecionado = r.texto(u"SELECIONADO_IMPRESSO") == QLatin1String("S");
    return l;
}

void PConfereFontesLayout(const LinhaLayout &l, const QStringList &nomes)
{
    if (!nomes.contains(l.tabela.trimmed().toUpper()))
        throw shell::ErroNegocio(QStringLiteral("Erro na tabulação de ") + l.nome +
                                 QStringLiteral(": A tabela ") + l.tabela +
                                 QStringLiteral(" não foi encontrada!"));
    if (!l.tabelaChave.trimmed().isEmpty() && !nomes.contains(l.tabelaChave.trimmed().toUpper()))
        throw shell::ErroNegocio(QStringLiteral("Erro na tabulação de ") + l.nome +
                                 QStringLiteral(": A tabela chave ") + l.tabelaChave +
                                 QStringLiteral(" não foi encontrada!"));
}

const QStringList &fontesImpressaoPedido()
{
    static const QStringList nomes = {
        QStringLiteral("PEDIDOC"), QStringLiteral("PEDIDOI"),       QStringLiteral("CLIENTE"),
        QStringLiteral("CIDADES"), QStringLiteral("VENDEND"),       QStringLiteral("CONDPAG"),
        QStringLiteral("TRANSPT"), QStringLiteral("TBFRETE"),       QStringLiteral("TIPOVENDA"),
        QStringLiteral("TIPODOC"), QStringLiteral("PARAMPDV"),      QStringLiteral("FILIAIS"),
        QStringLiteral("ENCEFAT"), QStringLiteral("FINANCIAMENTO"), QStringLiteral("ORCCABE"),
        QStringLiteral("PRODUTO"), QStringLiteral("FORNECE"),       QStringLiteral("COMPPROD"),
        QStringLiteral("CADFABR"), QStringLiteral("LOCPROD"),       QStringLiteral("PEDIDOCTROCA")};
    return nomes;
}

QString FLinhaConvenio(const QString &nome, const Decimal &valor)
{
    return nome + QStringLiteral(" - ") + shell::formataMascara(QStringLiteral("#,##0.00"), valor);
}

namespace {

const LinhaLayout *configuracao(const std::vector<LinhaLayout> &layout, const QString &nome)
{
    for (const LinhaLayout &l : layout)
        if (l.nome == nome)
            return &l;
    return nullptr;
}

bool selecionada(const std::vector<LinhaLayout> &layout, const QString &nome)
{
    const LinhaLayout *l = configuracao(layout, nome);
    return l && l->selecionado;
}

int tamanhoConfigurado(const std::vector<LinhaLayout> &layout, const QString &nome)
{
    const LinhaLayout *l = configuracao(layout, nome);
    return l ? l->tamanho : 0;
}

QString mascaraDe(int decimais)
{
    return decimais > 0 ? CasasDecimais(decimais) : QString();
}

std::optional<Decimal> leNumero(QString texto)
{
    texto = shell::FSubstituiTexto(texto.trimmed(), QStringLiteral("."), QString());
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    return Decimal::deTexto(texto.isEmpty() ? QStringLiteral("0") : texto);
}

// A source's value: the plain text the loader gives ("1234.5"), or a formatted one ("1.234,50").
Decimal numeroDeFonte(const QString &texto)
{
    if (const std::optional<Decimal> n = Decimal::deTexto(texto.trimmed()))
        return *n;
    return leNumero(texto).value_or(Decimal());
}

int inteiro(const Decimal &v)
{
    return v.arredondado(0, Decimal::Arredondamento::Truncar).texto(0).toInt();
}

// The words of a free description broken to Largura at blanks, hyphens and tabs.
QStringList quebraPalavras(const QString &texto, int largura)
{
    QStringList linhas;
    if (largura <= 0)
        return {texto};
    QString resto = texto.trimmed();
    while (resto.size() > largura) {
        qsizetype corte = -1;
        for (qsizetype i = largura; i > 0; --i) {
            const QChar c = resto.at(i);
            const QChar antes = resto.at(i - 1);
            if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
                corte = i;
                break;
            }
            if (antes == QLatin1Char('-')) {
                corte = i;
                break;
            }
        }
        if (corte <= 0)
            corte = largura; // a word longer than the line
        linhas << resto.left(corte).trimmed();
        resto = resto.mid(corte).trimmed();
    }
    if (!resto.isEmpty() || linhas.isEmpty())
        linhas << resto;
    return linhas;
}

class Interpretador
{
public:
    Interpretador(impressao::TPrintFast &pf, const std::vector<LinhaLayout> &layout,
                  const DadosImpressaoPedido &d)
        : pf(pf), layout(layout), d(d)
    {
    }

    ResultadoImpressaoPedido imprime()
    {
        const int itens = tamanhoConfigurado(layout, QStringLiteral("Qtd. De Itens"));
        if (itens < 1)
            resultado.avisos.push_back({shell::TipoMensagem::Aviso, kMsgSemQtdItens});
        paginacao = {itens < 1 ? 10 : itens,
                     std::max(0, tamanhoConfigurado(layout, QStringLiteral("Qtd. De Itens Cabec"))),
                     std::max(0, tamanhoConfigurado(layout, QStringLiteral("Qtd. De Itens Rodape")))};
        const int largura = tamanhoConfigurado(layout, QStringLiteral("Tamanho da Linha"));
        pf.PageWidth = largura > 0 ? largura : 160;
        pf.PageHeader = false;
        precoLiquido = !selecionada(layout, QStringLiteral("Valor Unitario Desc"));
        imprimeTroca = selecionada(layout, QStringLiteral("ImpProdTroca"));
        trocaCarregada = selecionada(layout, QStringLiteral("QtdeProdExcTroca")) ||
                         selecionada(layout, QStringLiteral("TotalItemExcTroca"));
        const bool pularPagina = selecionada(layout, QStringLiteral("Pular Pagina"));
        extenso.emplace(FTextoExtenso(d.totalPedido));
        ordenaItens(tamanhoConfigurado(layout, QStringLiteral("Ordem de Impressão")));
        if (d.receber.linhas.size() >= std::size_t(kMaxLinhasReceber) && !d.receber.aviso.isEmpty())
            resultado.avisos.push_back({shell::TipoMensagem::Aviso, d.receber.aviso});
        if (d.convenios.size() > kMaxConveniosImpressao)
            resultado.avisos.push_back(
                {shell::TipoMensagem::Aviso,
                 QStringLiteral("O pedido tem %1 convênios; somente os %2 primeiros podem ser impressos.")
                     .arg(d.convenios.size())
                     .arg(kMaxConveniosImpressao)});

        const bool temBloco = std::any_of(layout.begin(), layout.end(), [](const LinhaLayout &l) {
            return l.selecionado && l.dadoProduto;
        });
        // An order without items has no page.
        while (proximoItem < ordem.size()) {
            ++pagina;
            ultimaVaga = 0;
            extras = 0; // each page has its own item area
            blocoFeito = false;
            for (std::size_t i = 0; i < layout.size(); ++i) {
                const LinhaLayout &l = layout[i];
                if (!l.selecionado || l.fixo)
                    break;
                if (l.dadoProduto) {
                    std::size_t fim = i;
                    while (fim < layout.size() && layout[fim].dadoProduto && layout[fim].selecionado)
                        ++fim;
                    bloco(i, fim);
                    i = fim - 1;
                } else {
                    linhaCabecalho(l);
                }
            }
            pf.PEscreve(QString(), 0, true);
            if (pularPagina)
                pf.PNovaPagina();
            if (!temBloco)
                break;
        }
        if (extenso->linhas() > 0 && !extenso->completo())
            resultado.avisos.push_back({shell::TipoMensagem::Aviso, kMsgExtensoIncompleto});
        resultado.paginas = pagina;
        return resultado;
    }

private:
    // The items in the layout's order: the order's own (by "Ordem de Impressão" 1..5, else as given),
    // then the exchange order's when the layout prints them.
    void ordenaItens(int ordemImpressao)
    {
        for (std::size_t i = 0; i < d.itens.size(); ++i)
            if (!d.itens[i].troca)
                ordem.push_back(i);
        static const std::pair<const char *, const char *> chaves[] = {{"PEDIDOI", "CODPROD"},
                                                                       {"PRODUTO", "DESCRICAO"},
                                                                       {"PRODUTO", "REFERENCIA"},
                                                                       {"PRODUTO", "CODLOCAL"},
                                                                       {"LOCPROD", "DESCRICAO"}};
        if (ordemImpressao >= 1 && ordemImpressao <= 5) {
            const auto &[tabela, campo] = chaves[ordemImpressao - 1];
            const auto chave = [&](std::size_t i) {
                LinhaLayout l;
                l.tabela = QString::fromLatin1(tabela);
                l.campo = QString::fromLatin1(campo);
                return valorDeFonte(l, &d.itens[i]);
            };
            std::stable_sort(ordem.begin(), ordem.end(),
                             [&](std::size_t a, std::size_t b) { return chave(a) < chave(b); });
        }
        if (imprimeTroca)
            for (std::size_t i = 0; i < d.itens.size(); ++i)
                if (d.itens[i].troca)
                    ordem.push_back(i);
    }

    // Before the page's item block: whether the items left fit on this page; after it: whether
    // none is left (lot and serial lines may push items to a further page).
    bool ultimaPagina() const
    {
        const std::size_t restantes = ordem.size() - proximoItem;
        return blocoFeito ? restantes == 0 : restantes <= std::size_t(paginacao.vagas(pagina));
    }

    QString campoFonte(const char *tabela, const char *campo) const
    {
        const FonteImpressao *f = fonte(QString::fromLatin1(tabela), nullptr);
        if (f->empty())
            return {};
        const auto it = f->front().find(QString::fromLatin1(campo));
        return it == f->front().end() ? QString() : it->second;
    }

    bool encerramentoCom(const char *campo) const
    {
        return d.enceFatEncontrado && numeroDeFonte(campoFonte("ENCEFAT", campo)) != Decimal();
    }

    QString primeiroVencimento() const
    {
        return d.receber.linhas.empty() ? QString() : d.receber.linhas[0][1];
    }

    QString qtdItensTroca() const
    {
        int n = 0;
        for (const ItemImpressaoPedido &i : d.itens)
            if (i.troca)
                n += inteiro(i.quantidade);
        return n == 0 ? QString() : shell::FZeroEsquerda(QString::number(n), 3);
    }

    int numeroItens() const
    {
        int n = 0;
        for (const ItemImpressaoPedido &i : d.itens)
            if (!i.troca || imprimeTroca)
                ++n;
        return n;
    }

    const FonteImpressao *fonte(const QString &nome, const ItemImpressaoPedido *item) const
    {
        const QString n = nome.trimmed().toUpper();
        if (item) {
            if (auto it = item->fontes.find(n); it != item->fontes.end())
                return &it->second;
        }
        if (auto it = d.fontes.find(n); it != d.fontes.end())
            return &it->second;
        static const FonteImpressao vazia;
        return &vazia;
    }

    QString valorDeFonte(const LinhaLayout &l, const ItemImpressaoPedido *item) const
    {
        const QString campo = l.campo.trimmed().toUpper();
        const FonteImpressao *tabela = fonte(l.tabela, item);
        if (!l.tabelaChave.trimmed().isEmpty()) {
            const QString chaveCampo = l.campoChave.trimmed().toUpper();
            const FonteImpressao *chave = fonte(l.tabelaChave, item);
            const QString valorChave = chave->empty()                     ? QString()
                                       : chave->front().count(chaveCampo) ? chave->front().at(chaveCampo)
                                                                          : QString();
            for (const LinhaFonte &linha : *tabela)
                if (auto it = linha.find(chaveCampo); it != linha.end() && it->second == valorChave)
                    return linha.count(campo) ? linha.at(campo) : QString();
            return {};
        }
        if (tabela->empty())
            return {};
        const LinhaFonte &linha = tabela->front();
        return linha.count(campo) ? linha.at(campo) : QString();
    }

    void confereFontes(const LinhaLayout &l) const { PConfereFontesLayout(l, fontesImpressaoPedido()); }

    QString clientePessoa() const
    {
        const FonteImpressao *c = fonte(QStringLiteral("CLIENTE"), nullptr);
        return c->empty() || !c->front().count(QStringLiteral("PESSOA_FJ"))
                   ? QString()
                   : c->front().at(QStringLiteral("PESSOA_FJ"));
    }

    // A data row's or data column's value: key look-up, the CPF/CNPJ mask, the cut, the number mask.
    QString valorDados(const LinhaLayout &l, const ItemImpressaoPedido *item) const
    {
        QString v = valorDeFonte(l, item);
        if (l.campo.trimmed().toUpper() == QLatin1String("CGCCPF"))
            v = FFormataCpfCnpj(
                clientePessoa() == QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("J"), v);
        v = FCortaTamanho(v, l.tamanho);
        if (l.decimais > 0) {
            v = shell::FEspacosEsquerda(
                l.tamanho, shell::formataMascara(mascaraDe(l.decimais), numeroDeFonte(v)).trimmed());
        }
        return v;
    }

    QString numero(const LinhaLayout &l, const Decimal &valor, bool padded = true) const
    {
        QString t = valor.normalizado().texto();
        if (l.tamanho > 0)
            t = t.left(l.tamanho);
        const Decimal lido = Decimal::deTexto(t).value_or(Decimal());
        QString s = shell::formataMascara(mascaraDe(l.decimais), lido).trimmed();
        if (padded)
            s = shell::FEspacosEsquerda(l.tamanho, s);
        if (!l.rotulo.trimmed().isEmpty())
            s = l.rotulo.trimmed() + QLatin1Char(' ') + s;
        return s;
    }

    void escreve(const QString &texto, int coluna) { pf.PEscreve(texto, coluna, false); }

    void linhaCabecalho(const LinhaLayout &l)
    {
        if (l.soImprimeNaPrimeira && pagina > 1)
            return;
        if (l.dadoUltimaPagina && !ultimaPagina()) {
            if (l.manterEspacos && paginacao.itensRodape <= 0 && l.linha > 0)
                impressao::PPulaLinhas(pf, l.linha);
            return;
        }
        if (l.tipo.trimmed().toUpper() == QLatin1String("A")) {
            confereFontes(l);
            if (l.tabela.trimmed().toUpper() == QLatin1String("ENCEFAT") && !d.enceFatEncontrado)
                return;
            QString v = valorDados(l, nullptr);
            if (l.decimais > 0 && v.trimmed().isEmpty())
                v = QStringLiteral("0");
            impressao::PPulaLinhas(pf, l.linha);
            if (!l.rotulo.trimmed().isEmpty())
                v = l.rotulo.trimmed() + QLatin1Char(' ') + v;
            escreve(v, l.coluna);
            return;
        }
        impressao::PPulaLinhas(pf, l.linha);
        especial(l);
    }

    void comRotulo(const LinhaLayout &l, const QString &valor)
    {
        escreve(l.rotulo.isEmpty() ? valor : l.rotulo + QLatin1Char(' ') + valor, l.coluna);
    }

    void especial(const LinhaLayout &l)
    {
        const QString nome = l.nome;
        const QString maiusculo = nome.toUpper();
        if (maiusculo.left(10) == QLatin1String("CAMPOLIVRE")) {
            if (maiusculo.mid(10, 3) == QLatin1String("EXP")) {
                pf.PEnviaCodigo(impressao::ExpandidoLiga + impressao::NegritoLiga);
                escreve(l.rotulo.trimmed(), l.coluna);
                pf.PEnviaCodigo(impressao::ExpandidoDesliga + impressao::NegritoDesliga);
            } else {
                escreve(l.rotulo.trimmed(), l.coluna);
            }
        } else if (nome == QLatin1String("Nome Motorista")) {
            escreve(d.nomeMotorista, l.coluna);
        } else if (nome == QStringLiteral("Avanço Produtos")) {
            const int n = paginacao.vagas(pagina) - ultimaVaga - extras + 1;
            if (n > 0)
                impressao::PPulaLinhas(pf, n);
        } else if (nome == QLatin1String("Numero de Vias")) {
            escreve(numero(l, Decimal(d.numeroVias)), l.coluna);
        } else if (nome == QLatin1String("Numero da Via")) {
            escreve(numero(l, Decimal(d.viaAtual)), l.coluna);
        } else if (nome == QLatin1String("Desconto")) {
            escreve(numero(l, d.desconto), l.coluna);
        } else if (nome == QLatin1String("TotalLiq") || nome == QLatin1String("Soma dos Itens")) {
            escreve(numero(l, d.totalLiq), l.coluna);
        } else if (nome == QLatin1String("Total Pedido")) {
            escreve(numero(l, d.totalPedido), l.coluna);
        } else if (nome == QLatin1String("Total Pedido2")) {
            escreve(numero(l, d.totalPedido, false), l.coluna);
        } else if (nome == QLatin1String("Soma Quantidade")) {
            Decimal soma;
            for (const ItemImpressaoPedido &i : d.itens)
                if (!i.troca)
                    soma = soma + i.quantidade;
            escreve(numero(l, soma), l.coluna);
        } else if (maiusculo == QLatin1String("DESCONTO EXCLUSO CRE")) {
            escreve(numero(l, shell::FArredonda(4, d.desconto)), l.coluna);
        } else if (maiusculo == QLatin1String("DESCONTO PERCENTUAL")) {
            const bool semTotal = shell::FArredonda(0, d.totalLiq * Decimal(1000)) == Decimal();
            escreve(numero(l, semTotal ? d.desconto
                                       : shell::FArredonda(4, d.desconto * Decimal(100) / d.totalLiq)),
                    l.coluna);
        } else if (nome.contains(QLatin1String("Extenso"))) {
            // Any row naming it ("Extenso 1", "Valor por Extenso") takes the next piece; an order
            // without a total has no words, and the row is no instalment's value either.
            if (d.totalPedido > Decimal())
                if (const std::optional<QString> linha = extenso->proxima(l.tamanho))
                    comRotulo(l, *linha);
        } else if (nome.startsWith(QLatin1String("Dados Cheque")) ||
                   nome.startsWith(QLatin1String("Numero Cheque"))) {
            cheque(l);
        } else if (maiusculo == QLatin1String("NUMERO ITENS")) {
            escreve(numero(l, Decimal(numeroItens())), l.coluna);
        } else if (maiusculo == QLatin1String("TOTAL QUANTIDADE")) {
            escreve(numero(l, d.totalQuantidade), l.coluna);
        } else if (maiusculo == QLatin1String("TOTAL PESO")) {
            escreve(numero(l, d.totalPeso), l.coluna);
        } else if (maiusculo == QLatin1String("CREDITOS GERADOS")) {
            escreve(numero(l, d.creditosGerados), l.coluna);
        } else if (maiusculo == QLatin1String("TOTDEBITOANTESVENDA")) {
            escreve(numero(l, d.totDebitoAntesVenda), l.coluna);
        } else if (maiusculo == QLatin1String("TOTABERTOANTESVENDA")) {
            escreve(numero(l, d.totAbertoAntesVenda), l.coluna);
        } else if (maiusculo == QLatin1String("TOTABERTOAPOSVENDA")) {
            escreve(numero(l, d.totAbertoAposVenda), l.coluna);
        } else if (nome.startsWith(QLatin1String("X "))) {
            marcaX(l);
        } else if (nome == QLatin1String("Cidade de Entrega")) {
            escreve(d.cidadeEntrega.value_or(QStringLiteral("???????")), l.coluna);
        } else if (nome == QStringLiteral("Cidade de Cobrança")) {
            escreve(d.cidadeCobranca.value_or(QStringLiteral("???????")), l.coluna);
        } else if (maiusculo == QLatin1String("CODPEDIDOTROCA")) {
            if (imprimeTroca && !d.codPedidoTroca.isEmpty())
                comRotulo(l, d.codPedidoTroca);
        } else if (maiusculo == QLatin1String("TIPOPEDIDOTROCA")) {
            if (imprimeTroca && !d.codPedidoTroca.isEmpty())
                comRotulo(l, QStringLiteral("55"));
        } else if (maiusculo == QLatin1String("QTDEITENSTROCA")) {
            if (imprimeTroca && !d.codPedidoTroca.isEmpty() && !qtdItensTroca().isEmpty())
                comRotulo(l, qtdItensTroca());
        } else if (nome == QLatin1String("Nome Vendedor 2")) {
            if (d.nomeVendedor2)
                escreve(FCortaTamanho(*d.nomeVendedor2, std::max(l.tamanho, 0)), l.coluna);
        } else if (maiusculo.left(8) == QLatin1String("CONVENIO")) {
            if (d.imprimeConveniosPedido)
                convenio(l);
        } else if (nome.toLower() == QStringLiteral("texto reimpressão")) {
            if (!d.imprimeConveniosPedido &&
                numeroDeFonte(campoFonte("PEDIDOC", "QTDEIMPRESSAO")) >= Decimal(1))
                comRotulo(l, campoFonte("PARAMPDV", "TEXTOREIMPRESSAO"));
        } else if (maiusculo == QLatin1String("NAO FATURADO")) {
            const FonteImpressao *c = fonte(QStringLiteral("PEDIDOC"), nullptr);
            const bool faturado = !c->empty() && c->front().count(QStringLiteral("FATURADO")) &&
                                  c->front().at(QStringLiteral("FATURADO")) == QLatin1String("S");
            escreve(faturado ? QString(20, QLatin1Char(' ')) : QStringLiteral("*** NAO FATURADO ***"),
                    l.coluna);
        } else if (nome == QLatin1String("Data Emissao")) {
            comRotulo(l, d.dataEmissao);
        } else if (maiusculo == QLatin1String("FORMA DE PAGAMENTO")) {
            comRotulo(l, FCortaTamanho(d.formaPagamento, std::max(l.tamanho, 0)));
        } else {
            receber(l);
        }
    }

    // The X boxes of a pre-printed form.
    void marcaX(const LinhaLayout &l)
    {
        const QString nome = l.nome;
        std::optional<bool> marca;
        if (nome == QStringLiteral("X da Saída"))
            marca = !d.tpOperacao.trimmed().isEmpty() &&
                    shell::FContem(d.tpOperacao.trimmed(), QStringLiteral("123"));
        else if (nome == QLatin1String("X a Vista"))
            marca = campoFonte("PEDIDOC", "CODPRAZO") == QLatin1String("000") ||
                    primeiroVencimento() == QLatin1String("A VISTA") || encerramentoCom("VLRDINHEIRO");
        else if (nome == QLatin1String("X Com Cheque"))
            marca = encerramentoCom("VLRCHPREDATADO") || encerramentoCom("VLRCHEQUE");
        else if (nome == QLatin1String("X Com Financeira"))
            marca = encerramentoCom("VLRFINANC");
        else if (nome == QLatin1String("X Com Cartao"))
            marca = encerramentoCom("VLRCARTAO");
        else if (nome == QLatin1String("X Com Duplicata"))
            marca = primeiroVencimento() != QLatin1String("A VISTA") || encerramentoCom("VLRRECEBER");
        if (marca)
            escreve(*marca ? QStringLiteral("X") : QStringLiteral(" "), l.coluna);
    }

    // "CONVENIO n": agreement line n; nothing outside 1..100 or beyond the order's agreements.
    void convenio(const LinhaLayout &l)
    {
        const int n = l.nome.mid(8).trimmed().toInt();
        if (n < 1 || n > kMaxConveniosImpressao || n > d.convenios.size())
            return;
        const QString &linha = d.convenios.at(n - 1);
        if (!linha.isEmpty())
            escreve(linha, l.coluna);
    }

    // "Dados Cheque n": entry date and value; "Numero Cheque n": the number; nothing outside 1..100 or
    // beyond the order's cheques.
    void cheque(const LinhaLayout &l)
    {
        const bool dados = l.nome.startsWith(QLatin1String("Dados Cheque"));
        bool ok = false;
        const int n = l.nome.mid(dados ? 12 : 13).trimmed().toInt(&ok);
        if (!ok || n < 1 || n > kMaxChequesImpressao || std::size_t(n) > d.cheques.size())
            return;
        const ChequeImpressao &ch = d.cheques[std::size_t(n - 1)];
        if (ch.dtEntrada.trimmed().isEmpty())
            return;
        escreve(dados ? (ch.dtEntrada + QLatin1Char(' ')).left(11) +
                            shell::formataMascara(QStringLiteral("##,###,##0.00"), ch.valor)
                      : ch.numCheque,
                l.coluna);
    }

    // "Numero Duplicata n", "Vencimento n", "Valor n": the titles on the first page only; the term's
    // worked-out instalments on every page.
    void receber(const LinhaLayout &l)
    {
        static const QRegularExpression re(
            QStringLiteral("^(Numero Duplicata|Vencimento|Valor) (\\d{1,2})$"));
        const auto m = re.match(l.nome);
        if (!m.hasMatch() || (pagina > 1 && !d.receberEmTodasPaginas))
            return;
        const int n = m.captured(2).toInt();
        if (n < 1 || n > 12 || std::size_t(n) > d.receber.linhas.size())
            return;
        const LinhaReceber &r = d.receber.linhas[std::size_t(n - 1)];
        const QString tipo = m.captured(1);
        if (tipo == QLatin1String("Numero Duplicata"))
            comRotulo(l, r[0]);
        else if (tipo == QLatin1String("Vencimento"))
            comRotulo(l, r[1]);
        else
            comRotulo(l, shell::FEspacosEsquerda(l.tamanho, r[2]));
    }

    // A money column: through the price mask, cut, read back and put through the column's mask.
    QString dinheiro(const LinhaLayout &l, const Decimal &valor, const QString &primeira) const
    {
        const QString t = FCortaTamanho(shell::formataMascara(primeira, valor).trimmed(), l.tamanho);
        const Decimal lido = leNumero(t).value_or(Decimal());
        return shell::FEspacosEsquerda(l.tamanho,
                                       shell::formataMascara(mascaraDe(l.decimais), lido).trimmed());
    }

    void bloco(std::size_t inicio, std::size_t fim)
    {
        if (fim - inicio > std::size_t(kMaxColunasProduto)) {
            if (!avisouColunas)
                resultado.avisos.push_back(
                    {shell::TipoMensagem::Aviso,
                     QStringLiteral(
                         "O layout tem %1 colunas de produto; somente as %2 primeiras são impressas.")
                         .arg(fim - inicio)
                         .arg(kMaxColunasProduto)});
            avisouColunas = true;
            fim = inicio + std::size_t(kMaxColunasProduto);
        }
        const int vagas = paginacao.vagas(pagina);
        for (int k = 1; k <= vagas && proximoItem < ordem.size(); ++k) {
            const ItemImpressaoPedido &item = d.itens[ordem[proximoItem]];
            if (item.serieSemPreco) {
                ++proximoItem; // passed over, and only this item
                continue;
            }
            // A ticket per unit: a quantity of 0 or less takes its turn and prints nothing.
            const int unidades = d.porUnidade ? inteiro(item.quantidade) : 1;
            if (unidades <= 0) {
                ++proximoItem;
                continue;
            }
            if (ultimaVaga + extras >= vagas)
                break; // the rest go to the next page
            ultimaVaga = k;
            for (int u = 0; u < unidades; ++u)
                for (std::size_t i = inicio; i < fim; ++i)
                    coluna(layout[i], item, i + 1 == fim);
            ++proximoItem;
        }
        blocoFeito = true;
    }

    // A line ended inside the block: it takes a line of the page's item area.
    void linhaExtra()
    {
        pf.PEscreve(QString(), 0, true);
        ++extras;
    }

    // A computed money or quantity column: through the price mask, then the column's.
    QString numeroBloco(const LinhaLayout &l, const Decimal &valor) const
    {
        return dinheiro(l, valor, d.mascPreco);
    }

    const QuantidadeTroca *quantidadeTroca(const ItemImpressaoPedido &item) const
    {
        if (!trocaCarregada || item.troca)
            return nullptr;
        for (const QuantidadeTroca &q : d.quantidadesTroca)
            if (q.codProd == item.codProd && q.codGrade == item.codGrade)
                return &q;
        return nullptr;
    }

    void coluna(const LinhaLayout &l, const ItemImpressaoPedido &item, bool ultima)
    {
        QString nome = l.nome.toUpper();
        nome.replace(QChar(0xDA), QLatin1Char('U')).replace(QChar(0xC9), QLatin1Char('E'));
        nome.replace(QChar(0xFA), QLatin1Char('U')).replace(QChar(0xE9), QLatin1Char('E'));
        if (nome != QLatin1String("NUMERO SERIE") && nome != QLatin1String("COMPONENTES KIT"))
            impressao::PPulaLinhas(pf, l.linha);
        if (l.tipo.trimmed().toUpper() == QLatin1String("A")) {
            confereFontes(l);
            if (d.porUnidade && l.tabelaChave.trimmed().isEmpty() &&
                l.campo.trimmed().toUpper() == QLatin1String("QUANTIDADE"))
                escreve(QStringLiteral("1"), l.coluna); // one unit per ticket
            else
                escreve(valorDados(l, &item), l.coluna);
            return;
        }
        const Decimal liquido = item.precoUnit - item.descontoVlr;
        const bool multiplo = item.multiplo > Decimal() && d.validarMultiplos;
        const QuantidadeTroca *troca = quantidadeTroca(item);
        if (nome == QLatin1String("TOTAL ITEM")) {
            escreve(numeroBloco(l, liquido * item.quantidade), l.coluna);
        } else if (nome == QLatin1String("VALOR UNITARIO")) {
            escreve(dinheiro(l, precoLiquido ? liquido : item.precoUnit, QStringLiteral("########0.00")),
                    l.coluna);
        } else if (nome == QLatin1String("MARCA TROCA")) {
            escreve(item.troca ? QStringLiteral("(*)") : QString(), l.coluna);
        } else if (nome == QLatin1String("UNIDMULTIPLO")) {
            escreve(multiplo ? item.unidadeMultiplo : item.unidadeSaida, l.coluna);
        } else if (nome == QLatin1String("PRECO MULTIPLO")) {
            escreve(numeroBloco(l, multiplo ? item.precoUnit * item.multiplo : item.precoUnit), l.coluna);
        } else if (nome == QLatin1String("QTDEMULTIPLO")) {
            escreve(numeroBloco(l, multiplo ? item.quantidade.dividido(item.multiplo, 6) : item.quantidade),
                    l.coluna);
        } else if (nome == QLatin1String("QTDEPRODEXCTROCA")) {
            escreve(numeroBloco(l, item.quantidade - (troca ? troca->quantidade : Decimal())), l.coluna);
        } else if (nome == QLatin1String("TOTALITEMEXCTROCA")) {
            escreve(numeroBloco(l, liquido * item.quantidade -
                                       (troca ? troca->quantidade * troca->precoUnit : Decimal())),
                    l.coluna);
        } else if (nome == QLatin1String("PESO ITEM")) {
            escreve(numeroBloco(l, item.peso != Decimal() ? item.peso * item.quantidade : item.quantidade),
                    l.coluna);
        } else if (nome == QLatin1String("PRECO PESO")) {
            escreve(numeroBloco(l, item.peso != Decimal() ? item.precoUnit.dividido(item.peso, 6)
                                                          : item.precoUnit),
                    l.coluna);
        } else if (nome == QLatin1String("LOTE SIMPLES") || nome == QLatin1String("LOTE + QUANTIDADE")) {
            lotes(l, item, ultima, nome == QLatin1String("LOTE + QUANTIDADE"));
        } else if (nome == QLatin1String("NUMERO SERIE")) {
            if (item.series.isEmpty())
                return;
            impressao::PPulaLinhas(pf, l.linha);
            escreve(QStringLiteral("Nº de Série.: "), l.coluna);
            for (const QString &s : item.series)
                escreve(s + QStringLiteral(" / "), l.coluna);
            ++extras;
        } else if (nome == QLatin1String("PERMUTA")) {
            QString texto;
            for (const PermutaImpressao &p : item.permutas)
                texto += p.descricao.left(40).trimmed() + QStringLiteral("(Série: ") + p.numeroSerie +
                         QStringLiteral(" - Valor: ") +
                         shell::formataMascara(QStringLiteral("###,###,###0.00"), p.valor) +
                         QStringLiteral(") / ");
            texto.chop(3);
            if (texto.isEmpty())
                return;
            escreve(QStringLiteral("Troca..: ") + texto, l.coluna);
            linhaExtra();
        } else if (nome == QLatin1String("GRADE")) {
            impressao::PPulaLinhas(pf, l.linha);
            escreve(FCortaTamanho(item.descricaoGrade, std::max(l.tamanho, 0)), l.coluna);
        } else if (nome == QLatin1String("DESCRICAO AVULSA")) {
            descricaoAvulsa(l, item);
        } else if (nome == QLatin1String("DESCRICAO GRUPO")) {
            escreve(FCortaTamanho(item.descricaoGrupo, l.tamanho), l.coluna);
        } else if (nome == QLatin1String("DESCRICAO SUBGRUPO")) {
            escreve(FCortaTamanho(item.descricaoSubgrupo, l.tamanho), l.coluna);
        } else if (nome == QLatin1String("TIPO PRODUTO")) {
            escreve(FCortaTamanho(item.tipoProduto, l.tamanho), l.coluna);
        } else if (nome == QLatin1String("COMPONENTES KIT")) {
            if (item.componentesKit.empty())
                return;
            pf.PEscreve(QString(), 0, true);
            // Each component's line takes a line of the item area.
            for (const ComponenteKitImpressao &c : item.componentesKit) {
                pf.PEscreve(FLinhaComponenteKit(c.descricao, c.quantidade, c.unidade, c.preco, d.mascPreco),
                            l.coluna, true);
                ++extras;
            }
        }
    }

    void lotes(const LinhaLayout &l, const ItemImpressaoPedido &item, bool ultima, bool comQuantidade)
    {
        if (item.lotes.empty()) {
            pf.PEscreve(QString(), l.coluna, ultima);
            return;
        }
        QStringList partes;
        for (const LoteImpressao &lote : item.lotes)
            partes << (comQuantidade ? lote.codLote.trimmed() + QStringLiteral(" (") +
                                           QString::number(inteiro(lote.quantidade)) + QLatin1Char(')')
                                     : lote.codLote.trimmed());
        if (comQuantidade) {
            linhaExtra(); // the lots on a line of their own under the item
            escreve(QStringLiteral("LOTES: ") + partes.join(QStringLiteral(", ")), l.coluna);
        } else {
            escreve(partes.join(QStringLiteral(", ")), l.coluna);
        }
    }

    // The free description wrapped to Tamanho, each line but the last ended; else the register's.
    void descricaoAvulsa(const LinhaLayout &l, const ItemImpressaoPedido &item)
    {
        QStringList partes;
        for (QString linha : item.descricaoAvulsa) {
            linha.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
            if (!linha.trimmed().isEmpty())
                partes << linha.trimmed();
        }
        if (partes.isEmpty()) {
            LinhaLayout produto = l;
            produto.tabela = QStringLiteral("PRODUTO");
            produto.campo = QStringLiteral("DESCRICAO");
            produto.tabelaChave.clear();
            escreve(FCortaTamanho(valorDeFonte(produto, &item), l.tamanho), l.coluna);
            return;
        }
        const QStringList linhas = quebraPalavras(partes.join(QLatin1Char(' ')), l.tamanho);
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            escreve(linhas.at(i), l.coluna);
            if (i + 1 < linhas.size())
                linhaExtra();
        }
    }

    impressao::TPrintFast &pf;
    const std::vector<LinhaLayout> &layout;
    const DadosImpressaoPedido &d;
    ResultadoImpressaoPedido resultado;
    PaginacaoPedido paginacao;
    std::optional<LinhasExtenso> extenso;
    bool precoLiquido = true, imprimeTroca = false, trocaCarregada = false;
    bool blocoFeito = false, avisouColunas = false;
    int pagina = 0, ultimaVaga = 0, extras = 0;
    std::vector<std::size_t> ordem; // indexes of the items to print, in printing order
    std::size_t proximoItem = 0;
};

} // namespace

ResultadoImpressaoPedido PImprimeTabulacaoPDV(impressao::TPrintFast &impressora,
                                              const std::vector<LinhaLayout> &layout,
                                              const DadosImpressaoPedido &dados)
{
    return Interpretador(impressora, layout, dados).imprime();
}

} // namespace pdv
