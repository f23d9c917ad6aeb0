#include "Gerencial.h"

#include "shell/db/Resultado.h"
#include "shell/texto/Cp1252.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace relatorios {

namespace {

const QString kQuantidade = QStringLiteral("#####0.000");
const QString kValor = QStringLiteral("######0.00");
const QString kColunasItem = QStringLiteral("VENDPDV.QUANTIDADE, VENDPDV.VLRUNIT, VENDPDV.VLRDESC");
// A real test of a code: present and not blank.
const QString kTemGrupo = QStringLiteral("(PRODUTO.CODGRUPO IS NOT NULL) AND (PRODUTO.CODGRUPO <> '')");
const QString kTemSubGrupo =
    QStringLiteral("(PRODUTO.CODSUBGRUPO IS NOT NULL) AND (PRODUTO.CODSUBGRUPO <> '')");

Decimal valorItem(const FiltrosGerencial &f, const db::Linha &l)
{
    return shell::FArredondaCentavos(f.arredondamento, l.decimal(u"VLRUNIT") * l.decimal(u"QUANTIDADE") -
                                                           l.decimal(u"VLRDESC"));
}

template <typename T, typename Igual> T &acha(std::vector<T> &linhas, Igual igual, T nova)
{
    auto i = std::find_if(linhas.begin(), linhas.end(), igual);
    if (i != linhas.end())
        return *i;
    linhas.push_back(std::move(nova));
    return linhas.back();
}

QString linhaTotal(const QString &descricao, const Decimal &quantidade, const Decimal &valor)
{
    return FTexto(descricao.left(17), 17) + FBrancos(2) + FNumero(kQuantidade, quantidade) + FBrancos(1) +
           FNumero(kValor, valor);
}

} // namespace

TotaisGerencial FLeGerencial(db::Conexao &conexao, const FiltrosGerencial &f)
{
    TotaisGerencial t;
    FiltroCupons dia = f.cupons;
    dia.grupo.clear();
    dia.produto.clear();
    for (const db::Linha &l : FLeCupons(
             conexao,
             FConsultaCupons(dia, JuncaoCupons::Itens,
                             QStringLiteral("GRUPROD.CODGRUPO, GRUPROD.DESCRICAO, ") + kColunasItem,
                             QStringLiteral("INNER JOIN GRUPROD ON (GRUPROD.CODGRUPO = PRODUTO.CODGRUPO)"),
                             kTemGrupo + QStringLiteral(" AND ((PRODUTO.CODSUBGRUPO IS NULL) OR "
                                                        "(PRODUTO.CODSUBGRUPO = ''))"),
                             QStringLiteral("PRODUTO.CODGRUPO")))) {
        const QString codigo = l.texto(u"CODGRUPO");
        if (f.porCombustivel && codigo == f.grupoCombustivel)
            continue;
        TotalGrupo &g = acha(
            t.grupos, [&](const TotalGrupo &x) { return x.codGrupo == codigo; },
            TotalGrupo{codigo.left(3), l.texto(u"DESCRICAO").left(30), {}, {}});
        g.quantidade += l.decimal(u"QUANTIDADE");
        g.valor += valorItem(f, l);
    }
    // Without a fuel group there is nothing to list by nozzle.
    if (f.porCombustivel && !f.grupoCombustivel.isEmpty()) {
        FiltroCupons combustivel = dia;
        combustivel.grupo = f.grupoCombustivel;
        for (const db::Linha &l :
             FLeCupons(conexao, FConsultaCupons(combustivel, JuncaoCupons::Itens,
                                                QStringLiteral("VENDPDV.CODPROD, PRODUTO.DESCRICAO, "
                                                               "VENDPDV.CODBICO, ") +
                                                    kColunasItem,
                                                {}, kTemGrupo,
                                                QStringLiteral("PRODUTO.CODPROD, ENCERRA.PDV, ENCERRA.CUPOM, "
                                                               "VENDPDV.ITEM")))) {
            const QString prod = l.texto(u"CODPROD"), bico = l.texto(u"CODBICO");
            TotalBico &b = acha(
                t.bicos, [&](const TotalBico &x) { return x.codProd == prod && x.codBico == bico; },
                TotalBico{prod.left(20), l.texto(u"DESCRICAO").left(20), bico.left(20), {}, {}});
            b.quantidade += l.decimal(u"QUANTIDADE");
            b.valor += valorItem(f, l);
        }
    }
    // Every subgroup, the fuels' included.
    for (const db::Linha &l : FLeCupons(
             conexao,
             FConsultaCupons(dia, JuncaoCupons::Itens,
                             QStringLiteral("SUBGRUP.CODGRUPO, SUBGRUP.CODSUBGRUPO, SUBGRUP.DESCRICAO, ") +
                                 kColunasItem,
                             QStringLiteral("INNER JOIN SUBGRUP ON (SUBGRUP.CODGRUPO = PRODUTO.CODGRUPO) AND "
                                            "(SUBGRUP.CODSUBGRUPO = PRODUTO.CODSUBGRUPO)"),
                             kTemSubGrupo, QStringLiteral("PRODUTO.CODSUBGRUPO")))) {
        const QString grupo = l.texto(u"CODGRUPO"), sub = l.texto(u"CODSUBGRUPO");
        TotalSubGrupo &s = acha(
            t.subgrupos, [&](const TotalSubGrupo &x) { return x.codGrupo == grupo && x.codSubGrupo == sub; },
            TotalSubGrupo{grupo.left(3), sub.left(3), l.texto(u"DESCRICAO").left(30), {}, {}});
        s.quantidade += l.decimal(u"QUANTIDADE");
        s.valor += valorItem(f, l);
    }
    return t;
}

QStringList FTextoGerencial(const FiltrosGerencial &f, const TotaisGerencial &t)
{
    const QString regra = FTracos(40, QLatin1Char('='));
    QStringList l;
    l << FTexto(QStringLiteral("Data Relatorio: ") + f.textoData, 40) << regra
      << (f.porCombustivel ? QStringLiteral("Descricao   Bico        Quant      Valor")
                           : QStringLiteral("Descricao               Quant      Valor"))
      << regra;
    Decimal quantidade, valor;
    if (f.porCombustivel) {
        std::vector<TotalBico> bicos = t.bicos;
        // By product; the nozzles of one product as they were met.
        std::stable_sort(bicos.begin(), bicos.end(),
                         [](const TotalBico &a, const TotalBico &b) { return a.codProd < b.codProd; });
        for (std::size_t i = 0; i < bicos.size(); ++i) {
            const TotalBico &b = bicos[i];
            if (i == 0 || b.codProd != bicos[i - 1].codProd)
                l << FTexto(b.descricao.left(17), 17);
            l << FBrancos(12) + FTexto(b.codBico, 5) + FBrancos(2) + FNumero(kQuantidade, b.quantidade) +
                     FBrancos(1) + FNumero(kValor, b.valor);
            quantidade += b.quantidade;
            valor += b.valor;
        }
    }
    std::vector<TotalGrupo> grupos = t.grupos;
    std::stable_sort(grupos.begin(), grupos.end(),
                     [](const TotalGrupo &a, const TotalGrupo &b) { return a.descricao < b.descricao; });
    for (const TotalGrupo &g : grupos) {
        l << linhaTotal(g.descricao, g.quantidade, g.valor);
        quantidade += g.quantidade;
        valor += g.valor;
    }
    std::vector<TotalSubGrupo> subgrupos = t.subgrupos;
    std::stable_sort(subgrupos.begin(), subgrupos.end(), [](const TotalSubGrupo &a, const TotalSubGrupo &b) {
        return a.descricao < b.descricao;
    });
    for (const TotalSubGrupo &s : subgrupos) {
        l << linhaTotal(s.descricao, s.quantidade, s.valor);
        quantidade += s.quantidade;
        valor += s.valor;
    }
    l << regra
      << QStringLiteral("Total Geral.....:  ") + FNumero(kQuantidade, quantidade) + FBrancos(1) +
             FNumero(kValor, shell::FArredondaCentavos(f.arredondamento, valor));
    return l;
}

QByteArray FArquivoGerencial(const QStringList &linhas)
{
    QByteArray b;
    for (const QString &linha : linhas) {
        for (const QChar c : linha)
            b.append(char(shell::codigoCp1252(c)));
        b.append("\r\n");
    }
    return b;
}

Desfecho PImprimeGerencial(const QString &textoData, const QStringList &linhas, Pagina &pagina)
{
    const Cabecalho cab{
        80, QStringLiteral("RELATORIO GERENCIAL"), QStringLiteral("DATA DO RELATORIO: ") + textoData, {}};
    if (!pagina.inicia(cab))
        return Desfecho::SemImpressora;
    pagina.linha({});
    for (const QString &l : linhas)
        pagina.linha(l);
    pagina.finaliza();
    return Desfecho::Impresso;
}

} // namespace relatorios
