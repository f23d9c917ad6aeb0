#include "billing/impressao/ImpressaoNota.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Textos.h"

#include <algorithm>

namespace faturamento {

using cadastros::LinhaLayout;

namespace {

const QString kMascaraValor = QStringLiteral("###,###,##0.00");

QString col(const db::Linha &l, const char16_t *c)
{
    return FTextoColuna(l, c);
}

Decimal num(const db::Linha &l, const char16_t *c)
{
    return FNumeroColuna(l, c);
}

QString textoProduto(const ItemImpressao &i, const char16_t *c)
{
    return i.produto ? FTextoColuna(*i.produto, c) : QString();
}

QString chaveIcms(const ItemImpressao &i)
{
    return col(i.item, u"CODTRIBUT").trimmed() + num(i.item, u"ALIQICM").texto(2);
}

} // namespace

QString FMsgTabelaNaoEncontrada(const QString &nome, const QString &tabela)
{
    return QStringLiteral("Erro na tabulação de %1: A tabela \"%2\" não foi encontrada!").arg(nome, tabela);
}

namespace {

// The several orders' form names six of its datasets as queries, compared exactly as written; the rest
// are its tables, by any case.
bool consultaEmMinusculas(const QString &tabela)
{
    static const QStringList consultas = {QStringLiteral("CLIENTE"), QStringLiteral("PRODUTO"),
                                          QStringLiteral("PEDIDOC"), QStringLiteral("PEDIDOI"),
                                          QStringLiteral("NFSAIDC"), QStringLiteral("NFSAIDI")};
    const QString t = tabela.trimmed();
    return consultas.contains(t.toUpper()) && !consultas.contains(t);
}

} // namespace

QString ItemImpressao::tipoProduto() const
{
    return produto ? FTextoColuna(*produto, u"TIPOPROD").trimmed() : QString();
}

int FNumeroPaginasNF(const NotaImpressao &nota, bool notaUnica)
{
    if (!notaUnica)
        return 1;
    int paginas = 1;
    for (const ItemImpressao &i : nota.itens)
        paginas = std::max(paginas, int(FNumeroColuna(i.item, u"PAGINA").parteInteira()));
    return paginas;
}

QString FAsteriscosSeNaoUltimaPagina(const LinhaLayout &linha, const QString &texto, int pagina, int paginas,
                                     int tamanho)
{
    if (!FMarcada(linha.asteriscosSeNaoUltPagina) || pagina >= paginas)
        return texto;
    int n = tamanho != 0 ? tamanho : qAbs(linha.tamanho);
    if (n == 0)
        n = int(texto.size());
    return FMarcaEstouro(n);
}

namespace {

// One run of PImprimeNota.
class ExecucaoNota
{
public:
    ExecucaoNota(SaidaTexto &saida, const DadosImpressaoNota &dados) : s(saida), d(dados)
    {
        for (const auto &[nome, linhas] : d.tabelas) {
            m_tabelas[nome.toUpper()] = FonteDados(linhas);
            m_fontes.define(nome, &m_tabelas[nome.toUpper()]);
        }
        m_fontes.define(QStringLiteral("NFSAIDC"), &m_nfsaidc);
        m_fontes.define(QStringLiteral("NFSAIDI"), &m_nfsaidi);
        m_fontes.define(QStringLiteral("PRODUTO"), &m_produto);
        const auto marcado = [&](const QString &n) {
            const LinhaLayout *l = FLinhaLayout(d.layout, n);
            return l && FMarcada(l->selecionadoImpresso);
        };
        const auto presente = [&](const QString &n) { return FLinhaLayout(d.layout, n) != nullptr; };
        m_linhasEntre = tamanho(QStringLiteral("Linhas Entre NF"), 0);
        m_notaUnica = marcado(QStringLiteral("Gera Nota Unica"));
        m_valorUnitLiquido = presente(QStringLiteral("Valor Unitario Desc")) &&
                             !marcado(QStringLiteral("Valor Unitario Desc"));
        m_totalItemLiquido =
            presente(QStringLiteral("Total Item Desc")) && !marcado(QStringLiteral("Total Item Desc"));
        m_excluiServicos = marcado(QStringLiteral("Serviços"));
        m_subtotaliza = m_notaUnica && marcado(QStringLiteral("SubTotalizar ICMS"));
        if (const LinhaLayout *l = FLinhaLayout(d.layout, QStringLiteral("SubTotalizar ICMS")))
            m_colunaSubtotal = l->coluna;
        m_linhasItens = tamanho(QStringLiteral("Qtd. De Itens"), 0) - d.linhasObservacao;
        m_descNota = d.descontoVlr;
        m_varios = d.variosPedidos;
        if (m_varios)
            m_valorUnitLiquido = m_totalItemLiquido = m_subtotaliza = false;
    }

    void executa()
    {
        bool primeira = true;
        for (const NotaImpressao &nota : d.notas) {
            m_nota = &nota;
            m_nfsaidc = FonteDados({nota.nfsaidc});
            m_paginas = FNumeroPaginasNF(nota, m_notaUnica);
            if (m_varios) {
                m_descNota = num(nota.nfsaidc, u"DESCONTOVLR");
                if (primeira)
                    m_numeroInicial = col(nota.nfsaidc, u"NUMNF").trimmed();
            }
            for (m_pagina = 1; m_pagina <= m_paginas; ++m_pagina) {
                paginaDaNota(primeira);
            }
            primeira = false;
        }
    }

private:
    int tamanho(const QString &nome, int padrao) const
    {
        const LinhaLayout *l = FLinhaLayout(d.layout, nome);
        return l ? l->tamanho : padrao;
    }

    void quebras(int n)
    {
        for (int i = 0; i < n; ++i)
            s.escreve(QString(), 0, true);
    }

    void paginaDaNota(bool primeira)
    {
        m_ordem = tamanho(QStringLiteral("Ordem de Impressão"), -1);
        m_itensPagina.clear();
        for (const ItemImpressao &i : m_nota->itens) {
            if (m_excluiServicos && i.servico())
                continue;
            if (m_notaUnica && int(FNumeroColuna(i.item, u"PAGINA").parteInteira()) != m_pagina)
                continue;
            m_itensPagina.push_back(&i);
        }
        ordena(m_itensPagina, m_ordem, m_subtotaliza);
        std::vector<db::Linha> linhasItens;
        for (const ItemImpressao *i : m_itensPagina)
            linhasItens.push_back(i->item);
        m_nfsaidi = FonteDados(linhasItens);
        m_produto = FonteDados(m_itensPagina.empty() || !m_itensPagina.front()->produto
                                   ? std::vector<db::Linha>{}
                                   : std::vector<db::Linha>{*m_itensPagina.front()->produto});
        if (!m_itensPagina.empty())
            m_chaveIcms = chaveIcms(*m_itensPagina.front());
        m_extensoNota.limpa();
        ValorExtenso(m_extensoNota, num(m_nota->nfsaidc, u"TOTALNF"), tamanho(QStringLiteral("Extenso 1"), 0),
                     m_varios);
        m_comParcelas = primeira || d.geraReceberPorNota;
        if (m_comParcelas) {
            OpcoesMatrizDocuRec o;
            o.dataMovimento = d.dataMovimento;
            o.descontoFinanceiro = d.descRec;
            o.descFinancNF = d.descFinancNF;
            if (d.geraReceberPorNota)
                o.numNfFiltro = shell::FZeroEsquerda(col(m_nota->nfsaidc, u"NUMNF"), 8);
            o.parcelasAvulsas = d.parcelasAvulsas;
            o.semReceber = d.vencimentosSemReceber;
            MatrizDocuRec(m_parcelas, d.titulos, o);
            m_extensoDup.limpa();
            const QString primeiraParcela = m_parcelas.celula(1, 3);
            if (!primeiraParcela.isEmpty())
                ValorExtenso(m_extensoDup, FNumeroDoTexto(primeiraParcela).value_or(Decimal()),
                             tamanho(QStringLiteral("Extenso 1 Dup"), 0));
        }
        if (m_pagina == 1)
            m_somaVenda = Decimal();
        caminhaCabecalho();
        quebras(m_linhasEntre);
    }

    static void ordena(std::vector<const ItemImpressao *> &v, int ordem, bool subtotaliza)
    {
        const auto codigo = [](const ItemImpressao *i) { return col(i->item, u"CODPROD"); };
        const auto descricao = [](const ItemImpressao *i) { return textoProduto(*i, u"DESCRICAO"); };
        std::stable_sort(v.begin(), v.end(), [&](const ItemImpressao *a, const ItemImpressao *b) {
            if (subtotaliza && ordem >= 0 && ordem <= 2) {
                const QString ta = col(a->item, u"CODTRIBUT"), tb = col(b->item, u"CODTRIBUT");
                if (ta != tb)
                    return ta < tb;
                const Decimal aa = num(a->item, u"ALIQICM"), ab = num(b->item, u"ALIQICM");
                if (aa != ab)
                    return aa < ab;
            }
            if (ordem == 1)
                return codigo(a) < codigo(b);
            if (ordem == 2)
                return descricao(a) < descricao(b);
            return false;
        });
    }

    void caminhaCabecalho()
    {
        const std::vector<LinhaLayout> &l = d.layout;
        std::size_t i = 0;
        while (i < l.size() && FMarcada(l[i].selecionadoImpresso) && !FMarcada(l[i].fixo)) {
            m_linha = &l[i];
            if (FMarcada(l[i].dadoProduto)) {
                i = areaItens(i);
                continue;
            }
            if (l[i].tipo.trimmed() == QLatin1String("A")) {
                campoArquivo(l[i]);
            } else {
                if (l[i].nome != QStringLiteral("Serviços"))
                    quebras(l[i].linha);
                if (m_varios)
                    campoVarios(l[i]);
                else
                    campoMemoria(l[i]);
            }
            ++i;
        }
    }

    void escreveCampo(const QString &texto, int coluna)
    {
        s.escreve(FAsteriscosSeNaoUltimaPagina(*m_linha, texto, m_pagina, m_paginas), coluna, false);
    }

    FonteDados *fonte(const QString &nome)
    {
        if (m_varios && consultaEmMinusculas(nome))
            return nullptr;
        return m_fontes.fonte(nome);
    }

    [[noreturn]] void semTabela(const LinhaLayout &r, const QString &tabela, bool chave) const
    {
        if (m_varios)
            throw shell::ErroNegocio(FMsgTabelaNaoEncontrada(r.nome, tabela));
        throw shell::ErroNegocio(
            chave ? QStringLiteral("Campo %1:\rTabela-chave %2 não encontrada!").arg(r.nome, tabela)
                  : QStringLiteral("Campo %1:\rTabela %2 não encontrada!").arg(r.nome, tabela));
    }

    void campoArquivo(const LinhaLayout &r)
    {
        FonteDados *f = fonte(r.tabela);
        if (!f)
            semTabela(r, r.tabela, false);
        FonteDados *chave = nullptr;
        const bool comChave = !r.tabelaChave.trimmed().isEmpty();
        if (comChave) {
            chave = fonte(r.tabelaChave);
            if (!chave)
                semTabela(r, r.tabelaChave, true);
        }
        QString texto;
        bool imprime = true;
        if (comChave) {
            const db::Linha *k = chave->atual();
            const QString valorChave =
                k ? FTextoValor(FValorCampo(*k, r.campoChave.trimmed(), r.tabelaChave)).trimmed() : QString();
            if (valorChave.isEmpty()) {
                imprime = false;
            } else {
                QString campoFonte = r.campoChave.trimmed();
                const QString tc = r.tabelaChave.trimmed().toUpper(), cc = campoFonte.toUpper();
                if (tc == QLatin1String("ORCCABE") && cc == QLatin1String("CODPRAZO2"))
                    campoFonte = QStringLiteral("CODPRAZO");
                else if (r.tabela.trimmed().toUpper() == QLatin1String("TRANSPNF") &&
                         tc == QLatin1String("NFSAIDC") && cc == QLatin1String("CODTRANSPT"))
                    campoFonte = QStringLiteral("CODTRANSP");
                imprime = f->localiza(campoFonte, valorChave);
            }
            // The several orders' form prints the row where the dataset stood when the key finds none.
            if (m_varios)
                imprime = true;
        }
        if (imprime) {
            if (const db::Linha *a = f->atual()) {
                const db::Valor &v = FValorCampo(*a, r.campo.trimmed(), r.tabela);
                texto = r.decimais != 0
                            ? FRenderizaNumero(CasasDecimais(r.decimais), FNumeroValor(v), r.tamanho)
                            : FCortaTamanho(FTextoValor(v), r.tamanho);
            }
        }
        quebras(r.linha);
        // A key that names no row, or an empty key, leaves the field out.
        if (imprime)
            escreveCampo(texto, r.coluna);
    }

    QString cidade(const QString &codCidade) const
    {
        const auto t = d.tabelas.find(QStringLiteral("CIDADES"));
        if (t != d.tabelas.end())
            for (const db::Linha &c : t->second)
                if (col(c, u"CODCIDADE").trimmed() == codCidade.trimmed() && !codCidade.trimmed().isEmpty())
                    return col(c, u"CIDADE");
        return QStringLiteral("???????");
    }

    const db::Linha *linhaDe(const QString &tabela, const char16_t *campo, const QString &valor) const
    {
        const auto t = d.tabelas.find(tabela);
        if (t == d.tabelas.end() || valor.trimmed().isEmpty())
            return nullptr;
        for (const db::Linha &c : t->second)
            if (FTextoColuna(c, campo).trimmed() == valor.trimmed())
                return &c;
        return nullptr;
    }

    const db::Linha *primeiraDe(const QString &tabela) const
    {
        const auto t = d.tabelas.find(tabela);
        return t == d.tabelas.end() || t->second.empty() ? nullptr : &t->second.front();
    }

    QString tpOperacao() const
    {
        const db::Linha *o = primeiraDe(QStringLiteral("CDOPERC"));
        return o ? col(*o, u"TPOPERACAO").trimmed() : QString();
    }

    Decimal valorProdutos() const
    {
        const db::Linha &c = m_nota->nfsaidc;
        Decimal v = num(c, u"TOTALNF") - num(c, u"TOTALIPI") - num(c, u"SEGURO") - num(c, u"OUTRASDESPESAS");
        if (d.calculaBaseIcmsImportacao)
            v -= num(c, u"TOTALICM");
        if (d.usaIcmLucro)
            v -= num(c, u"TOTALICMLUCRO");
        const QString tf = col(c, u"TIPOFRETE").trimmed();
        if (tf == QLatin1String("2") || tf == QLatin1String("3"))
            v -= num(c, u"FRETE");
        if (d.subsTribSaida && num(c, u"TOTALICMSSUBSTRIB") > Decimal())
            v -= num(c, u"TOTALICMSSUBSTRIB");
        return v;
    }

    void campoMemoria(const LinhaLayout &r)
    {
        const QString &nome = r.nome;
        const QString maiusc = FNomeComparado(nome);
        const QString mascara = CasasDecimais(r.decimais);
        const db::Linha &nf = m_nota->nfsaidc;
        const QString numero = shell::FZeroEsquerda(col(nf, u"NUMNF"), 8);
        const QString tp = tpOperacao();
        const QString codPrazo = col(nf, u"CODPRAZO").trimmed();
        const db::Linha *prazo = linhaDe(QStringLiteral("CONDPAG"), u"CODPRAZO", codPrazo);
        const db::Linha *cliente = primeiraDe(QStringLiteral("CLIENTE"));
        const auto total = [&](const Decimal &v) {
            escreveCampo(FRenderizaNumero(mascara, v, r.tamanho), r.coluna);
        };
        const auto direto = [&](const QString &t) { s.escreve(t, r.coluna, false); };

        if (maiusc == QLatin1String("SEQUENCIA DA NOTA")) {
            direto(QStringLiteral("%1/%2").arg(m_pagina).arg(m_paginas));
        } else if (nome == QLatin1String("Numero Nota Fiscal") ||
                   nome == QLatin1String("Numero Nota Fiscal 2")) {
            direto(numero);
        } else if (nome == QLatin1String("Frete Pago") || nome == QLatin1String("Frete A Pagar") ||
                   nome == QStringLiteral("Frete Autônomo")) {
            const QString tipo = nome == QLatin1String("Frete Pago")      ? QStringLiteral("1")
                                 : nome == QLatin1String("Frete A Pagar") ? QStringLiteral("2")
                                                                          : QStringLiteral("3");
            if (col(nf, u"TIPOFRETE").trimmed() == tipo)
                escreveCampo(shell::FFormataNumero(mascara, num(nf, u"FRETE")), r.coluna);
        } else if (maiusc == QLatin1String("X DA SAIDA")) {
            static const QStringList saidas = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                               QStringLiteral("4"), QStringLiteral("B"), QStringLiteral("C")};
            direto(saidas.contains(tp) ? QStringLiteral("X") : QStringLiteral(" "));
        } else if (maiusc == QLatin1String("X DA ENTRADA")) {
            direto(tp == QLatin1String("A") || tp == QLatin1String("D") ? QStringLiteral("X")
                                                                        : QStringLiteral(" "));
        } else if (maiusc == QLatin1String("X DE SERVICO")) {
            direto(num(nf, u"TOTALISS") > Decimal() ? QStringLiteral("X") : QStringLiteral(" "));
        } else if (maiusc.left(18) == QLatin1String("PRAZO DE PAGAMENTO")) {
            if (!codPrazo.isEmpty())
                escreveCampo(prazo ? col(*prazo, u"DESCRICAO") : QStringLiteral("?????????????"), r.coluna);
            else
                escreveCampo(r.rotulo.trimmed().isEmpty() ? QStringLiteral("PARCELADO") : r.rotulo.trimmed(),
                             r.coluna);
        } else if (nome == QStringLiteral("Serviços")) {
            PImprimeServicos(s, d, *m_nota, r.linha, r.coluna, r.tamanho, m_pagina, m_paginas, m_notaUnica,
                             m_ordem, m_totalServicos);
        } else if (nome == QLatin1String("Data do Movimento")) {
            escreveCampo(d.dataMovimento.toString(QStringLiteral("dd/MM/yyyy")), r.coluna);
        } else if (maiusc == QLatin1String("CIDADE DE ENTREGA")) {
            escreveCampo(cidade(cliente ? col(*cliente, u"CODCIDADEENT") : QString()), r.coluna);
        } else if (maiusc == QLatin1String("CIDADE COBRANCA")) {
            escreveCampo(cidade(cliente ? col(*cliente, u"CODCIDADECOB") : QString()), r.coluna);
        } else if (maiusc == QLatin1String("CGC/CPF FORMATADO")) {
            const bool fisica = cliente && col(*cliente, u"PESSOA_FJ").trimmed() == QLatin1String("F");
            escreveCampo(
                FAplicaMascara(fisica ? QStringLiteral("999.999.999-99;1;_")
                                      : QStringLiteral("99.999.999/9999-99;1;_"),
                               cliente ? shell::FSomenteNumeros(col(*cliente, u"CGCCPF")) : QString()),
                r.coluna);
        } else if (nome.left(9) == QLatin1String("Extenso 1") || nome.left(9) == QLatin1String("Extenso 2") ||
                   nome.left(9) == QLatin1String("Extenso 3")) {
            static const QStringList duplicata = {QStringLiteral("Extenso 1 Dup"),
                                                  QStringLiteral("Extenso 2 Dup"),
                                                  QStringLiteral("Extenso 3 Dup")};
            const int n = nome.at(8).digitValue();
            const bool dup = duplicata.contains(nome);
            const QString linha = (dup ? m_extensoDup : m_extensoNota).celula(n, 0);
            escreveCampo(FPreencheExtenso(linha, r.tamanho), r.coluna);
        } else if (const int n = indiceParcela(nome, QStringLiteral("Numero Duplicata"),
                                               QStringLiteral("Numero Duplicata 1 2"));
                   n > 0) {
            if (m_comParcelas)
                escreveCampo(m_parcelas.celula(n, 1), r.coluna);
        } else if (const int n =
                       indiceParcela(nome, QStringLiteral("Vencimento"), QStringLiteral("Vencimento 1 2"));
                   n > 0) {
            if (m_comParcelas) {
                const QString desc = prazo ? col(*prazo, u"DESCPRIVENC").trimmed() : QString();
                escreveCampo(n == 1 && !desc.isEmpty() ? desc : m_parcelas.celula(n, 2), r.coluna);
            }
        } else if (const int n = indiceParcela(nome, QStringLiteral("Valor"), QStringLiteral("Valor 1 2"));
                   n > 0) {
            if (m_comParcelas)
                escreveCampo(shell::FEspacosEsquerda(r.tamanho, m_parcelas.celula(n, 3)), r.coluna);
        } else if (maiusc == QLatin1String("PRAZO TRATANDO VAZIO")) {
            const QString t = prazo ? col(*prazo, u"DESCRICAO") : QString();
            escreveCampo(r.tamanho > 0 ? t.left(r.tamanho) : t, r.coluna);
        } else if (maiusc == QLatin1String("VALOR TOTAL NOTA")) {
            if (d.varianteFormularioTotalNota && !d.notaComplemento) {
                QString m = QStringLiteral("##0.");
                if (r.decimais > 0)
                    m += QString(r.decimais, QLatin1Char('0'));
                direto(FRenderizaNumero(m, num(nf, u"TOTALNF"), r.tamanho));
            }
        } else if (nome == QLatin1String("Valor dos Produtos") ||
                   nome == QLatin1String("Valor Produtos+Desc")) {
            if (!d.notaComplemento) {
                Decimal v = valorProdutos();
                if (nome == QLatin1String("Valor Produtos+Desc")) {
                    v += m_ultimosDescontos;
                    m_ultimosDescontos = Decimal();
                }
                total(v);
            }
        } else if (maiusc == QLatin1String("TOTAL DESC SERVICO")) {
            total(soma(true, false, [](const ItemImpressao &i) {
                return num(i.item, u"QUANTIDADE") * num(i.item, u"DESCONTOVLR");
            }));
        } else if (maiusc == QLatin1String("TOTAL VLR SERVICO")) {
            total(soma(true, false, [](const ItemImpressao &i) { return num(i.item, u"TOTALRATEADO"); }));
        } else if (maiusc == QLatin1String("TOTAL DESC VENDA")) {
            const Decimal perc = num(nf, u"DESCONTOPERC");
            total(soma(false, false, [&](const ItemImpressao &i) {
                return num(i.item, u"QUANTIDADE") * num(i.item, u"DESCONTOVLR") +
                       num(i.item, u"TOTALRATEADO") * perc / Decimal(100) + num(i.item, u"DESCRATEADO");
            }));
        } else if (maiusc == QLatin1String("TOTAL VLR VENDA")) {
            const Decimal daPagina = shell::FArredonda(
                2, soma(false, true, [](const ItemImpressao &i) { return num(i.item, u"TOTALRATEADO"); }));
            m_somaVenda += daPagina;
            const bool acumulado =
                FMarcada(r.asteriscosSeNaoUltPagina) && m_notaUnica && m_pagina == m_paginas;
            total(acumulado ? m_somaVenda : daPagina);
        } else if (maiusc == QLatin1String("TOTAL QUANTIDADE")) {
            total(
                soma(std::nullopt, false, [](const ItemImpressao &i) { return num(i.item, u"QUANTIDADE"); }));
        } else if (maiusc == QLatin1String("TOTAL PESO")) {
            total(soma(std::nullopt, false, [](const ItemImpressao &i) {
                return num(i.item, u"QUANTIDADE") *
                       (i.produto ? FNumeroColuna(*i.produto, u"PESO") : Decimal());
            }));
        } else if (nome.startsWith(QLatin1String("Linha Adicional "))) {
            bool ok = false;
            const int n = nome.mid(16).toInt(&ok);
            if (ok && n >= 1 && n <= 100 && n <= d.linhasAdicionais.size())
                escreveCampo(d.linhasAdicionais.at(n - 1), r.coluna);
        } else if (maiusc.left(10) == QLatin1String("CAMPOLIVRE")) {
            escreveCampo(r.rotulo.trimmed(), r.coluna);
        }
    }

    // "Valor 1" or "Valor 1 2", "Valor 2".."Valor 10": the instalment; 0 for another name.
    static int indiceParcela(const QString &nome, const QString &prefixo, const QString &outroNome1)
    {
        if (nome == outroNome1)
            return 1;
        for (int n = 1; n <= 10; ++n)
            if (nome == prefixo + QStringLiteral(" %1").arg(n))
                return n;
        return 0;
    }

    // A sum over the invoice's items (services only, goods only or all), or those of the page.
    template <typename F> Decimal soma(std::optional<bool> servicos, bool daPagina, F valor) const
    {
        Decimal t;
        for (const ItemImpressao &i : m_nota->itens) {
            if (servicos && i.servico() != *servicos)
                continue;
            if (daPagina && m_notaUnica && int(FNumeroColuna(i.item, u"PAGINA").parteInteira()) != m_pagina)
                continue;
            t += valor(i);
        }
        return t;
    }

    // --- The item area ---

    struct Coluna
    {
        const LinhaLayout *linha;
    };

    void descarregaPendente(int coluna)
    {
        if (!m_pendentes.isEmpty() && m_colunaPendente >= 0 && m_podePendente && coluna >= m_colunaPendente) {
            s.escreve(m_pendentes.takeFirst(), m_colunaPendente, false);
            m_podePendente = false;
            m_linhaItemAberta = true;
        }
    }

    // The item's rows for its columns: its invoice row, its product, no description line pending.
    void abreItem(std::size_t k, const ItemImpressao &item)
    {
        m_nfsaidi.posiciona(int(k));
        m_produto =
            FonteDados(item.produto ? std::vector<db::Linha>{*item.produto} : std::vector<db::Linha>{});
        m_pendentes.clear();
        m_colunaPendente = -1;
        m_podePendente = true;
    }

    // The description lines the item's columns left go on lines of their own, each an extra line.
    void linhasPendentes(int &extras)
    {
        while (!m_pendentes.isEmpty()) {
            descarregaPendente(1000);
            s.escreve(QString(), 0, true);
            ++extras;
            m_podePendente = true;
        }
    }

    void escreveColunaItem(const QString &texto, int coluna, bool ultima)
    {
        descarregaPendente(coluna);
        s.escreve(texto, coluna, false);
        m_linhaItemAberta = true;
        if (ultima) {
            descarregaPendente(1000);
            fimLinhaItem();
        }
    }

    // Any line an item column ends: the next line may take a pending description line again.
    void fimLinhaItem(const QString &texto = {}, int coluna = 0)
    {
        s.escreve(texto, coluna, true);
        m_podePendente = true;
        m_linhaItemAberta = false;
    }

    std::size_t areaItens(std::size_t inicio)
    {
        const std::vector<LinhaLayout> &l = d.layout;
        quebras(l[inicio].linha);
        std::vector<const LinhaLayout *> colunas;
        std::size_t i = inicio;
        while (i < l.size() && FMarcada(l[i].dadoProduto) && FMarcada(l[i].selecionadoImpresso)) {
            // The several orders' form keeps 11 item columns; further item rows are passed over.
            if (m_varios && colunas.size() >= 11) {
                ++i;
                continue;
            }
            colunas.push_back(&l[i]);
            if (l[i].nome == QStringLiteral("Número de Séries"))
                m_rotuloSeries = l[i].rotulo;
            ++i;
        }
        if (m_varios) {
            itensVarios(colunas);
            return i;
        }
        int extras = 0, impressos = 0;
        for (std::size_t k = 0; k < m_itensPagina.size(); ++k) {
            const ItemImpressao &item = *m_itensPagina[k];
            abreItem(k, item);
            for (std::size_t c = 0; c < colunas.size(); ++c)
                colunaItem(*colunas[c], item, c + 1 == colunas.size(), extras);
            linhasPendentes(extras);
            const Decimal q = num(item.item, u"QUANTIDADE"), p = num(item.item, u"PRECOUNIT"),
                          dv = num(item.item, u"DESCONTOVLR");
            m_descNota += d.descontoPerc / Decimal(100) * q * (p - dv);
            ++impressos;
            if (m_subtotaliza) {
                const bool haProximo = k + 1 < m_itensPagina.size();
                const QString chave = haProximo ? chaveIcms(*m_itensPagina[k + 1]) : m_chaveIcms;
                if ((haProximo && chave != m_chaveIcms) || (!haProximo && m_pagina == m_paginas)) {
                    escreveColunaItem(QStringLiteral("SUB TOTAL"), m_colunaSubtotal, false);
                    s.escreve(shell::FEspacosEsquerda(
                                  m_tamanhoSubtotal,
                                  shell::FFormataNumero(m_mascaraSubtotal, m_subtotal).trimmed()),
                              m_colunaItemSubtotal, true);
                    m_chaveIcms = chave;
                    m_subtotal = Decimal();
                }
            }
        }
        fimAreaItens(impressos, extras);
        return i;
    }

    void linhaDesconto(bool soComColuna)
    {
        const Decimal soma = m_descNota + m_descItens;
        if (m_descNota > Decimal() || m_descItens > Decimal()) {
            const LinhaLayout *l = FLinhaLayout(d.layout, QStringLiteral("Desconto % Total"));
            const int coluna = l ? l->coluna : 0;
            if (coluna >= 1) {
                if (m_descNota > Decimal() && m_descItens > Decimal())
                    s.escreve(QStringLiteral("DESCONTOS: ") +
                                  shell::FFormataNumero(kMascaraValor, m_descNota).trimmed() +
                                  QStringLiteral(" + ") +
                                  shell::FFormataNumero(kMascaraValor, m_descItens).trimmed(),
                              coluna, false);
                else
                    s.escreve(QStringLiteral("DESCONTO: ") + shell::FFormataNumero(kMascaraValor, soma),
                              coluna, false);
            } else if (!soComColuna) {
                s.escreve(QString(), 0, false);
            }
            m_ultimosDescontos = soma;
        }
        m_descNota = Decimal();
        m_descItens = Decimal();
    }

    void observacao()
    {
        if (d.textoObservacao.trimmed().isEmpty())
            return;
        QString t = d.textoObservacao;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QStringList linhas = t.split(QLatin1Char('\n'));
        for (int i = 0; i < linhas.size(); ++i)
            s.escreve(linhas[i], i == 0 ? d.colunaObservacao : 0, true);
    }

    void fimAreaItens(int impressos, int extras)
    {
        const bool cheia = impressos >= m_linhasItens;
        if (!cheia) {
            linhaDesconto(false);
            quebras(std::max(0, m_linhasItens - impressos - extras));
            if (d.varianteFormularioTotalNota)
                quebras(12);
            observacao();
        } else {
            if (d.varianteFormularioTotalNota)
                quebras(12);
            observacao();
            if (!(m_notaUnica && m_pagina != m_paginas))
                linhaDesconto(true);
        }
    }

    void colunaItem(const LinhaLayout &c, const ItemImpressao &item, bool ultima, int &extras)
    {
        const QString nome = c.nome;
        const QString maiusc = FNomeComparado(nome);
        const QString mascara = c.decimais == 0 ? QString() : CasasDecimais(c.decimais);
        const Decimal q = num(item.item, u"QUANTIDADE"), p = num(item.item, u"PRECOUNIT"),
                      dv = num(item.item, u"DESCONTOVLR");
        const QString codProd = col(item.item, u"CODPROD").trimmed();
        const bool digitado = codProd.startsWith(QLatin1Char('S')) || codProd.startsWith(QLatin1Char('P'));
        const auto escrito = [&](const QString &t) { escreveColunaItem(t, c.coluna, ultima); };
        const auto semFim = [&](const QString &t) { escreveColunaItem(t, c.coluna, false); };
        const auto cortado = [&](const QString &t) { return c.tamanho > 0 ? t.left(c.tamanho) : t; };

        if (c.tipo.trimmed() == QLatin1String("A")) {
            escrito(campoArquivoItem(c));
        } else if (nome == QLatin1String("Valor Total") || nome == QLatin1String("Total Item")) {
            Decimal v;
            if (m_totalItemLiquido) {
                v = q * (p - dv);
            } else {
                v = q * p;
                m_descItens += q * dv;
            }
            escrito(FRenderizaNumero(mascara, v, c.tamanho));
            m_mascaraSubtotal = mascara;
            m_tamanhoSubtotal = c.tamanho;
            m_colunaItemSubtotal = c.coluna;
            m_subtotal += shell::FArredonda(std::max(c.decimais, 0), v);
        } else if (nome == QLatin1String("Total Desconto Item")) {
            escrito(FRenderizaNumero(mascara, q * dv, c.tamanho));
        } else if (nome == QLatin1String("Desconto Valor -> %")) {
            const Decimal perc = p.zero() ? Decimal() : dv.dividido(p, 6) * Decimal(100);
            escrito(FRenderizaNumero(mascara, perc, c.tamanho));
        } else if (nome == QStringLiteral("Descrição Avulsa 1")) {
            if (digitado) {
                if (item.prdNCad)
                    escrito(cortado(item.prdNCad->linha1));
            } else {
                escrito(cortado(textoProduto(item, u"DESCRICAO")));
            }
        } else if (nome == QStringLiteral("Descrição Avulsa 2") ||
                   nome == QStringLiteral("Descrição Avulsa 3")) {
            const bool dois = nome.endsWith(QLatin1Char('2'));
            if (dois)
                escreveColunaItem(QString(), c.coluna, true);
            const QString t =
                digitado && item.prdNCad ? (dois ? item.prdNCad->linha2 : item.prdNCad->linha3) : QString();
            if (!t.isEmpty()) {
                ++extras;
                fimLinhaItem(cortado(t), c.coluna);
            }
        } else if (maiusc == QLatin1String("DESCRICAO AVULSA")) {
            const QStringList linhas =
                FQuebraTexto(FTextoDescricaoItem(item.prdNCad, textoProduto(item, u"DESCRICAO")),
                             c.tamanho > 0 ? c.tamanho : 40);
            m_pendentes = linhas.mid(1);
            m_colunaPendente = c.coluna;
            s.escreve(linhas.value(0), c.coluna, false);
            m_podePendente = false;
            if (ultima)
                fimLinhaItem();
        } else if (maiusc == QLatin1String("DESCRICAO ALTERADA")) {
            s.escreve(textoProduto(item, u"DESCRICAO"), c.coluna, false);
        } else if (maiusc == QLatin1String("REFERENCIA ALTERADA")) {
            s.escreve(textoProduto(item, u"REFERENCIA"), c.coluna, false);
        } else if (nome == QLatin1String("Valor Unitario")) {
            escrito(FRenderizaNumero(CasasDecimais(c.decimais), m_valorUnitLiquido ? p - dv : p, c.tamanho));
        } else if (nome == QStringLiteral("Embalagem Várias Un")) {
            const bool outra =
                col(item.item, u"UNIDADESAIDA").trimmed() != textoProduto(item, u"UNIDADESAIDA").trimmed();
            escrito(cortado(outra ? item.descricaoUnidade.trimmed() : textoProduto(item, u"EMBALAGEM")));
        } else if (nome == QLatin1String("Lote Simples") || nome == QLatin1String("Lote Simples/Quant.")) {
            const QString t =
                nome == QLatin1String("Lote Simples") ? item.lotesSimples : item.lotesQuantidade;
            if (t.isEmpty()) {
                escrito(QString());
            } else {
                for (int k = 0; k < c.linha; ++k) {
                    fimLinhaItem();
                    ++extras;
                }
                escrito(t.left(136));
            }
        } else if (nome == QStringLiteral("Número de Lote")) {
            for (int k = 0; k < item.linhasLotes.size(); ++k) {
                ++extras;
                if (k == 0)
                    s.escreve(QStringLiteral("Lotes.: "), c.coluna, false);
                fimLinhaItem(item.linhasLotes[k], c.coluna + 8);
            }
        } else if (nome == QStringLiteral("Número de Séries")) {
            if (item.series.isEmpty()) {
                fimLinhaItem();
            } else {
                const QString t =
                    (m_rotuloSeries.trimmed().isEmpty() ? kPrefixoSeries
                                                        : m_rotuloSeries.trimmed() + QStringLiteral(" -> ")) +
                    item.series;
                quebras(c.linha);
                const int largura = c.tamanho > 0 ? c.tamanho : kCaracteresLinhaSeries;
                for (int k = 0; k < t.size(); k += largura) {
                    fimLinhaItem(t.mid(k, largura), c.coluna);
                    ++extras;
                }
            }
        } else if (maiusc == QLatin1String("PERMUTA")) {
            m_ultimaPermuta = item.permuta;
            if (!item.permuta.isEmpty()) {
                ++extras;
                fimLinhaItem(QStringLiteral("Permuta..: ") + item.permuta, c.coluna);
            }
        } else if (maiusc == QLatin1String("TOTAL PERMUTA")) {
            quebras(c.linha);
            if (!m_ultimaPermuta.isEmpty()) {
                ++extras;
                semFim(QStringLiteral("TOTAL PERMUTA: ") +
                       shell::formataMascara(QStringLiteral("###,###,###0.00"), item.valorPermuta));
            }
        } else if (maiusc == QLatin1String("GRADE")) {
            quebras(c.linha);
            semFim(item.grade);
        } else if (nome == QStringLiteral("Código Especial")) {
            const QString t = (d.usaSusNF ? textoProduto(item, u"REFERENCIA") : codProd).trimmed();
            semFim(c.tamanho > 0 ? t.leftJustified(c.tamanho, QLatin1Char(' '), true) : t);
        } else if (nome == QLatin1String("Codigo Especifico Pr") ||
                   nome == QLatin1String("Descricao Especifica")) {
            // The client's own code and description of the product, else the product's; a
            // station delivering later prints the product's group instead of its description.
            const bool codigo = nome.startsWith(QLatin1String("Codigo"));
            if (!codigo && d.controleEntregaFutura) {
                semFim(item.textoGrupo);
            } else {
                QString t = codigo ? (item.referenciaCliente.isEmpty() ? codProd : item.referenciaCliente)
                                   : (item.descricaoCliente.isEmpty() ? textoProduto(item, u"DESCRICAO")
                                                                      : item.descricaoCliente);
                t = cortado(t).trimmed();
                semFim(c.tamanho > 0 ? t.leftJustified(c.tamanho, QLatin1Char(' '), true) : t);
            }
        } else if (maiusc == QLatin1String("ANVISA")) {
            if (d.usaAnvisa) {
                QString t;
                for (const char16_t *campo :
                     {u"CAMPOLIVRE4", u"CAMPOLIVRE3", u"CAMPOLIVRE2", u"CAMPOLIVRE1"}) {
                    const QString v = textoProduto(item, campo).trimmed();
                    if (v.isEmpty())
                        continue;
                    t += (t.isEmpty() ? QString() : QStringLiteral(" - ")) + v;
                }
                t = cortado(t);
                for (int k = 0; k < c.linha; ++k) {
                    fimLinhaItem();
                    ++extras;
                }
                if (!t.isEmpty())
                    fimLinhaItem(t, c.coluna);
                else
                    s.escreve(QString(), c.coluna, false);
            }
        }
    }

    // --- The invoice of several orders ---

    void linhaTotalDesconto()
    {
        const LinhaLayout *l = FLinhaLayout(d.layout, QStringLiteral("Desconto % Total"));
        if (l && l->coluna > 0)
            s.escreve(QStringLiteral("TOTAL DESCONTO: ") + shell::FFormataNumero(kMascaraValor, m_descNota),
                      l->coluna, false);
    }

    void itensVarios(const std::vector<const LinhaLayout *> &colunas)
    {
        if (m_linhasItens < 1)
            throw shell::ErroNegocio(
                QStringLiteral("A observação ocupa todas as linhas de \"Qtd. De Itens\" da tabulação: não "
                               "sobra linha para os itens da nota."));
        const Decimal percentual = num(m_nota->nfsaidc, u"DESCONTOPERC");
        int extras = 0;
        bool acabou = false;
        std::size_t k = 0;
        for (int n = 1; n <= m_linhasItens; ++n) {
            if (k >= m_itensPagina.size()) {
                if (m_descNota > Decimal())
                    linhaTotalDesconto();
                quebras(m_linhasItens - n - extras + 1);
                m_descNota = Decimal();
                acabou = true;
                break;
            }
            const ItemImpressao &item = *m_itensPagina[k];
            abreItem(k, item);
            m_linhaItemAberta = false;
            for (std::size_t c = 0; c < colunas.size(); ++c)
                colunaVarios(*colunas[c], item, c + 1 == colunas.size(), extras);
            linhasPendentes(extras);
            const Decimal q = num(item.item, u"QUANTIDADE"), p = num(item.item, u"PRECOUNIT"),
                          dv = num(item.item, u"DESCONTOVLR"), ipi = num(item.item, u"ALIQIPI");
            m_descNota += percentual / Decimal(100) * q * (p - dv) * (Decimal(1) + ipi / Decimal(100));
            ++k;
        }
        // A full area of the run's first invoice leaves the observation to a later one.
        bool imprimeObservacao = false;
        if (!acabou && col(m_nota->nfsaidc, u"NUMNF").trimmed() == m_numeroInicial) {
            if (m_descNota > Decimal() && !m_notaUnica)
                linhaTotalDesconto();
        } else {
            imprimeObservacao = !m_observacaoImpressa && !d.textoObservacao.isEmpty();
        }
        if (imprimeObservacao) {
            observacao();
            m_observacaoImpressa = true;
        } else {
            // The observation's lines are part of every form's item area: left blank where it is not
            // printed, so the forms after it keep their length on the continuous paper.
            quebras(d.linhasObservacao);
        }
    }

    // A value of an item column: through the mask, or as the number is, blanks in front up to Tamanho.
    static QString valorItem(const QString &mascara, const Decimal &v, int tamanho)
    {
        if (!mascara.isEmpty())
            return FRenderizaNumero(mascara, v, tamanho);
        const QString t = FTextoValor(db::Valor(v));
        if (tamanho >= 1 && t.size() > tamanho)
            return FMarcaEstouro(tamanho);
        return tamanho >= 1 ? shell::FEspacosEsquerda(tamanho, t) : t;
    }

    // An extra line's text of the item (serials, exchanges), each of its lines on a line of its own.
    void linhasExtras(const QString &texto, const QString &prefixo, int coluna, int &extras)
    {
        // Lines of their own: the item's line, still open, is ended first (it is no extra line).
        if (m_linhaItemAberta) {
            descarregaPendente(1000);
            fimLinhaItem();
        }
        QString t = texto;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QStringList linhas = t.split(QLatin1Char('\n'));
        for (int j = 0; j < linhas.size(); ++j) {
            ++extras;
            const int c = j == 0 ? coluna : 0;
            descarregaPendente(c);
            s.escreve(j == 0 ? prefixo + linhas[j] : linhas[j], c, false);
            descarregaPendente(1000);
            fimLinhaItem();
        }
    }

    void colunaVarios(const LinhaLayout &c, const ItemImpressao &item, bool ultima, int &extras)
    {
        const QString &nome = c.nome;
        const QString maiusc = FNomeComparado(nome);
        const QString mascara = c.decimais == 0 ? QString() : CasasDecimais(c.decimais);
        const Decimal q = num(item.item, u"QUANTIDADE"), p = num(item.item, u"PRECOUNIT"),
                      dv = num(item.item, u"DESCONTOVLR");
        bool terminou = false;
        const auto escrito = [&](const QString &t) {
            escreveColunaItem(t, c.coluna, ultima);
            terminou = ultima;
        };
        if (c.tipo.trimmed() == QLatin1String("A")) {
            escrito(campoArquivoItem(c));
        } else if (nome == QLatin1String("Valor Total")) {
            Decimal v = q * (p - dv);
            if (d.tipoArredondamento == 2)
                v = shell::FTruncaDecimais(2, v);
            escrito(valorItem(mascara, v, c.tamanho));
        } else if (nome == QLatin1String("Valor Unitario")) {
            escrito(valorItem(mascara, p, c.tamanho));
        } else if (nome == QStringLiteral("Descrição Avulsa 1")) {
            const QString t = textoProduto(item, u"DESCRICAO");
            escrito(c.tamanho > 0 ? t.left(c.tamanho) : c.tamanho < 0 ? QString() : t);
        } else if (nome == QStringLiteral("Descrição Avulsa 2")) {
            escreveColunaItem(QString(), 0, true);
            terminou = true;
        } else if (maiusc == QLatin1String("DESCRICAO AVULSA")) {
            QString t = textoProduto(item, u"DESCRICAO");
            while (t.endsWith(QLatin1Char(' ')))
                t.chop(1);
            m_pendentes = shell::FQuebraLinhas(t, c.tamanho).split(QLatin1Char('\n'));
            m_colunaPendente = c.coluna;
            descarregaPendente(c.coluna);
        } else if (nome == QStringLiteral("Número de Séries")) {
            if (!item.series.trimmed().isEmpty()) {
                linhasExtras(item.series, QStringLiteral("No.Serie(s): "), c.coluna, extras);
                terminou = true;
            }
        } else if (maiusc == QLatin1String("PERMUTA")) {
            if (!item.permuta.trimmed().isEmpty()) {
                linhasExtras(item.permuta, QString(), c.coluna, extras);
                terminou = true;
            }
        }
        // A last column that writes nothing still ends the item's line, or the next item would follow
        // on it.
        if (ultima && !terminou) {
            descarregaPendente(1000);
            fimLinhaItem();
        }
    }

    void campoVarios(const LinhaLayout &r)
    {
        const QString &nome = r.nome;
        const QString maiusc = FNomeComparado(nome);
        const db::Linha &nf = m_nota->nfsaidc;
        const QString tp = tpOperacao();
        const auto direto = [&](const QString &t) { s.escreve(t, r.coluna, false); };
        const auto mascarado = [&](const QString &t) { escreveCampo(t, r.coluna); };
        const auto total = [&](const Decimal &v) {
            return FRenderizaNumero(CasasDecimais(r.decimais), v, r.tamanho);
        };
        const auto marca = [&](const QString &tipos) {
            return !tp.isEmpty() && shell::FContem(tp, tipos) ? QStringLiteral("X") : QStringLiteral(" ");
        };
        const db::Linha *cliente = primeiraDe(QStringLiteral("CLIENTE"));
        const auto achou = d.somasPedidos.find(col(nf, u"NUMNF").trimmed());
        const SomasPedidos somas = achou == d.somasPedidos.end() ? SomasPedidos() : achou->second;
        const auto numerado = [&](const QString &prefixo, int de, int ate) {
            for (int n = de; n <= ate; ++n)
                if (nome == prefixo + QStringLiteral(" %1").arg(n))
                    return n;
            return 0;
        };

        if (maiusc == QLatin1String("SEQUENCIA DA NOTA")) {
            direto(QStringLiteral("%1/%2").arg(m_pagina).arg(m_paginas));
        } else if (nome == QLatin1String("Numero Nota Fiscal") ||
                   nome == QLatin1String("Numero Nota Fiscal 2")) {
            direto(col(nf, u"NUMNF"));
        } else if (maiusc == QLatin1String("X DA SAIDA")) {
            direto(marca(QStringLiteral("1234BC")));
        } else if (maiusc == QLatin1String("X DA ENTRADA")) {
            direto(marca(QStringLiteral("A")));
        } else if (maiusc == QLatin1String("X DE SERVICO")) {
            direto(marca(QStringLiteral("1234BC")));
        } else if (nome == QStringLiteral("Serviços")) {
            PImprimeServicos(s, d, *m_nota, r.linha, r.coluna, r.tamanho, m_pagina, m_paginas, m_notaUnica,
                             m_ordem, m_totalServicos);
        } else if (nome == QLatin1String("Data do Movimento") || nome == QLatin1String("Data Emissao")) {
            direto(d.dataMovimento.toString(QStringLiteral("dd/MM/yyyy")));
        } else if (maiusc == QLatin1String("CIDADE DE ENTREGA")) {
            direto(cidade(cliente ? col(*cliente, u"CODCIDADEENT") : QString()));
        } else if (maiusc == QLatin1String("CIDADE COBRANCA")) {
            direto(cidade(cliente ? col(*cliente, u"CODCIDADECOB") : QString()));
        } else if (const int n = numerado(QStringLiteral("Extenso"), 1, 3); n > 0) {
            mascarado(FPreencheExtenso(m_extensoNota.celula(n, 0), r.tamanho));
        } else if (const int n = numerado(QStringLiteral("Numero Duplicata"), 1, 10); n > 0) {
            if (m_comParcelas)
                mascarado(m_parcelas.celula(n, 1));
        } else if (const int n = numerado(QStringLiteral("Vencimento"), 1, 10); n > 0) {
            if (m_comParcelas) {
                const db::Linha *prazo =
                    linhaDe(QStringLiteral("CONDPAG"), u"CODPRAZO", col(nf, u"CODPRAZO").trimmed());
                const QString desc = prazo ? col(*prazo, u"DESCPRIVENC").trimmed() : QString();
                const QString t = n == 1 && !desc.isEmpty() ? desc : m_parcelas.celula(n, 2);
                if (n == 2 || n == 3)
                    direto(t);
                else
                    mascarado(t);
            }
        } else if (const int n = numerado(QStringLiteral("Valor"), 1, 10); n > 0) {
            if (m_comParcelas)
                mascarado(shell::FEspacosEsquerda(r.tamanho, m_parcelas.celula(n, 3)));
        } else if (nome == QLatin1String("Valor dos Produtos") ||
                   nome == QLatin1String("Valor Produtos+Desc")) {
            mascarado(total(valorProdutos()));
        } else if (maiusc == QLatin1String("TOTAL DESC SERVICO")) {
            mascarado(total(somas.descServico));
        } else if (maiusc == QLatin1String("TOTAL VLR SERVICO")) {
            mascarado(total(somas.vlrServico));
        } else if (maiusc == QLatin1String("TOTAL DESC VENDA")) {
            direto(total(somas.descVenda));
        } else if (maiusc == QLatin1String("TOTAL VLR VENDA")) {
            mascarado(total(somas.vlrVenda));
        } else if (const int n = numerado(QStringLiteral("Linha Adicional"), 1, 8); n > 0) {
            mascarado(d.linhasAdicionais.value(n - 1));
            if (n == 8)
                s.escreve(QString(), 0, true);
        } else if (maiusc.left(10) == QLatin1String("CAMPOLIVRE")) {
            mascarado(r.rotulo.trimmed());
        }
    }

    QString campoArquivoItem(const LinhaLayout &c)
    {
        FonteDados *f = fonte(c.tabela);
        if (!f && m_varios)
            semTabela(c, c.tabela, false);
        if (!f)
            throw shell::ErroNegocio(QStringLiteral("Campo ") + c.nome + QStringLiteral(":\rA tabela ") +
                                     c.tabela + QStringLiteral(" não foi localizada!"));
        const bool comChave = !c.tabelaChave.trimmed().isEmpty();
        FonteDados *chave = comChave ? fonte(c.tabelaChave) : nullptr;
        if (comChave && !chave && m_varios)
            semTabela(c, c.tabelaChave, true);
        if (comChave && !chave)
            throw shell::ErroNegocio(QStringLiteral("Campo ") + c.nome +
                                     QStringLiteral(":\rA tabela-chave ") + c.tabelaChave +
                                     QStringLiteral(" não foi localizada!"));
        if (comChave) {
            const db::Linha *k = chave->atual();
            const QString v =
                k ? FTextoValor(FValorCampo(*k, c.campoChave.trimmed(), c.tabelaChave)) : QString();
            if (!f->localiza(c.campoChave.trimmed(), v) && !m_varios)
                return QString();
        }
        const db::Linha *a = f->atual();
        if (!a)
            return QString();
        const db::Valor &v = FValorCampo(*a, c.campo.trimmed(), c.tabela);
        if (c.decimais != 0)
            return FRenderizaNumero(CasasDecimais(c.decimais), FNumeroValor(v), c.tamanho);
        return FCortaTamanho(FTextoValor(v), c.tamanho);
    }

    SaidaTexto &s;
    const DadosImpressaoNota &d;
    std::map<QString, FonteDados> m_tabelas;
    FontesLayout m_fontes;
    FonteDados m_nfsaidc, m_nfsaidi, m_produto;
    const LinhaLayout *m_linha = nullptr;
    const NotaImpressao *m_nota = nullptr;
    int m_pagina = 1, m_paginas = 1, m_ordem = -1;
    int m_linhasEntre = 0, m_linhasItens = 0, m_colunaSubtotal = 0;
    bool m_notaUnica = false, m_valorUnitLiquido = false, m_totalItemLiquido = false,
         m_excluiServicos = false, m_subtotaliza = false, m_comParcelas = false;
    std::vector<const ItemImpressao *> m_itensPagina;
    TMatrizTexto m_extensoNota, m_extensoDup, m_parcelas;
    Decimal m_descNota, m_descItens, m_ultimosDescontos, m_totalServicos, m_somaVenda;
    Decimal m_subtotal;
    QString m_mascaraSubtotal, m_chaveIcms, m_rotuloSeries, m_ultimaPermuta;
    int m_tamanhoSubtotal = 0, m_colunaItemSubtotal = 0;
    QStringList m_pendentes;
    int m_colunaPendente = -1;
    bool m_podePendente = true;
    bool m_varios = false, m_observacaoImpressa = false, m_linhaItemAberta = false;
    QString m_numeroInicial;
};

} // namespace

void PImprimeNota(SaidaTexto &saida, const DadosImpressaoNota &dados)
{
    ExecucaoNota(saida, dados).executa();
}

} // namespace faturamento
