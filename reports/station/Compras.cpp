#include "Compras.h"

#include "shell/cadastro/Grade.h"
#include "shell/db/Resultado.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

#include <optional>
#include <utility>
#include <vector>

namespace relatorios {

namespace {

const QString kValor = QStringLiteral("#######0.00");
const QString kAliquota = QStringLiteral("#0.00");

struct Totais
{
    Decimal quantidade, desconto, valor;
    void soma(const db::Linha &l)
    {
        quantidade += l.decimal(u"QUANTIDADE");
        desconto += l.decimal(u"VLRDESC");
        valor += l.decimal(u"TOTALITEM");
    }
};

int decimais(db::Conexao &conexao, const char *coluna)
{
    bool ok = false;
    const int d = shell::FValorParametro(conexao, "PARAFAT", coluna).toInt(&ok);
    return ok ? d : 0;
}

// The statement of either variant; the items meet their own invoice (branch, number and
// supplier), so two suppliers' invoices of one number are each counted once.
QString FSqlCompras(const FiltrosCompras &f, std::vector<std::pair<QString, db::Valor>> &p)
{
    const bool separa = !f.agrupaGrade;
    const bool soma = f.sintetico || f.agrupaGrade;
    QString colunas =
        f.sintetico ? QString() : QStringLiteral("NFENTRI.NUMERONF, NFENTRC.DT_ENTRADA DATAMOV, ");
    colunas += QStringLiteral("NFENTRI.CODPROD, PRODUTO.DESCRICAO, PRODUTO.UNIDADEENT, NFENTRI.ALIQICM, ");
    if (separa)
        colunas += QStringLiteral("NFENTRI.CODGRADE, GRADE.DESCRICAO DESCRGRADE, ");
    colunas +=
        soma ? QStringLiteral("SUM(NFENTRI.QUANTIDADE) QUANTIDADE, AVG(NFENTRI.PRECONF) VLRUNIT, "
                              "SUM(NFENTRI.DESCVLR) VLRDESC, "
                              "SUM((NFENTRI.QUANTIDADE * NFENTRI.PRECONF) - NFENTRI.DESCVLR) TOTALITEM ")
             : QStringLiteral("NFENTRI.QUANTIDADE, NFENTRI.PRECONF VLRUNIT, NFENTRI.DESCVLR VLRDESC, "
                              "(NFENTRI.QUANTIDADE * NFENTRI.PRECONF) - NFENTRI.DESCVLR TOTALITEM ");
    QString sql =
        QStringLiteral("SELECT ") + colunas +
        QStringLiteral("FROM NFENTRI "
                       "LEFT JOIN NFENTRC ON NFENTRC.CODEMPRESA = NFENTRI.CODEMPRESA AND "
                       "NFENTRC.NUMERONF = NFENTRI.NUMERONF AND NFENTRC.CODFORNEC = NFENTRI.CODFORNEC "
                       "LEFT JOIN PRODUTO ON PRODUTO.CODPROD = NFENTRI.CODPROD ");
    if (separa)
        sql += QStringLiteral("LEFT JOIN GRADE ON GRADE.CODGRADE = NFENTRI.CODGRADE ");
    sql +=
        QStringLiteral("WHERE NFENTRC.CODEMPRESA = :PCODEMPRESA AND NFENTRC.DT_ENTRADA BETWEEN :PDATAINI AND "
                       ":PDATAFIM ");
    p = {{QStringLiteral("PCODEMPRESA"), f.empresa},
         {QStringLiteral("PDATAINI"), f.dataIni},
         {QStringLiteral("PDATAFIM"), f.dataFim}};
    if (!f.codFornec.isEmpty()) {
        sql += QStringLiteral("AND NFENTRC.CODFORNEC = :PCODFORNEC ");
        p.emplace_back(QStringLiteral("PCODFORNEC"), f.codFornec);
    }
    if (!f.codGrupo.isEmpty()) {
        sql += QStringLiteral("AND PRODUTO.CODGRUPO = :PCODGRUPO ");
        p.emplace_back(QStringLiteral("PCODGRUPO"), f.codGrupo);
    }
    // Tested for existence: several ledger rows of one document, product and grade do not
    // multiply the item.
    if (f.sintetico && f.somenteComMovimento)
        sql +=
            QStringLiteral("AND EXISTS (SELECT 1 FROM MVGERAL WHERE MVGERAL.CODEMPRESA = NFENTRC.CODEMPRESA "
                           "AND MVGERAL.TIPOAGENTE = 'F' AND MVGERAL.CODIGOAGENTE = NFENTRC.CODFORNEC AND "
                           "MVGERAL.DOCUMENTO = NFENTRC.NUMERONF AND MVGERAL.CODPROD = NFENTRI.CODPROD AND "
                           "MVGERAL.CODGRADE = NFENTRI.CODGRADE) ");
    if (f.sintetico) {
        sql += QStringLiteral("GROUP BY NFENTRI.CODPROD, PRODUTO.DESCRICAO, ");
        if (separa)
            sql += QStringLiteral("NFENTRI.CODGRADE, GRADE.DESCRICAO, ");
        sql += QStringLiteral("PRODUTO.UNIDADEENT, NFENTRI.ALIQICM ORDER BY NFENTRI.CODPROD");
        sql += separa ? QStringLiteral(", NFENTRI.CODGRADE, NFENTRI.ALIQICM")
                      : QStringLiteral(", NFENTRI.ALIQICM");
    } else if (soma) {
        sql += QStringLiteral(
            "GROUP BY NFENTRI.NUMERONF, NFENTRC.DT_ENTRADA, NFENTRI.CODPROD, PRODUTO.DESCRICAO, "
            "PRODUTO.UNIDADEENT, NFENTRI.ALIQICM "
            "ORDER BY NFENTRC.DT_ENTRADA, NFENTRI.NUMERONF, NFENTRI.CODPROD, NFENTRI.ALIQICM");
    } else {
        sql += QStringLiteral(
            "ORDER BY NFENTRC.DT_ENTRADA, NFENTRI.NUMERONF, NFENTRI.CODPROD, NFENTRI.CODGRADE, "
            "NFENTRI.CODFORNEC");
    }
    return sql;
}

QString FLinhaItem(const db::Linha &l, const QString &grade, const MascarasCompras &m)
{
    return l.texto(u"CODPROD") + QLatin1Char(' ') +
           shell::FAlinhaEsquerda(l.texto(u"DESCRICAO").left(25), 27) +
           shell::FAlinhaEsquerda(grade.left(20), 22) + FNumero(m.quantidade, l.decimal(u"QUANTIDADE")) +
           QStringLiteral("  ") + FNumero(m.valor, l.decimal(u"VLRUNIT")) + QStringLiteral("  ") +
           FNumero(kValor, l.decimal(u"VLRDESC")) + QStringLiteral("  ") +
           FNumero(kValor, l.decimal(u"TOTALITEM")) + QStringLiteral("  ") +
           FNumero(kAliquota, l.decimal(u"ALIQICM")) + QStringLiteral("  ") +
           shell::FAlinhaEsquerda(l.texto(u"UNIDADEENT").left(5), 5);
}

QString FNumerosTotal(const Totais &t, const MascarasCompras &m)
{
    return FNumero(m.quantidade, t.quantidade) + FBrancos(15) + FNumero(m.valor, t.desconto) +
           QStringLiteral("  ") + FNumero(kValor, t.valor);
}

QString FCabecalhoColunas(bool analitico, bool agrupa)
{
    if (analitico)
        return agrupa ? QStringLiteral("DATA         NOTA FISCAL   PRODUTO                                   "
                                       "               "
                                       "QUANTIDADE   VLR. UNIT.     DESCONTO   TOTAL ITEM   ICMS  UNID.")
                      : QStringLiteral("DATA         NOTA FISCAL   PRODUTO                           GRADE   "
                                       "               "
                                       "QUANTIDADE   VLR. UNIT.     DESCONTO   TOTAL ITEM   ICMS  UNID.");
    return agrupa
               ? QStringLiteral(
                     "PRODUTO                                                  QUANTIDADE   VLR. UNIT.     "
                     "DESCONTO   TOTAL ITEM   ICMS  UNID.")
               : QStringLiteral(
                     "PRODUTO                           GRADE                  QUANTIDADE   VLR. UNIT.     "
                     "DESCONTO   TOTAL ITEM   ICMS  UNID.");
}

} // namespace

MascarasCompras FLeMascarasCompras(db::Conexao &conexao)
{
    return {shell::FMontaMascara(10, decimais(conexao, "DECIMAISQTDEENT")),
            shell::FMontaMascara(10, decimais(conexao, "DECIMAISVLRENT"))};
}

QString FRotuloGradeCompra(const QString &codGrade, const QString &descricao)
{
    if (codGrade == QLatin1String("0000"))
        return QStringLiteral("GRADE PADRAO");
    return codGrade.left(24) + QLatin1Char(' ') + descricao;
}

Desfecho PImprimeComprasPeriodo(db::Conexao &conexao, const FiltrosCompras &f, Pagina &pagina,
                                const Andamento &andamento)
{
    std::vector<std::pair<QString, db::Valor>> p;
    const QString sql = FSqlCompras(f, p);
    const db::Resultado linhas = conexao.consultarComPresentes(sql, p);
    if (linhas.vazio())
        return Desfecho::SemDados;
    const int largura = f.sintetico ? 120 : 147;
    const Cabecalho cab{
        largura,
        QStringLiteral("COMPRAS POR PERIODO ( ") + f.textoIni + QStringLiteral(" A ") + f.textoFim +
            (f.sintetico ? QStringLiteral(" ) - SINTETICO") : QStringLiteral(" ) - ANALITICO")),
        f.codGrupo.isEmpty() ? QStringLiteral("TODOS OS GRUPOS")
                             : QStringLiteral("GRUPO: ") + f.codGrupo + QLatin1Char('-') + f.descricaoGrupo,
        f.codFornec.isEmpty()
            ? QStringLiteral("TODOS OS FORNECEDORES")
            : QStringLiteral("FORNECEDOR: ") + f.codFornec + QLatin1Char('-') + f.nomeFornec};
    if (!pagina.inicia(cab))
        return Desfecho::SemImpressora;
    pagina.linha(FCabecalhoColunas(!f.sintetico, f.agrupaGrade));
    pagina.linha(FTracos(largura));
    const MascarasCompras &m = f.mascaras;
    const auto grade = [&](const db::Linha &l) {
        return f.agrupaGrade ? QString() : FRotuloGradeCompra(l.texto(u"CODGRADE"), l.texto(u"DESCRGRADE"));
    };
    Totais geral;

    if (f.sintetico) {
        for (const db::Linha &l : linhas) {
            andamento.avanca();
            if (andamento.parou())
                return Desfecho::Interrompido;
            pagina.escreve(FLinhaItem(l, grade(l), m), 0, true);
            geral.soma(l);
        }
        pagina.linha(FTracos(120));
        pagina.escreve(QStringLiteral("TOTAL GERAL...........................................: ") +
                           FNumerosTotal(geral, m),
                       0, true);
        pagina.linha(QString());
        pagina.linha(QString());
        pagina.finaliza();
        return Desfecho::Impresso;
    }

    Totais daNota, doDia;
    const auto bloco = [&](const Totais &t, QChar traco, const char *rotulo) {
        pagina.linha(FBrancos(27) + FTracos(120, traco));
        pagina.escreve(QString::fromLatin1(rotulo) + FNumerosTotal(t, m), 27, true);
        pagina.linha(QString());
    };
    const auto blocoNota = [&] {
        bloco(daNota, QLatin1Char('-'), "TOTAL DA COMPRA.......................................: ");
    };
    const auto blocoDia = [&] {
        bloco(doDia, QLatin1Char('='), "TOTAL DO DIA..........................................: ");
    };
    const auto data = [](const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
    std::optional<QDate> ultimaData;
    std::optional<QString> ultimaNota;
    bool primeiro = true;
    for (const db::Linha &l : linhas) {
        const QString rotulo = grade(l);
        const QDate dia = l.data(u"DATAMOV");
        const QString nota = l.texto(u"NUMERONF");
        if (!ultimaData || dia != *ultimaData) {
            if (!ultimaData) {
                pagina.escreve(data(dia), 0, false);
                ultimaData = dia;
                doDia = Totais();
            }
            ultimaNota.reset();
        }
        if (!ultimaNota || nota != *ultimaNota) {
            if (!primeiro) {
                blocoNota();
                if (dia != *ultimaData) {
                    blocoDia();
                    pagina.escreve(data(dia), 0, false);
                    ultimaData = dia;
                    doDia = Totais();
                }
            }
            ultimaNota = nota;
            pagina.escreve(nota, 13, false);
            daNota = Totais();
        }
        andamento.avanca();
        if (andamento.parou())
            return Desfecho::Interrompido;
        daNota.soma(l);
        doDia.soma(l);
        geral.soma(l);
        primeiro = false;
        pagina.escreve(FLinhaItem(l, rotulo, m), 27, true);
    }
    blocoNota();
    blocoDia();
    pagina.linha(QString());
    pagina.linha(FBrancos(27) + FTracos(120, QLatin1Char('=')));
    pagina.escreve(QStringLiteral("TOTAL GERAL...........................................: ") +
                       FNumerosTotal(geral, m),
                   27, true);
    pagina.linha(QString());
    pagina.linha(QString());
    pagina.finaliza();
    return Desfecho::Impresso;
}

} // namespace relatorios
