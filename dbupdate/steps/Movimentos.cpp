#include "dbupdate/Passos.h"

#include <initializer_list>

namespace dbupdate {

namespace {

void indiceDescendente(Esquema &e, const QString &nome, const QString &tabela, const QString &colunas)
{
    if (!e.existeIndice(nome))
        e.executar(QStringLiteral("CREATE DESCENDING INDEX %1 ON %2 (%3)").arg(nome, tabela, colunas));
}

// --- Stock ledger -------------------------------------------------------------------------------

void tabelasEstoque(Esquema &e)
{
    e.tabela(QStringLiteral("PRODUTO"),
             QStringLiteral("CODPROD VARCHAR6 NOT NULL, CONSTRAINT PK_PRODUTO PRIMARY KEY (CODPROD)"),
             {{"DESCRICAO", "VARCHAR60"},
              {"UNIDADESAIDA", "VARCHAR6"},
              {"FATORCONVERSAO", "NUMERICO"},
              {"MULTDIVIDE", "VARCHAR1"},
              {"CODPRODBAIXA", "VARCHAR6"},
              {"FATORCONVBAIXA", "NUMERICO"},
              {"MULTDIVBAIXA", "VARCHAR1"},
              {"PERCPERDA", "NUMERICO"},
              {"TIPOPROD", "VARCHAR1"},
              {"FRACIONADO", "VARCHAR1"}});
    e.tabela(QStringLiteral("PRODUNID"),
             QStringLiteral("CODPROD VARCHAR6 NOT NULL, UNIDADE VARCHAR6 NOT NULL, "
                            "CONSTRAINT PK_PRODUNID PRIMARY KEY (CODPROD, UNIDADE)"),
             {{"FATORCONVERSAO", "NUMERICO"}, {"MULTDIVIDE", "VARCHAR1"}});
    e.tabela(QStringLiteral("UNIDADES"),
             QStringLiteral("UNIDADE VARCHAR6 NOT NULL, CONSTRAINT PK_UNIDADES PRIMARY KEY (UNIDADE)"),
             {{"FATORCONVERSAO", "NUMERICO"}, {"MULTDIVIDE", "VARCHAR1"}});
    e.tabela(
        QStringLiteral("COMPPROD"),
        QStringLiteral("CODPROD VARCHAR6 NOT NULL, CODEMPRESA VARCHAR2 NOT NULL, CODGRADE VARCHAR4 NOT NULL, "
                       "CONSTRAINT PK_COMPPROD PRIMARY KEY (CODPROD, CODEMPRESA, CODGRADE)"),
        {{"ESTOQUE", "NUMERICO"},
         {"PRECOCUSTO", "NUMERICO"},
         {"PRECOMEDIO", "NUMERICO"},
         {"ESPELHOESTOQUE", "VARCHAR(32)"}});
    e.tabela(QStringLiteral("ESTADOS"),
             QStringLiteral("ESTADO VARCHAR2 NOT NULL, CONSTRAINT PK_ESTADOS PRIMARY KEY (ESTADO)"),
             {{"ALIQICM", "NUMERICO"}});
    e.tabela(QStringLiteral("PEDIDOI"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, TIPOPEDIDO VARCHAR2 NOT NULL, CODPEDIDO VARCHAR8 NOT NULL, "
                 "CODCLIENTE VARCHAR8 NOT NULL, CODPROD VARCHAR6 NOT NULL, CODGRADE VARCHAR4 NOT NULL, "
                 "CONSTRAINT PK_PEDIDOI PRIMARY KEY (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                 "CODPROD, CODGRADE)"),
             {{"QUANTIDADE", "NUMERICO"}, {"PRECOUNIT", "NUMERICO"}, {"DESCONTOVLR", "NUMERICO"}});
    e.campo(QStringLiteral("PARAFAT"), QStringLiteral("DECIMAISPRECOSPRODUTO"), QStringLiteral("INTEIRO"));
    e.campo(QStringLiteral("PARAFAT"), QStringLiteral("CONTROLAPRODUTOFRACIONADO"),
            QStringLiteral("VARCHAR1"));

    e.tabela(QStringLiteral("MVGERAL"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, CODPROD VARCHAR6 NOT NULL, CODGRADE VARCHAR4 NOT NULL, "
                 "DT_MOVIMENTO DATA NOT NULL, TIPOAGENTE VARCHAR1 NOT NULL, CODIGOAGENTE VARCHAR8 NOT NULL, "
                 "TIPOMOV VARCHAR2 NOT NULL, DOCUMENTO VARCHAR15 NOT NULL, "
                 "CONSTRAINT PK_MVGERAL PRIMARY KEY (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, "
                 "TIPOAGENTE, CODIGOAGENTE, TIPOMOV, DOCUMENTO)"),
             {{"SEQUENCIA", "INTEIRO"},
              {"QUANTIDADE", "NUMERICO"},
              {"PRECOCUSTO", "NUMERICO"},
              {"PRECOVENDA", "NUMERICO"},
              {"PRECOENTRADA", "NUMERICO"},
              {"TURNO", "VARCHAR2"},
              {"ESTOQANT", "NUMERICO"},
              {"PRECMEDANT", "NUMERICO"},
              {"PRECOMEDIO", "NUMERICO"},
              {"NUMORD", "VARCHAR12"}});
    // A product grade's ledger in order (the Kardex read and the reprocessing), and backwards
    // (the row before a position, the next SEQUENCIA of a day).
    e.indice(QStringLiteral("MVGERAL_POSICAO"), QStringLiteral("MVGERAL"),
             QStringLiteral("CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA"));
    indiceDescendente(e, QStringLiteral("MVGERAL_POSICAO_D"), QStringLiteral("MVGERAL"),
                      QStringLiteral("CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA"));

    // The texts FTraduzErroEstoque looks for.
    e.excecao(QStringLiteral("ENAO_ACHOU_CODPROD"),
              QStringLiteral("Exceção Produto01: produto não cadastrado."));
    e.excecao(QStringLiteral("ENAO_ACHOU_MVGERAL"),
              QStringLiteral("Exceção MvGeral01: movimento não localizado na MvGeral."));
    e.excecao(QStringLiteral("EOPERACAO_MVGERAL"), QStringLiteral("Operação inválida para PGRAVA_MVGERAL."));
}

// The generators the numbering procedures of the main window read.
const char *const kGeradoresNumeracao[] = {"G_NUMORD",      "G_CONTROLEENCERRANTE", "G_CONTROLETURNO",
                                           "G_NUMORDTURNO", "G_CODPEDIDO",          "G_CUPOM"};

void tabelasAuditoria(Esquema &e)
{
    // No key: two equal changes in the same second must not refuse the caller's work.
    e.tabela(QStringLiteral("MOVLOG"), QStringLiteral("NOMETAB VARCHAR30 NOT NULL"),
             {{"CHAVE", "VARCHAR100"},
              {"ACAO", "VARCHAR15"},
              {"USUARIO", "VARCHAR10"},
              {"DATA", "DATAHORA"},
              {"HORA", "VARCHAR8"},
              {"SISTEMA", "VARCHAR3"},
              {"OBSERVACAO", "VARCHAR250"}});
    e.indice(QStringLiteral("MOVLOG_CHAVE"), QStringLiteral("MOVLOG"), QStringLiteral("NOMETAB, CHAVE"));
    e.campo(QStringLiteral("PARACAD"), QStringLiteral("USARLOG"), QStringLiteral("VARCHAR1"));
}

void tabelasReceber(Esquema &e)
{
    e.tabela(QStringLiteral("CONDPAG"),
             QStringLiteral("CODPRAZO VARCHAR3 NOT NULL, CONSTRAINT PK_CONDPAG PRIMARY KEY (CODPRAZO)"),
             {{"NUMPARCELAS", "INTEIRO"}, {"VENCERNODIA", "INTEIRO"}, {"CARENCIA", "INTEIRO"}});
    for (int k = 1; k <= 7; ++k) {
        e.campo(QStringLiteral("CONDPAG"), QStringLiteral("PRAZO%1").arg(k), QStringLiteral("INTEIRO"));
        e.campo(QStringLiteral("CONDPAG"), QStringLiteral("PERCENT%1").arg(k), QStringLiteral("NUMERICO"));
    }
    e.tabela(QStringLiteral("DOCUREC"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, CODCLIENTE VARCHAR8 NOT NULL, TIPODOCTO VARCHAR2 NOT NULL, "
                 "CODDOCTO VARCHAR15 NOT NULL, CONSTRAINT PK_DOCUREC PRIMARY KEY (CODEMPRESA, CODCLIENTE, "
                 "TIPODOCTO, CODDOCTO)"),
             {{"DT_EMISSAO", "DATA"},          {"DT_VENCIMENTO", "DATA"},    {"VALORDOCTO", "NUMERICO"},
              {"SITUACAO", "VARCHAR1"},        {"VALORPAGO", "NUMERICO"},    {"VALORDEVOL", "NUMERICO"},
              {"CODOPER", "VARCHAR3"},         {"NUMORD", "VARCHAR12"},      {"CODMOEDA", "VARCHAR3"},
              {"ORDEM", "VARCHAR1"},           {"CODBANCO", "VARCHAR4"},     {"CODCART", "VARCHAR3"},
              {"NUMDOCORIG", "VARCHAR20"},     {"CODVENDEDOR", "VARCHAR4"},  {"CONTACXA", "VARCHAR7"},
              {"TIPOVINCULO", "VARCHAR2"},     {"CODVINCULO", "VARCHAR8"},   {"CODPLANOVINCULO", "VARCHAR8"},
              {"CODFORMAVINCULO", "VARCHAR8"}, {"TAXARETENCAO", "NUMERICO"}, {"VALORDESC", "NUMERICO"},
              {"CODPROJ", "INTEIRO"},          {"DESCFINANC", "NUMERICO"},   {"NOSSONUMERO", "VARCHAR20"}});
    // No key and no reference to DOCUREC: a title's movements are written before the title.
    e.tabela(QStringLiteral("MOVIREC"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, CODCLIENTE VARCHAR8 NOT NULL, TIPODOCTO VARCHAR2 NOT NULL, "
                 "CODDOCTO VARCHAR15 NOT NULL, TIPOMOV VARCHAR2 NOT NULL"),
             {{"NUMORD", "VARCHAR12"},
              {"DT_MOVIMENTO", "DATA"},
              {"DT_VENCIMENTO", "DATA"},
              {"VALORMOV", "NUMERICO"},
              {"VALORDESC", "NUMERICO"},
              {"JUROSMULTA", "NUMERICO"},
              {"ESTORNADO", "VARCHAR1"},
              {"DATAHORA", "VARCHAR12"},
              {"USUARIO", "VARCHAR10"},
              {"CODOPER", "VARCHAR3"},
              {"CODCARTANT", "VARCHAR3"},
              {"CODBANCOAT", "VARCHAR4"}});
    e.indice(QStringLiteral("MOVIREC_TITULO"), QStringLiteral("MOVIREC"),
             QStringLiteral("CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE"));
    e.tabela(QStringLiteral("FERIADOS"),
             QStringLiteral("DATA VARCHAR5 NOT NULL, CONSTRAINT PK_FERIADOS PRIMARY KEY (DATA)"), {});
    e.tabela(QStringLiteral("PARAREC"), QStringLiteral("TIPODIASJUROS VARCHAR1"),
             {{"TAXAJUROS", "NUMERICO"},
              {"CARENCIAJUROS", "NUMERICO"},
              {"JUROSVMDOLAR", "NUMERICO"},
              {"TIPOJUROS", "VARCHAR1"},
              {"USARDTMOV", "VARCHAR1"},
              {"SUGEREJUROS", "VARCHAR1"}});
}

void tabelasCaixa(Esquema &e)
{
    e.tabela(QStringLiteral("MOVIMEN"),
             QStringLiteral("NUMORD VARCHAR12 NOT NULL, CONSTRAINT PK_MOVIMEN PRIMARY KEY (NUMORD)"),
             {{"CODEMPRESA", "VARCHAR2"},
              {"CONTACX", "VARCHAR7"},
              {"DT_MOVIMENTO", "DATA"},
              {"DC", "VARCHAR1"},
              {"VALORMOV", "NUMERICO"},
              {"HISTORICO", "VARCHAR60"},
              {"NUMDOCORIG", "VARCHAR20"},
              {"LANCAVULSO", "VARCHAR1"},
              {"CODTURNO", "VARCHAR4"},
              {"CODEMPRESADESPESA", "VARCHAR2"},
              {"SIMULADO", "VARCHAR1"},
              {"CENTROCUSTO", "VARCHAR10"},
              {"USUARIO", "VARCHAR10"}});
    e.indice(QStringLiteral("MOVIMEN_CONTA"), QStringLiteral("MOVIMEN"),
             QStringLiteral("CODEMPRESA, CONTACX, DT_MOVIMENTO"));
    e.tabela(QStringLiteral("SALDOST"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, DATASALDO DATA NOT NULL, "
                            "CONSTRAINT PK_SALDOST PRIMARY KEY (CODEMPRESA, DATASALDO)"),
             {{"SALDO", "NUMERICO"}, {"SALDOINICIAL", "VARCHAR1"}});
    indiceDescendente(e, QStringLiteral("SALDOST_D"), QStringLiteral("SALDOST"),
                      QStringLiteral("CODEMPRESA, DATASALDO"));
    e.tabela(QStringLiteral("MOVIBAN"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, CODBANCO VARCHAR4 NOT NULL, CODAGEN VARCHAR5 NOT NULL, "
                 "CONTA VARCHAR15 NOT NULL, DATAMOV DATA NOT NULL, NUMORD VARCHAR12 NOT NULL, "
                 "CONSTRAINT PK_MOVIBAN PRIMARY KEY (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, NUMORD)"),
             {{"DC", "VARCHAR1"}, {"VALORMOV", "NUMERICO"}, {"CONCILIADO", "VARCHAR1"}});
}

// The integration queue, read by an outside integration: no key, rows in writing order.
void tabelasIntegracao(Esquema &e)
{
    e.tabela(QStringLiteral("MVINTEG"), QStringLiteral("DT_MOVIMENTO DATAHORA"),
             {{"ACAO", "VARCHAR1"},
              {"TABELA", "VARCHAR30"},
              {"ALIAS", "VARCHAR30"},
              {"CHAVE", "VARCHAR100"},
              {"CAMPO1", "VARCHAR250"},
              {"CAMPO2", "VARCHAR250"},
              {"CAMPO3", "VARCHAR250"},
              {"CAMPO4", "VARCHAR250"},
              {"CAMPO5", "VARCHAR250"},
              {"CAMPO6", "BLOB50"}});
    e.indice(QStringLiteral("MVINTEG_DATA"), QStringLiteral("MVINTEG"), QStringLiteral("DT_MOVIMENTO"));
}

// --- Accounting -------------------------------------------------------------------------------

void tabelasContabil(Esquema &e)
{
    e.tabela(QStringLiteral("CONTACT"),
             QStringLiteral("CONTAREDU INTEIRO NOT NULL, CONSTRAINT PK_CONTACT PRIMARY KEY (CONTAREDU)"),
             {{"CONTAANAL", "VARCHAR20"},
              {"CODEMPRESA", "VARCHAR2"},
              {"DESCRICAO", "VARCHAR50"},
              {"NATLANCAMENTOS", "VARCHAR1"},
              {"NATSALDO", "VARCHAR1"},
              {"ANALSINT", "VARCHAR1"},
              {"GRAU", "INTEIRO"}});
    e.tabela(QStringLiteral("LANCCTB"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, NUMEROLANC INTEIRO NOT NULL, SEQUENCIA INTEIRO NOT NULL, "
                 "CONSTRAINT PK_LANCCTB PRIMARY KEY (CODEMPRESA, NUMEROLANC, SEQUENCIA)"),
             {{"DT_LANC", "DATA"},
              {"CONTAREDU", "INTEIRO"},
              {"CONTAANAL", "VARCHAR20"},
              {"NATUREZA", "VARCHAR1"},
              {"VALORLANC", "NUMERICO"},
              {"CODIGOHIS", "VARCHAR4"},
              {"HISTORICO", "VARCHAR250"},
              {"NUMORD", "VARCHAR12"},
              {"CODDOCTO", "VARCHAR15"},
              {"TIPOLANC", "VARCHAR2"},
              {"USUARIO", "VARCHAR10"},
              {"DATAHORA", "VARCHAR14"}});
    e.indice(QStringLiteral("LANCCTB_CONTA"), QStringLiteral("LANCCTB"),
             QStringLiteral("CODEMPRESA, CONTAANAL, DT_LANC"));
    e.tabela(QStringLiteral("SALDOSCB"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, ANOMES VARCHAR6 NOT NULL, CONTAANAL VARCHAR20 NOT NULL, "
                 "CONSTRAINT PK_SALDOSCB PRIMARY KEY (CODEMPRESA, ANOMES, CONTAANAL)"),
             {{"SALDO", "NUMERICO"}});
    e.indice(QStringLiteral("SALDOSCB_CONTA"), QStringLiteral("SALDOSCB"),
             QStringLiteral("CODEMPRESA, CONTAANAL, ANOMES"));
    e.gerador(QStringLiteral("G_NLANCCTB"));
}

// Serials and lots (keys as the stock area gives them; CONTSER has none).
void tabelasSeriesLotes(Esquema &e)
{
    e.tabela(QStringLiteral("CONTSER"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, NUMSERIE VARCHAR40 NOT NULL, CODPROD VARCHAR6 NOT NULL"),
             {{"TIPOMOV", "VARCHAR2"},
              {"DOCUMENTO", "VARCHAR15"},
              {"CODIGOAGENTE", "VARCHAR8"},
              {"ULTIMOMOV", "INTEIRO"},
              {"MOVATUAL", "VARCHAR1"}});
    e.indice(QStringLiteral("CONTSER_SERIE"), QStringLiteral("CONTSER"),
             QStringLiteral("CODEMPRESA, CODPROD, NUMSERIE, ULTIMOMOV"));
    e.indice(QStringLiteral("CONTSER_DOCUMENTO"), QStringLiteral("CONTSER"),
             QStringLiteral("CODEMPRESA, TIPOMOV, DOCUMENTO"));
    e.tabela(QStringLiteral("LOTES"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, TIPOMOV VARCHAR2 NOT NULL, CODFORNEC VARCHAR8 NOT NULL, "
                 "DOCUMENTO VARCHAR15 NOT NULL, CODPROD VARCHAR6 NOT NULL, CODLOTE VARCHAR20 NOT NULL, "
                 "CONSTRAINT PK_LOTES PRIMARY KEY (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, "
                 "CODLOTE)"),
             {{"QUANTIDADE", "NUMERICO"},
              {"DT_FABRICACAO", "DATA"},
              {"DT_VALIDADE", "DATA"},
              {"DT_ENTRADA", "DATA"}});
    e.tabela(QStringLiteral("LOTEMOVBAIXA"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, TIPOMOV VARCHAR2 NOT NULL, DOCUMENTO VARCHAR15 NOT NULL, "
                 "CODPROD VARCHAR6 NOT NULL, CODLOTE VARCHAR20 NOT NULL, CONSTRAINT PK_LOTEMOVBAIXA "
                 "PRIMARY KEY (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE)"),
             {{"QUANTIDADE", "NUMERICO"}, {"DT_MOVIMENTO", "DATA"}});
}

// --- Materials ledger ---------------------------------------------------------------------------

void tabelasMateriais(Esquema &e)
{
    e.tabela(QStringLiteral("MATERIAIS"),
             QStringLiteral("CODMAT CHAR6 NOT NULL, CONSTRAINT PK_MATERIAIS PRIMARY KEY (CODMAT)"), {});
    e.tabela(QStringLiteral("MVGERALMAT"),
             QStringLiteral(
                 "CODEMPRESA CHAR2 NOT NULL, TIPOAGENTE CHAR1 NOT NULL, CODIGOAGENTE CHAR10 NOT NULL, "
                 "DOCUMENTO CHAR10 NOT NULL, CODMAT CHAR6 NOT NULL, CODGRADE CHAR3 NOT NULL, "
                 "DT_MOVIMENTO DATA NOT NULL, TIPOMOV CHAR2 NOT NULL, "
                 "CONSTRAINT PK_MVGERALMAT PRIMARY KEY (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, "
                 "CODMAT, CODGRADE, DT_MOVIMENTO, TIPOMOV)"),
             {});
    for (const char *c : {"ESTOQANT", "PRECMEDANT", "PRECOCUSTO", "PRECOMEDIO", "QUANTIDADE", "ESTOQMAT"})
        e.campo(QStringLiteral("MVGERALMAT"), QLatin1String(c), QStringLiteral("NUMERICO"),
                QStringLiteral("0"));
    e.campo(QStringLiteral("MVGERALMAT"), QStringLiteral("PRECOENTRADA"), QStringLiteral("NUMERICO"));
    e.campo(QStringLiteral("MVGERALMAT"), QStringLiteral("NUMORD"), QStringLiteral("VARCHAR12"));
    e.campo(QStringLiteral("MVGERALMAT"), QStringLiteral("TURNO"), QStringLiteral("VARCHAR1"));
    e.campo(QStringLiteral("MVGERALMAT"), QStringLiteral("SEQUENCIA"), QStringLiteral("INTEIRO"),
            QStringLiteral("0"));
    e.indice(QStringLiteral("MVGERALMAT_DIA"), QStringLiteral("MVGERALMAT"),
             QStringLiteral("DT_MOVIMENTO, SEQUENCIA"));
    e.indice(QStringLiteral("MVGERALMAT_POSICAO"), QStringLiteral("MVGERALMAT"),
             QStringLiteral("CODEMPRESA, CODMAT, DT_MOVIMENTO, SEQUENCIA"));
    e.gerador(QStringLiteral("G_MVGERALMAT"));
    e.excecao(QStringLiteral("NAO_ENCONTROU_MVGERALMAT"),
              QStringLiteral("Exceção MvGeralMat01: movimento não localizado na MvGeralMat."));
    e.excecao(QStringLiteral("NAO_ACHOU_CODMAT"),
              QStringLiteral("Exceção Material01: material não cadastrado."));
    e.excecao(QStringLiteral("EOPERACAO_MVGERALMAT"),
              QStringLiteral("Operação inválida para PGRAVA_MVGERALMAT."));
}

} // namespace

// Stock ledger, cash, instalments, audit, integration and accounting.
std::vector<Passo> passosMovimentos()
{
    return {
        {QStringLiteral("Movimentos_TabelasEstoque"), tabelasEstoque},
        {QStringLiteral("Movimentos_Numeracao"),
         [](Esquema &e) {
             for (const char *gerador : kGeradoresNumeracao)
                 e.gerador(QLatin1String(gerador));
         }},
        {QStringLiteral("Movimentos_Auditoria"), tabelasAuditoria},
        {QStringLiteral("Movimentos_Receber"), tabelasReceber},
        {QStringLiteral("Movimentos_Caixa"), tabelasCaixa},
        {QStringLiteral("Movimentos_Integracao"), tabelasIntegracao},
        {QStringLiteral("Movimentos_TabelasContabil"), tabelasContabil},
        {QStringLiteral("Movimentos_SeriesLotes"), tabelasSeriesLotes},
        {QStringLiteral("Movimentos_MvGeralMat"), tabelasMateriais},
        {QStringLiteral("Movimentos_IntegracaoContabil"),
         [](Esquema &e) {
             e.tabela(QStringLiteral("INTCONTACTI"),
                      QStringLiteral("CODCONTA VARCHAR20 NOT NULL, CODEMPRESA VARCHAR2 NOT NULL, "
                                     "CONSTRAINT PK_INTCONTACTI PRIMARY KEY (CODCONTA, CODEMPRESA)"),
                      {{"TIPOCODCONTA", "VARCHAR2"},
                       {"CONTAREDU", "INTEIRO"},
                       {"TABELA", "VARCHAR30"},
                       {"CAMPO", "VARCHAR30"}});
             e.campo(QStringLiteral("FILIAIS"), QStringLiteral("LANCINICIO"), QStringLiteral("DATA"));
             e.campo(QStringLiteral("FILIAIS"), QStringLiteral("LANCFIM"), QStringLiteral("DATA"));
         }},
        // The product lookup tries the references and the grade bar code on every code typed:
        // a product that does not exist must not cost a scan.
        {QStringLiteral("Movimentos_IndicesBuscaProduto"),
         [](Esquema &e) {
             e.indice(QStringLiteral("PRODUTO_REFERENCIA"), QStringLiteral("PRODUTO"),
                      QStringLiteral("REFERENCIA"));
             e.indice(QStringLiteral("PRODUTO_REFFABRICANTE"), QStringLiteral("PRODUTO"),
                      QStringLiteral("REFFABRICANTE"));
             if (e.existeTabela(QStringLiteral("PRODGRADE")))
                 e.indice(QStringLiteral("PRODGRADE_CODBARRA"), QStringLiteral("PRODGRADE"),
                          QStringLiteral("CODBARRA"));
         }},
    };
}

} // namespace dbupdate
