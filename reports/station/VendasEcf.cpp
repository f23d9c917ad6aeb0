#include "VendasEcf.h"

#include "shell/db/Resultado.h"
#include "shell/texto/Funcoes.h"

namespace relatorios {

namespace {

const QString kQuantidade = QStringLiteral("######0.000");
const QString kDinheiro = QStringLiteral("#######0.00");

// The item's total as printed and summed: cut, never rounded, to cents.
Decimal totalItem(const db::Linha &l)
{
    return shell::FTruncaDecimais(2,
                                  l.decimal(u"QUANTIDADE") * l.decimal(u"VLRUNIT") - l.decimal(u"VLRDESC"));
}

struct Somas
{
    Decimal quantidade, desconto, total;
    void soma(const Decimal &q, const Decimal &d, const Decimal &t)
    {
        quantidade += q;
        desconto += d;
        total += t;
    }
};

bool continua(const Andamento &a)
{
    if (a.passo)
        a.passo();
    return !(a.parar && a.parar());
}

QString linhaTotal(const char *rotulo, const Somas &s)
{
    return QString::fromUtf8(rotulo) + FNumero(kQuantidade, s.quantidade) + FBrancos(15) +
           FNumero(kDinheiro, s.desconto) + FBrancos(2) + FNumero(kDinheiro, s.total);
}

// The summaries cover whole days: the hour window never narrows them.
FiltroCupons diasInteiros(const FiltroCupons &f)
{
    FiltroCupons d = f;
    d.horaIni.clear();
    d.horaFim.clear();
    return d;
}

bool resumoGrupos(db::Conexao &cx, const FiltrosVendasEcf &f, Pagina &pagina, const Andamento &andamento)
{
    const db::Resultado r = FLeCupons(
        cx, FConsultaCupons(diasInteiros(f.cupons), JuncaoCupons::Itens,
                            QStringLiteral("GRUPROD.CODGRUPO, GRUPROD.DESCRICAO, VENDPDV.QUANTIDADE, "
                                           "VENDPDV.VLRUNIT, VENDPDV.VLRDESC"),
                            QStringLiteral("LEFT JOIN GRUPROD ON (GRUPROD.CODGRUPO = PRODUTO.CODGRUPO)"), {},
                            QStringLiteral("GRUPROD.CODGRUPO")));
    pagina.linha(QStringLiteral("RESUMO POR GRUPOS DE PRODUTOS"));
    pagina.linha(FTracos(53));
    pagina.linha(QStringLiteral("GRUPO                                VALOR DAS VENDAS"));
    pagina.linha(FTracos(53));
    Decimal geral, grupo;
    QString codigo, descricao;
    auto escreveGrupo = [&] {
        const QString nome =
            descricao.isEmpty() && !r.vazio() ? QStringLiteral("VENDAS DE PRODUTOS SEM GRUPO") : descricao;
        pagina.escreve(codigo + FBrancos(2) + nome, 0, false);
        pagina.escreve(FNumero(kDinheiro, grupo), 42, true);
    };
    for (int i = 0; i < r.quantidade(); ++i) {
        if (!continua(andamento))
            return false;
        const db::Linha &l = r[i];
        if (i > 0 && l.texto(u"CODGRUPO") != codigo) {
            escreveGrupo();
            grupo = Decimal();
        }
        codigo = l.texto(u"CODGRUPO");
        descricao = l.texto(u"DESCRICAO");
        const Decimal t = totalItem(l);
        grupo += t;
        geral += t;
    }
    escreveGrupo();
    pagina.linha(FTracos(53));
    pagina.linha(QStringLiteral("                             TOTAL GERAL: ") + FNumero(kDinheiro, geral));
    pagina.linha({});
    pagina.linha({});
    return true;
}

bool resumoProdutos(db::Conexao &cx, const FiltrosVendasEcf &f, Pagina &pagina, const Andamento &andamento)
{
    const db::Resultado r = FLeCupons(
        cx, FConsultaCupons(diasInteiros(f.cupons), JuncaoCupons::Itens,
                            QStringLiteral("VENDPDV.CODPROD, PRODUTO.DESCRICAO, VENDPDV.QUANTIDADE, "
                                           "VENDPDV.VLRDESC, VENDPDV.VLRUNIT"),
                            {}, {}, QStringLiteral("VENDPDV.CODPROD")));
    pagina.linha(QStringLiteral("RESUMO POR PRODUTOS"));
    pagina.linha(FTracos(83));
    pagina.linha(QStringLiteral(
        "PRODUTO                                  QUANTIDADE     DESCONTO   VALOR DAS VENDAS"));
    pagina.linha(FTracos(83));
    Somas produto;
    Decimal geral;
    QString codigo, descricao;
    auto escreveProduto = [&] {
        const QString nome = codigo.isEmpty() ? QString() : codigo + FBrancos(2) + descricao;
        pagina.linha(FTexto(nome.left(38), 38) + FBrancos(2) + FNumero(kQuantidade, produto.quantidade) +
                     FBrancos(2) + FNumero(kDinheiro, produto.desconto) + FBrancos(8) +
                     FNumero(kDinheiro, produto.total));
    };
    for (int i = 0; i < r.quantidade(); ++i) {
        if (!continua(andamento))
            return false;
        const db::Linha &l = r[i];
        if (i > 0 && l.texto(u"CODPROD") != codigo) {
            escreveProduto();
            produto = Somas();
        }
        codigo = l.texto(u"CODPROD");
        descricao = l.texto(u"DESCRICAO");
        const Decimal t = totalItem(l);
        produto.soma(l.decimal(u"QUANTIDADE"), l.decimal(u"VLRDESC"), t);
        geral += t;
    }
    escreveProduto();
    pagina.linha(FTracos(83));
    pagina.linha(FBrancos(59) + QStringLiteral("TOTAL GERAL: ") + FNumero(kDinheiro, geral));
    pagina.linha({});
    pagina.linha({});
    return true;
}

} // namespace

Desfecho PImprimeVendasEcf(db::Conexao &conexao, const FiltrosVendasEcf &f, Pagina &pagina,
                           const Andamento &andamento)
{
    Cabecalho cab;
    cab.largura = 133;
    cab.titulo1 = QStringLiteral("VENDAS DO ECF POR PERIODO / TURNO");
    cab.titulo2 = QStringLiteral("PERIODO..: ") + f.textoIni + QStringLiteral(" A ") + f.textoFim;
    const QString turnos = f.cupons.turno.isEmpty() ? QStringLiteral("TODOS OS TURNOS")
                                                    : QStringLiteral("TURNO: ") + f.cupons.turno +
                                                          QLatin1Char('-') + f.descricaoTurno;
    if (f.apenasResumo) {
        cab.titulo3 = turnos;
        if (!pagina.inicia(cab))
            return Desfecho::SemImpressora;
    } else {
        const db::Resultado r = FLeCupons(
            conexao, FConsultaCupons(
                         f.cupons, JuncaoCupons::Itens,
                         QStringLiteral("VENDPDV.PDV, VENDPDV.CUPOM, VENDPDV.CODPROD, VENDPDV.CODGRADE, "
                                        "VENDPDV.QUANTIDADE, VENDPDV.VLRUNIT, VENDPDV.VLRDESC, "
                                        "VENDPDV.HORAMOV, PRODUTO.DESCRICAO, GRADE.DESCRICAO DESCGRADE, "
                                        "ENCERRA.DT_MOVIMENTO DATAMOV"),
                         QStringLiteral("LEFT JOIN GRADE ON (GRADE.CODGRADE = VENDPDV.CODGRADE)"), {},
                         QStringLiteral("ENCERRA.DT_MOVIMENTO, VENDPDV.PDV, VENDPDV.CUPOM, VENDPDV.CODPROD, "
                                        "VENDPDV.CODGRADE")));
        if (r.vazio())
            return Desfecho::SemDados;
        cab.titulo3 = f.porHoras ? QStringLiteral("HORÁRIO: ") + f.cupons.horaIni + QStringLiteral(" A ") +
                                       f.cupons.horaFim
                                 : turnos;
        if (!pagina.inicia(cab))
            return Desfecho::SemImpressora;
        pagina.linha(
            QStringLiteral("DATA         PDV   CUPOM   PRODUTO                           GRADE          "
                           "        QUANTIDADE   VLR. UNIT.     DESCONTO   TOTAL ITEM"));
        pagina.linha(FTracos(133));
        const QString regraVenda = FBrancos(27) + FTracos(106);
        const QString regraDia = FBrancos(27) + FTracos(106, QLatin1Char('='));
        const char *const kVenda = "TOTAL DA VENDA........................................: ";
        const char *const kDia = "TOTAL DO DIA..........................................: ";
        Somas venda, dia, geral;
        QDate diaAtual;
        QString chaveAtual;
        bool primeira = true;
        for (const db::Linha &l : r) {
            if (!continua(andamento))
                return Desfecho::Interrompido;
            const QDate d = l.data(u"DATAMOV");
            const QString codGrade = l.texto(u"CODGRADE");
            const QString grade = codGrade == QStringLiteral("0000")
                                      ? QStringLiteral("GRADE PADRAO")
                                      : (codGrade + QLatin1Char(' ') + l.texto(u"DESCGRADE")).left(24);
            if (d != diaAtual) {
                if (!diaAtual.isValid()) {
                    pagina.escreve(d.toString(QStringLiteral("dd/MM/yyyy")), 0, false);
                    diaAtual = d;
                    dia = Somas();
                }
                chaveAtual.clear();
            }
            const QString chave = l.texto(u"PDV") + l.texto(u"CUPOM");
            if (chave != chaveAtual) {
                if (!primeira) {
                    pagina.linha(regraVenda);
                    pagina.escreve(linhaTotal(kVenda, venda), 27, true);
                    pagina.linha({});
                    if (d != diaAtual) {
                        pagina.linha(regraDia);
                        pagina.escreve(linhaTotal(kDia, dia), 27, true);
                        pagina.linha({});
                        pagina.escreve(d.toString(QStringLiteral("dd/MM/yyyy")), 0, false);
                        diaAtual = d;
                        dia = Somas();
                    }
                }
                chaveAtual = chave;
                pagina.escreve(l.texto(u"PDV"), 13, false);
                pagina.escreve(l.texto(u"CUPOM"), 19, false);
                venda = Somas();
            }
            const Decimal q = l.decimal(u"QUANTIDADE"), desc = l.decimal(u"VLRDESC"), t = totalItem(l);
            pagina.escreve(l.texto(u"CODPROD") + QLatin1Char(' ') +
                               FTexto(l.texto(u"DESCRICAO").left(25), 27) + FTexto(grade.left(20), 22) +
                               FNumero(kQuantidade, q) + FBrancos(2) +
                               FNumero(kQuantidade, l.decimal(u"VLRUNIT")) + FBrancos(2) +
                               FNumero(kDinheiro, desc) + FBrancos(2) + FNumero(kDinheiro, t),
                           27, true);
            venda.soma(q, desc, t);
            dia.soma(q, desc, t);
            geral.soma(q, desc, t);
            primeira = false;
        }
        pagina.linha(regraVenda);
        pagina.escreve(linhaTotal(kVenda, venda), 27, true);
        pagina.linha({});
        pagina.linha(regraDia);
        pagina.escreve(linhaTotal(kDia, dia), 27, true);
        pagina.linha({});
        pagina.linha({});
        pagina.linha(regraDia);
        pagina.escreve(linhaTotal("TOTAL GERAL...........................................: ", geral), 27,
                       true);
        pagina.linha({});
        pagina.linha({});
    }
    if (f.resumoGrupos && !resumoGrupos(conexao, f, pagina, andamento))
        return Desfecho::Interrompido;
    if (f.resumoProdutos && !resumoProdutos(conexao, f, pagina, andamento))
        return Desfecho::Interrompido;
    pagina.finaliza();
    return Desfecho::Impresso;
}

} // namespace relatorios
