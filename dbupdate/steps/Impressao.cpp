#include "dbupdate/Passos.h"

#include <initializer_list>

namespace dbupdate {

namespace {

// A product label layout for the matrix printers, so that a new database prints labels at once:
// three labels of 26 columns across (24 printed and the two blanks between labels), code and
// reference, description, price. Only where the
// database has none of its own.
void linhasTabEtqProdutosPadrao(db::Conexao &c)
{
    if (!c.consultar(QStringLiteral("SELECT FIRST 1 1 AS X FROM TABETQ WHERE ARQUIVO = '3' AND MODELO = 1"))
             .vazio())
        return;
    struct Linha
    {
        const char *nome, *campo;
        int linha, coluna, tamanho, decimais;
        const char *rotulo, *fixo;
    };
    static const Linha linhas[] = {
        {"Qtde Etiquetas", "", 0, 0, 3, 0, "", "S"},        {"Tamanho Etiqueta", "", 0, 0, 26, 0, "", "S"},
        {"Altura Etiqueta", "", 0, 0, 4, 0, "", "S"},       {"PrCustoCriptografado", "", 0, 0, 0, 0, "", "S"},
        {"PrVendaCriptografado", "", 0, 0, 0, 0, "", "S"},  {"Código", "CODPROD", 0, 0, 6, 0, "", "N"},
        {"Referência", "REFERENCIA", 0, 7, 17, 0, "", "N"}, {"Descrição", "DESCRICAO", 1, 0, 24, 0, "", "N"},
        {"CAMPOLIVRE1", "", 1, 0, 0, 0, "R$", "N"},         {"Preço", "PRECO", 0, 3, 10, 2, "", "N"},
    };
    int posicao = 0;
    for (const Linha &l : linhas) {
        const auto texto = [](const char *t) { return *t ? db::Valor(QString::fromUtf8(t)) : db::Nulo; };
        c.executar(
            QStringLiteral("INSERT INTO TABETQ (ARQUIVO, POSICAO, MODELO, NOME, CAMPO, LINHA, COLUNA, "
                           "TAMANHO, DECIMAIS, ROTULO, FIXO, SELECIONADO_IMPRESSO) VALUES ('3', :PPOS, 1, "
                           ":PNOME, :PCAMPO, :PLINHA, :PCOLUNA, :PTAM, :PDEC, :PROT, :PFIXO, :PSEL)"),
            {{QStringLiteral("PPOS"), ++posicao},
             {QStringLiteral("PNOME"), QString::fromUtf8(l.nome)},
             {QStringLiteral("PCAMPO"), texto(l.campo)},
             {QStringLiteral("PLINHA"), l.linha},
             {QStringLiteral("PCOLUNA"), l.coluna},
             {QStringLiteral("PTAM"), l.tamanho},
             {QStringLiteral("PDEC"), l.decimais},
             {QStringLiteral("PROT"), texto(l.rotulo)},
             {QStringLiteral("PFIXO"), QString::fromLatin1(l.fixo)},
             {QStringLiteral("PSEL"), QString::fromLatin1(*l.fixo == 'S' ? "N" : "S")}});
    }
}

} // namespace

// Printer settings and label layouts.
std::vector<Passo> passosImpressao()
{
    return {
        {QStringLiteral("Impressao_ConfigPorFilial"),
         [](Esquema &e) {
             // "S": the printer settings of a report are kept per branch.
             e.campo(QStringLiteral("PARACAD"), QStringLiteral("CONFIGIMPRESSORAPORFILIAL"),
                     QStringLiteral("VARCHAR1"));
         }},
        {QStringLiteral("Impressao_ConfigEtiqueta"),
         [](Esquema &e) {
             // One row per label layout, with the SELECT its labels come from.
             const QString t = QStringLiteral("CONFIGETIQUETA");
             e.tabela(t, QStringLiteral("CODETIQ CHAR3 NOT NULL, CONSTRAINT PK_CONFIGETIQUETA "
                                        "PRIMARY KEY (CODETIQ)"));
             e.campos(t, {{"NOME", "VARCHAR15"},
                          {"COMANDO", "BLOB50"},
                          {"MARGEMLATERAL", "NUMERICO", "0"},
                          {"MARGEMSUPERIOR", "NUMERICO", "0"},
                          {"LARGURA", "NUMERICO", "0"},
                          {"ALTURA", "NUMERICO", "0"},
                          {"LINHA", "NUMERICO", "0"},
                          {"COLUNA", "NUMERICO", "0"},
                          {"MASCARA", "VARCHAR15"},
                          {"FONTE", "NUMERICO", "0"},
                          {"TAMANHOTEXTO", "NUMERICO", "0"},
                          {"LARGURACODBARRA", "NUMERICO", "0"},
                          {"ALTURACODBARRA", "NUMERICO", "0"},
                          {"USACODBARRA", "VARCHAR1"},
                          {"CAMPOUSACODBARRA", "INTEIRO", "0"},
                          {"USAROTULO", "VARCHAR1", "'N'"},
                          {"ROTULO", "VARCHAR60", "' '"},
                          {"MODELO", "INTEIRO", "0"},
                          {"NEGRITOCODBARRA", "VARCHAR1", "'N'"},
                          {"ITALICOCODBARRA", "VARCHAR1", "'N'"},
                          {"TABELA", "VARCHAR1", "'P'"}});
             // Per-field settings of a layout.
             const QString c = QStringLiteral("CONFIGETIQUETACAMPOS");
             e.tabela(c, QStringLiteral("CODETIQ CHAR3 NOT NULL, CAMPO CHAR20 NOT NULL, CONSTRAINT "
                                        "PK_CONFIGETIQUETACAMPOS PRIMARY KEY (CODETIQ, CAMPO)"));
             e.campos(c, {{"MASCARA", "VARCHAR20"},
                          {"ALINHAMENTO", "VARCHAR1"},
                          {"TAMANHOFONTE", "INTEIRO"},
                          {"ROTULO", "VARCHAR20"},
                          {"ESPSUPERIOR", "NUMERICO", "0"},
                          {"CODIFICACAO", "VARCHAR12"},
                          {"NEGRITO", "VARCHAR1", "'N'"},
                          {"ITALICO", "VARCHAR1", "'N'"},
                          {"NAOQUEBRALINHA", "VARCHAR1", "'N'"}});
             // New layout codes come from a generator, so two workstations never pick the same.
             e.gerador(QStringLiteral("G_CODETIQ"));
             // The fixed text-mode layouts, supplied with the database.
             const QString q = QStringLiteral("TABETQ");
             e.tabela(q, QStringLiteral("ARQUIVO VARCHAR1 NOT NULL, POSICAO INTEIRO NOT NULL, "
                                        "CONSTRAINT PK_TABETQ PRIMARY KEY (ARQUIVO, POSICAO)"));
             e.campos(q, {{"NOME", "VARCHAR30"},
                          {"CAMPO", "VARCHAR30"},
                          {"TABELA", "VARCHAR30"},
                          {"TABELACHAVE", "VARCHAR30"},
                          {"CAMPOCHAVE", "VARCHAR30"},
                          {"LINHA", "INTEIRO"},
                          {"COLUNA", "INTEIRO"},
                          {"TAMANHO", "INTEIRO"},
                          {"ROTULO", "VARCHAR30"},
                          {"FIXO", "VARCHAR1"},
                          {"SELECIONADO_IMPRESSO", "VARCHAR1"}});
         }},
        {QStringLiteral("PAtualizaTABETQ"),
         [](Esquema &e) {
             // Variants of a layout family: MODELO joins the key.
             const QString q = QStringLiteral("TABETQ");
             if (!e.existeCampo(q, QStringLiteral("MODELO"))) {
                 if (e.existeRestricao(QStringLiteral("PK_TABETQ")))
                     e.executar(QStringLiteral("ALTER TABLE TABETQ DROP CONSTRAINT PK_TABETQ"));
                 e.campo(q, QStringLiteral("MODELO"), QStringLiteral("INTEIRO"), QStringLiteral("0"), true);
             }
         },
         [](db::Conexao &c) {
             c.executar(QStringLiteral("UPDATE TABETQ SET MODELO = 0 WHERE MODELO IS NULL"));
             c.executar(QStringLiteral("UPDATE TABETQ SET MODELO = 1 WHERE ARQUIVO = '3'"));
         }},
        {QStringLiteral("Impressao_Produto"),
         [](Esquema &e) {
             // Only the product columns the labels read; the product area owns the table.
             e.tabela(
                 QStringLiteral("PRODUTO"),
                 QStringLiteral("CODPROD VARCHAR6 NOT NULL, CONSTRAINT PK_PRODUTO PRIMARY KEY (CODPROD)"));
             e.campo(QStringLiteral("PRODUTO"), QStringLiteral("DESCRICAO"), QStringLiteral("VARCHAR60"));
         }},
        {QStringLiteral("Impressao_TabEtqDecimais"),
         [](Esquema &e) {
             // Decimals of a number printed by a matrix label field.
             e.campo(QStringLiteral("TABETQ"), QStringLiteral("DECIMAIS"), QStringLiteral("INTEIRO"));
         }},
        {QStringLiteral("Impressao_ProdutoEtiqueta"),
         [](Esquema &e) {
             // Product columns the matrix labels commonly print.
             const QString p = QStringLiteral("PRODUTO");
             e.campo(p, QStringLiteral("UNIDADESAIDA"), QStringLiteral("VARCHAR6"));
             e.campo(p, QStringLiteral("REFERENCIA"), QStringLiteral("VARCHAR20"));
             e.campo(p, QStringLiteral("PRECO"), QStringLiteral("NUMERICO"));
         }},
        {QStringLiteral("PAtualizaTABETQ_Chave"),
         [](Esquema &e) {
             e.chavePrimaria(QStringLiteral("TABETQ"), QStringLiteral("PK_TABETQ"),
                             QStringLiteral("ARQUIVO, POSICAO, MODELO"));
         }},
        {QStringLiteral("Impressao_TabEtqProdutosPadrao"), [](Esquema &) {}, linhasTabEtqProdutosPadrao},
    };
}

} // namespace dbupdate
