#include "billing/impressao/ImpressaoNota.h"

#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace faturamento {

using cadastros::LinhaLayout;

namespace {

QString descricaoServico(const ItemImpressao &item)
{
    return FTextoDescricaoItem(item.prdNCad,
                               item.produto ? FTextoColuna(*item.produto, u"DESCRICAO") : QString());
}

QStringList linhasDescricao(const LinhaLayout &r, const ItemImpressao &item)
{
    return FQuebraTexto(descricaoServico(item), r.tamanho != 0 ? r.tamanho : 40);
}

bool memoria(const LinhaLayout &r)
{
    return r.tipo.trimmed() == QLatin1String("M");
}

// The rectangle of one call: its lines, the totals and the fields' placing.
class Retangulo
{
public:
    Retangulo(const DadosImpressaoNota &dados, int tamanho, int pagina, int paginas)
        : d(dados), m_linhas(std::max(tamanho, 0)), m_pagina(pagina), m_paginas(paginas)
    {
        for (const auto &[nome, linhas] : d.tabelas) {
            m_tabelas[nome.toUpper()] = FonteDados(linhas);
            m_fontes.define(nome, &m_tabelas[nome.toUpper()]);
        }
        m_fontes.define(QStringLiteral("NFSAIDISRV"), &m_item);
        m_fontes.define(QStringLiteral("PRODUTO"), &m_produto);
    }

    void nota(const db::Linha &nfsaidc)
    {
        m_nfsaidc = FonteDados({nfsaidc});
        m_fontes.define(QStringLiteral("NFSAIDC"), &m_nfsaidc);
    }

    void item(const ItemImpressao *i)
    {
        m_atual = i;
        m_item = FonteDados(i ? std::vector<db::Linha>{i->item} : std::vector<db::Linha>{});
        m_produto =
            FonteDados(i && i->produto ? std::vector<db::Linha>{*i->produto} : std::vector<db::Linha>{});
        if (FonteDados *pi = m_fontes.fonte(QStringLiteral("PEDIDOI")); pi && i)
            pi->localiza(QStringLiteral("CODPROD"), FTextoColuna(i->item, u"CODPROD"));
    }

    void campos(const std::vector<const LinhaLayout *> &linhas, int base)
    {
        for (const LinhaLayout *r : linhas) {
            m_linha = r;
            if (memoria(*r))
                campoMemoria(*r, base);
            else
                campoArquivo(*r, base);
        }
    }

    void escreve(const QString &texto, int linha, int coluna)
    {
        const QString t = asteriscos(texto);
        if ((linha < 0 || linha >= int(m_linhas.size())) && d.variosPedidos)
            throw shell::ErroNegocio(
                QStringLiteral("Foi ultrapassado o número de linhas reservadas ao serviço.\r"
                               "Verifique a sua tabulação!"));
        if (linha < 0 || linha >= int(m_linhas.size()))
            throw shell::ErroNegocio(
                QStringLiteral("Foi ultrapassado o número de linhas reservadas ao serviço.\r"
                               "Tentou-se imprimir o texto \"%1\" na linha %2.\r"
                               "Verifique a sua tabulação!")
                    .arg(t)
                    .arg(linha));
        QString &l = m_linhas[std::size_t(linha)];
        if (l.size() < coluna + t.size())
            l = l.leftJustified(coluna + int(t.size()), QLatin1Char(' '));
        l.replace(coluna, t.size(), t);
        m_maiorLinha = std::max(m_maiorLinha, linha);
    }

    QString asteriscos(const QString &texto) const
    {
        if (!d.variosPedidos && m_linha &&
            m_linha->asteriscosSeNaoUltPagina.trimmed() != QLatin1String("N") && m_pagina != m_paginas)
            return FMarcaEstouro(int(texto.size()));
        return texto;
    }

    const std::vector<QString> &linhas() const { return m_linhas; }
    int maiorLinha() const { return m_maiorLinha; }
    void novaLinhaItem() { m_maiorLinha = -1; }

    Decimal totalItem, bruto, desconto, liquido, iss, totalServicos;

private:
    void campoArquivo(const LinhaLayout &r, int base)
    {
        const QString nome = r.tabela.trimmed().toUpper() == QLatin1String("NFSAIDI")
                                 ? QStringLiteral("NFSAIDISRV")
                                 : r.tabela.trimmed().toUpper();
        FonteDados *f = m_fontes.fonte(nome);
        if (!f)
            throw shell::ErroNegocio(QStringLiteral("Não foi possível localizar a tabela \"%1\".\r"
                                                    "Verifique a tabulação de serviços.")
                                         .arg(r.tabela));
        if (!r.tabelaChave.trimmed().isEmpty()) {
            const QString nomeChave = r.tabelaChave.trimmed().toUpper() == QLatin1String("NFSAIDI")
                                          ? QStringLiteral("NFSAIDISRV")
                                          : r.tabelaChave.trimmed().toUpper();
            FonteDados *k = m_fontes.fonte(nomeChave);
            if (!k)
                throw shell::ErroNegocio(QStringLiteral("Não foi possível localizar a tabela-chave \"%1\".\r"
                                                        "Verifique a tabulação de serviços.")
                                             .arg(r.tabelaChave));
            const db::Linha *kl = k->atual();
            if (!kl || !kl->temColuna(r.campoChave.trimmed()))
                throw shell::ErroNegocio(
                    QStringLiteral("Não foi possível localizar o campo \"%1\" da tabela-chave "
                                   "\"%2\".\rVerifique a tabulação de serviços.")
                        .arg(r.campoChave, r.tabelaChave));
            if (!f->localiza(r.campoChave.trimmed(), FTextoValor(kl->valor(r.campoChave.trimmed()))))
                return;
        }
        const db::Linha *a = f->atual();
        if (!a)
            return;
        if (!a->temColuna(r.campo.trimmed()))
            throw shell::ErroNegocio(
                QStringLiteral("Não foi possível localizar o campo \"%1\" da tabela \"%2\".\r"
                               "Verifique a tabulação de serviços.")
                    .arg(r.campo, r.tabela));
        const db::Valor &v = a->valor(r.campo.trimmed());
        try {
            QString texto;
            if (r.decimais == 0) {
                texto = FAjustaTamanho(FTextoValor(v), r.tamanho);
            } else {
                Decimal n;
                if (const auto *t = std::get_if<QString>(&v)) {
                    const auto lido = FNumeroDoTexto(*t);
                    if (!lido)
                        throw shell::ErroNegocio(
                            QStringLiteral(
                                "\"%1\" não é um valor numérico válido.\rSe o campo não for numérico, o "
                                "número de decimais na tabulação deverá ser zero.")
                                .arg(*t));
                    n = *lido;
                } else {
                    n = FNumeroValor(v);
                }
                texto = FFormataValorServico(r.tamanho, r.decimais, n);
            }
            escreve(texto, r.linha + base, r.coluna);
        } catch (const shell::ErroNegocio &e) {
            throw shell::ErroNegocio(QStringLiteral("Erro ao imprimir o campo %1 da tabela %2:\r%3")
                                         .arg(r.campo, r.tabela, e.texto()));
        }
    }

    void campoMemoria(const LinhaLayout &r, int base)
    {
        const QString nome = FNomeComparado(r.nome.trimmed());
        const auto numero = [&](const Decimal &v) {
            escreve(FFormataValorServico(r.tamanho, r.decimais, v), r.linha + base, r.coluna);
        };
        if (nome.left(10) == QLatin1String("CAMPOLIVRE")) {
            escreve(FAjustaTamanho(r.rotulo, r.tamanho), r.linha + base, r.coluna);
        } else if (nome == QLatin1String("TOTAL ISS")) {
            numero(iss);
        } else if (nome == QLatin1String("TOTAL ITEM")) {
            numero(totalItem);
        } else if (d.variosPedidos && nome != QLatin1String("TOTAL SERVICOS")) {
            // The several orders' services layout knows no other computed field.
        } else if (nome == QLatin1String("TOTAL DESC SERVICO")) {
            numero(desconto);
        } else if (nome == QLatin1String("TOTAL SERVICOS")) {
            numero(totalServicos);
        } else if (nome == QLatin1String("TOTAL SERVICOS BRUTO")) {
            numero(bruto);
        } else if (nome == QLatin1String("DESCRICAO AVULSA")) {
            if (!m_atual)
                return;
            const QStringList l = linhasDescricao(r, *m_atual);
            for (int i = 0; i < l.size(); ++i)
                escreve(l[i], r.linha + base + i, r.coluna);
        } else {
            throw shell::ErroNegocio(QStringLiteral("O campo de memória \"%1\" não existe.\r"
                                                    "Favor, verificar a tabulação de serviços.")
                                         .arg(r.nome));
        }
    }

    const DadosImpressaoNota &d;
    std::vector<QString> m_linhas;
    int m_pagina, m_paginas;
    std::map<QString, FonteDados> m_tabelas;
    FontesLayout m_fontes;
    FonteDados m_item, m_produto, m_nfsaidc;
    const ItemImpressao *m_atual = nullptr;
    const LinhaLayout *m_linha = nullptr;
    int m_maiorLinha = -1;
};

bool totalComAsteriscos(const std::vector<LinhaLayout> &layout)
{
    for (const LinhaLayout &l : layout)
        if (l.nome == QLatin1String("Total Servicos") && memoria(l))
            return FMarcada(l.asteriscosSeNaoUltPagina);
    return false;
}

} // namespace

void PImprimeServicos(SaidaTexto &saida, const DadosImpressaoNota &dados, const NotaImpressao &nota,
                      int linha, int coluna, int tamanho, int pagina, int paginas, bool paginado,
                      int ordemImpressao, Decimal &totalServicos)
{
    Retangulo r(dados, tamanho, pagina, paginas);
    r.nota(nota.nfsaidc);
    for (int i = 0; i < linha; ++i)
        saida.escreve(QString(), 0, true);
    const LinhaLayout *inicial = FLinhaLayout(dados.layoutServicos, QStringLiteral("LinhaInicialItens"));
    if (!inicial)
        throw shell::ErroNegocio(
            QStringLiteral("Não localizou o campo \"LinhaInicialItens\" do tabulador de "
                           "Serviços de NF.\rNão será possível gerar esta Nota Fiscal."));
    const int primeiraLinha = inicial->tamanho;
    std::vector<const ItemImpressao *> itens;
    for (const ItemImpressao &i : nota.itens)
        if (i.servico() && (!paginado || int(FNumeroColuna(i.item, u"PAGINA").parteInteira()) == pagina))
            itens.push_back(&i);
    std::stable_sort(itens.begin(), itens.end(), [&](const ItemImpressao *a, const ItemImpressao *b) {
        if (ordemImpressao == 1)
            return FTextoColuna(a->item, u"CODPROD") < FTextoColuna(b->item, u"CODPROD");
        if (ordemImpressao == 2)
            return (a->produto ? FTextoColuna(*a->produto, u"DESCRICAO") : QString()) <
                   (b->produto ? FTextoColuna(*b->produto, u"DESCRICAO") : QString());
        return false;
    });
    const bool comAsteriscos = totalComAsteriscos(dados.layoutServicos);
    if (pagina == 1)
        totalServicos = Decimal();
    std::vector<const LinhaLayout *> deItem, outros;
    for (const LinhaLayout &l : dados.layoutServicos) {
        if (!FMarcada(l.selecionadoImpresso) || FMarcada(l.fixo))
            continue;
        (FMarcada(l.dadoProduto) ? deItem : outros).push_back(&l);
    }
    int base = primeiraLinha;
    for (const ItemImpressao *i : itens) {
        r.item(i);
        if (dados.variosPedidos) {
            // Priced as the invoice was written: IPI in, the item's discount and the header's
            // percentage out; one block line per service.
            r.totalItem = shell::FValorItemIPI(FNumeroColuna(i->item, u"QUANTIDADE"),
                                               FNumeroColuna(i->item, u"PRECOUNIT"),
                                               FNumeroColuna(i->item, u"DESCONTOVLR"), dados.descontoPerc,
                                               FNumeroColuna(i->item, u"ALIQIPI"));
            r.liquido += r.totalItem;
            r.iss += FNumeroColuna(i->item, u"ALIQISS") * r.totalItem / Decimal(100);
            r.totalServicos = r.liquido;
            r.campos(deItem, base);
            ++base;
            continue;
        }
        r.totalItem = shell::FArredonda(2, FNumeroColuna(i->item, u"TOTALRATEADO"));
        r.bruto += FNumeroColuna(i->item, u"PRECOUNIT") * FNumeroColuna(i->item, u"QUANTIDADE");
        r.desconto += FNumeroColuna(i->item, u"DESCRATEADO");
        r.liquido += r.totalItem;
        r.iss += FNumeroColuna(i->item, u"ALIQISS") * r.totalItem / Decimal(100);
        if (comAsteriscos && paginado)
            totalServicos += r.totalItem;
        else
            totalServicos = r.liquido;
        r.totalServicos = totalServicos;
        r.novaLinhaItem();
        r.campos(deItem, base);
        base = std::max(r.maiorLinha() + 1, base + 1);
    }
    if (itens.empty())
        r.totalServicos = paginado && comAsteriscos && !dados.variosPedidos ? totalServicos : Decimal();
    r.item(itens.empty() ? nullptr : itens.back());
    r.campos(outros, 0);
    for (const QString &l : r.linhas())
        saida.escreve(l, coluna, true);
}

int FCalculaLinhasItemServico(const std::vector<LinhaLayout> &layoutServicos, const ItemImpressao &item)
{
    int r = 1;
    for (const LinhaLayout &l : layoutServicos) {
        if (!FMarcada(l.selecionadoImpresso) || !FMarcada(l.dadoProduto) || FMarcada(l.fixo))
            continue;
        int n = l.linha + 1;
        if (memoria(l) && FNomeComparado(l.nome.trimmed()) == QLatin1String("DESCRICAO AVULSA"))
            n = l.linha + int(linhasDescricao(l, item).size());
        r = std::max(r, n);
    }
    return r;
}

} // namespace faturamento
