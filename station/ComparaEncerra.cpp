#include "ComparaEncerra.h"

#include "shell/db/Resultado.h"
#include "station/MensagensPosto.h"
#include "station/ParametrosSql.h"
#include "station/RecusaPosto.h"

#include <algorithm>
#include <map>

namespace posto {

namespace {

QString gradeComBarra(const QString &grade)
{
    return grade.left(2) + QLatin1Char('/') + grade.mid(2);
}

struct VendaDoBico
{
    Decimal quantidade, vlrUnit, vlrDesc, totalItem;
};

} // namespace

QString FSqlVendasComparacao(const QStringList &controles, ParametrosSql &p)
{
    // Each item's total cut to cents, as the closing summed it: a clean closing differs by nothing.
    return QStringLiteral(
               "SELECT VENDPDV.CODBICO, SUM(VENDPDV.QUANTIDADE) AS QUANTIDADE, AVG(VENDPDV.VLRUNIT) "
               "AS VLRUNIT, SUM(COALESCE(VENDPDV.VLRDESC, 0)) AS VLRDESC, "
               "SUM(FLOOR(((VENDPDV.QUANTIDADE * VENDPDV.VLRUNIT) - COALESCE(VENDPDV.VLRDESC, 0)) * "
               "100) / 100.00) AS TOTALITEM ") +
           FItensCuponsTurno(FMarcadores(controles, QStringLiteral("C"), p),
                             FMarcadores(controles, QStringLiteral("A"), p)) +
           QStringLiteral(" GROUP BY VENDPDV.CODBICO");
}

QString FSqlCaixaComparacao(const QStringList &controles, ParametrosSql &p)
{
    return QStringLiteral("SELECT SUM(VLRDINHEIRO) AS DINHEIRO, SUM(VLRCARTAO) AS CARTAO, SUM(VLRCHEQUE) AS "
                          "CHEQUE, SUM(VLRCHPREDATADO) AS PREDATADO, SUM(VLRCONVENIO) AS NOTINHAS, "
                          "SUM(VLRTICKET) AS TICKETS, SUM(VLRRECEBER) AS PRAZO FROM ENCERRA WHERE ") +
           FCuponsTurno(FMarcadores(controles, QStringLiteral("C"), p),
                        FMarcadores(controles, QStringLiteral("A"), p));
}

QString FTituloCompara(const QDate &dtEncerra)
{
    return QStringLiteral("Comparação entre os dados da Venda e o Encerrante de : ") +
           dtEncerra.toString(QStringLiteral("dd/MM/yyyy"));
}

ComparacaoEncerrante FComparaEncerramento(db::Conexao &conexao, const Encerramento &e,
                                          const ParametrosEncerrante &p, const ProgressoComparacao &progresso)
{
    ComparacaoEncerrante r;
    const ParametrosSql chave{{QStringLiteral("PE"), e.codEmpresa},
                              {QStringLiteral("PD"), e.dtEncerra},
                              {QStringLiteral("PT"), e.codTurno}};
    const db::Resultado bombas = executaSql(
        conexao,
        QStringLiteral("SELECT BOMBAS.CODBICO, BOMBAS.CODTANQUE, BOMBAS.ATIVO, BOMBAS.ENCERRANTEINI, "
                       "BOMBAS.VIRABOMBA, BOMBAS.PRECOVENDA, TANQUES.DESCRICAO AS TANQUE, TANQUES.CODPROD, "
                       "PRODUTO.DESCRICAO AS PRODUTO FROM BOMBAS LEFT JOIN TANQUES ON (TANQUES.CODEMPRESA = "
                       "BOMBAS.CODEMPRESA AND TANQUES.CODTANQUE = BOMBAS.CODTANQUE) LEFT JOIN PRODUTO ON "
                       "(PRODUTO.CODPROD = TANQUES.CODPROD) WHERE BOMBAS.CODEMPRESA = :PE "
                       "ORDER BY BOMBAS.CODBICO, BOMBAS.CODTANQUE"),
        {{QStringLiteral("PE"), e.codEmpresa}});
    if (bombas.vazio()) {
        recusaInformacao(r, posto::kMsgSemBombas);
        return r;
    }

    std::map<QString, db::Linha> fechamI;
    for (const db::Linha &l : executaSql(conexao,
                                         QStringLiteral("SELECT * FROM FECHAMI WHERE CODEMPRESA = :PE AND "
                                                        "DTENCERRA = :PD AND CODTURNO = :PT"),
                                         chave))
        fechamI.emplace(l.texto(u"CODBICO"), l);

    ParametrosSql pv{{QStringLiteral("PE"), e.codEmpresa}};
    std::map<QString, VendaDoBico> vendas;
    for (const db::Linha &l : executaSql(conexao, FSqlVendasComparacao(e.controles, pv), pv))
        vendas[l.texto(u"CODBICO")] = {l.decimal(u"QUANTIDADE"), l.decimal(u"VLRUNIT"), l.decimal(u"VLRDESC"),
                                       l.decimal(u"TOTALITEM")};

    const int maximo = bombas.quantidade();
    int posicao = 0;
    for (const db::Linha &b : bombas) {
        if (progresso)
            progresso(++posicao, maximo);
        if (b.texto(u"ATIVO") == QLatin1String("N"))
            continue;
        const QString bico = b.texto(u"CODBICO");
        const QString produto = b.texto(u"PRODUTO") + QStringLiteral(" - ") + b.texto(u"TANQUE");
        const auto fi = fechamI.find(bico);
        const VendaDoBico v = vendas.count(bico) ? vendas.at(bico) : VendaDoBico{};
        BicoComparado venda{bico, produto, {}, {}, {}, v.quantidade};
        // The closing's own Inicial, right for any closing; a nozzle it did not record keeps the
        // current reading.
        venda.inicial = fi != fechamI.end() ? fi->second.decimal(u"INICIAL") : b.decimal(u"ENCERRANTEINI");
        venda.final = venda.inicial + v.quantidade;
        if (venda.final > b.decimal(u"VIRABOMBA"))
            venda.final -= b.decimal(u"VIRABOMBA");
        r.vendaBicos.push_back(venda);
        BicoComparado enc{bico, produto, {}, {}, {}, {}};
        if (fi != fechamI.end()) {
            enc.inicial = fi->second.decimal(u"INICIAL");
            enc.final = fi->second.decimal(u"FINAL");
            enc.afericao = fi->second.decimal(u"AFERICAO");
            enc.saida = fi->second.decimal(u"SAIDA");
        }
        r.encBicos.push_back(enc);

        if (v.quantidade > Decimal()) {
            const QString codProd = b.texto(u"CODPROD");
            const QString grade = b.texto(u"CODTANQUE").remove(QLatin1Char('/'));
            auto it =
                std::find_if(r.vendaProdutos.begin(), r.vendaProdutos.end(), [&](const ProdutoComparado &x) {
                    return x.codProd == codProd && x.codGrade == grade;
                });
            if (it == r.vendaProdutos.end()) {
                const Decimal preco = v.vlrUnit > Decimal() ? v.vlrUnit : b.decimal(u"PRECOVENDA");
                r.vendaProdutos.push_back({codProd,
                                           grade,
                                           b.texto(u"PRODUTO").left(20),
                                           {},
                                           preco,
                                           {},
                                           {},
                                           gradeComBarra(grade),
                                           "*"});
                it = r.vendaProdutos.end() - 1;
            }
            it->quantidade += v.quantidade;
            it->vlrDesc += v.vlrDesc;
            it->vlrTotal += v.totalItem;
        }
    }

    const db::Resultado fechamP = executaSql(
        conexao,
        QStringLiteral(
            "SELECT FECHAMP.*, PRODUTO.DESCRICAO, TANQUES.DESCRICAO AS TANQUE FROM FECHAMP LEFT JOIN "
            "PRODUTO ON (PRODUTO.CODPROD = FECHAMP.CODPROD) LEFT JOIN TANQUES ON "
            "(TANQUES.CODEMPRESA = FECHAMP.CODEMPRESA AND TANQUES.CODTANQUE = "
            "SUBSTRING(FECHAMP.CODGRADE FROM 1 FOR 2) || '/' || SUBSTRING(FECHAMP.CODGRADE FROM 3 FOR 2)) "
            "WHERE FECHAMP.CODEMPRESA = :PE AND FECHAMP.DTENCERRA = :PD AND FECHAMP.CODTURNO = :PT "
            "ORDER BY FECHAMP.CODGRADE, FECHAMP.CODPROD"),
        chave);
    const auto temVenda = [&](const QString &prod, const QString &grade) {
        return std::any_of(r.vendaProdutos.begin(), r.vendaProdutos.end(), [&](const ProdutoComparado &x) {
            return x.codProd == prod && x.codGrade == grade;
        });
    };
    // A fuel the closing recorded without coupon sales stands on both sides.
    for (const db::Linha &l : fechamP) {
        const QString prod = l.texto(u"CODPROD"), grade = l.texto(u"CODGRADE");
        if (l.texto(u"FLAG") == QLatin1String("*") && !temVenda(prod, grade))
            r.vendaProdutos.push_back({prod,
                                       grade,
                                       l.texto(u"DESCRICAO").left(20),
                                       {},
                                       l.decimal(u"VLRUNIT"),
                                       {},
                                       {},
                                       gradeComBarra(grade),
                                       "*"});
    }
    // The shift's counter orders outside the fuel group, as the closing summed them.
    if (p.lerVendasEnc)
        for (const LinhaProduto &o : e.produtos)
            if (o.flag != QLatin1String("*") && !temVenda(o.codProd, o.codGrade))
                r.vendaProdutos.push_back({o.codProd, o.codGrade, o.descricao, o.quantidade, o.vlrUnit,
                                           o.vlrDesc, o.totalItem, gradeComBarra(o.codGrade), o.flag});
    std::stable_sort(
        r.vendaProdutos.begin(), r.vendaProdutos.end(),
        [](const ProdutoComparado &a, const ProdutoComparado &b) { return a.codGrade < b.codGrade; });

    for (const db::Linha &l : fechamP) {
        const bool fuel = l.texto(u"FLAG") == QLatin1String("*");
        const QString grade = l.texto(u"CODGRADE");
        QString descricao = l.texto(u"DESCRICAO");
        if (fuel)
            descricao += QStringLiteral(" - ") + l.texto(u"TANQUE");
        r.encProdutos.push_back({l.texto(u"CODPROD"), grade, descricao, l.decimal(u"QUANTIDADE"),
                                 l.decimal(u"VLRUNIT"), l.decimal(u"VLRDESC"), l.decimal(u"TOTALITEM"),
                                 fuel ? gradeComBarra(grade) : QStringLiteral("00/00"), l.texto(u"FLAG")});
    }

    // Cash: the coupons of the closing's cashier shifts against the stored header. The agreement
    // total is what the "Notinhas" line sums on both sides.
    ParametrosSql pc{{QStringLiteral("PE"), e.codEmpresa}};
    const db::Linha c = executaSql(conexao, FSqlCaixaComparacao(e.controles, pc), pc).primeira();
    CaixaComparado &v = r.venda;
    v = {c.decimal(u"DINHEIRO"), c.decimal(u"CARTAO"),  c.decimal(u"CHEQUE"), c.decimal(u"PREDATADO"),
         c.decimal(u"NOTINHAS"), c.decimal(u"TICKETS"), c.decimal(u"PRAZO"),  {}};
    v.movimento = v.dinheiro + v.cartao + v.cheque + v.preDatado + v.notinhas + v.tickets + v.prazo;
    const db::Resultado fechamC = executaSql(
        conexao,
        QStringLiteral("SELECT * FROM FECHAMC WHERE CODEMPRESA = :PE AND DTENCERRA = :PD AND CODTURNO = :PT"),
        chave);
    if (fechamC.vazio())
        return r;
    const db::Linha &h = fechamC.primeira();
    r.encerrante = {h.decimal(u"DINHEIRO"),  h.decimal(u"CARTAO"),      h.decimal(u"CHEQUE"),
                    h.decimal(u"CHEQUEPRE"), h.decimal(u"CONVENIO"),    h.decimal(u"TICKETS"),
                    h.decimal(u"PRAZO"),     h.decimal(u"TOTMOVIMENTO")};
    const CaixaComparado &x = r.encerrante;
    r.diferenca = {v.dinheiro - x.dinheiro,   v.cartao - x.cartao,      v.cheque - x.cheque,
                   v.preDatado - x.preDatado, v.notinhas - x.notinhas,  v.tickets - x.tickets,
                   v.prazo - x.prazo,         v.movimento - x.movimento};
    return r;
}

DiferencaBico FDiferencaBico(const ComparacaoEncerrante &c, int linha)
{
    if (linha < 0 || linha >= int(c.vendaBicos.size()) || linha >= int(c.encBicos.size()))
        return {};
    const BicoComparado &v = c.vendaBicos[std::size_t(linha)], &e = c.encBicos[std::size_t(linha)];
    return {e.inicial - v.inicial, e.final - v.final, e.afericao - v.afericao, e.saida - v.saida};
}

DiferencaProduto FDiferencaProduto(const ComparacaoEncerrante &c, int linha)
{
    if (c.vendaProdutos.size() < 2 || linha < 0 || linha >= int(c.vendaProdutos.size()) ||
        linha >= int(c.encProdutos.size()))
        return {};
    const ProdutoComparado &v = c.vendaProdutos[std::size_t(linha)], &e = c.encProdutos[std::size_t(linha)];
    return {e.quantidade - v.quantidade, e.vlrTotal - v.vlrTotal};
}

} // namespace posto
