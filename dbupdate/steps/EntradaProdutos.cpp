#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// The purchase entry's header: every column the entry form writes. The keys and the columns other
// areas read came with their readers' steps; the numbers keyed by hand (invoice, freight bill) take
// up to 10 characters, so that an NF-e or CT-e number of 9 digits fits.
void cabecalho(Esquema &e)
{
    e.campos(QStringLiteral("NFENTRC"), {{"NUMEROOC", "VARCHAR6"},
                                         {"DESCPERC", "NUMERICO"},
                                         {"TOTALIPI", "NUMERICO"},
                                         {"ENCARGOS", "NUMERICO"},
                                         {"IPIENCARGOS", "NUMERICO", "0"},
                                         {"FRETENF", "NUMERICO"},
                                         {"ALIQICMFRETENF", "NUMERICO"},
                                         {"FRETECONHEC", "NUMERICO"},
                                         {"ICMCONHEC", "NUMERICO"},
                                         {"TOTALICM", "NUMERICO"},
                                         {"ICMSUBSTIT", "NUMERICO"},
                                         {"CODPRAZO", "VARCHAR3"},
                                         {"CIFFOB", "VARCHAR1"},
                                         {"VENCFRETE", "DATA"},
                                         {"VENCPARC01", "DATA"},
                                         {"VENCPARC02", "DATA"},
                                         {"VENCPARC03", "DATA"},
                                         {"VENCPARC04", "DATA"},
                                         {"VENCPARC05", "DATA"},
                                         {"VENCPARC06", "DATA"},
                                         {"VENCPARC07", "DATA"},
                                         {"VENCPARC08", "DATA"},
                                         {"VLRPARC01", "NUMERICO"},
                                         {"VLRPARC02", "NUMERICO"},
                                         {"VLRPARC03", "NUMERICO"},
                                         {"VLRPARC04", "NUMERICO"},
                                         {"VLRPARC05", "NUMERICO"},
                                         {"VLRPARC06", "NUMERICO"},
                                         {"VLRPARC07", "NUMERICO"},
                                         {"VLRPARC08", "NUMERICO"},
                                         {"TURNO", "VARCHAR1"},
                                         {"DESCVLRNF", "NUMERICO"},
                                         {"ENCNAOTRIBUT", "NUMERICO"},
                                         {"ENVIADO", "VARCHAR1"},
                                         {"CONTACXA", "VARCHAR7"},
                                         {"ISENTOICM", "NUMERICO"},
                                         {"OUTRASICM", "NUMERICO"},
                                         {"BASEICMCONHEC", "NUMERICO"},
                                         {"ALIQICMCONHEC", "NUMERICO"},
                                         {"NOP", "VARCHAR9"},
                                         {"GERALIVRO", "VARCHAR1"},
                                         {"GERALIVROIPI", "VARCHAR1"},
                                         {"OBSLIVROFISCAL", "VARCHAR100"},
                                         {"NOPFRETECONHEC", "VARCHAR4"},
                                         {"BASEIPI", "NUMERICO"},
                                         {"ISENTOIPI", "NUMERICO"},
                                         {"OUTRASIPI", "NUMERICO"},
                                         {"NUMEROCONHEC", "VARCHAR10"},
                                         {"SITU_CONTABIL", "INTEIRO"},
                                         {"BASEICM", "NUMERICO"},
                                         {"SERIE", "VARCHAR3"},
                                         {"MODELO", "VARCHAR2"},
                                         {"ENCFORANF", "NUMERICO"},
                                         {"BASEICMFRETENF", "NUMERICO"},
                                         {"ESPECIENF", "VARCHAR5"},
                                         {"CENTROCUSTO", "VARCHAR7"},
                                         {"SITFRETECONHEC", "VARCHAR1"},
                                         {"SERIEFRETECONHEC", "VARCHAR2"},
                                         {"ESPECIECONHEC", "VARCHAR5"},
                                         {"TOTALISS", "NUMERICO"},
                                         {"NUMNFSAIDA", "VARCHAR8", "''"},
                                         {"TOTALNFCONHEC", "NUMERICO", "0"},
                                         {"DOCTOFORNEC01", "VARCHAR20"},
                                         {"DOCTOFORNEC02", "VARCHAR20"},
                                         {"DOCTOFORNEC03", "VARCHAR20"},
                                         {"DOCTOFORNEC04", "VARCHAR20"},
                                         {"DOCTOFORNEC05", "VARCHAR20"},
                                         {"DOCTOFORNEC06", "VARCHAR20"},
                                         {"DOCTOFORNEC07", "VARCHAR20"},
                                         {"DOCTOFORNEC08", "VARCHAR20"},
                                         {"DOCTOFORNEC09", "VARCHAR20"},
                                         {"DOCTOFORNEC10", "VARCHAR20"},
                                         {"DOCTOFORNEC11", "VARCHAR20"},
                                         {"DOCTOFORNEC12", "VARCHAR20"},
                                         {"VEZESEMITIDAAUTORIZ", "INTEIRO", "0"},
                                         {"ICMSSTREPASSAR", "NUMERICO", "0"},
                                         {"ICMSSTCOMPLEMENTAR", "NUMERICO", "0"},
                                         {"VIAFRETE", "INTEIRO", "0"},
                                         {"CODPROJ", "INTEIRO"},
                                         {"ALIQICMSENCARGOS", "NUMERICO"},
                                         {"NOP2", "VARCHAR9"},
                                         {"FINALIZADO", "VARCHAR1"},
                                         {"DT_CONHECFRETE", "DATA"},
                                         {"PLACAVEICULO", "VARCHAR7"},
                                         {"DESCONTOABATEICMS", "VARCHAR1", "'S'"},
                                         {"VENCFRETE01", "DATA"},
                                         {"VENCFRETE02", "DATA"},
                                         {"VENCFRETE03", "DATA"},
                                         {"VENCFRETE04", "DATA"},
                                         {"VLRPARCFRETE01", "NUMERICO", "0"},
                                         {"VLRPARCFRETE02", "NUMERICO", "0"},
                                         {"VLRPARCFRETE03", "NUMERICO", "0"},
                                         {"VLRPARCFRETE04", "NUMERICO", "0"},
                                         {"DESCBASEICMSST", "VARCHAR1", "'N'"},
                                         {"DESCBASEICMSSTFORANF", "VARCHAR1", "'N'"},
                                         {"HORAENTR", "VARCHAR5"},
                                         {"NFEIMP", "INTEIRO", "0"},
                                         {"VERSAOIMP", "VARCHAR6"},
                                         {"NFSAIDATRANSF", "VARCHAR12"}});
    // The search for the entry that returned one of the branch's own invoices.
    e.indice(QStringLiteral("NFENTRC_IDX1"), QStringLiteral("NFENTRC"),
             QStringLiteral("CODEMPRESA, NUMNFSAIDA, DT_ENTRADA"));
}

// Instalments 09 to 12 of the payables came later than the first eight.
void parcelasNoveADoze(Esquema &e)
{
    e.campos(QStringLiteral("NFENTRC"), {{"VENCPARC09", "DATA"},
                                         {"VENCPARC10", "DATA"},
                                         {"VENCPARC11", "DATA"},
                                         {"VENCPARC12", "DATA"},
                                         {"VLRPARC09", "NUMERICO", "0"},
                                         {"VLRPARC10", "NUMERICO", "0"},
                                         {"VLRPARC11", "NUMERICO", "0"},
                                         {"VLRPARC12", "NUMERICO", "0"}});
}

// The entry's items and the ST paid outside the invoice, one row per product.
void itens(Esquema &e)
{
    e.campos(QStringLiteral("NFENTRI"), {{"PRECOUNIDSAIDA", "NUMERICO"},
                                         {"ALIQIPI", "NUMERICO"},
                                         {"ALIQICM", "NUMERICO"},
                                         {"BASEICM", "NUMERICO"},
                                         {"TIPOFISC", "VARCHAR1"},
                                         {"DESCVLRUNIDSAIDA", "NUMERICO"},
                                         {"DESCPERC", "NUMERICO"},
                                         {"CFOP", "VARCHAR4"},
                                         {"ALIQINTERNADIF", "NUMERICO"},
                                         {"UNIDADEENT", "VARCHAR6", "''"},
                                         {"PRECOCUSTODIGITADO", "NUMERICO", "0"},
                                         {"CODTRIBUT", "VARCHAR3"},
                                         {"SUBSTRIB", "VARCHAR1"},
                                         {"QUANTIDADEOC", "NUMERICO"},
                                         {"LUCROSUBSTRIB", "NUMERICO", "0"},
                                         {"BASEST", "NUMERICO"},
                                         {"ALIQINTERNAST", "NUMERICO", "0"},
                                         {"CONSVALORITEM", "INTEIRO", "1"},
                                         {"FATORCONVERSAO", "NUMERICO"},
                                         {"FATCONV_OPERACAO", "VARCHAR1"},
                                         {"ACRESCIMOCUSTO", "NUMERICO", "0"},
                                         {"SEQUENCIADIGITACAO", "INTEIRO", "0"},
                                         {"DT_ENTRADA", "DATA"},
                                         {"QTDEENTREGUE", "NUMERICO"}});
    e.campos(QStringLiteral("NFENTRIICMSST"), {{"LUCROSTFORANF", "NUMERICO", "0"},
                                               {"BASESTFORANF", "NUMERICO", "0"},
                                               {"ALIQSTFORANF", "NUMERICO", "0"}});
}

// What the entry reads of purchase orders, their conference and the purchase parameters.
void ordensDeCompra(Esquema &e)
{
    e.campos(QStringLiteral("OCCABEC"), {{"ICMSUBSTIT", "NUMERICO"},
                                         {"ENCARGOS", "NUMERICO"},
                                         {"CIFFOB", "VARCHAR1"},
                                         {"CODTRANSPT", "VARCHAR4"},
                                         {"NUMORD", "VARCHAR12"},
                                         {"TEMPREVPAG", "VARCHAR1"}});
    e.campos(QStringLiteral("OCITENS"),
             {{"TIPOITEM", "VARCHAR1"}, {"CODMOEDA", "VARCHAR3"}, {"COTACAO", "NUMERICO"}});
    e.tabela(QStringLiteral("CONFERENCIAOC"),
             QStringLiteral("NUMEROOC VARCHAR6 NOT NULL, CONSTRAINT PK_CONFERENCIAOC PRIMARY KEY (NUMEROOC)"),
             {{"CODSTATUSCONF", "INTEIRO"}});
    e.tabela(QStringLiteral("PARACMP"), QStringLiteral("PAGARESTOQUEPELAOC VARCHAR1"),
             {{"TIPODOCUMENTO2", "VARCHAR2"}, {"CONFERENCIAOC", "INTEIRO", "0"}});
}

// The item's ST value came with the stock's readings without the default the entry's items take.
void padraoValorSubstTrib(Esquema &e)
{
    e.executar(QStringLiteral("ALTER TABLE NFENTRI ALTER VALORSUBSTRIB SET DEFAULT 0"));
}

// The sister branch's transfer invoice received by an entry ("S"); the entry's count waits on the others.
void notaTransferencia(Esquema &e)
{
    e.campos(QStringLiteral("NFSAIDC"), {{"NFTRANSF", "VARCHAR1", "'N'"}});
}

// An entry made by importing an NF-e ("1") and the layout of its file ("v110", "v200").
void nfeImportada(Esquema &e)
{
    e.campos(QStringLiteral("NFENTRC"), {{"NFEIMP", "VARCHAR1"}, {"VERSAOIMP", "VARCHAR4"}});
}

} // namespace

std::vector<Passo> passosEntradaProdutos()
{
    return {
        {QStringLiteral("EntradaProdutos_Cabecalho"), cabecalho},
        {QStringLiteral("EntradaProdutos_ParcelasNoveADoze"), parcelasNoveADoze},
        {QStringLiteral("EntradaProdutos_Itens"), itens},
        {QStringLiteral("EntradaProdutos_OrdensDeCompra"), ordensDeCompra,
         [](db::Conexao &c) {
             // A single-row table, read as its first row.
             Esquema::semeia(c, QStringLiteral("PARACMP"),
                             QStringLiteral("PAGARESTOQUEPELAOC, CONFERENCIAOC"), QStringLiteral("'N', 0"));
         }},
        {QStringLiteral("EntradaProdutos_PadraoValorSubstTrib"), padraoValorSubstTrib},
        {QStringLiteral("EntradaProdutos_NotaTransferencia"), notaTransferencia},
        {QStringLiteral("EntradaProdutos_NfeImportada"), nfeImportada},
    };
}

} // namespace dbupdate
