#include "billing/impressao/ImpressaoPedido.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace faturamento {

using cadastros::LinhaLayout;

namespace {

QString col(const db::Linha &l, const char16_t *c)
{
    return FTextoColuna(l, c);
}

Decimal num(const db::Linha &l, const char16_t *c)
{
    return FNumeroColuna(l, c);
}

QString doProduto(const ItemImpressao &i, const char16_t *c)
{
    return i.produto ? FTextoColuna(*i.produto, c) : QString();
}

const QStringList kPrefixosCheque = {
    QStringLiteral("EMISSAO CHEQUE "), QStringLiteral("ENTRADA CHEQUE "),  QStringLiteral("CLIENTE CHEQUE "),
    QStringLiteral("SACADO CHEQUE "),  QStringLiteral("CODBANCO CHEQUE "), QStringLiteral("AGENCIA CHEQUE "),
    QStringLiteral("BANCO CHEQUE "),   QStringLiteral("CONTA CHEQUE "),    QStringLiteral("NUMERO CHEQUE ")};
const char16_t *const kCamposCheque[] = {u"DT_EMISSAO", u"DT_ENTRADA", u"CODCLIENTE",
                                         u"SACADO",     u"CODBANCO",   u"CODAGEN",
                                         u"NOMEBANCO",  u"CONTA",      u"NUMCHEQUE"};
const int kTamanhosCheque[] = {10, 10, 8, 45, 4, 5, 20, 15, 10};

class ExecucaoPedido
{
public:
    ExecucaoPedido(SaidaTexto &saida, const DadosImpressaoPedido &dados) : s(saida), d(dados)
    {
        for (const auto &[nome, linhas] : d.tabelas) {
            m_tabelas[nome.toUpper()] = FonteDados(linhas);
            m_fontes.define(nome, &m_tabelas[nome.toUpper()]);
        }
        m_pedidoc = FonteDados({d.pedidoc});
        m_fontes.define(QStringLiteral("PEDIDOC"), &m_pedidoc);
        m_fontes.define(QStringLiteral("PEDIDOI"), &m_pedidoi);
        m_fontes.define(QStringLiteral("PRODUTO"), &m_produto);
        for (const ItemImpressao &i : d.itens)
            m_itens.push_back(&i);
        const int ordem = tamanho(QStringLiteral("Ordem de Impressão"), -1);
        std::stable_sort(m_itens.begin(), m_itens.end(), [&](const ItemImpressao *a, const ItemImpressao *b) {
            if (ordem == 1)
                return std::pair(col(a->item, u"CODPROD"), col(a->item, u"CODGRADE")) <
                       std::pair(col(b->item, u"CODPROD"), col(b->item, u"CODGRADE"));
            if (ordem == 2)
                return std::pair(doProduto(*a, u"DESCRICAO"), col(a->item, u"CODGRADE")) <
                       std::pair(doProduto(*b, u"DESCRICAO"), col(b->item, u"CODGRADE"));
            return false;
        });
        std::vector<db::Linha> linhas;
        for (const ItemImpressao *i : m_itens)
            linhas.push_back(i->item);
        m_pedidoi = FonteDados(linhas);
    }

    void executa()
    {
        if (d.layout.empty())
            throw shell::ErroNegocio(kMsgTabulacaoPedidoVazia);
        for (int copia = 0; copia < std::max(d.copias, 1); ++copia)
            imprimeCopia();
    }

private:
    int tamanho(const QString &nome, int padrao) const
    {
        const LinhaLayout *l = FLinhaLayout(d.layout, nome);
        return l ? l->tamanho : padrao;
    }
    bool presente(const QString &nome) const { return FLinhaLayout(d.layout, nome) != nullptr; }
    bool marcado(const QString &nome) const
    {
        const LinhaLayout *l = FLinhaLayout(d.layout, nome);
        return l && FMarcada(l->selecionadoImpresso);
    }

    void quebras(int n)
    {
        for (int i = 0; i < n; ++i)
            s.escreve(QString(), 0, true);
    }

    void imprimeCopia()
    {
        m_descPedido = d.descontoVlr;
        m_descItens = Decimal();
        m_permuta = Decimal();
        const bool pular = marcado(QStringLiteral("Pular Pagina"));
        const int entre = tamanho(QStringLiteral("Linhas Entre Pedidos"), 0);
        m_porPagina = tamanho(QStringLiteral("Qtd. De Itens"), 0);
        m_unitLiquido = presente(QStringLiteral("Valor Unitario Desc")) &&
                        !marcado(QStringLiteral("Valor Unitario Desc"));
        m_totalLiquido =
            presente(QStringLiteral("Total Item Desc")) && !marcado(QStringLiteral("Total Item Desc"));
        const int n = int(m_itens.size());
        if (m_porPagina < 1)
            m_paginas = 1;
        else
            m_paginas = n / m_porPagina + (n % m_porPagina ? 1 : 0);
        m_proximoItem = 0;
        for (m_pagina = 1; m_pagina <= m_paginas; ++m_pagina) {
            m_extenso = ValorExtenso(d.totalPedido, tamanho(QStringLiteral("Extenso 1"), 0));
            if (m_pagina == 1) {
                OpcoesMatrizDocuRec o;
                o.dataMovimento = d.dataMovimento;
                o.descontoFinanceiro = d.descRec;
                o.descFinancNF = d.descFinancNF;
                MatrizDocuRec(m_parcelas, d.titulos, o);
            }
            m_itensPagina = 0;
            m_extras = 0;
            caminha();
            if (pular)
                s.novaPagina();
            quebras(entre);
        }
    }

    void caminha()
    {
        const std::vector<LinhaLayout> &l = d.layout;
        std::size_t i = 0;
        while (i < l.size() && FMarcada(l[i].selecionadoImpresso) && !FMarcada(l[i].fixo)) {
            const LinhaLayout &r = l[i];
            if (FMarcada(r.dadoProduto)) {
                quebras(r.linha);
                std::vector<const LinhaLayout *> bloco;
                while (i < l.size() && FMarcada(l[i].dadoProduto) && FMarcada(l[i].selecionadoImpresso))
                    bloco.push_back(&l[i++]);
                itens(bloco);
                continue;
            }
            quebras(r.linha);
            if (!(FMarcada(r.dadoUltimaPagina) && m_pagina != m_paginas)) {
                if (r.tipo.trimmed() == QLatin1String("A"))
                    escreveRotulado(r, campoGenerico(r));
                else if (FNomeComparado(r.nome).left(10) == QLatin1String("CAMPOLIVRE"))
                    s.escreve(r.rotulo.trimmed(), r.coluna, false);
                else
                    saidaNomeada(r);
            }
            ++i;
        }
    }

    void escreveRotulado(const LinhaLayout &r, const QString &texto)
    {
        const QString rotulo = r.rotulo.trimmed();
        s.escreve(rotulo.isEmpty() ? texto : rotulo + QLatin1Char(' ') + texto, r.coluna, false);
    }

    QString campoGenerico(const LinhaLayout &r)
    {
        FonteDados *f = m_fontes.fonte(r.tabela);
        const bool comChave = !r.tabelaChave.trimmed().isEmpty();
        FonteDados *k = comChave ? m_fontes.fonte(r.tabelaChave) : nullptr;
        if (!f || (comChave && !k))
            return QString();
        return textoGenerico(r, *f, k);
    }

    QString textoGenerico(const LinhaLayout &r, FonteDados &f, FonteDados *k)
    {
        if (k) {
            if (const db::Linha *kl = k->atual())
                f.localiza(r.campoChave.trimmed(),
                           FTextoValor(FValorCampo(*kl, r.campoChave.trimmed(), r.tabelaChave)));
        }
        const db::Linha *a = f.atual();
        if (!a)
            return QString();
        const db::Valor &v = FValorCampo(*a, r.campo.trimmed(), r.tabela);
        if (r.decimais > 0)
            return FRenderizaNumero(CasasDecimais(r.decimais), FNumeroValor(v), r.tamanho);
        return FCortaTamanho(FTextoValor(v), r.tamanho);
    }

    void numero(const LinhaLayout &r, const Decimal &v)
    {
        if (r.decimais > 0)
            escreveRotulado(r, FRenderizaNumero(CasasDecimais(r.decimais), v, r.tamanho));
    }

    template <typename F> Decimal soma(std::optional<bool> servicos, F valor) const
    {
        Decimal t;
        for (const ItemImpressao *i : m_itens)
            if (!servicos || i->servico() == *servicos)
                t += valor(*i);
        return t;
    }

    static int indice(const QString &nome, const QString &prefixo, int maximo)
    {
        for (int n = 1; n <= maximo; ++n)
            if (nome == prefixo + QStringLiteral(" %1").arg(n))
                return n;
        return 0;
    }

    // The cheque slot a name ends in: its digit (1 when no digit); 0 for no slot.
    static int slotCheque(const QString &nome, const QString &prefixo)
    {
        const QChar c = nome.at(prefixo.size());
        return c.isDigit() ? c.digitValue() : 1;
    }

    const db::Linha *cheque(int n) const
    {
        if (n < 1 || n > 5 || n > int(d.cheques.size()))
            return nullptr;
        return &d.cheques[std::size_t(n - 1)];
    }

    void saidaNomeada(const LinhaLayout &r)
    {
        const QString &nome = r.nome;
        const QString m = FNomeComparado(nome);
        const QString tp =
            d.tabelas.count(QStringLiteral("CDOPERC")) && !d.tabelas.at(QStringLiteral("CDOPERC")).empty()
                ? col(d.tabelas.at(QStringLiteral("CDOPERC")).front(), u"TPOPERACAO").trimmed()
                : QString();
        const auto escreve = [&](const QString &t) { s.escreve(t, r.coluna, false); };
        const auto marca = [&](bool sim) { escreve(sim ? QStringLiteral("X") : QStringLiteral(" ")); };
        if (nome == QStringLiteral("Avanço Produtos")) {
            quebras(std::max(0, m_porPagina - m_itensPagina - m_extras));
        } else if (nome == QLatin1String("Total Pedido")) {
            numero(r, d.totalPedido - m_permuta);
        } else if (nome == QLatin1String("Total Geral Pedido")) {
            numero(r, d.totalGeral - m_permuta);
        } else if (nome == QLatin1String("Soma dos Itens")) {
            numero(r, d.somaItens);
        } else if (nome == QLatin1String("Desconto do Pedido")) {
            numero(r, m_descPedido + m_descItens);
            m_descPedido = Decimal();
            m_descItens = Decimal();
        } else if (m == QLatin1String("TOTAL DESC SERVICO") || m == QLatin1String("TOTAL DESC VENDA")) {
            numero(r, soma(m == QLatin1String("TOTAL DESC SERVICO"), [](const ItemImpressao &i) {
                       return num(i.item, u"QUANTIDADE") * num(i.item, u"DESCONTOVLR");
                   }));
        } else if (m == QLatin1String("TOTAL VLR SERVICO") || m == QLatin1String("TOTAL VLR VENDA")) {
            numero(r, soma(m == QLatin1String("TOTAL VLR SERVICO"), [](const ItemImpressao &i) {
                       return num(i.item, u"QUANTIDADE") * num(i.item, u"PRECOUNIT");
                   }));
        } else if (m == QLatin1String("TOTAL QUANTIDADE")) {
            escreveRotulado(
                r, FRenderizaNumero(
                       CasasDecimais(r.decimais),
                       soma(std::nullopt, [](const ItemImpressao &i) { return num(i.item, u"QUANTIDADE"); }),
                       r.tamanho));
        } else if (m == QLatin1String("TOTAL PESO")) {
            numero(r, soma(std::nullopt, [](const ItemImpressao &i) {
                       return num(i.item, u"QUANTIDADE") *
                              (i.produto ? FNumeroColuna(*i.produto, u"PESO") : Decimal());
                   }));
        } else if (nome == QLatin1String("Data Emissao")) {
            escreve(d.dataMovimento.toString(QStringLiteral("dd/MM/yyyy")));
        } else if (m == QLatin1String("X DA SAIDA")) {
            static const QStringList saidas = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                               QStringLiteral("4"), QStringLiteral("B"), QStringLiteral("C")};
            marca(saidas.contains(tp));
        } else if (m == QLatin1String("X DA ENTRADA")) {
            marca(tp == QLatin1String("A") || tp == QLatin1String("D"));
        } else if (m == QLatin1String("X DE SERVICO")) {
            marca(tp == QLatin1String("1") || tp == QLatin1String("4"));
        } else if (nome == QLatin1String("X a Vista")) {
            marca(col(d.pedidoc, u"CODPRAZO").trimmed() == QLatin1String("000") ||
                  m_parcelas.celula(1, 2) == QLatin1String("A VISTA"));
        } else if (nome == QLatin1String("X Com Duplicata")) {
            marca(m_parcelas.celula(1, 2) != QLatin1String("A VISTA"));
        } else if (m == QLatin1String("NAO FATURADO")) {
            escreve(col(d.pedidoc, u"FATURADO").trimmed() != QLatin1String("S")
                        ? QStringLiteral("*** NAO FATURADO ***")
                        : QString(20, QLatin1Char(' ')));
        } else if (nome == QLatin1String("Extenso 1") || nome == QLatin1String("Extenso 2") ||
                   nome == QLatin1String("Extenso 3")) {
            escreve(FPreencheExtenso(m_extenso[std::size_t(nome.right(1).toInt() - 1)], r.tamanho));
        } else if (m == QLatin1String("PRAZO TRATANDO VAZIO")) {
            QString t;
            const QString prazo = col(d.pedidoc, u"CODPRAZO").trimmed();
            const auto c = d.tabelas.find(QStringLiteral("CONDPAG"));
            if (c != d.tabelas.end() && !prazo.isEmpty())
                for (const db::Linha &l : c->second)
                    if (col(l, u"CODPRAZO").trimmed() == prazo)
                        t = col(l, u"DESCRICAO");
            escreve(r.tamanho > 0 ? t.left(r.tamanho) : t);
        } else if (const int n = indice(nome, QStringLiteral("Numero Duplicata"), 10); n > 0) {
            if (m_pagina == 1)
                escreve(m_parcelas.celula(n, 1));
        } else if (const int n = indice(nome, QStringLiteral("Vencimento"), 10); n > 0) {
            if (m_pagina == 1)
                escreve(m_parcelas.celula(n, 2));
        } else if (const int n = indice(nome, QStringLiteral("Valor"), 10); n > 0) {
            if (m_pagina == 1)
                escreve(shell::FEspacosEsquerda(r.tamanho, m_parcelas.celula(n, 3)));
        } else if (m.startsWith(QLatin1String("VALOR CHEQUE ")) && m.size() == 14) {
            const db::Linha *c = cheque(slotCheque(m, QStringLiteral("VALOR CHEQUE ")));
            escreveRotulado(r, FRenderizaNumero(CasasDecimais(r.decimais),
                                                c ? num(*c, u"VLRCHEQUE") : Decimal(), r.tamanho));
        } else if (m == QLatin1String("TOTAL CHEQUES")) {
            Decimal t;
            for (int k = 1; k <= 5; ++k)
                if (const db::Linha *c = cheque(k))
                    t += num(*c, u"VLRCHEQUE");
            escreveRotulado(r, FRenderizaNumero(CasasDecimais(r.decimais), t, r.tamanho));
        } else {
            for (int k = 0; k < kPrefixosCheque.size(); ++k) {
                const QString &p = kPrefixosCheque[k];
                if (m.startsWith(p) && m.size() == p.size() + 1) {
                    const db::Linha *c = cheque(slotCheque(m, p));
                    escreve(c ? col(*c, kCamposCheque[k]).left(kTamanhosCheque[k]) : QString());
                    return;
                }
            }
        }
    }

    // --- The item block ---

    void pendente(int coluna)
    {
        if (!m_pendentes.isEmpty() && !m_pendenteNaLinha && coluna >= m_colunaPendente) {
            s.escreve(m_pendentes.takeFirst(), m_colunaPendente, false);
            m_pendenteNaLinha = true;
        }
    }

    void escreveItem(const QString &texto, int coluna, bool fim)
    {
        pendente(coluna);
        s.escreve(texto, coluna, false);
        if (fim)
            fimLinha();
    }

    void fimLinha()
    {
        pendente(1000);
        s.escreve(QString(), 0, true);
        m_pendenteNaLinha = false;
    }

    void linhaPropria(const QString &texto, int coluna)
    {
        s.escreve(texto, coluna, true);
        m_pendenteNaLinha = false;
        ++m_extras;
    }

    void avanca(int n)
    {
        for (int i = 0; i < n; ++i)
            linhaPropria(QString(), 0);
    }

    void itens(const std::vector<const LinhaLayout *> &bloco)
    {
        if (m_porPagina < 1)
            return;
        for (int k = 0; k < m_porPagina && m_proximoItem < int(m_itens.size()); ++k) {
            const ItemImpressao &item = *m_itens[std::size_t(m_proximoItem)];
            m_pedidoi.posiciona(m_proximoItem);
            ++m_proximoItem;
            ++m_itensPagina;
            m_produto =
                FonteDados(item.produto ? std::vector<db::Linha>{*item.produto} : std::vector<db::Linha>{});
            m_pendentes.clear();
            m_pendenteNaLinha = false;
            for (std::size_t c = 0; c < bloco.size(); ++c) {
                pendente(bloco[c]->coluna);
                colunaItem(*bloco[c], item, c + 1 == bloco.size());
            }
            while (!m_pendentes.isEmpty()) {
                m_pendenteNaLinha = false;
                pendente(1000);
                s.escreve(QString(), 0, true);
                m_pendenteNaLinha = false;
                ++m_extras;
            }
            const Decimal q = num(item.item, u"QUANTIDADE"), p = num(item.item, u"PRECOUNIT"),
                          dv = num(item.item, u"DESCONTOVLR");
            m_descPedido += d.descontoPerc / Decimal(100) * q * (p - dv);
        }
    }

    // Writes one item row; true when it ended the line itself.
    bool colunaItem(const LinhaLayout &r, const ItemImpressao &item, bool ultima)
    {
        const QString nome = r.nome;
        const QString m = FNomeComparado(nome);
        const QString mascara = r.decimais > 0 ? CasasDecimais(r.decimais) : QString();
        const Decimal q = num(item.item, u"QUANTIDADE"), p = num(item.item, u"PRECOUNIT"),
                      dv = num(item.item, u"DESCONTOVLR");
        const auto escrito = [&](const QString &t) {
            escreveItem(t, r.coluna, ultima);
            return ultima;
        };
        const auto cortado = [&](const QString &t) { return r.tamanho > 0 ? t.left(r.tamanho) : t; };

        if (r.tipo.trimmed() == QLatin1String("A")) {
            FonteDados *f = m_fontes.fonte(r.tabela);
            if (!f)
                throw shell::ErroNegocio(
                    QStringLiteral("Campo %1: A tabela %2 não foi localizada!").arg(r.nome, r.tabela));
            FonteDados *k = nullptr;
            if (!r.tabelaChave.trimmed().isEmpty()) {
                k = m_fontes.fonte(r.tabelaChave);
                if (!k)
                    throw shell::ErroNegocio(QStringLiteral("Campo %1: A tabela-chave %2 não foi localizada!")
                                                 .arg(r.nome, r.tabelaChave));
                if (r.tabela.trimmed().toUpper() == QLatin1String("PEDIDOI"))
                    throw shell::ErroNegocio(
                        QStringLiteral(
                            "Campo %1: A tabela-chave %2 está configurada para realizar um \"Locate\" na "
                            "tabela PEDIDOI! Isso não é permitido, pois pode acarretar em problemas de "
                            "impressão.")
                            .arg(r.nome, r.tabelaChave));
            }
            return escrito(textoGenerico(r, *f, k));
        }
        if (nome == QLatin1String("Total Desconto Item"))
            return escrito(FRenderizaNumero(mascara, q * dv, r.tamanho));
        if (nome == QLatin1String("Desconto Valor -> %"))
            return escrito(FRenderizaNumero(mascara, p.zero() ? Decimal() : dv.dividido(p, 6) * Decimal(100),
                                            r.tamanho));
        if (nome == QLatin1String("Total Item") || nome == QLatin1String("Valor Total")) {
            Decimal v;
            if (m_totalLiquido) {
                v = q * (p - dv);
            } else {
                v = q * p;
                m_descItens += q * dv;
            }
            if (d.decimaisPrecos > 0)
                v = shell::FArredonda(d.decimaisPrecos, v);
            return escrito(FRenderizaNumero(mascara, v, r.tamanho));
        }
        if (nome == QLatin1String("Valor Unitario"))
            return escrito(FRenderizaNumero(mascara, m_unitLiquido ? p - dv : p, r.tamanho));
        if (nome == QStringLiteral("Embalagem Várias Un")) {
            const bool outra =
                col(item.item, u"UNIDADESAIDA").trimmed() != doProduto(item, u"UNIDADESAIDA").trimmed();
            return escrito(cortado(outra ? item.descricaoUnidade.trimmed() : doProduto(item, u"EMBALAGEM")));
        }
        if (m == QLatin1String("DESCRICAO AVULSA")) {
            QString texto;
            if (item.prdNCad) {
                texto = FTextoDescricaoItem(item.prdNCad, QString());
            } else {
                QStringList l{doProduto(item, u"DESCRICAO")};
                for (const char16_t *c : {u"DESCRICAO2", u"DESCRICAO3"})
                    if (!doProduto(item, c).trimmed().isEmpty())
                        l << doProduto(item, c);
                texto = FJuntaLinhas(l);
            }
            const QStringList partes = r.tamanho > 0 ? FQuebraTexto(texto, r.tamanho) : QStringList{texto};
            m_pendentes = partes.mid(1);
            m_colunaPendente = r.coluna;
            // The first piece takes this line: the next waits for the following one.
            m_pendenteNaLinha = true;
            s.escreve(partes.value(0), r.coluna, false);
            if (ultima)
                fimLinha();
            return ultima;
        }
        if (m == QLatin1String("DESCRICAO ALTERADA")) {
            s.escreve(item.prdNCad ? item.prdNCad->linha1 : doProduto(item, u"DESCRICAO"), r.coluna, false);
            return false;
        }
        if (m == QLatin1String("REFERENCIA ALTERADA")) {
            s.escreve(item.prdNCad ? item.referenciaNova : doProduto(item, u"DESCRICAO"), r.coluna, false);
            return false;
        }
        if (nome == QLatin1String("Lote Simples/Quant.") || nome == QLatin1String("Lote Simples")) {
            const bool quant = nome.endsWith(QLatin1String("Quant."));
            const QString t = quant ? item.lotesQuantidade : item.lotesSimples;
            if (t.isEmpty()) {
                if (ultima)
                    fimLinha();
                return ultima;
            }
            avanca(r.linha);
            return escrito((quant ? QStringLiteral("Lote(s): ") : QString()) + t);
        }
        if (nome == QStringLiteral("Número de Lote")) {
            if (!item.lotesSimples.isEmpty()) {
                s.escreve(QStringLiteral("Lotes.: "), r.coluna, false);
                s.escreve(item.lotesSimples, r.coluna + 8, false);
                ++m_extras;
            }
            return false;
        }
        if (nome == QStringLiteral("Número de Séries")) {
            avanca(r.linha);
            const int largura = r.tamanho > 0 ? r.tamanho : int(item.series.size());
            if (item.series.size() > largura && largura > 0) {
                for (int k = 0; k < item.series.size(); k += largura)
                    linhaPropria(item.series.mid(k, largura), r.coluna);
            } else {
                linhaPropria(item.series, r.coluna);
            }
            return true;
        }
        if (m == QLatin1String("PERMUTA")) {
            avanca(r.linha);
            m_permuta += item.valorPermuta;
            if (!item.permuta.isEmpty()) {
                linhaPropria(QStringLiteral("Permuta.......: ") + item.permuta, r.coluna);
                return true;
            }
            if (ultima)
                fimLinha();
            return ultima;
        }
        if (m == QLatin1String("TOTAL PERMUTA")) {
            avanca(r.linha);
            if (!item.permuta.isEmpty()) {
                linhaPropria(QStringLiteral("TOTAL PERMUTA: ") +
                                 shell::formataMascara(QStringLiteral("###,###,###0.00"), item.valorPermuta),
                             r.coluna);
                return true;
            }
            if (ultima)
                fimLinha();
            return ultima;
        }
        if (m == QLatin1String("COMPONENTES KIT")) {
            avanca(r.linha);
            for (const QString &l : item.componentesKit)
                linhaPropria(l, r.coluna);
            if (item.componentesKit.isEmpty() && ultima)
                fimLinha();
            return true;
        }
        if (m == QLatin1String("GRADE")) {
            avanca(r.linha);
            return escrito(item.grade);
        }
        if (ultima)
            fimLinha();
        return ultima;
    }

    SaidaTexto &s;
    const DadosImpressaoPedido &d;
    std::map<QString, FonteDados> m_tabelas;
    FontesLayout m_fontes;
    FonteDados m_pedidoc, m_pedidoi, m_produto;
    std::vector<const ItemImpressao *> m_itens;
    int m_pagina = 1, m_paginas = 1, m_porPagina = 0, m_proximoItem = 0, m_itensPagina = 0, m_extras = 0;
    bool m_unitLiquido = false, m_totalLiquido = false;
    Decimal m_descPedido, m_descItens, m_permuta;
    std::array<QString, 3> m_extenso;
    TMatrizTexto m_parcelas;
    QStringList m_pendentes;
    int m_colunaPendente = 0;
    bool m_pendenteNaLinha = false;
};

} // namespace

ViasPedido FViasInformadas(const QString &resposta)
{
    bool ok = false;
    const int n = resposta.trimmed().toInt(&ok);
    if (!ok)
        return {1, kMsgViasIncorretas};
    return {n, {}};
}

void ImprimePedido(SaidaTexto &saida, const DadosImpressaoPedido &dados)
{
    ExecucaoPedido(saida, dados).executa();
}

TotaisImpressaoPedido FTotaisImpressaoPedido(const db::Linha &pedidoc,
                                             const std::vector<ItemImpressao> &itens, int decimais)
{
    Decimal bruto, liquido, ipi;
    for (const ItemImpressao &i : itens) {
        const Decimal q = FNumeroColuna(i.item, u"QUANTIDADE"), p = FNumeroColuna(i.item, u"PRECOUNIT"),
                      dv = FNumeroColuna(i.item, u"DESCONTOVLR");
        bruto += q * p;
        liquido += q * (p - dv);
        ipi += FNumeroColuna(i.item, u"VALORIPI");
    }
    const int casas = decimais > 0 ? decimais : 2;
    const Decimal descPerc = FNumeroColuna(pedidoc, u"DESCONTOPERC");
    const Decimal desconto = FNumeroColuna(pedidoc, u"DESCONTOVLR") + liquido * descPerc / Decimal(100);
    const Decimal frete = FNumeroColuna(pedidoc, u"FRETE");
    const QString tipoFrete = FTextoColuna(pedidoc, u"TIPOFRETE").trimmed();
    TotaisImpressaoPedido t;
    t.somaItens = shell::FArredonda(casas, bruto + ipi);
    t.totalPedido = shell::FArredonda(casas, liquido + ipi - desconto + FNumeroColuna(pedidoc, u"SEGURO") +
                                                 FNumeroColuna(pedidoc, u"OUTRASDESPESAS") +
                                                 FNumeroColuna(pedidoc, u"VLRACRESCIMO"));
    t.totalGeral = t.totalPedido + (tipoFrete == QLatin1String("1") ? frete : Decimal());
    return t;
}

} // namespace faturamento
