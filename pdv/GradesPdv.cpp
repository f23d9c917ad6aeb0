#include "pdv/GradesPdv.h"

#include "products/Produto.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>
#include <set>

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

int tipoGradeProduto(db::Conexao &cx, const QString &codProd)
{
    const std::optional<produtos::Produto> p = produtos::FLeProduto(cx, codProd);
    return p ? p->grade : 0;
}

// The union of the division-1 row of the first two characters and the division-2 row of the last two.
std::pair<std::optional<QString>, std::optional<QString>> subGrades(db::Conexao &cx, const QString &codGrade)
{
    const db::Resultado r = cx.consultar(
        S("SELECT TIPODIVISAO, DESCSUBGRADE FROM SUBGRADE WHERE (TIPODIVISAO = 1 AND CODSUBGRADE = :D1) OR "
          "(TIPODIVISAO = 2 AND CODSUBGRADE = :D2) ORDER BY TIPODIVISAO"),
        {{S("D1"), codGrade.left(2)}, {S("D2"), codGrade.mid(2, 2)}});
    std::pair<std::optional<QString>, std::optional<QString>> d;
    for (const db::Linha &l : r)
        (l.inteiro(u"TIPODIVISAO") == 1 ? d.first : d.second) = l.texto(u"DESCSUBGRADE").trimmed();
    return d;
}

QString codigoGrade(const QString &texto)
{
    const QString c = texto.left(4).trimmed();
    return c.isEmpty() ? S("0000") : c.rightJustified(4, u'0');
}

} // namespace

QString FDescricaoGrade(db::Conexao &cx, const QString &codProd, const QString &codGrade)
{
    const int tipo = tipoGradeProduto(cx, codProd);
    if (tipo <= 0)
        return S("GRADE PADRÃO");
    if (!FProdutoTemGrade(cx, codProd) ||
        cx.consultar(S("SELECT 1 AS N FROM PRODGRADE WHERE CODPROD = :P AND CODGRADE = :G"),
                     {{S("P"), codProd}, {S("G"), codGrade}})
            .vazio())
        return {};
    if (tipo == 1 || tipo == 2) {
        const db::Resultado r =
            cx.consultar(S("SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :G"), {{S("G"), codGrade}});
        return r.vazio() ? QString() : r.primeira().texto(u"DESCRICAO").trimmed();
    }
    if (tipo == 3) {
        const auto [d1, d2] = subGrades(cx, codGrade);
        if (!d1 && !d2)
            return {};
        return d1.value_or(QString()) + S(" ") + d2.value_or(QString());
    }
    return {};
}

ComboGrade PFormataComboGrade(db::Conexao &cx, const QString &filial, const QString &codProd, int tipoGrade,
                              ItemPedido &linha, const QString &mascQuant)
{
    ComboGrade c;
    if (tipoGrade <= 0) {
        linha.codGrade = S("0000");
        linha.textoGrade = kGradePadrao;
        return c;
    }
    if (!linha.textoGrade.trimmed().isEmpty())
        return c;
    c.mostra = true;
    const auto estoque = [&](const db::Linha &l) {
        const Decimal e = l.decimal(u"ESTOQUE");
        return mascQuant.isEmpty() ? e.texto(2) : shell::FFormataNumero(mascQuant, e).trimmed();
    };
    if (tipoGrade == 1 || tipoGrade == 2) {
        const db::Resultado r = cx.consultar(S("SELECT PRODGRADE.CODGRADE, GRADE.DESCRICAO, "
                                               "COALESCE(COMPPROD.ESTOQUE, 0) AS ESTOQUE FROM PRODGRADE "
                                               "LEFT JOIN GRADE ON (PRODGRADE.CODGRADE = GRADE.CODGRADE) "
                                               "LEFT JOIN COMPPROD ON (COMPPROD.CODPROD = "
                                               "PRODGRADE.CODPROD) AND (COMPPROD.CODGRADE = "
                                               "PRODGRADE.CODGRADE) AND (COMPPROD.CODEMPRESA = :F) "
                                               "WHERE PRODGRADE.CODPROD = :P ORDER BY GRADE.DESCRICAO"),
                                             {{S("F"), filial}, {S("P"), codProd}});
        for (const db::Linha &l : r) {
            QString item =
                l.texto(u"CODGRADE") + S(" | ") + shell::FAlinhaEsquerda(l.texto(u"DESCRICAO"), 25);
            if (tipoGrade == 1)
                item += S(" | ") + estoque(l);
            c.itens << item;
        }
        return c;
    }
    c.gradeSubHabilitado = true;
    const db::Resultado r = cx.consultar(
        S("SELECT PRODGRADE.CODGRADE, COALESCE(COMPPROD.ESTOQUE, 0) AS ESTOQUE FROM PRODGRADE LEFT JOIN "
          "COMPPROD ON "
          "(COMPPROD.CODPROD = PRODGRADE.CODPROD) AND (COMPPROD.CODGRADE = PRODGRADE.CODGRADE) AND "
          "(COMPPROD.CODEMPRESA = :F) WHERE PRODGRADE.CODPROD = :P ORDER BY PRODGRADE.CODGRADE"),
        {{S("F"), filial}, {S("P"), codProd}});
    struct Linha
    {
        QString cod, desc1, desc2, estoque;
    };
    std::vector<Linha> tabela;
    for (const db::Linha &l : r) {
        Linha t{l.texto(u"CODGRADE"), {}, {}, estoque(l)};
        const auto [d1, d2] = subGrades(cx, t.cod);
        if (d1 || d2) {
            t.desc1 = S(" | ") + d1.value_or(QString());
            t.desc2 = S(" ") + d2.value_or(QString());
        }
        tabela.push_back(t);
    }
    std::stable_sort(tabela.begin(), tabela.end(), [](const Linha &a, const Linha &b) {
        return std::pair(a.desc1, a.desc2) < std::pair(b.desc1, b.desc2);
    });
    for (const Linha &t : tabela)
        c.itens << t.cod + S(" ") + shell::FAlinhaEsquerda(t.desc1 + t.desc2, 25) + S(" | ") + t.estoque;
    return c;
}

ListasSubGrade PMontaSub(db::Conexao &cx, const QString &codProd)
{
    ListasSubGrade l;
    std::set<QString> div1, div2;
    for (const db::Linha &g : cx.consultar(
             S("SELECT CODGRADE FROM PRODGRADE WHERE CODPROD = :P ORDER BY CODGRADE"), {{S("P"), codProd}})) {
        div1.insert(g.texto(u"CODGRADE").left(2));
        div2.insert(g.texto(u"CODGRADE").mid(2, 2));
    }
    for (int tipo : {1, 2})
        for (const db::Linha &s :
             cx.consultar(S("SELECT CODSUBGRADE, DESCSUBGRADE FROM SUBGRADE WHERE TIPODIVISAO = "
                            ":PTIPO ORDER BY DESCSUBGRADE"),
                          {{S("PTIPO"), std::int64_t(tipo)}})) {
            const QString cod = s.texto(u"CODSUBGRADE").trimmed();
            if ((tipo == 1 ? div1 : div2).count(cod))
                (tipo == 1 ? l.lista1 : l.lista2)
                    << s.texto(u"DESCSUBGRADE").trimmed() + (tipo == 1 ? S(" | ") : S(" - ")) + cod;
        }
    return l;
}

QString FTextoComboSub(const QString &cod1, const QString &desc1, const QString &cod2, const QString &desc2)
{
    return cod1 + cod2 + S(" | ") + desc1 + S(" ") + desc2;
}

shell::Recusa FConfereComposicaoGrade(db::Conexao &cx, const QString &codProd, const QString &textoCombo)
{
    if (cx.consultar(S("SELECT 1 AS N FROM PRODGRADE WHERE CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE"),
                     {{S("PCODPROD"), codProd}, {S("PCODGRADE"), codigoGrade(textoCombo)}})
            .vazio())
        return shell::Recusa::de(S("Esta composição de grade não existe."), S("Lista1"));
    return {};
}

PesquisaGrade PPesquisaGrade(db::Conexao &cx, const QString &filial, const QString &codProd, int tipoGrade,
                             const QString &texto, ItemPedido &linha, const QString &mascQuant)
{
    PesquisaGrade p;
    if (tipoGrade <= 0) {
        linha.codGrade = S("0000");
        linha.textoGrade = kGradePadrao;
        return p;
    }
    if (!linha.textoGrade.trimmed().isEmpty())
        return p;
    QString padrao = texto;
    padrao.replace(u'\\', S("\\\\")).replace(u'%', S("\\%")).replace(u'_', S("\\_"));
    padrao = S("%") + padrao + S("%");
    const auto estoque = [&](const db::Linha &l) {
        const Decimal e = l.decimal(u"ESTOQUE");
        return mascQuant.isEmpty() ? e.texto(2) : shell::FFormataNumero(mascQuant, e).trimmed();
    };
    if (tipoGrade == 1 || tipoGrade == 2) {
        const db::Resultado r = cx.consultar(
            S("SELECT PRODGRADE.CODGRADE, GRADE.DESCRICAO, COALESCE(COMPPROD.ESTOQUE, 0) AS ESTOQUE FROM "
              "PRODGRADE "
              "LEFT JOIN GRADE ON (PRODGRADE.CODGRADE = GRADE.CODGRADE) LEFT JOIN COMPPROD ON "
              "(COMPPROD.CODPROD = "
              "PRODGRADE.CODPROD) AND (COMPPROD.CODGRADE = PRODGRADE.CODGRADE) AND (COMPPROD.CODEMPRESA = "
              ":F) "
              "WHERE PRODGRADE.CODPROD = :P AND COALESCE(GRADE.DESCRICAO, '') LIKE :T ESCAPE '\\' ORDER BY "
              "GRADE.DESCRICAO"),
            {{S("F"), filial}, {S("P"), codProd}, {S("T"), padrao}});
        for (const db::Linha &l : r) {
            QString item =
                l.texto(u"CODGRADE") + S(" | ") + shell::FAlinhaEsquerda(l.texto(u"DESCRICAO"), 25);
            if (tipoGrade == 1)
                item += S(" | ") + estoque(l);
            p.linhas << item;
        }
    } else {
        p.gradeSubHabilitado = true;
        struct Achada
        {
            QString cod, t1, t2, estoque;
        };
        std::vector<Achada> achadas;
        for (const db::Linha &l : cx.consultar(
                 S("SELECT PRODGRADE.CODGRADE, COALESCE(COMPPROD.ESTOQUE, 0) AS ESTOQUE FROM PRODGRADE LEFT "
                   "JOIN "
                   "COMPPROD ON (COMPPROD.CODPROD = PRODGRADE.CODPROD) AND (COMPPROD.CODGRADE = "
                   "PRODGRADE.CODGRADE) "
                   "AND (COMPPROD.CODEMPRESA = :F) WHERE PRODGRADE.CODPROD = :P ORDER BY PRODGRADE.CODGRADE"),
                 {{S("F"), filial}, {S("P"), codProd}})) {
            const QString cod = l.texto(u"CODGRADE");
            const db::Resultado s =
                cx.consultar(S("SELECT TIPODIVISAO, DESCSUBGRADE FROM SUBGRADE WHERE (TIPODIVISAO = 1 AND "
                               "CODSUBGRADE = :D1 AND "
                               "DESCSUBGRADE LIKE :T ESCAPE '\\') OR (TIPODIVISAO = 2 AND CODSUBGRADE = :D2) "
                               "ORDER BY TIPODIVISAO"),
                             {{S("D1"), cod.left(2)}, {S("D2"), cod.mid(2, 2)}, {S("T"), padrao}});
            if (s.quantidade() == 2 && s[0].inteiro(u"TIPODIVISAO") == 1 &&
                s[0].texto(u"DESCSUBGRADE").trimmed() != s[1].texto(u"DESCSUBGRADE").trimmed())
                achadas.push_back({cod, S(" | ") + s[0].texto(u"DESCSUBGRADE").trimmed(),
                                   S(" ") + s[1].texto(u"DESCSUBGRADE").trimmed(), estoque(l)});
        }
        std::stable_sort(achadas.begin(), achadas.end(), [](const Achada &a, const Achada &b) {
            return std::pair(a.t1, a.t2) < std::pair(b.t1, b.t2);
        });
        for (const Achada &a : achadas)
            p.linhas << a.cod + S(" ") + shell::FAlinhaEsquerda((a.t1 + a.t2).trimmed(), 25) + S(" | ") +
                            a.estoque;
    }
    if (p.linhas.isEmpty())
        p.recusa = shell::Recusa::de(S("Nenhuma grade encontrada."), S("PesquisaGrade"));
    return p;
}

shell::Recusa FConfereEscolhaPesquisa(int selecionada)
{
    if (selecionada < 0)
        return shell::Recusa::de(S("Selecione uma grade."), S("ListBoxGrades"));
    return {};
}

ResultadoGradeGrid FValidaGradeGrid(db::Conexao &cx, ItemPedido &linha, bool faturando, bool gravando)
{
    ResultadoGradeGrid r;
    const QString cod = linha.codProd.trimmed();
    if (cod.isEmpty())
        return r;
    const std::optional<produtos::Produto> p = produtos::FLeProduto(cx, cod);
    const int tipo = p ? p->grade : 0;
    if (!linha.textoGrade.trimmed().isEmpty() || (!linha.codGrade.trimmed().isEmpty() && tipo > 0)) {
        if (tipo <= 0) {
            linha.codGrade = S("0000");
            linha.textoGrade = kGradePadrao;
        } else {
            const QString g =
                codigoGrade(linha.textoGrade.trimmed().isEmpty() ? linha.codGrade : linha.textoGrade);
            const QString descricao = FDescricaoGrade(cx, cod, g);
            if (descricao.trimmed().isEmpty()) {
                linha.textoGrade.clear();
                linha.codGrade.clear();
                r.coluna = 4;
                r.recusa = shell::Recusa::de(S("Grade não cadastrada para este produto."), S("GridPDV"),
                                             shell::TipoMensagem::Informacao);
                return r;
            }
            linha.codGrade = g;
            linha.textoGrade = g + S(" | ") + descricao;
        }
    } else if (tipo > 0) {
        r.coluna = 4;
        r.abreGrade = true;
        r.recusa = shell::Recusa::de(S("Grade não pode ficar em branco."), S("GridPDV"));
        return r;
    } else {
        linha.codGrade = S("0000");
        linha.textoGrade = kGradePadrao;
    }
    if ((faturando || gravando) && p) {
        if (p->ativo.trimmed() == u"N")
            r.recusa = shell::Recusa::de(S("Produto (") + cod + S(") desativado."), S("GridPDV"));
        else if (p->prodBloqueado.trimmed() == u"S")
            r.recusa = shell::Recusa::de(S("Produto (") + cod + S(") bloqueado para venda."), S("GridPDV"));
        if (r.recusa)
            r.coluna = 1;
    }
    return r;
}

bool FProdutoTemGrade(db::Conexao &cx, const QString &codProd)
{
    return !cx.consultar(S("SELECT FIRST 1 1 AS N FROM PRODGRADE WHERE CODPROD = :P"), {{S("P"), codProd}})
                .vazio();
}

bool FLocalizaCodBarraGrade(db::Conexao &cx, const QString &codigo, QString &codProd, QString &codGrade)
{
    const db::Resultado r = cx.consultar(
        S("SELECT FIRST 1 CODPROD, CODGRADE FROM PRODGRADE WHERE CODBARRA = :C"), {{S("C"), codigo}});
    if (r.vazio()) {
        codProd.clear();
        codGrade.clear();
        return false;
    }
    codProd = r.primeira().texto(u"CODPROD");
    codGrade = r.primeira().texto(u"CODGRADE");
    return true;
}

QString FGradeBaixar(db::Conexao &cx, const QString &codProd, const QString &codGrade)
{
    const db::Resultado r =
        cx.consultar(S("SELECT CODGRADEBAIXAR FROM PRODGRADE WHERE CODPROD = :P AND CODGRADE = :G"),
                     {{S("P"), codProd}, {S("G"), codGrade}});
    return r.vazio() ? QString() : r.primeira().texto(u"CODGRADEBAIXAR").trimmed();
}

PrecoGrade FPrecoGradeConfirmada(const DadosPrecoGrade &d)
{
    const auto acrescimo = [&](const Decimal &v) { return d.comAcrescimo ? d.comAcrescimo(v) : v; };
    PrecoGrade p;
    p.tipoPreco = d.tipoPrecoAtual;
    if (!d.precoGrade.zero())
        p.preco = d.precoGrade;
    else if (d.precoPromo > Decimal() && d.inicioPromo.isValid() && d.fimPromo.isValid() &&
             d.dataMov >= d.inicioPromo && d.dataMov <= d.fimPromo) {
        p.preco = acrescimo(d.precoPromo);
        p.rotuloPromocional = true;
        p.tipoPreco = S("5");
    } else
        p.preco = d.precoSemGrade;
    if (!(d.precoEspecial * Decimal(10000)).arredondado(0, Decimal::Arredondamento::Truncar).zero())
        p.preco = acrescimo(d.precoEspecial);
    return p;
}

void PLeDadosPrecoGrade(db::Conexao &cx, const QString &codProd, const QString &codGrade, DadosPrecoGrade &d)
{
    const db::Resultado g = cx.consultar(
        S("SELECT PRECOGRADE FROM PRODGRADE WHERE CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE"),
        {{S("PCODPROD"), codProd}, {S("PCODGRADE"), codGrade}});
    d.precoGrade = g.vazio() ? Decimal() : g.primeira().decimal(u"PRECOGRADE");
    if (const std::optional<produtos::Produto> p = produtos::FLeProduto(cx, codProd)) {
        d.precoPromo = p->precoPromo;
        d.inicioPromo = p->dataIniPromo;
        d.fimPromo = p->dataFimPromo;
    }
}

} // namespace pdv
