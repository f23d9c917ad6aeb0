#include "ProdutoModelo.h"

namespace produtos {

int ProdutoModelo::tipoGrade() const
{
    for (int i = int(Grade.size()) - 1; i >= 0; --i)
        if (Grade[std::size_t(i)])
            return i + 1;
    return 0;
}

const QStringList &colunasProdutoModelo()
{
    static const QStringList colunas = [] {
        QStringList c{
            "REFERENCIA", "REFFABRICANTE", "CODGRUPO", "CODSUBGRUPO", "DESCRICAO2", "DESCRICAO3",
            "UNIDADEENT", "UNIDADESAIDA", "FATORCONVERSAO", "MULTDIVIDE", "CODLOCAL", "CONTACXA", "PERCPERDA",
            "EMBALAGEM", "COMISSAO", "COMISSAOVLR", "MULTIPLO", "UNIDADEMULTIPLO", "PESO", "CODPRODBAIXA",
            "FATORCONVBAIXA", "MULTDIVBAIXA", "DIASESTMINIMO", "DIASESTMAXIMO", "GARANTIA",
            "LIMINILOTEENTREGA", "LIMFIMLOTEENTREGA", "ALIQISS", "CODCLASFIS", "ALIQIPI", "VALORIPI",
            "CODGENEROITEM", "PERC_IVA", "CODSEGMENTOSUBTRIBSAIDA", "LUCROSUBSTRIB", "ALIQICMSREG00",
            "ALIQICMSPDV", "BASEICMSREG00", "CODTRIBUT00", "MENSAGEM00", "ALIQICMSREG01", "BASEICMSREG01",
            "CODTRIBUT01", "MENSAGEM01", "ALIQICMSREG02", "BASEICMSREG02", "CODTRIBUT02", "MENSAGEM02",
            "ALIQICMSDIVERSOS", "BASEICMSDIVERSOS", "CODTRIBUTDIVERSOS", "MENSAGEMDIVERSOS", "ALIQICMSREG03",
            "BASEICMSREG03", "CODTRIBUT03", "MENSAGEM03", "PERCICMMARGEMLUCRO", "ALIQINTERNAICMLUCRO",
            "SEGMENTOICMLUCRO", "SEGMENTOICMDIVERSOS", "ALIQICMSDIVERSOS2", "BASEICMSDIVERSOS2",
            "CODTRIBUTDIVERSOS2", "MENSAGEMDIVERSOS2", "CODFABRIC", "DVV", "DESCONTOMAXIMO", "PRECODOLAR",
            "CUSTODOLAR", "CAMPOLIVRE1", "CAMPOLIVRE2", "CAMPOLIVRE3", "CAMPOLIVRE4", "CODVOLUME",
            // Only with their settings on (the save leaves them untouched otherwise).
            "SUBSTRIBSAIDA", "PERCBASESUBSTRIBSAIDA", "PERCICMSSUBSTRIBSAIDA", "SUBSTRIBSAIDAR1",
            "PERCBASESUBSTRIBSAIDAR1", "PERCICMSSUBSTRIBSAIDAR1", "SUBSTRIBSAIDAR2",
            "PERCBASESUBSTRIBSAIDAR2", "PERCICMSSUBSTRIBSAIDAR2", "SUBSTRIBSAIDAR3",
            "PERCBASESUBSTRIBSAIDAR3", "PERCICMSSUBSTRIBSAIDAR3", "SUBSTRIBSAIDAR4",
            "PERCBASESUBSTRIBSAIDAR4", "PERCICMSSUBSTRIBSAIDAR4", "ITEMPORTARIA790", "ITEMPORTARIAFORAUF",
            "SUGESTAO", "CFOPDENTROUF", "CFOPFORAUF",
            // The promotion's start as typed, for its check: the members hold the dates saved.
            "DATAINIPROMO"};
        return c;
    }();
    return colunas;
}

const QStringList &colunasDetalheModelo()
{
    static const QStringList colunas{"CONTROLERECEITUARIO",
                                     "CODIGOATIVIDADE",
                                     "CODIGOLISTASERVICO",
                                     "CODCSOSN",
                                     "ALIQPIS",
                                     "ALIQCOFINS",
                                     "PIS_CST",
                                     "COFINS_CST",
                                     "PRECOMAXVENDA",
                                     "PIS_ST",
                                     "COFINS_ST"};
    return colunas;
}

} // namespace produtos
