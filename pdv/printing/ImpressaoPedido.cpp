#include "pdv/printing/ImpressaoPedido.h"

#include "pdv/CabecalhoPedido.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

#include <QRegularExpression>

#include <optional>

namespace pdv {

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
        const bool pularPagina = selecionada(layout, QStringLiteral("Pular Pagina"));
        extenso = ValorExtenso(d.totalPedido, tamanhoConfigurado(layout, QStringLiteral("Extenso 1")));
        totalPaginas = paginacao.paginas(int(d.itens.size()));
        if (d.receber.linhas.size() >= std::size_t(kMaxLinhasReceber) && !d.receber.aviso.isEmpty())
            resultado.avisos.push_back({shell::TipoMensagem::Aviso, d.receber.aviso});

        const bool temBloco = std::any_of(layout.begin(), layout.end(), [](const LinhaLayout &l) {
            return l.selecionado && l.dadoProduto;
        });
        do {
            ++pagina;
            ultimaVaga = 0;
            extras = 0; // each page has its own item area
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
        } while (temBloco && proximoItem < d.itens.size());
        resultado.paginas = pagina;
        return resultado;
    }

private:
    bool ultimaPagina() const { return pagina >= totalPaginas; }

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

    void confereFontes(const LinhaLayout &l) const
    {
        const QStringList &nomes = fontesImpressaoPedido();
        if (!nomes.contains(l.tabela.trimmed().toUpper()))
            throw shell::ErroNegocio(QStringLiteral("Erro na tabulação de ") + l.nome +
                                     QStringLiteral(": A tabela ") + l.tabela +
                                     QStringLiteral(" não foi encontrada!"));
        if (!l.tabelaChave.trimmed().isEmpty() && !nomes.contains(l.tabelaChave.trimmed().toUpper()))
            throw shell::ErroNegocio(QStringLiteral("Erro na tabulação de ") + l.nome +
                                     QStringLiteral(": A tabela chave ") + l.tabelaChave +
                                     QStringLiteral(" não foi encontrada!"));
    }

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
            const std::optional<Decimal> n = leNumero(v);
            v = shell::FEspacosEsquerda(
                l.tamanho, shell::formataMascara(mascaraDe(l.decimais), n.value_or(Decimal())).trimmed());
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
            escreve(l.rotulo.trimmed(), l.coluna);
        } else if (nome == QLatin1String("Avanço Produtos")) {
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
        } else if (nome.startsWith(QLatin1String("Dados Cheque")) ||
                   nome.startsWith(QLatin1String("Numero Cheque"))) {
            cheque(l);
        } else if (maiusculo == QLatin1String("NUMERO ITENS")) {
            escreve(numero(l, Decimal(int(d.itens.size()))), l.coluna);
        } else if (maiusculo == QLatin1String("NAO FATURADO")) {
            const FonteImpressao *c = fonte(QStringLiteral("PEDIDOC"), nullptr);
            const bool faturado = !c->empty() && c->front().count(QStringLiteral("FATURADO")) &&
                                  c->front().at(QStringLiteral("FATURADO")) == QLatin1String("S");
            escreve(faturado ? QString(20, QLatin1Char(' ')) : QStringLiteral("*** NAO FATURADO ***"),
                    l.coluna);
        } else if (nome == QLatin1String("Data Emissao")) {
            comRotulo(l, d.dataEmissao);
        } else if (nome.startsWith(QLatin1String("Extenso "))) {
            const int n = nome.mid(8).trimmed().toInt();
            if (n >= 1 && n <= 3)
                comRotulo(l, FPreencheExtenso(extenso[std::size_t(n - 1)], l.tamanho));
        } else if (maiusculo == QLatin1String("FORMA DE PAGAMENTO")) {
            comRotulo(l, FCortaTamanho(d.formaPagamento, std::max(l.tamanho, 0)));
        } else {
            receber(l);
        }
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

    // "Numero Duplicata n", "Vencimento n", "Valor n": the receivables, on the first page only.
    void receber(const LinhaLayout &l)
    {
        static const QRegularExpression re(
            QStringLiteral("^(Numero Duplicata|Vencimento|Valor) (\\d{1,2})$"));
        const auto m = re.match(l.nome);
        if (!m.hasMatch() || pagina > 1)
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
        const int vagas = paginacao.vagas(pagina);
        for (int k = 1; k <= vagas && proximoItem < d.itens.size(); ++k) {
            const ItemImpressaoPedido &item = d.itens[proximoItem];
            if (item.serieSemPreco) {
                ++proximoItem; // passed over, and only this item
                continue;
            }
            if (ultimaVaga + extras >= vagas)
                break; // the rest go to the next page
            ultimaVaga = k;
            for (std::size_t i = inicio; i < fim; ++i)
                coluna(layout[i], item);
            ++proximoItem;
        }
    }

    void coluna(const LinhaLayout &l, const ItemImpressaoPedido &item)
    {
        QString nome = l.nome.toUpper();
        nome.replace(QChar(0xDA), QLatin1Char('U')).replace(QChar(0xC9), QLatin1Char('E'));
        impressao::PPulaLinhas(pf, l.linha);
        if (l.tipo.trimmed().toUpper() == QLatin1String("A")) {
            confereFontes(l);
            escreve(valorDados(l, &item), l.coluna);
            return;
        }
        const Decimal liquido = item.precoUnit - item.descontoVlr;
        if (nome == QLatin1String("TOTAL ITEM")) {
            escreve(dinheiro(l, liquido * item.quantidade, d.mascPreco), l.coluna);
        } else if (nome == QLatin1String("VALOR UNITARIO")) {
            escreve(dinheiro(l, precoLiquido ? liquido : item.precoUnit, QStringLiteral("########0.00")),
                    l.coluna);
        } else if (nome == QLatin1String("MARCA TROCA")) {
            escreve(item.troca ? QStringLiteral("(*)") : QString(), l.coluna);
        }
    }

    impressao::TPrintFast &pf;
    const std::vector<LinhaLayout> &layout;
    const DadosImpressaoPedido &d;
    ResultadoImpressaoPedido resultado;
    PaginacaoPedido paginacao;
    std::array<QString, 3> extenso;
    bool precoLiquido = true;
    int pagina = 0, totalPaginas = 1, ultimaVaga = 0, extras = 0;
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
