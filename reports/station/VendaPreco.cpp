#include "RelatoriosGerencia.h"

#include "shell/db/Resultado.h"
#include "shell/texto/Funcoes.h"

namespace relatorios {

namespace {

const QString kQuantidade = QStringLiteral("###,###,##0.000");
const QString kValor = QStringLiteral("###,###,##0.00");

} // namespace

std::vector<LinhaVendaPreco> FConsultaVendaPreco(db::Conexao &conexao, const FiltrosVendaPreco &f)
{
    QString sql = QStringLiteral(
        "SELECT PEDIDOI.CODPROD || ' - ' || PRODUTO.DESCRICAO AS DESCRICAO, PEDIDOI.QUANTIDADE, "
        "PEDIDOI.PRECOUNIT, PEDIDOI.TOTALITEM AS VALOR_TOTAL FROM PEDIDOI "
        "INNER JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD "
        "INNER JOIN PEDIDOC ON PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA AND PEDIDOC.CODPEDIDO = "
        "PEDIDOI.CODPEDIDO "
        "AND PEDIDOC.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO AND PEDIDOC.CODCLIENTE = PEDIDOI.CODCLIENTE "
        "INNER JOIN CDOPERC ON CDOPERC.CODOPER = PEDIDOC.CODOPER "
        "WHERE PEDIDOI.CODEMPRESA = :PCODEMPRESA AND PEDIDOC.DATAPEDIDO BETWEEN :PDATAINI AND :PDATAFIM "
        "AND CDOPERC.MAPAVENDA = 'S' AND PRODUTO.CODGRUPO = :PCODGRUPO ");
    std::vector<std::pair<QString, db::Valor>> p{{QStringLiteral("PCODEMPRESA"), f.empresa},
                                                 {QStringLiteral("PDATAINI"), f.dataIni},
                                                 {QStringLiteral("PDATAFIM"), f.dataFim},
                                                 {QStringLiteral("PCODGRUPO"), f.grupoCombustivel}};
    if (!f.codTurno.isEmpty()) {
        sql += QStringLiteral("AND PEDIDOC.TURNO = :PCODTURNO ");
        p.emplace_back(QStringLiteral("PCODTURNO"), f.codTurno);
    }
    sql += QStringLiteral("ORDER BY PEDIDOI.CODPROD");
    std::vector<LinhaVendaPreco> linhas;
    for (const db::Linha &l : conexao.consultarComPresentes(sql, p))
        linhas.push_back({l.texto(u"DESCRICAO"), l.decimal(u"QUANTIDADE"), l.decimal(u"PRECOUNIT"),
                          l.decimal(u"VALOR_TOTAL")});
    return linhas;
}

TotaisVendaPreco FTotaisVendaPreco(const std::vector<LinhaVendaPreco> &linhas)
{
    TotaisVendaPreco t;
    for (const LinhaVendaPreco &l : linhas) {
        t.quantidade += l.quantidade;
        t.valor += l.valor;
    }
    return t;
}

QStringList FCelulasVendaPreco(const LinhaVendaPreco &l)
{
    return {FNumero(kQuantidade, l.quantidade).trimmed(), FNumero(kQuantidade, l.preco).trimmed(),
            FNumero(kValor, l.valor).trimmed()};
}

Desfecho PImprimeVendaPreco(const std::vector<LinhaVendaPreco> &linhas, const TotaisVendaPreco &totais,
                            const TitulosVendaPreco &t, Pagina &pagina)
{
    const Cabecalho cab{80, QStringLiteral("EMPRESA: ") + t.empresa,
                        QStringLiteral("PERIODO: ") + t.textoIni + QStringLiteral(" A ") + t.textoFim,
                        t.turno.isEmpty() ? QString() : QStringLiteral("TURNO: ") + t.turno};
    if (!pagina.inicia(cab))
        return Desfecho::SemImpressora;
    pagina.linha(
        QStringLiteral("PRODUTO                               QUANTIDADE   PRECO UNITARIO    VALOR TOTAL"));
    pagina.linha(FTracos(80, QLatin1Char('=')));
    for (const LinhaVendaPreco &l : linhas)
        pagina.linha(shell::FAlinhaEsquerda(l.descricao, 30) + FBrancos(2) +
                     FNumero(kQuantidade, l.quantidade) + FBrancos(2) + FNumero(kQuantidade, l.preco) +
                     FBrancos(2) + FNumero(kValor, l.valor));
    pagina.linha(FTracos(80, QLatin1Char('=')));
    pagina.linha(FBrancos(33) + FNumero(kQuantidade, totais.quantidade) + FBrancos(18) +
                 FNumero(kValor, totais.valor));
    pagina.linha(FTracos(80, QLatin1Char('=')));
    pagina.finaliza();
    return Desfecho::Impresso;
}

} // namespace relatorios
