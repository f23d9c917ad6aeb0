#include "FluxoRealizado.h"

#include "FluxoAnalitico.h"

#include "shell/db/Resultado.h"

namespace relatorios {

namespace {

const QString kValor = QStringLiteral("###,##0.00");

} // namespace

int PGeraFluxoRealizado(db::Conexao &conexao, const FiltrosFluxoRealizado &f)
{
    conexao.executar(QStringLiteral("DELETE FROM FLUXOCX_REALIZADO"));
    // The last day counts whatever the hour of its movements; an unset reversal mark is no reversal.
    const QString condicoes =
        QStringLiteral(" AND COALESCE(M.ESTORNADO, 'N') <> 'S' AND D.CODEMPRESA BETWEEN :PEMPRESA1 "
                       "AND :PEMPRESA2 AND M.DT_MOVIMENTO >= :PDATAINI AND M.DT_MOVIMENTO < :PDATAFIM");
    const auto copia = [&](const QString &sql) {
        conexao.executar(sql + condicoes, {{QStringLiteral("PEMPRESA1"), f.empresaIni},
                                           {QStringLiteral("PEMPRESA2"), f.empresaFim},
                                           {QStringLiteral("PDATAINI"), f.dataIni},
                                           {QStringLiteral("PDATAFIM"), f.dataFim.addDays(1)}});
    };
    // Each movement is a row of its own: two equal partial payments of a title on one day both count.
    copia(QStringLiteral(
        "INSERT INTO FLUXOCX_REALIZADO (DATAFLUXO, CLIFOR, CODEMPRESA, CODIGO, TIPODOCTO, CODDOCTO, "
        "VALOR, HISTORICO, NUMORD) SELECT CAST(M.DT_MOVIMENTO AS DATE), 'C', M.CODEMPRESA, "
        "M.CODCLIENTE, M.TIPODOCTO, M.CODDOCTO, M.VALORMOV, D.OBSERVACAO, M.NUMORD FROM MOVIREC M "
        "JOIN DOCUREC D ON D.CODEMPRESA = M.CODEMPRESA AND D.CODDOCTO = M.CODDOCTO AND D.TIPODOCTO = "
        "M.TIPODOCTO AND D.CODCLIENTE = M.CODCLIENTE WHERE M.TIPOMOV IN ('04', '05')"));
    copia(QStringLiteral(
        "INSERT INTO FLUXOCX_REALIZADO (DATAFLUXO, CLIFOR, CODEMPRESA, CODIGO, TIPODOCTO, CODDOCTO, "
        "VALOR, HISTORICO, NUMORD) SELECT CAST(M.DT_MOVIMENTO AS DATE), 'F', M.CODEMPRESA, "
        "M.CODFORNEC, M.TIPODOCTO, M.CODDOCTO, M.VALORMOV, M.OBSERVACAO, M.NUMORD FROM MOVIPAG M "
        "JOIN DOCUPAG D ON D.CODEMPRESA = M.CODEMPRESA AND D.CODDOCTO = M.CODDOCTO AND D.TIPODOCTO = "
        "M.TIPODOCTO AND D.CODFORNEC = M.CODFORNEC WHERE M.TIPOMOV IN ('4', '5')"));
    return int(
        conexao.consultar(QStringLiteral("SELECT COUNT(*) N FROM FLUXOCX_REALIZADO"))[0].inteiro(u"N"));
}

Cabecalho FCabecalhoFluxoRealizado()
{
    Cabecalho c;
    c.largura = 163;
    c.titulo1 = QStringLiteral("FLUXO DE CAIXA REALIZADO");
    return c;
}

Desfecho PImprimeFluxoRealizado(db::Conexao &conexao, const FiltrosFluxoRealizado &f, Pagina &pagina)
{
    // The names looked up by the code itself: a code holding "%" or "_" finds only its own supplier.
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT X.DATAFLUXO, X.CODEMPRESA, X.CLIFOR, X.CODDOCTO, X.CODIGO, X.VALOR, X.HISTORICO, "
            "X.TIPODOCTO, X.NUMORD, CASE WHEN X.CLIFOR = 'C' THEN CLIENTE.NOME ELSE FORNECE.NOME END NOME "
            "FROM FLUXOCX_REALIZADO X LEFT JOIN CLIENTE ON X.CLIFOR = 'C' AND CLIENTE.CODCLIENTE = "
            "X.CODIGO LEFT JOIN FORNECE ON X.CLIFOR <> 'C' AND FORNECE.CODFORNEC = X.CODIGO WHERE "
            "X.CODEMPRESA BETWEEN :PEMPINI AND :PEMPFIN AND X.DATAFLUXO BETWEEN :PDATINI AND :PDATFIM "
            "ORDER BY X.DATAFLUXO, X.CODEMPRESA, X.CODDOCTO, X.NUMORD"),
        {{QStringLiteral("PEMPINI"), f.empresaIni},
         {QStringLiteral("PEMPFIN"), f.empresaFim},
         {QStringLiteral("PDATINI"), f.dataIni},
         {QStringLiteral("PDATFIM"), f.dataFim}});
    if (!pagina.inicia(FCabecalhoFluxoRealizado()))
        return Desfecho::SemImpressora;
    pagina.linha(FLinhaColunas(
        QStringLiteral("Emp,000;Data,006;Documento,018; TD,035; Num.Ordem,040; Cliente/Fornecedor,"
                       "055; Recebido,100; Pago,117; Historico,134")));
    Decimal recebido, pago;
    if (r.vazio())
        pagina.escreve(QStringLiteral("NÃO FOI ENCONTRADO REGISTRO"), 1, true);
    for (const db::Linha &l : r) {
        pagina.escreve(l.texto(u"CODEMPRESA").trimmed(), 1, false);
        pagina.escreve(l.data(u"DATAFLUXO").toString(QStringLiteral("dd/MM/yyyy")), 6, false);
        pagina.escreve(l.texto(u"CODDOCTO").trimmed(), 20, false);
        pagina.escreve(l.texto(u"TIPODOCTO").trimmed(), 35, false);
        pagina.escreve(l.texto(u"NUMORD").trimmed(), 40, false);
        pagina.escreve(l.texto(u"NOME").trimmed().left(45), 55, false);
        const Decimal v = l.decimal(u"VALOR");
        if (l.texto(u"CLIFOR").trimmed() == u"C") {
            pagina.escreve(FNumero(kValor, v), 100, false);
            recebido += v;
        } else {
            pagina.escreve(FNumero(kValor, v), 115, false);
            pago += v;
        }
        pagina.escreve(l.texto(u"HISTORICO").trimmed().left(35), 128, true);
    }
    pagina.linha(FTracos(163));
    pagina.escreve(QStringLiteral("TOTAIS :"), 85, false);
    pagina.escreve(FNumero(kValor, recebido), 100, false);
    pagina.escreve(FNumero(kValor, pago), 115, true);
    pagina.escreve(QStringLiteral("SALDO:"), 85, false);
    pagina.escreve(FNumero(kValor, recebido - pago), 100, true);
    pagina.finaliza();
    return Desfecho::Impresso;
}

} // namespace relatorios
